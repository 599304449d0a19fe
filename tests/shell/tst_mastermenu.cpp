#include "shell/SelectionDesk.h"
#include "support/TestMain.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kDelete = 46;
constexpr int kCtrl = 2;
constexpr int kCreate = 0;
constexpr int kMultiple = 1;
constexpr int kDisplay = 2;
constexpr int kExit = 3;

} // namespace

// The master menu of the company window, opened from the main menu by a master's menu id,
// and the master lists its Display shows: their rows, their second levels, the masters window
// each row opens, and the delete of an account or item from the list.
class TestMasterMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensInPlaceOfTheMainMenu();
    void buttons_data();
    void buttons();
    void masterLists_data();
    void masterLists();
    void rowsOpenTheMastersWindow_data();
    void rowsOpenTheMastersWindow();
    void createOpensANewRecord_data();
    void createOpensANewRecord();
    void mastersWindowNotAvailableYetIsSaid();
    void escapeAndExitStepBack();
    void singleBarcodeHitOpensItsItem();
    void ctrlDeleteDeletesTheRecordShown_data();
    void ctrlDeleteDeletesTheRecordShown();

private:
    // Opens the master list of a master menu id.
    void display(const QString& id)
    {
        m_d.run(id);
        m_d.w->cmdMMenu_Click(kDisplay);
    }
    void addMastersWindow() { m_d.c.addWindow(QStringLiteral("FrmSetup")); }

    SelectionDesk m_d;
};

void TestMasterMenu::initTestCase()
{
    QVERIFY(m_d.ready());
}

void TestMasterMenu::init()
{
    m_d.begin();
}

void TestMasterMenu::cleanup()
{
    m_d.end();
}

void TestMasterMenu::opensInPlaceOfTheMainMenu()
{
    frmcname& w = *m_d.w;
    m_d.run(QStringLiteral("108"));
    QVERIFY(w.FrameMMenu.Visible);
    QCOMPARE(w.FrameMMenu.Tag, QStringLiteral("108"));
    QCOMPARE(w.FrameMMenu.Caption, QStringLiteral("Accounts Master"));
    QVERIFY(!w.FrameMenu().Visible);
    QVERIFY(!w.FrameMenu().Enabled);
    QCOMPARE(w.focusedControl(), frmcname::cmdMMenuControl(kCreate));
    // Centred over the main menu, at its top.
    const Frame& menu = w.FrameMenu();
    QCOMPARE(w.FrameMMenu.Left + w.FrameMMenu.Width / 2, menu.Left + menu.Width / 2);
    QCOMPARE(w.FrameMMenu.Top, menu.Top);
    QCOMPARE(w.cmdMMenuCaption, (std::array<QString, 4>{"&Create", "Create &Multiple", "&Display", "E&xit"}));

    // From another window the masters window opens instead.
    m_d.w->cmdMMenu_Click(kExit);
    m_d.c.forms->CurrentForm = QStringLiteral("frmBookAcct");
    m_d.run(QStringLiteral("108"));
    QVERIFY(!w.FrameMMenu.Visible);
}

void TestMasterMenu::buttons_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("mayCreate");
    QTest::addColumn<int>("layoutRows");
    QTest::addColumn<bool>("create");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<QString>("focus");
    QTest::newRow("items with a layout") << "110" << true << 1 << true << true << "cmdMMenu(0)";
    QTest::newRow("items without one") << "110" << true << 0 << true << false << "cmdMMenu(0)";
    QTest::newRow("items without the save right") << "110" << false << 1 << false << false << "cmdMMenu(2)";
    QTest::newRow("units") << "125" << true << 1 << true << false << "cmdMMenu(0)";
    QTest::newRow("units without the save right") << "125" << false << 0 << false << false << "cmdMMenu(2)";
}

