#include "database/PostingProcedures.h"

#include "database/ProcedureSupport.h"

#include <cmath>

using ProcedureSupport::dateOrNull;
using ProcedureSupport::fit;
using ProcedureSupport::insertReturningKey;
using ProcedureSupport::RowExtras;
using ProcedureSupport::saveRow;

namespace {

// The header columns written on insert and update alike, in the order of their values.
const QString kVoucherColumns = QStringLiteral(
    "DefCode, Pmt_Mode, Vouch_Date, Vouch_Num, MVouch_Num, Form_Recd, UVNo, Bank_Date, Ac_Code, "
    "ExReg, LUser, Narr, Location_Code, Terminal_ID, Field1, Field2, Field3, Field4, Field5, "
    "TotQty, CurID, ExchRate, BAmt, MC2, MC3, MC4, MC5, SPAmt, TransType, SManID, AddID, "
    "RevCharge, CGST, SGST, IGST, VCat, Canceled, JobID, MDSID, LinkDefCode, RPoints, ROffAmt, "
    "OthAmt, DiscountAmt");

QVariantList voucherValues(const up_SaveVoucherParams& p)
{
    return {p.DefCode, fit(p.Pmt_Mode, 1), dateOrNull(p.Vouch_Date), p.Vouch_num, fit(p.MVouch_Num, 60),
            fit(p.Form_Recd, 1), fit(p.UVNo, 50), dateOrNull(p.Bank_Date), p.Ac_Code, p.ExReg,
            fit(p.LUser, 35), fit(p.Narr, 250), p.iLocationCode, p.iTerminalID, fit(p.Field1, 50),
            fit(p.Field2, 50), fit(p.Field3, 50), fit(p.Field4, 100), fit(p.Field5, 50), p.TotQty,
            p.Curid, p.ExchRate, p.BAmt.toVariant(), p.MC2, p.MC3, p.MC4, p.MC5, p.SPAmt, p.TransType,
            p.SManID, p.AddID, p.RevCharge, p.CGST.toVariant(), p.SGST.toVariant(), p.IGST.toVariant(), p.VCat, p.Canceled, p.JobID,
            p.MDSID, p.LinkDefCode, p.lRPoints, p.ROffAmt.toVariant(), p.OthAmt.toVariant(),
            p.DiscountAmt.toVariant()};
}

const QString kLedgerColumns = QStringLiteral(
    "Intr_Link, LedSN, V_Date, Particular, Acct_Code, Amount, Remark, VF1, CurID, ExchRate, "
    "VAmt, DutyRate, TxblAmt, HSN, dQty, DspType, Ac2ID, DrAmt");

QVariantList ledgerValues(const up_SaveLedgerParams& p)
{
    return {p.Intr_Link, p.LedSN, dateOrNull(p.V_Date), fit(p.Particular, 100),
            p.Acct_Code, p.Amount.toVariant(), fit(p.Remark, 50), fit(p.VF1, 50),
            p.CurID, p.ExchRate, p.VAmt, p.DutyRate, p.TxblAmt, p.HSN, p.dQty,
            p.DspType, p.Ac2ID, p.Amount > Currency()};
}

const QString kLedgerInvColumns = QStringLiteral(
    "Intr_Link, LedISN, V_Date, Particular, Acct_Code, ItemID, Qty, Rate, Amount, ActAmount, "
    "Balance, UnitID, TaI, RF_Code, Remark, EDAmt, SDAmt, CustAmt, LIF1, LIF2, LIF3, LIF4, LIF5, "
    "MRP, MRPVal, CurID, ExchRate, VAmt, VQty, Pkt, VPkt, DutyRate, CGSTAmt, SGSTAmt, IGSTAmt, "
    "CGSTRate, SGSTRate, HSN, sManID, LinkLedID, iStatus");

QVariantList ledgerInvValues(const up_SaveLedgerInvParams& p)
{
    return {
        p.Intr_Link, p.LedISN, dateOrNull(p.V_Date), fit(p.Particular, 250), p.Acct_Code, p.ItemID,
        p.Qty, p.Rate, p.Amount.toVariant(), p.ActAmount.toVariant(), p.Balance, p.UnitID,
        fit(p.TaI, 1), p.RF_Code, fit(p.Remark, 50), p.EDAmt, p.SDAmt, p.CustAmt, fit(p.LIF1, 30),
        fit(p.LIF2, 50), fit(p.LIF3, 150), fit(p.LIF4, 150), fit(p.LIF5, 30), p.MRP.toVariant(), p.MRPVal.toVariant(),
        p.CurID, p.ExchRate, p.VAmt, p.VQty, p.Pkt, p.VPkt, p.DutyRate, p.CGST.toVariant(), p.SGST.toVariant(),
        p.IGST.toVariant(),
        p.CGSTRate, p.sGSTRate, p.HSN, p.smanid, p.LinkLedID, int(p.iStatus)};
}

const QString kGDLedgerColumns = QStringLiteral(
    "LedID, GdLSN, GDID, ItemID, GdQty, GdRate, GdAmount, BatchNo, MfgDate, ExpDate, LinkGID, "
    "DueDate, ChPONo, VAmt, VQty, GdPkt, VGdPkt, DefCode, Father, VDate, AcCode, tLinkGID");

int godownOf(const up_SaveGDLedgerParams& p)
{
    return p.GDID == 0 ? 1 : p.GDID;
}

QVariantList gdLedgerValues(const up_SaveGDLedgerParams& p)
{
    return {p.LedID, p.GDLSN, godownOf(p), p.ItemID, p.GdQty, p.GdRate,
            p.GdAmount.toVariant(), fit(p.Batchno, 30), dateOrNull(p.MfgDate),
            dateOrNull(p.ExpDate), p.LinkGID, dateOrNull(p.DueDate),
            fit(p.ChPONo, 60), p.VAmt, p.VQty, p.Pkt, p.VPkt, p.DefCode, p.father,
            dateOrNull(p.VDate), p.AcCode, p.tLinkGID};
}

RowExtras gdLedgerInsertExtras(const up_SaveGDLedgerParams& p)
{
    return RowExtras{QStringLiteral("tQty, BGdQty, BGdPkt"), {0, std::abs(p.GdQty), std::abs(p.Pkt)}, {}, {}};
}

QVariantList stockRowValues(const up_SaveGDLedgerParams& p)
{
    return {godownOf(p), p.ItemID, fit(p.Batchno, 30),
            p.MfgDate.isValid() ? QVariant(p.MfgDate.startOfDay()) : QVariant(),
            p.ExpDate.isValid() ? QVariant(p.ExpDate.startOfDay()) : QVariant()};
}

// A new row as saveRow inserts it: the columns, then the extras written on insert only.
PostingRow newRow(const QString& columns, const QVariantList& values, const RowExtras& extras = {})
{
    PostingRow row{columns, values};
    if (!extras.insertColumns.isEmpty()) {
        row.columns += QStringLiteral(", ") + extras.insertColumns;
        row.values += extras.insertValues;
    }
    return row;
}

RowExtras voucherExtras(const up_SaveVoucherParams& p)
{
    return RowExtras{QStringLiteral("CreateBy"), {fit(p.LUser, 35)}, QStringLiteral("EditBy = ?, SyncStatus = 0"),
                     {fit(p.LUser, 35)}};
}

} // namespace

