#include "masters/ValueListUsage.h"

#include "database/BuiltinSchema.h"
#include "masters/TableColumns.h"
#include "platform/Db.h"
#include "platform/SqlDialect.h"

namespace ValueListUsage {

namespace {

// A text column of `table` (declared text) under its real name, quoted; empty when none.
QString textColumn(const Db& db, const QString& table, const QString& column)
{
    const QString real = TableColumns::realName(db, table, column);
    if (real.isEmpty())
        return {};
    const SchemaModel::Table* t = BuiltinSchema::database(SchemaModel::DatabaseKind::Company).table(table);
    const SchemaModel::Column* c = t ? t->column(real) : nullptr;
    if (!c || !c->isText())
        return {};
    return db.dialect().quoteIdentifier(real);
}

bool usedInVouchers(const Db& db, const QString& table, const QString& column, qint32 owner, const QString& value)
{
    const QString quoted = textColumn(db, table, column);
    if (quoted.isEmpty())
        return false;
    return db.exists(QStringLiteral("SELECT 1 FROM %1 d JOIN Vouchers v ON v.Intr_Link = d.Intr_Link "
                                    "WHERE v.DefCode = ? AND UPPER(TRIM(d.%2)) = UPPER(?)")
                         .arg(table, quoted),
                     {owner, value.trimmed()});
}

} // namespace

bool inUse(const Db& db, const List& list, qint32 refId, const QString& value)
{
    if (db.exists(QStringLiteral("SELECT 1 FROM Reference WHERE Father = ? AND Ref_ID <> ?"), {refId, refId}))
        return true;
    if (list.owner == 5007) {
        return db.exists(QStringLiteral("SELECT 1 FROM GodownItems WHERE UPPER(TRIM(BatchNo)) = UPPER(?)"), {value.trimmed()});
    }
    if (list.column)
        return usedInVouchers(db, QStringLiteral("LedgerSub"), QStringLiteral("Col%1").arg(list.number), list.owner,
                              value);
    if (list.owner > 0)
        return usedInVouchers(db, QStringLiteral("InvoiceDetail"), QStringLiteral("F%1").arg(list.number), list.owner,
                              value);
    if (list.owner == -6) {
        const QVariant link = db.scalar(
            QStringLiteral("SELECT FLink FROM AddFields WHERE DefCode = -6 AND FCaption = ? AND RefNo = ?"),
            {list.caption, list.number});
        const QString quoted = link.isValid() ? textColumn(db, QStringLiteral("Items"), link.toString()) : QString();
        if (!quoted.isEmpty())
            return db.exists(QStringLiteral("SELECT 1 FROM Items WHERE UPPER(TRIM(%1)) = UPPER(?)").arg(quoted), {value.trimmed()});
    }
    return false;
}

} // namespace ValueListUsage
