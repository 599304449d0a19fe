#include "common/ClassPop.h"

#include "core/Session.h"
#include "platform/Db.h"
#include "platform/DecimalDigits.h"
#include "platform/Grid.h"

// The item pick grid of the voucher windows: items with their balance, the items of a
// party's rate lists, and the pending items of an order.

namespace {

const QString kClosingRow = QStringLiteral("BILL SUNDRY....");

// A quantity as plain number text ("12.5", "3"), as the engine gave it; empty for none.
QString plainNumber(const QVariant& value)
{
    if (value.isNull() || value.toString().isEmpty())
        return {};
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return DecimalDigits::fromDouble(value.toDouble()).toPlainString();
    const std::optional<DecimalDigits> d = DecimalDigits::parse(value.toString().trimmed());
    return d ? d->toPlainString() : value.toString();
}

// A row of the grid: the code or name, then the quantity.
QString rowText(const DbQuery& row, bool bIcode, const QString& quantity)
{
    return row.text(bIcode ? QStringLiteral("ItemCode") : QStringLiteral("Items")) + u'\t' + quantity;
}

} // namespace

void ClassPop::resetPickGrid(Grid& grid, bool bIcode, bool keepRows)
{
    // Row 1 stays as it is: the windows keep it empty above the items.
    if (!keepRows)
        grid.setRows(2);
    grid.setTextMatrix(0, 0, bIcode ? QStringLiteral("List of Item Codes") : QStringLiteral("List of Items"));
}

void ClassPop::closePickGrid(Grid& grid)
{
    if (grid.Rows() > 2)
        grid.AddItem(kClosingRow);
}

void ClassPop::PopItemsMSF(Grid& CMSF, qint32 iSnPType, bool bIcode, qint32 lCatID, quint8 DActStatus)
{
    QStringList conditions;
    QVariantList params;
    if (m_session.ShowBalanceQty)
        params << m_session.QtyDecimals;
    if (DActStatus != 0) {
        conditions << QStringLiteral("iStatus <> ?");
        params << int(DActStatus);
    }
    if (iSnPType == kPurchaseItems || iSnPType == kBoMProducts)
        conditions << QStringLiteral("PurItem = 1");
    else if (iSnPType == kSaleItems)
        conditions << QStringLiteral("SalItem = 1");
    if (lCatID != 0) {
        conditions << QStringLiteral("CatID = ?");
        params << lCatID;
    }
    const QString where = conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // Opening stock and what came and went since, less what is reserved, for every item,
    // whether it keeps stock or not.
    const QString quantity = m_session.ShowBalanceQty
        ? QStringLiteral("ROUND(CAST(Open_Stock + QOH - ResvQty AS NUMERIC), ?)")
        : QStringLiteral("NULL");
    const QString order = bIcode ? QStringLiteral("ItemCode") : QStringLiteral("Items");
    const QString sql = QStringLiteral("SELECT ItemID, ItemCode, Items, %1 AS SQty FROM Items%2 ORDER BY %3")
                            .arg(quantity, where, order);

    resetPickGrid(CMSF, bIcode);
    const bool read = quietly(m_db, [&] {
        forEachRow(sql, params, [&](const DbQuery& row) {
            CMSF.AddItem(rowText(row, bIcode, plainNumber(row.value(QStringLiteral("SQty")))));
            CMSF.setRowData(CMSF.Rows() - 1, row.value(0).toLongLong());
        });
    });
    if (!read)
        return;
    CMSF.setCol(0);
    closePickGrid(CMSF);
}

void ClassPop::PopPartyWiseItems(Grid& lControl, qint32 lAcctCOde, bool bIcode)
{
    resetPickGrid(lControl, bIcode);
    // An item stands once for each of the party's rate-list lines, whatever its status.
    const bool read = quietly(m_db, [&] {
        forEachRow(QStringLiteral("SELECT I.ItemID, I.ItemCode, I.Items, I.Open_Stock, I.QOH, I.MaintainStock "
                                  "FROM Items I INNER JOIN RateList R ON I.ItemID = R.ItemID WHERE R.Acct_Code = ?"),
                   {lAcctCOde}, [&](const DbQuery& row) {
                       // Where stock is kept: opening plus movements, the reserved part not taken off.
                       if (row.value(QStringLiteral("MaintainStock")).toInt() != 0) {
                           const double stock = row.value(QStringLiteral("Open_Stock")).toDouble() +
                               row.value(QStringLiteral("QOH")).toDouble();
                           lControl.AddItem(rowText(row, bIcode, DecimalDigits::fromDouble(stock).toPlainString()));
                       } else {
                           lControl.AddItem(row.text(bIcode ? QStringLiteral("ItemCode") : QStringLiteral("Items")));
                       }
                       lControl.setRowData(lControl.Rows() - 1, row.value(0).toLongLong());
                   });
    });
    if (!read)
        return;
    lControl.setSort(Grid::SortGenericAscending);
    closePickGrid(lControl);
}

void ClassPop::PopPOItems(Grid& lControl, qint32 lintr_link, bool bIcode, bool bAddI)
{
    resetPickGrid(lControl, bIcode, bAddI);
    // The rows carry no key: the statement names no item id.
    const bool read = quietly(m_db, [&] {
        forEachRow(QStringLiteral("SELECT I.ItemCode, I.Items, T.RQty FROM Items I "
                                  "INNER JOIN Todo T ON I.ItemID = T.itemCode WHERE T.Intr_Link = ? AND T.RQty <> 0"),
                   {lintr_link}, [&](const DbQuery& row) {
                       const QString pending = DecimalDigits::fromDouble(row.value(QStringLiteral("RQty")).toDouble())
                                                   .toFixedString(2, RoundingMode::HalfAwayFromZero);
                       lControl.AddItem(rowText(row, bIcode, pending));
                   });
    });
    if (!read)
        return;
    lControl.setSort(Grid::SortGenericAscending);
    if (!bAddI)
        closePickGrid(lControl);
}
