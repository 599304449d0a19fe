#include "platform/KeyCodes.h"
#include "shell/SecurityTestWorld.h"
#include "support/TestMain.h"

// The rights tree of one user and the shortcut keys of menu entries, on the catalogue and
// company databases of SecurityTestWorld.
class TestSecurityRights : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void treeShowsTheEntriesOfTheUsersLevel();
    void permissionNeedsGroup8AndAChosenUser();
    void ownRightsAreShownButNotSaved();
    void checkRulesOfRightsNodes();
    void saveRights_data();
    void saveRights();
    void editAmountIsSaved();
    void failingRightsSaveLeavesEveryRowAsItWas();

    void capture_data();
    void capture();
    void keyCodes_data();
    void keyCodes();
    void bindChangeAndClearAShortcut();
    void sameCombinationRefusedForOneUserOnly();
    void invalidCombinationsRefused_data();
    void invalidCombinationsRefused();
    void listSortedWithoutLostEntries();
    void failingShortcutWriteChangesNothing();

private:
    // The tree as text: each node's text, "*" when ticked, its children in brackets.
    QString dump(int node = -1) const;
    int nodeOf(const QString& key) const;
    void openRightsOf(const QString& user);
    void press(const QList<int>& keys);

    std::unique_ptr<SecurityTestWorld> w;
};

namespace {
constexpr int kShiftKey = 16;
constexpr int kCtrlKey = 17;
constexpr int kF5 = 116;
} // namespace

void TestSecurityRights::initTestCase()
{
    w = std::make_unique<SecurityTestWorld>();
}

void TestSecurityRights::init()
{
    w->reset();
    w->model = std::make_unique<SecuritySetup>(*w->app, w->scope);
}

void TestSecurityRights::cleanupTestCase()
{
    w.reset();
}

QString TestSecurityRights::dump(int node) const
{
    const RightsTree& tree = w->model->TV;
    const QList<int> children = node < 0 ? tree.topNodes() : tree.node(node).children;
    QString out;
    if (node >= 0)
        out = tree.node(node).text + (tree.node(node).checked ? QStringLiteral("*") : QString());
    if (children.isEmpty())
        return out;
    QStringList parts;
    for (int c : children)
        parts << dump(c);
    return node < 0 ? parts.join(u',') : out + u'[' + parts.join(u',') + u']';
}

int TestSecurityRights::nodeOf(const QString& key) const
{
    const int node = w->model->TV.FindKey(key);
    if (node < 0)
        qFatal("no node %s", qPrintable(key));
    return node;
}

void TestSecurityRights::openRightsOf(const QString& user)
{
    w->model->CmdSecuritySetup_Click();
    SecuritySetup& m = *w->model;
    m.CmbUserName.ListIndex = m.CmbUserName.IndexOfText(user);
    m.cmdRights_Click();
}

void TestSecurityRights::press(const QList<int>& keys)
{
    for (int k : keys)
        w->model->txtSKeys_KeyDown(k, 0);
}

