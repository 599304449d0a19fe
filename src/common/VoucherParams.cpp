#include "common/VoucherParams.h"

#include "common/ClassVouchError.h"

namespace VoucherParams {

namespace {

QDateTime dayOf(const QDate& date)
{
    return date.isValid() ? date.startOfDay() : QDateTime();
}

} // namespace

up_SaveVoucherParams header(const VoucherHeader& h)
{
    up_SaveVoucherParams p;
    p.Intr_Link = h.Intr_Link;
    p.DefCode = h.DefCode;
    p.Pmt_Mode = h.pmt_Mode;
    p.Vouch_Date = dayOf(h.Vouch_Date);
    p.Vouch_num = h.Vouch_Num;
    p.MVouch_Num = h.MVouch_Num;
    p.Form_Recd = h.Form_Recd;
    p.UVNo = h.UVNO;
    p.Bank_Date = dayOf(h.Bank_Date);
    p.Ac_Code = h.Acct_code;
    p.ExReg = h.ExReg;
    p.LUser = h.lUser;
    p.Narr = h.sNarration;
    p.iLocationCode = h.iLocCode;
    p.iTerminalID = h.iTermID;
    p.Field1 = h.Field1;
    p.Field2 = h.Field2;
    p.Field3 = h.Field3;
    p.Field4 = h.Field4;
    p.Field5 = h.Field5;
    p.TotQty = h.TotQty;
    p.Curid = h.CurID;
    p.ExchRate = float(h.ExchRate);
    p.BAmt = h.BAmt;
    p.MC2 = h.MC2;
    p.MC3 = h.MC3;
    p.MC4 = h.MC4;
    p.MC5 = h.MC5;
    p.SPAmt = h.SPAmt;
    p.TransType = h.TransType;
    p.SManID = h.sManID;
    p.AddID = h.AddID;
    p.RevCharge = h.RevCharge;
    p.CGST = h.cGST;
    p.SGST = h.SGST;
    p.IGST = h.iGST;
    p.VCat = h.lVCat;
    p.Canceled = h.bCanceled;
    p.JobID = h.lJobID;
    p.MDSID = h.lMDSID;
    p.LinkDefCode = h.lLinkDefCode;
    p.lRPoints = h.lRPoints;
    p.ROffAmt = h.dRoffAmt;
    p.OthAmt = h.dOthAmt;
    p.DiscountAmt = h.dDiscountAmt;
    return p;
}

up_SaveLedgerParams ledger(const LedgerLine& line)
{
    up_SaveLedgerParams p;
    p.LedID = line.lLedID;
    p.Intr_Link = line.Intr_Link;
    p.LedSN = line.LedSN;
    p.V_Date = dayOf(line.V_Date);
    p.Particular = line.Particular;
    p.Acct_Code = line.Acct_code;
    p.Amount = line.Amount;
    p.Remark = line.Remark;
    p.VF1 = line.VF1;
    // Every account line is in the home currency.
    p.CurID = 0;
    p.ExchRate = 1;
    p.VAmt = line.dVAmt;
    p.DutyRate = line.DutyRate;
    p.TxblAmt = line.TxblAmt;
    p.HSN = line.lHSN;
    p.dQty = line.dQty;
    p.DspType = line.iDspType;
    p.Ac2ID = line.lAc2ID;
    return p;
}

up_SaveLedgerInvParams inventory(const InventoryLine& line)
{
    up_SaveLedgerInvParams p;
    p.LedID = line.lLedID;
    p.Intr_Link = line.Intr_Link;
    p.LedISN = line.LedISN;
    p.V_Date = dayOf(line.V_Date);
    p.Particular = line.Particular;
    p.Acct_Code = line.Acct_code;
    p.ItemID = line.ItemID;
    p.Qty = line.Qty;
    p.Rate = line.Rate;
    p.Amount = line.Amount;
    p.ActAmount = line.ActAmount;
    p.Balance = line.Balance;
    p.UnitID = line.UnitID;
    p.TaI = line.TaI;
    p.RF_Code = line.RF_Code;
    p.Remark = line.Remark;
    p.EDAmt = line.EDAmt;
    p.SDAmt = line.SDAmt;
    p.CustAmt = line.CustAmt;
    p.LIF1 = line.LIF1;
    p.LIF2 = line.LIF2;
    p.LIF3 = line.LIF3;
    p.LIF4 = line.LIF4;
    p.LIF5 = line.LIF5;
    p.MRP = line.MRP;
    p.MRPVal = line.MRPVal;
    p.CurID = line.CurID;
    // What a caller leaves out: rate 1, the value and the quantity of the line itself.
    p.ExchRate = line.ExchRate == 0 ? 1.0f : float(line.ExchRate);
    p.VAmt = line.VAmt == 0 ? line.Amount.toDouble() : line.VAmt;
    p.VQty = line.VQty.value_or(line.Qty);
    p.Pkt = line.CrtnQty;
    p.VPkt = line.VCrtnQty;
    p.DutyRate = line.DutyRate;
    p.CGST = line.cGST;
    p.SGST = line.SGST;
    p.IGST = line.iGST;
    p.CGSTRate = float(line.CGSTRate);
    p.sGSTRate = float(line.SGSTRate);
    p.HSN = line.lHSN;
    p.smanid = line.lSmanID;
    p.LinkLedID = line.lLinkLedID;
    if (line.iStatus < 0 || line.iStatus > 255)
        throw ClassVouchError(ClassVouchError::Kind::Refused, QStringLiteral("Invalid status of the item line."));
    p.iStatus = quint8(line.iStatus);
    return p;
}

up_SaveGDLedgerParams godown(const GodownLine& line)
{
    up_SaveGDLedgerParams p;
    p.GID = line.GID;
    p.LedID = line.LedId;
    p.GDLSN = line.GDLSn;
    p.GDID = line.GdID == 0 ? 1 : line.GdID;
    p.ItemID = line.ItemID;
    p.GdQty = line.GdQty;
    p.GdRate = line.GDRate.toDouble();
    p.GdAmount = line.GDAmount;
    p.Batchno = line.BatchNo.left(30).trimmed();
    // Equal dates are no dates: a batch without its own dates leaves both alike.
    if (line.MfgDate != line.ExpDate) {
        p.MfgDate = line.MfgDate;
        p.ExpDate = line.ExpDate;
    }
    p.LinkGID = line.LinkGID;
    p.DueDate = line.DueDate;
    p.ChPONo = line.ChPONo;
    p.VAmt = line.VAmt == 0 ? line.GDAmount.toDouble() : line.VAmt;
    p.VQty = line.VQty == 0 ? line.GdQty : line.VQty;
    p.Pkt = line.Pkt;
    p.VPkt = line.VPkt;
    p.DefCode = line.DefCode;
    p.father = line.Father;
    p.VDate = dayOf(line.VDate);
    p.AcCode = line.lAcCode;
    p.tLinkGID = line.tLinkGID;
    return p;
}

up_SaveLogVoucherParams log(const VoucherLogRecord& r)
{
    up_SaveLogVoucherParams p;
    p.Intr_Link = r.Intr_Link;
    p.DefCode = r.DefCode;
    p.Pmt_Mode = r.pmt_Mode;
    p.Vouch_Date = dayOf(r.Vouch_Date);
    p.Vouch_num = r.Vouch_Num;
    p.MVouch_Num = r.MVouch_Num;
    p.Form_Recd = r.Form_Recd;
    p.UVNo = r.UVNO;
    p.Bank_Date = dayOf(r.Bank_Date);
    p.Ac_Code = r.Acct_code;
    p.ExReg = r.ExReg;
    p.LUser = r.lUser;
    p.Narr = r.Narration.left(150);
    p.Field1 = r.Field1;
    p.Field2 = r.Field2;
    p.EditUser = r.EditUser;
    p.EditDel = r.editdel.left(50);
    p.Reason = r.Reason.left(50);
    p.TotQty = r.TotQty;
    p.BAmt = r.BAmt;
    return p;
}

} // namespace VoucherParams
