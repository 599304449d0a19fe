#include "database/DatabaseRestore.h"

#include "database/BackupFile.h"
#include "database/PgClientTools.h"
#include "database/RestoreCopies.h"
#include "platform/Db.h"
#include "platform/DbTransaction.h"
#include "platform/Ui.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <functional>

namespace Modulemetro {

namespace {

const QString kNotRestored = QStringLiteral(" The database was not restored.");

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A zipped backup holds "<name>.bak" beside the archive's "<name>.zip"; an archive with a
// single file holds that one whatever its name. Returns the extracted backup, or empty
// after saying why.
QString unpack(const QString& zipPath, const QTemporaryDir& staging, Ui& ui)
{
    QString error;
    if (!staging.isValid()) {
        ui.Message(QStringLiteral("The backup %1 cannot be extracted: %2").arg(native(zipPath), staging.errorString()));
        return {};
    }
    QStringList names;
    if (!ZipArchive::extractAll(zipPath, staging.path(), error) || !ZipArchive::entryNames(zipPath, names, error)) {
        ui.Message(error + kNotRestored);
        return {};
    }
    const QString wanted = QFileInfo(zipPath).completeBaseName() + QStringLiteral(".bak");
    QStringList files;
    for (QString name : std::as_const(names)) {
        name.replace(u'\\', u'/');
        if (!name.endsWith(u'/'))
            files << name;
    }
    for (const QString& name : std::as_const(files))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return QDir(staging.path()).filePath(name);
    if (files.size() == 1)
        return QDir(staging.path()).filePath(files.first());
    ui.Message(QStringLiteral("The archive %1 holds no backup named %2.").arg(native(zipPath), wanted) + kNotRestored);
    return {};
}

bool fitsEngine(const QString& file, const QString& shownName, DbKind engine, Ui& ui)
{
    const BackupFile::Kind kind = BackupFile::kindOf(file);
    if (kind == BackupFile::Kind::Unknown) {
        ui.Message(QStringLiteral("The file %1 is not a backup of a database, or it is damaged. The database "
                                  "was not restored.")
                       .arg(native(shownName)));
        return false;
    }
    if (engine == DbKind::SQLite && kind == BackupFile::Kind::PostgreSQL) {
        ui.Message(QStringLiteral("The backup %1 was taken of a PostgreSQL database; it can only be restored on "
                                  "PostgreSQL. The database was not restored.")
                       .arg(native(shownName)));
        return false;
    }
    if (engine == DbKind::PostgreSQL && kind == BackupFile::Kind::SQLite) {
        ui.Message(QStringLiteral("The backup %1 was taken of a SQLite database; it can only be restored on "
                                  "SQLite. The database was not restored.")
                       .arg(native(shownName)));
        return false;
    }
    return true;
}

bool copyFile(const QString& from, QFile& to, QString& error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        error = source.errorString();
        return false;
    }
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(buffer.data(), buffer.size());
        if (n < 0) {
            error = source.errorString();
            return false;
        }
        if (n == 0)
            return to.flush();
        if (to.write(buffer.constData(), n) != n) {
            error = to.errorString();
            return false;
        }
    }
}

void removeJournal(const QString& databaseFile)
{
    QFile::remove(databaseFile + QStringLiteral("-wal"));
    QFile::remove(databaseFile + QStringLiteral("-shm"));
}

// Only a database nobody else has open may leave WAL mode, so the switch both proves that
// and folds the write-ahead log into the file before it is replaced.
bool takeOverSQLite(const QString& target)
{
    if (!QFileInfo::exists(target))
        return true;
    try {
        const Db probe = Db::open(DbConnectionParams::sqlite(target));
        probe.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
        return probe.scalar(QStringLiteral("PRAGMA journal_mode = DELETE")).toString().toLower() == u"delete";
    } catch (const DbError&) {
        return false;
    }
}

