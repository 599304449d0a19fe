#include "MastersWindowWorld.h"

#include "platform/KeyCodes.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

namespace {

constexpr qint32 kMenu = 2000;

} // namespace

// The list of all records: its view, opening a row, its keys, the deletes with their checks
// on real rows, the configured columns, and the imports. On both engines.
class TestFrmSetupList : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listIsLaidOutAndCompleted();
    void columnsAlignBySortKind_data();
    void columnsAlignBySortKind();
    void rowOpensThroughItsRoutine_data();
    void rowOpensThroughItsRoutine();
    void openingNeedsAViewRight();
    void keysOfTheList();
    void widthsAreKeptPerUser();

    void deletesCheckUseInOneGo_data();
    void deletesCheckUseInOneGo();
    void deleteRemovesTheRowAndRenumbers();
    void deleteNeedsItsRight();
    void billSundrySetIsDeletedByItsKey();

    void configuredColumnsTakeOnlyRealColumns();
    void configuredAccountColumns();

    void memberImportIsAllOrNothing();
    void bomImportRebuildsAndStopsCleanly();
    void referenceTemplates();

private:
    FrmSetup& w() { return m_w->w(); }
    const Db& db() { return m_w->db(); }
    // The window's list of `tag` with the given rows (key, then the cells from column 1).
    void list(const QString& tag, const QString& title, const QList<QStringList>& rows,
              const QString& rights = QStringLiteral("YYYYY"), const QString& refKind = {});
    int key(int keyCode, int shift = 0);
    int reference(const QString& kind, const QString& name, int father = 0, int groupCode = 0);
    void sheet(const QList<QStringList>& rows);
    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupList::init()
{
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
}

void TestFrmSetupList::cleanup()
{
    m_w.reset();
}

void TestFrmSetupList::list(const QString& tag, const QString& title, const QList<QStringList>& rows,
                            const QString& rights, const QString& refKind)
{
    if (!rights.isEmpty())
        m_w->grant(kMenu, rights);
    m_w->open(tag, title, refKind, kMenu);
    w().InitListFrame(title, false, QString());
    Grid& g = w().MSFList.grid;
    g.setCols(4);
    g.setTextMatrix(0, 0, QStringLiteral("S.No."));
    for (const QStringList& r : rows) {
        const int at = g.Rows() - 1;
        g.AddItem(QString::number(at) + u'\t' + r.mid(1).join(u'\t'), at);
        g.setRowData(at, r.first().toLongLong());
    }
    g.setTag(QStringLiteral("All"));
    w().ListofAll_Finish();
    g.setRow(1);
    m_w->calls.clear();
    m_w->ui().clear();
}

int TestFrmSetupList::key(int keyCode, int shift)
{
    int code = keyCode;
    w().MSFList_KeyDown(0, code, shift);
    return code;
}

int TestFrmSetupList::reference(const QString& kind, const QString& name, int father, int groupCode)
{
    db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, Father, GroupCode) VALUES (?, ?, ?, ?, ?)"),
              {kind, name, kind + name, father, groupCode});
    return db().scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE UniField = ?"), {kind + name}).toInt();
}

