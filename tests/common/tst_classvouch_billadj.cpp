#include "common/ClassVouch.h"
#include "platform/DbTransaction.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

// The offer of an account's open bills, read into the grid model a voucher window shows.
class TestClassVouchBillAdj : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void offersOpenBills_data();
    void offersOpenBills();
    void accountWithoutOpenBillsKeepsTheEmptyRow();

private:
    std::unique_ptr<CompanyFixture> m_f;
    QList<qint32> m_bills;  // S1, S2, S3, the opening bill
};

namespace {

void save(const Db& db, qint32 acct, qint32 link, QDate date, const QStringList& row, const QString& linkTo = {},
          bool pdc = false)
{
    Grid g;
    g.setCols(5);
    g.setRows(1);
    g.AddItem(row.join(u'\t'));
    ListBox links;
    links.AddItem(QStringLiteral("0"));
    links.AddItem(linkTo);
    DbTransaction t(db);
    ClassVouch::SaveBillByBill(db, g, links, {acct, link, date, 6, QString::number(link), pdc, {}, {}});
    t.commit();
}

qint32 lastRef(const Db& db)
{
    return db.scalar(QStringLiteral("SELECT MAX(ByBID) FROM BillbyBill")).toInt();
}

// The offer as "Description|Vouch Date|Amount|Dr/Cr=ByBID" per row.
QStringList offered(const Grid& g, const ListBox& links)
{
    QStringList rows;
    for (int r = 1; r < g.Rows(); ++r) {
        rows << QStringLiteral("%1|%2|%3|%4=%5")
                    .arg(g.TextMatrix(r, 0), g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 3))
                    .arg(g.RowData(r));
        if (g.RowData(r) != 0 && links.List(r) != QString::number(g.RowData(r)))
            rows.last() += QStringLiteral(" (list says %1)").arg(links.List(r));
    }
    return rows;
}

} // namespace

void TestClassVouchBillAdj::initTestCase()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
    const Db& db = m_f->db();
    const qint32 p = m_f->party;
    save(db, p, 11, QDate(2024, 5, 6), {QStringLiteral("New Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1000"), QStringLiteral("Dr")});
    m_bills << lastRef(db);
    save(db, p, 12, QDate(2024, 4, 2), {QStringLiteral("Advance"), QStringLiteral("S2"), QString(), QStringLiteral("250.5"), QStringLiteral("Cr")});
    m_bills << lastRef(db);
    save(db, p, 13, QDate(2024, 4, 3), {QStringLiteral("New Ref"), QStringLiteral("S3"), QString(), QStringLiteral("100"), QStringLiteral("Dr")});
    m_bills << lastRef(db);
    save(db, p, 14, QDate(2024, 4, 4), {QStringLiteral("Agst Ref"), QStringLiteral("S3"), QString(), QStringLiteral("100"), QStringLiteral("Cr")},
         QString::number(m_bills[2]));
    save(db, p, 0, QDate(2024, 4, 1), {QStringLiteral("New Ref"), QStringLiteral("Opening Balance"), QString(), QStringLiteral("10"), QStringLiteral("Dr")});
    m_bills << lastRef(db);
    // A post-dated receipt for all of S1; another account's bill.
    save(db, p, 15, QDate(2024, 5, 7), {QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1000"), QStringLiteral("Cr")},
         QString::number(m_bills[0]), true);
    save(db, m_f->goods, 16, QDate(2024, 4, 1), {QStringLiteral("New Ref"), QStringLiteral("G1"), QString(), QStringLiteral("5"), QStringLiteral("Dr")});
}

void TestClassVouchBillAdj::cleanupTestCase()
{
    m_f.reset();
}

void TestClassVouchBillAdj::offersOpenBills_data()
{
    QTest::addColumn<QString>("side");
    QTest::addColumn<bool>("usePDC");
    QTest::addColumn<qint32>("editing");
    QTest::addColumn<QStringList>("expected");  // "%0".."%3" stand for the bills' ids

    const QString opening = QStringLiteral("Opening Balance|01/04/2024|10.00|Dr=%3");
    const QString s2 = QStringLiteral("S2|02/04/2024|250.50|Cr=%1");
    const QString s1 = QStringLiteral("S1|06/05/2024|1000.00|Dr=%0");
    QTest::newRow("both sides, by date") << "" << false << 0 << QStringList{opening, s2, s1};
    QTest::newRow("post-dated cheques take what they will settle") << "" << true << 0 << QStringList{opening, s2};
    QTest::newRow("debits only") << "D" << false << 0 << QStringList{opening, s1};
    QTest::newRow("credits only") << "C" << false << 0 << QStringList{s2};
    QTest::newRow("any other side offers nothing") << "X" << false << 0 << QStringList{QStringLiteral("|||=0")};
    QTest::newRow("the voucher edited keeps its own bills back") << "" << false << 12 << QStringList{opening, s1};
}

void TestClassVouchBillAdj::offersOpenBills()
{
    QFETCH(QString, side);
    QFETCH(bool, usePDC);
    QFETCH(qint32, editing);
    QFETCH(QStringList, expected);
    for (QString& row : expected) {
        for (int i = 0; i < m_bills.size(); ++i)
            row.replace(QStringLiteral("%%1").arg(i), QString::number(m_bills[i]));
    }

    Grid g;
    g.setCols(4);
    g.setRows(5);  // rows left over from the previous account
    g.setTextMatrix(3, 0, QStringLiteral("stale"));
    ListBox links;
    links.AddItem(QStringLiteral("stale"));
    ClassVouch::BillAdjDsp(m_f->db(), g, links, m_f->party, side, editing, usePDC);
    QCOMPARE(offered(g, links), expected);
    QCOMPARE(links.List(0), QStringLiteral("0"));
    QCOMPARE(links.ListCount(), expected.front() == u"|||=0" ? 1 : expected.size() + 1);
    QCOMPARE(g.FontSize(), 8.0);
}

void TestClassVouchBillAdj::accountWithoutOpenBillsKeepsTheEmptyRow()
{
    Grid g;
    g.setCols(4);
    g.setRows(2);
    ListBox links;
    ClassVouch::BillAdjDsp(m_f->db(), g, links, 99999, QString(), 0, true);
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(links.Items, QStringList{QStringLiteral("0")});
}

VELTO_DB_TEST_MAIN(TestClassVouchBillAdj)
#include "tst_classvouch_billadj.moc"
