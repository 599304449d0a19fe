#include "common/ClassVouch.h"

#include "platform/Db.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"

namespace {

// Every open bill of the account with what post-dated cheques against it will take, in one
// query: the offer is built when an account is chosen, while the operator waits.
QString openBillsSql(bool leaveOutVoucher)
{
    return QStringLiteral("SELECT b.Description, b.Vouch_Date, b.Balance, b.ByBID, "
                          "(SELECT COALESCE(SUM(p.PDCAmt), 0) FROM BillbyBill p "
                          " WHERE p.Acct_Code = b.Acct_Code AND p.Link_ID = b.ByBID) "
                          "FROM BillbyBill b WHERE b.Acct_Code = ? AND b.Balance <> 0%1 "
                          "ORDER BY b.Vouch_Date, b.ByBID")
        .arg(leaveOutVoucher ? QStringLiteral(" AND b.Intr_Link <> ?") : QString());
}

} // namespace

void ClassVouch::BillAdjDsp(const Db& lCon, Grid& CMSF, ListBox& ClstLink, qint32 lAcctCOde, const QString& sDrCr,
                            qint32 lintr_link, bool usePDC)
{
    ClstLink.Clear();
    ClstLink.AddItem(QStringLiteral("0"));
    CMSF.AddItem(QString(), 1);
    CMSF.setRows(2);
    CMSF.setFont(CMSF.FontName(), 8);

    try {
        QVariantList values{lAcctCOde};
        if (lintr_link != 0)
            values << lintr_link;
        DbQuery q = lCon.query(openBillsSql(lintr_link != 0), values);
        while (q.next()) {
            Currency open = q.currency(2);
            if (usePDC)
                open += q.currency(4);
            if (open.isZero())
                continue;
            const bool debit = !open.isNegative();
            if (!(sDrCr.isEmpty() || (sDrCr == QStringLiteral("D") && debit) || (sDrCr == QStringLiteral("C") && !debit)))
                continue;
            const QString row = QStringList{q.text(0), q.value(1).toDate().toString(QStringLiteral("dd/MM/yyyy")),
                                            open.abs().toDecimal().toFixedString(2, RoundingMode::HalfAwayFromZero),
                                            debit ? QStringLiteral("Dr") : QStringLiteral("Cr")}
                                    .join(u'\t');
            const int at = CMSF.Rows() - 1;
            CMSF.AddItem(row, at);
            CMSF.setRowData(at, q.value(3).toLongLong());
            ClstLink.AddItem(q.text(3));
        }
    } catch (const DbError&) {
        // An offer that cannot be read is no offer: the grid keeps its empty row.
    }
    if (CMSF.Rows() > 2)
        CMSF.RemoveItem(CMSF.Rows() - 1);
}
