#include "common/StockQueries.h"
#include "core/Session.h"
#include "database/MasterProcedures.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// The stock and rate questions over a small company's books, on both engines.
class TestStockQueries : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stockInHand_data();
    void stockInHand();
    void balanceBeforeADate();
    void failuresAreNotZero();
    void closingRate_data();
    void closingRate();
    void closingRateFailureIsShown();
    void averageInwardRate_data();
    void averageInwardRate();
    void dateWisePrice_data();
    void dateWisePrice();
    void dateWisePriceTakesOnlyPriceColumns_data();
    void dateWisePriceTakesOnlyPriceColumns();
    void weightOfAStockGroup();
    void averagePaymentDays_data();
    void averagePaymentDays();

private:
    const Db& db() const { return m_f->db(); }
    // Tea: an opening of 2 in the main godown; bought 10 there on 1 April, 5.5 (batch B1) and 4
    // (batch B2) in the back store on 5 April; 3 sold from the main godown on 10 April; 1.5
    // of batch B1 reserved. Sugar: 4 bought for 10.5 and 1 sold.
    void books();

    std::unique_ptr<CompanyFixture> m_f;
    Session m_session;
    ScriptedUi m_ui;
};

namespace {

using Line = CompanyFixture::Line;

Currency money(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

} // namespace

void TestStockQueries::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
    m_session = Session();
    m_session.CompanyConnection = db();
    m_session.FYFrom = QDate(2024, 4, 1);
    m_ui.clear();
}

void TestStockQueries::cleanup()
{
    m_session = Session();
    m_f.reset();
}

void TestStockQueries::books()
{
    CompanyFixture& f = *m_f;
    db().exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, BatchNo, Open_Stock, Pkt_Op) VALUES (1, ?, '', 2, 1)"),
              {f.tea});
    f.post({CompanyFixture::kPurchaseFamily, QStringLiteral("1"), QDate(2024, 4, 1),
            {Line(f.tea, 10, money("100"), CompanyFixture::kMainGodown, {}, 0, 1)}});
    f.post({CompanyFixture::kPurchaseFamily, QStringLiteral("2"), QDate(2024, 4, 5),
            {Line(f.tea, 5.5, money("55"), f.backStore, QStringLiteral("B1"), 0, 2),
             Line(f.tea, 4, money("48"), f.backStore, QStringLiteral("B2"), 0, 1),
             Line(f.sugar, 4, money("10.5"))}});
    f.post({CompanyFixture::kSaleFamily, QStringLiteral("1"), QDate(2024, 4, 10),
            {Line(f.tea, 3, money("45"), CompanyFixture::kMainGodown, {}, 0, 1), Line(f.sugar, 1, money("4"))}});
    db().exec(QStringLiteral("UPDATE GodownItems SET ResvQty = 1.5, ResvPkt = 1 WHERE GdID = ? AND BatchNo = 'B1'"),
              {f.backStore});
}

void TestStockQueries::stockInHand_data()
{
    QTest::addColumn<bool>("total");     // GetItemStockBal, else GetGodownStock
    QTest::addColumn<bool>("useBatch");
    QTest::addColumn<QString>("godown"); // main, back, all (0), none (no row)
    QTest::addColumn<QString>("batch");
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("pkt");
    QTest::newRow("godown, batches off") << false << false << "main" << "B9" << 9.0 << 1.0;
    QTest::newRow("godown, batches off, every batch") << false << false << "back" << "B1" << 8.0 << 2.0;
    QTest::newRow("godown, one batch, reserve taken off") << false << true << "back" << "B1" << 4.0 << 1.0;
    QTest::newRow("godown, batch in other letters") << false << true << "back" << "b2" << 4.0 << 1.0;
    QTest::newRow("godown, batch without stock") << false << true << "back" << "B3" << 0.0 << 0.0;
    QTest::newRow("godown, no batch") << false << true << "main" << "" << 9.0 << 1.0;
    QTest::newRow("godown without a row") << false << false << "none" << "" << 0.0 << 0.0;
    QTest::newRow("item total") << true << false << "all" << "" << 17.0 << 3.0;
    QTest::newRow("item in a godown, every batch") << true << true << "back" << "B1" << 8.0 << 2.0;
    QTest::newRow("item in a godown without a row") << true << false << "none" << "" << 0.0 << 0.0;
}

