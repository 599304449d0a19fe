#include "shell/SelectionDesk.h"
#include "support/TestMain.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kUp = 38;
constexpr int kDown = 40;
constexpr int kM = 77;
constexpr int kCtrl = 2;

QString describe(const SelectionPick& p)
{
    QStringList ids;
    for (qint32 id : p.lSelIDs)
        ids << QString::number(id);
    QString s = QStringLiteral("%1 [%2]=%3").arg(p.menuId).arg(p.text).arg(p.key);
    if (!p.level.isEmpty())
        s += QStringLiteral(" level=") + p.level;
    if (p.SelIGCType != 0)
        s += QStringLiteral(" kind=%1").arg(p.SelIGCType);
    if (!ids.isEmpty())
        s += QStringLiteral(" ids=") + ids.join(u',');
    if (p.multiple)
        s += QStringLiteral(" multiple");
    if (!p.itemCodeSeries.isEmpty())
        s += QStringLiteral(" series=") + p.itemCodeSeries;
    if (p.userField)
        s += QStringLiteral(" %1 %2/%3").arg(p.userField->column ? "column" : "field").arg(p.userField->defCode).arg(
            p.userField->number);
    return s + QStringLiteral(" help=%1").arg(p.helpContextID);
}

} // namespace

// The report selection frame of the company window as the menu commands open it: where it
// lies, what its list offers, what the dispatcher does with the entry chosen, and the keys
// and searches of its search box and lists.
class TestReportSelection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOverTheMainMenuFromItsMenuId();
    void aNewSelectionStartsAtTheFirstLevel();
    void anIdWithoutAListKeepsTheList();
    void chosenEntryRunsTheReportWithTheHourglass();
    void reportNotAvailableYetIsSaid();
    void wiseEntryOpensItsSecondLevel();
    void itemCodeSeriesIsAskedFor();
    void billSundryPartiesShowTheSundriesFirst();
    void fieldListReadsTheFieldChosen();
    void customQueryOpensTheQueryFrame();
    void enterRunsTheChoiceOrNothing();
    void upAndDown_data();
    void upAndDown();
    void escapeReturnsToTheMenu_data();
    void escapeReturnsToTheMenu();
    void multipleChoice_data();
    void multipleChoice();
    void markedRowsRunTheReport();
    void typeAheadChoosesTheRowThatBeginsWithTheText();
    void liveAccountSearchMatchesTheTextLiterally();
    void liveSearchWaitsForTheItemMinimum();
    void taskListIsLeftAsTheTaskMadeIt();
    void enterSearch_data();
    void enterSearch();
    void keyPressSwallowsEnterAndEscape();

private:
    SelectionDesk m_d;
};

void TestReportSelection::initTestCase()
{
    QVERIFY(m_d.ready());
}

void TestReportSelection::init()
{
    m_d.begin();
}

void TestReportSelection::cleanup()
{
    m_d.end();
}

void TestReportSelection::opensOverTheMainMenuFromItsMenuId()
{
    frmcname& w = *m_d.w;
    w.TxtLAcctSel.Text = QStringLiteral("left");
    w.lstSummery2.Move(1, 2, 3, 4);
    m_d.run(QStringLiteral("42"));
    const Frame& frame = w.FrameSelAcct();
    QVERIFY(frame.Visible);
    QVERIFY(!w.FrameMenu().Visible);
    QCOMPARE(frame.Tag, QStringLiteral("42"));
    QCOMPARE(w.lblLedCap.Caption, QStringLiteral("List of Store"));
    QCOMPARE(w.focusedControl(), QStringLiteral("TxtLAcctSel"));
    QCOMPARE(w.TxtLAcctSelHelpContextID, 77);
    QCOMPARE(w.LstSummeryHelpContextID, 77);
    // The search box keeps its text, and no entry is chosen.
    QCOMPARE(w.TxtLAcctSel.Text, QStringLiteral("left"));
    QCOMPARE(w.LstSummery.ListIndex, -1);
    QCOMPARE(SelectionDesk::entries(w.LstSummery),
             (QStringList{"All=0", m_d.keyed(QStringLiteral("Back Store")), m_d.keyed(QStringLiteral("Main"))}));
    QCOMPARE(SelectionDesk::entries(w.LstDetail),
             (QStringList{m_d.keyed(QStringLiteral("Back Store")), m_d.keyed(QStringLiteral("Main"))}));

    // In the main menu's place, the lists one over the other, the frame ending with them.
    QCOMPARE(QPoint(frame.Left, frame.Top), QPoint(w.FrameMenu().Left, w.FrameMenu().Top));
    QCOMPARE(w.LstSummery.Top, w.TxtLAcctSel.Top + w.TxtLAcctSel.Height);
    QCOMPARE(w.LstSummery.Width, frame.Width);
    QCOMPARE(w.LstSummery.Top + w.LstSummery.Height, frame.Height);
    for (const ListBox* over : {&w.lstSummery2, &w.LstDetail})
        QCOMPARE(QRect(over->Left, over->Top, over->Width, over->Height),
                 QRect(w.LstSummery.Left, w.LstSummery.Top, w.LstSummery.Width, w.LstSummery.Height));
    QVERIFY(w.LstSummery.Visible);
    QVERIFY(!w.LstDetail.Visible);
    QVERIFY(!w.lstSummery2.Visible);
}