void TestFrmSetupList::sheet(const QList<QStringList>& rows)
{
    Grid& g = w().MSFImp.grid;
    g.setRows(int(rows.size()) + 1);
    g.setCols(int(rows.first().size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.setTextMatrix(r, c, rows[r][c]);
    for (int c = 0; c < g.Cols(); ++c)
        g.setTextMatrix(g.Rows() - 1, c, QString());
    w().MSFImp.Visible = true;
}

void TestFrmSetupList::listIsLaidOutAndCompleted()
{
    m_w->grant(kMenu, QStringLiteral("YYYYY"));
    m_w->open(QStringLiteral("Narration"), QStringLiteral("Narration"), QString(), kMenu);
    w().InitListFrame(QStringLiteral("Narrations"), false, QString());
    Grid& g = w().MSFList.grid;
    QCOMPARE(w().FrameList.Caption, QStringLiteral("All Narrations"));
    QCOMPARE(w().lblListCap.Caption, QStringLiteral(" List of Narrations"));
    QCOMPARE(g.Rows(), 2);
    w().InitListFrame(QStringLiteral("Items"), false, QStringLiteral("Create Multiple"));
    QCOMPARE(w().FrameList.Caption, QStringLiteral("Create Multiple Items"));
    // A list without masters keeps its blank row; one master loses it.
    w().ListofAll_Finish();
    QCOMPARE(g.Rows(), 2);
    g.AddItem(QStringLiteral("1\tFirst"), 1);
    g.setRowData(1, 9);
    w().ListofAll_Finish();
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(g.RowData(1), qint64(9));
    // Kept: only the layout changes.
    w().FrameList.Caption = QStringLiteral("All Narrations (Edit)");
    w().DisplayAll();
    QCOMPARE(w().FrameList.Caption, QStringLiteral("All Narrations (Edit)"));
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(w().Cmd[0].Caption, QStringLiteral("&Display"));
    QCOMPARE(w().Cmd[1].Caption, QStringLiteral("&Export to Excel"));
    // Without a print right (no rights row at all) the export is not offered.
    m_w->db().exec(QStringLiteral("DELETE FROM USER_RIGHTS"));
    m_w->open(QStringLiteral("AddressBook"), QStringLiteral("Address Book"), QString(), kMenu);
    w().InitListFrame(QStringLiteral("Members"), false, QString());
    w().ListofAll_Finish();
    QCOMPARE(w().Cmd[0].Caption, QStringLiteral("E&xit"));
    QVERIFY(!w().Cmd[1].Visible);
}

void TestFrmSetupList::columnsAlignBySortKind_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("opening balance") << "Opening Balance" << true;
    QTest::newRow("sale price") << "SalPrice" << true;
    QTest::newRow("small letters") << "budget" << true;
    QTest::newRow("sale rate") << "Sale Rate" << false;
    QTest::newRow("group name") << "Group Name" << false;
}

void TestFrmSetupList::columnsAlignBySortKind()
{
    QFETCH(QString, heading);
    QFETCH(bool, numeric);
    list(QStringLiteral("AccountsGroup"), QStringLiteral("Accounts group"), {});
    Grid& g = w().MSFList.grid;
    g.setTextMatrix(0, 2, heading);
    w().ListofAll_Finish();
    QCOMPARE(g.ColData(2), qint64(numeric ? 3 : 5));
    QCOMPARE(g.ColAlignment(2), int(numeric ? Grid::AlignRightCenter : Grid::AlignLeftCenter));
}

void TestFrmSetupList::rowOpensThroughItsRoutine_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("editMark");
    QTest::addColumn<qint64>("key");
    QTest::addColumn<QString>("call");
    QTest::newRow("bill sundry, looked at") << "BillSundry" << false << qint64(5)
                                            << "BillSundry_Display(5, \"Sales\", false)";
    QTest::newRow("bill sundry, edited") << "BillSundry" << true << qint64(5) << "BillSundry_Display(5, \"Sales\", true)";
    QTest::newRow("a bill of material is only shown") << "BOM" << true << qint64(5) << "BOM_Display(5, \"Sales\", false)";
    QTest::newRow("item") << "StockItems" << false << qint64(5) << "Item_Display(5, \"Sales\", false, 0)";
    QTest::newRow("blank row opens nothing") << "AccountsGroup" << false << qint64(0) << "";
    QTest::newRow("member, even without a key") << "AddressBook" << false << qint64(0)
                                                << "AddBook_Display(0, \"\", no date, no date)";
}

void TestFrmSetupList::rowOpensThroughItsRoutine()
{
    QFETCH(QString, tag);
    QFETCH(bool, editMark);
    QFETCH(qint64, key);
    QFETCH(QString, call);
    list(tag, tag, {{QString::number(key), QStringLiteral("Sales"), QStringLiteral("x"), QStringLiteral("77")}});
    if (editMark)
        w().FrameList.Caption += QStringLiteral(" (Edit)");
    w().MSFList_DblClick(0);
    QCOMPARE(m_w->calls, call.isEmpty() ? QStringList{} : QStringList{call});
    QVERIFY(!w().Cmd[1].Visible);
    QCOMPARE(w().RecordOrigin == FrmSetup::Origin::List, !call.isEmpty());
    if (tag == u"StockItems")
        QCOMPARE(w().MSFList.grid.RowData(0), qint64(-100));
}

void TestFrmSetupList::openingNeedsAViewRight()
{
    list(QStringLiteral("AccountsGroup"), QStringLiteral("Accounts group"), {{QStringLiteral("5"), QStringLiteral("A")}},
         QStringLiteral("YYYYN"));
    w().MSFList_DblClick(0);
    QCOMPARE(m_w->ui().messages(), QStringList{QStringLiteral("No Permission to view.")});
    QVERIFY(m_w->calls.isEmpty());
    QVERIFY(w().Cmd[1].Visible);
}

