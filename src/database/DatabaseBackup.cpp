#include "database/DatabaseBackup.h"

#include "database/BackupFile.h"
#include "platform/Db.h"
#include "platform/PrivateFile.h"
#include "platform/Ui.h"
#include "platform/ZipArchive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Modulemetro {

namespace {

const QString kStampFormat = QStringLiteral("yyMMdd-hhmmss");

// The status bar shows the backup for as long as it runs, whichever way it ends.
class BackupStatus final {
public:
    explicit BackupStatus(Ui& ui) : m_ui(ui)
    {
        m_ui.ShowStatusBar(true);
        m_ui.SetStatusText(QStringLiteral("Backup..........."), 0);
    }
    ~BackupStatus()
    {
        m_ui.SetStatusText(QString(), 0);
        m_ui.ShowStatusBar(false);
    }
    BackupStatus(const BackupStatus&) = delete;
    BackupStatus& operator=(const BackupStatus&) = delete;

private:
    Ui& m_ui;
};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool sameFolder(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Only backups of this database are ever deleted: a folder shared with other files (or
// with another company whose name begins the same) loses nothing else.
void prune(const QString& folder, const QString& dbName, int keep, Ui& ui)
{
    const QStringList backups = BackupFile::backupsOf(folder, dbName);
    for (qsizetype i = keep; i < backups.size(); ++i) {
        QFile old(backups[i]);
        if (!old.remove())
            ui.Message(QStringLiteral("%1: %2").arg(native(backups[i]), old.errorString()));
    }
}

void copyToSecondFolder(const Db& connection, const QString& dbName, const QString& folder,
                        const QString& file, const BackupSettings& settings, Ui& ui)
{
    const QString second = settings.copyFolder;
    if (second.isEmpty() || !QFileInfo(second).isDir() || sameFolder(second, folder))
        return;
    const QString sub = QDir(second).filePath(dbName);
    if (!PrivateFile::makeFolder(sub)) {
        ui.Message(QStringLiteral("The folder %1 cannot be made.").arg(native(sub)));
        return;
    }
    const QFileInfo backup(file);
    if (IsZipSyncFileType(connection)) {
        // "<name>.ZIP" holding "<name>.bak", the form a restore looks for.
        const QString target = QDir(sub).filePath(backup.completeBaseName() + QStringLiteral(".ZIP"));
        QString error;
        if (!ZipArchive::createWithFile(target, file, error)) {
            ui.Message(error, Ui::Icon::Exclamation, QStringLiteral("Error"));
            return;
        }
        PrivateFile::restrict(target);
    } else {
        const QString target = QDir(sub).filePath(backup.fileName());
        QFile::remove(target);
        QFile source(file);
        if (!source.copy(target)) {
            ui.Message(QStringLiteral("%1: %2").arg(native(target), source.errorString()));
            return;
        }
        PrivateFile::restrict(target);
    }
    prune(sub, dbName, 2, ui);
}

// The newest backup's age decides whether the periodic one is due.
bool backupDue(const QString& period, const QString& folder, const QString& dbName, const BackupSettings& settings)
{
    const QString letter = period.trimmed().left(1).toUpper();
    qint64 hours = 0;
    if (letter == u"O")
        return settings.dataUpdated;
    if (letter == u"H")
        hours = 1;
    else if (letter == u"D")
        hours = 8;
    else if (letter == u"W")
        hours = 6 * 24;
    else
        return true;
    const QStringList backups = BackupFile::backupsOf(folder, dbName);
    if (backups.isEmpty())
        return true;
    const QDateTime newest = QFileInfo(backups.first()).lastModified();
    return newest.secsTo(QDateTime::currentDateTime()) >= hours * 3600;
}

} // namespace

QString DefaultBackupFolder(const BackupSettings& settings)
{
    return QDir(settings.dataFolder).filePath(QStringLiteral("BackupQelSQL"));
}

bool IsZipSyncFileType(const Db& company)
{
    try {
        if (!company.tableExists(QStringLiteral("_Config")))
            return false;
        return company.scalar(QStringLiteral("SELECT ConfValue FROM _Config WHERE ConfID = ?"), {77})
                   .toString()
                   .trimmed()
                   .toUpper()
            == u".ZIP";
    } catch (const DbError&) {
        return false;
    }
}

QString BackupDatabase(const Db& connection, const QString& dbName, const QString& folder, int keep,
                       bool run, const BackupSettings& settings, Ui& ui)
{
    BackupStatus status(ui);
    if (!run)
        return {};
    if (!SqlDialect::isValidIdentifier(dbName)) {
        // The name becomes part of a file name; anything but a plain name could lead elsewhere.
        ui.Message(QStringLiteral("\"%1\" is not a valid database name.").arg(dbName));
        return {};
    }
    if (!QFileInfo(folder).isDir()) {
        ui.Message(QStringLiteral("The backup folder %1 doesn't exist.").arg(native(folder)));
        return {};
    }
    const QString file = QDir(folder).filePath(
        dbName + u'_' + QDateTime::currentDateTime().toString(kStampFormat) + QStringLiteral(".bak"));
    QString error;
    if (!BackupFile::write(connection, dbName, file, error)) {
        ui.Message(error);
        return {};
    }
    if (keep > 0)
        prune(folder, dbName, keep, ui);
    copyToSecondFolder(connection, dbName, folder, file, settings, ui);
    return file;
}

QString BackupOnServer(const QString& location, const QString& dbName, bool run, const BackupSettings& settings,
                       Ui& ui)
{
    if (!run)
        return {};
    const QString title = settings.companyServer.host;
    if (!SqlDialect::isValidIdentifier(dbName)) {
        ui.Message(QStringLiteral("\"%1\" is not a valid database name.").arg(dbName), Ui::Icon::Information, title);
        return {};
    }
    // On a server of our own the location is a folder of this machine, so it can be made.
    if (!PrivateFile::makeFolder(location)) {
        ui.Message(QStringLiteral("The folder %1 cannot be made.").arg(native(location)), Ui::Icon::Information,
                   title);
        return {};
    }
    const QString file = QDir(location).filePath(
        dbName + u'-' + QDateTime::currentDateTime().toString(kStampFormat) + QStringLiteral(".BAK"));
    QString error;
    try {
        DbConnectionParams params = settings.companyServer;
        if (params.kind == DbKind::PostgreSQL)
            params.database = QStringLiteral("postgres");
        const Db own = Db::open(params);
        if (!BackupFile::write(own, dbName, file, error)) {
            ui.Message(error, Ui::Icon::Information, title);
            return {};
        }
    } catch (const DbError& e) {
        ui.Message(e.message(), Ui::Icon::Information, title);
        return {};
    }
    return file;
}

void ChkAutoBackup(int keep, const QString& period, const Db& connection, const QString& dbName,
                   const QString& backupPath, const BackupSettings& settings, Ui& ui)
{
    if (!SqlDialect::isValidIdentifier(dbName)) {
        ui.Message(QStringLiteral("\"%1\" is not a valid database name.").arg(dbName));
        return;
    }
    QString base = backupPath.trimmed();
    if (base.isEmpty() || base.toUpper() == u"DEFAULT") {
        base = DefaultBackupFolder(settings);
        PrivateFile::makeFolder(base);
    }
    if (!QFileInfo(base).isDir()) {
        ui.Message(QStringLiteral("Backup path doesn't exist!\n") + native(base));
        return;
    }
    const QString folder = QDir(base).filePath(dbName);
    if (!PrivateFile::makeFolder(folder)) {
        ui.Message(QStringLiteral("The folder %1 cannot be made.").arg(native(folder)));
        return;
    }
    if (!backupDue(period, folder, dbName, settings))
        return;
    BackupDatabase(connection, dbName, folder, keep, true, settings, ui);
}

} // namespace Modulemetro
