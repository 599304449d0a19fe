#include "common/WebOrderImport.h"
#include "database/BuiltinSchema.h"
#include "database/PostingProcedures.h"
#include "database/SchemaUpgrader.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

#include <QDateTime>

namespace {

const QString kServer = QStringLiteral("weborders.example:5432");

// A date-time as both engines hand it back, to the second.
QString stamp(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString().left(19).replace(u'T', u' ');
}

} // namespace

// The web orders taken into a company, on both engines: a second database of the company's
// kind stands in for the web-order server. Every order is taken in once, whatever fails on
// the way and however often the import runs.
class TestWebOrderImport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void ordersBecomeVouchersWithTheirLines();
    void deletingTheWebCopies();
    void aFailureLeavesTheOrderWaitingAndNothingIsTakenTwice_data();
    void aFailureLeavesTheOrderWaitingAndNothingIsTakenTwice();
    void anOrderWhoseMarkWasLostIsOnlyMarked();
    void anOrderLackingAValueStopsTheRun_data();
    void anOrderLackingAValueStopsTheRun();

private:
    // A waiting order of the web-order database; its key.
    int addOrder(const QString& number, const QString& user = QStringLiteral("ravi traders"), int status = 1);
    void addLine(int order, int serial, const QVariant& qty, const QString& particular = QStringLiteral("Tea"));
    int run(WebOrderImport::SaveHeader save = {}, bool deleteCopies = false);
    int companyVouchers() const;
    QList<int> webStatuses() const;

    std::unique_ptr<CompanyFixture> m_company;
    std::unique_ptr<TestDatabase> m_web;
};

void TestWebOrderImport::initTestCase()
{
    m_company = std::make_unique<CompanyFixture>();
    QVERIFY(m_company->ready());
    m_web = std::make_unique<TestDatabase>();
    SchemaUpgrader(m_web->db(), BuiltinSchema::database(SchemaModel::DatabaseKind::Company)).apply();
}

void TestWebOrderImport::init()
{
    for (const Db* db : {&m_company->db(), &m_web->db()})
        for (const char* table : {"LedgerInv", "Vouchers", "WebOrderImports"})
            db->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
}

void TestWebOrderImport::cleanupTestCase()
{
    m_web.reset();
    m_company.reset();
}

int TestWebOrderImport::addOrder(const QString& number, const QString& user, int status)
{
    const Db& web = m_web->db();
    web.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Pmt_Mode, Vouch_Date, Vouch_Num, MVouch_Num, Form_Recd, UVNo, "
                            "Bank_Date, Ac_Code, ExReg, lUser, Field1, Field2, Field3, Field4, Field5, TotQty, CurID, "
                            "ExchRate, BAmt, Narr, iStatus) VALUES (16, '3', ?, ?, ?, '', ?, ?, ?, 0, ?, 'web', '', '', "
                            "'', '', 2, 0, 1, 250.5, 'from the shop', ?)"),
             {QDateTime(QDate(2025, 6, 3), QTime(18, 45, 12)), number.toInt(), number, QStringLiteral("16-W") + number,
              QDate(2025, 6, 3), m_company->party, user, status});
    return web.scalar(QStringLiteral("SELECT Intr_Link FROM Vouchers WHERE MVouch_Num = ?"), {number}).toInt();
}

void TestWebOrderImport::addLine(int order, int serial, const QVariant& qty, const QString& particular)
{
    m_web->db().exec(QStringLiteral("INSERT INTO LedgerInv (Intr_Link, LedISN, V_Date, Particular, ItemID, Rate, MRP, TaI, "
                                    "VAmt, VQty) VALUES (?, ?, ?, ?, ?, 12.5, 15, 'I', 125.25, ?)"),
                     {order, serial, QDateTime(QDate(2025, 6, 3), QTime(18, 45, 12)), particular, m_company->tea, qty});
}

int TestWebOrderImport::run(WebOrderImport::SaveHeader save, bool deleteCopies)
{
    if (!save)
        save = [](const Db& company, up_SaveVoucherParams& header) { return up_SaveVoucher(company, header); };
    return WebOrderImport{m_web->db(), m_company->db(), kServer, save, deleteCopies, 3, 7}.run();
}

int TestWebOrderImport::companyVouchers() const
{
    return m_company->db().scalar(QStringLiteral("SELECT COUNT(*) FROM Vouchers")).toInt();
}