void TestReportSelection::aNewSelectionStartsAtTheFirstLevel()
{
    frmcname& w = *m_d.w;
    m_d.c.session.UseStockGroups = true;
    m_d.run(QStringLiteral("163"));
    m_d.choose(QStringLiteral("GROUP wise>>"));
    w.LstSummery_DblClick();
    m_d.choose(QStringLiteral("Grains"));
    w.LstSummery_DblClick();
    QCOMPARE(w.SelIGCType, quint8(2));
    m_d.run(QStringLiteral("48"));
    QCOMPARE(w.LstSummery.Tag, QString());
    QCOMPARE(w.SelIGCType, quint8(0));
    QCOMPARE(w.lblLedCap.Caption, QStringLiteral("List of Accounts"));
}

// Only a whole menu id has a list: the field list's second level, and ids without one, leave
// the list as it was.
void TestReportSelection::anIdWithoutAListKeepsTheList()
{
    frmcname& w = *m_d.w;
    for (const char* tag : {"5005.1", "2220", "abc"}) {
        w.LstSummery.Clear();
        w.LstSummery.AddItemWithData(QStringLiteral("kept"), 3);
        w.FrameSelAcct().Tag = QString::fromLatin1(tag);
        w.InitSummary(QString(), QStringLiteral("Caption"), 5);
        QCOMPARE(SelectionDesk::entries(w.LstSummery), QStringList{QStringLiteral("kept=3")});
        QVERIFY(w.FrameSelAcct().Visible);
    }
}

void TestReportSelection::chosenEntryRunsTheReportWithTheHourglass()
{
    frmcname& w = *m_d.w;
    m_d.run(QStringLiteral("48"));
    m_d.choose(QStringLiteral("Bharat Supply"));
    w.LstSummery_DblClick();
    QCOMPARE(m_d.picks.size(), 1);
    const int code = m_d.key.value(QStringLiteral("Bharat Supply"));
    QCOMPARE(describe(m_d.picks[0]), QStringLiteral("48 [Bharat Supply]=%1 ids=%1 help=77").arg(code));
    QCOMPARE(m_d.busyWhileReporting, QList<bool>{true});
    QCOMPARE(m_d.c.ui->busyDepth(), 0);
    QCOMPARE(w.TxtLAcctSel.Text, QStringLiteral("Bharat Supply"));

    // A fixed entry goes by its text, with no rows.
    m_d.choose(QStringLiteral("All"));
    w.LstSummery_DblClick();
    QCOMPARE(describe(m_d.picks[1]), QStringLiteral("48 [All]=0 help=77"));
}

void TestReportSelection::reportNotAvailableYetIsSaid()
{
    frmcname& w = *m_d.w;
    w.RunSelectionReport = nullptr;
    m_d.run(QStringLiteral("48"));
    m_d.choose(QStringLiteral("All"));
    w.LstSummery_DblClick();
    QCOMPARE(m_d.c.ui->messages(), QStringList{QStringLiteral("This report is not available yet.")});
}

