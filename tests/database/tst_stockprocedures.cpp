#include "database/MasterProcedures.h"
#include "database/StockProcedures.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

// The stock and payment queries over a small company's books.
class TestStockProcedures : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void balanceBeforeADate_data();
    void balanceBeforeADate();
    void weightInStockOfAGroupTree();
    void averagePaymentDays_data();
    void averagePaymentDays();

private:
    const Db& db() const { return m_f->db(); }
    std::unique_ptr<CompanyFixture> m_f;
};

namespace {

using Line = CompanyFixture::Line;

Currency money(qint64 units)
{
    return Currency::fromInteger(units);
}

} // namespace

void TestStockProcedures::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
}

void TestStockProcedures::cleanup()
{
    m_f.reset();
}

void TestStockProcedures::balanceBeforeADate_data()
{
    QTest::addColumn<bool>("backStore");  // else godown 0 (all) unless mainOnly
    QTest::addColumn<bool>("mainOnly");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QDate>("before");
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("pkt");
    QTest::newRow("opening only") << false << false << QString() << QDate(2024, 4, 1) << 2.0 << 1.0;
    QTest::newRow("after the first purchase") << false << false << QString() << QDate(2024, 4, 2) << 12.0 << 2.0;
    QTest::newRow("a line on the day does not count") << false << false << QString() << QDate(2024, 4, 5) << 12.0 << 2.0;
    QTest::newRow("after the second purchase") << false << false << QString() << QDate(2024, 4, 6) << 17.5 << 4.0;
    QTest::newRow("after the sale") << false << false << QString() << QDate(2024, 4, 11) << 14.5 << 3.0;
    QTest::newRow("main godown") << false << true << QString() << QDate(2024, 4, 11) << 9.0 << 1.0;
    QTest::newRow("back store") << true << false << QString() << QDate(2024, 4, 11) << 5.5 << 2.0;
    QTest::newRow("batch in other letters") << false << false << QStringLiteral("b1") << QDate(2024, 4, 11) << 5.5 << 2.0;
    QTest::newRow("batch without stock") << false << false << QStringLiteral("B2") << QDate(2024, 4, 11) << 0.0 << 0.0;
}

void TestStockProcedures::balanceBeforeADate()
{
    QFETCH(bool, backStore);
    QFETCH(bool, mainOnly);
    QFETCH(QString, batch);
    QFETCH(QDate, before);
    QFETCH(double, qty);
    QFETCH(double, pkt);
    CompanyFixture& f = *m_f;
    db().exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, BatchNo, Open_Stock, Pkt_Op) VALUES (1, ?, '', 2, 1)"), {f.tea});
    f.post({CompanyFixture::kPurchaseFamily, QStringLiteral("1"), QDate(2024, 4, 1),
            {Line(f.tea, 10, money(100), CompanyFixture::kMainGodown, {}, 0, 1), Line(f.sugar, 50, money(50))}});
    f.post({CompanyFixture::kPurchaseFamily, QStringLiteral("2"), QDate(2024, 4, 5),
            {Line(f.tea, 5.5, money(55), f.backStore, QStringLiteral("B1"), 0, 2)}});
    f.post({CompanyFixture::kSaleFamily, QStringLiteral("1"), QDate(2024, 4, 10),
            {Line(f.tea, 3, money(45), CompanyFixture::kMainGodown, {}, 0, 1)}});

    const int godown = backStore ? f.backStore : mainOnly ? CompanyFixture::kMainGodown : 0;
    double balance = -1;
    Get_GdItemBalQty(db(), f.tea, godown, batch, before, balance);
    QCOMPARE(balance, qty);
    double packets = -1;
    Get_GdItemBalQtyPkt(db(), f.tea, godown, batch, before, packets);
    QCOMPARE(packets, pkt);
}

