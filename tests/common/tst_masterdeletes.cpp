#include "MasterTestCompany.h"

#include "common/MasterDeletes.h"
#include "support/TestMain.h"

using namespace Modulemetro;

namespace {

constexpr int kItemsMenu = 110;
constexpr int kAccountsMenu = 108;
const QString kAll = QStringLiteral("YYYYY");

} // namespace

// Deleting stock items and ledger accounts: the question, the rights, every place that may
// still use the master, and what goes with it, on both engines.
class TestMasterDeletes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void itemRightIsAskedBeforeTheQuestion();
    void answeringNoChangesNothing_data();
    void answeringNoChangesNothing();
    void usedItemIsRefused_data();
    void usedItemIsRefused();
    void itemGoesWithItsOwnRowsOnly();
    void listGoesWholeOrNotAtAll();
    void listThatIsNoListOfItemsDeletesNothing();
    void failedDeleteLeavesEverything();
    void systemAccountsAreRefusedBeforeTheRight_data();
    void systemAccountsAreRefusedBeforeTheRight();
    void usedAccountIsRefused_data();
    void usedAccountIsRefused();
    void accountGoesWithItsOwnRowsOnly();

private:
    const Db& db() const { return m_company->db(); }
    int count(const QString& sql, const QVariantList& params = {}) const { return m_company->count(sql, params); }
    int newAccount(const QString& name);
    int newItem(const QString& name);
    // A rate list of the given kind (Appfor, AcOpt) with one line naming `acctCode` and `itemID`.
    void rateLine(int appfor, int acOpt, int acctCode, int itemID);

    std::unique_ptr<MasterTestCompany> m_company;
};

void TestMasterDeletes::init()
{
    m_company = std::make_unique<MasterTestCompany>();
    QVERIFY(m_company->ready());
}

void TestMasterDeletes::cleanup()
{
    m_company.reset();
}

int TestMasterDeletes::newAccount(const QString& name)
{
    db().exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode) VALUES (?, 25)"), {name});
    return db().scalar(QStringLiteral("SELECT Acct_Code FROM Accounts WHERE Acct_Name = ?"), {name}).toInt();
}

int TestMasterDeletes::newItem(const QString& name)
{
    db().exec(QStringLiteral("INSERT INTO Items (ItemCode, Items) VALUES (?, ?)"), {name, name});
    return db().scalar(QStringLiteral("SELECT ItemID FROM Items WHERE Items = ?"), {name}).toInt();
}

void TestMasterDeletes::rateLine(int appfor, int acOpt, int acctCode, int itemID)
{
    db().exec(QStringLiteral("INSERT INTO RateMaster (RateName, Appfor, AcOpt) VALUES (?, ?, ?)"),
              {QStringLiteral("List %1 %2 %3 %4").arg(appfor).arg(acOpt).arg(acctCode).arg(itemID), appfor, acOpt});
    const int rateID = db().scalar(QStringLiteral("SELECT MAX(RateID) FROM RateMaster")).toInt();
    db().exec(QStringLiteral("INSERT INTO RateList (RateID, Acct_Code, ItemID, Rate) VALUES (?, ?, ?, 10)"),
              {rateID, acctCode, itemID});
}

void TestMasterDeletes::itemRightIsAskedBeforeTheQuestion()
{
    m_company->grant(kItemsMenu, QStringLiteral("YYNYY"));
    const int tea = m_company->fixture.tea;
    QVERIFY(!DeleteItems(m_company->app, tea, QStringLiteral("Tea"), QString()));
    QCOMPARE(m_company->ui().questions(), QStringList());
    QCOMPARE(m_company->ui().messages(), QStringList{QStringLiteral("Permission Denied!")});
    QCOMPARE(m_company->ui().shown().last().title, QStringLiteral("Permission"));
    QCOMPARE(m_company->ui().shown().last().icon, Ui::Icon::Critical);
    // A delete right without the right to edit is no delete right either.
    m_company->grant(kItemsMenu, QStringLiteral("YNYYY"));
    QVERIFY(!DeleteItems(m_company->app, tea, QStringLiteral("Tea"), QString()));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ItemID = ?"), {tea}), 1);
    QVERIFY(!m_company->session.DataUpdated);
}

void TestMasterDeletes::answeringNoChangesNothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("question");
    QTest::newRow("one item") << "item" << "Are you Sure to Delete Stock Item 'Tea' ?";
    QTest::newRow("a list of items") << "list" << "Are you Sure to Delete Stock Items (MultiItems) ?";
    QTest::newRow("an account") << "account" << "Are you Sure to Delete Account 'Ravi Traders' ?";
}

