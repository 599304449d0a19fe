#include "database/ProcedureSupport.h"

namespace ProcedureSupport {

namespace {

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

QString assignments(const QString& columns)
{
    QStringList sets;
    for (const QString& c : columns.split(u',', Qt::SkipEmptyParts))
        sets << c.trimmed() + QStringLiteral(" = ?");
    return sets.join(QStringLiteral(", "));
}

} // namespace

int insertReturningKey(const Db& db, const QString& insert, const QString& keyColumn,
                       const QVariantList& values)
{
    // Every voucher line runs one of these: prepared once per connection and run again.
    DbQuery& q = db.reusedQuery(insert + QStringLiteral(" RETURNING ") + keyColumn, values);
    const QVariant key = q.next() ? q.value(0) : QVariant();
    q.finish();
    if (!key.isValid())
        throw DbError(QStringLiteral("-1"), QStringLiteral("The new row's key was not returned."));
    return key.toInt();
}

int saveRow(const Db& db, const QString& table, const QString& keyColumn, int key,
            const QString& columns, const QVariantList& values, const RowExtras& extras)
{
    QVariantList bound = values;
    if (key == 0) {
        QString names = columns;
        if (!extras.insertColumns.isEmpty())
            names += QStringLiteral(", ") + extras.insertColumns;
        bound += extras.insertValues;
        return insertReturningKey(db,
                                  QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(table, names, placeholders(bound.size())),
                                  keyColumn, bound);
    }
    QString sets = assignments(columns);
    if (!extras.updateAssignments.isEmpty())
        sets += QStringLiteral(", ") + extras.updateAssignments;
    bound += extras.updateValues;
    bound << key;
    db.reusedQuery(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets, keyColumn), bound).finish();
    return key;
}

} // namespace ProcedureSupport