void TestSecurityRights::treeShowsTheEntriesOfTheUsersLevel()
{
    openRightsOf(QStringLiteral("RAVI"));
    const SecuritySetup& m = *w->model;
    QVERIFY(m.frameTV.Visible);
    QCOMPARE(m.frameTV.Caption, QStringLiteral("Permissions For the User \"RAVI\""));
    QCOMPARE(m.RightsUserID(), 2);
    // RAVI (group 6) has save, delete and print on every entry, shown. "Items" and "Ledger
    // A" lie above his level; separators are left out, on the first level also with blanks
    // around them; "Only Separators" has nothing to show below it.
    const QString five = QStringLiteral("Save*,Modify,Delete*,View,Print*");
    QCOMPARE(dump(), QStringLiteral("Modules*[Masters*[Accounts*[Save*,Modify,Delete*,View]],"
                                    "Accounts Voucher*[Contra Voucher*[%1],"
                                    "Sale Voucher*[Counter Sale*[%1,Edit-Amount*],Cash Sale*[%1],%1]],"
                                    "Reports*[Day Book*[View,Print*],Ledgers*[View,Print*]],"
                                    "Only Separators]")
                         .arg(five));
    QVERIFY(m.TV.node(m.TV.topNodes().first()).expanded);
    // Entries that show rights carry their id; groups "A" and the id.
    QCOMPARE(m.TV.node(nodeOf("A15")).tag, QStringLiteral("15"));
    QCOMPARE(m.TV.node(nodeOf("A3")).tag, QStringLiteral("A3"));
    QCOMPARE(m.TV.node(nodeOf("A8")).tag, QStringLiteral("A8"));
    QVERIFY(m.cmdSaveRights.Visible);

    // An entry hidden from him (Dsp 0) opens unticked though its rights show granted, the
    // levels above it stay ticked; a hidden group below the first level is unticked.
    w->companyA.exec(QStringLiteral("UPDATE USER_RIGHTS SET Dsp = 0 WHERE UserID = 2 AND MMID IN (11, 202)"));
    w->model->InitRights(2);
    QVERIFY(!m.TV.node(nodeOf("A11")).checked);
    QVERIFY(m.TV.node(nodeOf("Save11")).checked);
    QVERIFY(m.TV.node(nodeOf("A3")).checked);
    QVERIFY(!m.TV.node(nodeOf("A202")).checked);

    // A user without a row opens nothing and says nothing.
    w->ui.clear();
    w->model->cmdCancelRights_Click();
    w->model->InitRights(4242);
    QVERIFY(!m.frameTV.Visible);
    QCOMPARE(w->ui.messages(), QStringList());
}

void TestSecurityRights::permissionNeedsGroup8AndAChosenUser()
{
    w->model->CmdSecuritySetup_Click();
    SecuritySetup& m = *w->model;
    m.CmbUserName.ListIndex = -1;
    m.cmdRights_Click();
    QVERIFY(!m.frameTV.Visible);
    QCOMPARE(w->ui.messages(), QStringList());

    m.CmbUserName.ListIndex = m.CmbUserName.IndexOfText(QStringLiteral("RAVI"));
    w->session.CurrentUserGroup = 4;
    m.cmdRights_Click();
    QCOMPARE(w->ui.messages(), QStringList{"No permission to View the  permissions."});
    QCOMPARE(w->ui.shown().last().title, QStringLiteral("Permission Denied."));
    QCOMPARE(w->ui.shown().last().icon, Ui::Icon::Critical);
    QVERIFY(!m.frameTV.Visible);
}

void TestSecurityRights::ownRightsAreShownButNotSaved()
{
    w->model->CmdSecuritySetup_Click();
    SecuritySetup& m = *w->model;
    m.InitRights(1);  // ADMIN's own
    QVERIFY(m.frameTV.Visible);
    QVERIFY(!m.cmdSaveRights.Visible);
    QVERIFY(!m.cmdSaveRights.Enabled);
    const QString before = w->snapshot();
    m.cmdSaveRights_Click();
    QCOMPARE(w->ui.messages(), QStringList{"A User cannot change his/Her Own Permissions."});
    QCOMPARE(w->ui.shown().last().icon, Ui::Icon::Critical);
    QVERIFY(m.frameTV.Visible);
    QCOMPARE(w->snapshot(), before);

    // The server administrator saves his own.
    init();
    w->logInAsServerAdmin();
    w->model->CmdSecuritySetup_Click();
    const int sa = w->session.CurrentUserID;
    w->model->InitRights(sa);
    QVERIFY(w->model->cmdSaveRights.Visible);
}

