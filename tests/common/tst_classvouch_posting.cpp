#include "common/ClassVouch.h"
#include "database/MasterProcedures.h"
#include "platform/DbTransaction.h"
#include "support/BooksInvariants.h"
#include "support/CompanyFixture.h"
#include "support/DatabaseContents.h"
#include "support/TestMain.h"

// A GST sale invoice stored through the voucher writers, edited and deleted with the books'
// invariants checked at every step; a failure in any writer rolls the whole voucher back.
class TestClassVouchPosting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void gstSaleInvoiceKeepsTheBooksThroughEditAndDelete();
    void failingWriterLeavesTheDatabaseAsItWas_data();
    void failingWriterLeavesTheDatabaseAsItWas();
    void takenNumberIsAskedBeforeTheTransaction_data();
    void takenNumberIsAskedBeforeTheTransaction();
    void numberTakenMeanwhileFailsTheHeader();
    void headerMoneyKeepsItsCents();
    void itemLineFillsWhatTheCallerLeftOut();
    void godownLineFillsWhatTheCallerLeftOut();
    void logCutsItsTexts();
    void packetList_data();
    void packetList();
    void addressBookNumbers_data();
    void addressBookNumbers();
    void addressBookUpdate();
    void addressBookRefusals();
    void customItem();

private:
    const Db& db() const { return m_f->db(); }
    struct Sale {
        int link = 0;
        Currency total;
        Currency tax;
    };
    // A sale of the five items, one row each: tea from the main godown settling the order
    // line `orderGid`, sugar from the back store's batch, the others in batches of their
    // own; 9 per cent CGST and SGST on each row.
    Sale postSale(int intrLink, double scale, int orderGid);
    QList<int> m_items;
    int m_cgst = 0;
    int m_sgst = 0;
    std::unique_ptr<CompanyFixture> m_f;
};

namespace {

Currency money(const char* text)
{
    return Currency::parse(QString::fromLatin1(text)).value();
}

int count(const Db& db, const QString& sql, const QVariantList& values = {})
{
    return db.scalar(sql, values).toInt();
}

// A header for lines that need one.
int scratchVoucher(const Db& db)
{
    VoucherHeader h;
    h.DefCode = CompanyFixture::kSaleFamily;
    h.Vouch_Date = QDate(2024, 7, 1);
    h.UVNO = QStringLiteral("SCRATCH");
    return ClassVouch::SaveVoucher(db, h);
}

VoucherLogRecord logOf(const Db& db, int link, const QString& kind)
{
    DbQuery q = db.query(QStringLiteral("SELECT DefCode, Vouch_Date, Vouch_Num, MVouch_Num, UVNo, Ac_Code, BAmt "
                                        "FROM Vouchers WHERE Intr_Link = ?"),
                         {link});
    VoucherLogRecord r;
    if (!q.next())
        return r;
    r.Intr_Link = link;
    r.DefCode = q.value(0).toInt();
    r.Vouch_Date = q.value(1).toDate();
    r.Vouch_Num = q.value(2).toInt();
    r.MVouch_Num = q.text(3);
    r.UVNO = q.text(4);
    r.Acct_code = q.value(5).toInt();
    r.BAmt = q.value(6).toDouble();
    r.EditUser = QStringLiteral("ASHA");
    r.editdel = kind;
    return r;
}

} // namespace

void TestClassVouchPosting::initTestCase()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
    DbTransaction t(db());
    m_items = {m_f->tea, m_f->sugar};
    up_SaveMasterItems_NParams item;
    for (const char* name : {"Rice", "Salt", "Dal"}) {
        item.Items = QLatin1String(name);
        item.ItemCode = QLatin1String(name).left(2);
        m_items << up_SaveMasterItems_N(db(), item);
    }
    int flag = 0;
    up_SaveMasterAccountsParams account;
    account.GrCode = 30;
    account.Acct_Name = QStringLiteral("CGST Output");
    account.AcType = 45;
    m_cgst = up_SaveMasterAccounts(db(), flag, account);
    account.Acct_Name = QStringLiteral("SGST Output");
    account.AcType = 46;
    m_sgst = up_SaveMasterAccounts(db(), flag, account);
    t.commit();
}

void TestClassVouchPosting::cleanupTestCase()
{
    m_f.reset();
}

