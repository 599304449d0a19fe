#include "common/StockValuation.h"
#include "database/MasterProcedures.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

// The valued stock of one item over a period, on both engines: the opening taken first,
// then each valuation code for a shortfall, and which movements the period and place take.
class TestStockValuation : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void closingStock_data();
    void closingStock();
    void godownListOfOtherThanIdsIsRefused();

private:
    const Db& db() const { return m_f->db(); }
    void post(int family, const QDateTime& when, const QList<CompanyFixture::Line>& lines);
    void books(const QString& scenario);

    std::unique_ptr<CompanyFixture> m_f;
    int m_shed = 0;
};

namespace {

using Line = CompanyFixture::Line;
constexpr int kTransferFamily = 21;

Currency money(qint64 units)
{
    return Currency::fromInteger(units);
}

QDateTime at(int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2024, month, day), QTime(hour, minute, second));
}

} // namespace

void TestStockValuation::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
    up_SaveMasterReferenceParams shed;
    shed.Ref = QStringLiteral("Godown");
    shed.Particular = QStringLiteral("Shed");
    shed.UniField = QStringLiteral("GodownShed");
    m_shed = up_SaveMasterReference(db(), shed);
}

void TestStockValuation::cleanup()
{
    m_f.reset();
}

void TestStockValuation::post(int family, const QDateTime& when, const QList<Line>& lines)
{
    static int number = 0;
    const int link = m_f->post({family, QString::number(++number), when.date(), lines});
    // The voucher windows keep the day only; a time of day is what a synchronised branch may bring.
    for (int gid : m_f->gids(link))
        db().exec(QStringLiteral("UPDATE GDLedger SET VDate = ? WHERE GID = ?"), {when, gid});
}

void TestStockValuation::books(const QString& scenario)
{
    const int tea = m_f->tea;
    const int main = CompanyFixture::kMainGodown;
    const int back = m_f->backStore;
    const int sale = CompanyFixture::kSaleFamily;
    const int purchase = CompanyFixture::kPurchaseFamily;
    if (scenario == u"sale 4, buy 5") {
        post(sale, at(4, 2), {Line(tea, 4, money(40))});
        post(purchase, at(4, 3), {Line(tea, 5, money(60))});
    } else if (scenario == u"worked") {
        post(sale, at(4, 2), {Line(tea, 15, money(150))});
        post(purchase, at(4, 3), {Line(tea, 4, money(48))});
        post(purchase, at(4, 4), {Line(tea, 6, money(78))});
        post(purchase, at(4, 5), {Line(tea, 5, money(70))});
    } else if (scenario == u"buy 5") {
        post(purchase, at(4, 3), {Line(tea, 5, money(60))});
    } else if (scenario == u"sale 12") {
        post(sale, at(4, 2), {Line(tea, 12, money(120))});
    } else if (scenario == u"transfer") {
        post(kTransferFamily, at(4, 2), {Line(tea, -3, money(-30), main), Line(tea, 3, money(30), back)});
    } else if (scenario == u"batches") {
        post(purchase, at(4, 2),
             {Line(tea, 4, money(40), back, QStringLiteral("B1")), Line(tea, 6, money(66), back, QStringLiteral("B2")),
              Line(tea, 5, money(55), m_shed, QStringLiteral("B1")), Line(tea, 2, money(20), main, QStringLiteral("B1"))});
    } else if (scenario == u"times") {
        post(purchase, at(4, 1, 23, 59), {Line(tea, 1, money(10))});
        post(purchase, at(4, 10, 12), {Line(tea, 2, money(20))});
        post(purchase, at(4, 10, 12, 0, 1), {Line(tea, 4, money(40))});
        post(purchase, at(3, 31, 23, 59, 59), {Line(tea, 8, money(80))});
    }
}

