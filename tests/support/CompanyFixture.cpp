#include "support/CompanyFixture.h"

#include "database/clsDBMS.h"
#include "database/MasterProcedures.h"
#include "database/PostingProcedures.h"
#include "database/ProcedureSupport.h"
#include "platform/DbTransaction.h"

CompanyFixture::CompanyFixture()
    : m_test(std::make_unique<TestDatabase>())
{
    clsDBMS dbms(m_ui);
    dbms.setCountryCodeFetch([] { return QByteArray(); });
    if (!dbms.Check_DB_Updates(db()))
        return;

    const Db& con = db();
    DbTransaction t(con);
    int flag = 0;
    up_SaveMasterAccountsParams account;
    account.Acct_Name = QStringLiteral("Ravi Traders");
    account.GrCode = 25;
    party = up_SaveMasterAccounts(con, flag, account);
    account.Acct_Name = QStringLiteral("Goods Account");
    account.GrCode = 31;
    goods = up_SaveMasterAccounts(con, flag, account);

    up_SaveMasterItems_NParams item;
    item.Items = QStringLiteral("Tea");
    item.ItemCode = QStringLiteral("T1");
    item.MTStock = true;
    tea = up_SaveMasterItems_N(con, item);
    item.Items = QStringLiteral("Sugar");
    item.ItemCode = QStringLiteral("S1");
    sugar = up_SaveMasterItems_N(con, item);

    up_SaveMasterReferenceParams godown;
    godown.Ref = QStringLiteral("Godown");
    godown.Particular = QStringLiteral("Back Store");
    godown.UniField = QStringLiteral("GodownBack Store");
    backStore = up_SaveMasterReference(con, godown);
    t.commit();
    m_ready = party > 0 && goods > 0 && tea > 0 && sugar > 0 && backStore > 0;
}

int CompanyFixture::post(const Voucher& v, int intrLink)
{
    const Db& con = db();
    DbTransaction t(con);
    const QDateTime when = v.date.startOfDay();
    const int sign = isOutward(v.family) ? -1 : 1;

    up_SaveVoucherParams header;
    header.Intr_Link = intrLink;
    header.DefCode = v.family;
    header.Pmt_Mode = QStringLiteral("3");
    header.Vouch_Date = when;
    header.Vouch_num = v.number.toInt();
    header.MVouch_Num = v.number;
    header.UVNo = QStringLiteral("%1-%2-2425").arg(v.family).arg(v.number);
    header.Ac_Code = party;
    header.LUser = QStringLiteral("VELTO");
    header.MC2 = goods;
    Currency total;
    double totalQty = 0;
    for (const Line& l : v.lines) {
        total += l.amount;
        totalQty += sign * l.qty;
    }
    header.TotQty = totalQty;
    header.BAmt = sign * total;
    const int link = up_SaveVoucher(con, header);

    // Orders and challans carry no accounts; a purchase credits the party, a sale debits it.
    if (v.family == kPurchaseFamily || v.family == kSaleFamily) {
        up_SaveLedgerParams line;
        line.Intr_Link = link;
        line.V_Date = when;
        line.LedSN = 1;
        line.Acct_Code = party;
        line.Amount = v.family == kSaleFamily ? total : -total;
        up_SaveLedger(con, line);
        line.LedSN = 2;
        line.Acct_Code = goods;
        line.Amount = -line.Amount;
        up_SaveLedger(con, line);
    }

    int row = 0;
    for (const Line& l : v.lines) {
        ++row;
        up_SaveLedgerInvParams itemLine;
        itemLine.Intr_Link = link;
        itemLine.LedISN = row;
        itemLine.V_Date = when;
        itemLine.Acct_Code = goods;
        itemLine.ItemID = l.item;
        itemLine.Qty = sign * l.qty;
        itemLine.Pkt = sign * l.pkt;
        itemLine.Amount = sign * l.amount;
        itemLine.ActAmount = itemLine.Amount;
        itemLine.TaI = QStringLiteral("I");
        const int ledId = up_SaveLedgerInv(con, itemLine);

        up_SaveGDLedgerParams godownLine;
        godownLine.LedID = ledId;
        godownLine.GDLSN = 1;
        godownLine.GDID = l.godown;
        godownLine.ItemID = l.item;
        godownLine.GdQty = sign * l.qty;
        godownLine.GdAmount = sign * l.amount;
        godownLine.Batchno = l.batch;
        godownLine.LinkGID = l.linkGid;
        godownLine.Pkt = sign * l.pkt;
        godownLine.DefCode = v.family;
        godownLine.father = v.family;
        godownLine.VDate = when;
        godownLine.AcCode = party;
        const int gid = up_SaveGDLedger(con, godownLine);
        if (movesStock(v.family))
            con.exec(QStringLiteral("INSERT INTO GDLedgerInv (GID, GDQty, GdPkt) VALUES (?, ?, ?)"),
                     {gid, sign * l.qty, sign * l.pkt});
    }
    t.commit();
    return link;
}

void CompanyFixture::unpost(int intrLink)
{
    DbTransaction t(db());
    db().exec(QStringLiteral("DELETE FROM Ledger WHERE Intr_Link = ?"), {intrLink});
    db().exec(QStringLiteral("DELETE FROM LedgerInv WHERE Intr_Link = ?"), {intrLink});
    t.commit();
}

void CompanyFixture::remove(int intrLink)
{
    DbTransaction t(db());
    db().exec(QStringLiteral("DELETE FROM Vouchers WHERE Intr_Link = ?"), {intrLink});
    t.commit();
}

QList<int> CompanyFixture::gids(int intrLink) const
{
    QList<int> out;
    DbQuery q = db().query(QStringLiteral("SELECT g.GID FROM GDLedger g INNER JOIN LedgerInv l ON l.LedgerID = g.LedID "
                                          "WHERE l.Intr_Link = ? ORDER BY l.LedISN, g.GdLSN"),
                           {intrLink});
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

double CompanyFixture::onHand(int item, int godown, const QString& batch) const
{
    return db().scalar(QStringLiteral("SELECT COALESCE(SUM(QOH), 0) FROM GodownItems WHERE ItemID = ? AND GdID = ? AND %1 = ?")
                           .arg(ProcedureSupport::batchOf(QStringLiteral("BatchNo"), db().dialect())),
                       {item, godown, batch.isNull() ? QStringLiteral("") : batch})
        .toDouble();
}

double CompanyFixture::itemOnHand(int item) const
{
    return db().scalar(QStringLiteral("SELECT QOH FROM Items WHERE ItemID = ?"), {item}).toDouble();
}

Currency CompanyFixture::balance(int account) const
{
    DbQuery q = db().query(QStringLiteral("SELECT Balance FROM Accounts WHERE Acct_Code = ?"), {account});
    return q.next() ? q.currency(0) : Currency();
}

double CompanyFixture::openBalance(int gid) const
{
    return db().scalar(QStringLiteral("SELECT BGdQty FROM GDLedger WHERE GID = ?"), {gid}).toDouble();
}