void TestMasterMenu::buttons()
{
    QFETCH(QString, id);
    QFETCH(bool, mayCreate);
    QFETCH(int, layoutRows);
    QFETCH(bool, create);
    QFETCH(bool, multiple);
    QFETCH(QString, focus);
    frmcname& w = *m_d.w;
    const Db& db = m_d.c.db();
    if (!mayCreate)
        db.exec(QStringLiteral("UPDATE USER_RIGHTS SET Is_Save = 'N' WHERE MMID = ?"), {id.toInt()});
    for (int i = 0; i < layoutRows; ++i)
        db.exec(QStringLiteral("INSERT INTO AddFields (FCaption, DefCode, SNo) VALUES ('Field', -6, ?)"), {i + 1});
    m_d.run(id);
    QCOMPARE(w.cmdMMenu[kCreate].Enabled, create);
    QCOMPARE(w.cmdMMenu[kMultiple].Enabled, multiple);
    QVERIFY(w.cmdMMenu[kDisplay].Enabled);
    QVERIFY(w.cmdMMenu[kExit].Enabled);
    QCOMPARE(w.focusedControl(), focus);
    const Control& second = w.cmdMMenu[kMultiple];
    const Control& display = w.cmdMMenu[kDisplay];
    const Control& exit = w.cmdMMenu[kExit];
    if (id == u"110") {
        QCOMPARE(display.Top, second.Top + second.Height + 150);
    } else {
        // Display takes Create Multiple's place, in front of it.
        QCOMPARE(QPoint(display.Left, display.Top), QPoint(second.Left, second.Top));
        QVERIFY(display.StackOrder > second.StackOrder);
    }
    QCOMPARE(QPoint(exit.Left, exit.Top), QPoint(display.Left, display.Top + display.Height + 250));
}

void TestMasterMenu::masterLists_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("switches");
    QTest::addColumn<bool>("agents");
    QTest::addColumn<QStringList>("top");  // the first entries, "text=key"
    QTest::addColumn<int>("count");
    QTest::newRow("accounts") << "108" << "" << false
                              << QStringList{" All=0", " GROUP wise>>=0", "Amit Stores={Amit Stores}"} << -1;
    QTest::newRow("accounts with agents") << "108" << "" << true
                                          << QStringList{" All=0", " GROUP wise>>=0", "AGENT wise>>=0"} << -1;
    QTest::newRow("items with both groupings")
        << "110" << "UseStockGroups,UseStockCategory" << false
        << QStringList{" All=0", " GROUP wise>>=0", " CATEGORY wise>>=0", "Sugar={Sugar}", "Tea={Tea}"} << 5;
    QTest::newRow("items only searched, no grouping: empty, no All") << "110" << "LargeItemSearch" << false
                                                                     << QStringList{} << 0;
    QTest::newRow("stock groups") << "128" << "" << false << QStringList{" All=0", "Grains={Grains}"} << 2;
    QTest::newRow("a reference kind with no rows") << "123" << "" << false << QStringList{} << 0;
}

void TestMasterMenu::masterLists()
{
    QFETCH(QString, id);
    QFETCH(QString, switches);
    QFETCH(bool, agents);
    QFETCH(QStringList, top);
    QFETCH(int, count);
    frmcname& w = *m_d.w;
    Session& s = m_d.c.session;
    s.UseStockGroups = switches.contains(QStringLiteral("UseStockGroups"));
    s.UseStockCategory = switches.contains(QStringLiteral("UseStockCategory"));
    s.LargeItemSearch = switches.contains(QStringLiteral("LargeItemSearch"));
    if (agents)
        m_d.account(QStringLiteral("Agent Suresh"), 44, 44);
    // The main-menu button that opened the master menu gives the list its help.
    w.cmdMenu[1].HelpContextID = 1108;
    w.FrameMnuBtn.Tag = QStringLiteral("1");
    display(id);
    QCOMPARE(w.TxtLAcctSelHelpContextID, 1108);
    QCOMPARE(w.LstSummeryHelpContextID, 1108);
    QVERIFY(w.FrameSelAcct().Visible);
    QVERIFY(!w.FrameMMenu.Visible);
    QCOMPARE(w.FrameSelAcct().Tag, id);
    QCOMPARE(w.TxtLAcctSel.Tag, QStringLiteral("SETUP"));
    QCOMPARE(w.lblLedCap.Caption, w.FrameMMenu.Caption);
    QCOMPARE(w.focusedControl(), QStringLiteral("TxtLAcctSel"));
    QCOMPARE(w.SelIGCType, quint8(0));
    for (QString& e : top)
        for (auto it = m_d.key.cbegin(); it != m_d.key.cend(); ++it)
            e.replace(u'{' + it.key() + u'}', QString::number(it.value()));
    QCOMPARE(SelectionDesk::entries(w.LstSummery).mid(0, top.size()), top);
    if (count >= 0)
        QCOMPARE(w.LstSummery.ListCount(), count);
}

