#include "common/ReusedLookup.h"

#include "platform/Db.h"

namespace ReusedLookup {

std::optional<QSqlRecord> firstRow(const Db& db, const QString& sql, const QVariantList& params)
{
    DbQuery& rows = db.reusedQuery(sql, params);
    std::optional<QSqlRecord> row;
    if (rows.next())
        row = rows.record();
    rows.finish();
    return row;
}

QVariant firstValue(const Db& db, const QString& sql, const QVariantList& params)
{
    DbQuery& rows = db.reusedQuery(sql, params);
    const QVariant value = rows.next() ? rows.value(0) : QVariant();
    rows.finish();
    return value;
}

void run(const Db& db, const QString& sql, const QVariantList& params)
{
    db.reusedQuery(sql, params).finish();
}

} // namespace ReusedLookup