TestClassVouchPosting::Sale TestClassVouchPosting::postSale(int intrLink, double scale, int orderGid)
{
    const Db& con = db();
    const QDate day(2024, 5, 10);
    const QString batches[] = {QString(), QStringLiteral("LOT-7"), QStringLiteral(" R1 "), QStringLiteral("S1"), QString()};
    const int godowns[] = {CompanyFixture::kMainGodown, m_f->backStore, 0, 0, 0};

    Sale sale;
    QList<Currency> amounts;
    for (int i = 0; i < 5; ++i) {
        amounts << Currency::fromInteger(100 * (i + 1)).multipliedBy(scale) + money("0.25");
        sale.total += amounts.last();
    }
    const Currency halfTax = sale.total.multipliedBy(0.09);
    sale.tax = halfTax + halfTax;

    VoucherHeader h;
    h.Intr_Link = intrLink;
    h.DefCode = CompanyFixture::kSaleFamily;
    h.Vouch_Date = day;
    h.Vouch_Num = 7;
    h.MVouch_Num = QStringLiteral("GST/7");
    h.UVNO = QStringLiteral("SALE-GST/7-2425");
    h.pmt_Mode = QStringLiteral("3");
    h.Acct_code = m_f->party;
    h.lUser = QStringLiteral("ASHA");
    h.MC2 = m_f->goods;
    h.TransType = 2001;
    h.BAmt = sale.total + sale.tax;
    h.cGST = halfTax;
    h.SGST = halfTax;
    h.dRoffAmt = money("-0.35");
    sale.link = ClassVouch::SaveVoucher(con, h);

    const struct {
        int account;
        Currency amount;
    } accounts[] = {{m_f->party, sale.total + sale.tax}, {m_f->goods, -sale.total}, {m_cgst, -halfTax}, {m_sgst, -halfTax}};
    int sn = 0;
    for (const auto& a : accounts) {
        LedgerLine l;
        l.Intr_Link = sale.link;
        l.LedSN = ++sn;
        l.V_Date = day;
        l.Acct_code = a.account;
        l.Amount = a.amount;
        l.TxblAmt = a.account == m_cgst || a.account == m_sgst ? sale.total.toDouble() : 0;
        ClassVouch::SaveLedger(con, l);
    }

    for (int i = 0; i < 5; ++i) {
        const double qty = -(i + 1) * scale;
        InventoryLine l;
        l.Intr_Link = sale.link;
        l.LedISN = i + 1;
        l.V_Date = day;
        l.Acct_code = m_f->goods;
        l.ItemID = m_items[i];
        l.Qty = qty;
        l.Amount = -amounts[i];
        l.ActAmount = l.Amount;
        l.TaI = QStringLiteral("I");
        l.cGST = amounts[i].multipliedBy(0.09);
        l.SGST = l.cGST;
        l.CGSTRate = 9;
        l.SGSTRate = 9;
        l.MRP = money("12.35");
        const int ledId = ClassVouch::SaveLedgerInv(con, l);

        GodownLine g;
        g.LedId = ledId;
        g.GDLSn = 1;
        g.GdID = godowns[i];
        g.ItemID = m_items[i];
        g.GdQty = qty;
        g.GDAmount = -amounts[i];
        g.BatchNo = batches[i];
        g.LinkGID = i == 0 ? orderGid : 0;
        g.Pkt = i == 4 ? -2 : 0;
        g.DefCode = CompanyFixture::kSaleFamily;
        g.Father = CompanyFixture::kSaleFamily;
        g.VDate = day;
        g.lAcCode = m_f->party;
        const int gid = ClassVouch::SaveGDLedger(con, g);
        con.exec(QStringLiteral("INSERT INTO GDLedgerInv (GID, GDQty, GdPkt) VALUES (?, ?, ?)"), {gid, qty, g.Pkt});
        if (i == 4)
            ClassVouch::SavePktNosGDLedger(con, gid, QStringLiteral("1-2"));
    }
    return sale;
}

