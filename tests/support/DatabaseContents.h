#pragma once

#include "platform/Db.h"

#include <QStringList>

// Every row of every table of a database as text, so a test can show that a failed unit of
// work left the database exactly as it found it.
namespace DatabaseContents {

QStringList snapshot(const Db& db);
// The same leaving out the columns named (any letter case), such as the clock times rows
// take when written, to compare two databases written at different moments.
QStringList snapshot(const Db& db, const QStringList& ignoredColumns);

// A trigger that refuses every row inserted into `table`, standing for any failure of the
// statement that writes it; removed again by clearFault.
void injectFault(const Db& db, const QString& table);
void clearFault(const Db& db, const QString& table);

} // namespace DatabaseContents