void TestReportSelection::wiseEntryOpensItsSecondLevel()
{
    frmcname& w = *m_d.w;
    m_d.c.session.UseStockGroups = true;
    m_d.run(QStringLiteral("163"));
    w.TxtLAcctSel.Text = QStringLiteral("GRO");
    m_d.choose(QStringLiteral("GROUP wise>>"));
    w.LstSummery_DblClick();
    QCOMPARE(SelectionDesk::entries(w.LstSummery), QStringList{m_d.keyed(QStringLiteral("Grains"))});
    QCOMPARE(w.lblLedCap.Caption, QStringLiteral("Stock Groups"));
    QCOMPARE(w.LstSummery.Tag, QStringLiteral("GROUP wise>>"));
    QCOMPARE(w.TxtLAcctSel.Text, QString());
    QCOMPARE(w.focusedControl(), QStringLiteral("TxtLAcctSel"));
    QVERIFY(m_d.picks.isEmpty());

    m_d.choose(QStringLiteral("Grains"));
    w.LstSummery_DblClick();
    QCOMPARE(describe(m_d.picks.value(0)),
             QStringLiteral("163 [Grains]=%1 level=GROUP wise>> kind=2 help=77").arg(m_d.key.value(QStringLiteral("Grains"))));
}

void TestReportSelection::itemCodeSeriesIsAskedFor()
{
    frmcname& w = *m_d.w;
    m_d.c.session.UseItemCode = true;
    m_d.run(QStringLiteral("159"));
    m_d.c.ui->answerText(std::nullopt).answerText(QStringLiteral("12"));
    m_d.choose(QStringLiteral("ItemCode Series>>"));
    w.LstSummery_DblClick();
    QVERIFY(m_d.picks.isEmpty());
    w.LstSummery_DblClick();
    QCOMPARE(describe(m_d.picks.value(0)), QStringLiteral("159 [ItemCode Series>>]=0 series=12 help=77"));
    QCOMPARE(m_d.c.ui->inputDefaults().size(), 2);
}

void TestReportSelection::billSundryPartiesShowTheSundriesFirst()
{
    frmcname& w = *m_d.w;
    m_d.c.db().exec(QStringLiteral("INSERT INTO Form (RF_Name, RF) VALUES ('Form C', 'F'), ('Form H', 'F')"));
    m_d.run(QStringLiteral("50"));
    QVERIFY(w.lstSummery2.Visible);
    QVERIFY(!w.LstSummery.Visible);
    QCOMPARE(w.lstSummery2.Items, (QStringList{"All", "Form C", "Form H"}));
    QCOMPARE(w.focusedControl(), QStringLiteral("TxtLAcctSel"));
    // Escape in the second list: the parties, with the focus.
    w.lstSummery2_KeyDown(kEscape, 0);
    QVERIFY(w.LstSummery.Visible);
    QVERIFY(!w.lstSummery2.Visible);
    QCOMPARE(w.focusedControl(), QStringLiteral("LstSummery"));
    // A party chosen brings the sundries back instead of a report; Enter there does nothing.
    m_d.choose(QStringLiteral("Amit Stores"));
    w.LstSummery_KeyDown(kEnter, 0);
    QVERIFY(w.lstSummery2.Visible);
    QCOMPARE(w.focusedControl(), QStringLiteral("lstSummery2"));
    w.lstSummery2.ListIndex = 1;
    w.lstSummery2_KeyDown(kEnter, 0);
    QVERIFY(m_d.picks.isEmpty());
}

void TestReportSelection::fieldListReadsTheFieldChosen()
{
    frmcname& w = *m_d.w;
    m_d.c.db().exec(QStringLiteral("INSERT INTO AddFields (FCaption, Display, RefNo, DefCode) VALUES ('Colour', 1, 3, 1001)"));
    m_d.c.db().exec(QStringLiteral("INSERT INTO AddCols (CCaption, CDisplay, CRefNo, DefCode) VALUES ('Size', 1, 12, 5)"));
    w.FrameMnuBtn.Tag = QStringLiteral("1");
    for (const char* entry : {"Size", "Colour"}) {
        m_d.run(QStringLiteral("5005"));
        m_d.choose(QString::fromLatin1(entry));
        w.LstSummery_DblClick();
        QCOMPARE(w.FrameSelAcct().Tag, QStringLiteral("5005.1"));
    }
    QCOMPARE(m_d.picks.size(), 2);
    QVERIFY(describe(m_d.picks[0]).contains(QStringLiteral(" column 5/12 ")));
    QVERIFY(describe(m_d.picks[1]).contains(QStringLiteral(" field 1001/3 ")));
    // Back from the second level: the first button of the main menu.
    m_d.press(kEscape);
    QCOMPARE(w.focusedControl(), frmcname::cmdMenuControl(0));
}