void TestClassVouchPosting::gstSaleInvoiceKeepsTheBooksThroughEditAndDelete()
{
    CompanyFixture& f = *m_f;
    const int order = f.post({CompanyFixture::kOrderFamily, QStringLiteral("31"), QDate(2024, 5, 1), {{f.tea, 10, Currency::fromInteger(150)}}});
    const int orderGid = f.gids(order).value(0);
    const QStringList before = DatabaseContents::snapshot(db());
    const Currency partyBefore = f.balance(f.party);

    Sale sale;
    {
        DbTransaction t(db());
        sale = postSale(0, 1, orderGid);
        t.commit();
    }
    VERIFY_BOOKS(db());
    QCOMPARE(f.balance(f.party) - partyBefore, sale.total + sale.tax);
    QCOMPARE(f.balance(m_cgst) + f.balance(m_sgst), -sale.tax);
    QCOMPARE(f.onHand(f.tea), -1.0);
    QCOMPARE(f.onHand(f.sugar, f.backStore, QStringLiteral("lot-7")), -2.0);
    QCOMPARE(f.onHand(m_items[2], CompanyFixture::kMainGodown, QStringLiteral("R1")), -3.0);
    QCOMPARE(f.openBalance(orderGid), 9.0);
    QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM GDLedger g INNER JOIN LedgerInv l ON l.LedgerID = g.LedID "
                                        "WHERE l.Intr_Link = ? AND g.BGdQty = ABS(g.GdQty)"),
                   {sale.link}),
             5);
    QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM GdLedgerL02 WHERE CrtNo IN (1, 2)")), 2);

    // The edit: the header as it was goes to the log, the lines go, the voucher is written
    // again under its own key with twice the quantities.
    {
        DbTransaction t(db());
        ClassVouch::SaveLogVoucher(db(), logOf(db(), sale.link, QStringLiteral("EDT")));
        db().exec(QStringLiteral("DELETE FROM Ledger WHERE Intr_Link = ?"), {sale.link});
        db().exec(QStringLiteral("DELETE FROM LedgerInv WHERE Intr_Link = ?"), {sale.link});
        const Sale edited = postSale(sale.link, 2, orderGid);
        QCOMPARE(edited.link, sale.link);
        sale = edited;
        t.commit();
    }
    VERIFY_BOOKS(db());
    QCOMPARE(f.balance(f.party) - partyBefore, sale.total + sale.tax);
    QCOMPARE(f.onHand(f.tea), -2.0);
    QCOMPARE(f.onHand(m_items[4]), -10.0);
    QCOMPARE(f.openBalance(orderGid), 8.0);
    QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM LogVouchers WHERE Intr_Link = ?"), {sale.link}), 1);
    QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM GdLedgerL02")), 2);

    {
        DbTransaction t(db());
        ClassVouch::SaveLogVoucher(db(), logOf(db(), sale.link, QStringLiteral("DEL")));
        db().exec(QStringLiteral("DELETE FROM Vouchers WHERE Intr_Link = ?"), {sale.link});
        t.commit();
    }
    VERIFY_BOOKS(db());
    QCOMPARE(f.balance(f.party), partyBefore);
    QCOMPARE(f.openBalance(orderGid), 10.0);
    QCOMPARE(f.itemOnHand(m_items[3]), 0.0);
    // Only the log remembers the invoice; the stock rows its batches made stay, empty.
    db().exec(QStringLiteral("DELETE FROM LogVouchers"));
    QStringList after = DatabaseContents::snapshot(db());
    after.removeIf([](const QString& row) { return row.startsWith(QLatin1String("GodownItems|"), Qt::CaseInsensitive); });
    QStringList was = before;
    was.removeIf([](const QString& row) { return row.startsWith(QLatin1String("GodownItems|"), Qt::CaseInsensitive); });
    QCOMPARE(after, was);
    f.remove(order);
}

void TestClassVouchPosting::failingWriterLeavesTheDatabaseAsItWas_data()
{
    QTest::addColumn<QString>("faultTable");
    QTest::addColumn<QString>("packets");
    QTest::addColumn<int>("member");

    QTest::newRow("address book") << "AddressBook" << "1" << 0;
    QTest::newRow("member gone") << "" << "1" << 999999;
    QTest::newRow("header") << "Vouchers" << "1" << 0;
    QTest::newRow("ledger line") << "Ledger" << "1" << 0;
    QTest::newRow("item line") << "LedgerInv" << "1" << 0;
    QTest::newRow("godown line") << "GDLedger" << "1" << 0;
    QTest::newRow("stock row of a new batch") << "GodownItems" << "1" << 0;
    QTest::newRow("packet numbers") << "GdLedgerL02" << "1" << 0;
    QTest::newRow("packet number out of range") << "" << "1,40000" << 0;
    QTest::newRow("log") << "LogVouchers" << "1" << 0;
    QTest::newRow("custom item") << "Items" << "1" << 0;
}

