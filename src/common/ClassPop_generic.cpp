#include "common/ClassPop.h"

#include "common/NumberFormat.h"
#include "common/PickListTables.h"
#include "platform/Db.h"
#include "platform/ListBox.h"

// The generic list any window points at one of the small tables (PickListTables).

namespace {

[[noreturn]] void refuse(const QString& name)
{
    throw DbError(QStringLiteral("-1"), QStringLiteral("Invalid name: ") + name, DbError::Kind::BadIdentifier);
}

// A number as the statement compares it: whole numbers stay exact.
QVariant numberValue(const DecimalDigits& number)
{
    if (const std::optional<qint64> whole = number.toScaled(0, RoundingMode::TowardZero);
        whole && number.fractionDigits().isEmpty())
        return QVariant(qlonglong(*whole));
    return QVariant(number.toDouble());
}

// With one condition the value stands for itself and must be a number as a whole; with two,
// each value is the number it begins with (0 when none), as the windows have always passed them.
QVariant soleNumber(const QString& value)
{
    const std::optional<DecimalDigits> number = DecimalDigits::parse(value.trimmed());
    if (!number)
        throw DbError(QStringLiteral("-1"), QStringLiteral("Invalid number: ") + value);
    return numberValue(*number);
}

} // namespace

void ClassPop::Pop(ListBox& lControl, const QString& stField, const QString& stTableName, const QString& stField1,
                   const QString& stVal1, const QString& stField2, const QString& stVal2, bool bNumber)
{
    const SqlDialect& dialect = m_db.dialect();
    const std::optional<PickListTable> table = PickListTables::find(stTableName);
    if (!table)
        refuse(stTableName);
    const std::optional<QString> shown = PickListTables::shownColumn(*table, stField, dialect);
    if (!shown)
        refuse(stField);

    QString where;
    QVariantList params;
    if (!stField1.isEmpty()) {
        const std::optional<QString> first = PickListTables::conditionColumn(*table, stField1, dialect);
        if (!first)
            refuse(stField1);
        where = QStringLiteral(" WHERE %1 = ?").arg(*first);
        if (stField2.isEmpty()) {
            params << (bNumber ? soleNumber(stVal1) : QVariant(stVal1));
        } else {
            const std::optional<QString> second = PickListTables::conditionColumn(*table, stField2, dialect);
            if (!second)
                refuse(stField2);
            where += QStringLiteral(" AND %1 = ?").arg(*second);
            if (bNumber)
                params << numberValue(Modulemetro::ReadNumber(stVal1)) << numberValue(Modulemetro::ReadNumber(stVal2));
            else
                params << stVal1 << stVal2;
        }
    }
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3%4 ORDER BY %2")
                            .arg(dialect.quoteIdentifier(table->key), *shown, dialect.quoteIdentifier(table->table),
                                 where);
    Entries entries = readEntries(m_db, sql, params);
    for (auto& entry : entries)
        entry.first = entry.first.trimmed();
    fill(lControl, entries);
}
