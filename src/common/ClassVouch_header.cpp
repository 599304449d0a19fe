#include "common/ClassVouch.h"

#include "database/PostingProcedures.h"
#include "platform/Ui.h"

namespace {

QDateTime dayOf(const QDate& date)
{
    return date.isValid() ? date.startOfDay() : QDateTime();
}

up_SaveVoucherParams procedureParams(const VoucherHeader& h)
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

} // namespace

int ClassVouch::SaveVoucher(const Db& lCon, const VoucherHeader& header)
{
    try {
        return up_SaveVoucher(lCon, procedureParams(header));
    } catch (const DbError& e) {
        // The number was free when the operator was asked; another operator has taken it
        // since. The caller rolls back and asks again, outside its transaction.
        if (e.kind() == DbError::Kind::UniqueViolation)
            throw ClassVouchError(ClassVouchError::Kind::VoucherNumberTaken, QStringLiteral("Duplicate Voucher No."));
        throw;
    }
}

bool ClassVouch::VoucherNumberTaken(const Db& lCon, const VoucherHeader& header)
{
    DbQuery& q = lCon.reusedQuery(QStringLiteral("SELECT 1 FROM Vouchers WHERE UVNo = ? AND Intr_Link <> ?"),
                                  {header.UVNO, header.Intr_Link});
    const bool taken = q.next();
    q.finish();
    return taken;
}

ClassVouch::NumberCheck ClassVouch::CheckVoucherNumber(const Db& lCon, Ui& ui, VoucherHeader& header,
                                                       const NextVoucherNumber& nextNumber)
{
    if (!VoucherNumberTaken(lCon, header))
        return NumberCheck::Free;
    if (!ui.AskYesNo(QStringLiteral("Duplicate Voucher No.") + QChar(13)
                         + QStringLiteral("Do you want to save with next available Voucher No."),
                     true, {}, Ui::Icon::Information))
        return NumberCheck::Declined;

    DbQuery q = lCon.query(QStringLiteral("SELECT Numbering FROM VouchDef WHERE DefCode = ?"), {header.DefCode});
    if (!q.next() || q.text(0) != QLatin1String("Automatic") || !nextNumber)
        return NumberCheck::NotRenumbered;
    q.finish();

    const int before = header.Vouch_Num;
    nextNumber(lCon, header);
    if (header.Vouch_Num == before || VoucherNumberTaken(lCon, header)) {
        ui.Message(QStringLiteral("Unable to save next Voucher No"), Ui::Icon::Information);
        return NumberCheck::NotRenumbered;
    }
    return NumberCheck::Renumbered;
}