void TestStockValuation::closingStock_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("godown");  // all, main, back, list (back and shed)
    QTest::addColumn<QString>("batch");
    QTest::addColumn<double>("openingQty");
    QTest::addColumn<double>("openingValue");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("value");
    const QDateTime end = at(4, 30, 23, 59, 59);
    for (int code = 1; code <= 5; ++code) {
        QTest::addRow("no movements, code %d", code) << "none" << code << "all" << "" << 10.0 << 100.0 << end << 10.0 << 100.0;
        QTest::addRow("nothing at all, code %d", code) << "none" << code << "all" << "" << 0.0 << 0.0 << end << 0.0 << 0.0;
    }
    // The opening covers the sale: 6 at 10, then the purchase at its amount.
    QTest::newRow("opening covers") << "sale 4, buy 5" << 2 << "all" << "" << 10.0 << 100.0 << end << 11.0 << 120.0;
    QTest::newRow("worked, first in first out") << "worked" << 2 << "all" << "" << 10.0 << 100.0 << end << 10.0 << 135.0;
    QTest::newRow("worked, average") << "worked" << 1 << "all" << "" << 10.0 << 100.0 << end << 10.0 << 118.4;
    QTest::newRow("worked, standard cost") << "worked" << 4 << "all" << "" << 10.0 << 100.0 << end << 10.0 << 118.4;
    QTest::newRow("worked, MRP") << "worked" << 3 << "all" << "" << 10.0 << 100.0 << end << -5.0 << 0.0;
    QTest::newRow("purchases only, average") << "buy 5" << 1 << "all" << "" << 0.0 << 0.0 << end << 5.0 << 60.0;
    QTest::newRow("purchases only, first in") << "buy 5" << 2 << "all" << "" << 0.0 << 0.0 << end << 5.0 << 60.0;
    QTest::newRow("purchases only, MRP") << "buy 5" << 3 << "all" << "" << 0.0 << 0.0 << end << 0.0 << 0.0;
    QTest::newRow("short, first in") << "sale 12" << 2 << "all" << "" << 10.0 << 100.0 << end << -2.0 << 0.0;
    QTest::newRow("short, average") << "sale 12" << 1 << "all" << "" << 10.0 << 100.0 << end << -2.0 << 0.0;
    QTest::newRow("transfer, every godown") << "transfer" << 1 << "all" << "" << 10.0 << 100.0 << end << 10.0 << 100.0;
    QTest::newRow("transfer, out of a godown") << "transfer" << 1 << "main" << "" << 10.0 << 100.0 << end << 7.0 << 70.0;
    QTest::newRow("transfer, into a godown") << "transfer" << 1 << "back" << "" << 1.0 << 10.0 << end << 4.0 << 40.0;
    QTest::newRow("every godown, batch not used") << "batches" << 1 << "all" << "B1" << 0.0 << 0.0 << end << 17.0 << 181.0;
    QTest::newRow("godown list and batch") << "batches" << 1 << "list" << "B1" << 0.0 << 0.0 << end << 9.0 << 95.0;
    QTest::newRow("godown and batch in other letters") << "batches" << 2 << "back" << "b2" << 0.0 << 0.0 << end << 6.0 << 66.0;
    QTest::newRow("period ends before it begins") << "worked" << 2 << "all" << "" << 10.0 << 100.0 << at(3, 31, 23, 59, 59)
                                                  << 10.0 << 100.0;
    QTest::newRow("period ends before it begins, short") << "worked" << 2 << "all" << "" << -2.0 << 0.0
                                                         << at(3, 31, 23, 59, 59) << -2.0 << 0.0;
    // The first day counts at any hour, the last to the second.
    QTest::newRow("ends of the period") << "times" << 2 << "all" << "" << 0.0 << 0.0 << at(4, 10, 12) << 3.0 << 30.0;
}

void TestStockValuation::closingStock()
{
    QFETCH(QString, scenario);
    QFETCH(int, code);
    QFETCH(QString, godown);
    QFETCH(QString, batch);
    QFETCH(double, openingQty);
    QFETCH(double, openingValue);
    QFETCH(QDateTime, to);
    QFETCH(double, qty);
    QFETCH(double, value);
    books(scenario);
    const QHash<QString, int> godowns{{"all", 0}, {"main", CompanyFixture::kMainGodown}, {"back", m_f->backStore},
                                      {"list", -1}};
    const QString list = QStringLiteral("%1, %2").arg(m_f->backStore).arg(m_shed);
    const ClassRep::StockValue closing = ClassRep::GetStockValue(db(), quint8(code), m_f->tea, openingQty, openingValue,
                                                                 QDate(2024, 4, 1), to, godowns.value(godown), batch, list);
    QCOMPARE(closing.dclQty, qty);
    QCOMPARE(closing.dClValue, value);
}

void TestStockValuation::godownListOfOtherThanIdsIsRefused()
{
    try {
        ClassRep::GetStockValue(db(), 1, m_f->tea, 0, 0, QDate(2024, 4, 1), at(4, 30), -1, {},
                                QStringLiteral("2, 3) OR (1 = 1"));
        QFAIL("the list was taken");
    } catch (const DbError& e) {
        QCOMPARE(e.text(), QStringLiteral("The godown list 2, 3) OR (1 = 1 holds 3) OR (1 = 1, which is no godown."));
    }
    // An empty list takes no godown.
    const ClassRep::StockValue none =
        ClassRep::GetStockValue(db(), 1, m_f->tea, 4, 40, QDate(2024, 4, 1), at(4, 30), -1, {}, QString());
    QCOMPARE(none.dclQty, 4.0);
    QCOMPARE(none.dClValue, 40.0);
}

VELTO_DB_TEST_MAIN(TestStockValuation)
#include "tst_stockvaluation.moc"
