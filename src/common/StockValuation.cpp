#include "common/StockValuation.h"

#include "platform/Db.h"

#include <QStringList>

namespace ClassRep {

namespace {

constexpr int kPurchaseFamily = 8;
constexpr int kGodownTransferFamily = 21;

QList<qint32> godownIds(const QString& list)
{
    QList<qint32> ids;
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint32 id = part.trimmed().toInt(&ok);
        if (!ok)
            throw DbError(QStringLiteral("-1"), QStringLiteral("The godown list %1 holds %2, which is no godown.")
                                                    .arg(list, part.trimmed()));
        ids << id;
    }
    return ids;
}

// The movements of the item in the period and the place, as a WHERE clause over GDLedger g
// joined with GDLedgerInv gi; every value bound.
struct Movements {
    QString where;
    QVariantList values;
};

Movements movements(qint32 itemId, const QDate& from, const QDateTime& to, qint32 godown, const QString& batch,
                    const QString& godownList)
{
    Movements m;
    m.where = QStringLiteral("g.ItemID = ? AND g.VDate >= ? AND g.VDate <= ?");
    m.values = {itemId, from.startOfDay(), to};
    if (godown == 0) {
        // A transfer between godowns moves nothing for the item as a whole.
        m.where += QStringLiteral(" AND g.Father <> ?");
        m.values << kGodownTransferFamily;
        return m;
    }
    if (godown == -1) {
        const QList<qint32> ids = godownIds(godownList);
        if (ids.isEmpty()) {
            m.where += QStringLiteral(" AND 1 = 0");
        } else {
            QStringList marks;
            for (qint32 id : ids) {
                marks << QStringLiteral("?");
                m.values << id;
            }
            m.where += QStringLiteral(" AND g.GDID IN (%1)").arg(marks.join(QStringLiteral(", ")));
        }
    } else {
        m.where += QStringLiteral(" AND g.GDID = ?");
        m.values << godown;
    }
    if (!batch.isEmpty()) {
        m.where += QStringLiteral(" AND g.BatchNo = ?");
        m.values << batch;
    }
    return m;
}

} // namespace

StockValue GetStockValue(const Db& lCon, quint8 BValuation, qint32 lItemID, double dOpQty, double dOpVal,
                         const QDate& dDate1, const QDateTime& dDate2, qint32 lRGdID, const QString& sBatchNo,
                         const QString& sMGds)
{
    const Movements m = movements(lItemID, dDate1, dDate2, lRGdID, sBatchNo, sMGds);
    static const QString from = QStringLiteral(" FROM GDLedger g INNER JOIN GDLedgerInv gi ON gi.GID = g.GID WHERE ");

    // One pass over the movements gives every sum the valuation may need.
    DbQuery sums = lCon.query(
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN gi.GDQty < 0 THEN gi.GDQty ELSE 0 END), 0), "
                       "COALESCE(SUM(CASE WHEN gi.GDQty > 0 THEN gi.GDQty ELSE 0 END), 0), "
                       "COALESCE(SUM(CASE WHEN gi.GDQty > 0 THEN g.GdAmount ELSE 0 END), 0), "
                       "COALESCE(SUM(CASE WHEN g.Father = ? THEN gi.GDQty ELSE 0 END), 0), "
                       "COALESCE(SUM(CASE WHEN g.Father = ? THEN g.GdAmount ELSE 0 END), 0)")
            + from + m.where,
        QVariantList{kPurchaseFamily, kPurchaseFamily} + m.values);
    sums.next();
    const double outward = sums.value(0).toDouble();
    const double inwardQty = sums.value(1).toDouble();
    const double inwardAmount = sums.value(2).toDouble();
    const double purchaseQty = sums.value(3).toDouble();
    const double purchaseAmount = sums.value(4).toDouble();

    StockValue result;
    result.dclQty = dOpQty + outward;
    if (result.dclQty > 0) {
        // The opening covers what went out: what is left of it keeps the opening's rate.
        result.dClValue = result.dclQty * dOpVal / dOpQty + inwardAmount;
        result.dclQty += inwardQty;
        return result;
    }

    switch (BValuation) {
    case 1:
    case 4:
        result.dclQty += purchaseQty;
        if (purchaseQty > 0 && result.dclQty > 0)
            result.dClValue = (purchaseAmount + dOpVal) * result.dclQty / (purchaseQty + dOpQty);
        break;
    case 2: {
        DbQuery rows = lCon.query(QStringLiteral("SELECT gi.GDQty, g.GdAmount") + from + m.where
                                      + QStringLiteral(" AND gi.GDQty > 0 ORDER BY g.VDate, g.GID, gi.GdInvID"),
                                  m.values);
        while (rows.next()) {
            const double qty = rows.value(0).toDouble();
            const double amount = rows.value(1).toDouble();
            if (result.dclQty < 0) {
                // The shortfall is met by this row; what is left of it is valued at its rate.
                result.dclQty += qty;
                if (result.dclQty > 0)
                    result.dClValue = result.dclQty * (amount / qty);
            } else {
                result.dclQty += qty;
                result.dClValue += amount;
            }
        }
        break;
    }
    default:
        break;
    }
    return result;
}

} // namespace ClassRep