QList<int> TestWebOrderImport::webStatuses() const
{
    QList<int> statuses;
    DbQuery q = m_web->db().query(QStringLiteral("SELECT iStatus FROM Vouchers ORDER BY Intr_Link"));
    while (q.next())
        statuses << q.value(0).toInt();
    return statuses;
}

void TestWebOrderImport::ordersBecomeVouchersWithTheirLines()
{
    const int first = addOrder(QStringLiteral("101"));
    addLine(first, 1, 10);
    addLine(first, 2, 4.5, QStringLiteral("Tea dust"));
    addOrder(QStringLiteral("102"), QStringLiteral(""));
    addOrder(QStringLiteral("103"), QStringLiteral("RAVI TRADERS"), 2);  // taken before

    QCOMPARE(run(), 2);
    QCOMPARE(webStatuses(), (QList<int>{2, 2, 2}));
    const Db& company = m_company->db();
    DbQuery v = company.query(QStringLiteral("SELECT MVouch_Num, DefCode, Ac_Code, iStatus, sManID, Narr, Field1, "
                                             "Location_Code, Terminal_ID, Vouch_Date, Intr_Link FROM Vouchers "
                                             "ORDER BY MVouch_Num"));
    QVERIFY(v.next());
    QCOMPARE(v.text(0), QStringLiteral("101"));
    QCOMPARE(v.value(1).toInt(), 16);
    QCOMPARE(v.value(2).toInt(), m_company->party);
    QCOMPARE(v.value(3).toInt(), 1);
    // The salesman is the account the order names, written in any case.
    QCOMPARE(v.value(4).toInt(), m_company->party);
    QCOMPARE(v.text(5), QString());
    QCOMPARE(v.text(6), QStringLiteral("web"));
    QCOMPARE(v.value(7).toInt(), 3);
    QCOMPARE(v.value(8).toInt(), 7);
    QCOMPARE(stamp(v.value(9)), QStringLiteral("2025-06-03 18:45:12"));
    const int link = v.value(10).toInt();
    QVERIFY(v.next());
    QCOMPARE(v.text(0), QStringLiteral("102"));
    QCOMPARE(v.value(4).toInt(), 0);  // no user named: no salesman
    QVERIFY(!v.next());

    DbQuery l = company.query(QStringLiteral("SELECT LedISN, V_Date, Particular, ItemID, Rate, MRP, TaI, VAmt, VQty "
                                             "FROM LedgerInv WHERE Intr_Link = ? ORDER BY LedISN"),
                              {link});
    QVERIFY(l.next());
    QCOMPARE(l.value(0).toInt(), 1);
    QCOMPARE(stamp(l.value(1)), QStringLiteral("2025-06-03 18:45:12"));
    QCOMPARE(l.text(2), QStringLiteral("Tea"));
    QCOMPARE(l.value(3).toInt(), m_company->tea);
    QCOMPARE(l.value(4).toDouble(), 12.5);
    QCOMPARE(l.value(5).toDouble(), 15.0);
    QCOMPARE(l.text(6), QStringLiteral("I"));
    QCOMPARE(l.value(7).toDouble(), 125.25);
    QCOMPARE(l.value(8).toDouble(), 10.0);
    QVERIFY(l.next());
    QCOMPARE(l.value(8).toDouble(), 4.5);
    QVERIFY(!l.next());
    QCOMPARE(company.scalar(QStringLiteral("SELECT COUNT(*) FROM LedgerInv")).toInt(), 2);

    // Nothing waits any more: a second run takes nothing.
    QCOMPARE(run(), 0);
    QCOMPARE(companyVouchers(), 2);
}

void TestWebOrderImport::deletingTheWebCopies()
{
    const int order = addOrder(QStringLiteral("201"));
    addLine(order, 1, 3);
    QCOMPARE(run({}, true), 1);
    QCOMPARE(m_web->db().scalar(QStringLiteral("SELECT COUNT(*) FROM Vouchers")).toInt(), 0);
    QCOMPARE(m_web->db().scalar(QStringLiteral("SELECT COUNT(*) FROM LedgerInv")).toInt(), 0);
    QCOMPARE(companyVouchers(), 1);
}