void TestFrmSetupList::keysOfTheList()
{
    list(QStringLiteral("StockItems"), QStringLiteral("Stock Items"),
         {{QStringLiteral("1"), QStringLiteral("A")}, {QStringLiteral("2"), QStringLiteral("B")}});
    Grid& g = w().MSFList.grid;
    // F2 needs the update right of the item master itself.
    key(KeyCodes::vbKeyF(2));
    QCOMPARE(m_w->ui().messages(), QStringList{QStringLiteral("Permission Denied!")});
    QVERIFY(!w().ListEditMark());
    m_w->grant(110, QStringLiteral("YYYYY"));
    key(KeyCodes::vbKeyF(2));
    key(KeyCodes::vbKeyF(2));
    QCOMPARE(w().FrameList.Caption, QStringLiteral("All Stock Items (Edit)"));
    // Enter opens the row for editing.
    key(KeyCodes::vbKeyReturn);
    QCOMPARE(m_w->calls, QStringList{QStringLiteral("Item_Display(1, \"A\", true, 0)")});
    // Backspace: a column left, then a row up from the first scrollable column.
    g.setRow(2);
    g.setCol(2);
    key(KeyCodes::vbKeyBack);
    QCOMPARE(g.Col(), 1);
    key(KeyCodes::vbKeyBack);
    QCOMPARE(g.Row(), 1);
    key(KeyCodes::vbKeyBack);
    QCOMPARE(g.Row(), 1);
    // Ctrl+D copies nothing outside the multi-item grid; F8 is for the managers.
    QCOMPARE(key(KeyCodes::vbKeyLetter('D'), KeyCodes::vbCtrlMask), KeyCodes::vbKeyLetter('D'));
    QCOMPARE(g.Rows(), 3);
    key(KeyCodes::vbKeyF(8));
    QCOMPARE(m_w->ui().beeps(), 1);
    // Escape leaves the item list by closing the window.
    key(KeyCodes::vbKeyEscape);
    QVERIFY(m_w->closed());

    list(QStringLiteral("Narration"), QStringLiteral("Narration"), {{QStringLiteral("1"), QStringLiteral("A")}});
    key(KeyCodes::vbKeyF(2));
    QVERIFY(w().ListEditMark());
    w().cmd(3);
    key(KeyCodes::vbKeyEscape);
    QVERIFY(w().FramePop.Visible);
    QVERIFY(!w().FrameList.Visible);
    QCOMPARE(int(w().Cmd.size()), 1);
}

void TestFrmSetupList::widthsAreKeptPerUser()
{
    list(QStringLiteral("LedgerAccounts"), QStringLiteral("Ledger Accounts"), {{QStringLiteral("1"), QStringLiteral("A")}});
    Grid& g = w().MSFList.grid;
    g.setColWidth(1, 3000);
    g.setColWidth(2, 20);
    key(KeyCodes::vbKeyLetter('S'), KeyCodes::vbCtrlMask | KeyCodes::vbAltMask);
    QCOMPARE(m_w->ui().messages(), QStringList{QStringLiteral("Setting Saved.")});
    QCOMPARE(m_w->count(QStringLiteral("SELECT C1 FROM RepWidth WHERE RepName = 'LedgerAccounts' AND LUser = 'RAVI'")), 3000);
    QCOMPARE(m_w->count(QStringLiteral("SELECT C2 FROM RepWidth WHERE RepName = 'LedgerAccounts'")), 0);
    key(KeyCodes::vbKeyLetter('S'), KeyCodes::vbCtrlMask | KeyCodes::vbAltMask);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM RepWidth")), 1);
    key(KeyCodes::vbKeyLetter('D'), KeyCodes::vbCtrlMask | KeyCodes::vbAltMask);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM RepWidth")), 0);
}

