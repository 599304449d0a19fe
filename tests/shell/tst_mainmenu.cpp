#include "core/InstallationSettings.h"
#include "platform/KeyCodes.h"
#include "platform/SecretBox.h"
#include "shell/frmcname.h"
#include "shell/MenuTestCompany.h"
#include "shell/RunMenuCommand.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

namespace {

constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;
constexpr int kRightButton = 2;
constexpr int kLeftButton = 1;
const QString kAdminPassword = QStringLiteral("adm-Pass9");

// A level as "caption=tag" per button, hidden ones marked.
QStringList shown(const frmcname& w)
{
    QStringList buttons;
    for (const MenuButton& b : w.cmdMenu)
        buttons << b.Caption + u'=' + b.Tag + (b.Visible ? QString() : QStringLiteral(" (hidden)"));
    return buttons;
}

QStringList captions(const frmcname& w)
{
    QStringList list;
    for (const MenuButton& b : w.cmdMenu)
        list << b.Caption;
    return list;
}

int indexOfTag(const frmcname& w, const QString& tag)
{
    for (int i = 0; i < w.cmdMenu.size(); ++i)
        if (w.cmdMenu[i].Tag == tag)
            return i;
    return -1;
}

} // namespace

// The company window's main menu on a company database, on both engines: the levels built
// from the menu tree, the user's rights and the company's switches, their places, the way
// down and back, the commands handed to the runner, the favourites, the keys of a menu
// button and the barcode label menu. The windows the commands open are stand-ins that record
// what they are asked.
class TestMainMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainMenuListsTheUsersEntriesThenItsOwn();
    void whatTheUserMaySee_data();
    void whatTheUserMaySee();
    void theCompanysSwitchesAndWords_data();
    void theCompanysSwitchesAndWords();
    void anIndentTypeSwitchedOffTurnsIndentsOff();
    void aLevelOpensAndItsExitGoesBackOntoTheEntry();
    void anEntryWithoutALevelGoesToTheRunner();
    void voucherEntriesGoStraightToTheRunner();
    void aUserWhoMaySeeNothingStillHasExit();
    void aLongLevelRunsIntoASecondColumn();
    void separatorsWidenTheGap();
    void favouritesAreMarkedForTheWholeCompany();
    void favouritesRefused_data();
    void favouritesRefused();
    void escapeBackspaceAndArrows();
    void registerScriptForTheSuperUserOnly_data();
    void registerScriptForTheSuperUserOnly();
    void administratorReferences_data();
    void administratorReferences();
    void aShortcutKeyOpensItsEntry_data();
    void aShortcutKeyOpensItsEntry();
    void theFocusedButtonIsWhite();
    void barcodeLabelMenuFromItsEntry();
    void barcodeLabelMenuWithoutLayouts();

private:
    frmcname& w() { return *m_w; }
    void click(const QString& tag)
    {
        const int i = indexOfTag(w(), tag);
        QVERIFY2(i >= 0, qPrintable(tag + QStringLiteral(" not in ") + shown(w()).join(u", ")));
        w().cmdMenu_Click(i);
    }
    void setRight(qint32 mmid, const QString& assignment)
    {
        m_c->db().exec(QStringLiteral("UPDATE USER_RIGHTS SET %1 WHERE UserID = ? AND MMID = ?").arg(assignment),
                       {MenuTestCompany::kUser, mmid});
    }
    void beSuperUser(bool withPassword)
    {
        InstallationSettings::setDefaultServerPassword(kAdminPassword);
        m_c->session.CurrentUserName = QStringLiteral("sa");
        m_c->session.ServerPwd = SecretBox::seal(withPassword ? kAdminPassword : QStringLiteral("guess"));
    }
    void enableFavourites()
    {
        m_c->db().exec(QStringLiteral("UPDATE _Config SET ConfEnabled = 1, ConfValue = ? WHERE ConfID = 101"),
                       {QStringLiteral("My Reports")});
    }
    int favouriteMark(qint32 mmid)
    {
        return m_c->db().scalar(QStringLiteral("SELECT lCustDsp FROM _MConfig WHERE MMID = ?"), {mmid}).toInt();
    }

    std::unique_ptr<MenuTestCompany> m_c;
    QTemporaryDir m_program;
    frmcname* m_w = nullptr;
};

void TestMainMenu::initTestCase()
{
    m_c = std::make_unique<MenuTestCompany>();
    QVERIFY(m_c->ready());
}