void TestMasterDeletes::answeringNoChangesNothing()
{
    QFETCH(QString, what);
    QFETCH(QString, question);
    m_company->grant(kItemsMenu, kAll);
    m_company->grant(kAccountsMenu, kAll);
    const CompanyFixture& f = m_company->fixture;
    const int account = newAccount(QStringLiteral("Ravi Traders 2"));
    m_company->ui().answer(Ui::Answer::No);
    bool deleted = true;
    if (what == u"item")
        deleted = DeleteItems(m_company->app, f.tea, QStringLiteral("Tea"), QString());
    else if (what == u"list")
        deleted = DeleteItems(m_company->app, f.tea, QString(), QStringLiteral("(%1,%2)").arg(f.tea).arg(f.sugar));
    else
        deleted = DeleteAccount(m_company->app, account, QStringLiteral("Ravi Traders"));
    QVERIFY(!deleted);
    QCOMPARE(m_company->ui().questions(), QStringList{question});
    QCOMPARE(m_company->ui().questionDefaults(), QList<Ui::Answer>{Ui::Answer::No});
    QCOMPARE(m_company->ui().shown().first().title, QString());
    QCOMPARE(m_company->ui().messages(), QStringList());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Items")), 2);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Accounts WHERE Acct_Code = ?"), {account}), 1);
    QVERIFY(!m_company->session.DataUpdated);
}

void TestMasterDeletes::usedItemIsRefused_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("inList");
    QTest::addColumn<QString>("title");
    const QString active = QStringLiteral("Active Item cannot be Deleted.");
    QTest::newRow("voucher line") << "voucher" << active << active << "LEDGER";
    QTest::newRow("bill of material only") << "bom" << "Item is Used in BOM, cannot be Deleted."
                                           << "Item is Involved in BOM.cannot be Deleted." << "BoM";
    QTest::newRow("material order line") << "mao" << active << active << "MAO";
    QTest::newRow("demand slip line") << "mds" << active << active << "MDS";
}

void TestMasterDeletes::usedItemIsRefused()
{
    QFETCH(QString, use);
    QFETCH(QString, single);
    QFETCH(QString, inList);
    QFETCH(QString, title);
    m_company->grant(kItemsMenu, kAll);
    CompanyFixture& f = m_company->fixture;
    const int tea = f.tea;
    if (use == u"voucher") {
        f.post({CompanyFixture::kPurchaseFamily, QStringLiteral("1"), QDate(2024, 5, 2), {{tea, 5, Currency::fromInteger(50)}}});
    } else if (use == u"bom") {
        db().exec(QStringLiteral("INSERT INTO BoMDet (BoMID, ItemID) VALUES (1, ?)"), {tea});
    } else if (use == u"mao") {
        db().exec(QStringLiteral("INSERT INTO P_MAO DEFAULT VALUES"));
        db().exec(QStringLiteral("INSERT INTO P_MAODet (MAOID, ItemID) VALUES ((SELECT MAX(MAOID) FROM P_MAO), ?)"), {tea});
    } else {
        db().exec(QStringLiteral("INSERT INTO P_MDS DEFAULT VALUES"));
        db().exec(QStringLiteral("INSERT INTO P_MDSDet (MDSID, ItemID) VALUES ((SELECT MAX(MDSID) FROM P_MDS), ?)"), {tea});
    }
    db().exec(QStringLiteral("INSERT INTO ItemDetails (ItemID) VALUES (?)"), {tea});
    const int spare = newItem(QStringLiteral("Coffee"));

    m_company->ui().answer(Ui::Answer::Yes);
    QVERIFY(!DeleteItems(m_company->app, tea, QStringLiteral("Tea"), QString()));
    m_company->ui().answer(Ui::Answer::Yes);
    // One used item refuses the whole list, wherever it stands in it.
    QVERIFY(!DeleteItems(m_company->app, spare, QString(), QStringLiteral("(%1,%2,%3)").arg(spare).arg(tea).arg(f.sugar)));
    QCOMPARE(m_company->ui().messages(), (QStringList{single, inList}));
    for (const ScriptedUi::Shown& shown : m_company->ui().shown())
        if (shown.kind == ScriptedUi::Kind::Message) {
            QCOMPARE(shown.title, title);
            QCOMPARE(shown.icon, Ui::Icon::Critical);
        }
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Items")), 3);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ItemDetails WHERE ItemID = ?"), {tea}), 1);
    QVERIFY(!m_company->session.DataUpdated);
}