void TestFrmSetupList::deletesCheckUseInOneGo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("use");     // what makes the entry used, {key} its key
    QTest::addColumn<QString>("refusal"); // empty: deleted
    QTest::newRow("unit of an item") << "Unit" << "UPDATE Items SET UnitID = {key}"
                                     << "Active Unit cannot be Deleted.";
    QTest::newRow("unit of a conversion") << "Unit" << "INSERT INTO Units (MainUnit, CF, AUnit) VALUES ({key}, 2, 0)"
                                          << "This  Unit is Involved in UnitConversion. cannot be Deleted.";
    QTest::newRow("unit in no use") << "Unit" << "" << "";
    QTest::newRow("built-in duty rate") << "GSTRATE" << "UPDATE Reference SET Father = Ref_ID WHERE Ref_ID = {key}"
                                        << "System Define Duty Rate cann't be Deleted!";
    // Another transporter whose key holds this one's digits does not keep it.
    QTest::newRow("transporter of an account") << "TPT" << "UPDATE AccountsDetail SET Transporter = '3,{key}'"
                                               << "Active Transporter cannot be Deleted.";
    QTest::newRow("transporter only inside a longer key")
        << "TPT" << "UPDATE AccountsDetail SET Transporter = '1{key}1,{key}0'" << "";
    QTest::newRow("stock group with an item") << "Stock Groups" << "UPDATE Items SET GrID = {key}"
                                              << "Active Stock Group cannot be Deleted.";
    QTest::newRow("second level group with a child") << "StockGroup-2"
                                                     << "INSERT INTO Reference (Ref, Particular, UniField, Father) "
                                                        "VALUES ('StockGroup-3', 'Child', 'c3', {key})"
                                                     << "Active StockGroup-2 cannot be Deleted!";
    QTest::newRow("production stage") << "-9" << "UPDATE VouchDef SET PStageID = {key}"
                                      << "Active Stages cannot be Deleted!";
    QTest::newRow("message template") << "SMS" << "" << "";
}

void TestFrmSetupList::deletesCheckUseInOneGo()
{
    QFETCH(QString, kind);
    QFETCH(QString, use);
    QFETCH(QString, refusal);
    const int entry = reference(kind, QStringLiteral("Entry"));
    if (!db().exists(QStringLiteral("SELECT 1 FROM AccountsDetail")))
        db().exec(QStringLiteral("INSERT INTO AccountsDetail (Acct_Code) VALUES (?)"), {m_w->fixture.party});
    if (!use.isEmpty())
        db().exec(QString(use).replace(QStringLiteral("{key}"), QString::number(entry)));
    list(QStringLiteral("Reference"), QStringLiteral("Stages"), {{QString::number(entry), QStringLiteral("Entry")}},
         QStringLiteral("YYYYY"), kind);
    m_w->ui().answer(Ui::Answer::Yes);
    key(KeyCodes::vbKeyDelete, KeyCodes::vbCtrlMask);
    QCOMPARE(m_w->ui().questions(), QStringList{QStringLiteral("Are you Sure to Delete Stages 'Entry' ?")});
    QCOMPARE(m_w->ui().messages(), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
    QCOMPARE(db().exists(QStringLiteral("SELECT 1 FROM Reference WHERE Ref_ID = ?"), {entry}), !refusal.isEmpty());
    QCOMPARE(w().MSFList.grid.RowData(1), qint64(refusal.isEmpty() ? 0 : entry));
}

void TestFrmSetupList::deleteRemovesTheRowAndRenumbers()
{
    QList<QStringList> rows;
    for (int i = 1; i <= 4; ++i)
        rows << QStringList{QString::number(reference(QStringLiteral("TASK"), QStringLiteral("T%1").arg(i))),
                            QStringLiteral("T%1").arg(i)};
    list(QStringLiteral("Reference"), QStringLiteral("Tasks"), rows, QStringLiteral("YYYYY"), QStringLiteral("TASK"));
    Grid& g = w().MSFList.grid;
    g.setRow(2);
    m_w->ui().answer(Ui::Answer::Yes);
    key(KeyCodes::vbKeyDelete, KeyCodes::vbCtrlMask);
    QCOMPARE(g.Rows(), 4);
    QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("T3"));
    for (int r = 1; r < g.Rows(); ++r)
        QCOMPARE(g.TextMatrix(r, 0), QString::number(r));
    // A No keeps everything; the only row left becomes an empty row that deletes nothing.
    m_w->ui().answer(Ui::Answer::No);
    key(KeyCodes::vbKeyDelete, KeyCodes::vbCtrlMask);
    QCOMPARE(g.Rows(), 4);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = 'TASK'")), 3);
}

