#include "database/BackupFile.h"

#include "database/PgClientTools.h"
#include "platform/PrivateFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace BackupFile {

namespace {

const QByteArray kSQLiteHeader("SQLite format 3\0", 16);
const QByteArray kPgDumpHeader("PGDMP");

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

bool writeSQLite(const Db& connection, const QString& path, QString& error)
{
    // A reader of its own: VACUUM refuses to run on a connection with a transaction or a
    // statement still open, and the backup should hold committed work only anyway.
    try {
        const Db reader = Db::open(DbConnectionParams::sqlite(connection.params().database));
        reader.exec(QStringLiteral("VACUUM INTO ?"), {path});
    } catch (const DbError& e) {
        error = e.message();
        return false;
    }
    return true;
}

bool writePostgreSQL(const Db& connection, const QString& database, const QString& path, QString& error)
{
    if (!SqlDialect::isValidIdentifier(database)) {
        error = QStringLiteral("\"%1\" is not a valid database name.").arg(database);
        return false;
    }
    QStringList args = PgClientTools::connectionArguments(connection.params(), database.toLower());
    args << QStringLiteral("--format=custom") << QStringLiteral("--file=") + path;
    return PgClientTools::run(QStringLiteral("pg_dump"), args, connection.params(), error);
}

} // namespace

Kind kindOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Kind::Unknown;
    const QByteArray head = file.read(kSQLiteHeader.size());
    if (head == kSQLiteHeader)
        return Kind::SQLite;
    if (head.startsWith(kPgDumpHeader))
        return Kind::PostgreSQL;
    return Kind::Unknown;
}

bool write(const Db& connection, const QString& database, const QString& path, QString& error)
{
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    // Made private before the first byte goes in; the engines write into it as it is.
    if (!PrivateFile::create(partial)) {
        error = QStringLiteral("The file %1 cannot be made.").arg(QDir::toNativeSeparators(partial));
        return false;
    }
    const bool written = connection.kind() == DbKind::SQLite ? writeSQLite(connection, partial, error)
                                                             : writePostgreSQL(connection, database, partial, error);
    if (!written || !moveOver(partial, path, error)) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

bool moveOver(const QString& from, const QString& to, QString& error)
{
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (ec) {
        error = QStringLiteral("%1 cannot be replaced: %2")
                    .arg(QDir::toNativeSeparators(to), QString::fromLocal8Bit(ec.message()));
        return false;
    }
    return true;
}

bool isBackupOf(const QString& fileName, const QString& database)
{
    const QRegularExpression form(QStringLiteral("^%1[_-]\\d{6}-\\d{6}(\\.bak)?\\.(bak|zip)$")
                                      .arg(QRegularExpression::escape(database)),
                                  QRegularExpression::CaseInsensitiveOption);
    return !database.isEmpty() && form.match(fileName).hasMatch();
}

QStringList backupsOf(const QString& folder, const QString& database)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    QFileInfoList backups;
    for (const QFileInfo& f : files)
        if (isBackupOf(f.fileName(), database))
            backups << f;
    // The time stamp in the name breaks ties between files written in the same second.
    std::sort(backups.begin(), backups.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        return ta != tb ? ta > tb : a.fileName() > b.fileName();
    });
    QStringList paths;
    for (const QFileInfo& f : std::as_const(backups))
        paths << f.absoluteFilePath();
    return paths;
}

} // namespace BackupFile
