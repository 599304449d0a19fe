// Files fetched from the program-download service into a local folder, keeping the copies
// they replace.
//
// The address is a setting of the installation; nothing is fetched while it is empty, and
// nothing over plain http, where anyone on the way could change the file: the address must be
// https, the request never falls back to http (the client refuses such redirects, and no
// second attempt is made over http). The answer is written whole or not at all, so a failed
// or cut-off download leaves no file behind. An executable is installed only when it proves
// genuine, and before that no file changes its name: the program by the publisher's signature
// beside it on the service (its address followed by ".sig"), checked with the key of this
// installation's settings; another executable by the SHA-256 the settings pin for it.
#include "shell/frmcname.h"

#include "core/App.h"
#include "core/InstallationSettings.h"
#include "platform/FolderFile.h"
#include "platform/HttpClient.h"
#include "platform/Registry.h"
#include "platform/Signature.h"
#include "shell/MDI.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {

constexpr int kDownloadTimeoutMs = 10 * 60 * 1000;

QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd hhmmss"));
}

QString sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool signedByPublisher(const QByteArray& body, const QUrl& url)
{
    const QString key = InstallationSettings::UpdatePublicKey();
    if (key.isEmpty())
        return false;
    const HttpClient::Response signature = HttpClient::get(QUrl(url.toString() + QStringLiteral(".sig")), {}, 60000);
    return signature.status == 200 && Signature::verify(body, signature.body, key);
}

} // namespace

bool frmcname::WebDownload(QString& folder, QString& name, QString& extension)
{
    // Files other than the program: the one file the settings pin a checksum for is the
    // remote-support tool.
    QString expected;
    if (name == InstallationSettings::SupportToolName().trimmed())
        expected = Registry::GetSetting(Registry::kApplication, QStringLiteral("Settings"), MDI::kSupportToolHashSetting)
                       .trimmed()
                       .toLower();
    const Download result = download(folder, name, extension, expected);
    if (result == Download::Unverified)
        m_app.ui.Message(QStringLiteral("The downloaded file %1 could not be verified and has been removed.").arg(name + extension),
                         Ui::Icon::Exclamation);
    return result != Download::Failed && result != Download::Unverified;
}

frmcname::Download frmcname::download(const QString& folder, const QString& name, const QString& extension,
                                      const QString& expectedSha256)
{
    Ui& ui = m_app.ui;
    BusyPointer busy(ui);
    if (!FolderFile::isPlainName(name + extension)) {
        ui.Message(QStringLiteral("\"%1\" is not a file name.").arg(name + extension));
        return Download::Failed;
    }
    const QString base = InstallationSettings::DownloadAddress().trimmed();
    const QUrl url(base + name + extension, QUrl::StrictMode);
    if (base.isEmpty() || !url.isValid() || url.host().isEmpty()) {
        ui.Message(QStringLiteral("No download address is set for this installation."), Ui::Icon::Information);
        return Download::Failed;
    }
    if (url.scheme() != u"https") {
        ui.Message(QStringLiteral("The download address %1 is not an https address; nothing is fetched over plain http.")
                       .arg(base),
                   Ui::Icon::Information);
        return Download::Failed;
    }

    const HttpClient::Response answer = HttpClient::get(url, {}, kDownloadTimeoutMs);
    if (!answer.error.isEmpty() && answer.status == 0) {
        ui.Message(answer.error);
        return Download::Failed;
    }
    if (answer.status != 200) {
        ui.Message(QStringLiteral("Source file doesn't exist!"), Ui::Icon::Information);
        return Download::NotOnService;
    }

    // The file is checked before any file of the folder changes its name.
    const bool program = QFileInfo(ProgramFile).completeBaseName() == name;
    const bool executable = program || extension.compare(QStringLiteral(".exe"), Qt::CaseInsensitive) == 0;
    if (program ? !signedByPublisher(answer.body, url)
                : executable && (expectedSha256.isEmpty() || sha256Hex(answer.body) != expectedSha256.toLower()))
        return Download::Unverified;

    const QDir dir(folder);
    const QString temporary = dir.filePath(name + QStringLiteral("_D") + extension);
    if (QFileInfo::exists(temporary)
        && !QFile::rename(temporary, dir.filePath(name + QStringLiteral("_D") + stamp() + extension))) {
        ui.Message(QStringLiteral("The file %1 is in the way and cannot be renamed.").arg(QDir::toNativeSeparators(temporary)));
        return Download::Failed;
    }
    QSaveFile out(temporary);
    if (!out.open(QIODevice::WriteOnly) || out.write(answer.body) != answer.body.size() || !out.commit()) {
        ui.Message(out.errorString());
        return Download::Failed;
    }

    const QString final = program ? QFileInfo(ProgramFile).absoluteFilePath() : dir.filePath(name + extension);
    const QString kept = dir.filePath(name + stamp() + extension);
    const bool hadFinal = QFileInfo::exists(final);
    if (hadFinal && !QFile::rename(final, kept)) {
        QFile::remove(temporary);
        ui.Message(QStringLiteral("The file %1 is in the way and cannot be renamed.").arg(QDir::toNativeSeparators(final)));
        return Download::Failed;
    }
    if (!QFile::rename(temporary, final)) {
        if (hadFinal)
            QFile::rename(kept, final);
        QFile::remove(temporary);
        ui.Message(QStringLiteral("The downloaded file cannot take the name %1.").arg(QDir::toNativeSeparators(final)));
        return Download::Failed;
    }
    if (!program) {
        ui.Message(name + QStringLiteral(" downloaded successfully!"), Ui::Icon::Information);
        return Download::Installed;
    }
    if (hadFinal)
        QFile::setPermissions(final, QFile::permissions(kept));
    ui.Message(name + QStringLiteral(" downloaded successfully!\nPlease restart ") + name, Ui::Icon::Information);
    endProgram();
    return Download::Installed;
}