void TestFrmSetupList::deleteNeedsItsRight()
{
    const int entry = reference(QStringLiteral("TASK"), QStringLiteral("T"));
    // No rights row for the menu at all: nothing may be deleted.
    list(QStringLiteral("Reference"), QStringLiteral("Tasks"), {{QString::number(entry), QStringLiteral("T")}},
         QString(), QStringLiteral("TASK"));
    key(KeyCodes::vbKeyDelete, KeyCodes::vbCtrlMask);
    QCOMPARE(m_w->ui().messages(), QStringList{QStringLiteral("No Permission to Delete.")});
    QVERIFY(m_w->ui().questions().isEmpty());
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = 'TASK'")), 1);
    // A list that is not the list of all records deletes nothing.
    list(QStringLiteral("Reference"), QStringLiteral("Tasks"), {{QString::number(entry), QStringLiteral("T")}},
         QStringLiteral("YYYYY"), QStringLiteral("TASK"));
    w().MSFList.grid.setTag(QStringLiteral("Party"));
    key(KeyCodes::vbKeyDelete, KeyCodes::vbCtrlMask);
    QVERIFY(m_w->ui().questions().isEmpty());
}

void TestFrmSetupList::billSundrySetIsDeletedByItsKey()
{
    for (int i = 0; i < 2; ++i)
        db().exec(QStringLiteral("INSERT INTO BSSet (BSSetName, CodeNo) VALUES ('Retail', 0)"));
    const int second = m_w->count(QStringLiteral("SELECT MAX(BSSetID) FROM BSSet"));
    db().exec(QStringLiteral("INSERT INTO BSSetDet (BSSetID, SNo, RF_Code) VALUES (?, 1, 0)"), {second});
    list(QStringLiteral("ConfigBillSundry"), QStringLiteral("Bill Sundry Set"),
         {{QString::number(second), QStringLiteral("Retail")}});
    m_w->ui().answer(Ui::Answer::Yes);
    key(KeyCodes::vbKeyDelete, KeyCodes::vbCtrlMask);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM BSSet WHERE BSSetName = 'Retail'")), 1);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM BSSet WHERE BSSetID = ?"), {second}), 0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM BSSetDet")), 0);
}

void TestFrmSetupList::configuredColumnsTakeOnlyRealColumns()
{
    const int group = reference(QStringLiteral("Stock Groups"), QStringLiteral("Beverages"));
    db().exec(QStringLiteral("UPDATE Items SET GrID = ?, ItemCode = 'T-1' WHERE ItemID = ?"), {group, m_w->fixture.tea});
    db().exec(QStringLiteral("UPDATE Items SET ItemCode = 'S-1' WHERE ItemID = ?"), {m_w->fixture.sugar});
    const QList<QStringList> layout = {{"Group", "GrID"},
                                       {"Code", "ItemCode"},
                                       {"Odd", "ItemCode FROM Items; DROP TABLE Items --"},
                                       {"Photo", ""},
                                       {"Detail", "Field10"},
                                       {"Nothing", "Field11"},
                                       {"Name", "Items"}};
    for (int i = 0; i < layout.size(); ++i)
        db().exec(QStringLiteral("INSERT INTO AddFields (FCaption, FLink, SNo, RefNo, DefCode) VALUES (?, ?, ?, ?, -256)"),
                  {layout[i][0], layout[i][1], i + 1, i + 1});
    m_w->session.UseItemPictures = true;
    list(QStringLiteral("StockItems"), QStringLiteral("Stock Items"), {});
    w().InitListFrame(QStringLiteral("Items"), false, QStringLiteral("All"));
    QVERIFY(w().FillListGrid(db(), -256, group, 1));
    const Grid& g = w().MSFList.grid;
    QCOMPARE(g.Cols(), 9);
    QCOMPARE(g.Rows(), 3);  // the heading, Tea and the blank row
    QCOMPARE(g.RowData(1), qint64(m_w->fixture.tea));
    QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("1"));
    QCOMPARE(g.TextMatrix(1, 1), QString::number(m_w->fixture.tea));
    QCOMPARE(g.TextMatrix(1, 2), QStringLiteral("Beverages"));
    QCOMPARE(g.TextMatrix(1, 3), QStringLiteral("T-1"));
    QCOMPARE(g.TextMatrix(1, 4), QString());
    QCOMPARE(g.TextMatrix(0, 4), QStringLiteral("Odd"));
    QCOMPARE(g.TextMatrix(1, 8), QStringLiteral("Tea"));
    QCOMPARE(int(w().iItemCodeCol), 3);
    QCOMPARE(int(w().iPicNameCol), 5);
    QVERIFY(db().tableExists(QStringLiteral("Items")));
    QVERIFY(w().sItemListSQL.contains(QStringLiteral("LEFT OUTER JOIN ItemDetails")));
    QCOMPARE(w().ItemListRow(m_w->fixture.sugar).value(2).toString(), QStringLiteral("S-1"));
    // A select written there by anything else is not run.
    w().sItemListSQL = QStringLiteral("DELETE FROM Items");
    QVERIFY(w().ItemListRow(m_w->fixture.sugar).isEmpty());
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ItemID = ?"), {m_w->fixture.sugar}), 1);
    // No layout: nothing is touched.
    QVERIFY(!w().FillListGrid(db(), -512, 0, 0));
}