void TestMainMenu::init()
{
    InstallationSettings::setDefaultServerPassword(QString());
    m_c->begin();
    m_c->addWindows({"frmBookAcct", "FrmSetup", "frmLogin", "FrmPrintSetup"});
    m_c->addVoucherWindows();
    // The company window as the program makes it, so that the runner reaches it by name.
    m_c->forms->registerForm(CompanyWindow::kFormName,
                             [this] { return std::make_unique<frmcname>(*m_c->app, m_program.path()); });
    m_w = m_c->forms->load<frmcname>(CompanyWindow::kFormName);
    m_w->FrameCompany.Visible = false;  // a company is open
    m_w->Width = 24000;
    m_w->Height = 16200;
    m_c->session.CompanyWindow.menuMaskColor = QColor(128, 255, 128);
}

void TestMainMenu::cleanup()
{
    m_w = nullptr;
    m_c->end();
}

void TestMainMenu::mainMenuListsTheUsersEntriesThenItsOwn()
{
    enableFavourites();
    QVERIFY(w().InitMainMenu(0));
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("Main Menu"));
    QCOMPARE(w().FrameMenu().Tag, QString());
    // In the tree's order; the favourites and Exit after the entries.
    QCOMPARE(shown(w()), (QStringList{"&Masters=1", "&Accounts Voucher=3", "&Inventory Voucher=4", "&Reports=6",
                                      "Inventory R&eports=8", "Inventory A&nalysis=10", "Print=2013", "&Settings=2002",
                                      "My Reports=-101", "E&xit=0"}));
    QCOMPARE(w().cmdMenu[3].HelpContextID, 6);
    QVERIFY(w().bFavourites);
    // Opening a company puts the keyboard on Exit.
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(9));
    QVERIFY(w().FrameMenu().Visible);
    QVERIFY(w().FrameInfo().Visible);
    QVERIFY(!w().FrameDashB().Visible);

    // The added entries stand half a button's height further apart than the entries.
    const QList<MenuButton>& b = w().cmdMenu;
    QCOMPARE(b[0].Left, 120);
    QCOMPARE(b[0].Top, 120);
    QCOMPARE(b[1].Top - b[0].Top, 350);
    QCOMPARE(b[8].Top - b[7].Top, 345 + 172 + 30);
    QCOMPARE(b[9].Top - b[8].Top, 345 + 172 + 30);
    // One column: the frames shrink around the buttons.
    QCOMPARE(w().FrameMnuBtn.Height, b[9].Top + 345 + 100);
    QCOMPARE(w().FrameMenu().Height, w().FrameMnuBtn.Height + 600);
    QCOMPARE(w().FrameMnuBtn.Top, 300);
    QCOMPARE(w().FrameMnuBtn.Left, (w().FrameMenu().Width - w().FrameMnuBtn.Width) / 2);
    QCOMPARE(w().FrameMenu().Left,
             w().FrameInfo().Width + (24000 - w().FrameMenu().Width - w().FrameInfo().Width) / 4);
    QCOMPARE(w().FrameMenu().Top, w().FrameTask().Height + (16200 - w().FrameMenu().Height) / 8);

    // Without the favourites option there is no favourites entry, and no popup.
    m_c->db().exec(QStringLiteral("UPDATE _Config SET ConfEnabled = 0 WHERE ConfID = 101"));
    QVERIFY(w().InitMainMenu(0));
    QCOMPARE(captions(w()).mid(7), (QStringList{"&Settings", "E&xit"}));
    QVERIFY(!w().bFavourites);
}

void TestMainMenu::whatTheUserMaySee_data()
{
    QTest::addColumn<QString>("change");  // SQL run before the build; %1 is the user
    QTest::addColumn<bool>("reportsShown");
    QTest::newRow("every right") << "" << true;
    QTest::newRow("no view right") << "UPDATE USER_RIGHTS SET Is_View = 'N' WHERE UserID = %1 AND MMID = 6" << false;
    QTest::newRow("his rights row hidden") << "UPDATE USER_RIGHTS SET Dsp = 0 WHERE UserID = %1 AND MMID = 6" << false;
    QTest::newRow("no rights row") << "DELETE FROM USER_RIGHTS WHERE UserID = %1 AND MMID = 6" << false;
    QTest::newRow("hidden from everyone") << "UPDATE _MConfig SET MDsp = 0 WHERE MMID = 6" << false;
    QTest::newRow("above his group") << "UPDATE _MConfig SET iMaintain = 7 WHERE MMID = 6" << false;
    QTest::newRow("at his group") << "UPDATE _MConfig SET iMaintain = 6 WHERE MMID = 6" << true;
    QTest::newRow("another user's rights") << "UPDATE USER_RIGHTS SET UserID = UserID + 100 WHERE UserID = %1 AND MMID = 6"
                                           << false;
}

