#include "MastersWindowWorld.h"

#include "support/TestMain.h"

namespace {

const QString kAll = QStringLiteral(" All");

} // namespace

// The record-selection pop-up: its place over the main window, and what it lists for each
// master, with the entries that open a whole list or a sub-list, on both engines.
class TestFrmSetupPopup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void laidOutOverTheMainWindow();
    void ledgerAccountsWithTheirSubLists_data();
    void ledgerAccountsWithTheirSubLists();
    void stockItemsBySwitches_data();
    void stockItemsBySwitches();
    void membersAndTheirUpcomingDays_data();
    void membersAndTheirUpcomingDays();
    void billsOfMaterial_data();
    void billsOfMaterial();
    void smallerMasters_data();
    void smallerMasters();
    void fieldsAndColumnsForTheBooks();
    void fieldCodes_data();
    void fieldCodes();
    void withoutRefillTheListStays();

private:
    // The pop-up of the master on show, refilled.
    QStringList display(const QString& tag, const QString& title, const QString& refKind = {});
    int newAccount(const QString& name, int group, int type);
    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupPopup::init()
{
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
}

void TestFrmSetupPopup::cleanup()
{
    m_w.reset();
}

QStringList TestFrmSetupPopup::display(const QString& tag, const QString& title, const QString& refKind)
{
    FrmSetup& w = m_w->w();
    w.Tag = tag;
    w.RefKind = refKind;
    w.setCaption(title);
    w.InitSelPop(QStringLiteral("Display ") + title, true);
    return m_w->popEntries();
}

int TestFrmSetupPopup::newAccount(const QString& name, int group, int type)
{
    m_w->db().exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode, AcType) VALUES (?, ?, ?)"), {name, group, type});
    return m_w->count(QStringLiteral("SELECT Acct_Code FROM Accounts WHERE Acct_Name = ?"), {name});
}

void TestFrmSetupPopup::laidOutOverTheMainWindow()
{
    FrmSetup& w = m_w->w();
    display(QStringLiteral("Narration"), QStringLiteral("Narration"));
    // The main window here is 12000 x 9000 twips.
    QCOMPARE(w.FramePop.Width, 3000);
    QCOMPARE(w.LstPop.Width, 2970);
    QCOMPARE(w.LstPop.Height, 5400);
    QCOMPARE(w.TxtFind.Top, w.lblPopCap.Top + w.lblPopCap.Height);
    QCOMPARE(w.LstPop.Top, w.TxtFind.Top + w.TxtFind.Height);
    QCOMPARE(w.FramePop.Height, w.LstPop.Top + w.LstPop.Height + 100);
    QCOMPARE(w.Height, w.FramePop.Height + 350);
    QCOMPARE(w.Width, 3100);
    QCOMPARE(w.Left, (12000 - 3100) / 2);
    QCOMPARE(w.Top, (9000 - w.Height) / 4);
    QVERIFY(w.FramePop.Visible);
    QVERIFY(!w.FrameSelect.Visible);
    QCOMPARE(w.Page, FrmSetup::PageKind::Pop);
    QCOMPARE(w.focusedControl(), QStringLiteral("TxtFind"));
    QCOMPARE(w.lblPopCap.Caption, QStringLiteral("Display Narration"));
}

void TestFrmSetupPopup::ledgerAccountsWithTheirSubLists_data()
{
    QTest::addColumn<bool>("agents");
    QTest::addColumn<QStringList>("top");
    QTest::newRow("with agents") << true << QStringList{kAll, " GROUP wise>>", " AGENT wise>>"};
    QTest::newRow("an agents' group without accounts") << false << QStringList{kAll, " GROUP wise>>"};
}

void TestFrmSetupPopup::ledgerAccountsWithTheirSubLists()
{
    QFETCH(bool, agents);
    QFETCH(QStringList, top);
    const int party = newAccount(QStringLiteral("Aarti Sales"), 25, 9);
    newAccount(QStringLiteral("Typeless"), 25, 0);
    if (agents)
        newAccount(QStringLiteral("Mohan Agent"), 44, 10);
    m_w->w().PopSubList = FrmSetup::SubList::Agent;
    const QStringList entries = display(QStringLiteral("LedgerAccounts"), QStringLiteral("Ledger Accounts"));
    QCOMPARE(entries.mid(0, top.size()), top);
    QVERIFY(!entries.mid(top.size()).contains(QStringLiteral(" AGENT wise>>")));
    // The accounts follow in their order; those without an account type are not offered.
    const ListBox& list = m_w->w().LstPop;
    QCOMPARE(list.ItemData(list.IndexOfText(QStringLiteral("Aarti Sales"))), party);
    QVERIFY(!entries.contains(QStringLiteral("Typeless")));
    QCOMPARE(m_w->w().PopSubList, FrmSetup::SubList::None);
}