void TestFrmSetupList::configuredAccountColumns()
{
    const int gst = reference(QStringLiteral("GSTRATE"), QStringLiteral("Regular"));
    db().exec(QStringLiteral("UPDATE Accounts SET RefID1 = ? WHERE Acct_Code = ?"), {gst, m_w->fixture.party});
    db().exec(QStringLiteral("INSERT INTO AddFields (FCaption, FLink, SNo, RefNo, DefCode) VALUES "
                             "('Acct_Name', 'Acct_Name', 1, 1, -512), ('GST', 'RefID1', 2, 2, -512), "
                             "('Bad', 'Acct_Name', 3, 3, -512)"));
    list(QStringLiteral("LedgerAccounts"), QStringLiteral("Ledger Accounts"), {});
    w().InitListFrame(QStringLiteral("Accounts"), false, QStringLiteral("All"));
    QVERIFY(w().FillListGrid(db(), -512, 0, 0));
    const Grid& g = w().MSFList.grid;
    int row = -1;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.RowData(r) == m_w->fixture.party)
            row = r;
    QVERIFY(row > 0);
    QCOMPARE(g.TextMatrix(row, 2), QStringLiteral("Ravi Traders"));
    QCOMPARE(g.TextMatrix(row, 3), QStringLiteral("Regular"));
    QCOMPARE(g.TextMatrix(row, 4), QString());
}

void TestFrmSetupList::memberImportIsAllOrNothing()
{
    list(QStringLiteral("AddressBook"), QStringLiteral("Address Book"), {});
    w().InitImpFrame();
    sheet({{"MobileNo", "FName", "LName"}, {"98", "Asha", "Rao"}, {"99", "O'Neil", "K"}});
    w().cmdImp_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{QStringLiteral("Data Imported!")});
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM AddressBook")), 2);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM AddressBook WHERE FName = 'O''Neil'")), 1);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(DISTINCT sMNo) FROM AddressBook")), 2);
    QVERIFY(!w().cmdImp[0].Enabled);
    // A membership number taken twice: nobody of the sheet is added.
    m_w->ui().clear();
    sheet({{"membershipno", "mobileno", "fname", "lname"}, {"M-7", "1", "A", "B"}, {"M-7", "2", "C", "D"}});
    w().cmdImp_Click(0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM AddressBook")), 2);
    QCOMPARE(m_w->ui().messages().size(), 1);
    QVERIFY(m_w->ui().messages().first() != QStringLiteral("Data Imported!"));
    m_w->ui().clear();
    sheet({{"Mobile No", "First Name", "LName"}, {"1", "A", "B"}});
    w().cmdImp_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{QStringLiteral("Invalid Data to Import..")});
}

