#include "common/ClassVouch.h"

#include "database/PostingProcedures.h"

#include <QDateTime>

// Stands in for the posting half's log writer until that half joins; it writes the row the
// same procedure writes. Remove this file when the posting half's own definition arrives.
int ClassVouch::SaveLogVoucher(Db& lCon, const VoucherLogRecord& rec)
{
    up_SaveLogVoucherParams p;
    p.Intr_Link = rec.Intr_Link;
    p.DefCode = rec.DefCode;
    p.Pmt_Mode = rec.pmt_Mode;
    p.Vouch_Date = rec.Vouch_Date.isValid() ? QDateTime(rec.Vouch_Date, QTime(0, 0)) : QDateTime();
    p.Vouch_num = rec.Vouch_Num;
    p.MVouch_Num = rec.MVouch_Num;
    p.Form_Recd = rec.Form_Recd;
    p.UVNo = rec.UVNO;
    p.Bank_Date = rec.Bank_Date.isValid() ? QDateTime(rec.Bank_Date, QTime(0, 0)) : QDateTime();
    p.Ac_Code = rec.Acct_code;
    p.ExReg = rec.ExReg;
    p.LUser = rec.lUser;
    p.Narr = rec.Narration;
    p.Field1 = rec.Field1;
    p.Field2 = rec.Field2;
    p.EditUser = rec.EditUser;
    p.EditDel = rec.editdel;
    p.Reason = rec.Reason;
    p.TotQty = rec.TotQty;
    p.BAmt = rec.BAmt;
    return up_SaveLogVoucher(lCon, p);
}