void TestStockProcedures::weightInStockOfAGroupTree()
{
    CompanyFixture& f = *m_f;
    auto group = [&](const QString& name, int father) {
        up_SaveMasterReferenceParams p;
        p.Ref = QStringLiteral("Stock Groups");
        p.Particular = name;
        p.UniField = p.Ref + name;
        p.Father = father;
        return up_SaveMasterReference(db(), p);
    };
    const int beverages = group(QStringLiteral("Beverages"), 0);
    const int hot = group(QStringLiteral("Hot"), beverages);
    const int leaf = group(QStringLiteral("Leaf"), hot);
    const int other = group(QStringLiteral("Other"), 0);
    up_SaveMasterItems_NParams coffee;
    coffee.Items = QStringLiteral("Coffee");
    const int coffeeId = up_SaveMasterItems_N(db(), coffee);

    db().exec(QStringLiteral("UPDATE Items SET GrID = ?, ItemWt = 0.25 WHERE ItemID = ?"), {leaf, f.tea});
    db().exec(QStringLiteral("UPDATE Items SET GrID = ?, ItemWt = 2 WHERE ItemID = ?"), {beverages, f.sugar});
    db().exec(QStringLiteral("UPDATE Items SET GrID = ?, ItemWt = 5 WHERE ItemID = ?"), {hot, coffeeId});
    db().exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, Open_Stock) VALUES (1, ?, 1.5)"), {f.tea});
    f.post({CompanyFixture::kPurchaseFamily, QStringLiteral("1"), QDate(2024, 4, 1),
            {Line(f.tea, 12.23, money(100)), Line(f.sugar, 3, money(30))}});
    // An item below zero weighs nothing.
    f.post({CompanyFixture::kSaleFamily, QStringLiteral("1"), QDate(2024, 4, 2), {Line(coffeeId, 4, money(40))}});

    DecimalDigits weight;
    sp_GetTotWtIGr(db(), beverages, weight);
    QCOMPARE(weight.toPlainString(), QStringLiteral("9.43"));  // 0.25 x 13.73 = 3.4325, + 2 x 3
    sp_GetTotWtIGr(db(), hot, weight);
    QCOMPARE(weight.toPlainString(), QStringLiteral("3.43"));
    sp_GetTotWtIGr(db(), other, weight);
    QCOMPARE(weight.toPlainString(), QStringLiteral("0"));

    // A loop in the tree ends; each group counts once.
    db().exec(QStringLiteral("UPDATE Reference SET Father = ? WHERE Ref_ID = ?"), {leaf, beverages});
    sp_GetTotWtIGr(db(), hot, weight);
    QCOMPARE(weight.toPlainString(), QStringLiteral("9.43"));
}

void TestStockProcedures::averagePaymentDays_data()
{
    QTest::addColumn<int>("procedure");  // 0 _DD, 1 _VD, 2 _DDFY, 3 _VDFY
    QTest::addColumn<bool>("party");
    QTest::addColumn<QString>("days");
    QTest::newRow("by due date") << 0 << true << QStringLiteral("8");
    QTest::newRow("by bill date") << 1 << true << QStringLiteral("14.67");
    QTest::newRow("by due date, this year") << 2 << true << QStringLiteral("5.5");
    QTest::newRow("by bill date, this year") << 3 << true << QStringLiteral("10.5");
    QTest::newRow("no settled bill") << 1 << false << QStringLiteral("0");
}

void TestStockProcedures::averagePaymentDays()
{
    QFETCH(int, procedure);
    QFETCH(bool, party);
    QFETCH(QString, days);
    CompanyFixture& f = *m_f;
    const QString bill = QStringLiteral("INSERT INTO BillbyBill (Acct_Code, Link_ID, Ref, Amount, Balance, Vouch_Date, DueDate) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING ByBID");
    auto addBill = [&](int account, QDate date, QDate due, qint64 amount, qint64 open) {
        return db().scalar(bill, {account, 0, QStringLiteral("New Ref"), money(amount).toVariant(), money(open).toVariant(),
                                  date, due})
            .toInt();
    };
    auto settle = [&](int account, int billId, QDate date, qint64 amount) {
        db().scalar(bill, {account, billId, QStringLiteral("Agst Ref"), money(-amount).toVariant(), money(0).toVariant(), date, QDate()});
    };
    // Last year's bill: 23 days from its date, 13 from its due date, to its last settlement.
    const int old = addBill(f.party, QDate(2024, 3, 20), QDate(2024, 3, 30), 100, 0);
    settle(f.party, old, QDate(2024, 4, 5), 60);
    settle(f.party, old, QDate(2024, 4, 12), 40);
    // This year's: 20 and 10 days, and 1 and 1 day.
    const int april = addBill(f.party, QDate(2024, 4, 10), QDate(2024, 4, 20), 50, 0);
    settle(f.party, april, QDate(2024, 4, 30), 50);
    const int quick = addBill(f.party, QDate(2024, 4, 15), QDate(2024, 4, 15), 10, 0);
    settle(f.party, quick, QDate(2024, 4, 16), 10);
    // Not settled yet, settled by nothing, or another account's: left out.
    const int open = addBill(f.party, QDate(2024, 4, 1), QDate(2024, 4, 2), 70, 30);
    settle(f.party, open, QDate(2024, 6, 1), 40);
    addBill(f.party, QDate(2024, 4, 1), QDate(2024, 4, 1), 0, 0);
    const int goods = addBill(f.goods, QDate(2024, 4, 1), QDate(2024, 4, 1), 5, 0);
    settle(f.goods, goods, QDate(2025, 1, 1), 5);
    if (!party)
        db().exec(QStringLiteral("DELETE FROM BillbyBill WHERE Acct_Code = ?"), {f.goods});

    using Procedure = void (*)(const Db&, int, const QDate&, DecimalDigits&);
    const Procedure procedures[] = {sp_GetAvgPmtDays_DD, sp_GetAvgPmtDays_VD, sp_GetAvgPmtDays_DDFY, sp_GetAvgPmtDays_VDFY};
    DecimalDigits average = DecimalDigits::fromScaled(-1, 0);
    procedures[procedure](db(), party ? f.party : f.goods, QDate(2024, 4, 1), average);
    QCOMPARE(average.toPlainString(), days);
}

VELTO_DB_TEST_MAIN(TestStockProcedures)
#include "tst_stockprocedures.moc"