void TestSecurityRights::checkRulesOfRightsNodes()
{
    openRightsOf(QStringLiteral("RAVI"));
    SecuritySetup& m = *w->model;
    auto ticks = [&](int entry) {
        QString out;
        for (const char* r : {"Save", "Modify", "Delete", "View", "Print"})
            out += m.TV.node(nodeOf(QLatin1String(r) + QString::number(entry))).checked ? QStringLiteral("Y") : QStringLiteral("N");
        return out;
    };
    QCOMPARE(ticks(11), QStringLiteral("YNYNY"));
    // Clearing View takes Save, Modify, Delete and Print with it.
    m.TV_NodeCheck(nodeOf("View11"), false);
    QCOMPARE(ticks(11), QStringLiteral("NNNNN"));
    // Ticking Delete needs Modify, Save and View.
    m.TV_NodeCheck(nodeOf("Delete11"), true);
    QCOMPARE(ticks(11), QStringLiteral("YYYYN"));
    // Clearing Save takes Modify and Delete; Modify takes Delete.
    m.TV_NodeCheck(nodeOf("Save11"), false);
    QCOMPARE(ticks(11), QStringLiteral("NNNYN"));
    m.TV_NodeCheck(nodeOf("Modify11"), true);
    QCOMPARE(ticks(11), QStringLiteral("YYNYN"));
    m.TV_NodeCheck(nodeOf("Modify11"), false);
    QCOMPARE(ticks(11), QStringLiteral("YNNYN"));
    // Print needs View.
    m.TV_NodeCheck(nodeOf("View11"), false);
    m.TV_NodeCheck(nodeOf("Print11"), true);
    QCOMPARE(ticks(11), QStringLiteral("NNNYY"));

    // Ticking a node ticks everything below and above it; clearing one changes nothing
    // below it until the save.
    m.TV_NodeCheck(nodeOf("A3"), false);
    QVERIFY(m.TV.node(nodeOf("Save10001")).checked);
    m.TV_NodeCheck(nodeOf("A10002"), false);
    m.TV_NodeCheck(nodeOf("A3"), false);
    m.TV_NodeCheck(nodeOf("Modify10002"), true);
    QVERIFY(m.TV.node(nodeOf("A10002")).checked);
    QVERIFY(m.TV.node(nodeOf("A15")).checked);
    QVERIFY(m.TV.node(nodeOf("A3")).checked);
    m.TV_NodeCheck(nodeOf("A6"), false);
    m.TV_NodeCheck(nodeOf("A6"), true);
    QCOMPARE(dump(nodeOf("A6")), QStringLiteral("Reports*[Day Book*[View*,Print*],Ledgers*[View*,Print*]]"));
}

void TestSecurityRights::saveRights_data()
{
    QTest::addColumn<QStringList>("actions");   // "+key" ticks, "-key" clears, as the user does
    QTest::addColumn<QStringList>("expected");  // "MMID:SUDVP+Dsp" of RAVI's rows after the save

    // RAVI starts with "YNYNY1" on every entry.
    QTest::newRow("untouched: print gives view, a view-and-print entry loses save")
        << QStringList() << QStringList{"11:YNYYY1", "201:NNNYY1", "1:YNYYY1", "101:YNYNY1"};
    QTest::newRow("only save of a voucher entry") << QStringList{"-Delete11", "-Print11"} << QStringList{"11:YNNNN1"};
    QTest::newRow("print ticks view") << QStringList{"-Save11", "+Print11"} << QStringList{"11:NNNYY1"};
    QTest::newRow("delete ticks save, modify and view") << QStringList{"-Save11", "+Delete11"} << QStringList{"11:YYYYY1"};
    QTest::newRow("view cleared takes every right") << QStringList{"-View11"} << QStringList{"11:NNNNN0"};
    QTest::newRow("a cleared view-and-print entry keeps its save columns and shown state")
        << QStringList{"-A201"} << QStringList{"201:YNYNN1", "6:YNYYY1"};
    QTest::newRow("a cleared group takes four levels below it, hidden ones too")
        << QStringList{"-A6"}
        << QStringList{"6:NNNNN0", "201:NNNNN0", "202:NNNNN0", "2021:NNNNN0", "20211:NNNNN0", "202111:NNNNN0",
                       "2021111:YNYNY1"};
    QTest::newRow("a cleared node clears what still showed ticked below it")
        << QStringList{"-A15"} << QStringList{"15:NNNNN0", "10001:NNNNN0", "10002:NNNNN0", "11:YNYYY1"};
    QTest::newRow("a group of separators only is saved as a group")
        << QStringList{"+A8"} << QStringList{"8:YNYYY1", "801:YNYNY1"};
    QTest::newRow("a cleared group of separators only clears below it")
        << QStringList{"+A8", "-A8"} << QStringList{"8:NNNNN0", "801:NNNNN0"};
}

