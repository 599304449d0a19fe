#include "common/ClassVouch.h"

#include "common/VoucherParams.h"
#include "database/PostingProcedures.h"

namespace {

QDateTime dayOf(const QDate& date)
{
    return date.isValid() ? date.startOfDay() : QDateTime();
}

} // namespace

int ClassVouch::SaveLedger(const Db& lCon, const LedgerLine& line)
{
    return up_SaveLedger(lCon, VoucherParams::ledger(line));
}

int ClassVouch::SaveLedgerInv(const Db& lCon, const InventoryLine& line)
{
    return up_SaveLedgerInv(lCon, VoucherParams::inventory(line));
}

int ClassVouch::SaveGDLedger(const Db& lCon, GodownLine& line)
{
    if (line.GdID == 0)
        line.GdID = 1;
    return up_SaveGDLedger(lCon, VoucherParams::godown(line));
}

int ClassVouch::SaveLogVoucher(const Db& lCon, const VoucherLogRecord& r)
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
    return up_SaveLogVoucher(lCon, p);
}