void TestMainMenu::whatTheUserMaySee()
{
    QFETCH(QString, change);
    QFETCH(bool, reportsShown);
    if (!change.isEmpty())
        m_c->db().exec(change.contains(QStringLiteral("%1")) ? change.arg(MenuTestCompany::kUser) : change);
    QVERIFY(w().InitMainMenu(0));
    QCOMPARE(captions(w()).contains(QStringLiteral("&Reports")), reportsShown);
    QVERIFY(captions(w()).contains(QStringLiteral("&Masters")));
}

void TestMainMenu::theCompanysSwitchesAndWords_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("setting");  // the session switch or word turned on
    QTest::addColumn<QString>("entry");    // the entry's caption as the level shows it
    QTest::addColumn<bool>("shownWithout");

    QTest::newRow("barcode labels") << 2013 << "UseBarcode" << "BarCode" << false;
    QTest::newRow("orders") << 0 << "UseSaleOrders" << "&Order Voucher" << false;
    QTest::newRow("production") << 0 << "UseProduction" << "Production Advice" << false;
    QTest::newRow("stock groups") << 2055 << "UseStockGroups" << "Stock Groups" << false;
    QTest::newRow("godowns in the company's word") << 2055 << "UseGodowns" << "Stores" << false;
    QTest::newRow("stock group 2 in the company's word") << 2055 << "UseStockGroup2" << "Brand" << false;
    QTest::newRow("an entry no switch governs") << 2055 << "UseBarcode" << "Unit" << true;
}

void TestMainMenu::theCompanysSwitchesAndWords()
{
    QFETCH(int, level);
    QFETCH(QString, setting);
    QFETCH(QString, entry);
    QFETCH(bool, shownWithout);
    Session& s = m_c->session;
    QVERIFY(w().InitMainMenu(level));
    QCOMPARE(captions(w()).contains(entry), shownWithout);

    const QHash<QString, bool Session::*> switches = {
        {"UseBarcode", &Session::UseBarcode},         {"UseSaleOrders", &Session::UseSaleOrders},
        {"UseProduction", &Session::UseProduction},   {"UseStockGroups", &Session::UseStockGroups},
        {"UseGodowns", &Session::UseGodowns},         {"UseStockGroup2", &Session::UseStockGroup2},
    };
    s.*switches.value(setting) = true;
    s.StockGroup2Term = QStringLiteral("Brand");
    QVERIFY(w().InitMainMenu(level));
    QVERIFY2(captions(w()).contains(entry), qPrintable(captions(w()).join(u", ")));
    // "godown" in lower case is no company word.
    QVERIFY(!captions(w()).join(u' ').contains(QStringLiteral("Godown")));
}

void TestMainMenu::anIndentTypeSwitchedOffTurnsIndentsOff()
{
    Session& s = m_c->session;
    // Active: both voucher type entries show.
    m_c->db().exec(QStringLiteral("UPDATE VouchDef SET bActive = 1 WHERE DefCode IN (45, 46)"));
    s.UseIndent = true;
    QVERIFY(w().InitMainMenu(0));
    QVERIFY(captions(w()).contains(QStringLiteral("Stock Note")));
    QVERIFY(captions(w()).contains(QStringLiteral("INDENT")));
    QVERIFY(s.UseIndent);

    // Present but switched off: hidden, and indents are off for the session.
    m_c->db().exec(QStringLiteral("UPDATE VouchDef SET bActive = 0 WHERE DefCode IN (45, 46)"));
    QVERIFY(w().InitMainMenu(0));
    QVERIFY(!captions(w()).contains(QStringLiteral("Stock Note")));
    QVERIFY(!captions(w()).contains(QStringLiteral("INDENT")));
    QVERIFY(!s.UseIndent);

    // Missing: hidden, the switch left as it is.
    s.UseIndent = true;
    m_c->db().exec(QStringLiteral("DELETE FROM VouchDef WHERE DefCode = 46"));
    QVERIFY(w().InitMainMenu(0));
    QVERIFY(!captions(w()).contains(QStringLiteral("INDENT")));
    QVERIFY(s.UseIndent);
}

