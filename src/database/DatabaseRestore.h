#pragma once

#include <QString>

#include <functional>

class Db;
class Ui;

namespace Modulemetro {

// Replaces the database `dbName` by the backup at `backupPath`: a .bak as the backups write
// it, or a .zip holding one (extracted first, refused whole when an entry would land outside
// its folder). The backup is checked before anything is replaced, and a broken file, one
// that is no backup, or one taken on the other engine is refused with its reason while the
// database stays as it was.
//
// PostgreSQL: `connection` reaches the server; it is moved to the maintenance database. The
// backup goes into a new database first; only when that worked are the other sessions of
// the old one ended and the new one takes its name, in one transaction with the old one's
// going aside (RestoreCopies), so the company never lacks its database. The backup's SQL runs
// as the role of `connection`, so a superuser restores nothing.
// SQLite: there is no server, so `connection` is the database's own and its file is the one
// replaced: the backup is copied next to it, checked, and renamed over it. A database that
// another window or operator still has open is not replaced. `connection` is opened again
// on the restored file.
//
// `companyConnection` (the session's own connection to the company) is closed either way;
// the caller opens it again.
// Returns true when the database was restored; otherwise it has shown why.
bool RestoreDatabase(Db& connection, const QString& dbName, const QString& backupPath, Db& companyConnection,
                     Ui& ui);

// Tests stand in for a restore cut short: the hook runs on PostgreSQL once the restored copy
// has taken the database's name, before that is committed.
void SetBeforeRestoreCommit(std::function<void()> hook);

} // namespace Modulemetro
