#include "common/ClassVouch.h"

#include "common/VoucherParams.h"
#include "database/PostingProcedures.h"
#include "platform/Ui.h"

int ClassVouch::SaveVoucher(const Db& lCon, const VoucherHeader& header)
{
    try {
        return up_SaveVoucher(lCon, VoucherParams::header(header));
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