void TestClassVouchPosting::failingWriterLeavesTheDatabaseAsItWas()
{
    QFETCH(QString, faultTable);
    QFETCH(QString, packets);
    QFETCH(int, member);
    db().exec(QStringLiteral("INSERT INTO AddFields (FCaption, FLink, SNo, DefCode) VALUES ('Item Code*', 'ItemCode', 1, -6), "
                             "('Colour*', 'IF5', 2, -6)"));
    const QStringList before = DatabaseContents::snapshot(db());
    if (!faultTable.isEmpty())
        DatabaseContents::injectFault(db(), faultTable);

    bool failed = false;
    try {
        DbTransaction t(db());
        AddressBookRecord m;
        m.lAddID = member;
        m.sMobile = QStringLiteral("9800000001");
        m.sFName = QStringLiteral("Meera");
        const int addId = ClassVouch::SaveAddressBook(db(), m);

        VoucherHeader h;
        h.DefCode = CompanyFixture::kSaleFamily;
        h.Vouch_Date = QDate(2024, 6, 1);
        h.UVNO = QStringLiteral("SALE-F-1");
        h.Acct_code = m_f->party;
        h.AddID = addId;
        const int link = ClassVouch::SaveVoucher(db(), h);
        LedgerLine l;
        l.Intr_Link = link;
        l.Acct_code = m_f->party;
        l.Amount = money("10.5");
        ClassVouch::SaveLedger(db(), l);
        l.Acct_code = m_f->goods;
        l.Amount = -l.Amount;
        ClassVouch::SaveLedger(db(), l);
        InventoryLine i;
        i.Intr_Link = link;
        i.ItemID = m_f->tea;
        i.Qty = -1;
        i.Amount = money("-10.5");
        const int ledId = ClassVouch::SaveLedgerInv(db(), i);
        GodownLine g;
        g.LedId = ledId;
        g.ItemID = m_f->tea;
        g.GdQty = -1;
        g.BatchNo = QStringLiteral("NEW-BATCH");
        const int gid = ClassVouch::SaveGDLedger(db(), g);
        db().exec(QStringLiteral("INSERT INTO GDLedgerInv (GID, GDQty, GdPkt) VALUES (?, -1, 0)"), {gid});
        ClassVouch::SavePktNosGDLedger(db(), gid, packets);
        ClassVouch::SaveLogVoucher(db(), logOf(db(), link, QStringLiteral("EDT")));
        ClassVouch::CustomItem item{QStringLiteral("C1"), QStringLiteral("Cloth"), QStringLiteral("Cloth"), {},
                                    {QStringLiteral("colour")}, {QStringLiteral("Red")}};
        QCOMPARE(ClassVouch::Item_SaveCustom(db(), m_f->ui(), false, item), ClassVouch::CustomItemResult::Created);
        t.commit();
    } catch (const DbError&) {
        failed = true;
    } catch (const ClassVouchError&) {
        failed = true;
    }
    if (!faultTable.isEmpty())
        DatabaseContents::clearFault(db(), faultTable);
    db().exec(QStringLiteral("DELETE FROM AddFields WHERE DefCode = -6"));
    QVERIFY(failed);
    QStringList after = DatabaseContents::snapshot(db());
    QStringList was = before;
    was.removeIf([](const QString& row) { return row.startsWith(QLatin1String("AddFields|"), Qt::CaseInsensitive); });
    QCOMPARE(after, was);
    VERIFY_BOOKS(db());
}

void TestClassVouchPosting::takenNumberIsAskedBeforeTheTransaction_data()
{
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("numbering");
    QTest::addColumn<int>("nextNumber");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("message");

    using C = ClassVouch::NumberCheck;
    QTest::newRow("free: nothing asked") << false << true << "Automatic" << 9 << int(C::Free) << "";
    QTest::newRow("taken, No") << true << false << "Automatic" << 9 << int(C::Declined) << "";
    QTest::newRow("taken, Yes, manual numbering") << true << true << "Manual" << 9 << int(C::NotRenumbered) << "";
    QTest::newRow("taken, Yes, next number") << true << true << "Automatic" << 9 << int(C::Renumbered) << "";
    QTest::newRow("taken, Yes, no next number") << true << true << "Automatic" << 5 << int(C::NotRenumbered)
                                                << "Unable to save next Voucher No";
}

