#include "common/ClassPop.h"
#include "platform/ListBox.h"
#include "shell/MenuTestCompany.h"
#include "shell/SelectionListFill.h"
#include "support/TestMain.h"

#include <QSet>

namespace {

QStringList entries(const ListBox& list)
{
    QStringList out;
    for (int i = 0; i < list.ListCount(); ++i)
        out << list.List(i) + u'=' + QString::number(list.ItemData(i));
    return out;
}

} // namespace

// What the report selection list holds for a menu id, one kind of list per case: the rows of
// the company's masters and vouchers, and the fixed entries that the switches and the number
// of rows call for, in their places, each with its key.
class TestSelectionLists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyMenuIdHasOneList();
    void contents_data();
    void contents();
    void listKeepsWhatItHadForAnIdWithoutAList();
    void jobCards();
    void userFieldKeysReadBackWhateverTheTypeAndNumber();
    void secondLevels_data();
    void secondLevels();

private:
    int account(const QString& name, int group, int type, int billByBill = 0, QDate reminded = {}) const
    {
        const Db& db = m_c->db();
        db.exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode, AcType, iStatus, BillbyBill, RDate) "
                               "VALUES (?, ?, ?, 12, ?, ?)"),
                {name, group, type, billByBill, reminded});
        return db.scalar(QStringLiteral("SELECT Acct_Code FROM Accounts WHERE Acct_Name = ?"), {name}).toInt();
    }
    int reference(const QString& kind, const QString& name) const
    {
        m_c->db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, Father, UniField) VALUES (?, ?, 0, ?)"),
                       {kind, name, kind + name});
        return m_c->db().scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE UniField = ?"), {kind + name}).toInt();
    }
    void addBooks();
    void apply(const QString& switches);
    SelectionListFill::Outcome fill(int menuId, const QString& family = {}, int taskDays = 0);

    std::unique_ptr<MenuTestCompany> m_c;
    ListBox m_list;
    ListBox m_second;
    ListBox m_detail;
    QMap<QString, int> m_key;
    QDate m_today{2025, 9, 15};
};

void TestSelectionLists::initTestCase()
{
    m_c = std::make_unique<MenuTestCompany>();
    QVERIFY(m_c->ready());
}

void TestSelectionLists::init()
{
    m_c->begin();
    m_c->setYear(2025);
    m_list.Clear();
    m_second.Clear();
    m_detail.Clear();
    m_key.clear();
    addBooks();
}

void TestSelectionLists::cleanup()
{
    m_c->end();
}

// A few masters of every kind the lists are made of, and the vouchers, job cards and fields
// the other lists read.
void TestSelectionLists::addBooks()
{
    const Db& db = m_c->db();
    m_key[QStringLiteral("Bank One")] = account(QStringLiteral("Bank One"), 7, 7);
    m_key[QStringLiteral("Cash Box")] = account(QStringLiteral("Cash Box"), 8, 8);
    m_key[QStringLiteral("Amit Stores")] = account(QStringLiteral("Amit Stores"), 9, 9, 1, m_today.addDays(-40));
    m_key[QStringLiteral("Zeta Traders")] = account(QStringLiteral("Zeta Traders"), 9, 9, 1, m_today.addDays(-10));
    m_key[QStringLiteral("Bharat Supply")] = account(QStringLiteral("Bharat Supply"), 10, 10, 1);
    m_key[QStringLiteral("Opening Stock")] = account(QStringLiteral("Opening Stock"), 18, 18);
    m_key[QStringLiteral("Agent Suresh")] = account(QStringLiteral("Agent Suresh"), 44, 44);
    m_key[QStringLiteral("Exec Ravi")] = account(QStringLiteral("Exec Ravi"), 43, 43);
    m_key[QStringLiteral("Exec Sunil")] = account(QStringLiteral("Exec Sunil"), 43, 43);
    m_key[QStringLiteral("Grains")] = reference(QStringLiteral("Stock Groups"), QStringLiteral("Grains"));
    m_key[QStringLiteral("Oils")] = reference(QStringLiteral("Stock Groups"), QStringLiteral("Oils"));
    m_key[QStringLiteral("Loose")] = reference(QStringLiteral("Stock Category"), QStringLiteral("Loose"));
    m_key[QStringLiteral("Main")] = 1;
    m_key[QStringLiteral("Back Store")] = m_c->company().backStore;
    m_key[QStringLiteral("Tea")] = m_c->company().tea;
    m_key[QStringLiteral("Sugar")] = m_c->company().sugar;
    db.exec(QStringLiteral("UPDATE Items SET Article = 'TEA-ART' WHERE ItemID = ?"), {m_c->company().tea});
    db.exec(QStringLiteral("INSERT INTO BoMDet (BoMID, ItemID, RawMat) VALUES (1, ?, 1)"), {m_c->company().sugar});
    db.exec(QStringLiteral("INSERT INTO BoMDet (BoMID, ItemID, RawMat) VALUES (1, ?, 0)"), {m_c->company().tea});
    db.exec(QStringLiteral("INSERT INTO RateMaster (RateName, RF1) VALUES ('Retail', ' '), ('Party Rates', 'P')"));
    db.exec(QStringLiteral("INSERT INTO Form (RF_Name, RF) VALUES ('Form C ', 'F'), ('Form H', 'F'), ('Freight', 'T')"));
    db.exec(QStringLiteral("INSERT INTO AccountsDetail (Acct_Code, StateCode) VALUES (?, 27), (?, 9)"),
            {m_key[QStringLiteral("Amit Stores")], m_key[QStringLiteral("Bharat Supply")]});
    db.exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, BatchNo) VALUES (1, ?, 'B-2'), (1, ?, ' '), (1, ?, 'A-1')"),
            {m_c->company().tea, m_c->company().sugar, m_c->company().sugar});
}

