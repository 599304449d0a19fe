#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QString>

#include <optional>

class Db;
class Ui;
struct Session;

// The stock and rate questions that voucher windows, labels and stock reports ask about one
// item or account. They read only. Stock in hand is opening plus moved minus reserved, in
// quantities or, with `packets`, in packets. A database error, a closed connection included,
// throws DbError; a zero comes only from the books themselves.
namespace Modulemetro {

// Stock in hand of an item in a godown: in the one batch when the company keeps batches,
// else in all the godown's batches (`batch` is then not looked at). 0 when there is none.
double GetGodownStock(const Session& session, const Db& con, bool packets, qint32 itemId, qint32 godownId,
                      const QString& batch);

// Stock in hand of an item in one godown (all its batches), or in total for godown 0.
double GetItemStockBal(const Db& con, qint32 itemId, qint32 godownId, bool packets);

// The item's stock before a date (movements dated before it count), in godown `godownId`
// (0 every godown) and batch `batch` (empty every batch); in quantities or in packets.
double GetGdItemBalQty(const Db& con, qint32 itemId, qint32 godownId, const QString& batch, const QDate& date);
double GetGdItemBalQtyPkt(const Db& con, qint32 itemId, qint32 godownId, const QString& batch, const QDate& date);

// The closing rate of an item on a day: its stock valued at average purchase cost from the
// start of the financial year through the end of `asOn`, divided by the quantity, to four
// decimals (halves to even); 0 when the quantity is 0. Runs on the company connection. A
// failure is shown to the user and gives no rate.
std::optional<Currency> GetStockRate(const Session& session, Ui& ui, qint32 itemId, const QDate& asOn,
                                     double openingQty, Currency openingValue);

// The average purchase rate of an item: the opening plus every purchase of the item in the
// books, value over quantity, to the company's quantity decimals (halves to even); 0 when
// the quantity is 0.
double GetAvgInwardRate(const Session& session, const Db& con, qint32 itemId, double openingQty,
                        double openingValue);

// The item's date-wise price in force on a day (the latest effective date not after it) of
// one of the price columns of ItemsDWDet (PurPrice, SalPrice, MRP, MSP, PurDisc, SalDisc);
// 0 before the first effective date. Any other column name throws DbError.
Currency GetItemDWValue(const Db& con, qint32 itemId, const QString& column, const QDate& date);

// The weight in stock of a stock group and every group under it.
double GetTotWtIGr(const Db& con, qint32 groupId);

// The average days an account took to settle its bills, counted from their due dates or their
// bill dates, over every year's bills or (with `financialYear`) those of this financial year.
Currency GetAvgPmtDays(const Session& session, const Db& con, qint32 acctCode, bool byDueDate, bool financialYear);

} // namespace Modulemetro