void TestMasterMenu::rowsOpenTheMastersWindow_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("path");  // the rows chosen, one level after the other
    QTest::addColumn<QString>("call");      // what the masters window was asked, {key} the last row's key
    QTest::addColumn<QString>("window");    // its tag and caption then
    QTest::newRow("an account") << "108" << QStringList{"Amit Stores"}
                                << "FrmSetup.Account_Disp({key}, \"Amit Stores\", false, false, false)"
                                << "FrmSetup tag=LedgerAccounts";
    QTest::newRow("the whole list") << "108" << QStringList{" All"}
                                    << "FrmSetup.Account_Disp(0, \" All\", false, false, false)"
                                    << "FrmSetup tag=LedgerAccounts";
    QTest::newRow("the accounts of a group") << "108" << QStringList{" GROUP wise>>", "Sundry Debtors"}
                                             << "FrmSetup.Account_Disp(9, \"Sundry Debtors\", false, true, false)"
                                             << "FrmSetup tag=LedgerAccounts";
    QTest::newRow("an agent's accounts") << "108" << QStringList{"AGENT wise>>", "Agent Suresh"}
                                         << "FrmSetup.Account_Disp({key}, \"Agent Suresh\", false, false, true)"
                                         << "FrmSetup tag=LedgerAccounts";
    QTest::newRow("an account group") << "109" << QStringList{"Sundry Debtors"}
                                      << "FrmSetup.AcctGroup_Display(9, \"Sundry Debtors\", false)"
                                      << "FrmSetup tag=AccountsGroup";
    QTest::newRow("an item") << "110" << QStringList{"Tea"} << "FrmSetup.Item_Display({key}, \"Tea\", false, 0)"
                             << "FrmSetup tag=StockItems";
    QTest::newRow("the items of a group") << "110" << QStringList{" GROUP wise>>", "Grains"}
                                          << "FrmSetup.Item_Display({key}, \"Grains\", false, 1)"
                                          << "FrmSetup tag=StockItems";
    QTest::newRow("the items of a category") << "110" << QStringList{" CATEGORY wise>>", "Loose"}
                                             << "FrmSetup.Item_Display({key}, \"Loose\", false, 2)"
                                             << "FrmSetup tag=StockItems";
    QTest::newRow("a stock group") << "128" << QStringList{"Grains"}
                                   << "FrmSetup.Ref_Display({key}, \"Grains\", \"Stock Groups\", false)"
                                   << "FrmSetup tag=Reference caption=Stock Groups";
    QTest::newRow("the company's second grouping") << "2206" << QStringList{"Cotton"}
                                                   << "FrmSetup.Ref_Display({key}, \"Cotton\", \"StockGroup-2\", false)"
                                                   << "FrmSetup tag=Reference caption=Fabric";
}

void TestMasterMenu::rowsOpenTheMastersWindow()
{
    QFETCH(QString, id);
    QFETCH(QStringList, path);
    QFETCH(QString, call);
    QFETCH(QString, window);
    frmcname& w = *m_d.w;
    Session& s = m_d.c.session;
    s.UseStockGroups = true;
    s.UseStockCategory = true;
    s.StockGroup2Term = QStringLiteral("Fabric");
    m_d.key[QStringLiteral("Agent Suresh")] = m_d.account(QStringLiteral("Agent Suresh"), 44, 44);
    m_d.key[QStringLiteral("Cotton")] = m_d.reference(QStringLiteral("StockGroup-2"), QStringLiteral("Cotton"));
    addMastersWindow();
    display(id);
    for (const QString& row : path) {
        m_d.choose(row);
        w.LstSummery_KeyDown(kEnter, 0);
    }
    call.replace(QStringLiteral("{key}"), QString::number(m_d.key.value(path.last())));
    QCOMPARE(m_d.c.log.filter(QStringLiteral("FrmSetup.")),
             (QStringList{call, QStringLiteral("FrmSetup.Cmd(0).Tag = \"Return\"")}));
    QCOMPARE(m_d.c.ui->formEvents(), QStringList{QStringLiteral("show modal FrmSetup")});
    QCOMPARE(m_d.c.windowStates().filter(QStringLiteral("FrmSetup")), QStringList{window});
    // A second level has its own caption and no " All"; the list stays as it was.
    if (path.size() > 1) {
        QCOMPARE(w.LstSummery.Tag, path.first().trimmed());
        QVERIFY(!w.LstSummery.Items.contains(QStringLiteral(" All")));
        QVERIFY(w.lblLedCap.Caption != w.FrameMMenu.Caption);
    }
    QVERIFY(w.FrameSelAcct().Visible);
}