void TestWebOrderImport::aFailureLeavesTheOrderWaitingAndNothingIsTakenTwice_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("an item line without its quantity") << QStringLiteral("line");
    QTest::newRow("the voucher save fails after writing") << QStringLiteral("save");
    QTest::newRow("the voucher save saves nothing") << QStringLiteral("nothing");
}

void TestWebOrderImport::aFailureLeavesTheOrderWaitingAndNothingIsTakenTwice()
{
    QFETCH(QString, failure);
    const int first = addOrder(QStringLiteral("301"));
    addLine(first, 1, 1);
    const int second = addOrder(QStringLiteral("302"));
    addLine(second, 1, failure == u"line" ? QVariant() : QVariant(2));
    addOrder(QStringLiteral("303"));

    bool failNow = true;
    const WebOrderImport::SaveHeader save = [&](const Db& company, up_SaveVoucherParams& header) -> qint32 {
        if (failNow && header.MVouch_Num == u"302") {
            if (failure == u"nothing")
                return 0;
            if (failure == u"save") {
                up_SaveVoucher(company, header);
                company.exec(QStringLiteral("INSERT INTO NoSuchTable VALUES (1)"));
            }
        }
        return up_SaveVoucher(company, header);
    };
    if (failure == u"nothing") {
        QCOMPARE(run(save), 2);
    } else {
        bool failed = false;
        try {
            run(save);
        } catch (const std::exception&) {
            failed = true;
        }
        QVERIFY(failed);
    }
    // The order that failed has left nothing behind and still waits; the one before it is
    // taken in and marked.
    QCOMPARE(m_company->db().scalar(QStringLiteral("SELECT COUNT(*) FROM Vouchers WHERE MVouch_Num = '302'")).toInt(), 0);
    QCOMPARE(webStatuses().mid(0, 2), (QList<int>{2, 1}));

    failNow = false;
    if (failure == u"line")
        m_web->db().exec(QStringLiteral("UPDATE LedgerInv SET VQty = 2 WHERE Intr_Link = ?"), {second});
    run(save);
    run(save);
    QCOMPARE(webStatuses(), (QList<int>{2, 2, 2}));
    DbQuery q = m_company->db().query(QStringLiteral("SELECT MVouch_Num, COUNT(*) FROM Vouchers GROUP BY MVouch_Num "
                                                     "ORDER BY MVouch_Num"));
    QStringList taken;
    while (q.next())
        taken << q.text(0) + u'x' + q.text(1);
    QCOMPARE(taken, (QStringList{"301x1", "302x1", "303x1"}));
    QCOMPARE(m_company->db().scalar(QStringLiteral("SELECT COUNT(*) FROM LedgerInv")).toInt(), 2);
}

void TestWebOrderImport::anOrderWhoseMarkWasLostIsOnlyMarked()
{
    // The voucher was written and noted, but the web-order server never learnt it.
    const int order = addOrder(QStringLiteral("401"));
    m_company->db().exec(QStringLiteral("INSERT INTO WebOrderImports (WebServer, WebLink, Intr_Link) VALUES (?, ?, 99)"),
                         {kServer, order});
    QCOMPARE(run(), 0);
    QCOMPARE(companyVouchers(), 0);
    QCOMPARE(webStatuses(), QList<int>{2});
}

void TestWebOrderImport::anOrderLackingAValueStopsTheRun_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("message");
    QTest::newRow("header") << QStringLiteral("Bank_Date") << QStringLiteral("The web order %1 has no Bank_Date.");
    QTest::newRow("line") << QStringLiteral("Rate") << QStringLiteral("An item line of the web order %1 has no Rate.");
}

void TestWebOrderImport::anOrderLackingAValueStopsTheRun()
{
    QFETCH(QString, column);
    QFETCH(QString, message);
    const int order = addOrder(QStringLiteral("501"));
    addLine(order, 1, 1);
    m_web->db().exec(QStringLiteral("UPDATE %1 SET %2 = NULL")
                         .arg(column == u"Rate" ? QStringLiteral("LedgerInv") : QStringLiteral("Vouchers"), column));
    QString told;
    try {
        run();
    } catch (const std::runtime_error& e) {
        told = QString::fromUtf8(e.what());
    }
    QCOMPARE(told, message.arg(order));
    QCOMPARE(companyVouchers(), 0);
    QCOMPARE(webStatuses(), QList<int>{1});
}

VELTO_DB_TEST_MAIN(TestWebOrderImport)
#include "tst_weborderimport.moc"