void TestClassVouchPosting::takenNumberIsAskedBeforeTheTransaction()
{
    QFETCH(bool, taken);
    QFETCH(bool, yes);
    QFETCH(QString, numbering);
    QFETCH(int, nextNumber);
    QFETCH(int, expected);
    QFETCH(QString, message);

    DbTransaction scratch(db());   // rolled back: the test leaves nothing behind
    db().exec(QStringLiteral("UPDATE VouchDef SET Numbering = ? WHERE DefCode = ?"), {numbering, CompanyFixture::kSaleFamily});
    VoucherHeader h;
    h.DefCode = CompanyFixture::kSaleFamily;
    h.Vouch_Date = QDate(2024, 6, 2);
    h.Vouch_Num = 5;
    h.MVouch_Num = QStringLiteral("5");
    h.UVNO = QStringLiteral("SALE-5");
    if (taken)
        ClassVouch::SaveVoucher(db(), h);
    if (taken)
        m_f->ui().answer(yes ? Ui::Answer::Yes : Ui::Answer::No);
    const int messagesBefore = int(m_f->ui().messages().size());
    const auto next = [nextNumber](const Db&, VoucherHeader& header) {
        header.Vouch_Num = nextNumber;
        header.MVouch_Num = QString::number(nextNumber);
        header.UVNO = QStringLiteral("SALE-%1").arg(nextNumber);
    };
    QCOMPARE(int(ClassVouch::CheckVoucherNumber(db(), m_f->ui(), h, next)), expected);
    QVERIFY(m_f->ui().allAnswersUsed());
    const QStringList shown = m_f->ui().messages().mid(messagesBefore);
    QCOMPARE(shown.join(QString()), message);
    if (expected == int(ClassVouch::NumberCheck::Renumbered)) {
        QCOMPARE(h.UVNO, QStringLiteral("SALE-9"));
        QVERIFY(ClassVouch::SaveVoucher(db(), h) > 0);
    }
    if (expected == int(ClassVouch::NumberCheck::Declined))
        QCOMPARE(h.UVNO, QStringLiteral("SALE-5"));
}

void TestClassVouchPosting::numberTakenMeanwhileFailsTheHeader()
{
    VoucherHeader h;
    h.DefCode = CompanyFixture::kSaleFamily;
    h.Vouch_Date = QDate(2024, 6, 3);
    h.UVNO = QStringLiteral("SALE-RACE");
    {
        DbTransaction t(db());
        ClassVouch::SaveVoucher(db(), h);
        t.commit();
    }
    const QStringList before = DatabaseContents::snapshot(db());
    try {
        DbTransaction t(db());
        ClassVouch::SaveVoucher(db(), h);
        QFAIL("a second header with a taken number was stored");
    } catch (const ClassVouchError& e) {
        QCOMPARE(e.kind(), ClassVouchError::Kind::VoucherNumberTaken);
    }
    QCOMPARE(DatabaseContents::snapshot(db()), before);
    db().exec(QStringLiteral("DELETE FROM Vouchers WHERE UVNo = 'SALE-RACE'"));
}

void TestClassVouchPosting::headerMoneyKeepsItsCents()
{
    DbTransaction scratch(db());
    VoucherHeader h;
    h.DefCode = CompanyFixture::kSaleFamily;
    h.Vouch_Date = QDate(2024, 4, 1);
    h.UVNO = QStringLiteral("SALE-C");
    h.dRoffAmt = money("0.1");
    h.dDiscountAmt = money("-12345.67");
    h.BAmt = money("98765.43");
    const int link = ClassVouch::SaveVoucher(db(), h);
    DbQuery q = db().query(QStringLiteral("SELECT ROffAmt, DiscountAmt, BAmt, ExchRate, Field1, Vouch_Date FROM Vouchers "
                                          "WHERE Intr_Link = ?"),
                           {link});
    QVERIFY(q.next());
    // Sent as Currency: 0.1 arrives as 0.1, not as the single-precision 0.100000001490116.
    QCOMPARE(Currency::fromDouble(q.value(0).toDouble()), money("0.1"));
    QCOMPARE(q.value(0).toDouble(), 0.1);
    QCOMPARE(Currency::fromDouble(q.value(1).toDouble()), money("-12345.67"));
    QCOMPARE(Currency::fromDouble(q.value(2).toDouble()), money("98765.43"));
    QCOMPARE(q.value(3).toDouble(), 1.0);
    QCOMPARE(q.text(4), QString());
    QCOMPARE(q.value(5).toDate(), QDate(2024, 4, 1));
}

