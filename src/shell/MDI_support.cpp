// The banner's commands of the main window: quick support, the web site, the about window and
// the manual backup.
#include "shell/MDI.h"

#include "core/App.h"
#include "core/InstallationSettings.h"
#include "platform/FolderFile.h"
#include "platform/Registry.h"
#include "shell/BackupCommand.h"
#include "shell/CompanyWindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

const QString kSettingsSection = QStringLiteral("Settings");

// True when the file's SHA-256 is the one the settings pin; without a pinned value nothing
// downloaded is trusted.
bool matchesPinnedHash(const QString& path)
{
    const QByteArray pinned = Registry::GetSetting(Registry::kApplication, kSettingsSection, MDI::kSupportToolHashSetting)
                                  .trimmed()
                                  .toLatin1()
                                  .toLower();
    if (pinned.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    return hash.result().toHex() == pinned;
}

} // namespace

QString MDI::supportToolFile(const QString& folder, const QString& name)
{
    QStringList candidates;
    // The name comes from the settings: one that would reach outside the folder is ignored.
    if (FolderFile::isPlainName(name + QStringLiteral(".exe")))
        candidates << name + QStringLiteral(".exe") << name + QStringLiteral(".zip");
    candidates << kSupportToolFallback;
    for (const QString& candidate : candidates)
        if (QFileInfo(QDir(folder).filePath(candidate)).isFile())
            return candidate;
    return QString();
}

void MDI::lblQS_Click()
{
    if (!m_app)
        return;
    Ui& ui = m_app->ui;
    BusyPointer busy(ui);
    const QString folder = m_app->session.DataFolder;
    const QString name = InstallationSettings::SupportToolName().trimmed();
    QString file = supportToolFile(folder, name);
    if (file.isEmpty()) {
        CompanyWindow* co = companyWindow();
        if (!co || !FolderFile::isPlainName(name + QStringLiteral(".exe"))) {
            ui.Message(QStringLiteral("The quick support tool %1 is not in %2.")
                           .arg(name + QStringLiteral(".exe"), QDir::toNativeSeparators(folder)),
                       Ui::Icon::Exclamation);
            return;
        }
        QString target = folder;
        QString downloadName = name;
        QString extension = QStringLiteral(".exe");
        if (!co->WebDownload(target, downloadName, extension))
            return;
        file = name + QStringLiteral(".exe");
        const QString path = QDir(folder).filePath(file);
        if (!QFileInfo(path).isFile())
            return;  // the service had no such file, and the company window said so
        // A program fetched from the network runs only when it is the one the settings
        // pin. One that is not is removed: left in place it would be opened unchecked the
        // next time.
        if (!matchesPinnedHash(path)) {
            QFile::remove(path);
            ui.Message(QStringLiteral("The downloaded quick support tool could not be verified and has been removed."),
                       Ui::Icon::Exclamation);
            return;
        }
    }
    ui.OpenExternally(QDir(folder).filePath(file));
}

void MDI::ImageLogo_DblClick()
{
    if (!m_app)
        return;
    BusyPointer busy(m_app->ui);
    const QUrl site(InstallationSettings::ProductWebSite().trimmed(), QUrl::StrictMode);
    // Only a web address: the setting must not become a way to start a local program.
    if (!site.isValid() || (site.scheme() != u"https" && site.scheme() != u"http") || site.host().isEmpty())
        return;
    m_app->ui.OpenExternally(site.toString());
}

void MDI::LblAbout_Click()
{
    if (m_app)
        m_app->forms.show(kAboutForm, true);
}

void MDI::setLblBackupVisible(bool visible)
{
    if (visible == m_lblBackupVisible)
        return;
    m_lblBackupVisible = visible;
    emit backupLabelChanged(visible);
}

void MDI::lblBackup_Click()
{
    // The label is hidden while no company is open; a click that still comes then does
    // nothing.
    if (m_app && m_lblBackupVisible)
        BackupCommand(m_app->session, *this, m_app->ui).lblBackup_Click();
}
