#include "BillInvariants.h"
#include "common/ClassVouch.h"
#include "platform/DbTransaction.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

// Bill-by-bill references through posting, partial and full settlement, edits and removal,
// with every bill's Balance recomputed from the rows after each step.
class TestClassVouchBills : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settlementsMoveTheBillTheyName();
    void editByReversingAndPostingAgainRestoresTheBill();
    void rowLeavingOrChangingKindIsUndone();
    void amountSignAndDueDate_data();
    void amountSignAndDueDate();
    void settlementOfNoBillBecomesABill_data();
    void settlementOfNoBillBecomesABill();
    void postDatedChequeSettlesNothingYet();
    void billNamedAfterTheNumberFollowsIt();
    void defaultReferenceReplacesAndFrees();
    void deletingFreesSettlementsThatCancelOut();
    void deletingEveryAccountLeavesOthersAlone();
    void creditDaysBeyondRangeFailLoudly();

private:
    const Db& db() const { return m_f->db(); }
    int count(const QString& sql, const QVariantList& v = {}) const { return db().scalar(sql, v).toInt(); }
    Currency balanceOf(qint32 id) const
    {
        return Currency::fromVariant(db().scalar(QStringLiteral("SELECT Balance FROM BillbyBill WHERE ByBID = ?"), {id}))
            .value_or(Currency());
    }
    // The references a voucher stores, by ByBID order.
    QList<qint32> refsOf(qint32 link) const
    {
        QList<qint32> ids;
        DbQuery q = db().query(QStringLiteral("SELECT ByBID FROM BillbyBill WHERE Intr_Link = ? ORDER BY ByBID"), {link});
        while (q.next())
            ids << q.value(0).toInt();
        return ids;
    }

    std::unique_ptr<CompanyFixture> m_f;
};

namespace {

const QDate kDay(2024, 4, 1);
constexpr qint32 kSale = 101;
constexpr qint32 kReceipt = 201;
constexpr qint32 kReceipt2 = 202;

struct Alloc {
    Alloc(QString kind, QString description, QString days, QString amount, QString drCr, qint64 rowData = 0,
          QString link = {})
        : kind(std::move(kind)), description(std::move(description)), days(std::move(days)), amount(std::move(amount)),
          drCr(std::move(drCr)), rowData(rowData), link(std::move(link))
    {
    }
    QString kind;
    QString description;
    QString days;
    QString amount;
    QString drCr;
    qint64 rowData = 0;
    QString link;
};

// The window's allocation grid and link list for these rows, with the entry row last.
struct AllocGrid {
    explicit AllocGrid(const QList<Alloc>& rows)
    {
        grid.setCols(5);
        grid.setRows(1);
        links.AddItem(QStringLiteral("0"));
        for (const Alloc& a : rows) {
            grid.AddItem(QStringList{a.kind, a.description, a.days, a.amount, a.drCr}.join(u'\t'));
            grid.setRowData(grid.Rows() - 1, a.rowData);
            links.AddItem(a.link);
        }
        grid.AddItem(QString());
        links.AddItem(QString());
    }
    Grid grid;
    ListBox links;
};

Currency money(qint64 units)
{
    return Currency::fromInteger(units);
}

} // namespace

void TestClassVouchBills::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
}

void TestClassVouchBills::cleanup()
{
    m_f.reset();
}

namespace {

void save(const Db& db, qint32 acct, qint32 link, const QList<Alloc>& rows, bool pdc = false, QDate cheque = {})
{
    AllocGrid g(rows);
    DbTransaction t(db);
    ClassVouch::SaveBillByBill(db, g.grid, g.links,
                               {acct, link, kDay, 6, QString::number(link), pdc, QString(), cheque});
    t.commit();
}

} // namespace