void TestFrmSetupPopup::stockItemsBySwitches_data()
{
    QTest::addColumn<bool>("groups");
    QTest::addColumn<bool>("categories");
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<bool>("largeData");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("plain") << false << false << false << false << QStringList{kAll, "Sugar", "Tea"};
    QTest::newRow("sub-lists") << true << true << false << false
                               << QStringList{kAll, " GROUP wise>>", " CATEGORY wise>>", "Sugar", "Tea"};
    QTest::newRow("by code") << false << true << true << false << QStringList{kAll, " CATEGORY wise>>", "S1", "T1"};
    QTest::newRow("large data: found by typing") << true << false << false << true << QStringList{kAll, " GROUP wise>>"};
}

void TestFrmSetupPopup::stockItemsBySwitches()
{
    QFETCH(bool, groups);
    QFETCH(bool, categories);
    QFETCH(bool, byCode);
    QFETCH(bool, largeData);
    QFETCH(QStringList, entries);
    Session& s = m_w->session;
    s.UseStockGroups = groups;
    s.UseStockCategory = categories;
    s.PopItemsByCode = byCode;
    s.LargeItemSearch = largeData;
    QCOMPARE(display(QStringLiteral("StockItems"), QStringLiteral("Stock Items")), entries);
    if (!largeData) {
        const ListBox& list = m_w->w().LstPop;
        QCOMPARE(list.ItemData(list.IndexOfText(byCode ? QStringLiteral("T1") : QStringLiteral("Tea"))), m_w->fixture.tea);
    }
}

void TestFrmSetupPopup::membersAndTheirUpcomingDays_data()
{
    QTest::addColumn<int>("members");
    QTest::addColumn<bool>("upcoming");
    QTest::newRow("five") << 5 << false;
    QTest::newRow("six") << 6 << true;
}

void TestFrmSetupPopup::membersAndTheirUpcomingDays()
{
    QFETCH(int, members);
    QFETCH(bool, upcoming);
    for (int i = 1; i <= members; ++i)
        m_w->db().exec(QStringLiteral("INSERT INTO AddressBook (FName, LName, Mobile) VALUES (?, 'Lal', ?)"),
                       {QStringLiteral("Ram%1").arg(i), QStringLiteral("98000000%1").arg(i, 2, 10, QChar(u'0'))});
    const QStringList entries = display(QStringLiteral("AddressBook"), QStringLiteral("Address Book"));
    QCOMPARE(entries.size(), members + 1 + (upcoming ? 2 : 0));
    if (upcoming)
        QCOMPARE(entries.mid(0, 3), (QStringList{kAll, " Upcoming Birthdays", " Upcoming Anniversaries"}));
    const ListBox& list = m_w->w().LstPop;
    const int first = list.IndexOfText(QStringLiteral("9800000001  Ram1 Lal"));
    QVERIFY(first >= 0);
    QCOMPARE(list.ItemData(first), m_w->count(QStringLiteral("SELECT AddID FROM AddressBook WHERE FName = 'Ram1'")));
}

void TestFrmSetupPopup::billsOfMaterial_data()
{
    QTest::addColumn<int>("bills");
    QTest::addColumn<QStringList>("top");
    QTest::newRow("none") << 0 << QStringList{kAll};
    QTest::newRow("one") << 1 << QStringList{kAll, "All Product Vs RM", "BoM 001"};
    QTest::newRow("199") << 199 << QStringList{kAll, "All Product Vs RM", "BoM 001"};
    QTest::newRow("200") << 200 << QStringList{kAll, " All (Top 100)", "All Product Vs RM", "BoM 001"};
}

void TestFrmSetupPopup::billsOfMaterial()
{
    QFETCH(int, bills);
    QFETCH(QStringList, top);
    for (int i = 1; i <= bills; ++i)
        m_w->db().exec(QStringLiteral("INSERT INTO BoM (BoMName) VALUES (?)"),
                       {QStringLiteral("BoM %1").arg(i, 3, 10, QChar(u'0'))});
    const QStringList entries = display(QStringLiteral("BOM"), QStringLiteral("Bill of Material"));
    QCOMPARE(entries.mid(0, top.size()), top);
    const ListBox& list = m_w->w().LstPop;
    if (bills > 0)
        QCOMPARE(list.ItemData(list.IndexOfText(QStringLiteral("All Product Vs RM"))), -1);
    if (bills >= 200)
        QCOMPARE(list.ItemData(list.IndexOfText(QStringLiteral(" All (Top 100)"))), -10);
}

void TestFrmSetupPopup::smallerMasters_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("refKind");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("godowns, by the window's Tag") << "Reference" << "Store" << "Godown"
                                                   << QStringList{kAll, "Back Store", "Main"};
    QTest::newRow("bill sundries") << "BillSundry" << "Bill Sundry" << "" << QStringList{kAll, "Discount", "Freight"};
    QTest::newRow("sales-tax forms") << "STForm" << "ST Forms" << "" << QStringList{kAll, "Form C"};
    QTest::newRow("production configurations") << "ConfigBillSundry" << "Config Production" << "ConfigProduction"
                                                << QStringList{kAll, "Cutting"};
    QTest::newRow("coupons") << "COUPONS" << "COUPONS" << "" << QStringList{kAll, "DIW000001\tDiwali"};
    QTest::newRow("voucher types with narrations") << "Narration" << "Narration" << "" << QStringList{kAll, "Sale"};
    QTest::newRow("a caption and Tag nobody lists") << "Nothing" << "Nothing" << "" << QStringList{kAll, "kept"};
}