// Turns the named session switches on ("UseStockGroups,AgentsExist").
void TestSelectionLists::apply(const QString& switches)
{
    Session& s = m_c->session;
    const QMap<QString, bool*> named = {
        {QStringLiteral("UseItemCode"), &s.UseItemCode},       {QStringLiteral("UseStockCategory"), &s.UseStockCategory},
        {QStringLiteral("UseStockGroups"), &s.UseStockGroups}, {QStringLiteral("UseArticle"), &s.UseArticle},
        {QStringLiteral("UseGodowns"), &s.UseGodowns},         {QStringLiteral("UseBatch"), &s.UseBatch},
        {QStringLiteral("UniqueBarcode"), &s.UniqueBarcode},   {QStringLiteral("AgentsExist"), &s.HasAgents},
        {QStringLiteral("UseBillbyBill"), &s.UseBillbyBill},   {QStringLiteral("UseGST"), &s.UseGST},
        {QStringLiteral("LargeItemSearch"), &s.LargeItemSearch}, {QStringLiteral("PopItemsByCode"), &s.PopItemsByCode},
    };
    for (const QString& name : switches.split(u',', Qt::SkipEmptyParts)) {
        QVERIFY2(named.contains(name), qPrintable(name));
        *named.value(name) = true;
    }
}

SelectionListFill::Outcome TestSelectionLists::fill(int menuId, const QString& family, int taskDays)
{
    ClassPop pop(m_c->session, *m_c->ui);
    SelectionListFill f(m_c->session, pop);
    return f.fill(menuId, {m_list, m_second, m_detail}, family, taskDays, m_today);
}

// A menu id in two rows would take the first one's list only; the lists know 149 ids.
void TestSelectionLists::everyMenuIdHasOneList()
{
    QSet<qint32> ids;
    for (const SelectionListRow& row : Modulemetro::SelectionListRows())
        for (qint32 id : row.ids) {
            QVERIFY2(!ids.contains(id), qPrintable(QString::number(id)));
            ids.insert(id);
        }
    QCOMPARE(ids.size(), 149);
}