void TestSecurityRights::saveRights()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expected);

    openRightsOf(QStringLiteral("RAVI"));
    SecuritySetup& m = *w->model;
    for (const QString& a : actions)
        m.TV_NodeCheck(nodeOf(a.mid(1)), a.startsWith(u'+'));
    const QStringList adminBefore = w->rightsOf(1);
    m.cmdSaveRights_Click();
    QCOMPARE(w->ui.messages(), QStringList());
    QVERIFY(!m.frameTV.Visible);
    const QStringList rows = w->rightsOf(2);
    for (const QString& e : expected) {
        const QString mmid = e.section(u':', 0, 0) + u':';
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const QString& r) { return r.startsWith(mmid); });
        QVERIFY2(found != rows.end(), qPrintable(e));
        QCOMPARE(*found, e);
    }
    QCOMPARE(w->rightsOf(1), adminBefore);
}

void TestSecurityRights::editAmountIsSaved()
{
    openRightsOf(QStringLiteral("RAVI"));
    w->model->TV_NodeCheck(nodeOf("Edit-Amount10001"), false);
    w->model->cmdSaveRights_Click();
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT bEditAmt FROM USER_RIGHTS WHERE UserID = 2 AND MMID = 10001")).toInt(), 0);
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT bEditAmt FROM USER_RIGHTS WHERE UserID = 2 AND MMID = 10002")).toInt(), 1);
}

void TestSecurityRights::failingRightsSaveLeavesEveryRowAsItWas()
{
    openRightsOf(QStringLiteral("RAVI"));
    SecuritySetup& m = *w->model;
    // The voucher group is written first; Day Book, later in the tree, fails.
    m.TV_NodeCheck(nodeOf("A3"), false);
    m.TV_NodeCheck(nodeOf("Print201"), false);
    const QString before = w->snapshot();
    SecurityTestWorld::refuse(w->companyA, QStringLiteral("USER_RIGHTS"), QStringLiteral("UPDATE"), QStringLiteral("NEW.MMID = 201"));
    m.cmdSaveRights_Click();
    SecurityTestWorld::refuseNothing(w->companyA, QStringLiteral("USER_RIGHTS"));
    QCOMPARE(w->ui.messages().size(), 1);
    QVERIFY2(w->ui.lastMessage().contains(QStringLiteral("refused")), qPrintable(w->ui.lastMessage()));
    QCOMPARE(w->ui.shown().last().icon, Ui::Icon::Critical);
    QVERIFY(m.frameTV.Visible);
    QCOMPARE(w->snapshot(), before);
    QCOMPARE(w->ui.busyDepth(), 0);
}

