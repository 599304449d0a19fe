#pragma once

#include "platform/DbConnectionParams.h"

#include <QString>

class Db;

// A restore on PostgreSQL builds the backup into a database of its own beside the company's
// ("<name>_restore_<n>"); then, in one transaction, it puts the company's database aside
// ("<name>_replaced_<n>") and gives the new one its name; then it drops the old one. A
// restore cut short (the program killed, the connection or the computer lost) leaves one of
// those copies behind, and a restore of an earlier version, which renamed outside a
// transaction, could leave the company without a database under its name. These name the
// copies and put right what a restore left.
namespace RestoreCopies {

// A new name for a copy of the database `name` ("_restore_" or "_replaced_").
QString copyName(const QString& name, const QString& purpose);

// Takes the lock a restore of `name` holds for as long as `maintenance` (a connection to the
// server's maintenance database) stays open; false when another session holds it.
bool lock(const Db& maintenance, const QString& name);
// Gives the lock up before the connection closes; a connection that is gone has given it up.
void unlock(const Db& maintenance, const QString& name) noexcept;

// Puts right what an interrupted restore of `dbName` left on the server `server` reaches,
// unless a restore of it is running: when the company's database is missing, the copy it
// had been renamed to takes its name again; when the database refuses connections (as an
// earlier version left it), it accepts them again; then the copies beside it are dropped.
// A copy is never dropped while the company's database is missing. Throws DbError when the
// company's database could not be brought back.
void recover(const DbConnectionParams& server, const QString& dbName);

} // namespace RestoreCopies