void TestReportSelection::customQueryOpensTheQueryFrame()
{
    frmcname& w = *m_d.w;
    m_d.run(QStringLiteral("2052"));
    m_d.choose(QStringLiteral("Custom Query"));
    w.LstSummery_DblClick();
    QVERIFY(w.FrameQr.Visible);
    QCOMPARE(w.FrameQr.Left, w.FrameSelAcct().Left + w.FrameSelAcct().Width);
    QVERIFY(m_d.picks.isEmpty());
    // A click in the list, or the list taking the focus, closes the frame while its operator
    // box is empty, and only then.
    w.txtQr[0].Text = QStringLiteral(">");
    w.LstSummery_Click();
    QVERIFY(w.FrameQr.Visible);
    w.txtQr[0].Text = QStringLiteral("  ");
    w.LstSummery_Click();
    QVERIFY(!w.FrameQr.Visible);
    w.LstSummery_DblClick();
    QVERIFY(w.FrameQr.Visible);
    w.setFocusedControl(QStringLiteral("LstSummery"));
    QVERIFY(!w.FrameQr.Visible);
    m_d.choose(QStringLiteral("ALL-ITEMS"));
    w.LstSummery_DblClick();
    QCOMPARE(m_d.picks.size(), 1);
}

void TestReportSelection::enterRunsTheChoiceOrNothing()
{
    frmcname& w = *m_d.w;
    m_d.run(QStringLiteral("48"));
    // Nothing chosen and an empty box: nothing; a choice: the report, whatever the box says.
    QCOMPARE(m_d.press(kEnter), kEnter);
    w.LstSummery_KeyDown(kEnter, 0);
    QVERIFY(m_d.picks.isEmpty());
    w.TxtLAcctSel.Text = QStringLiteral("nothing like it");
    m_d.choose(QStringLiteral("Zeta Traders"));
    m_d.press(kEnter);
    QCOMPARE(m_d.picks.size(), 1);
    w.LstSummery_KeyDown(kEnter, 4);
    QCOMPARE(m_d.picks.size(), 2);
}

void TestReportSelection::upAndDown_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("down from nothing chosen") << -1 << kDown << 0;
    QTest::newRow("down") << 1 << kDown << 2;
    QTest::newRow("down on the last row stays") << 3 << kDown << 3;
    QTest::newRow("up") << 2 << kUp << 1;
    QTest::newRow("up on the first row stays") << 0 << kUp << 0;
    QTest::newRow("up with nothing chosen") << -1 << kUp << -1;
}

void TestReportSelection::upAndDown()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    frmcname& w = *m_d.w;
    m_d.run(QStringLiteral("48"));
    QCOMPARE(w.LstSummery.ListCount(), 4);
    w.LstSummery.ListIndex = from;
    // The key comes back as 0: the caret in the box does not move.
    QCOMPARE(m_d.press(key), 0);
    QCOMPARE(w.LstSummery.ListIndex, to);
    // The multiple-choice list moves instead while it shows.
    w.LstDetail.Visible = true;
    w.LstDetail.Clear();
    w.LstDetail.AddItem(QStringLiteral("one"));
    w.LstDetail.AddItem(QStringLiteral("two"));
    w.LstDetail.ListIndex = 0;
    m_d.press(kDown);
    QCOMPARE(w.LstDetail.ListIndex, 1);
    QCOMPARE(w.LstSummery.ListIndex, to);
}

void TestReportSelection::escapeReturnsToTheMenu_data()
{
    QTest::addColumn<QString>("buttonTag");
    QTest::addColumn<QString>("menuId");
    QTest::addColumn<QString>("focus");
    QTest::newRow("the button that opened it") << "1" << "48" << "cmdMenu(1)";
    QTest::newRow("no button named: the first") << "" << "48" << "cmdMenu(0)";
    QTest::newRow("past the last button: the last") << "9" << "48" << "cmdMenu(2)";
    QTest::newRow("the field list's second level: the first") << "1" << "5005.1" << "cmdMenu(0)";
}

void TestReportSelection::escapeReturnsToTheMenu()
{
    QFETCH(QString, buttonTag);
    QFETCH(QString, menuId);
    QFETCH(QString, focus);
    frmcname& w = *m_d.w;
    w.FrameMnuBtn.Tag = buttonTag;
    m_d.run(QStringLiteral("48"));
    w.FrameSelAcct().Tag = menuId;
    w.bFromTask = true;
    // The window's own Escape, the list's and the box's are one.
    w.PressKey(kEscape, 0);
    QVERIFY(!w.FrameSelAcct().Visible);
    QVERIFY(w.FrameMenu().Visible);
    QCOMPARE(w.focusedControl(), focus);
    QVERIFY(!w.bFromTask);
}

