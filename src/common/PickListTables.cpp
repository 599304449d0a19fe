#include "common/PickListTables.h"

#include "platform/SqlDialect.h"

#include <QList>

namespace {

const QList<PickListTable>& tables()
{
    static const QList<PickListTable> all{
        {QStringLiteral("Reference"), QStringLiteral("Ref_ID"), {QStringLiteral("Particular")}, {QStringLiteral("Ref")}},
        {QStringLiteral("RateMaster"), QStringLiteral("RateID"), {QStringLiteral("RateName")}, {QStringLiteral("RF1")}},
        {QStringLiteral("Form"), QStringLiteral("RF_Code"), {QStringLiteral("RF_Name")}, {QStringLiteral("RF")}},
        {QStringLiteral("BoM"), QStringLiteral("BoMID"), {QStringLiteral("BoMName")}, {}},
        {QStringLiteral("BSSet"), QStringLiteral("BSSetID"), {QStringLiteral("BSSetName")},
         {QStringLiteral("CodeNo"), QStringLiteral("UserID")}},
        {QStringLiteral("Tariff"), QStringLiteral("TariffID"), {QStringLiteral("TariffHeading")}, {}},
        {QStringLiteral("LookupQel"), QStringLiteral("LookupID"), {QStringLiteral("LupSource")}, {QStringLiteral("LupCode")}},
        {QStringLiteral("ArticlePrice"), QStringLiteral("ArtID"), {QStringLiteral("Article")}, {}},
        {QStringLiteral("Items"), QStringLiteral("ItemID"), {QStringLiteral("Items"), QStringLiteral("ItemCode")}, {}},
    };
    return all;
}

std::optional<QString> named(const QStringList& columns, QStringView name)
{
    for (const QString& c : columns)
        if (name.compare(c, Qt::CaseInsensitive) == 0)
            return c;
    return std::nullopt;
}

} // namespace

namespace PickListTables {

std::optional<PickListTable> find(QStringView table)
{
    for (const PickListTable& t : tables())
        if (table.compare(t.table, Qt::CaseInsensitive) == 0)
            return t;
    return std::nullopt;
}

std::optional<QString> shownColumn(const PickListTable& table, QStringView column, const SqlDialect& dialect)
{
    const std::optional<QString> c = named(table.shown, column);
    if (!c)
        return std::nullopt;
    return dialect.quoteIdentifier(*c);
}

std::optional<QString> conditionColumn(const PickListTable& table, QStringView column, const SqlDialect& dialect)
{
    QString bare = column.toString();
    bare.remove(u' ');
    if (const std::optional<QString> c = named(table.conditions, bare))
        return dialect.quoteIdentifier(*c);
    static const QString kTrimOpen = QStringLiteral("LTRIM(RTRIM(");
    static const QString kTrimClose = QStringLiteral("))");
    if (bare.startsWith(kTrimOpen, Qt::CaseInsensitive) && bare.endsWith(kTrimClose)) {
        const QStringView inner = QStringView(bare).mid(kTrimOpen.size(), bare.size() - kTrimOpen.size() - kTrimClose.size());
        if (const std::optional<QString> c = named(table.conditions, inner))
            return QStringLiteral("LTRIM(RTRIM(%1))").arg(dialect.quoteIdentifier(*c));
    }
    return std::nullopt;
}

} // namespace PickListTables