void TestMainMenu::aLevelOpensAndItsExitGoesBackOntoTheEntry()
{
    enableFavourites();
    QVERIFY(w().InitMainMenu(0));
    click(QStringLiteral("1"));
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("&Masters"));
    QCOMPARE(w().FrameMenu().Tag, QStringLiteral("1"));
    QCOMPARE(shown(w()), (QStringList{"Accounts Info.=2054", "Inventory Info.=2055", "Other Info.=2056", "E&xit=1"}));
    QCOMPARE(w().cmdMenu.last().HelpContextID, 1);
    QCOMPARE(w().FrameMnuBtn.Tag, QStringLiteral("0"));
    QVERIFY(w().bFavourites);  // a sub-menu leaves the main menu's favourites as they were

    // Two levels down and back: each Exit shows the parent with the entry just left in focus.
    click(QStringLiteral("2055"));
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("Inventory Info."));
    w().cmdMenu_Click(int(w().cmdMenu.size()) - 1);
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("&Masters"));
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(1));
    w().cmdMenu_Click(int(w().cmdMenu.size()) - 1);
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("Main Menu"));
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(0));

    // No favourite marked: choosing the favourites opens nothing.
    const QStringList mainMenu = shown(w());
    click(QStringLiteral("-101"));
    QCOMPARE(shown(w()), mainMenu);
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("Main Menu"));

    // The favourites: titled by their entry, and their Exit comes back onto it.
    m_c->db().exec(QStringLiteral("UPDATE _MConfig SET lCustDsp = 1 WHERE MMID = 62"));
    click(QStringLiteral("-101"));
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("My Reports"));
    QCOMPARE(w().FrameMenu().Tag, QStringLiteral("-101"));
    QCOMPARE(shown(w()), (QStringList{"Trial Balance=62", "E&xit=-101"}));
    w().cmdMenu_Click(1);
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("Main Menu"));
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(indexOfTag(w(), QStringLiteral("-101"))));
    QVERIFY(m_c->ui->questions().isEmpty());

    // A level too short for the button that had the keyboard gives it to its first entry.
    const int settings = indexOfTag(w(), QStringLiteral("2002"));
    w().setFocusedControl(frmcname::cmdMenuControl(settings));
    click(QStringLiteral("2002"));
    QVERIFY2(w().cmdMenu.size() <= settings, qPrintable(shown(w()).join(u", ")));
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(0));
    w().cmdMenu_Click(int(w().cmdMenu.size()) - 1);

    // The main menu's Exit asks before it leaves the company; No stays.
    m_c->ui->answer(Ui::Answer::No);
    w().cmdMenu_Click(int(w().cmdMenu.size()) - 1);
    QCOMPARE(m_c->ui->questions(), QStringList{"Are you sure to Quit?"});
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("Main Menu"));
}

void TestMainMenu::anEntryWithoutALevelGoesToTheRunner()
{
    QVERIFY(w().InitMainMenu(6));
    const QStringList before = shown(w());
    const int trial = indexOfTag(w(), QStringLiteral("62"));
    w().cmdMenu_Click(trial);
    // The runner gets the entry's tag, function code and caption; the level stays.
    QCOMPARE(m_c->log, (QStringList{"load frmBookAcct",
                                    "frmBookAcct.GrpnAcctRep(\"Trial Balance\", \"\", 0, " +
                                        m_c->session.RepDateFrom.toString(Qt::ISODate) + ", " +
                                        m_c->session.RepDateTo.toString(Qt::ISODate) +
                                        ", true, 8, 7, 23, \"\")"}));
    QCOMPARE(m_c->forms->find(QStringLiteral("frmBookAcct"))->HelpContextID, 62);
    QCOMPARE(shown(w()), before);
    QCOMPARE(w().FrameMnuBtn.Tag, QString::number(trial));
    QCOMPARE(m_c->ui->busyDepth(), 0);
}

void TestMainMenu::voucherEntriesGoStraightToTheRunner()
{
    QVERIFY(w().InitMainMenu(0));
    const QStringList before = shown(w());
    // "&Accounts Voucher" has the voucher types below it, but opens the voucher window.
    click(QStringLiteral("3"));
    QVERIFY2(m_c->log.contains(QStringLiteral("load frmVouchers")), qPrintable(m_c->log.join(u'|')));
    QCOMPARE(shown(w()), before);
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("Main Menu"));
}

void TestMainMenu::aUserWhoMaySeeNothingStillHasExit()
{
    m_c->db().exec(QStringLiteral("UPDATE USER_RIGHTS SET Is_View = 'N' WHERE UserID = ?"), {MenuTestCompany::kUser});
    QVERIFY(w().InitMainMenu(0));
    QCOMPARE(shown(w()), QStringList{"E&xit=0"});
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(0));
    QVERIFY(m_c->log.isEmpty());
}