int up_SaveVoucher(const Db& db, const up_SaveVoucherParams& p)
{
    // The saving user is the creator of a new header and the editor of an existing one; an
    // edited header is no longer the copy the branches hold, so its mark is cleared.
    return saveRow(db, QStringLiteral("Vouchers"), QStringLiteral("Intr_Link"), p.Intr_Link,
                   kVoucherColumns, voucherValues(p), voucherExtras(p));
}

int up_SaveLedger(const Db& db, const up_SaveLedgerParams& p)
{
    return saveRow(db, QStringLiteral("Ledger"), QStringLiteral("LedgerID"), p.LedID, kLedgerColumns, ledgerValues(p));
}

int up_SaveLedgerInv(const Db& db, const up_SaveLedgerInvParams& p)
{
    return saveRow(db, QStringLiteral("LedgerInv"), QStringLiteral("LedgerID"), p.LedID, kLedgerInvColumns,
                   ledgerInvValues(p));
}

int up_SaveGDLedger(const Db& db, const up_SaveGDLedgerParams& p)
{
    const int godown = godownOf(p);
    const QString batch = fit(p.Batchno, 30);

    // Checked and inserted in two statements so that every value keeps the type of the
    // column it is compared with or stored in.
    // The batch is compared as the column stands so that the item, godown and batch index
    // finds the row with its whole key.
    DbQuery& found = db.reusedQuery(QStringLiteral("SELECT 1 FROM GodownItems WHERE GdID = ? AND ItemID = ? AND ")
                                        + ProcedureSupport::sameBatch(QStringLiteral("BatchNo"), QStringLiteral("?")),
                                    {godown, p.ItemID, batch, batch});
    const bool present = found.next();
    found.finish();
    if (!present)
        db.reusedQuery(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, BatchNo, MfgDate, ExpDate, ResvQty, "
                                      "ResvPkt) VALUES (?, ?, ?, ?, ?, 0, 0)"),
                       stockRowValues(p))
            .finish();

    // tQty belongs to the purchase orders placed against the line; an update leaves it alone.
    // A new line is open for all of its quantity: written here with the row, so the insert
    // trigger has nothing to correct and the row is not written twice.
    return saveRow(db, QStringLiteral("GDLedger"), QStringLiteral("GID"), p.GID, kGDLedgerColumns, gdLedgerValues(p),
                   gdLedgerInsertExtras(p));
}