void TestSelectionLists::contents_data()
{
    QTest::addColumn<int>("menuId");
    QTest::addColumn<QString>("switches");
    QTest::addColumn<QString>("setUp");     // a statement run first, if any
    QTest::addColumn<int>("taskDays");
    QTest::addColumn<QStringList>("expected");  // "text=key", {name} for a master's key
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("detail");
    QTest::addColumn<QString>("caption");

    const QStringList none;
    const QStringList untouched = {"left over=0"};  // the detail list as it was
    const QStringList debtorsAndCreditors = {"Amit Stores={Amit Stores}", "Bharat Supply={Bharat Supply}",
                                             "Zeta Traders={Zeta Traders}"};
    QTest::newRow("accounts of types with All above")
        << 48 << "" << "" << 0 << QStringList{"All=0"} + debtorsAndCreditors << none << untouched << "";
    QTest::newRow("accounts with the agents' entry while agents exist")
        << 2194 << "AgentsExist" << "" << 0 << QStringList{" ALL=0", "AGENT wise>>=0"} + debtorsAndCreditors << none
        << untouched << "";
    QTest::newRow("and without agents")
        << 2210 << "" << "" << 0 << QStringList{" ALL=0"} + debtorsAndCreditors << none << untouched << "";
    QTest::newRow("bank accounts")
        << 2167 << "" << "" << 0 << QStringList{"ALL=0", "Bank One={Bank One}"} << none << untouched << "";
    QTest::newRow("order approval with items picked by selection")
        << 2103 << "" << "UPDATE VouchDef SET bSelItems = 1 WHERE Father = 16" << 0
        << QStringList{" ALL APPROVED=0", " ALL PENDING for APPROVAL=0", " ALL RESERVE=0", " ALL CUSTOM=0"}
               + debtorsAndCreditors
        << none << untouched << "";
    QTest::newRow("purchase approval leaves the reserve entries out")
        << 2104 << "" << "UPDATE VouchDef SET bSelItems = 1 WHERE Father = 16" << 0
        << QStringList{" ALL APPROVED=0", " ALL PENDING for APPROVAL=0"} + debtorsAndCreditors << none << untouched << "";
    QTest::newRow("approval without selection: the accounts alone")
        << 2103 << "" << "UPDATE VouchDef SET bSelItems = 0 WHERE Father = 16" << 0 << debtorsAndCreditors << none
        << untouched << "";
    QTest::newRow("statement with an entry for more than one row")
        << 2179 << "" << "" << 0 << QStringList{"ACCOUNT GROUP wise>>=0", "Amit Stores={Amit Stores}",
                                               "Zeta Traders={Zeta Traders}", "Bharat Supply={Bharat Supply}"}
        << none << untouched << "";
    QTest::newRow("and one row only: no entry")
        << 2179 << "" << "UPDATE Accounts SET GrCode = 0 WHERE Acct_Name IN ('Amit Stores', 'Zeta Traders')" << 0
        << QStringList{"Bharat Supply={Bharat Supply}"} << none << untouched << "";
    QTest::newRow("sales executives: two are too few for ALL")
        << 2192 << "" << "" << 0 << QStringList{"Exec Ravi={Exec Ravi}", "Exec Sunil={Exec Sunil}"} << none << untouched
        << "";
    QTest::newRow("bill sundries in the second list")
        << 49 << "" << "" << 0 << QStringList{"Bharat Supply={Bharat Supply}"}
        << QStringList{"All=0", "Form C=*", "Form H=*"} << untouched << "";
    QTest::newRow("outstanding accounts without bills")
        << 81 << "" << "" << 0 << QStringList{"All=0", "ACCOUNT GROUP wise>>=0"} + debtorsAndCreditors << none
        << untouched << "";
    QTest::newRow("outstanding accounts kept by bills")
        << 82 << "UseBillbyBill" << "" << 0
        << QStringList{"All=0", "ACCOUNT GROUP wise>>=0"} + debtorsAndCreditors << none << untouched << "";
    QTest::newRow("from a task of 30 days: reminded before then")
        << 84 << "UseBillbyBill" << "" << 30 << QStringList{"Amit Stores={Amit Stores}"} << none << untouched << "";
    QTest::newRow("payment performance")
        << 2205 << "AgentsExist" << "" << 0
        << QStringList{"All=0", "AGENT wise>>=0", "ACCOUNT GROUP wise>>=0"} + debtorsAndCreditors << none << untouched << "";
    QTest::newRow("agents")
        << 2020 << "" << "" << 0 << QStringList{"ALL=0", "Agent Suresh={Agent Suresh}"} << none << untouched << "";
    QTest::newRow("agents by statement") << 2224 << "" << "" << 0
                                         << QStringList{" ALL=0", "Agent Suresh={Agent Suresh}"} << none << untouched << "";
    QTest::newRow("debtors and creditors by their keys")
        << 2160 << "" << "" << 0 << QStringList{"All Debtors=9", "All Creditors=10"} << none << untouched << "";
    QTest::newRow("states of the accounts")
        << 2208 << "" << "" << 0 << QStringList{"All=-1", "All State> All Party=-2", "Uttar Pradesh=9", "Maharashtra=27"}
        << none << untouched << "";
    QTest::newRow("states of the invoices: none, no entries")
        << 2216 << "UseGST" << "" << 0 << QStringList{} << none << untouched << "";
    QTest::newRow("voucher log")
        << 99 << "" << "INSERT INTO LogVouchers (DefCode) VALUES (6)" << 0 << QStringList{"All=0", "Sale=6"} << none
        << untouched << "";
    QTest::newRow("items with every grouping entry")
        << 2125 << "UseArticle,UseStockGroups,UseStockCategory,UseItemCode" << "" << 0
        << QStringList{"ALL=0",          "ARTICLE wise>>=0", "GROUP wise>>=0", "CATEGORY wise>>=0",
                       "ItemCode Series>>=0", "Sugar={Sugar}", "Tea={Tea}"}
        << none << untouched << "";
    QTest::newRow("items found only by searching, the detail list emptied")
        << 2121 << "LargeItemSearch,UseStockGroups" << "" << 0 << QStringList{"GROUP wise>>=0"} << none
        << QStringList{} << "";
    QTest::newRow("items by code, the godowns in the company's word")
        << 163 << "PopItemsByCode,UseGodowns" << "" << 0 << QStringList{"All=0", "All Store wise>>=0", "S1={Sugar}", "T1={Tea}"}
        << none << untouched << "";
    QTest::newRow("items for parties under their own caption")
        << 2060 << "" << "" << 0 << QStringList{"All Parties=0", "Sugar={Sugar}", "Tea={Tea}"} << none << untouched
        << "SELECT";
    QTest::newRow("raw materials of bills of material")
        << 2036 << "" << "" << 0 << QStringList{"ALL=0", "Sugar={Sugar}"} << none << untouched << "";
    QTest::newRow("closing stock with every switch")
        << 2052 << "UniqueBarcode,UseStockGroups,UseStockCategory,UseArticle,UseItemCode" << "" << 0
        << QStringList{"Unique BCNo>>=0", "ALL-ITEMS=0",      "ALL-Items Grouped=0", "ALL-Groups=0",
                       "GROUP wise>>=0",  "ALL-Category=0",   "CATEGORY wise>>=0",   "ARTICLE wise>>=0",
                       "ItemCode Series>>=0", "Custom Query=0"}
        << none << untouched << "";
    QTest::newRow("closing stock with none")
        << 2052 << "" << "" << 0 << QStringList{"ALL-ITEMS=0", "Custom Query=0"} << none << untouched << "";
    QTest::newRow("stock movement ends with the party-wise entry")
        << 2018 << "UseStockGroups" << "" << 0
        << QStringList{"All=0", "ALL-Groups=0", "GROUP wise>>=0", "Party-wise>>=0"} << none << untouched << "";
    QTest::newRow("godown balance in the company's batch word")
        << 2142 << "UseBatch" << "" << 0 << QStringList{"ALL-ITEMS=0", "Lot wise>>=0"} << none << QStringList{} << "";
    QTest::newRow("stock groups") << 37 << "" << "" << 0
                                  << QStringList{"All=0", "Grains={Grains}", "Oils={Oils}"} << none << untouched << "";
    QTest::newRow("godowns copied to the detail list without All")
        << 42 << "" << "" << 0 << QStringList{"All=0", "Back Store={Back Store}", "Main={Main}"} << none
        << QStringList{"Back Store={Back Store}", "Main={Main}"} << "";
    QTest::newRow("rate lists of no party") << 111 << "" << "" << 0 << QStringList{"Retail=*"} << none << untouched << "";
    QTest::newRow("articles without keys") << 2009 << "" << "" << 0 << QStringList{"TEA-ART=0"} << none << untouched << "";
    QTest::newRow("batches in stock, blanks left out")
        << 2053 << "" << "" << 0 << QStringList{"A-1=0", "B-2=0"} << none << untouched << "";
}