void TestMainMenu::aLongLevelRunsIntoASecondColumn()
{
    // A level of 31 entries on a window 16200 twips high.
    const Db& db = m_c->db();
    db.exec(QStringLiteral("INSERT INTO _MConfig (MMID, SubMID, MCap, MDsp, iMaintain, FuncCode, sMInd) "
                           "VALUES (9000, 0, 'Long', 1, 2, 9000, 99)"));
    for (int i = 1; i <= 31; ++i)
        db.exec(QStringLiteral("INSERT INTO _MConfig (MMID, SubMID, MCap, MDsp, iMaintain, FuncCode, sMInd) "
                               "VALUES (?, 9000, ?, 1, 2, ?, ?)"),
                {9000 + i, QStringLiteral("Entry %1").arg(i), 9000 + i, i});
    db.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_View, Dsp) SELECT ?, MMID, 'Y', 1 FROM _MConfig "
                           "WHERE MMID > 9000"),
            {MenuTestCompany::kUser});
    QVERIFY(w().InitMainMenu(9000));
    const QList<MenuButton>& b = w().cmdMenu;
    QCOMPARE(b.size(), 32);
    QCOMPARE(w().FrameMnuBtn.Height, 10740);
    QCOMPARE(b[29].Left, 120);
    QCOMPARE(b[29].Top + b[29].Height, 10615);
    QCOMPARE(b[30].Left, 3150);
    QCOMPARE(b[30].Top, 120);
    QCOMPARE(b[31].Left, 3150);
    QCOMPARE(b[31].Top, 120 + 345 + 172 + 30);
    // Both frames grew by one column and keep the height the window gives them.
    QCOMPARE(w().FrameMenu().Width, qRound(1.25 * 2730) + 3130);
    QCOMPARE(w().FrameMnuBtn.Width, qRound(1.1 * 2730) + 3130);
    QCOMPARE(w().FrameMenu().Height, 11340);
}

void TestMainMenu::separatorsWidenTheGap()
{
    const Db& db = m_c->db();
    db.exec(QStringLiteral("INSERT INTO _MConfig (MMID, SubMID, MCap, MDsp, iMaintain, FuncCode, sMInd) VALUES "
                           "(9000, 0, 'Level', 1, 2, 9000, 99), (9001, 9000, '-', 1, 2, 9001, 1), "
                           "(9002, 9000, 'One', 1, 2, 9002, 2), (9003, 9000, '-', 1, 2, 9003, 3), "
                           "(9004, 9000, 'Two', 1, 2, 9004, 4)"));
    db.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_View, Dsp) SELECT ?, MMID, 'Y', 1 FROM _MConfig "
                           "WHERE MMID > 9000"),
            {MenuTestCompany::kUser});
    QVERIFY(w().InitMainMenu(9000));
    // A level's first separator shows as a button; a later one only widens the gap.
    QCOMPARE(shown(w()), (QStringList{"-=9001", "One=9002", "-=9003 (hidden)", "Two=9004", "E&xit=9000"}));
    const QList<MenuButton>& b = w().cmdMenu;
    QCOMPARE(b[1].Top - b[0].Top, 350);
    QCOMPARE(b[3].Top - b[1].Top, 345 / 4 + 350);
    // Up from "Two" passes the hidden separator.
    w().cmdMenu_KeyDown(3, kKeyUp, 0);
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(1));
}

void TestMainMenu::favouritesAreMarkedForTheWholeCompany()
{
    enableFavourites();
    QVERIFY(w().InitMainMenu(0));
    click(QStringLiteral("6"));
    const int trial = indexOfTag(w(), QStringLiteral("62"));
    QVERIFY(w().cmdMenu_MouseDown(trial, kRightButton, 0));
    QCOMPARE(w().mnuRClick.Tag, QStringLiteral("62"));
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(trial));
    w().mnuPopup_Click(0);
    QCOMPARE(favouriteMark(62), 1);

    // The favourites menu lists the marked entries of every level.
    m_c->db().exec(QStringLiteral("UPDATE _MConfig SET lCustDsp = 1 WHERE MMID = 2030"));
    QVERIFY(w().InitMainMenu(0));
    click(QStringLiteral("-101"));
    // In the order of the tree's positions, then of the ids.
    QCOMPARE(shown(w()), (QStringList{"SALE Register=2030", "Trial Balance=62", "E&xit=-101"}));

    // "Remove from Favourite" inside the favourites: the mark goes, the button stays until
    // the favourites are shown again.
    QVERIFY(w().cmdMenu_MouseDown(1, kRightButton, 0));
    w().mnuPopup_Click(1);
    QCOMPARE(favouriteMark(62), 0);
    QCOMPARE(captions(w())[1], QStringLiteral("Trial Balance"));
    // Exit of the popup does nothing.
    QVERIFY(w().cmdMenu_MouseDown(0, kRightButton, 0));
    w().mnuPopup_Click(2);
    QCOMPARE(favouriteMark(2030), 1);
    QCOMPARE(m_c->ui->beeps(), 0);

    // No entry, or one he may not see: a beep, and nothing marked.
    w().mnuRClick.Tag = QStringLiteral("0");
    w().mnuPopup_Click(0);
    setRight(63, QStringLiteral("Is_View = 'N'"));
    w().mnuRClick.Tag = QStringLiteral("63");
    w().mnuPopup_Click(0);
    QCOMPARE(m_c->ui->beeps(), 2);
    QCOMPARE(favouriteMark(63), 0);
}

