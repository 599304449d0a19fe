#include "common/ClassPop.h"
#include "common/PickListCompany.h"
#include "platform/DbTransaction.h"
#include "support/TestMain.h"

// The account and group pick lists, on a company with accounts of known types and states in
// a small tree of groups.
class TestClassPopAccounts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void accountsOfTypes_data();
    void accountsOfTypes();
    void accountsButTypes_data();
    void accountsButTypes();
    void emptyTypeListIsRefused();
    void groupAccountsLeaveOutOnlyTheDeactivated();
    void subGroupsReachOneLevelDown();
    void groupsWithoutATypeAndWithoutClassHeads();
    void agentsIncludeDeactivatedOnes();
    void rateListPartiesAreListedOnce();
    void saleOrderPartiesKeepTheListWhenThereAreNone();
    void keysStayWithTheirNamesInASortedList();
    void quietListFailingInsideOpenWorkLetsItCommit();
    void failurePassedOnLeavesTheListAsTheMethodSays();

private:
    std::unique_ptr<PickListCompany> m_c;
    QMap<QString, int> m_code;
};

void TestClassPopAccounts::initTestCase()
{
    m_c = std::make_unique<PickListCompany>();
    QVERIFY(m_c->ready());
    PickListCompany& c = *m_c;
    // Two groups below Sundry Debtors (9), one below the other.
    c.group(1001, QStringLiteral("North Debtors"), 9, 1, 9);
    c.group(1002, QStringLiteral("North Retail"), 9, 1, 1001);
    c.group(1003, QStringLiteral("Closing Stock Group"), 18, 1, 18);
    const struct {
        const char* name;
        int group;
        int type;
        int status;
    } accounts[] = {
        {"Bank of Baroda", 7, 7, 12},     {"Petty Cash", 8, 8, 12},          {"Amit Stores", 9, 9, 12},
        {"Zeta Traders", 9, 9, 3},        {"Bharat Supply", 10, 10, 4},      {"Sales Local", 15, 15, 3},
        {"Opening Stock", 18, 18, 12},    {"Loose Ledger", 0, 15, 12},       {"North One", 1001, 9, 12},
        {"North Blocked", 1001, 9, 4},    {"Deep Retail", 1002, 9, 12},      {"Agent Ramesh", 44, 44, 3},
        {"Agent Suresh", 44, 44, 12},
    };
    for (const auto& a : accounts)
        m_code[QString::fromLatin1(a.name)] = c.account(QString::fromLatin1(a.name), a.group, a.type, a.status);
}

void TestClassPopAccounts::accountsOfTypes_data()
{
    QTest::addColumn<QList<qint16>>("types");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("debtors and creditors, deactivated left out")
        << QList<qint16>{9, 10} << 3
        << QStringList{"Amit Stores", "Bharat Supply", "Deep Retail", "North Blocked", "North One"};
    QTest::newRow("one type keeps the deactivated")
        << QList<qint16>{15} << 0 << QStringList{"Sales Local"};
    QTest::newRow("blocked left out") << QList<qint16>{9, 10} << 4
                                      << QStringList{"Amit Stores", "Deep Retail", "North One", "Zeta Traders"};
    QTest::newRow("type with no account") << QList<qint16>{11} << 0 << QStringList{};
}

void TestClassPopAccounts::accountsOfTypes()
{
    QFETCH(QList<qint16>, types);
    QFETCH(int, status);
    QFETCH(QStringList, expected);
    ListBox list;
    list.AddItem(QStringLiteral("left over"));
    ClassPop(m_c->session, m_c->ui).PopAccount(list, types, quint8(status));
    QCOMPARE(list.Items, expected);
    for (int i = 0; i < list.ListCount(); ++i)
        QCOMPARE(list.ItemData(i), m_code.value(list.List(i)));
}

void TestClassPopAccounts::accountsButTypes_data()
{
    QTest::addColumn<QList<qint16>>("types");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // {0} asks for everything but type 0, outside the group tree too.
    QTest::newRow("not type 0") << QList<qint16>{0} << 0
                                << QStringList{"Loose Ledger", "Zeta Traders", "Agent Ramesh", "Round Off"}
                                << QStringList{"Ravi Traders", "Goods Account"};
    QTest::newRow("not stock, not deactivated")
        << QList<qint16>{18} << 3 << QStringList{"Amit Stores", "Ravi Traders", "Bharat Supply"}
        << QStringList{"Opening Stock", "Zeta Traders", "Sales Local"};
    QTest::newRow("not debtors nor creditors") << QList<qint16>{9, 10} << 0
                                               << QStringList{"Bank of Baroda", "Loose Ledger"}
                                               << QStringList{"Amit Stores", "Bharat Supply", "North One"};
}

