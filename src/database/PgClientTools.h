#pragma once

#include "platform/DbConnectionParams.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The PostgreSQL client programs (pg_dump, pg_restore) that write and read backups. They
// run as child processes; the password reaches them through the child's PGPASSWORD only,
// never on a command line that every user of the machine can list.
namespace PgClientTools {

// The program's full path: from the highest version under /usr/lib/postgresql/<n>/bin,
// else from PATH; empty when there is none. A client older than the server refuses to
// dump it, hence the highest version.
QString findProgram(const QString& name);

// Where to connect: host (or socket folder), port, user and database, and no prompting.
QStringList connectionArguments(const DbConnectionParams& params, const QString& database);
// This process's environment with the password and the connect time-out of `params`.
QProcessEnvironment environment(const DbConnectionParams& params);

// Runs the program to its end. False, with the program's own complaint (or why it could
// not start) in `error`, when it fails.
bool run(const QString& name, const QStringList& arguments, const DbConnectionParams& params,
         QString& error);

} // namespace PgClientTools
