#include "common/ClassVouch.h"

#include "platform/Db.h"
#include "platform/DbTransaction.h"

void ClassVouch::SaveLogFile(const Db& lCon, const VoucherLogRequest& request)
{
    DbQuery q = lCon.query(QStringLiteral("SELECT Intr_Link, DefCode, Form_Recd, Vouch_Date, Vouch_Num, MVouch_Num, "
                                          "Pmt_Mode, UVNo, Bank_Date, Ac_Code, ExReg, LUser, BAmt, Field2, Narr, TotQty "
                                          "FROM Vouchers WHERE Intr_Link = ?"),
                           {request.IntrLink});
    if (!q.next())
        return;
    // The header as stored, not as the window shows it now: the log keeps what was there.
    VoucherLogRecord rec;
    rec.Intr_Link = q.value(0).toInt();
    rec.DefCode = q.value(1).toInt();
    rec.Form_Recd = q.text(2);
    rec.Vouch_Date = q.value(3).toDate();
    rec.Vouch_Num = q.value(4).toInt();
    rec.MVouch_Num = q.text(5);
    rec.pmt_Mode = q.text(6);
    rec.UVNO = q.text(7);
    rec.Bank_Date = q.value(8).toDate();
    rec.Acct_code = q.value(9).toInt();
    rec.ExReg = q.value(10).toInt() != 0;
    rec.lUser = q.text(11);
    const Currency bamt = q.currency(12);
    rec.Field1 = bamt.abs().toString();
    rec.Field2 = q.text(13);
    rec.EditUser = request.EditUser;
    rec.editdel = request.EditDel;
    rec.Narration = q.isNull(14) ? QString() : q.text(14);
    rec.Reason = request.Reason;
    rec.TotQty = q.value(15).toDouble();
    rec.BAmt = bamt.toDouble();
    q.finish();
    Db con = lCon;  // the same connection; the writer takes it as the posting half declares it
    SaveLogVoucher(con, rec);
}

void ClassVouch::DelVouchDet(const Db& lCon, qint32 lintr_link)
{
    QList<qint32> lines;
    DbQuery q = lCon.query(QStringLiteral("SELECT LedgerID FROM Ledger WHERE Intr_Link = ? ORDER BY LedSN, LedgerID"),
                           {lintr_link});
    while (q.next())
        lines << q.value(0).toInt();
    q.finish();
    // One statement per line, as the balance triggers have always been fed.
    for (qint32 id : lines)
        lCon.reusedQuery(QStringLiteral("DELETE FROM Ledger WHERE LedgerID = ?"), {id});
    lCon.exec(QStringLiteral("DELETE FROM LedgerSub WHERE Intr_Link = ?"), {lintr_link});
    lCon.exec(QStringLiteral("DELETE FROM InvoiceForm WHERE Intr_Link = ?"), {lintr_link});
    lCon.exec(QStringLiteral("DELETE FROM InvoiceDetail WHERE Intr_Link = ?"), {lintr_link});
}

void ClassVouch::DelGDItems(const Db& lCon, qint32 lLedID)
{
    QList<qint32> gids;
    DbQuery q = lCon.query(QStringLiteral("SELECT GID FROM GDLedger WHERE LedID = ? ORDER BY GID"), {lLedID});
    while (q.next())
        gids << q.value(0).toInt();
    q.finish();
    // The posted stock goes first, so the stock triggers take it back from the godown row
    // while that row still stands.
    for (qint32 gid : gids) {
        lCon.reusedQuery(QStringLiteral("DELETE FROM GDLedgerInv WHERE GID = ?"), {gid});
        lCon.reusedQuery(QStringLiteral("DELETE FROM GDLedger WHERE GID = ?"), {gid});
    }
}

quint8 ClassVouch::CheckBudgetLimit(const AccountLimit& lrs)
{
    const Currency sum = lrs.Open_Bal + lrs.Balance;
    const Currency budget = lrs.Budget;
    if (budget.isZero())
        return 1;
    if (budget > Currency() && sum > budget)
        return 0;
    if (budget < Currency() && sum < budget)
        return 0;
    return 1;
}

void ClassVouch::UpdateLastVouch(qint32 iDefCode, int iVGrp, const Db& lCon, const QString& currentUserName)
{
    // The group chooses one of four fixed columns; any other group has none to remember.
    static const QStringList kColumns{QStringLiteral("DefCode1"), QStringLiteral("DefCode2"),
                                      QStringLiteral("DefCode3"), QStringLiteral("DefCode4")};
    if (iVGrp < 1 || iVGrp > kColumns.size())
        return;
    try {
        // A savepoint of its own when a caller's work is open, so a failure here spoils none of it.
        DbTransaction t(lCon);
        lCon.exec(QStringLiteral("UPDATE _QelUsers SET %1 = ? WHERE UPPER(UserName) = ?").arg(kColumns[iVGrp - 1]),
                  {iDefCode, currentUserName.toUpper()});
        t.commit();
    } catch (const DbError&) {
        // Remembering is a convenience: a failure leaves the last type as it was.
    }
}