void TestClassPopAccounts::accountsButTypes()
{
    QFETCH(QList<qint16>, types);
    QFETCH(int, status);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ListBox list;
    ClassPop(m_c->session, m_c->ui).PopAllAccountsButNot(list, types, quint8(status));
    for (const QString& name : present)
        QVERIFY2(list.Items.contains(name), qPrintable(name));
    for (const QString& name : absent)
        QVERIFY2(!list.Items.contains(name), qPrintable(name));
    QStringList sorted = list.Items;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(list.Items, sorted);
}

void TestClassPopAccounts::emptyTypeListIsRefused()
{
    ListBox list;
    list.AddItem(QStringLiteral("old"));
    ClassPop pop(m_c->session, m_c->ui);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pop.PopAccount(list, {}));
    QCOMPARE(list.ListCount(), 0);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, pop.PopAllAccountsButNot(list, {}));
}

void TestClassPopAccounts::groupAccountsLeaveOutOnlyTheDeactivated()
{
    ListBox list;
    ClassPop(m_c->session, m_c->ui).PopAcctGrp(list, 9);
    QCOMPARE(list.Items, (QStringList{"Amit Stores"}));
    ClassPop(m_c->session, m_c->ui).PopAcctGrp(list, 1001);
    QCOMPARE(PickListCompany::entries(list),
             (QStringList{QStringLiteral("North Blocked=%1").arg(m_code["North Blocked"]),
                          QStringLiteral("North One=%1").arg(m_code["North One"])}));
}

void TestClassPopAccounts::subGroupsReachOneLevelDown()
{
    ClassPop pop(m_c->session, m_c->ui);
    ListBox list;
    pop.PopAcctGrpSubGrp(list, 9);
    // Deep Retail sits two levels below Sundry Debtors.
    QCOMPARE(list.Items, (QStringList{"Amit Stores", "North Blocked", "North One"}));
    ListBox alone;
    pop.PopAcctGrpSubGrp(list, 1002);
    pop.PopAcctGrp(alone, 1002);
    QCOMPARE(PickListCompany::entries(list), PickListCompany::entries(alone));
}

void TestClassPopAccounts::groupsWithoutATypeAndWithoutClassHeads()
{
    ClassPop pop(m_c->session, m_c->ui);
    ListBox all;
    pop.PopGroups(all);
    ListBox noStock;
    pop.PopGroups(noStock, 18);
    QVERIFY(all.Items.contains(QStringLiteral("Stock-in-hand")));
    QVERIFY(all.Items.contains(QStringLiteral("Closing Stock Group")));
    QVERIFY(!noStock.Items.contains(QStringLiteral("Stock-in-hand")));
    QVERIFY(!noStock.Items.contains(QStringLiteral("Closing Stock Group")));
    QCOMPARE(noStock.ListCount(), all.ListCount() - 2);
    // The seeded heads have a Father of their own; a group outside the classes has none.
    m_c->group(1099, QStringLiteral("Outside"), 9, 0, 0);
    pop.PopGroups(all);
    QVERIFY(!all.Items.contains(QStringLiteral("Outside")));
    const int at = int(all.Items.indexOf(QStringLiteral("North Retail")));
    QCOMPARE(all.ItemData(at), 1002);
}

void TestClassPopAccounts::agentsIncludeDeactivatedOnes()
{
    ListBox list;
    ClassPop(m_c->session, m_c->ui).PopAgents(list);
    QCOMPARE(PickListCompany::entries(list),
             (QStringList{QStringLiteral("Agent Ramesh=%1").arg(m_code["Agent Ramesh"]),
                          QStringLiteral("Agent Suresh=%1").arg(m_code["Agent Suresh"])}));
}

