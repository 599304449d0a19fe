#pragma once

#include <QString>
#include <QStringList>

class Db;

// Table and column names that callers hand to the shared look-ups. A name reaches SQL only
// when the database really has that table or column, and then quoted for its engine; any
// other name (a typing slip, or text that is not a name at all) throws DbError of the kind
// BadIdentifier, so a look-up never runs on a name it was not meant to.
namespace Modulemetro {

// The table (or view), quoted.
QString CheckedTable(const Db& db, const QString& table);
// A column of that table, quoted.
QString CheckedColumn(const Db& db, const QString& table, const QString& column);
// One of the allowed names (compared without regard to case), quoted in the spelling of
// the list.
QString CheckedName(const Db& db, const QString& name, const QStringList& allowed);

} // namespace Modulemetro