void TestClassVouchPosting::itemLineFillsWhatTheCallerLeftOut()
{
    DbTransaction scratch(db());
    InventoryLine l;
    l.Intr_Link = scratchVoucher(db());
    l.ItemID = m_f->tea;
    l.Qty = 3;
    l.Amount = money("45.5");
    const int left = ClassVouch::SaveLedgerInv(db(), l);
    l.VQty = 0.01;      // a real 0.01 stays 0.01
    l.VAmt = 7;
    const int given = ClassVouch::SaveLedgerInv(db(), l);
    DbQuery q = db().query(QStringLiteral("SELECT ExchRate, VAmt, VQty FROM LedgerInv WHERE LedgerID IN (?, ?) ORDER BY LedgerID"),
                           {left, given});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toDouble(), 1.0);
    QCOMPARE(q.value(1).toDouble(), 45.5);
    QCOMPARE(q.value(2).toDouble(), 3.0);
    QVERIFY(q.next());
    QCOMPARE(q.value(1).toDouble(), 7.0);
    QCOMPARE(q.value(2).toDouble(), 0.01);
}

void TestClassVouchPosting::godownLineFillsWhatTheCallerLeftOut()
{
    DbTransaction scratch(db());
    InventoryLine l;
    l.Intr_Link = scratchVoucher(db());
    l.ItemID = m_f->tea;
    const int ledId = ClassVouch::SaveLedgerInv(db(), l);
    GodownLine g;
    g.LedId = ledId;
    g.ItemID = m_f->tea;
    g.GdQty = 4;
    g.GDAmount = money("20");
    g.BatchNo = QStringLiteral("  ") + QString(35, u'B');
    g.MfgDate = QDate(2024, 1, 1);
    g.ExpDate = QDate(2024, 1, 1);
    const int gid = ClassVouch::SaveGDLedger(db(), g);
    QCOMPARE(g.GdID, 1);
    DbQuery q = db().query(QStringLiteral("SELECT GDID, BatchNo, MfgDate, ExpDate, VAmt, VQty, BGdQty FROM GDLedger WHERE GID = ?"), {gid});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(q.text(1), QString(28, u'B'));
    QVERIFY(q.isNull(2));
    QVERIFY(q.isNull(3));
    QCOMPARE(q.value(4).toDouble(), 20.0);
    QCOMPARE(q.value(5).toDouble(), 4.0);
    QCOMPARE(q.value(6).toDouble(), 4.0);
}

void TestClassVouchPosting::logCutsItsTexts()
{
    DbTransaction scratch(db());
    VoucherLogRecord r;
    r.Intr_Link = 42;
    r.Narration = QString(200, u'n');
    r.Reason = QString(80, u'r');
    r.editdel = QString(60, u'e');
    const int first = ClassVouch::SaveLogVoucher(db(), r);
    const int second = ClassVouch::SaveLogVoucher(db(), r);
    QVERIFY(second != first);
    DbQuery q = db().query(QStringLiteral("SELECT Narration, Reason, Edit_Del FROM LogVouchers WHERE LogID = ?"), {first});
    QVERIFY(q.next());
    QCOMPARE(q.text(0).size(), 150);
    QCOMPARE(q.text(1).size(), 50);
    QCOMPARE(q.text(2).size(), 50);
}

void TestClassVouchPosting::packetList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<bool>("refused");

    QTest::newRow("empty") << "" << QList<int>{} << false;
    QTest::newRow("one") << "7" << QList<int>{7} << false;
    QTest::newRow("zero") << "0" << QList<int>{0} << false;
    QTest::newRow("no digits") << "A" << QList<int>{0} << false;
    QTest::newRow("blank inside") << "1 2" << QList<int>{12} << false;
    QTest::newRow("range") << "3-6" << QList<int>{3, 4, 5, 6} << false;
    QTest::newRow("range running down") << "6-3" << QList<int>{} << false;
    QTest::newRow("mixed") << "1,3-5,9" << QList<int>{1, 3, 4, 5, 9} << false;
    QTest::newRow("list") << "10,20,30" << QList<int>{10, 20, 30} << false;
    QTest::newRow("unsorted") << "5,1,7" << QList<int>{5, 1, 7} << false;
    QTest::newRow("two ranges") << "1-2,8-10" << QList<int>{1, 2, 8, 9, 10} << false;
    QTest::newRow("trailing comma") << "1,2," << QList<int>{1, 2} << false;
    QTest::newRow("empty middle") << "1,,2" << QList<int>{1, 0, 2} << false;
    QTest::newRow("repeated") << "2,2" << QList<int>{2, 2} << false;
    QTest::newRow("half to even") << "2.5,3.5" << QList<int>{2, 4} << false;
    QTest::newRow("beyond a packet number") << "1,40000" << QList<int>{1} << true;
}