int up_SaveLogVoucher(const Db& db, const up_SaveLogVoucherParams& p)
{
    return insertReturningKey(
        db,
        QStringLiteral("INSERT INTO LogVouchers (Intr_Link, DefCode, Pmt_Mode, Vouch_Date, Vouch_Num, "
                       "MVouch_Num, Form_Recd, UVNo, Bank_Date, Ac_Code, ExReg, LUser, Narration, Field1, "
                       "Field2, EditUser, Edit_Del, Reason, TotQty, BAmt) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QStringLiteral("LogID"),
        {p.Intr_Link, p.DefCode, fit(p.Pmt_Mode, 1), dateOrNull(p.Vouch_Date), p.Vouch_num,
         fit(p.MVouch_Num, 60), fit(p.Form_Recd, 1), fit(p.UVNo, 50), dateOrNull(p.Bank_Date),
         p.Ac_Code, p.ExReg, fit(p.LUser, 35), fit(p.Narr, 150), fit(p.Field1, 50), fit(p.Field2, 50),
         fit(p.EditUser, 50), fit(p.EditDel, 50), fit(p.Reason, 50), p.TotQty, p.BAmt});
}

PostingRow up_SaveVoucherNewRow(const up_SaveVoucherParams& p)
{
    return newRow(kVoucherColumns, voucherValues(p), voucherExtras(p));
}

PostingRow up_SaveLedgerNewRow(const up_SaveLedgerParams& p)
{
    return newRow(kLedgerColumns, ledgerValues(p));
}

PostingRow up_SaveLedgerInvNewRow(const up_SaveLedgerInvParams& p)
{
    return newRow(kLedgerInvColumns, ledgerInvValues(p));
}

PostingRow up_SaveGDLedgerNewRow(const up_SaveGDLedgerParams& p)
{
    return newRow(kGDLedgerColumns, gdLedgerValues(p), gdLedgerInsertExtras(p));
}

QVariantList up_SaveGDLedgerStockRowValues(const up_SaveGDLedgerParams& p)
{
    return stockRowValues(p);
}