void TestSecurityRights::capture_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    const int a = KeyCodes::vbKeyA;
    QTest::newRow("a letter first gets Shift") << QList<int>{a} << "<SHIFT>+A" << 0;
    QTest::newRow("a function key first gets Shift") << QList<int>{kF5} << "<SHIFT>+<F5>" << 0;
    QTest::newRow("Ctrl, Shift, F5") << QList<int>{kCtrlKey, kShiftKey, kF5} << "<CTRL>+<SHIFT>+<F5>" << 0;
    QTest::newRow("a held modifier counts once") << QList<int>{kShiftKey, kShiftKey, kShiftKey, a} << "<SHIFT>+A" << 0;
    QTest::newRow("a function key twice counts once") << QList<int>{kCtrlKey, kF5, kF5} << "<CTRL>+<F5>" << 0;
    QTest::newRow("a fourth key beeps") << QList<int>{kCtrlKey, kShiftKey, kF5, a} << "<CTRL>+<SHIFT>+<F5>" << 1;
    QTest::newRow("a letter may come again") << QList<int>{kShiftKey, a, a} << "<SHIFT>+A+A" << 0;
    QTest::newRow("F3 and the arrows are not captured") << QList<int>{114, 37, kCtrlKey} << "<CTRL>" << 0;
}

void TestSecurityRights::capture()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);

    SecuritySetup& m = *w->model;
    const int beepsBefore = w->ui.beeps();
    for (int k : keys) {
        const bool taken = m.txtSKeys_KeyDown(k, 0);
        QCOMPARE(taken, k != 114 && k != 37);
    }
    QCOMPARE(m.txtSKeys.Text, text);
    QCOMPARE(w->ui.beeps() - beepsBefore, beeps);
    QCOMPARE(m.txtSKeys.SelStart, int(text.size()));
    // Typed characters never reach the box; Backspace does.
    QVERIFY(m.txtSKeys_KeyPress('a'));
    QVERIFY(!m.txtSKeys_KeyPress(KeyCodes::vbKeyBack));
}

void TestSecurityRights::keyCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("listed");

    QTest::newRow("Ctrl Shift F5") << "<CTRL>+<SHIFT>+<F5>" << 116 << 3 << "<CTRL>+<SHIFT>+<F5>";
    QTest::newRow("Shift Ctrl A: the list puts Ctrl first") << "<SHIFT>+<CTRL>+A" << 65 << 3 << "<CTRL>+<SHIFT>+A";
    QTest::newRow("Ctrl Z") << "<CTRL>+Z" << 90 << 2 << "<CTRL>+Z";
    QTest::newRow("Shift F10") << "<SHIFT>+<F10>" << 121 << 1 << "<SHIFT>+<F10>";
    QTest::newRow("Shift F4") << "<SHIFT>+<F4>" << 115 << 1 << "<SHIFT>+<F4>";
}

void TestSecurityRights::keyCodes()
{
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(int, shift);
    QFETCH(QString, listed);
    QCOMPARE(SecuritySetup::GetKeyCode(text), key);
    QCOMPARE(SecuritySetup::GetShiftCode(text), shift);
    QCOMPARE(SecuritySetup::GetShiftText(shift) + SecuritySetup::GetKeyText(key), listed);
    // Values outside the known ones list as nothing.
    QCOMPARE(SecuritySetup::GetShiftText(0), QString());
    QCOMPARE(SecuritySetup::GetShiftText(4), QString());
    QCOMPARE(SecuritySetup::GetKeyText(114), QString());
    QCOMPARE(SecuritySetup::GetKeyText(122), QString());
    QCOMPARE(SecuritySetup::GetKeyText(64), QString());
}