void TestReportSelection::multipleChoice_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("godowns");
    QTest::addColumn<bool>("secondLevel");
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("offered");
    QTest::newRow("stock summary") << "36" << false << false << kCtrl << true;
    QTest::newRow("pending orders by account") << "164" << false << false << kCtrl << true;
    QTest::newRow("not with Ctrl+Shift") << "36" << false << false << (kCtrl | 1) << false;
    QTest::newRow("an account list") << "48" << false << false << kCtrl << false;
    QTest::newRow("stock groups at their first level") << "38" << true << false << kCtrl << false;
    QTest::newRow("and at their godowns") << "38" << true << true << kCtrl << true;
    QTest::newRow("but not without godowns") << "38" << false << true << kCtrl << false;
}

void TestReportSelection::multipleChoice()
{
    QFETCH(QString, command);
    QFETCH(bool, godowns);
    QFETCH(bool, secondLevel);
    QFETCH(int, shift);
    QFETCH(bool, offered);
    frmcname& w = *m_d.w;
    m_d.c.session.UseGodowns = godowns;
    m_d.run(command);
    if (secondLevel)
        w.LstSummery.Tag = QStringLiteral("Grains");
    w.LstDetail.Clear();
    w.LstSummery_KeyDown(kM, shift);
    QCOMPARE(w.LstDetail.Visible, offered);
    QCOMPARE(w.LstSummery.Visible, !offered);
    if (offered)
        QCOMPARE(SelectionDesk::entries(w.LstDetail), SelectionDesk::entries(w.LstSummery));
}

void TestReportSelection::markedRowsRunTheReport()
{
    frmcname& w = *m_d.w;
    const int shirt = m_d.item(QStringLiteral("Shirt S"), QStringLiteral("SH-S"), {}, QStringLiteral("SHIRT"));
    const int shirtL = m_d.item(QStringLiteral("Shirt L"), QStringLiteral("SH-L"), {}, QStringLiteral("SHIRT"));
    m_d.item(QStringLiteral("Cap"), QStringLiteral("CP"), {}, QStringLiteral("CAP"));
    // Articles: the items of the articles marked.
    m_d.run(QStringLiteral("2009"));
    m_d.press(kM, kCtrl);
    QVERIFY(w.LstDetail.Visible);
    w.LstDetailSelected[w.LstDetail.IndexOfText(QStringLiteral("SHIRT"))] = true;
    m_d.press(kEnter);
    QCOMPARE(describe(m_d.picks.value(0)), QStringLiteral("2009 []=0 ids=%1,%2 multiple help=77").arg(shirt).arg(shirtL));

    // Stock groups over godowns: none marked is a beep.
    m_d.c.session.UseGodowns = true;
    m_d.run(QStringLiteral("38"));
    w.LstSummery.Tag = QStringLiteral("Grains");
    m_d.press(kM, kCtrl);
    w.LstDetail_KeyDown(kEnter, 0);
    QCOMPARE(m_d.c.ui->beeps(), 1);
    QCOMPARE(m_d.picks.size(), 1);

    // The stock summary of marked items asks for the godowns next; with none marked, a beep.
    m_d.run(QStringLiteral("36"));
    m_d.press(kM, kCtrl);
    w.LstDetail_KeyDown(kEnter, 0);
    QCOMPARE(m_d.c.ui->beeps(), 2);
    QVERIFY(w.LstDetail.Visible);
    w.LstDetailSelected[w.LstDetail.IndexOfText(QStringLiteral("Tea"))] = true;
    w.LstDetail_KeyDown(kEnter, 0);
    QVERIFY(w.LstSummery.Visible);
    QVERIFY(!w.LstDetail.Visible);
    QCOMPARE(w.LstSummery.Tag, QStringLiteral("Tea"));
    QCOMPARE(w.LstSummery.Items, (QStringList{"Back Store", "Main"}));
    m_d.choose(QStringLiteral("Main"));
    w.LstSummery_DblClick();
    QCOMPARE(describe(m_d.picks.value(1)),
             QStringLiteral("36 [Main]=1 level=Tea ids=%1 help=77").arg(m_d.key.value(QStringLiteral("Tea"))));
}