void TestStockQueries::stockInHand()
{
    QFETCH(bool, total);
    QFETCH(bool, useBatch);
    QFETCH(QString, godown);
    QFETCH(QString, batch);
    QFETCH(double, qty);
    QFETCH(double, pkt);
    books();
    m_session.UseBatch = useBatch;
    const QHash<QString, int> godowns{{"main", CompanyFixture::kMainGodown}, {"back", m_f->backStore}, {"all", 0},
                                      {"none", 9999}};
    const int g = godowns.value(godown);
    if (total) {
        QCOMPARE(GetItemStockBal(db(), m_f->tea, g, false), qty);
        QCOMPARE(GetItemStockBal(db(), m_f->tea, g, true), pkt);
    } else {
        QCOMPARE(GetGodownStock(m_session, db(), false, m_f->tea, g, batch), qty);
        QCOMPARE(GetGodownStock(m_session, db(), true, m_f->tea, g, batch), pkt);
    }
}

void TestStockQueries::balanceBeforeADate()
{
    books();
    QCOMPARE(GetGdItemBalQty(db(), m_f->tea, 0, {}, QDate(2024, 4, 6)), 21.5);
    QCOMPARE(GetGdItemBalQtyPkt(db(), m_f->tea, 0, {}, QDate(2024, 4, 6)), 5.0);
    QCOMPARE(GetGdItemBalQty(db(), m_f->tea, m_f->backStore, QStringLiteral("B1"), QDate(2024, 4, 11)), 5.5);
}

void TestStockQueries::failuresAreNotZero()
{
    const QDate day(2024, 4, 6);
    QVERIFY_THROWS_EXCEPTION(DbError, GetGdItemBalQty(Db(), m_f->tea, 0, {}, day));
    QVERIFY_THROWS_EXCEPTION(DbError, GetGdItemBalQtyPkt(Db(), m_f->tea, 0, {}, day));
    QVERIFY_THROWS_EXCEPTION(DbError, GetGodownStock(m_session, Db(), false, m_f->tea, 1, {}));
    QVERIFY_THROWS_EXCEPTION(DbError, GetItemStockBal(Db(), m_f->tea, 0, false));
    QVERIFY_THROWS_EXCEPTION(DbError, GetAvgInwardRate(m_session, Db(), m_f->tea, 0, 0));
    QVERIFY_THROWS_EXCEPTION(DbError, GetTotWtIGr(Db(), 1));
    QVERIFY_THROWS_EXCEPTION(DbError, GetAvgPmtDays(m_session, Db(), m_f->party, false, false));
}

void TestStockQueries::closingRate_data()
{
    QTest::addColumn<bool>("tea");
    QTest::addColumn<QDate>("asOn");
    QTest::addColumn<double>("openingQty");
    QTest::addColumn<QString>("openingValue");
    QTest::addColumn<QString>("rate");
    // 7 of the opening left at 10 each, and the purchases at theirs: 273 / 26.5.
    QTest::newRow("opening covers the sale") << true << QDate(2024, 4, 30) << 10.0 << "100" << "10.3019";
    // The shortfall is valued at the average of the opening and the purchases: 223 / 21.5.
    QTest::newRow("sale beyond the opening") << true << QDate(2024, 4, 30) << 2.0 << "20" << "10.3721";
    // What was posted on the day counts: 303 / 29.5.
    QTest::newRow("as on the day of a purchase") << true << QDate(2024, 4, 5) << 10.0 << "100" << "10.2712";
    QTest::newRow("nothing in stock") << true << QDate(2024, 3, 31) << 0.0 << "0" << "0";
    // Short of stock after every purchase: nothing is left to value.
    QTest::newRow("short of stock") << false << QDate(2024, 4, 30) << -10.0 << "0" << "0";
}

