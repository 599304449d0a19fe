#include "common/MasterSavers.h"
#include "core/Session.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// The master savers on a small company: the user they fill in, how their duplicate flags
// read, and what a failed write does, on both engines.
class TestMasterSavers : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void itemSaversFillInTheCurrentUser_data();
    void itemSaversFillInTheCurrentUser();
    void quickItemSaveFailureAsksForTheUpdatesAndKeepsTheId();
    void fullItemSaveCodesANewItemAfterTheHighestId();
    void accountsFlagIsClearedOnlyWhenTheAccountIsWritten();
    void accountsFailureReachesTheCallerWithTheFlagSet();
    void bomAndGroupAndTariffDuplicates();
    void failedWritesAreShownAndGiveZero_data();
    void failedWritesAreShownAndGiveZero();
    void bsSetAndInterestParameters();

private:
    const Db& db() const { return m_f->db(); }
    int count(const QString& sql, const QVariantList& values = {}) const { return db().scalar(sql, values).toInt(); }

    std::unique_ptr<CompanyFixture> m_f;
    Session m_session;
    ScriptedUi m_ui;
};

void TestMasterSavers::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
    m_session = Session();
    m_session.CurrentUserName = QStringLiteral("VELTO");
    m_ui.clear();
}

void TestMasterSavers::cleanup()
{
    m_f.reset();
}

void TestMasterSavers::itemSaversFillInTheCurrentUser_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");
    QTest::newRow("quick, no user") << false << QString() << QStringLiteral("VELTO");
    QTest::newRow("quick, a user") << false << QStringLiteral("ANITA") << QStringLiteral("ANITA");
    QTest::newRow("full, no user") << true << QString() << QStringLiteral("VELTO");
    QTest::newRow("full, a user") << true << QStringLiteral("ANITA") << QStringLiteral("ANITA");
}

void TestMasterSavers::itemSaversFillInTheCurrentUser()
{
    QFETCH(bool, full);
    QFETCH(QString, given);
    QFETCH(QString, stored);
    int id = 0;
    if (full) {
        up_SaveMasterItems_NParams item;
        item.Items = QStringLiteral("Coffee");
        item.LUser = given;
        id = SaveMasterItemsN(m_session, db(), item);
    } else {
        up_SaveMasterItemsParams item;
        item.sItems = QStringLiteral("Coffee");
        item.CreateBy = given;
        int itemId = -1;
        id = SaveMasterItems(m_session, m_ui, db(), itemId, item);
        QCOMPARE(itemId, id);
    }
    QVERIFY(id > 0);
    QCOMPARE(db().scalar(QStringLiteral("SELECT CreateBy FROM Items WHERE ItemID = ?"), {id}).toString(), stored);
    QCOMPARE(m_ui.messages(), QStringList());
}

void TestMasterSavers::quickItemSaveFailureAsksForTheUpdatesAndKeepsTheId()
{
    // A database the upgrade never reached: the procedure's table is not there.
    TestDatabase bare;
    up_SaveMasterItemsParams item;
    item.sItems = QStringLiteral("Coffee");
    int itemId = 77;
    QCOMPARE(SaveMasterItems(m_session, m_ui, bare.db(), itemId, item), 0);
    QCOMPARE(itemId, 77);
    QCOMPARE(m_ui.messages().size(), 1);
    const QString prefix = QStringLiteral("Please try 'UTILITIES>CRITICAL UPDATES' to resolve the issue\r\rError: ");
    QVERIFY2(m_ui.lastMessage().startsWith(prefix), qPrintable(m_ui.lastMessage()));
    QVERIFY(m_ui.lastMessage().size() > prefix.size());
}

void TestMasterSavers::fullItemSaveCodesANewItemAfterTheHighestId()
{
    const int highest = count(QStringLiteral("SELECT MAX(ItemID) FROM Items"));
    up_SaveMasterItems_NParams item;
    item.Items = QStringLiteral("Coffee");
    const int id = SaveMasterItemsN(m_session, db(), item);
    QCOMPARE(db().scalar(QStringLiteral("SELECT ItemCode FROM Items WHERE ItemID = ?"), {id}).toString(),
             QString::number(highest + 1));
    // Its errors are the caller's to handle.
    QVERIFY_THROWS_EXCEPTION(DbError, SaveMasterItemsN(m_session, Db(), item));
}

void TestMasterSavers::accountsFlagIsClearedOnlyWhenTheAccountIsWritten()
{
    up_SaveMasterAccountsParams account;
    account.Acct_Name = QStringLiteral("Cash Sales");
    account.GrCode = 25;
    bool duplicate = true;
    const int code = SaveMasterAccounts(db(), duplicate, account);
    QVERIFY(code > 0);
    QCOMPARE(duplicate, false);

    account.Acct_Code = code;
    account.Acct_Name = QStringLiteral("Cash Sales (Counter)");
    duplicate = true;
    QCOMPARE(SaveMasterAccounts(db(), duplicate, account), code);
    QCOMPARE(duplicate, false);

    // Another account's name, in other letters: nothing changes.
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM Accounts"));
    account.Acct_Name = QStringLiteral("RAVI TRADERS");
    duplicate = false;
    QCOMPARE(SaveMasterAccounts(db(), duplicate, account), 0);
    QCOMPARE(duplicate, true);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Accounts")), before);
    QCOMPARE(db().scalar(QStringLiteral("SELECT Acct_Name FROM Accounts WHERE Acct_Code = ?"), {code}).toString(),
             QStringLiteral("Cash Sales (Counter)"));
}