void TestSecurityRights::bindChangeAndClearAShortcut()
{
    w->logIn(QStringLiteral("RAVI"), QString::fromLatin1(SecurityTestWorld::kRaviPw));
    w->session.CurrentUserID = 2;
    SecuritySetup& m = *w->model;
    auto bound = [&](int mmid) {
        DbQuery q = w->companyA.query(QStringLiteral("SELECT iKey, iShift FROM USER_RIGHTS WHERE UserID = 2 AND MMID = ?"), {mmid});
        q.next();
        return QStringLiteral("%1/%2").arg(q.text(0), q.text(1));
    };

    m.ShowShortcutKeys(QStringLiteral("Day Book"), 201, 9000, 1500);
    QVERIFY(m.FrameSKeys.Visible);
    QVERIFY(m.txtSKeys.HasFocus());
    QCOMPARE(m.MSFSKeys.Rows(), 2);
    press({kCtrlKey, kShiftKey, kF5});
    m.cmdSKeys_Click();
    QCOMPARE(w->ui.messages(), QStringList());
    QCOMPARE(bound(201), QStringLiteral("116/3"));
    QCOMPARE(m.MSFSKeys.Rows(), 3);
    QCOMPARE(m.MSFSKeys.TextMatrix(1, 0), QStringLiteral("Day Book"));
    QCOMPARE(m.MSFSKeys.TextMatrix(1, 1), QStringLiteral("<CTRL>+<SHIFT>+<F5>"));
    QCOMPARE(m.MSFSKeys.TextMatrix(2, 0), QString());
    QCOMPARE(m.txtSKeys.Text, QString());
    QCOMPARE(m.lblSKeys.Tag, QString());

    // Opening the frame on a bound entry picks its binding; a new combination replaces it.
    m.ShowShortcutKeys(QStringLiteral("Day Book"), 201, 9000, 1500);
    QCOMPARE(m.txtSKeys.Text, QStringLiteral("<CTRL>+<SHIFT>+<F5>"));
    const qint32 accessId = m.MSFSKeysRowData[1];
    QCOMPARE(m.txtSKeys.Tag, QString::number(accessId));
    m.txtSKeys.Text.clear();
    press({kCtrlKey, KeyCodes::vbKeyLetter('Q')});
    m.cmdSKeys_Click();
    QCOMPARE(bound(201), QStringLiteral("81/2"));
    QCOMPARE(m.MSFSKeys.TextMatrix(1, 1), QStringLiteral("<CTRL>+Q"));

    // Double-clicking the blank line does nothing; a listed line is picked for change.
    m.MSFSKeys_DblClick(2);
    QCOMPARE(m.txtSKeys.Tag, QString());
    m.MSFSKeys_DblClick(1);
    QCOMPARE(m.lblSKeys.Caption, QStringLiteral("Day Book"));
    QCOMPARE(m.txtSKeys.Text, QStringLiteral("<CTRL>+Q"));
    QCOMPARE(m.txtSKeys.Tag, QString::number(accessId));
    // An empty box clears it, and it leaves the list.
    m.txtSKeys.Text.clear();
    m.cmdSKeys_Click();
    QCOMPARE(bound(201), QStringLiteral("0/0"));
    QCOMPARE(m.MSFSKeys.Rows(), 2);

    // Escape hides the frame.
    m.SKeys_KeyUp(KeyCodes::vbKeyEscape);
    QVERIFY(!m.FrameSKeys.Visible);
}

void TestSecurityRights::sameCombinationRefusedForOneUserOnly()
{
    w->session.CurrentUserID = 2;
    SecuritySetup& m = *w->model;
    w->companyA.exec(QStringLiteral("UPDATE USER_RIGHTS SET iKey = 116, iShift = 3 WHERE UserID = 2 AND MMID = 201"));
    m.ShowShortcutKeys(QStringLiteral("Ledgers"), 202, 0, 0);
    press({kCtrlKey, kShiftKey, kF5});
    const QString before = w->snapshot();
    m.cmdSKeys_Click();
    QCOMPARE(w->ui.messages(), QStringList{"Shortcut Keys already exist!"});
    QCOMPARE(w->ui.shown().last().title, QStringLiteral("Shortcur Keys"));
    QCOMPARE(w->snapshot(), before);

    // Another user may have the same combination.
    w->ui.clear();
    w->session.CurrentUserID = 1;
    m.ShowShortcutKeys(QStringLiteral("Ledgers"), 202, 0, 0);
    press({kCtrlKey, kShiftKey, kF5});
    m.cmdSKeys_Click();
    QCOMPARE(w->ui.messages(), QStringList());
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT iKey FROM USER_RIGHTS WHERE UserID = 1 AND MMID = 202")).toInt(), 116);
}

