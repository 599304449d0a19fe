#include "database/StockProcedures.h"

#include "database/ProcedureSupport.h"

namespace {

double balanceBefore(const Db& db, const QString& openingColumn, const QString& movedColumn, int itemId,
                     int godownId, const QString& batch, const QDate& before)
{
    // Each narrowing is a clause of constant text; the values themselves stay bound.
    QString opening = QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM GodownItems WHERE ItemID = ?").arg(openingColumn);
    QString moved = QStringLiteral("SELECT COALESCE(SUM(gi.%1), 0) FROM GDLedgerInv gi "
                                   "INNER JOIN GDLedger g ON g.GID = gi.GID "
                                   "INNER JOIN LedgerInv l ON l.LedgerID = g.LedID "
                                   "WHERE g.ItemID = ? AND l.V_Date < ?")
                        .arg(movedColumn);
    QVariantList openingValues{itemId};
    QVariantList movedValues{itemId, before};
    if (godownId != 0) {
        opening += QStringLiteral(" AND GdID = ?");
        moved += QStringLiteral(" AND g.GDID = ?");
        openingValues << godownId;
        movedValues << godownId;
    }
    if (!batch.isEmpty()) {
        opening += QStringLiteral(" AND ") + ProcedureSupport::sameBatch(QStringLiteral("BatchNo"), QStringLiteral("?"));
        moved += QStringLiteral(" AND g.BatchNo = ?");
        openingValues << batch << batch;
        movedValues << batch;
    }
    return db.scalar(QStringLiteral("SELECT (%1) + (%2)").arg(opening, moved), openingValues + movedValues).toDouble();
}

enum class PaymentFrom { DueDate, BillDate };

DecimalDigits averagePaymentDays(const Db& db, int account, const QDate& fyDate, PaymentFrom from, bool thisYearOnly)
{
    const SqlDialect& d = db.dialect();
    const QString start = from == PaymentFrom::DueDate ? QStringLiteral("b.DueDate") : QStringLiteral("b.Vouch_Date");
    // A bill is settled when nothing of it is open; its payment day is the latest day of the
    // references that settled it. A bill without such references has no payment day and
    // stays out of the average.
    QString sql = QStringLiteral("SELECT COALESCE(SUM(days), 0), COUNT(days) FROM ("
                                 "SELECT %1 AS days FROM BillbyBill b "
                                 "INNER JOIN BillbyBill a ON a.Link_ID = b.ByBID "
                                 "WHERE b.Acct_Code = ? AND b.Link_ID <= 0 AND b.Balance = 0")
                      .arg(d.daysBetween(start, QStringLiteral("MAX(a.Vouch_Date)")));
    QVariantList values{account};
    if (thisYearOnly) {
        sql += QStringLiteral(" AND b.Vouch_Date >= ?");
        values << fyDate;
    }
    sql += QStringLiteral(" GROUP BY b.ByBID, %1) t").arg(start);

    DbQuery q = db.query(sql, values);
    if (!q.next())
        return DecimalDigits();
    const qint64 days = q.value(0).toLongLong();
    const qint64 bills = q.value(1).toLongLong();
    if (bills == 0)
        return DecimalDigits();
    // days / bills in hundredths, halves away from zero, without a double in between.
    const qint64 scaled = days * 100;
    qint64 hundredths = scaled / bills;
    const qint64 rest = scaled % bills;
    if (2 * (rest < 0 ? -rest : rest) >= bills)
        hundredths += scaled < 0 ? -1 : 1;
    return DecimalDigits::fromScaled(hundredths, 2);
}

} // namespace

void Get_GdItemBalQty(const Db& db, int lItemID, int lGdID, const QString& sBatch, const QDate& dCDate,
                      double& fCBalance)
{
    fCBalance = balanceBefore(db, QStringLiteral("Open_Stock"), QStringLiteral("GDQty"), lItemID, lGdID, sBatch, dCDate);
}

void Get_GdItemBalQtyPkt(const Db& db, int lItemID, int lGdID, const QString& sBatch, const QDate& dCDate,
                         double& fCBalance)
{
    fCBalance = balanceBefore(db, QStringLiteral("Pkt_Op"), QStringLiteral("GdPkt"), lItemID, lGdID, sBatch, dCDate);
}

void sp_GetTotWtIGr(const Db& db, int RefID, DecimalDigits& TotalWt)
{
    // UNION, not UNION ALL: a loop in the group tree ends instead of running forever.
    const QVariant total = db.scalar(
        QStringLiteral("WITH RECURSIVE grp(id) AS ("
                       "SELECT CAST(? AS INTEGER) "
                       "UNION SELECT r.Ref_ID FROM Reference r INNER JOIN grp ON r.Father = grp.id "
                       "WHERE r.Ref_ID <> r.Father) "
                       "SELECT COALESCE(SUM(i.ItemWt * (i.Open_Stock + i.QOH)), 0) FROM Items i "
                       "WHERE i.GrID IN (SELECT id FROM grp) AND i.Open_Stock + i.QOH > 0"),
        {RefID});
    TotalWt = DecimalDigits::fromDouble(total.toDouble()).rounded(2, RoundingMode::HalfAwayFromZero);
}

void sp_GetAvgPmtDays_DD(const Db& db, int Acct_Code, const QDate& FyDate, DecimalDigits& AvgPaymentDays)
{
    AvgPaymentDays = averagePaymentDays(db, Acct_Code, FyDate, PaymentFrom::DueDate, false);
}

void sp_GetAvgPmtDays_VD(const Db& db, int Acct_Code, const QDate& FyDate, DecimalDigits& AvgPaymentDays)
{
    AvgPaymentDays = averagePaymentDays(db, Acct_Code, FyDate, PaymentFrom::BillDate, false);
}

void sp_GetAvgPmtDays_DDFY(const Db& db, int Acct_Code, const QDate& FyDate, DecimalDigits& AvgPaymentDays)
{
    AvgPaymentDays = averagePaymentDays(db, Acct_Code, FyDate, PaymentFrom::DueDate, true);
}

void sp_GetAvgPmtDays_VDFY(const Db& db, int Acct_Code, const QDate& FyDate, DecimalDigits& AvgPaymentDays)
{
    AvgPaymentDays = averagePaymentDays(db, Acct_Code, FyDate, PaymentFrom::BillDate, true);
}