void TestMasterDeletes::itemGoesWithItsOwnRowsOnly()
{
    m_company->grant(kItemsMenu, kAll);
    const CompanyFixture& f = m_company->fixture;
    const int tea = f.tea;
    db().exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, Open_Stock, Open_S_Value) VALUES (1, ?, 10, 100)"), {tea});
    db().exec(QStringLiteral("INSERT INTO ItemDetails (ItemID) VALUES (?)"), {tea});
    rateLine(1, 0, 0, tea);  // a list made for items names the item
    rateLine(0, 2, f.party, 0);
    // A list made for stock groups or categories keeps a group's key in the same column.
    rateLine(2, 0, 0, tea);
    rateLine(3, 0, 0, tea);

    m_company->ui().answer(Ui::Answer::Yes);
    QVERIFY(DeleteItems(m_company->app, tea, QStringLiteral("Tea"), QString()));
    QCOMPARE(m_company->ui().messages(), QStringList());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ItemID = ?"), {tea}), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM GodownItems WHERE ItemID = ?"), {tea}), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ItemDetails WHERE ItemID = ?"), {tea}), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RateList r INNER JOIN RateMaster m ON m.RateID = r.RateID "
                                  "WHERE m.Appfor IN (2, 3) AND r.ItemID = ?"),
                   {tea}),
             2);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RateList")), 3);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ItemID = ?"), {f.sugar}), 1);
    QVERIFY(m_company->session.DataUpdated);
}

void TestMasterDeletes::listGoesWholeOrNotAtAll()
{
    m_company->grant(kItemsMenu, kAll);
    const CompanyFixture& f = m_company->fixture;
    const int coffee = newItem(QStringLiteral("Coffee"));
    const int milk = newItem(QStringLiteral("Milk"));
    for (const int item : {f.tea, f.sugar, coffee})
        db().exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, Open_Stock) VALUES (1, ?, 3)"), {item});
    rateLine(1, 0, 0, coffee);

    m_company->ui().answer(Ui::Answer::Yes);
    QVERIFY(DeleteItems(m_company->app, f.tea, QString(), QStringLiteral("(%1,%2,%3)").arg(f.tea).arg(f.sugar).arg(coffee)));
    QCOMPARE(m_company->ui().messages(), QStringList());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Items")), 1);
    QCOMPARE(count(QStringLiteral("SELECT ItemID FROM Items")), milk);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM GodownItems")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RateList")), 0);
    QVERIFY(m_company->session.DataUpdated);
}

void TestMasterDeletes::listThatIsNoListOfItemsDeletesNothing()
{
    m_company->grant(kItemsMenu, kAll);
    const int tea = m_company->fixture.tea;
    for (const QString& list : {QStringLiteral("(%1) OR 1=1").arg(tea), QStringLiteral("(SELECT ItemID FROM Items)"),
                                QStringLiteral("()")}) {
        QVERIFY_THROWS_EXCEPTION(DbError, DeleteItems(m_company->app, tea, QString(), list));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Items")), 2);
    }
    QCOMPARE(m_company->ui().questions(), QStringList());
}

void TestMasterDeletes::failedDeleteLeavesEverything()
{
    m_company->grant(kItemsMenu, kAll);
    const int tea = m_company->fixture.tea;
    db().exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, Open_Stock) VALUES (1, ?, 3)"), {tea});
    db().exec(QStringLiteral("INSERT INTO ItemDetails (ItemID) VALUES (?)"), {tea});
    // The last delete of the work fails after the item's other rows went.
    if (db().dialect().isSQLite()) {
        db().exec(QStringLiteral("CREATE TRIGGER KeepItems BEFORE DELETE ON Items BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    } else {
        db().exec(QStringLiteral("CREATE FUNCTION keep_items() RETURNS trigger LANGUAGE plpgsql AS "
                                 "$$BEGIN RAISE EXCEPTION 'kept'; END$$"));
        db().exec(QStringLiteral("CREATE TRIGGER KeepItems BEFORE DELETE ON Items FOR EACH ROW EXECUTE FUNCTION keep_items()"));
    }
    m_company->ui().answer(Ui::Answer::Yes);
    QVERIFY_THROWS_EXCEPTION(DbError, DeleteItems(m_company->app, tea, QStringLiteral("Tea"), QString()));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ItemID = ?"), {tea}), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM GodownItems WHERE ItemID = ?"), {tea}), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ItemDetails WHERE ItemID = ?"), {tea}), 1);
    QVERIFY(!db().inTransaction());
    QVERIFY(!m_company->session.DataUpdated);
}