void TestStockQueries::closingRate()
{
    QFETCH(bool, tea);
    QFETCH(QDate, asOn);
    QFETCH(double, openingQty);
    QFETCH(QString, openingValue);
    QFETCH(QString, rate);
    books();
    const std::optional<Currency> closing =
        GetStockRate(m_session, m_ui, tea ? m_f->tea : m_f->sugar, asOn, openingQty, *Currency::parse(openingValue));
    QVERIFY(closing);
    QCOMPARE(closing->toString(), rate);
    QCOMPARE(m_ui.messages(), QStringList());
}

void TestStockQueries::closingRateFailureIsShown()
{
    Session closed;
    closed.FYFrom = QDate(2024, 4, 1);
    QCOMPARE(GetStockRate(closed, m_ui, m_f->tea, QDate(2024, 4, 30), 1, Currency::fromInteger(10)),
             std::optional<Currency>());
    QCOMPARE(m_ui.messages().size(), 1);
}

void TestStockQueries::averageInwardRate_data()
{
    QTest::addColumn<bool>("tea");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("openingQty");
    QTest::addColumn<double>("openingValue");
    QTest::addColumn<double>("rate");
    QTest::newRow("three decimals") << true << 3 << 2.0 << 20.0 << 10.372;  // 223 / 21.5
    QTest::newRow("two decimals") << true << 2 << 2.0 << 20.0 << 10.37;
    QTest::newRow("half to even") << false << 2 << 0.0 << 0.0 << 2.62;      // 10.5 / 4, the sale left out
    QTest::newRow("no quantity") << false << 2 << -4.0 << 0.0 << 0.0;
}

void TestStockQueries::averageInwardRate()
{
    QFETCH(bool, tea);
    QFETCH(int, decimals);
    QFETCH(double, openingQty);
    QFETCH(double, openingValue);
    QFETCH(double, rate);
    books();
    m_session.QtyDecimals = decimals;
    m_session.RateDecimals = 4;
    QCOMPARE(GetAvgInwardRate(m_session, db(), tea ? m_f->tea : m_f->sugar, openingQty, openingValue), rate);
}

void TestStockQueries::dateWisePrice_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("price");
    QTest::newRow("before the first date") << "SalPrice" << QDate(2024, 3, 31) << "0";
    QTest::newRow("on the first date") << "SalPrice" << QDate(2024, 4, 1) << "10.5";
    QTest::newRow("between") << "SalPrice" << QDate(2024, 4, 9) << "10.5";
    QTest::newRow("on the second date") << "salprice" << QDate(2024, 4, 10) << "12";
    QTest::newRow("empty column") << "MRP" << QDate(2024, 4, 10) << "0";
    QTest::newRow("another price column") << "PurPrice" << QDate(2024, 5, 1) << "8.25";
}

void TestStockQueries::dateWisePrice()
{
    QFETCH(QString, column);
    QFETCH(QDate, day);
    QFETCH(QString, price);
    const QString insert = QStringLiteral("INSERT INTO ItemsDWDet (ItemID, EfDate, PurPrice, SalPrice, MRP) VALUES (?, ?, ?, ?, ?)");
    db().exec(insert, {m_f->tea, QDate(2024, 4, 1).startOfDay(), money("8").toVariant(), money("10.5").toVariant(),
                       money("15").toVariant()});
    db().exec(insert, {m_f->tea, QDateTime(QDate(2024, 4, 10), QTime(11, 30)), money("8.25").toVariant(),
                       money("12").toVariant(), QVariant()});
    db().exec(insert, {m_f->sugar, QDate(2024, 3, 1).startOfDay(), money("1").toVariant(), money("1").toVariant(),
                       money("1").toVariant()});
    QCOMPARE(GetItemDWValue(db(), m_f->tea, column, day).toString(), price);
}