void TestReportSelection::typeAheadChoosesTheRowThatBeginsWithTheText()
{
    frmcname& w = *m_d.w;
    m_d.run(QStringLiteral("2167"));  // no live search: the caption is not of accounts
    w.LstSummery.Clear();
    for (const char* name : {"Rama Stores", "Ram", "Ramesh"})
        w.LstSummery.AddItem(QString::fromLatin1(name));
    m_d.type(QStringLiteral("ra"));
    QCOMPARE(w.LstSummery.ListIndex, 0);
    // A later entry equal to the text wins over an earlier one that only begins with it.
    m_d.type(QStringLiteral("M"));
    QCOMPARE(w.LstSummery.ListIndex, 1);
    m_d.type(QStringLiteral("e"));
    QCOMPARE(w.LstSummery.ListIndex, 2);
    QCOMPARE(w.LstSummery.TopIndex, 2);
    w.TxtLAcctSel.Text = QStringLiteral("x");
    w.TxtLAcctSel_KeyUp(88, 0);
    QCOMPARE(w.LstSummery.ListIndex, -1);
    // Emptied with Backspace: the first row.
    w.TxtLAcctSel.Text.clear();
    w.TxtLAcctSel_KeyUp(8, 0);
    QCOMPARE(w.LstSummery.ListIndex, 0);
    // Up and Down released move nothing more.
    w.LstSummery.ListIndex = 2;
    w.TxtLAcctSel_KeyUp(kDown, 0);
    QCOMPARE(w.LstSummery.ListIndex, 2);
}

void TestReportSelection::liveAccountSearchMatchesTheTextLiterally()
{
    frmcname& w = *m_d.w;
    m_d.c.session.AcctSearch = true;
    const int fifty = m_d.account(QStringLiteral("50% Off Mart"), 9, 9);
    m_d.account(QStringLiteral("500 Club"), 9, 9);
    m_d.account(QStringLiteral("D'Souza Traders"), 9, 9);
    m_d.run(QStringLiteral("48"));
    m_d.type(QStringLiteral("tr"));
    QCOMPARE(w.LstSummery.Items, (QStringList{"D'Souza Traders", "Ravi Traders", "Zeta Traders"}));
    QCOMPARE(w.LstDetail.Items, w.LstSummery.Items);
    QCOMPARE(w.LstSummery.ListIndex, -1);  // none begins with "tr"

    w.TxtLAcctSel.Text.clear();
    m_d.type(QStringLiteral("50%"));
    QCOMPARE(SelectionDesk::entries(w.LstSummery), QStringList{QStringLiteral("50% Off Mart=%1").arg(fifty)});
    QCOMPARE(w.LstSummery.ListIndex, 0);
    w.TxtLAcctSel.Text = QStringLiteral("d'sou");
    w.TxtLAcctSel_KeyUp(85, 0);
    QCOMPARE(w.LstSummery.Items, QStringList{QStringLiteral("D'Souza Traders")});
    // An empty box lists every account again.
    w.TxtLAcctSel.Text.clear();
    w.TxtLAcctSel_KeyUp(8, 0);
    QVERIFY(w.LstSummery.ListCount() >= 6);
    // At a second level there is no search.
    w.LstSummery.Tag = QStringLiteral("ACCOUNT GROUP wise>>");
    w.TxtLAcctSel.Text = QStringLiteral("zeta");
    w.TxtLAcctSel_KeyUp(65, 0);
    QVERIFY(w.LstSummery.ListCount() >= 6);
}

void TestReportSelection::liveSearchWaitsForTheItemMinimum()
{
    frmcname& w = *m_d.w;
    Session& s = m_d.c.session;
    s.ItemSearch = true;
    m_d.item(QStringLiteral("Green Tea"), QStringLiteral("GT"));
    m_d.run(QStringLiteral("36"));
    const QStringList all = w.LstSummery.Items;
    m_d.type(QStringLiteral("te"));
    QCOMPARE(w.LstSummery.Items, all);
    m_d.type(QStringLiteral("a"));
    QCOMPARE(w.LstSummery.Items, (QStringList{"Green Tea", "Tea"}));
    QCOMPARE(w.LstSummery.ListIndex, 1);
    // Shown by code where the company lists items by code.
    s.PopItemsByCode = true;
    w.TxtLAcctSel_KeyUp(65, 0);
    QCOMPARE(w.LstSummery.Items, (QStringList{"GT", "T1"}));
    // Items only found by searching are searched on Enter alone.
    s.PopItemsByCode = false;
    s.LargeItemSearch = true;
    w.LstSummery.Clear();
    w.TxtLAcctSel_KeyUp(65, 0);
    QCOMPARE(w.LstSummery.ListCount(), 0);
}

