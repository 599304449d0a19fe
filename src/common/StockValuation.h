#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class Db;

// The valued stock of one item over a period, shared by the stock figures of the final
// accounts, the closing-stock reports and an item's closing rate.
namespace ClassRep {

struct StockValue {
    double dclQty = 0;    // closing quantity
    double dClValue = 0;  // closing value
};

// Values an item's stock from its opening quantity and value at dDate1 and its godown
// movements from dDate1 (the whole day) through dDate2 (to the second). Outward movements
// come first out of the opening at its average rate; when they use the opening up, the
// valuation code decides: 1 and 4 the weighted average of the opening and the purchases,
// 2 first in first out over the inward movements, 3 and 5 (and any other code) no value.
// lRGdID 0 takes every godown but leaves transfers between godowns out; -1 takes the godowns
// listed in sMGds (ids separated by commas), any other value that godown; with a godown or a
// list a non-empty sBatchNo narrows to that batch. Figures are doubles, not rounded. A godown
// list that holds anything but ids, and every database error, throws DbError.
StockValue GetStockValue(const Db& lCon, quint8 BValuation, qint32 lItemID, double dOpQty, double dOpVal,
                         const QDate& dDate1, const QDateTime& dDate2, qint32 lRGdID, const QString& sBatchNo,
                         const QString& sMGds);

} // namespace ClassRep