void TestMasterSavers::accountsFailureReachesTheCallerWithTheFlagSet()
{
    up_SaveMasterAccountsParams account;
    account.Acct_Name = QStringLiteral("Cash Sales");
    bool duplicate = false;
    QVERIFY_THROWS_EXCEPTION(DbError, SaveMasterAccounts(Db(), duplicate, account));
    QCOMPARE(duplicate, true);
    QCOMPARE(m_ui.messages(), QStringList());
}

void TestMasterSavers::bomAndGroupAndTariffDuplicates()
{
    up_SaveMasterBOMParams bom;
    bom.BomName = QStringLiteral("Tea Pack");
    bom.PItemID = m_f->tea;
    bool duplicate = true;
    const int bomId = SaveMasterBOM(db(), duplicate, bom);
    QVERIFY(bomId > 0);
    QCOMPARE(duplicate, false);  // the procedure leaves its flag without a value
    bom.BomName = QStringLiteral("TEA PACK");
    QCOMPARE(SaveMasterBOM(db(), duplicate, bom), 0);
    QCOMPARE(duplicate, true);

    duplicate = true;
    QCOMPARE(SaveMasterAcctGroup(m_ui, db(), duplicate, 901, QStringLiteral("Branch Debtors"), 9, 1, 25, 25, {}), 901);
    QCOMPARE(duplicate, false);
    QCOMPARE(SaveMasterAcctGroup(m_ui, db(), duplicate, 902, QStringLiteral("branch debtors"), 9, 1, 25, 25, {}), -1);
    QCOMPARE(duplicate, true);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM AcctGroup WHERE GrCode = 902")), 0);

    up_SaveMasterTariffHeadingParams heading;
    heading.TH = QStringLiteral("Tea");
    heading.TNo = QStringLiteral("0902");
    const int tariff = SaveMasterTariffHeading(m_ui, db(), duplicate, heading);
    QVERIFY(tariff > 0);
    QCOMPARE(duplicate, false);
    heading.TH = QStringLiteral("Green tea");
    QCOMPARE(SaveMasterTariffHeading(m_ui, db(), duplicate, heading), 0);
    QCOMPARE(duplicate, true);
    QCOMPARE(m_ui.messages(), QStringList());
}

void TestMasterSavers::failedWritesAreShownAndGiveZero_data()
{
    QTest::addColumn<int>("saver");
    QTest::addColumn<QString>("table");  // the one the database says is missing
    QTest::newRow("tariff heading") << 0 << "tariff";
    QTest::newRow("reference") << 1 << "reference";
    QTest::newRow("account group") << 2 << "acctgroup";
}

void TestMasterSavers::failedWritesAreShownAndGiveZero()
{
    QFETCH(int, saver);
    QFETCH(QString, table);
    TestDatabase bare;
    bool duplicate = true;
    int result = -1;
    switch (saver) {
    case 0:
        result = SaveMasterTariffHeading(m_ui, bare.db(), duplicate, up_SaveMasterTariffHeadingParams());
        break;
    case 1:
        result = SaveMasterReference(m_ui, bare.db(), up_SaveMasterReferenceParams());
        break;
    default:
        result = SaveMasterAcctGroup(m_ui, bare.db(), duplicate, 901, QStringLiteral("X"), 9, 1, 25, 25, {});
        break;
    }
    QCOMPARE(result, 0);
    QCOMPARE(duplicate, true);
    // The user reads the database's own words, nothing of the critical updates.
    QCOMPARE(m_ui.messages().size(), 1);
    QVERIFY2(m_ui.lastMessage().contains(table, Qt::CaseInsensitive), qPrintable(m_ui.lastMessage()));
    QVERIFY(!m_ui.lastMessage().contains(QStringLiteral("CRITICAL")));
}

void TestMasterSavers::bsSetAndInterestParameters()
{
    const int set = SaveBSSet(db(), 0, QStringLiteral("Retail"), 1, 5);
    QVERIFY(set > 0);
    QCOMPARE(SaveBSSet(db(), set, QStringLiteral("Retail (GST)"), 1, 5), set);
    QCOMPARE(db().scalar(QStringLiteral("SELECT BSSetName FROM BSSet WHERE BSSetID = ?"), {set}).toString(),
             QStringLiteral("Retail (GST)"));

    const int ip = SaveInterestParameters(db(), 0, m_f->party, true, false, true, QStringLiteral("first"),
                                          QStringLiteral("second"));
    QVERIFY(ip > 0);
    DbQuery q = db().query(QStringLiteral("SELECT IPF1, IPF2, TransByTrans, OverP_EachT, OverP_AdvT FROM "
                                          "Interest_Parameters WHERE IPID = ?"),
                           {ip});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("first"));
    QCOMPARE(q.text(1), QStringLiteral("second"));
    QCOMPARE(q.value(2).toInt(), 1);
    QCOMPARE(q.value(3).toInt(), 0);
    QCOMPARE(q.value(4).toInt(), 1);
}

VELTO_DB_TEST_MAIN(TestMasterSavers)
#include "tst_mastersavers.moc"