void TestMainMenu::favouritesRefused_data()
{
    QTest::addColumn<bool>("option");   // the favourites option is on
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("button");  // the tag of the button pressed
    QTest::addColumn<int>("mouse");
    QTest::newRow("main menu") << true << 0 << "6" << kRightButton;
    QTest::newRow("a level's Exit") << true << 6 << "6" << kRightButton;
    QTest::newRow("option off") << false << 6 << "62" << kRightButton;
    QTest::newRow("left button") << true << 6 << "62" << kLeftButton;
}

void TestMainMenu::favouritesRefused()
{
    QFETCH(bool, option);
    QFETCH(int, level);
    QFETCH(QString, button);
    QFETCH(int, mouse);
    if (option)
        enableFavourites();
    QVERIFY(w().InitMainMenu(0));
    if (level != 0)
        click(QString::number(level));
    const int last = int(w().cmdMenu.size()) - 1;
    const int index = button == QString::number(level) ? last : indexOfTag(w(), button);
    QVERIFY(!w().cmdMenu_MouseDown(index, mouse, 0));
    QCOMPARE(w().mnuRClick.Tag, QString());
}

void TestMainMenu::escapeBackspaceAndArrows()
{
    QVERIFY(w().InitMainMenu(0));
    click(QStringLiteral("1"));
    w().setFocusedControl(frmcname::cmdMenuControl(0));
    // Backspace and Up go to the button above, round to the last; Down to the one below.
    w().cmdMenu_KeyDown(0, KeyCodes::vbKeyBack, 0);
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(3));
    w().cmdMenu_KeyDown(3, kKeyDown, 0);
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(0));
    w().cmdMenu_KeyDown(0, kKeyDown, KeyCodes::vbShiftMask);
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(1));

    // Escape with the shortcut key frame open only closes it; the next goes back one level.
    w().cmdMenu_KeyDown(1, KeyCodes::vbKeyF(3), 0);
    QVERIFY(w().securitySetup.FrameSKeys.Visible);
    QCOMPARE(w().securitySetup.lblSKeys.Caption, QStringLiteral("Inventory Info."));
    QCOMPARE(w().securitySetup.txtSKeys.Text, QString());
    w().cmdMenu_KeyDown(1, KeyCodes::vbKeyEscape, 0);
    QVERIFY(!w().securitySetup.FrameSKeys.Visible);
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("&Masters"));
    // Escape in the frame's key box: the keyboard is back on the button, painted white.
    w().cmdMenu_KeyDown(1, KeyCodes::vbKeyF(3), 0);
    QCOMPARE(w().focusedControl(), QStringLiteral("txtSKeys"));
    QVERIFY(w().cmdMenu[1].BackColor != QColor(Qt::white));
    w().securitySetup.SKeys_KeyUp(KeyCodes::vbKeyEscape);
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(1));
    QCOMPARE(w().cmdMenu[1].BackColor, QColor(Qt::white));
    w().cmdMenu_KeyDown(1, KeyCodes::vbKeyEscape, KeyCodes::vbShiftMask);
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("Main Menu"));
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(0));

    // Keys of the window go on to it: F2 runs the working date command.
    w().cmdMenu_KeyDown(0, KeyCodes::vbKeyF(2), 0);
    QVERIFY2(m_c->log.contains(QStringLiteral("FrmSetup.InitDate_Period(false)")), qPrintable(m_c->log.join(u'|')));
}

void TestMainMenu::registerScriptForTheSuperUserOnly_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("user");  // 0 a user, 1 "sa" without the administrator's password, 2 the super user
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("opened");  // the script code, empty for nothing
    QTest::newRow("sale register") << "2030" << 2 << 0 << "VSCRIPT06";
    QTest::newRow("Shift+F4 too") << "2030" << 2 << 1 << "VSCRIPT06";
    QTest::newRow("stock transfer register") << "40" << 2 << 0 << "VSCRIPT21";
    QTest::newRow("production order register") << "2096" << 2 << 0 << "VSCRIPT00";
    QTest::newRow("costing register") << "2198" << 2 << 0 << "";
    QTest::newRow("label layout") << "-8Shelf" << 2 << 0 << "";
    QTest::newRow("not quite the id") << "2030.5" << 2 << 0 << "";
    QTest::newRow("a user named sa") << "2030" << 1 << 0 << "";
    QTest::newRow("another user") << "2030" << 0 << 0 << "";
}