void TestMasterDeletes::systemAccountsAreRefusedBeforeTheRight_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("12") << 12 << "System Defined Accounts cannot be Deleted." << "";
    QTest::newRow("1") << 1 << "System Defined Accounts cannot be Deleted." << "";
    QTest::newRow("0") << 0 << "System Defined Accounts cannot be Deleted." << "";
    QTest::newRow("-3") << -3 << "System Defined Accounts cannot be Deleted." << "";
    QTest::newRow("13 goes on to the right") << 13 << "Permission Denied!" << "Permission";
}

void TestMasterDeletes::systemAccountsAreRefusedBeforeTheRight()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, title);
    m_company->grant(kAccountsMenu, QStringLiteral("YYNYY"));
    if (!db().exists(QStringLiteral("SELECT 1 FROM Accounts WHERE Acct_Code = 13")))
        db().exec(QStringLiteral("INSERT INTO Accounts (Acct_Code, Acct_Name) VALUES (13, 'Thirteen')"));
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM Accounts"));
    m_company->ui().answer(Ui::Answer::Yes);
    QVERIFY(!DeleteAccount(m_company->app, code, QStringLiteral("Cash")));
    QCOMPARE(m_company->ui().questions().size(), 1);  // the question comes first
    QCOMPARE(m_company->ui().messages(), QStringList{message});
    QCOMPARE(m_company->ui().shown().last().title, title);
    QCOMPARE(m_company->ui().shown().last().icon, Ui::Icon::Critical);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Accounts")), before);
}

void TestMasterDeletes::usedAccountIsRefused_data()
{
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    const QString active = QStringLiteral("Active Account cannot be Deleted.");
    QTest::newRow("sale account of an item") << "item" << active << "Item Setup";
    QTest::newRow("agent of an account") << "agent" << "Active Agent's Account cannot be Deleted." << "AGENT";
    QTest::newRow("sales executive of an item line") << "salesman" << "Active Sales Executive Account cannot be Deleted."
                                                     << "";
    QTest::newRow("ledger line") << "ledger" << active << "";
    QTest::newRow("shipping account of a voucher only") << "shipping" << active << "";
    QTest::newRow("bills open in sum") << "bills" << "This Account has Outstanding Balance.cannot not be deleted." << "";
    QTest::newRow("job card") << "jobcard" << active << "JobCard";
    QTest::newRow("production entry") << "dpe" << active << "DPE";
    QTest::newRow("bill sundry") << "sundry" << active << "Bill Sundry";
    QTest::newRow("markdown") << "markdown" << active << "Markdown Setup";
}

