#pragma once

#include "platform/Db.h"

#include <QString>

// Backup files of a company database, on either engine: SQLite writes a compacted copy of
// the database file, PostgreSQL a pg_dump archive in its custom format. Nothing here talks
// to the user; failures come back as a sentence for the caller to show.
namespace BackupFile {

enum class Kind { SQLite, PostgreSQL, Unknown };

// What the file holds, by its first bytes.
Kind kindOf(const QString& path);

// Writes the backup of `database` to `path`, replacing a file of that name: its committed
// work, while the session goes on. SQLite copies the file of `connection`; PostgreSQL dumps
// `database` from the server of `connection`. The file appears under its name only once it
// is complete, so a failure never leaves a file that looks like a backup.
bool write(const Db& connection, const QString& database, const QString& path, QString& error);

// Replaces `to` by `from` in one step where the system allows it.
bool moveOver(const QString& from, const QString& to, QString& error);

// Whether `fileName` is a backup of exactly `database`, as the backups name them: the
// database's name, "_" or "-", the time it was taken (yyMMdd-hhmmss) and .bak or .zip (a zip
// may keep the .bak in its name), letters in any case. Another company's database whose name
// begins the same ("<name>_2", "<name>2") has backups of its own that never match.
bool isBackupOf(const QString& fileName, const QString& database);

// The backups of `database` in `folder`, newest first by the time they were written.
QStringList backupsOf(const QString& folder, const QString& database);

} // namespace BackupFile