void TestClassVouchPosting::packetList()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, stored);
    QFETCH(bool, refused);

    DbTransaction scratch(db());
    InventoryLine l;
    l.Intr_Link = scratchVoucher(db());
    l.ItemID = m_f->tea;
    GodownLine g;
    g.LedId = ClassVouch::SaveLedgerInv(db(), l);
    g.ItemID = m_f->tea;
    const int gid = ClassVouch::SaveGDLedger(db(), g);
    bool threw = false;
    try {
        ClassVouch::SavePktNosGDLedger(db(), gid, typed);
    } catch (const ClassVouchError& e) {
        threw = true;
        QCOMPARE(e.text(), QStringLiteral("Overflow"));
    }
    QCOMPARE(threw, refused);
    QList<int> rows;
    DbQuery q = db().query(QStringLiteral("SELECT CrtNo FROM GdLedgerL02 WHERE GID = ? ORDER BY GdL02ID"), {gid});
    while (q.next())
        rows << q.value(0).toInt();
    QCOMPARE(rows, stored);
}

void TestClassVouchPosting::addressBookNumbers_data()
{
    QTest::addColumn<QStringList>("present");   // sMNo of members already there (MNo from them)
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("sMNo");
    QTest::addColumn<int>("mNo");

    QTest::newRow("first member") << QStringList{} << "" << "2025-000001" << 1;
    QTest::newRow("next free number") << QStringList{"2025-000041", "X-42"} << "" << "2025-000043" << 43;
    QTest::newRow("no digit cut") << QStringList{"2025-1234566"} << "" << "2025-1234567" << 1234567;
    QTest::newRow("given with dash") << QStringList{} << "2024-000123" << "2024-000123" << 123;
    QTest::newRow("given without dash") << QStringList{} << "2024000123" << "2024000123" << 123;
    QTest::newRow("letters after the digits") << QStringList{} << "X-12A" << "X-12A" << 12;
    QTest::newRow("dash last") << QStringList{} << "M-" << "M-" << 0;
    QTest::newRow("short") << QStringList{} << "AB12" << "AB12" << 0;
}

void TestClassVouchPosting::addressBookNumbers()
{
    QFETCH(QStringList, present);
    QFETCH(QString, given);
    QFETCH(QString, sMNo);
    QFETCH(int, mNo);

    DbTransaction scratch(db());
    for (const QString& number : present) {
        AddressBookRecord m;
        m.sMNo = number;
        ClassVouch::SaveAddressBook(db(), m);
    }
    // "X-42" holds 42 but numbers 42 in its text only: the running number is the highest MNo.
    if (present.contains(QStringLiteral("X-42")))
        db().exec(QStringLiteral("UPDATE AddressBook SET sMNo = '2025-000042', MNo = 0 WHERE sMNo = 'X-42'"));
    AddressBookRecord m;
    m.sMNo = given;
    m.sFName = QStringLiteral("O'Brien");
    const int key = ClassVouch::SaveAddressBook(db(), m, QDate(2025, 3, 1));
    QCOMPARE(m.sMNo, sMNo);
    DbQuery q = db().query(QStringLiteral("SELECT MNo, sMNo, FName, DoB FROM AddressBook WHERE AddID = ?"), {key});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), mNo);
    QCOMPARE(q.text(1), sMNo);
    QCOMPARE(q.text(2), QStringLiteral("O'Brien"));
    QCOMPARE(q.value(3).toDate(), QDate(1899, 12, 30));
}

void TestClassVouchPosting::addressBookUpdate()
{
    DbTransaction scratch(db());
    AddressBookRecord m;
    m.sMobile = QStringLiteral("98");
    m.lRPoints = 10;
    m.lAddID = ClassVouch::SaveAddressBook(db(), m, QDate(2025, 1, 1));
    const int mNo = count(db(), QStringLiteral("SELECT MNo FROM AddressBook WHERE AddID = ?"), {m.lAddID});

    m.lRPoints = 0;
    m.sMNo = QStringLiteral("NEW-77");
    m.sAddF[19] = QStringLiteral("last");
    QCOMPARE(ClassVouch::SaveAddressBook(db(), m), m.lAddID);
    DbQuery q = db().query(QStringLiteral("SELECT RewardPoints, MNo, sMNo, AddF20 FROM AddressBook WHERE AddID = ?"), {m.lAddID});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 10);
    QCOMPARE(q.value(1).toInt(), mNo);
    QCOMPARE(q.text(2), QStringLiteral("NEW-77"));
    QCOMPARE(q.text(3), QStringLiteral("last"));

    m.lRPoints = 25;
    ClassVouch::SaveAddressBook(db(), m);
    QCOMPARE(count(db(), QStringLiteral("SELECT RewardPoints FROM AddressBook WHERE AddID = ?"), {m.lAddID}), 25);
}