void TestClassVouchBills::settlementsMoveTheBillTheyName()
{
    const qint32 party = m_f->party;
    save(db(), party, kSale, {{QStringLiteral("New Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1,000"), QStringLiteral("Dr")}});
    VERIFY_BILLS(db());
    const qint32 bill = refsOf(kSale).value(0);
    QCOMPARE(balanceOf(bill), money(1000));

    // Partly settled.
    const QString id = QString::number(bill);
    save(db(), party, kReceipt, {{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("400"), QStringLiteral("Cr"), 0, id}});
    VERIFY_BILLS(db());
    QCOMPARE(balanceOf(bill), money(600));
    const qint32 settlement = refsOf(kReceipt).value(0);

    // The receipt saved again with another amount moves the bill by the difference only.
    save(db(), party, kReceipt, {{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("500"), QStringLiteral("Cr"), settlement, id}});
    VERIFY_BILLS(db());
    QCOMPARE(balanceOf(bill), money(500));
    QCOMPARE(refsOf(kReceipt), QList<qint32>{settlement});
    save(db(), party, kReceipt, {{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("500"), QStringLiteral("Cr"), settlement, id}});
    VERIFY_BILLS(db());
    QCOMPARE(balanceOf(bill), money(500));

    // The bill's own amount changes; what was settled stays settled.
    save(db(), party, kSale, {{QStringLiteral("New Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1200"), QStringLiteral("Dr"), bill}});
    VERIFY_BILLS(db());
    QCOMPARE(balanceOf(bill), money(700));

    // Settled in full.
    save(db(), party, kReceipt2, {{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("700"), QStringLiteral("Cr"), 0, id}});
    VERIFY_BILLS(db());
    QCOMPARE(balanceOf(bill), Currency());

    // The sale goes: its settlements become bills of their own.
    {
        DbTransaction t(db());
        ClassVouch::DeleteBillbyBill(db(), kSale, 0);
        t.commit();
    }
    VERIFY_BILLS(db());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BillbyBill WHERE Intr_Link = ?"), {kSale}), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BillbyBill WHERE Ref = 'New Ref' AND Link_ID = 0 "
                                  "AND Balance = Amount AND Intr_Link IN (?, ?)"),
                   {kReceipt, kReceipt2}),
             2);
    QCOMPARE(balanceOf(settlement), money(-500));
}

void TestClassVouchBills::editByReversingAndPostingAgainRestoresTheBill()
{
    const qint32 party = m_f->party;
    save(db(), party, kSale, {{QStringLiteral("New Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1000"), QStringLiteral("Dr")}});
    const QString bill = QString::number(refsOf(kSale).value(0));
    save(db(), party, kReceipt, {{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("400"), QStringLiteral("Cr"), 0, bill},
                                 {QStringLiteral("On Account"), QString(), QString(), QStringLiteral("100"), QStringLiteral("Cr")}});
    VERIFY_BILLS(db());

    // An edit that takes the receipt's references away and writes them afresh.
    {
        DbTransaction t(db());
        ClassVouch::DeleteBillbyBill(db(), kReceipt, party);
        QCOMPARE(balanceOf(bill.toInt()), money(1000));
        AllocGrid g({{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("250"), QStringLiteral("Cr"), 0, bill}});
        ClassVouch::SaveBillByBill(db(), g.grid, g.links, {party, kReceipt, kDay, 6, QStringLiteral("R1"), false, {}, {}});
        t.commit();
    }
    VERIFY_BILLS(db());
    QCOMPARE(balanceOf(bill.toInt()), money(750));
    QCOMPARE(refsOf(kReceipt).size(), 1);
}