void TestClassPopAccounts::rateListPartiesAreListedOnce()
{
    const Db& db = m_c->db();
    DbTransaction t(db);
    for (const QString& party : {QStringLiteral("Zeta Traders"), QStringLiteral("Amit Stores"), QStringLiteral("Zeta Traders")})
        db.exec(QStringLiteral("INSERT INTO RateList (Acct_Code, ItemID) VALUES (?, ?)"), {m_code[party], m_c->fixture.tea});
    ListBox list;
    ClassPop(m_c->session, m_c->ui).PopRateNDiscountAccounts(list);
    QCOMPARE(PickListCompany::entries(list),
             (QStringList{QStringLiteral("Amit Stores=%1").arg(m_code["Amit Stores"]),
                          QStringLiteral("Zeta Traders=%1").arg(m_code["Zeta Traders"])}));
}

void TestClassPopAccounts::saleOrderPartiesKeepTheListWhenThereAreNone()
{
    const Db& db = m_c->db();
    DbTransaction t(db);
    ListBox list;
    list.AddItem(QStringLiteral("earlier"));
    ClassPop pop(m_c->session, m_c->ui);
    pop.PopPOSaleAccts(list);
    QCOMPARE(list.Items, (QStringList{"earlier"}));

    // Live orders of type 16 count, once per party; a terminated one and other types do not.
    const auto order = [&](int defCode, const QString& party, int optional, const QString& uvno) {
        db.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, Ac_Code, Optional, UVNo) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {defCode, QDateTime(QDate(2025, 4, 1), QTime()), m_code[party], optional, uvno});
    };
    order(16, QStringLiteral("North One"), 0, QStringLiteral("so1"));
    order(16, QStringLiteral("North One"), 0, QStringLiteral("so2"));
    order(16, QStringLiteral("Amit Stores"), 1, QStringLiteral("so3"));
    order(17, QStringLiteral("Bharat Supply"), 0, QStringLiteral("po1"));
    pop.PopPOSaleAccts(list);
    QCOMPARE(PickListCompany::entries(list), (QStringList{QStringLiteral("North One=%1").arg(m_code["North One"])}));
}

void TestClassPopAccounts::keysStayWithTheirNamesInASortedList()
{
    ListBox list;
    list.Sorted = true;
    // By code the accounts come in another order than the list keeps.
    ClassPop(m_c->session, m_c->ui).PopAccount(list, {9, 10, 44});
    QVERIFY(list.ListCount() >= 6);
    for (int i = 0; i < list.ListCount(); ++i)
        QCOMPARE(list.ItemData(i), m_code.value(list.List(i)));
}

void TestClassPopAccounts::quietListFailingInsideOpenWorkLetsItCommit()
{
    // A window that fills a list in the middle of its save must still be able to commit.
    Session& s = m_c->session;
    const Db& db = m_c->db();
    DbTransaction t(db);
    db.exec(QStringLiteral("ALTER TABLE AcctGroup RENAME TO AcctGroupAway"));
    ListBox list;
    list.AddItem(QStringLiteral("old"));
    ClassPop(s, m_c->ui).PopGroups(list);
    QCOMPARE(list.ListCount(), 0);
    QVERIFY(m_c->ui.messages().isEmpty());
    db.exec(QStringLiteral("ALTER TABLE AcctGroupAway RENAME TO AcctGroup"));
    db.exec(QStringLiteral("UPDATE Accounts SET CrDays = 30 WHERE Acct_Code = ?"), {m_code["Amit Stores"]});
    t.commit();
    QCOMPARE(db.scalar(QStringLiteral("SELECT CrDays FROM Accounts WHERE Acct_Code = ?"), {m_code["Amit Stores"]}).toInt(), 30);
    ClassPop(s, m_c->ui).PopGroups(list);
    QVERIFY(list.ListCount() > 0);
}

void TestClassPopAccounts::failurePassedOnLeavesTheListAsTheMethodSays()
{
    const Db& db = m_c->db();
    DbTransaction t(db);
    db.exec(QStringLiteral("ALTER TABLE RateList RENAME TO RateListAway"));
    ListBox list;
    list.AddItem(QStringLiteral("kept"));
    ClassPop pop(m_c->session, m_c->ui);
    // Reading first, this one leaves the list untouched; the account list was emptied first.
    QVERIFY_THROWS_EXCEPTION(DbError, pop.PopRateNDiscountAccounts(list));
    QCOMPARE(list.Items, (QStringList{"kept"}));
}

VELTO_DB_TEST_MAIN(TestClassPopAccounts)
#include "tst_classpop_accounts.moc"