void TestSecurityRights::invalidCombinationsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("two letters") << "<SHIFT>+A+B";
    QTest::newRow("a function key and a letter") << "<SHIFT>+<F5>+A";
    QTest::newRow("two function keys") << "<SHIFT>+<F4>+<F5>";
    QTest::newRow("a modifier alone") << "<CTRL>";
    QTest::newRow("a function key without a modifier") << "<F5>";
    QTest::newRow("a letter without a modifier") << "A";
    QTest::newRow("F3") << "<SHIFT>+<F3>";
}

void TestSecurityRights::invalidCombinationsRefused()
{
    QFETCH(QString, text);
    w->session.CurrentUserID = 2;
    SecuritySetup& m = *w->model;
    m.ShowShortcutKeys(QStringLiteral("Day Book"), 201, 0, 0);
    m.txtSKeys.Text = text;
    const QString before = w->snapshot();
    m.cmdSKeys_Click();
    QCOMPARE(w->ui.messages(), QStringList{"Invalid Shortcut Keys!\nMust have Keys <SHIFT> or <CTRL> and\n"
                                           "One Key from <F4> to <F10> or A to Z"});
    QCOMPARE(w->ui.shown().last().title, QStringLiteral("Shortcut Keys"));
    QCOMPARE(m.txtSKeys.Text, text);
    QCOMPARE(w->snapshot(), before);
}

void TestSecurityRights::listSortedWithoutLostEntries()
{
    w->session.CurrentUserID = 2;
    const Db& co = w->companyA;
    co.exec(QStringLiteral("UPDATE USER_RIGHTS SET iKey = 65, iShift = 1 WHERE UserID = 2 AND MMID = 202"));
    co.exec(QStringLiteral("UPDATE USER_RIGHTS SET iKey = 200, iShift = 7 WHERE UserID = 2 AND MMID = 11"));
    co.exec(QStringLiteral("UPDATE USER_RIGHTS SET iKey = 66, iShift = 2 WHERE UserID = 1 AND MMID = 201"));
    co.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, iKey, iShift) VALUES (2, 99999, 67, 1)"));
    w->model->DspShortcutKeys(0);
    const Grid& g = w->model->MSFSKeys;
    QCOMPARE(g.Rows(), 4);
    QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("&Contra Voucher"));
    QCOMPARE(g.TextMatrix(1, 1), QString());
    QCOMPARE(g.TextMatrix(2, 0), QStringLiteral("Ledgers"));
    QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("<SHIFT>+A"));
    QCOMPARE(w->model->MSFSKeysRowData.last(), 0);
}

void TestSecurityRights::failingShortcutWriteChangesNothing()
{
    w->session.CurrentUserID = 2;
    SecuritySetup& m = *w->model;
    SecurityTestWorld::refuse(w->companyA, QStringLiteral("USER_RIGHTS"), QStringLiteral("UPDATE"), QStringLiteral("NEW.iKey <> 0"));
    m.ShowShortcutKeys(QStringLiteral("Day Book"), 201, 0, 0);
    press({kCtrlKey, KeyCodes::vbKeyLetter('D')});
    const QString before = w->snapshot();
    m.cmdSKeys_Click();
    SecurityTestWorld::refuseNothing(w->companyA, QStringLiteral("USER_RIGHTS"));
    QCOMPARE(w->ui.messages().size(), 1);
    QVERIFY2(w->ui.lastMessage().contains(QStringLiteral("refused")), qPrintable(w->ui.lastMessage()));
    QCOMPARE(w->snapshot(), before);
    QCOMPARE(m.txtSKeys.Text, QStringLiteral("<CTRL>+D"));
}

VELTO_DB_TEST_MAIN(TestSecurityRights)
#include "tst_securityrights.moc"
