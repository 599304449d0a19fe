#include "common/ClassVouch.h"

#include "platform/Ui.h"

namespace {

// Layout columns that the code, name and description already fill, or that are never taken
// from the caller's fields.
bool takenElsewhere(const QString& fLink)
{
    static const QStringList kColumns{QStringLiteral("ItemCode"), QStringLiteral("Items"), QStringLiteral("Description"),
                                      QStringLiteral("UnitID"), QStringLiteral("HSN"), QStringLiteral("DutyRateID")};
    return kColumns.contains(fLink);
}

} // namespace

ClassVouch::CustomItemResult ClassVouch::Item_SaveCustom(const Db& lCon, Ui& ui, bool UseItemDesc, const CustomItem& item)
{
    if (item.siCode.isEmpty()) {
        ui.Message(QStringLiteral("Invalid Item Code!"), Ui::Icon::Information);
        return CustomItemResult::Refused;
    }
    if (item.sIName.isEmpty()) {
        ui.Message(QStringLiteral("Invalid Item Name!"), Ui::Icon::Information);
        return CustomItemResult::Refused;
    }
    if (item.sDesc.isEmpty() && UseItemDesc) {
        ui.Message(QStringLiteral("Invalid Item Description!"), Ui::Icon::Information);
        return CustomItemResult::Refused;
    }
    if (lCon.exists(QStringLiteral("SELECT 1 FROM Items WHERE ItemCode = ?"), {item.siCode}))
        return CustomItemResult::AlreadyPresent;

    QStringList columns{QStringLiteral("ItemCode"), QStringLiteral("Items"), QStringLiteral("Description")};
    QVariantList values{item.siCode, item.sIName, item.sDesc.isNull() ? QStringLiteral("") : item.sDesc};
    // Read whole before the column checks run: PostgreSQL streams a result, and the next
    // statement on the connection would end it.
    QList<std::pair<QString, QString>> rows;
    {
        DbQuery q = lCon.query(QStringLiteral("SELECT fLink, FCaption FROM AddFields WHERE DefCode = -6 ORDER BY Sno"));
        while (q.next())
            rows.append({q.text(0), q.text(1)});
    }
    const bool layout = !rows.isEmpty();
    for (const auto& [fLink, caption] : rows) {
        if (takenElsewhere(fLink) || !caption.endsWith(u'*'))
            continue;
        const QString wanted = QString(caption).remove(u'*').toUpper();
        for (qsizetype i = 0; i < item.sItemFlds.size(); ++i) {
            if (item.sItemFlds[i].toUpper() != wanted)
                continue;
            // The column's name comes from the layout's data: it must be a plain name and a
            // column of Items, or nothing is written.
            if (!SqlDialect::isValidIdentifier(fLink) || !lCon.columnExists(QStringLiteral("Items"), fLink))
                throw ClassVouchError(ClassVouchError::Kind::Refused,
                                      QStringLiteral("The item layout names no column of the items: %1").arg(fLink));
            if (i >= item.sItemVals.size())
                throw ClassVouchError(ClassVouchError::Kind::Refused, QStringLiteral("No value for %1.").arg(caption));
            if (!columns.contains(fLink, Qt::CaseInsensitive)) {
                columns << fLink;
                values << item.sItemVals[i];
            }
            break;
        }
    }
    if (!layout)
        return CustomItemResult::NoLayout;

    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    lCon.exec(QStringLiteral("INSERT INTO Items (%1) VALUES (%2)").arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values);
    return CustomItemResult::Created;
}