void TestMainMenu::registerScriptForTheSuperUserOnly()
{
    QFETCH(QString, tag);
    QFETCH(int, user);
    QFETCH(int, shift);
    QFETCH(QString, opened);
    if (user > 0)
        beSuperUser(user == 2);
    w().cmdMenu = {{QStringLiteral("SALE &Register"), tag}, {QStringLiteral("E&xit"), QStringLiteral("2065")}};
    w().cmdMenu_KeyDown(0, KeyCodes::vbKeyF(4), shift);
    const QStringList expected = opened.isEmpty()
        ? QStringList()
        : QStringList{"load FrmPrintSetup", "FrmPrintSetup.InitLookup(\"" + opened + "\", \"SALE &Register\", \"\")"};
    QCOMPARE(m_c->log, expected);
    QCOMPARE(m_c->ui->formEvents().contains(QStringLiteral("show modal FrmPrintSetup")), !opened.isEmpty());
    QCOMPARE(m_c->ui->beeps(), 0);
}

void TestMainMenu::administratorReferences_data()
{
    QTest::addColumn<int>("user");
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Ctrl+1 by the super user") << 2 << int(KeyCodes::vbCtrlMask) << true;
    QTest::newRow("Ctrl+1 by a user named sa") << 1 << int(KeyCodes::vbCtrlMask) << false;
    QTest::newRow("Ctrl+1 by another user") << 0 << int(KeyCodes::vbCtrlMask) << false;
    QTest::newRow("the key alone") << 2 << 0 << false;
    QTest::newRow("Ctrl+Shift+1") << 2 << int(KeyCodes::vbCtrlMask | KeyCodes::vbShiftMask) << false;
    QTest::newRow("Alt+1") << 2 << int(KeyCodes::vbAltMask) << false;
}

void TestMainMenu::administratorReferences()
{
    QFETCH(int, user);
    QFETCH(int, shift);
    QFETCH(bool, opens);
    if (user > 0)
        beSuperUser(user == 2);
    QVERIFY(w().InitMainMenu(0));
    w().cmdMenu_GotFocus(2);
    w().setFocusedControl(frmcname::cmdMenuControl(4));
    w().cmdMenu_KeyDown(4, 49, shift);
    if (opens) {
        QCOMPARE(m_c->log, (QStringList{"load FrmSetup", "FrmSetup.InitSelect(\"ADM Reference\", \"-5\", -5)"}));
        QCOMPARE(m_c->forms->find(QStringLiteral("FrmSetup"))->Tag, QStringLiteral("Reference"));
        // Back on the button that last had the focus.
        QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(4));
    } else {
        QCOMPARE(m_c->log, QStringList());
    }
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("Main Menu"));
}

void TestMainMenu::aShortcutKeyOpensItsEntry_data()
{
    QTest::addColumn<QString>("change");  // besides Ctrl+R bound to "&Reports"
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Ctrl+R") << "" << int(KeyCodes::vbCtrlMask) << true;
    QTest::newRow("R alone") << "" << 0 << false;
    QTest::newRow("Shift+R") << "" << int(KeyCodes::vbShiftMask) << false;
    QTest::newRow("an entry he no longer sees") << "Is_View = 'N'" << int(KeyCodes::vbCtrlMask) << false;
    QTest::newRow("a hidden rights row") << "Dsp = 0" << int(KeyCodes::vbCtrlMask) << false;
}

void TestMainMenu::aShortcutKeyOpensItsEntry()
{
    QFETCH(QString, change);
    QFETCH(int, shift);
    QFETCH(bool, opens);
    setRight(6, QStringLiteral("iKey = %1, iShift = 2").arg(KeyCodes::vbKeyLetter('R')));
    if (!change.isEmpty())
        setRight(6, change);
    QVERIFY(w().InitMainMenu(0));
    w().cmdMenu_KeyUp(2, KeyCodes::vbKeyLetter('R'), shift);
    QCOMPARE(w().FrameMenu().Caption, opens ? QStringLiteral("&Reports") : QStringLiteral("Main Menu"));
    if (opens) {
        QCOMPARE(w().FrameMnuBtn.Tag, QStringLiteral("2"));
        // Its Exit comes back onto the entry.
        w().cmdMenu_Click(int(w().cmdMenu.size()) - 1);
        QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(indexOfTag(w(), QStringLiteral("6"))));
    }
}

