#include "support/BooksInvariants.h"

#include "database/ProcedureSupport.h"
#include "platform/Currency.h"

#include <QMap>

#include <array>
#include <cmath>

namespace BooksInvariants {

namespace {

// Quantities are doubles kept by running additions; reservations are stored to four places.
constexpr double kQtyTolerance = 1e-6;
constexpr double kReservedTolerance = 1e-4;

bool near(double a, double b, double tolerance = kQtyTolerance)
{
    return std::abs(a - b) <= tolerance;
}

QString number(double value)
{
    return QString::number(value, 'g', 15);
}

// Godown, item and batch as one key; batches compare without regard to case, as the
// database compares them.
QString stockKey(const DbQuery& q, int first)
{
    return QStringLiteral("godown %1, item %2, batch '%3'")
        .arg(q.text(first), q.text(first + 1), q.text(first + 2).toLower());
}

} // namespace

QStringList check(const Db& db)
{
    return unbalancedVouchers(db) + stockOutOfStep(db) + accountBalancesOutOfStep(db)
        + openBalancesOutOfStep(db) + repeatedVoucherNumbers(db);
}

QStringList unbalancedVouchers(const Db& db)
{
    // Summed here as money, line by line, so no engine's arithmetic hides a difference.
    QMap<int, Currency> sums;
    DbQuery q = db.query(QStringLiteral("SELECT Intr_Link, Amount FROM Ledger"));
    while (q.next())
        sums[q.value(0).toInt()] += q.currency(1);
    QStringList out;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        if (!it.value().isZero())
            out << QStringLiteral("voucher %1: ledger lines sum to %2").arg(it.key()).arg(it.value().toString());
    return out;
}

QStringList stockOutOfStep(const Db& db)
{
    QStringList out;

    using Pair = std::array<double, 2>;
    QMap<QString, Pair> onHand;
    QMap<QString, Pair> moved;
    const QString batch = ProcedureSupport::batchOf(QStringLiteral("BatchNo"), db.dialect());
    DbQuery rows = db.query(QStringLiteral("SELECT GdID, ItemID, %1, SUM(QOH), SUM(Pkt_QoH) "
                                           "FROM GodownItems GROUP BY GdID, ItemID, %1").arg(batch));
    while (rows.next())
        onHand[stockKey(rows, 0)] = {rows.value(3).toDouble(), rows.value(4).toDouble()};
    DbQuery movements = db.query(QStringLiteral("SELECT g.GDID, g.ItemID, g.BatchNo, SUM(i.GDQty), SUM(i.GdPkt) "
                                                "FROM GDLedgerInv i INNER JOIN GDLedger g ON g.GID = i.GID "
                                                "GROUP BY g.GDID, g.ItemID, g.BatchNo"));
    while (movements.next())
        moved[stockKey(movements, 0)] = {movements.value(3).toDouble(), movements.value(4).toDouble()};
    for (auto it = moved.cbegin(); it != moved.cend(); ++it)
        if (!onHand.contains(it.key()))
            out << it.key() + QStringLiteral(": movements but no godown row");
    for (auto it = onHand.cbegin(); it != onHand.cend(); ++it) {
        const Pair m = moved.value(it.key(), Pair{0, 0});
        if (!near(it.value()[0], m[0]) || !near(it.value()[1], m[1]))
            out << it.key() + QStringLiteral(": on hand %1 (%2 pkt), moved %3 (%4 pkt)")
                                  .arg(number(it.value()[0]), number(it.value()[1]), number(m[0]), number(m[1]));
    }

    // Items against the sums of their godown rows; the opening value is money.
    static const char* const kTotals[] = {"QOH", "Open_Stock", "Pkt_Op", "Pkt_QoH", "ResvQty", "ResvPkt"};
    QStringList itemCols;
    QStringList sumCols;
    for (const char* c : kTotals) {
        itemCols << QStringLiteral("i.%1").arg(QLatin1String(c));
        sumCols << QStringLiteral("COALESCE(SUM(g.%1), 0)").arg(QLatin1String(c));
    }
    DbQuery items = db.query(QStringLiteral("SELECT i.ItemID, i.Open_S_Value, COALESCE(SUM(g.Open_S_Value), 0), %1, %2 "
                                            "FROM Items i LEFT JOIN GodownItems g ON g.ItemID = i.ItemID "
                                            "GROUP BY i.ItemID, i.Open_S_Value, %1")
                                 .arg(itemCols.join(QStringLiteral(", ")), sumCols.join(QStringLiteral(", "))));
    const int n = int(std::size(kTotals));
    while (items.next()) {
        const QString item = QStringLiteral("item %1").arg(items.text(0));
        if (items.currency(1) != items.currency(2))
            out << item + QStringLiteral(": Open_S_Value %1, godown rows %2")
                              .arg(items.currency(1).toString(), items.currency(2).toString());
        for (int c = 0; c < n; ++c) {
            const double total = items.value(3 + c).toDouble();
            const double sum = items.value(3 + n + c).toDouble();
            if (!near(total, sum))
                out << item + QStringLiteral(": %1 %2, godown rows %3").arg(QLatin1String(kTotals[c]), number(total), number(sum));
        }
    }
    return out;
}

QStringList accountBalancesOutOfStep(const Db& db)
{
    QStringList out;
    DbQuery q = db.query(QStringLiteral("SELECT a.Acct_Code, a.Balance, COALESCE(SUM(l.Amount), 0) FROM Accounts a "
                                        "LEFT JOIN Ledger l ON l.Acct_Code = a.Acct_Code GROUP BY a.Acct_Code, a.Balance"));
    while (q.next())
        if (q.currency(1) != q.currency(2))
            out << QStringLiteral("account %1: balance %2, ledger lines %3")
                       .arg(q.text(0), q.currency(1).toString(), q.currency(2).toString());
    return out;
}

QStringList openBalancesOutOfStep(const Db& db)
{
    QStringList out;
    DbQuery lines = db.query(QStringLiteral("SELECT g.GID, g.GdQty, g.GdPkt, g.BGdQty, g.BGdPkt, "
                                            "COALESCE(SUM(ABS(s.GdQty)), 0), COALESCE(SUM(ABS(s.GdPkt)), 0) "
                                            "FROM GDLedger g LEFT JOIN GDLedger s ON s.LinkGID = g.GID "
                                            "GROUP BY g.GID, g.GdQty, g.GdPkt, g.BGdQty, g.BGdPkt"));
    while (lines.next()) {
        const double openQty = std::abs(lines.value(1).toDouble()) - lines.value(5).toDouble();
        const double openPkt = std::abs(lines.value(2).toDouble()) - lines.value(6).toDouble();
        if (!near(lines.value(3).toDouble(), openQty) || !near(lines.value(4).toDouble(), openPkt))
            out << QStringLiteral("godown line %1: open %2 (%3 pkt), expected %4 (%5 pkt)")
                       .arg(lines.text(0), number(lines.value(3).toDouble()), number(lines.value(4).toDouble()),
                            number(openQty), number(openPkt));
    }

    using Pair = std::array<double, 2>;
    QMap<QString, Pair> reserved;
    QMap<QString, Pair> open;
    const QString batch = ProcedureSupport::batchOf(QStringLiteral("BatchNo"), db.dialect());
    DbQuery rows = db.query(QStringLiteral("SELECT GdID, ItemID, %1, SUM(ResvQty), SUM(ResvPkt) "
                                           "FROM GodownItems GROUP BY GdID, ItemID, %1").arg(batch));
    while (rows.next())
        reserved[stockKey(rows, 0)] = {rows.value(3).toDouble(), rows.value(4).toDouble()};
    DbQuery reserving = db.query(QStringLiteral("SELECT GDID, ItemID, BatchNo, SUM(BGdQty), SUM(BGdPkt) FROM GDLedger "
                                                "WHERE bStResv <> 0 GROUP BY GDID, ItemID, BatchNo"));
    while (reserving.next())
        open[stockKey(reserving, 0)] = {reserving.value(3).toDouble(), reserving.value(4).toDouble()};
    for (auto it = open.cbegin(); it != open.cend(); ++it)
        if (!reserved.contains(it.key()))
            out << it.key() + QStringLiteral(": reserving lines but no godown row");
    for (auto it = reserved.cbegin(); it != reserved.cend(); ++it) {
        const Pair o = open.value(it.key(), Pair{0, 0});
        if (!near(it.value()[0], o[0], kReservedTolerance) || !near(it.value()[1], o[1], kReservedTolerance))
            out << it.key() + QStringLiteral(": reserved %1 (%2 pkt), open on reserving lines %3 (%4 pkt)")
                                  .arg(number(it.value()[0]), number(it.value()[1]), number(o[0]), number(o[1]));
    }
    return out;
}

QStringList repeatedVoucherNumbers(const Db& db)
{
    QStringList out;
    DbQuery q = db.query(QStringLiteral("SELECT UVNo, COUNT(*) FROM Vouchers WHERE UVNo IS NOT NULL AND UVNo <> '' "
                                        "GROUP BY UVNo HAVING COUNT(*) > 1"));
    while (q.next())
        out << QStringLiteral("voucher number %1 used %2 times").arg(q.text(0), q.text(1));
    return out;
}

} // namespace BooksInvariants