// Opened from a task tile that counts days, the account list keeps the task's accounts and
// the typing moves nothing.
void TestReportSelection::taskListIsLeftAsTheTaskMadeIt()
{
    frmcname& w = *m_d.w;
    Session& s = m_d.c.session;
    s.AcctSearch = true;
    s.CompanyWindow.tasks = {CompanyTask{QStringLiteral("Reminders"), 84, 30}};
    w.FrameTask().Tag = QStringLiteral("0");
    w.bFromTask = true;
    m_d.run(QStringLiteral("48"));
    const QStringList listed = w.LstSummery.Items;
    m_d.type(QStringLiteral("zeta"));
    QCOMPARE(w.LstSummery.Items, listed);
    QCOMPARE(w.LstSummery.ListIndex, -1);
    // Escape ends the task's run: the next list searches again.
    m_d.press(kEscape);
    m_d.run(QStringLiteral("48"));
    w.TxtLAcctSel.Text.clear();
    m_d.type(QStringLiteral("zeta"));
    QCOMPARE(w.LstSummery.Items, QStringList{QStringLiteral("Zeta Traders")});
}

void TestReportSelection::enterSearch_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("switches");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");   // "(untouched)" for the list as the frame filled it
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QStringList>("reports");  // what the report window was asked

    const QStringList untouched = {"(untouched)"};
    const QStringList none;
    QTest::newRow("items: too short a text") << "36" << "LargeItemSearch" << "Te" << untouched << 0 << none;
    QTest::newRow("items by name") << "36" << "LargeItemSearch" << "TEA" << QStringList{"Green Tea", "Tea"} << 0 << none;
    QTest::newRow("items by code") << "47" << "LargeItemSearch,PopItemsByCode" << "gt " << QStringList{"GT"} << 0 << none;
    QTest::newRow("items: blanks count, and match every item")
        << "47" << "LargeItemSearch" << "   " << QStringList{"50% Wool", "500 Cotton", "Green Tea", "Sugar", "Tea"} << 0
        << none;
    QTest::newRow("items: a wildcard is a character") << "47" << "LargeItemSearch" << "50%" << QStringList{"50% Wool"}
                                                      << 0 << none;
    QTest::newRow("items: nothing found beeps") << "36" << "LargeItemSearch" << "zzz" << none << 1 << none;
    QTest::newRow("one item's barcode opens its stock summary")
        << "36" << "LargeItemSearch,BarcodeInVouch" << " 8901 " << none << 0
        << QStringList{"frmBookAcct.StockSummaryGrp(0, true, \"\", 2025-04-01, 2025-09-30, [{Tea}], \"\", false, \"\")"};
    QTest::newRow("a barcode two items share lists both")
        << "36" << "LargeItemSearch,BarcodeInVouch" << "7777" << QStringList{"GT", "C500"} << 0 << none;
    QTest::newRow("one item's barcode in another list is listed")
        << "47" << "LargeItemSearch,BarcodeInVouch" << "8901" << QStringList{"T1"} << 0 << none;
    QTest::newRow("a unit barcode") << "47" << "LargeItemSearch,BarcodeInVouch,UniqueBarcode" << "U-1"
                                    << QStringList{"S1"} << 0 << none;
    QTest::newRow("every item listed: a barcode opens the stock summary")
        << "36" << "BarcodeInVouch" << "8901" << untouched << 0
        << QStringList{"frmBookAcct.StockSummaryGrp(0, true, \"\", 2025-04-01, 2025-09-30, [{Tea}], \"\", false, \"\")"};
    QTest::newRow("and does nothing in other lists") << "47" << "BarcodeInVouch" << "8901" << untouched << 0 << none;
    QTest::newRow("item reports search names and show codes")
        << "2052" << "PopItemsByCode" << "tea" << QStringList{"GT", "T1"} << 0 << none;
    QTest::newRow("item reports fall back on the barcode")
        << "2121" << "BarcodeInVouch" << "8901" << QStringList{"T1"} << 0 << none;
    QTest::newRow("bill references: too short beeps") << "2165" << "" << "IN" << untouched << 1 << none;
    QTest::newRow("bill references") << "2165" << "" << "inv" << QStringList{"INV-7", "INV-9"} << 0 << none;
    QTest::newRow("members: too short is quiet") << "2151" << "" << "98" << untouched << 0 << none;
    QTest::newRow("members by mobile") << "2151" << "" << "9876" << QStringList{"Ram Das   9876543210"} << 0 << none;
    QTest::newRow("members by name, an apostrophe as typed")
        << "2151" << "" << "d'so" << QStringList{"Lena D'Souza   9123456780"} << 0 << none;
    QTest::newRow("digits first: a mobile number, not a name") << "2151" << "" << "912x" << none << 0 << none;
    QTest::newRow("the field list's second level has none") << "5005.1" << "LargeItemSearch" << "Tea" << untouched << 0
                                                             << none;
}