void TestFrmSetupList::bomImportRebuildsAndStopsCleanly()
{
    db().exec(QStringLiteral("UPDATE Items SET ItemCode = 'TEA' WHERE ItemID = ?"), {m_w->fixture.tea});
    db().exec(QStringLiteral("UPDATE Items SET ItemCode = 'SUG' WHERE ItemID = ?"), {m_w->fixture.sugar});
    list(QStringLiteral("BOM"), QStringLiteral("Bill Of Materials"), {});
    w().InitImpFrame();
    const QList<QStringList> rows = {{"BoMName", "ItemCode", "Qty", "Particular"},
                                     {"Chai", "TEA", "2", ""},
                                     {"Chai", "SUG", "1", "fine"},
                                     {"", "TEA", "0.5", ""},
                                     {"Sweet", "SUG", "1", ""},
                                     {"Sweet", "TEA", "3", ""}};
    for (int run = 0; run < 2; ++run) {
        sheet(rows);
        w().cmdImp_Click(0);
    }
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM BoM")), 2);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM BoMDet D JOIN BoM B ON B.BoMID = D.BoMID "
                                       "WHERE B.BoMName = 'Chai'")),
             2);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM BoMDet D JOIN BoM B ON B.BoMID = D.BoMID "
                                       "WHERE B.BoMName = 'Sweet'")),
             1);
    // A raw material that does not exist: the old lines stay and nothing new is written.
    m_w->ui().clear();
    sheet({{"BoMName", "ItemCode", "Qty"}, {"Chai", "TEA", "1"}, {"Chai", "NONE", "1"}, {"New", "TEA", "1"}});
    w().cmdImp[0].Enabled = true;
    w().cmdImp_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{QStringLiteral("ItemCode does not exist! NONE")});
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM BoMDet")), 3);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM BoM")), 2);
    QVERIFY(w().cmdImp[0].Enabled);
}

void TestFrmSetupList::referenceTemplates()
{
    list(QStringLiteral("Reference"), QStringLiteral("Stock Groups"), {}, QStringLiteral("YYYYY"),
         QStringLiteral("Stock Groups"));
    w().InitImpFrame();
    sheet({{"Stock Groups", "Under"}, {"Garments", "main"}});
    w().cmdImp_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{QStringLiteral("Invalid Template file ")});
    QCOMPARE(m_w->ui().shown().first().title, QStringLiteral("Stock Groups"));
    m_w->ui().clear();
    sheet({{"Stock Group", "Under"}, {"Garments", "main"}, {"Shirts", "Garments"}, {"Formal", "Shirts"}});
    w().cmdImp_Click(0);
    w().cmdImp_Click(0);
    QCOMPARE(m_w->ui().messages(), (QStringList{QStringLiteral("Imported."), QStringLiteral("Imported.")}));
    const auto idOf = [&](const char* name) {
        return m_w->count(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Particular = ?"), {QString::fromLatin1(name)});
    };
    QCOMPARE(m_w->count(QStringLiteral("SELECT Father FROM Reference WHERE Particular = 'Formal'")), idOf("Shirts"));
    QCOMPARE(m_w->count(QStringLiteral("SELECT Father FROM Reference WHERE Particular = 'Shirts'")), idOf("Garments"));
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = 'Stock Groups'")), 3);

    list(QStringLiteral("Reference"), QStringLiteral("HSN/ SAC"), {}, QStringLiteral("YYYYY"), QStringLiteral("HSN"));
    w().InitImpFrame();
    sheet({{"HSN", "Description"}, {"0401", "Milk"}, {"401", "Cream"}});
    w().cmdImp_Click(0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = 'HSN'")), 1);
    QCOMPARE(db().scalar(QStringLiteral("SELECT UniField FROM Reference WHERE Ref = 'HSN'")).toString(),
             QStringLiteral("HSN401"));

    list(QStringLiteral("Reference"), QStringLiteral("Transporter"), {}, QStringLiteral("YYYYY"), QStringLiteral("TPT"));
    w().InitImpFrame();
    sheet({{"S.No", "Transporter", "Contact No", "GST IN"}, {"1", "Fast Cargo", "555", "27AAA"}, {"2", "", "1", "x"}});
    w().cmdImp_Click(0);
    QCOMPARE(db().scalar(QStringLiteral("SELECT RF1 FROM Reference WHERE Ref = 'TPT'")).toString(), QStringLiteral("555"));
    QCOMPARE(db().scalar(QStringLiteral("SELECT RF2 FROM Reference WHERE Ref = 'TPT'")).toString(), QStringLiteral("27AAA"));
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = 'TPT'")), 1);
    // Without the save right of the menu entry nothing is imported.
    list(QStringLiteral("Reference"), QStringLiteral("Transporter"), {}, QStringLiteral("NYYYY"), QStringLiteral("TPT"));
    w().InitImpFrame();
    sheet({{"Transporter"}, {"Slow Cargo"}});
    w().cmdImp_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{QStringLiteral("Permission Denied!")});
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = 'TPT'")), 1);
}

VELTO_DB_TEST_MAIN(TestFrmSetupList)
#include "tst_frmsetup_list.moc"
