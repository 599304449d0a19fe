#pragma once

#include <QStringList>

class Db;

// The columns of a company table as the database holds them now, in table order, each
// spelled as the schema declares it (PostgreSQL hands names back in lower case, and the
// layouts store and compare the declared spelling). A column the schema does not know
// keeps the engine's spelling.
namespace TableColumns {

QStringList names(const Db& db, const QString& table);
// The declared spelling of `column` when the table has it (any case), else empty: the
// check that a column name taken from stored rows or typed captions is a real column.
QString realName(const Db& db, const QString& table, const QString& column);

} // namespace TableColumns