bool restoreSQLite(Db& connection, const QString& file, const QString& shownName, Db& companyConnection, Ui& ui)
{
    const QString target = QFileInfo(connection.params().database).absoluteFilePath();
    QTemporaryFile copy(target + QStringLiteral(".restore-XXXXXX"));
    QString error;
    if (!copy.open() || !copyFile(file, copy, error)) {
        ui.Message(QStringLiteral("The backup %1 cannot be copied next to the database: %2")
                       .arg(native(shownName), error.isEmpty() ? copy.errorString() : error));
        return false;
    }
    copy.close();

    QString verdict;
    try {
        const Db check = Db::open(DbConnectionParams::sqlite(copy.fileName()));
        verdict = check.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
    } catch (const DbError& e) {
        verdict = e.text();
    }
    removeJournal(copy.fileName());
    if (verdict != u"ok") {
        ui.Message(QStringLiteral("The backup %1 is damaged (%2). The database was not restored.")
                       .arg(native(shownName), verdict));
        return false;
    }

    connection.close();
    companyConnection.close();
    bool restored = takeOverSQLite(target);
    if (!restored) {
        ui.Message(QStringLiteral("The database %1 is open in another window or by another operator. Close it "
                                  "there and restore again; the database was not restored.")
                       .arg(native(target)));
    } else {
        removeJournal(target);
        restored = BackupFile::moveOver(copy.fileName(), target, error);
        if (!restored)
            ui.Message(error);
    }
    try {
        connection = Db::open(DbConnectionParams::sqlite(target));
    } catch (const DbError& e) {
        ui.Message(e.message());
    }
    return restored;
}

std::function<void()>& beforeCommit()
{
    static std::function<void()> hook;
    return hook;
}

void dropQuietly(const Db& server, const QString& name)
{
    try {
        server.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + server.dialect().quoteIdentifier(name)
                    + QStringLiteral(" WITH (FORCE)"));
    } catch (const DbError&) {
        // A leftover copy does no harm; the next opening of the company drops it.
    }
}

// The company's database is put aside and the restored copy takes its name in one
// transaction: whenever the restore is cut short, the company has its database under its
// name, the old one or the new one. The rename holds the database until the commit, so no
// new session reaches it meanwhile; the others are ended first, and a rename that meets one
// that came in just before is tried again.
void swapIn(const Db& server, const QString& name, const QString& fresh, QString& old)
{
    const SqlDialect& sql = server.dialect();
    for (int attempt = 1;; ++attempt) {
        try {
            DbTransaction t(server);
            old.clear();
            if (server.exists(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {name})) {
                old = RestoreCopies::copyName(name, QStringLiteral("_replaced_"));
                server.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                           "WHERE datname = ? AND pid <> pg_backend_pid()"),
                            {name});
                server.exec(QStringLiteral("ALTER DATABASE ") + sql.quoteIdentifier(name) + QStringLiteral(" RENAME TO ")
                            + sql.quoteIdentifier(old));
                server.exec(QStringLiteral("ALTER DATABASE ") + sql.quoteIdentifier(old)
                            + QStringLiteral(" ALLOW_CONNECTIONS false"));
            }
            server.exec(QStringLiteral("ALTER DATABASE ") + sql.quoteIdentifier(fresh) + QStringLiteral(" RENAME TO ")
                        + sql.quoteIdentifier(name));
            if (beforeCommit())
                beforeCommit()();
            t.commit();
            return;
        } catch (const DbError& e) {
            // 55006: "database is being accessed by other users".
            if (e.code() != u"55006" || attempt == 3)
                throw;
        }
    }
}