void TestClassVouchPosting::addressBookRefusals()
{
    const QStringList before = DatabaseContents::snapshot(db());
    {
        DbTransaction scratch(db());
        AddressBookRecord m;
        m.sMNo = QStringLiteral("2025-000500");
        ClassVouch::SaveAddressBook(db(), m);
        scratch.commit();
    }
    const auto refused = [this](AddressBookRecord m) {
        try {
            DbTransaction t(db());
            ClassVouch::SaveAddressBook(db(), m);
            t.commit();
        } catch (const DbError& e) {
            return e.kind() == DbError::Kind::UniqueViolation;
        } catch (const ClassVouchError&) {
            return true;
        }
        return false;
    };
    AddressBookRecord twin;
    twin.sMNo = QStringLiteral("2025-000500");
    QVERIFY(refused(twin));
    AddressBookRecord longName;
    longName.sFName = QString(41, u'a');
    QVERIFY(refused(longName));
    AddressBookRecord gone;
    gone.lAddID = 987654;
    QVERIFY(refused(gone));
    db().exec(QStringLiteral("DELETE FROM AddressBook WHERE sMNo = '2025-000500'"));
    QCOMPARE(DatabaseContents::snapshot(db()), before);
}

void TestClassVouchPosting::customItem()
{
    DbTransaction scratch(db());
    ScriptedUi& ui = m_f->ui();
    ClassVouch::CustomItem item{QString(), QString(), QString(), {}, {QStringLiteral("x"), QStringLiteral("size"), QStringLiteral("COLOUR"), QStringLiteral("colour"), QStringLiteral("hsn")},
                                {QStringLiteral("-"), QStringLiteral("XL"), QStringLiteral("Red"), QStringLiteral("Blue"), QStringLiteral("1234")}};
    const int shown = int(ui.messages().size());
    QCOMPARE(ClassVouch::Item_SaveCustom(db(), ui, true, item), ClassVouch::CustomItemResult::Refused);
    QCOMPARE(ui.messages().mid(shown), QStringList{QStringLiteral("Invalid Item Code!")});
    item.siCode = QStringLiteral("SH1");
    item.sIName = QStringLiteral("Shirt");
    QCOMPARE(ClassVouch::Item_SaveCustom(db(), ui, true, item), ClassVouch::CustomItemResult::Refused);
    QCOMPARE(ui.messages().mid(shown).last(), QStringLiteral("Invalid Item Description!"));
    QCOMPARE(ClassVouch::Item_SaveCustom(db(), ui, false, item), ClassVouch::CustomItemResult::NoLayout);

    db().exec(QStringLiteral("INSERT INTO AddFields (FCaption, FLink, SNo, DefCode) VALUES "
                             "('Item Code*', 'ItemCode', 1, -6), ('Colour*', 'IF5', 2, -6), ('Size', 'IF6', 3, -6), "
                             "('HSN*', 'HSN', 4, -6)"));
    QCOMPARE(ClassVouch::Item_SaveCustom(db(), ui, false, item), ClassVouch::CustomItemResult::Created);
    DbQuery q = db().query(QStringLiteral("SELECT Items, IF5, IF6 FROM Items WHERE ItemCode = 'SH1'"));
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("Shirt"));
    QCOMPARE(q.text(1), QStringLiteral("Red"));      // the lower index of two matching names
    QVERIFY(q.text(2) != QLatin1String("XL"));        // a caption without "*" takes nothing
    QCOMPARE(ClassVouch::Item_SaveCustom(db(), ui, false, item), ClassVouch::CustomItemResult::AlreadyPresent);

    // A layout naming what is no column of the items is refused, not written into SQL.
    db().exec(QStringLiteral("INSERT INTO AddFields (FCaption, FLink, SNo, DefCode) VALUES ('Size*', 'IF6; DROP TABLE Items', 5, -6)"));
    item.siCode = QStringLiteral("SH2");
    item.sIName = QStringLiteral("Shirt 2");
    bool refused = false;
    try {
        ClassVouch::Item_SaveCustom(db(), ui, false, item);
    } catch (const ClassVouchError&) {
        refused = true;
    }
    QVERIFY(refused);
}

VELTO_DB_TEST_MAIN(TestClassVouchPosting)
#include "tst_classvouch_posting.moc"