void TestClassVouchBills::rowLeavingOrChangingKindIsUndone()
{
    const qint32 party = m_f->party;
    save(db(), party, kSale, {{QStringLiteral("New Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1000"), QStringLiteral("Dr")},
                              {QStringLiteral("New Ref"), QStringLiteral("S2"), QString(), QStringLiteral("300"), QStringLiteral("Dr")}});
    const QList<qint32> bills = refsOf(kSale);
    save(db(), party, kReceipt, {{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("200"), QStringLiteral("Cr"), 0,
                                  QString::number(bills[0])}});

    // S1 turns into an advance (a new reference), S2 leaves the grid, an empty kind is skipped.
    save(db(), party, kSale, {{QStringLiteral("Advance"), QStringLiteral("S1"), QString(), QStringLiteral("1000"), QStringLiteral("Dr"), bills[0]},
                              {QString(), QStringLiteral("ignored"), QString(), QStringLiteral("5"), QStringLiteral("Dr")}});
    VERIFY_BILLS(db());
    const QList<qint32> now = refsOf(kSale);
    QCOMPARE(now.size(), 1);
    QVERIFY(!bills.contains(now[0]));
    QCOMPARE(db().scalar(QStringLiteral("SELECT Ref FROM BillbyBill WHERE ByBID = ?"), {now[0]}).toString(),
             QStringLiteral("Advance"));
    // The receipt's settlement of the old S1 stands on its own now.
    QCOMPARE(db().scalar(QStringLiteral("SELECT Ref FROM BillbyBill WHERE Intr_Link = ?"), {kReceipt}).toString(),
             QStringLiteral("New Ref"));

    // A grid of empty rows only removes.
    save(db(), party, kSale, {});
    VERIFY_BILLS(db());
    QVERIFY(refsOf(kSale).isEmpty());
}

void TestClassVouchBills::amountSignAndDueDate_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("drCr");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("dueAfter");

    QTest::newRow("Cr is a credit") << "New Ref" << "15" << "Cr" << "-1250.5" << 15;
    QTest::newRow("minus days count as days") << "New Ref" << "-15" << "Dr" << "1250.5" << 15;
    QTest::newRow("halves go to the even day, down") << "Advance" << "2.5" << "Dr" << "1250.5" << 2;
    QTest::newRow("halves go to the even day, up") << "New Ref" << "3.5" << "" << "1250.5" << 4;
    QTest::newRow("any other side is a debit") << "New Ref" << "" << "cr" << "1250.5" << 0;
    QTest::newRow("unallocated is due on its date") << "On Account" << "30" << "Cr" << "-1250.5" << 0;
}

void TestClassVouchBills::amountSignAndDueDate()
{
    QFETCH(QString, kind);
    QFETCH(QString, days);
    QFETCH(QString, drCr);
    QFETCH(QString, amount);
    QFETCH(int, dueAfter);
    save(db(), m_f->party, kSale, {{kind, QStringLiteral("B"), days, QStringLiteral("1,250.50"), drCr}});
    VERIFY_BILLS(db());
    DbQuery q = db().query(QStringLiteral("SELECT Amount, DueDate FROM BillbyBill WHERE Intr_Link = ?"), {kSale});
    QVERIFY(q.next());
    QCOMPARE(q.currency(0), Currency::parse(amount).value());
    QCOMPARE(q.value(1).toDate(), kDay.addDays(dueAfter));
}

void TestClassVouchBills::settlementOfNoBillBecomesABill_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("empty link") << "";
    QTest::newRow("zero link") << "0";
    QTest::newRow("removed bill") << "removed";
    QTest::newRow("a settlement, not a bill") << "settlement";
    QTest::newRow("another account's bill") << "other account";
}