void TestStockQueries::dateWisePriceTakesOnlyPriceColumns_data()
{
    QTest::addColumn<QString>("column");
    QTest::newRow("key") << "ItemID";
    QTest::newRow("no such column") << "SalesPrice";
    QTest::newRow("SQL") << "SalPrice FROM Items --";
}

void TestStockQueries::dateWisePriceTakesOnlyPriceColumns()
{
    QFETCH(QString, column);
    try {
        GetItemDWValue(db(), m_f->tea, column, QDate(2024, 4, 1));
        QFAIL("the column was taken");
    } catch (const DbError& e) {
        QCOMPARE(e.kind(), DbError::Kind::BadIdentifier);
        QCOMPARE(e.text(), column + QStringLiteral(" is not one of PurPrice, SalPrice, MRP, MSP, PurDisc, SalDisc."));
    }
}

void TestStockQueries::weightOfAStockGroup()
{
    books();
    up_SaveMasterReferenceParams group;
    group.Ref = QStringLiteral("Stock Groups");
    group.Particular = QStringLiteral("Beverages");
    group.UniField = group.Ref + group.Particular;
    const int beverages = up_SaveMasterReference(db(), group);
    db().exec(QStringLiteral("UPDATE Items SET GrID = ?, ItemWt = 0.5 WHERE ItemID = ?"), {beverages, m_f->tea});
    QCOMPARE(GetTotWtIGr(db(), beverages), 9.25);  // 0.5 x (2 + 19.5 - 3)
}

void TestStockQueries::averagePaymentDays_data()
{
    QTest::addColumn<bool>("byDueDate");
    QTest::addColumn<bool>("financialYear");
    QTest::addColumn<QString>("days");
    QTest::newRow("by due date") << true << false << "8";
    QTest::newRow("by bill date") << false << false << "14.67";
    QTest::newRow("by due date, this year") << true << true << "5.5";
    QTest::newRow("by bill date, this year") << false << true << "10.5";
}

void TestStockQueries::averagePaymentDays()
{
    QFETCH(bool, byDueDate);
    QFETCH(bool, financialYear);
    QFETCH(QString, days);
    const QString bill = QStringLiteral("INSERT INTO BillbyBill (Acct_Code, Link_ID, Ref, Amount, Balance, Vouch_Date, "
                                        "DueDate) VALUES (?, ?, ?, ?, 0, ?, ?) RETURNING ByBID");
    auto addBill = [&](QDate date, QDate due, const char* amount) {
        return db().scalar(bill, {m_f->party, 0, QStringLiteral("New Ref"), money(amount).toVariant(), date, due}).toInt();
    };
    auto settle = [&](int billId, QDate date, const char* amount) {
        db().scalar(bill, {m_f->party, billId, QStringLiteral("Agst Ref"), (-money(amount)).toVariant(), date, QDate()});
    };
    // Last year's bill: 23 days from its date, 13 from its due date. This year's: 20 and 10,
    // and 1 and 1.
    settle(addBill(QDate(2024, 3, 20), QDate(2024, 3, 30), "100"), QDate(2024, 4, 12), "100");
    settle(addBill(QDate(2024, 4, 10), QDate(2024, 4, 20), "50"), QDate(2024, 4, 30), "50");
    settle(addBill(QDate(2024, 4, 15), QDate(2024, 4, 15), "10"), QDate(2024, 4, 16), "10");
    QCOMPARE(GetAvgPmtDays(m_session, db(), m_f->party, byDueDate, financialYear).toString(), days);
}

VELTO_DB_TEST_MAIN(TestStockQueries)
#include "tst_stockqueries.moc"