void TestReportSelection::enterSearch()
{
    QFETCH(QString, command);
    QFETCH(QString, switches);
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    QFETCH(int, beeps);
    QFETCH(QStringList, reports);
    frmcname& w = *m_d.w;
    Session& s = m_d.c.session;
    const Db& db = m_d.c.db();
    m_d.c.addWindow(QStringLiteral("frmBookAcct"));
    m_d.item(QStringLiteral("Green Tea"), QStringLiteral("GT"), QStringLiteral("7777"));
    m_d.item(QStringLiteral("50% Wool"), QStringLiteral("W50"));
    m_d.item(QStringLiteral("500 Cotton"), QStringLiteral("C500"), QStringLiteral("7777"));
    db.exec(QStringLiteral("UPDATE Items SET BarCode = '8901' WHERE ItemID = ?"), {m_d.key.value(QStringLiteral("Tea"))});
    db.exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, BatchNo) VALUES (1, ?, 'L1')"), {m_d.key.value("Sugar")});
    const int giid = db.scalar(QStringLiteral("SELECT GIID FROM GodownItems WHERE BatchNo = 'L1'")).toInt();
    db.exec(QStringLiteral("INSERT INTO GodownItemsL02 (GIID, sBCNo, sUBCNo) VALUES (?, 'U-1', 'U-1')"), {giid});
    db.exec(QStringLiteral("INSERT INTO BillbyBill (Ref, Description, Acct_Code) VALUES ('New Ref', 'INV-9', 0), "
                           "('New Ref', 'INV-7', 0), ('Agst Ref', 'INV-8', 0)"));
    db.exec(QStringLiteral("INSERT INTO AddressBook (FName, LName, Mobile) VALUES ('Ram', 'Das', '9876543210'), "
                           "('Lena', 'D''Souza', '9123456780'), ('912x Corp', '', '5550000000')"));
    for (const QString& name : switches.split(u',', Qt::SkipEmptyParts)) {
        const QMap<QString, bool*> named = {{QStringLiteral("LargeItemSearch"), &s.LargeItemSearch},
                                            {QStringLiteral("PopItemsByCode"), &s.PopItemsByCode},
                                            {QStringLiteral("BarcodeInVouch"), &s.BarcodeInVouch},
                                            {QStringLiteral("UniqueBarcode"), &s.UniqueBarcode}};
        *named.value(name) = true;
    }
    s.RepDateTo = QDate(2025, 9, 30);
    m_d.run(command == u"5005.1" ? QStringLiteral("36") : command);
    w.FrameSelAcct().Tag = command;
    const QStringList before = w.LstSummery.Items;
    m_d.c.log.clear();
    w.TxtLAcctSel.Text = typed;
    m_d.press(kEnter);
    QCOMPARE(w.LstSummery.Items, listed == QStringList{"(untouched)"} ? before : listed);
    if (listed != QStringList{"(untouched)"} && command != u"2165" && command != u"2151")
        QCOMPARE(w.LstDetail.Items, listed);
    QCOMPARE(m_d.c.ui->beeps(), beeps);
    for (QString& r : reports)
        r.replace(QStringLiteral("{Tea}"), QString::number(m_d.key.value(QStringLiteral("Tea"))));
    QCOMPARE(m_d.c.log.filter(QStringLiteral("frmBookAcct.")), reports);
    QVERIFY(m_d.picks.isEmpty());
}

void TestReportSelection::keyPressSwallowsEnterAndEscape()
{
    frmcname& w = *m_d.w;
    for (const auto& [in, out] : {std::pair{13, 0}, std::pair{27, 0}, std::pair{97, 97}, std::pair{65, 65}}) {
        int key = in;
        w.TxtLAcctSel_KeyPress(key);
        QCOMPARE(key, out);
    }
}

VELTO_DB_TEST_MAIN(TestReportSelection)
#include "tst_reportselection.moc"
