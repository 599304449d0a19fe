#include "common/MasterDeletes.h"

#include "common/MasterUsage.h"
#include "common/NumberLists.h"
#include "core/App.h"
#include "core/UserRights.h"
#include "platform/DbTransaction.h"

using MasterUsage::Check;

namespace Modulemetro {

namespace {

constexpr qint32 kStockItemsMenu = 110;

QList<Check> itemChecks(bool list)
{
    const QString active = QStringLiteral("Active Item cannot be Deleted.");
    return {
        {QStringLiteral("LedgerInv WHERE ItemID IN (%1)"), active, QStringLiteral("LEDGER")},
        {QStringLiteral("BoMDet WHERE ItemID IN (%1)"),
         list ? QStringLiteral("Item is Involved in BOM.cannot be Deleted.") : QStringLiteral("Item is Used in BOM, cannot be Deleted."),
         QStringLiteral("BoM")},
        {QStringLiteral("P_MAODet WHERE ItemID IN (%1)"), active, QStringLiteral("MAO")},
        {QStringLiteral("P_MDSDet WHERE ItemID IN (%1)"), active, QStringLiteral("MDS")},
    };
}

// A rate-list line names an item only in a list made for items: in lists made for stock
// groups or categories the same column holds a group's or category's key.
const QString kItemRateLines = QStringLiteral(
    "RateList WHERE ItemID IN (%1) AND NOT EXISTS (SELECT 1 FROM RateMaster m WHERE m.RateID = RateList.RateID "
    "AND m.Appfor NOT IN (0, 1))");

} // namespace

bool DeleteItems(App& app, qint32 itemID, const QString& itemName, const QString& itemList)
{
    const bool listMode = !itemList.isEmpty();
    QList<qint32> items{itemID};
    if (listMode) {
        const std::optional<QList<qint32>> parsed = ParseIdList(itemList);
        if (!parsed || parsed->isEmpty())
            throw DbError(QStringLiteral("-1"), QStringLiteral("\"%1\" is not a list of item numbers.").arg(itemList));
        items = *parsed;
    }
    Ui& ui = app.ui;
    if (!ChkUserRight(app, kStockItemsMenu, QStringLiteral("is_Delete"))) {
        ui.Message(QStringLiteral("Permission Denied!"), Ui::Icon::Critical, QStringLiteral("Permission"));
        return false;
    }
    const QString question = listMode ? QStringLiteral("Are you Sure to Delete Stock Items (MultiItems) ?")
                                      : QStringLiteral("Are you Sure to Delete Stock Item '") + itemName + QStringLiteral("' ?");
    if (!ui.AskYesNo(question, false))
        return false;

    const Db& db = app.session.CompanyConnection;
    std::optional<MasterUsage::Refusal> refusal;
    {
        DbTransaction work(db);
        MasterUsage::holdRows(db, QStringLiteral("Items"), QStringLiteral("ItemID"), items);
        refusal = MasterUsage::firstUse(db, itemChecks(listMode), items);
        if (!refusal) {
            const QStringList single = {QStringLiteral("GodownItems"), QStringLiteral("GDLedger"), QStringLiteral("BoMDet"),
                                        QStringLiteral("RateList"), QStringLiteral("ItemDetails"), QStringLiteral("Items")};
            const QStringList several = {QStringLiteral("GDLedger"), QStringLiteral("BoMDet"), QStringLiteral("RateList"),
                                         QStringLiteral("GodownItems"), QStringLiteral("ItemDetails"), QStringLiteral("Items")};
            const QString in = MasterUsage::placeholders(items);
            for (const QString& table : listMode ? several : single) {
                const QString rows = table == u"RateList" ? kItemRateLines : table + QStringLiteral(" WHERE ItemID IN (%1)");
                db.exec(QStringLiteral("DELETE FROM ") + QString(rows).replace(QStringLiteral("%1"), in),
                        MasterUsage::values(items));
            }
            work.commit();
        }
    }
    // Told after the work has ended, so no lock waits on the user.
    if (refusal) {
        ui.Message(refusal->message, Ui::Icon::Critical, refusal->title);
        return false;
    }
    app.session.DataUpdated = true;
    return true;
}

} // namespace Modulemetro
