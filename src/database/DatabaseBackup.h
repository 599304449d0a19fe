#pragma once

#include "platform/DbConnectionParams.h"

#include <QString>

class Db;
class Ui;

// Backups of the company database: the manual command, the automatic one at company exit
// and the one before closing the books all come here. A backup is a file named after the
// database and the time it was taken; on SQLite a copy of the database file, on PostgreSQL
// a pg_dump archive.
namespace Modulemetro {

// What the backups need to know of the running session.
struct BackupSettings {
    DbConnectionParams companyServer;  // where the company databases are (BackupOnServer connects there)
    QString dataFolder;                // holds "BackupQelSQL", the folder when none is named
    QString copyFolder;                // every backup also goes into a sub-folder of it; empty: none
    bool dataUpdated = false;          // this run changed data (the "on change" automatic backup)
};

// "<dbName>_yyMMdd-hhmmss.bak" in `folder` (which must exist), taken from `connection`.
// With keep above 0 only that many backups of the database stay in the folder, the newest.
// When the second backup folder (`copyFolder`) exists and is another folder, the file also goes
// into its sub-folder named after the database (zipped when packets are zipped, `_Config`
// 77 ".ZIP"), where the two newest stay. The status bar shows "Backup..........." meanwhile.
// Returns the backup's path, or empty when none was written (`run` false, or a failure,
// whose text it has shown).
QString BackupDatabase(const Db& connection, const QString& dbName, const QString& folder, int keep,
                       bool run, const BackupSettings& settings, Ui& ui);

// The backup that the server side takes into its own backup location: here
// "<location><dbName>-yyMMdd-hhmmss.BAK", written by the same means as BackupDatabase on a
// connection of its own to the company's server (on SQLite, to the company's file). The
// location is made when missing. Failures show their text with the information icon.
// Returns the backup's path, or empty.
QString BackupOnServer(const QString& location, const QString& dbName, bool run, const BackupSettings& settings,
                       Ui& ui);

// The automatic backup at company exit. `period`'s first letter says whether one is due:
// O when this run changed data, H when no backup is younger than an hour, D than 8 hours,
// W than 6 days; any other letter always. It goes into the sub-folder named after the
// database of `backupPath` (empty or "DEFAULT": "BackupQelSQL" in the data folder), keeping
// `keep` backups.
void ChkAutoBackup(int keep, const QString& period, const Db& connection, const QString& dbName,
                   const QString& backupPath, const BackupSettings& settings, Ui& ui);

// Whether branch packets and backup copies are zipped: `_Config` 77 reads ".ZIP" (any case).
bool IsZipSyncFileType(const Db& company);

// The folder of backups when the company names none: "BackupQelSQL" in the data folder.
QString DefaultBackupFolder(const BackupSettings& settings);

} // namespace Modulemetro
