#include "common/CatalogueNames.h"

#include "platform/Db.h"

namespace Modulemetro {

namespace {

[[noreturn]] void refuse(const QString& text)
{
    throw DbError(QStringLiteral("-1"), text, DbError::Kind::BadIdentifier);
}

} // namespace

QString CheckedTable(const Db& db, const QString& table)
{
    if (!SqlDialect::isValidIdentifier(table) || !db.tableExists(table))
        refuse(QStringLiteral("The table %1 doesn't exist.").arg(table));
    return db.dialect().quoteIdentifier(table);
}

QString CheckedColumn(const Db& db, const QString& table, const QString& column)
{
    if (!SqlDialect::isValidIdentifier(table) || !SqlDialect::isValidIdentifier(column)
        || !db.columnExists(table, column))
        refuse(QStringLiteral("The column %1 of %2 doesn't exist.").arg(column, table));
    return db.dialect().quoteIdentifier(column);
}

QString CheckedName(const Db& db, const QString& name, const QStringList& allowed)
{
    for (const QString& a : allowed)
        if (a.compare(name, Qt::CaseInsensitive) == 0)
            return db.dialect().quoteIdentifier(a);
    refuse(QStringLiteral("%1 is not one of %2.").arg(name, allowed.join(QStringLiteral(", "))));
}

} // namespace Modulemetro