void TestSelectionLists::contents()
{
    QFETCH(int, menuId);
    QFETCH(QString, switches);
    QFETCH(QString, setUp);
    QFETCH(int, taskDays);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, second);
    QFETCH(QStringList, detail);
    QFETCH(QString, caption);
    apply(switches);
    if (!setUp.isEmpty())
        m_c->db().exec(setUp);
    m_detail.AddItem(QStringLiteral("left over"));
    const SelectionListFill::Outcome out = fill(menuId, {}, taskDays);
    QVERIFY(out.matched);
    // {name} stands for the master's key; * for a key the test does not know.
    const auto resolve = [this](QStringList list, const ListBox& actual) {
        for (int i = 0; i < list.size(); ++i) {
            for (auto it = m_key.cbegin(); it != m_key.cend(); ++it)
                list[i].replace(u'{' + it.key() + u'}', QString::number(it.value()));
            if (list[i].endsWith(QStringLiteral("=*")) && i < actual.ListCount())
                list[i].chop(1), list[i] += QString::number(actual.ItemData(i));
        }
        return list;
    };
    QCOMPARE(entries(m_list), resolve(expected, m_list));
    QCOMPARE(entries(m_second), resolve(second, m_second));
    QCOMPARE(out.secondShows, !second.isEmpty());
    QCOMPARE(entries(m_detail), resolve(detail, m_detail));
    QCOMPARE(out.caption, caption);
    QCOMPARE(m_list.ListIndex, -1);
}