void TestFrmSetupPopup::smallerMasters()
{
    QFETCH(QString, tag);
    QFETCH(QString, title);
    QFETCH(QString, refKind);
    QFETCH(QStringList, entries);
    const Db& db = m_w->db();
    const QString form = QStringLiteral("INSERT INTO Form (RF, RF_Name) VALUES (?, ?)");
    db.exec(form, {QStringLiteral("T"), QStringLiteral("Freight")});
    db.exec(form, {QStringLiteral("D"), QStringLiteral("Discount ")});
    db.exec(form, {QStringLiteral("F"), QStringLiteral("Form C")});
    db.exec(QStringLiteral("INSERT INTO BSSet (BSSetName, CodeNo) VALUES ('Cutting', 2), ('Packing set', 0)"));
    db.exec(QStringLiteral("INSERT INTO Coupons (CNo, Description) VALUES ('DIW000001', 'Diwali')"));
    const int sales = m_w->count(QStringLiteral("SELECT DefCode FROM VouchDef WHERE Vouch_Name = 'Sale'"));
    QVERIFY(sales != 0);
    db.exec(QStringLiteral("INSERT INTO NarrationMaster (DefCode, Narration) VALUES (?, 'Cash sale'), (?, 'By cheque')"),
            {sales, sales});
    m_w->w().LstPop.AddItem(QStringLiteral("kept"));
    QCOMPARE(display(tag, title, refKind), entries);
}

void TestFrmSetupPopup::fieldsAndColumnsForTheBooks()
{
    const Db& db = m_w->db();
    const QString field =
        QStringLiteral("INSERT INTO AddFields (FCaption, FLink, Display, RefNo, DefCode) VALUES (?, ?, ?, ?, ?)");
    db.exec(field, {QStringLiteral("Size"), QStringLiteral("ItemSz"), 1, 3, -6});
    db.exec(field, {QStringLiteral("Group"), QStringLiteral("GrID"), 1, 4, -6});
    db.exec(field, {QStringLiteral("Vehicle No"), QString(), 1, 2, 5});
    db.exec(field, {QStringLiteral("Hidden"), QString(), 0, 5, 5});
    db.exec(QStringLiteral("INSERT INTO AddCols (CCaption, CDisplay, CRefNo, DefCode) VALUES ('Cess Paid', 1, 4, 5)"));
    FrmSetup& w = m_w->w();

    w.Tag = QStringLiteral("DisplayInBook");
    w.setCaption(QStringLiteral("Set Item's Particulars"));
    w.InitSelPop(QStringLiteral("Display Item Particulars"), true);
    QCOMPARE(m_w->popEntries(), (QStringList{kAll, "Size"}));
    QCOMPARE(w.LstPop.ItemData(1), 100000000 - 6000 + 3);
    QCOMPARE(w.lblPopCap.Caption, QStringLiteral("Set Item's Particulars"));

    w.setCaption(QStringLiteral("Display In Book"));
    w.InitSelPop(QStringLiteral("Display In Book"), true);
    QCOMPARE(m_w->popEntries(), (QStringList{kAll, "Cess Paid", "Vehicle No"}));
    QCOMPARE(w.LstPop.ItemData(1), 110005004);
    QCOMPARE(w.LstPop.ItemData(2), 100005002);
    QCOMPARE(w.lblPopCap.Caption, QStringLiteral("Display in Book"));
    QCOMPARE(w.Tag, QStringLiteral("DisplayInBook"));
}

void TestFrmSetupPopup::fieldCodes_data()
{
    QTest::addColumn<int>("defCode");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("item layout field") << -6 << 3 << "" << 99994003;
    QTest::newRow("voucher field") << 5 << 2 << "" << 100005002;
    QTest::newRow("voucher column") << 5 << 2 << "C" << 110005002;
    QTest::newRow("kind ending in C") << 5 << 2 << "ABC" << 110005002;
}

void TestFrmSetupPopup::fieldCodes()
{
    QFETCH(int, defCode);
    QFETCH(int, number);
    QFETCH(QString, kind);
    QFETCH(int, code);
    QCOMPARE(FrmSetup::MakeFieldCode(defCode, number, kind), code);
}

void TestFrmSetupPopup::withoutRefillTheListStays()
{
    FrmSetup& w = m_w->w();
    display(QStringLiteral("StockItems"), QStringLiteral("Stock Items"));
    w.PopSubList = FrmSetup::SubList::Category;
    w.LstPop.Clear();
    w.LstPop.AddItem(QStringLiteral("Biscuits"));
    w.InitSelPop(QStringLiteral("Stock Items"), false);
    QCOMPARE(m_w->popEntries(), QStringList{"Biscuits"});
    QCOMPARE(w.lblPopCap.Caption, QStringLiteral("Stock Items"));
    QCOMPARE(w.PopSubList, FrmSetup::SubList::Category);
}

VELTO_DB_TEST_MAIN(TestFrmSetupPopup)
#include "tst_frmsetup_popup.moc"