void TestClassVouchBills::settlementOfNoBillBecomesABill()
{
    QFETCH(QString, link);
    const qint32 party = m_f->party;
    save(db(), party, kSale, {{QStringLiteral("New Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1000"), QStringLiteral("Dr")}});
    const qint32 bill = refsOf(kSale).value(0);
    save(db(), party, 300, {{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1"), QStringLiteral("Cr"), 0, QString::number(bill)}});
    save(db(), m_f->goods, 400, {{QStringLiteral("New Ref"), QStringLiteral("G1"), QString(), QStringLiteral("50"), QStringLiteral("Dr")}});
    if (link == u"removed") {
        save(db(), party, 500, {{QStringLiteral("New Ref"), QStringLiteral("X"), QString(), QStringLiteral("9"), QStringLiteral("Dr")}});
        link = QString::number(refsOf(500).value(0));
        save(db(), party, 500, {});
    } else if (link == u"settlement") {
        link = QString::number(refsOf(300).value(0));
    } else if (link == u"other account") {
        link = QString::number(refsOf(400).value(0));
    }
    save(db(), party, kReceipt, {{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("400"), QStringLiteral("Cr"), 0, link}});
    VERIFY_BILLS(db());
    DbQuery q = db().query(QStringLiteral("SELECT Ref, Link_ID, Balance FROM BillbyBill WHERE Intr_Link = ?"), {kReceipt});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("New Ref"));
    QCOMPARE(q.value(1).toInt(), 0);
    QCOMPARE(q.currency(2), money(-400));
    QCOMPARE(balanceOf(bill), money(999));
}

void TestClassVouchBills::postDatedChequeSettlesNothingYet()
{
    const qint32 party = m_f->party;
    save(db(), party, kSale, {{QStringLiteral("New Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1000"), QStringLiteral("Dr")}});
    const qint32 bill = refsOf(kSale).value(0);
    const QDate cheque = kDay.addDays(20);
    save(db(), party, kReceipt,
         {{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1000"), QStringLiteral("Cr"), 0, QString::number(bill)},
          {QStringLiteral("Agst Ref"), QStringLiteral("S?"), QString(), QStringLiteral("50"), QStringLiteral("Cr"), 0, QString()}},
         true, cheque);
    VERIFY_BILLS(db());
    QCOMPARE(balanceOf(bill), money(1000));
    DbQuery q = db().query(QStringLiteral("SELECT Ref, Link_ID, Amount, PDCAmt, Balance, DueDate FROM BillbyBill "
                                          "WHERE Intr_Link = ? ORDER BY ByBID"),
                           {kReceipt});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("Agst Ref"));
    QCOMPARE(q.value(1).toInt(), bill);
    QCOMPARE(q.currency(2), Currency());
    QCOMPARE(q.currency(3), money(-1000));
    QCOMPARE(q.value(5).toDate(), cheque);
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("New Ref"));
    QCOMPARE(q.currency(4), Currency());
}

void TestClassVouchBills::billNamedAfterTheNumberFollowsIt()
{
    AllocGrid g({{QStringLiteral("New Ref"), QStringLiteral("15"), QString(), QStringLiteral("10"), QStringLiteral("Dr")},
                 {QStringLiteral("New Ref"), QStringLiteral("INV-15"), QString(), QStringLiteral("10"), QStringLiteral("Dr")}});
    {
        DbTransaction t(db());
        ClassVouch::SaveBillByBill(db(), g.grid, g.links,
                                   {m_f->party, kSale, kDay, 6, QStringLiteral("16"), false, QStringLiteral("15"), {}});
        t.commit();
    }
    QCOMPARE(g.grid.TextMatrix(1, 1), QStringLiteral("16"));
    QCOMPARE(g.grid.TextMatrix(2, 1), QStringLiteral("INV-15"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BillbyBill WHERE Description IN ('16', 'INV-15') AND F1 = '16'")), 2);
}

void TestClassVouchBills::defaultReferenceReplacesAndFrees()
{
    const qint32 party = m_f->party;
    save(db(), party, kSale, {{QStringLiteral("New Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1000"), QStringLiteral("Dr")}});
    const QString bill = QString::number(refsOf(kSale).value(0));
    save(db(), party, kReceipt, {{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("400"), QStringLiteral("Cr"), 0, bill}});

    {
        DbTransaction t(db());
        ClassVouch::SaveBillbyBillDefault(db(), {party, kSale, kDay, 6, QStringLiteral("S"), money(1000), kDay.addDays(3), false});
        t.commit();
    }
    VERIFY_BILLS(db());
    DbQuery q = db().query(QStringLiteral("SELECT Ref, Link_ID, Amount, DueDate FROM BillbyBill WHERE Intr_Link = ?"), {kSale});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("On Account"));
    QCOMPARE(q.value(1).toInt(), -1);
    QCOMPARE(q.currency(2), money(1000));
    QCOMPARE(q.value(3).toDate(), kDay.addDays(3));
    QVERIFY(!q.next());
    QCOMPARE(db().scalar(QStringLiteral("SELECT Ref FROM BillbyBill WHERE Intr_Link = ?"), {kReceipt}).toString(),
             QStringLiteral("New Ref"));

    {
        DbTransaction t(db());
        ClassVouch::SaveBillbyBillDefault(db(), {party, kSale, kDay, 6, QStringLiteral("S"), Currency(), kDay, false});
        t.commit();
    }
    QVERIFY(refsOf(kSale).isEmpty());
    VERIFY_BILLS(db());
}

void TestClassVouchBills::deletingFreesSettlementsThatCancelOut()
{
    const qint32 party = m_f->party;
    save(db(), party, kSale, {{QStringLiteral("New Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1000"), QStringLiteral("Dr")}});
    const qint32 bill = refsOf(kSale).value(0);
    const QString id = QString::number(bill);
    save(db(), party, kReceipt, {{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("300"), QStringLiteral("Cr"), 0, id},
                                 {QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("300"), QStringLiteral("Dr"), 0, id}});
    QCOMPARE(balanceOf(bill), money(1000));
    {
        DbTransaction t(db());
        ClassVouch::DeleteBillbyBill(db(), kSale, party);
        t.commit();
    }
    VERIFY_BILLS(db());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BillbyBill WHERE Link_ID = ?"), {bill}), 0);
}

void TestClassVouchBills::deletingEveryAccountLeavesOthersAlone()
{
    save(db(), m_f->party, kSale, {{QStringLiteral("New Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1000"), QStringLiteral("Dr")}});
    save(db(), m_f->goods, kSale, {{QStringLiteral("On Account"), QString(), QString(), QStringLiteral("1000"), QStringLiteral("Cr")}});
    save(db(), m_f->party, kReceipt, {{QStringLiteral("On Account"), QString(), QString(), QStringLiteral("70"), QStringLiteral("Cr")}});
    {
        DbTransaction t(db());
        ClassVouch::DeleteBillbyBill(db(), kSale, 0);
        // Neither voucher nor account names every opening reference: nothing goes.
        ClassVouch::DeleteBillbyBill(db(), 0, 0);
        t.commit();
    }
    VERIFY_BILLS(db());
    QVERIFY(refsOf(kSale).isEmpty());
    QCOMPARE(refsOf(kReceipt).size(), 1);
}

void TestClassVouchBills::creditDaysBeyondRangeFailLoudly()
{
    save(db(), m_f->party, kSale, {{QStringLiteral("New Ref"), QStringLiteral("S1"), QString(), QStringLiteral("1000"), QStringLiteral("Dr")}});
    const qint32 bill = refsOf(kSale).value(0);
    AllocGrid g({{QStringLiteral("Agst Ref"), QStringLiteral("S1"), QString(), QStringLiteral("400"), QStringLiteral("Cr"), 0, QString::number(bill)},
                 {QStringLiteral("New Ref"), QStringLiteral("X"), QStringLiteral("40000"), QStringLiteral("1"), QStringLiteral("Dr")}});
    {
        DbTransaction t(db());
        QVERIFY_THROWS_EXCEPTION(DbError, ClassVouch::SaveBillByBill(db(), g.grid, g.links,
                                                                     {m_f->party, kReceipt, kDay, 6, QStringLiteral("R"), false, {}, {}}));
    }
    QCOMPARE(balanceOf(bill), money(1000));
    QVERIFY(refsOf(kReceipt).isEmpty());
    VERIFY_BILLS(db());
}

VELTO_DB_TEST_MAIN(TestClassVouchBills)
#include "tst_classvouch_bills.moc"
