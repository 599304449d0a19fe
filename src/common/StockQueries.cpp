#include "common/StockQueries.h"

#include "common/CatalogueNames.h"
#include "common/StockValuation.h"
#include "core/Session.h"
#include "database/ProcedureSupport.h"
#include "database/StockProcedures.h"
#include "platform/Db.h"
#include "platform/DecimalDigits.h"
#include "platform/Ui.h"

#include <QTime>

namespace Modulemetro {

namespace {

constexpr int kPurchaseFamily = 8;
constexpr quint8 kAveragePurchaseCost = 1;

QString inHand(bool packets)
{
    return packets ? QStringLiteral("Pkt_Op + Pkt_QOH - ResvPkt") : QStringLiteral("Open_Stock + QOH - ResvQty");
}

double roundedHalfEven(double value, int decimals)
{
    return DecimalDigits::fromDouble(value).rounded(decimals, RoundingMode::HalfEven).toDouble();
}

} // namespace

double GetGodownStock(const Session& session, const Db& con, bool packets, qint32 itemId, qint32 godownId,
                      const QString& batch)
{
    QString sql = QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM GodownItems WHERE ItemID = ? AND GdID = ?")
                      .arg(inHand(packets));
    QVariantList values{itemId, godownId};
    if (session.UseBatch) {
        sql += QStringLiteral(" AND %1 = ?").arg(ProcedureSupport::batchOf(QStringLiteral("BatchNo"), con.dialect()));
        values << (batch.isNull() ? QStringLiteral("") : batch);
    }
    return con.scalar(sql, values).toDouble();
}

double GetItemStockBal(const Db& con, qint32 itemId, qint32 godownId, bool packets)
{
    if (godownId == 0)
        return con.scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM Items WHERE ItemID = ?").arg(inHand(packets)),
                          {itemId})
            .toDouble();
    return con.scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM GodownItems WHERE ItemID = ? AND GdID = ?")
                          .arg(inHand(packets)),
                      {itemId, godownId})
        .toDouble();
}

double GetGdItemBalQty(const Db& con, qint32 itemId, qint32 godownId, const QString& batch, const QDate& date)
{
    double balance = 0;
    Get_GdItemBalQty(con, itemId, godownId, batch, date, balance);
    return balance;
}

double GetGdItemBalQtyPkt(const Db& con, qint32 itemId, qint32 godownId, const QString& batch, const QDate& date)
{
    double balance = 0;
    Get_GdItemBalQtyPkt(con, itemId, godownId, batch, date, balance);
    return balance;
}

std::optional<Currency> GetStockRate(const Session& session, Ui& ui, qint32 itemId, const QDate& asOn,
                                     double openingQty, Currency openingValue)
{
    try {
        // Everything posted on the day itself is in stock on that day.
        const ClassRep::StockValue closing =
            ClassRep::GetStockValue(session.CompanyConnection, kAveragePurchaseCost, itemId, openingQty,
                                    openingValue.toDouble(), session.FYFrom, QDateTime(asOn, QTime(23, 59, 59)), 0,
                                    QString(), QString());
        if (closing.dclQty == 0)
            return Currency();
        return Currency::fromDouble(closing.dClValue / closing.dclQty);
    } catch (const DbError& e) {
        ui.Message(e.text());
        return std::nullopt;
    }
}

double GetAvgInwardRate(const Session& session, const Db& con, qint32 itemId, double openingQty, double openingValue)
{
    DbQuery q = con.query(QStringLiteral("SELECT COALESCE(SUM(gi.GDQty), 0), COALESCE(SUM(g.GdAmount), 0) "
                                         "FROM GDLedger g INNER JOIN GDLedgerInv gi ON gi.GID = g.GID "
                                         "WHERE g.ItemID = ? AND g.Father = ?"),
                          {itemId, kPurchaseFamily});
    q.next();
    const double quantity = openingQty + q.value(0).toDouble();
    if (quantity == 0)
        return 0;
    // The company's quantity decimals, not its rate decimals: the labels print it so.
    return roundedHalfEven((openingValue + q.value(1).toDouble()) / quantity, session.QtyDecimals);
}

Currency GetItemDWValue(const Db& con, qint32 itemId, const QString& column, const QDate& date)
{
    static const QStringList priceColumns = {QStringLiteral("PurPrice"), QStringLiteral("SalPrice"),
                                             QStringLiteral("MRP"),      QStringLiteral("MSP"),
                                             QStringLiteral("PurDisc"),  QStringLiteral("SalDisc")};
    // A price effective at any hour of the day is in force on that day.
    DbQuery q = con.query(QStringLiteral("SELECT COALESCE(%1, 0) FROM ItemsDWDet WHERE ItemID = ? AND EfDate < ? "
                                         "ORDER BY EfDate DESC, ItemsDWDetID DESC LIMIT 1")
                              .arg(CheckedName(con, column, priceColumns)),
                          {itemId, date.addDays(1).startOfDay()});
    return q.next() ? q.currency(0) : Currency();
}

double GetTotWtIGr(const Db& con, qint32 groupId)
{
    DecimalDigits weight;
    sp_GetTotWtIGr(con, groupId, weight);
    return weight.toDouble();
}

Currency GetAvgPmtDays(const Session& session, const Db& con, qint32 acctCode, bool byDueDate, bool financialYear)
{
    DecimalDigits days;
    if (financialYear && byDueDate)
        sp_GetAvgPmtDays_DDFY(con, acctCode, session.FYFrom, days);
    else if (financialYear)
        sp_GetAvgPmtDays_VDFY(con, acctCode, session.FYFrom, days);
    else if (byDueDate)
        sp_GetAvgPmtDays_DD(con, acctCode, session.FYFrom, days);
    else
        sp_GetAvgPmtDays_VD(con, acctCode, session.FYFrom, days);
    return Currency::fromDecimal(days);
}

} // namespace Modulemetro
