#pragma once

#include "platform/Db.h"
#include "platform/DecimalDigits.h"

#include <QDate>
#include <QString>

// The company database's stock and payment queries. They read only, on the caller's
// connection, and answer through their output arguments as the procedures always did.

// The item's stock before a date: the opening stock of its godown rows plus the movements
// of its godown lines whose item line is dated before dCDate. lGdID 0 takes every godown,
// an empty sBatch every batch.
void Get_GdItemBalQty(const Db& db, int lItemID, int lGdID, const QString& sBatch, const QDate& dCDate,
                      double& fCBalance);
// The same in packets.
void Get_GdItemBalQtyPkt(const Db& db, int lItemID, int lGdID, const QString& sBatch, const QDate& dCDate,
                         double& fCBalance);

// The weight in stock (ItemWt x (Open_Stock + QOH) over the items with stock above 0) of a
// stock group and every group below it, to two decimals.
void sp_GetTotWtIGr(const Db& db, int RefID, DecimalDigits& TotalWt);

// The average number of days an account took to settle its fully settled bills, to two
// decimals (0 when there is none): from each bill's due date (_DD) or bill date (_VD) to the
// latest voucher date of the references settling it. The FY forms take only the bills dated
// on or after FyDate; the others take every year's bills.
void sp_GetAvgPmtDays_DD(const Db& db, int Acct_Code, const QDate& FyDate, DecimalDigits& AvgPaymentDays);
void sp_GetAvgPmtDays_VD(const Db& db, int Acct_Code, const QDate& FyDate, DecimalDigits& AvgPaymentDays);
void sp_GetAvgPmtDays_DDFY(const Db& db, int Acct_Code, const QDate& FyDate, DecimalDigits& AvgPaymentDays);
void sp_GetAvgPmtDays_VDFY(const Db& db, int Acct_Code, const QDate& FyDate, DecimalDigits& AvgPaymentDays);