bool restorePostgreSQL(Db& connection, const QString& dbName, const QString& file, const QString& shownName,
                       Db& companyConnection, Ui& ui)
{
    const QString name = dbName.toLower();
    DbConnectionParams admin = connection.params();
    admin.database = QStringLiteral("postgres");
    QString error;
    if (!PgClientTools::run(QStringLiteral("pg_restore"), {QStringLiteral("--list"), file}, admin, error)) {
        ui.Message(QStringLiteral("The backup %1 cannot be read (%2). The database was not restored.")
                       .arg(native(shownName), error));
        return false;
    }

    try {
        connection = Db::open(admin);
        // A backup is SQL, and it runs with the rights of the role that restores it: as a
        // superuser, a crafted one could run programs on the server (COPY ... TO PROGRAM in
        // a function its tables call). Only a role without those rights restores.
        DbQuery role = connection.query(QStringLiteral("SELECT current_user, rolsuper FROM pg_roles WHERE rolname = current_user"));
        if (role.next() && role.value(1).toBool()) {
            ui.Message(QStringLiteral("The program reaches the server as %1, a superuser. A backup is restored only by a "
                                      "role that owns the company databases but is no superuser. The database was not "
                                      "restored.")
                           .arg(role.text(0)));
            return false;
        }
        // One restore of a database at a time; the lock also keeps the opening of the
        // company from taking this restore's copies for leftovers.
        if (!RestoreCopies::lock(connection, name)) {
            ui.Message(QStringLiteral("The database %1 is being restored by another operator. The database was not "
                                      "restored.")
                           .arg(name));
            return false;
        }
    } catch (const DbError& e) {
        ui.Message(e.message());
        return false;
    }
    const Db& server = connection;
    const auto unlock = qScopeGuard([&server, &name] { RestoreCopies::unlock(server, name); });
    companyConnection.close();
    const QString fresh = RestoreCopies::copyName(name, QStringLiteral("_restore_"));
    try {
        server.exec(QStringLiteral("CREATE DATABASE ") + server.dialect().quoteIdentifier(fresh)
                    + QStringLiteral(" TEMPLATE template0"));
    } catch (const DbError& e) {
        ui.Message(e.message());
        return false;
    }
    QStringList args = PgClientTools::connectionArguments(admin, fresh);
    args << QStringLiteral("--exit-on-error") << QStringLiteral("--single-transaction")
         << QStringLiteral("--no-owner") << file;
    if (!PgClientTools::run(QStringLiteral("pg_restore"), args, admin, error)) {
        dropQuietly(server, fresh);
        ui.Message(QStringLiteral("The backup %1 cannot be restored (%2). The database was not restored.")
                       .arg(native(shownName), error));
        return false;
    }

    // The restored copy is complete; only now is the old database replaced.
    QString old;
    try {
        swapIn(server, name, fresh, old);
    } catch (const DbError& e) {
        dropQuietly(server, fresh);
        ui.Message(e.message());
        return false;
    }
    if (!old.isEmpty())
        dropQuietly(server, old);
    return true;
}

} // namespace

void SetBeforeRestoreCommit(std::function<void()> hook)
{
    beforeCommit() = std::move(hook);
}

bool RestoreDatabase(Db& connection, const QString& dbName, const QString& backupPath, Db& companyConnection,
                     Ui& ui)
{
    // The name is a database's or a file's; one that is no plain name could lead elsewhere.
    if (!SqlDialect::isValidIdentifier(dbName)) {
        ui.Message(QStringLiteral("\"%1\" is not a valid database name.").arg(dbName));
        return false;
    }
    if (!QFileInfo(backupPath).isFile()) {
        ui.Message(QStringLiteral("The backup %1 doesn't exist.").arg(native(backupPath)));
        return false;
    }
    QTemporaryDir staging;
    QString file = backupPath;
    if (backupPath.right(4).toLower() == u".zip") {
        file = unpack(backupPath, staging, ui);
        if (file.isEmpty())
            return false;
    }
    if (!connection.isOpen()) {
        ui.Message(QStringLiteral("No database is open."));
        return false;
    }
    const DbKind engine = connection.kind();
    if (!fitsEngine(file, backupPath, engine, ui))
        return false;
    return engine == DbKind::SQLite ? restoreSQLite(connection, file, backupPath, companyConnection, ui)
                                    : restorePostgreSQL(connection, dbName, file, backupPath, companyConnection, ui);
}

} // namespace Modulemetro