void TestMasterMenu::createOpensANewRecord_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("window");
    QTest::newRow("an account") << "108" << kCreate
                                << "FrmSetup.Account_Init(\"Create\", false, none, none, 0)" << "FrmSetup tag=LedgerAccounts";
    QTest::newRow("a unit") << "125" << kCreate << "FrmSetup.Ref_Init(\"Create\", \"Unit\")"
                            << "FrmSetup tag=Reference caption=Unit";
    QTest::newRow("a GST rate") << "122" << kCreate << "FrmSetup.Ref_InitGSTRATE(\"Create\", \"GSTRATE\", 0, false)"
                                << "FrmSetup tag=Reference caption=GST Rate Config";
    QTest::newRow("several items") << "110" << kMultiple << "FrmSetup.Item_Multi_init(false)"
                                   << "FrmSetup tag=StockItems caption=Stock Items";
}

void TestMasterMenu::createOpensANewRecord()
{
    QFETCH(QString, id);
    QFETCH(int, button);
    QFETCH(QString, call);
    QFETCH(QString, window);
    m_d.c.db().exec(QStringLiteral("INSERT INTO AddFields (FCaption, DefCode, SNo) VALUES ('Field', -6, 1)"));
    addMastersWindow();
    m_d.run(id);
    m_d.w->cmdMMenu_Click(button);
    QCOMPARE(m_d.c.log.filter(QStringLiteral("FrmSetup.")),
             (QStringList{call, QStringLiteral("FrmSetup.Cmd(0).Tag = \"Return\"")}));
    QCOMPARE(m_d.c.ui->formEvents(), QStringList{QStringLiteral("show modal FrmSetup")});
    QCOMPARE(m_d.c.windowStates().filter(QStringLiteral("FrmSetup")), QStringList{window});
    // A button that is disabled does nothing.
    m_d.c.log.clear();
    m_d.w->cmdMMenu[size_t(button)].Enabled = false;
    m_d.w->cmdMMenu_Click(button);
    QCOMPARE(m_d.c.log, QStringList());
}

void TestMasterMenu::mastersWindowNotAvailableYetIsSaid()
{
    display(QStringLiteral("108"));
    m_d.choose(QStringLiteral("Amit Stores"));
    m_d.w->LstSummery_DblClick();
    m_d.w->cmdMMenu_Click(kCreate);
    QCOMPARE(m_d.c.ui->messages(), (QStringList{"The masters window is not available yet.",
                                                "The masters window is not available yet."}));
}

void TestMasterMenu::escapeAndExitStepBack()
{
    frmcname& w = *m_d.w;
    w.FrameMnuBtn.Tag = QStringLiteral("1");
    display(QStringLiteral("108"));
    // Escape in the list: back to the master menu, on Display.
    w.LstSummery_KeyDown(kEscape, 0);
    QVERIFY(w.FrameMMenu.Visible);
    QVERIFY(!w.FrameSelAcct().Visible);
    QCOMPARE(w.focusedControl(), frmcname::cmdMMenuControl(kDisplay));
    // Escape on the master menu presses its Exit: the main menu, on the button that opened it.
    w.PressKey(kEscape, 0);
    QVERIFY(!w.FrameMMenu.Visible);
    QVERIFY(w.FrameMenu().Visible);
    QVERIFY(w.FrameMenu().Enabled);
    QCOMPARE(w.focusedControl(), frmcname::cmdMenuControl(1));
    QCOMPARE(w.FrameMMenu.Tag, QString());
    QCOMPARE(w.TxtLAcctSel.Tag, QString());
    // An Escape in a report selection now goes back to the main menu.
    m_d.run(QStringLiteral("48"));
    int escape = kEscape;
    w.TxtLAcctSel_KeyDown(escape, 0);
    QVERIFY(w.FrameMenu().Visible);
}

// The barcode of one item, typed in the stock item list where items are only searched,
// opens that item at once.
void TestMasterMenu::singleBarcodeHitOpensItsItem()
{
    frmcname& w = *m_d.w;
    Session& s = m_d.c.session;
    s.LargeItemSearch = true;
    s.BarcodeInVouch = true;
    m_d.c.db().exec(QStringLiteral("UPDATE Items SET BarCode = '8901' WHERE ItemID = ?"),
                    {m_d.key.value(QStringLiteral("Tea"))});
    addMastersWindow();
    display(QStringLiteral("110"));
    w.TxtLAcctSel.Text = QStringLiteral("8901");
    int enter = kEnter;
    w.TxtLAcctSel_KeyDown(enter, 0);
    QCOMPARE(m_d.c.log.filter(QStringLiteral("FrmSetup.")).value(0),
             QStringLiteral("FrmSetup.Item_Display(%1, \"T1\", false, 0)").arg(m_d.key.value(QStringLiteral("Tea"))));
}