void TestMainMenu::theFocusedButtonIsWhite()
{
    m_c->session.SchemeForeColor = QColor(255, 255, 255);
    QVERIFY(w().InitMainMenu(0));
    const QColor mask(128, 255, 128);
    const int last = int(w().cmdMenu.size()) - 1;
    QCOMPARE(w().cmdMenu[last].BackColor, QColor(Qt::white));
    QCOMPARE(w().cmdMenu[0].BackColor, mask);
    QCOMPARE(w().CurMenuBtn, last);
    w().setFocusedControl(frmcname::cmdMenuControl(1));
    QCOMPARE(w().cmdMenu[1].BackColor, QColor(Qt::white));
    QCOMPARE(w().cmdMenu[last].BackColor, mask);
    QCOMPARE(w().FrameMnuBtn.Tag, QStringLiteral("1"));
    QCOMPARE(w().FrameMenu().ForeColor, QColor(255, 255, 255));
    // Another control of the window takes the focus: the button gets its colour back.
    w().setFocusedControl(QStringLiteral("txtSKeys"));
    QCOMPARE(w().cmdMenu[1].BackColor, mask);
}

void TestMainMenu::barcodeLabelMenuFromItsEntry()
{
    m_c->session.UseBarcode = true;
    const Db& db = m_c->db();
    for (const auto& [sno, name] : QList<std::pair<int, QString>>{{3, "Shelf"}, {1, "Jewel Tag"}, {2, "Box"}})
        db.exec(QStringLiteral("INSERT INTO AddFields (FCode, DefCode, FCaption, SNo) VALUES (?, -8, ?, ?)"),
                {100 + sno, name, sno});
    QVERIFY(w().InitMainMenu(2013));
    const QString titleBefore = w().cmdMenu.first().Caption;
    const int width = w().FrameMenu().Width;
    click(QStringLiteral("2010"));
    QCOMPARE(shown(w()), (QStringList{"Jewel Tag=-8Jewel Tag", "Box=-8Box", "Shelf=-8Shelf", "E&xit=2010"}));
    QCOMPARE(w().FrameMenu().Caption, titleBefore);
    const QList<MenuButton>& b = w().cmdMenu;
    QCOMPARE(b[1].Top - b[0].Top, 345 + 120);
    QCOMPARE(b[3].Top - b[2].Top, 345 + 172 + 30);
    QCOMPARE(w().FrameMnuBtn.Height, b[3].Top + 345 + 100);
    QCOMPARE(w().FrameMenu().Height, qRound(1.5 * w().FrameMnuBtn.Height));
    QCOMPARE(w().FrameMnuBtn.Top, (w().FrameMenu().Height - w().FrameMnuBtn.Height) / 2);
    QCOMPARE(w().FrameMenu().Width, width);
    QCOMPARE(w().FrameMenu().Left, (24000 - width) / 3);
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(0));

    // A layout prints from the login window's label frame, once the labels folder exists.
    QTemporaryDir labels;
    m_c->session.LabelsFolder = labels.path();
    w().cmdMenu_Click(2);
    QVERIFY2(m_c->log.contains(QStringLiteral("frmLogin.Init_BarCodeLabel(\"Shelf\", 0)")), qPrintable(m_c->log.join(u'|')));
    QCOMPARE(captions(w()).size(), 4);

    // Escape on a layout is its Exit: back on "BarCode" in the Print menu.
    w().cmdMenu_KeyDown(1, KeyCodes::vbKeyEscape, 0);
    QCOMPARE(w().FrameMenu().Caption, QStringLiteral("Print"));
    QCOMPARE(w().focusedControl(), frmcname::cmdMenuControl(indexOfTag(w(), QStringLiteral("2010"))));
}

void TestMainMenu::barcodeLabelMenuWithoutLayouts()
{
    m_c->session.UseBarcode = true;
    QVERIFY(w().InitMainMenu(2013));
    const MenuButton first = w().cmdMenu.first();
    const int height = w().FrameMenu().Height;
    Modulemetro::RunMenuCommand(*m_c->app, QStringLiteral("2010"));
    // Nothing to list: the first button alone is left, as it was, and the frames stay.
    QCOMPARE(w().cmdMenu.size(), 1);
    QCOMPARE(w().cmdMenu.first().Caption, first.Caption);
    QCOMPARE(w().cmdMenu.first().Tag, first.Tag);
    QCOMPARE(w().FrameMenu().Height, height);
}

VELTO_DB_TEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