void TestMasterDeletes::usedAccountIsRefused()
{
    QFETCH(QString, use);
    QFETCH(QString, message);
    QFETCH(QString, title);
    m_company->grant(kAccountsMenu, kAll);
    CompanyFixture& f = m_company->fixture;
    const int account = newAccount(QStringLiteral("Shree Agencies"));
    if (use == u"item") {
        db().exec(QStringLiteral("UPDATE Items SET PurAcct = ? WHERE ItemID = ?"), {account, f.sugar});
    } else if (use == u"agent") {
        db().exec(QStringLiteral("UPDATE Accounts SET AgID = ? WHERE Acct_Code = ?"), {account, f.party});
    } else if (use == u"salesman" || use == u"shipping") {
        // An order carries no ledger lines: only its item line, or its header, names the account.
        const int order = f.post({CompanyFixture::kOrderFamily, QStringLiteral("1"), QDate(2024, 5, 2),
                                  {{f.tea, 1, Currency::fromInteger(10)}}});
        if (use == u"salesman")
            db().exec(QStringLiteral("UPDATE LedgerInv SET sManID = ? WHERE Intr_Link = ?"), {account, order});
        else
            db().exec(QStringLiteral("UPDATE Vouchers SET MC3 = ? WHERE Intr_Link = ?"), {account, order});
    } else if (use == u"ledger") {
        db().exec(QStringLiteral("UPDATE Accounts SET Acct_Name = 'Old Traders' WHERE Acct_Code = ?"), {f.party});
        f.post({CompanyFixture::kSaleFamily, QStringLiteral("1"), QDate(2024, 5, 2), {{f.tea, 1, Currency::fromInteger(10)}}});
        db().exec(QStringLiteral("UPDATE Ledger SET Acct_Code = ? WHERE Acct_Code = ?"), {account, f.party});
    } else if (use == u"bills") {
        db().exec(QStringLiteral("INSERT INTO BillbyBill (Acct_Code, Balance) VALUES (?, 100), (?, -99.99)"), {account, account});
    } else if (use == u"jobcard") {
        db().exec(QStringLiteral("INSERT INTO P_JobCard (Ac_Code) VALUES (?)"), {account});
    } else if (use == u"dpe") {
        db().exec(QStringLiteral("INSERT INTO P_DPE (Acct_Code, VDate, ProcDate, ProcDtIn, ProcDtOut) VALUES (?, ?, ?, ?, ?)"),
                  {account, QDate(2024, 5, 2), QDate(2024, 5, 2), QDateTime(QDate(2024, 5, 2), QTime(9, 0)),
                   QDateTime(QDate(2024, 5, 2), QTime(17, 0))});
    } else if (use == u"sundry") {
        db().exec(QStringLiteral("INSERT INTO Form (SalAccount, PurAccount) VALUES (0, ?)"), {account});
    } else {
        db().exec(QStringLiteral("INSERT INTO ItemsPriceGr (Acct_Code) VALUES (?)"), {account});
    }
    db().exec(QStringLiteral("INSERT INTO AccountsDetail (Acct_Code, Address) VALUES (?, 'Surat')"), {account});

    m_company->ui().answer(Ui::Answer::Yes);
    QVERIFY(!DeleteAccount(m_company->app, account, QStringLiteral("Shree Agencies")));
    QCOMPARE(m_company->ui().messages(), QStringList{message});
    QCOMPARE(m_company->ui().shown().last().title, title);
    QCOMPARE(m_company->ui().shown().last().icon, Ui::Icon::Critical);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Accounts WHERE Acct_Code = ?"), {account}), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM AccountsDetail WHERE Acct_Code = ?"), {account}), 1);
    QVERIFY(!m_company->session.DataUpdated);
}

void TestMasterDeletes::accountGoesWithItsOwnRowsOnly()
{
    m_company->grant(kAccountsMenu, kAll);
    const CompanyFixture& f = m_company->fixture;
    const int account = newAccount(QStringLiteral("Shree Agencies"));
    db().exec(QStringLiteral("INSERT INTO AccountsDetail (Acct_Code, Address) VALUES (?, 'Surat')"), {account});
    // Bills that settle each other leave nothing open and go with the account; amounts that
    // a double cannot hold exactly add up to nothing as well.
    db().exec(QStringLiteral("INSERT INTO BillbyBill (Acct_Code, Balance) VALUES (?, 0.10), (?, 0.20), (?, -0.30)"),
              {account, account, account});
    db().exec(QStringLiteral("INSERT INTO AcctSaleDet (AcCode, MYDate, CatID) VALUES (?, ?, 0)"), {account, QDate(2024, 4, 1)});
    db().exec(QStringLiteral("INSERT INTO AcctRefwSMen (AcCode, RefID, SMenID) VALUES (?, 0, ?)"), {account, f.goods});
    rateLine(1, 2, account, f.tea);  // a list made for parties one by one names the account
    // A list made for account groups keeps a group's code in the same column.
    rateLine(1, 1, account, f.tea);

    m_company->ui().answer(Ui::Answer::Yes);
    QVERIFY(DeleteAccount(m_company->app, account, QStringLiteral("Shree Agencies")));
    QCOMPARE(m_company->ui().messages(), QStringList());
    for (const QString& table : {QStringLiteral("Accounts WHERE Acct_Code"), QStringLiteral("AccountsDetail WHERE Acct_Code"),
                                 QStringLiteral("BillbyBill WHERE Acct_Code"), QStringLiteral("AcctSaleDet WHERE AcCode"),
                                 QStringLiteral("AcctRefwSMen WHERE AcCode")})
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" = ?"), {account}), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM RateList r INNER JOIN RateMaster m ON m.RateID = r.RateID "
                                  "WHERE r.Acct_Code = ?"),
                   {account}),
             1);
    QCOMPARE(count(QStringLiteral("SELECT RateID FROM RateList")),
             count(QStringLiteral("SELECT RateID FROM RateMaster WHERE AcOpt = 1")));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Accounts WHERE Acct_Code = ?"), {f.party}), 1);
    QVERIFY(m_company->session.DataUpdated);
}

VELTO_DB_TEST_MAIN(TestMasterDeletes)
#include "tst_masterdeletes.moc"