void TestMasterMenu::ctrlDeleteDeletesTheRecordShown_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("path");  // rows chosen before, to reach a level
    QTest::addColumn<QString>("row");       // the row deleted; empty: none chosen
    QTest::addColumn<bool>("answer");       // what the delete answers
    QTest::addColumn<QString>("asked");     // what the delete was asked; empty: not asked
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("removed");
    QTest::newRow("an account") << "108" << QStringList{} << "Amit Stores" << true << "account {key} Amit Stores" << 0
                                << true;
    QTest::newRow("refused or answered No: the row stays")
        << "108" << QStringList{} << "Amit Stores" << false << "account {key} Amit Stores" << 0 << false;
    QTest::newRow("an agent at the agents' level") << "108" << QStringList{"AGENT wise>>"} << "Agent Suresh" << true
                                                   << "account {key} Agent Suresh" << 0 << true;
    QTest::newRow("a group is no account") << "108" << QStringList{" GROUP wise>>"} << "Sundry Debtors" << true << ""
                                           << 1 << false;
    QTest::newRow("a fixed entry names none") << "108" << QStringList{} << " GROUP wise>>" << true << "" << 1 << false;
    QTest::newRow("an item") << "110" << QStringList{} << "Tea" << true << "item {key} Tea" << 0 << true;
    QTest::newRow("a stock group is no item") << "110" << QStringList{" GROUP wise>>"} << "Grains" << true << "" << 1
                                              << false;
    QTest::newRow("nothing chosen beeps") << "110" << QStringList{} << "" << true << "" << 1 << false;
    QTest::newRow("another master: nothing") << "109" << QStringList{} << "Sundry Debtors" << true << "" << 0 << false;
}

void TestMasterMenu::ctrlDeleteDeletesTheRecordShown()
{
    QFETCH(QString, id);
    QFETCH(QStringList, path);
    QFETCH(QString, row);
    QFETCH(bool, answer);
    QFETCH(QString, asked);
    QFETCH(int, beeps);
    QFETCH(bool, removed);
    frmcname& w = *m_d.w;
    m_d.c.session.UseStockGroups = true;
    m_d.key[QStringLiteral("Agent Suresh")] = m_d.account(QStringLiteral("Agent Suresh"), 44, 44);
    QStringList calls;
    w.DeleteAccount = [&](qint32 code, const QString& name) {
        calls << QStringLiteral("account %1 %2").arg(code).arg(name);
        return answer;
    };
    w.DeleteItems = [&](qint32 item, const QString& name, const QString& list) {
        calls << QStringLiteral("item %1 %2%3").arg(item).arg(name, list);
        return answer;
    };
    display(id);
    for (const QString& level : path) {
        m_d.choose(level);
        w.LstSummery_DblClick();
    }
    if (!row.isEmpty())
        m_d.choose(row);
    const int count = w.LstSummery.ListCount();
    // The list's Ctrl+Delete and the box's are one; plain Delete and Ctrl+Shift+Delete are none.
    w.LstSummery_KeyDown(kDelete, 0);
    w.LstSummery_KeyDown(kDelete, kCtrl | 1);
    w.LstSummery_KeyDown(kDelete, kCtrl);
    asked.replace(QStringLiteral("{key}"), QString::number(m_d.key.value(row)));
    QCOMPARE(calls, asked.isEmpty() ? QStringList() : QStringList{asked});
    QCOMPARE(m_d.c.ui->beeps(), beeps);
    QCOMPARE(w.LstSummery.ListCount(), removed ? count - 1 : count);
    if (removed)
        QVERIFY(!w.LstSummery.Items.contains(row));

    // In a report selection Ctrl+Delete does nothing, not even a beep.
    w.PressKey(kEscape, 0);
    w.PressKey(kEscape, 0);
    m_d.run(QStringLiteral("48"));
    m_d.choose(QStringLiteral("Amit Stores"));
    int del = kDelete;
    w.TxtLAcctSel_KeyDown(del, kCtrl);
    QCOMPARE(calls.size(), asked.isEmpty() ? 0 : 1);
    QCOMPARE(m_d.c.ui->beeps(), beeps);
}

VELTO_DB_TEST_MAIN(TestMasterMenu)
#include "tst_mastermenu.moc"
