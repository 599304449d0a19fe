#include "shell/BackupCommand.h"

#include "core/Connections.h"
#include "core/Session.h"
#include "core/SessionBackupSettings.h"
#include "database/DatabaseBackup.h"
#include "platform/Db.h"
#include "platform/PrivateFile.h"
#include "platform/Ui.h"
#include "shell/MDI.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

enum class Made { Yes, PathNotFound, Failed };

// Makes one folder level, as the command always has: a missing parent is "path not found",
// which sends the backup to the default folder instead.
Made makeFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return Made::Yes;
    if (!QFileInfo(info.absolutePath()).isDir())
        return Made::PathNotFound;
    return PrivateFile::makeFolder(path) ? Made::Yes : Made::Failed;
}

// The command's own failures show the error number and its text run together.
QString folderError(const QString& path)
{
    return QStringLiteral("75Path/File access error: ") + QDir::toNativeSeparators(path);
}

} // namespace

void BackupCommand::lblBackup_Click()
{
    const QString dbName = m_session.CompanyDBName;
    if (dbName.isEmpty())
        return;  // no company is open; the label is hidden then

    BusyPointer busy(m_ui);
    // The title is kept here, not in the main window's Tag: the Tag holds the title of the
    // company selection, which leaving the company puts back.
    QString title;
    bool titleChanged = false;
    const auto restoreTitle = qScopeGuard([&] {
        if (titleChanged)
            m_mdi.Caption = title;
    });
    try {
        // CompanyConnStr names the company's server, or on the embedded engine the catalogue
        // beside the company's file: the company database is reached as every other part of
        // the program reaches it.
        const Db own = Db::open(Modulemetro::DatabaseParams(m_session.CompanyConnStr, dbName));
        const Modulemetro::BackupSettings settings = Modulemetro::SessionBackupSettings(m_session);
        title = m_mdi.Caption;
        m_mdi.Caption = QStringLiteral("Taking Backup.....") + dbName;
        titleChanged = true;

        const bool serverSide =
            own.scalar(QStringLiteral("SELECT FeatEnabled FROM _Features WHERE FeatID = ?"), {46}).toInt() != 0;
        QString folder;
        DbQuery info = own.query(QStringLiteral("SELECT BakPath FROM CInfo"));
        if (info.next())
            folder = info.text(0).trimmed();
        if (folder.isEmpty() || folder.toUpper() == u"DEFAULT")
            folder = Modulemetro::DefaultBackupFolder(settings);

        if (serverSide) {
            const QString target = QDir(folder).filePath(dbName) + u'/';
            if (!Modulemetro::BackupOnServer(target, dbName, true, settings, m_ui).isEmpty())
                m_ui.Message(QStringLiteral("Backup has been taken Sucessfully"), Ui::Icon::Information);
            return;
        }

        switch (makeFolder(folder)) {
        case Made::Yes:
            break;
        case Made::PathNotFound:
            folder = Modulemetro::DefaultBackupFolder(settings);
            if (!PrivateFile::makeFolder(folder)) {
                m_ui.Message(folderError(folder));
                return;
            }
            break;
        case Made::Failed:
            m_ui.Message(folderError(folder));
            return;
        }
        QString target = QDir(folder).filePath(dbName);
        switch (makeFolder(target)) {
        case Made::Yes:
            break;
        case Made::PathNotFound:
            target = folder;
            break;
        case Made::Failed:
            m_ui.Message(folderError(target));
            return;
        }
        // The confirmation needs the file itself: the backup reports its own failure and
        // must not be followed by a success message.
        const QString file = Modulemetro::BackupDatabase(own, dbName, target, 0, true, settings, m_ui);
        if (!file.isEmpty() && QFileInfo::exists(file))
            m_ui.Message(QStringLiteral("Backup has been taken Sucessfully at ") + QDir::toNativeSeparators(target),
                         Ui::Icon::Information);
    } catch (const DbError& e) {
        m_ui.Message(e.code() + e.text());
    }
}