// "5005.1" (a second level), an id no list knows: nothing is filled and nothing emptied.
void TestSelectionLists::listKeepsWhatItHadForAnIdWithoutAList()
{
    m_list.AddItemWithData(QStringLiteral("kept"), 4);
    for (int id : {0, 9999, 2220}) {
        const SelectionListFill::Outcome out = fill(id);
        QVERIFY(!out.matched);
        QCOMPARE(entries(m_list), QStringList{QStringLiteral("kept=4")});
    }

    // A register's voucher types, put in by the menu command: "ALL" and the family's level
    // with more than one, nothing with one.
    m_list.Clear();
    m_list.AddItemWithData(QStringLiteral("Counter Sale"), 1001);
    m_list.AddItemWithData(QStringLiteral("Sale"), 6);
    SelectionListFill::Outcome out = fill(31, QStringLiteral("6"));
    QCOMPARE(entries(m_list), (QStringList{"ALL=0", "Counter Sale=1001", "Sale=6"}));
    QCOMPARE(out.level, QStringLiteral("6"));
    m_list.Clear();
    m_list.AddItemWithData(QStringLiteral("Sale"), 6);
    out = fill(2079, QStringLiteral("6"));
    QCOMPARE(entries(m_list), (QStringList{"Sale=6"}));
    QCOMPARE(out.level, QString());
}

// The job cards of the year, and those production vouchers of the year name, shown by
// number, date, article and quantity.
void TestSelectionLists::jobCards()
{
    const Db& db = m_c->db();
    db.exec(QStringLiteral("INSERT INTO P_MAO (DefCode, mVNo) VALUES (40, 'M1')"));
    const int mao = db.scalar(QStringLiteral("SELECT MAOID FROM P_MAO WHERE mVNo = 'M1'")).toInt();
    db.exec(QStringLiteral("INSERT INTO P_MAODet (MAOID, SNo, Article, Qty) VALUES (?, 1, 'SHIRT-7', 40)"), {mao});
    const int line = db.scalar(QStringLiteral("SELECT MAODetID FROM P_MAODet WHERE MAOID = ?"), {mao}).toInt();
    const auto card = [&](const char* number, QDate date, double qty) {
        db.exec(QStringLiteral("INSERT INTO P_JobCard (mVNo, VDate, WorkID, Qty) VALUES (?, ?, ?, ?)"),
                {QString::fromLatin1(number), date, line, qty});
        return db.scalar(QStringLiteral("SELECT JobID FROM P_JobCard WHERE mVNo = ?"), {QString::fromLatin1(number)}).toInt();
    };
    const int first = card("J-1", QDate(2025, 4, 1), 12.5);
    const int last = card("J-2", QDate(2026, 3, 31), 20);
    card("J-0", QDate(2025, 3, 31), 5);  // the year before
    fill(2112);
    QCOMPARE(entries(m_list), (QStringList{"All=-1", QStringLiteral("J-1   01/04/25   SHIRT-7   12.5=%1").arg(first),
                                           QStringLiteral("J-2   31/03/26   SHIRT-7   20=%1").arg(last)}));

    // Production: the cards an alteration voucher of the year names, its last day included.
    db.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, JobID) VALUES (27, ?, ?)"),
            {QDateTime(QDate(2026, 3, 31), QTime(18, 30)), last});
    db.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, JobID) VALUES (6, ?, ?)"),
            {QDateTime(QDate(2025, 5, 1), QTime(0, 0)), first});
    fill(2190);
    QCOMPARE(entries(m_list), (QStringList{QStringLiteral("J-2   31/03/26   SHIRT-7   20=%1").arg(last)}));
}

// A field and a column of the same type and number are told apart, and user voucher types
// (above 999) and the layouts kept under negative types read back as they are.
void TestSelectionLists::userFieldKeysReadBackWhateverTheTypeAndNumber()
{
    const Db& db = m_c->db();
    db.exec(QStringLiteral("INSERT INTO AddFields (FCaption, Display, RefNo, DefCode) VALUES "
                           "('Transport', 1, 12, 5), ('Colour', 1, 3, 1001), ('Shelf', 1, 2, -6), ('Hidden', 0, 1, 5)"));
    db.exec(QStringLiteral("INSERT INTO AddCols (CCaption, CDisplay, CRefNo, DefCode) VALUES ('Transport No', 1, 12, 5)"));
    const SelectionListFill::Outcome out = fill(5005);
    QCOMPARE(m_list.Items, (QStringList{"Colour", "Shelf", "Transport", "Transport No"}));
    QStringList read;
    for (int i = 0; i < m_list.ListCount(); ++i) {
        const UserFieldRef r = out.userFields.value(m_list.ItemData(i));
        read << QStringLiteral("%1 %2 %3").arg(r.column ? "column" : "field").arg(r.defCode).arg(r.number);
    }
    QCOMPARE(read, (QStringList{"field 1001 3", "field -6 2", "field 5 12", "column 5 12"}));
    QSet<qint32> keys;
    for (int i = 0; i < m_list.ListCount(); ++i)
        keys.insert(m_list.ItemData(i));
    QCOMPARE(keys.size(), 4);
}

void TestSelectionLists::secondLevels_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("caption");  // empty: the caption stays
    QTest::newRow("stock groups") << "GROUP wise>>" << QStringList{"Grains={Grains}", "Oils={Oils}"} << "Stock Groups";
    QTest::newRow("stock categories") << "CATEGORY wise>>" << QStringList{"Loose={Loose}"} << "Stock Category";
    QTest::newRow("godowns in the company's word")
        << "Store wise>>" << QStringList{"Back Store={Back Store}", "Main={Main}"} << "";
    QTest::newRow("all godowns") << "All Store wise>>" << QStringList{"Back Store={Back Store}", "Main={Main}"} << "";
    QTest::newRow("articles") << "ARTICLE wise>>" << QStringList{"TEA-ART=0"} << "ARTICLE";
    QTest::newRow("parties with vouchers") << "Party-wise>>" << QStringList{"Amit Stores={Amit Stores}"} << "Party";
    QTest::newRow("agents") << "AGENT wise>>" << QStringList{"Agent Suresh={Agent Suresh}"} << "";
}

void TestSelectionLists::secondLevels()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, expected);
    QFETCH(QString, caption);
    m_c->db().exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, Ac_Code) VALUES (6, ?, ?)"),
                   {QDateTime(QDate(2025, 5, 1), QTime(0, 0)), m_key.value(QStringLiteral("Amit Stores"))});
    m_list.AddItem(QStringLiteral("first level"));
    ClassPop pop(m_c->session, *m_c->ui);
    SelectionListFill f(m_c->session, pop);
    QString shown = QStringLiteral("List of Items");
    QVERIFY(f.fillSecondLevel(entry, m_list, shown));
    for (QString& e : expected)
        for (auto it = m_key.cbegin(); it != m_key.cend(); ++it)
            e.replace(u'{' + it.key() + u'}', QString::number(it.value()));
    QCOMPARE(entries(m_list), expected);
    QCOMPARE(shown, caption.isEmpty() ? QStringLiteral("List of Items") : caption);

    // Any other entry is no level: the list stays.
    QVERIFY(!f.fillSecondLevel(QStringLiteral("ItemCode Series>>"), m_list, shown));
    QCOMPARE(entries(m_list), expected);
}

VELTO_DB_TEST_MAIN(TestSelectionLists)
#include "tst_selectionlists.moc"
