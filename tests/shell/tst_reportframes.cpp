#include "core/InstallationSettings.h"
#include "platform/KeyCodes.h"
#include "shell/CommandMethods.h"
#include "shell/CommandTarget.h"
#include "shell/CompanyDesk.h"
#include "shell/RunMenuCommand.h"
#include "support/TestMain.h"

namespace {

const QString kCompany = QStringLiteral("Lakshmi Hardware");
constexpr int kEnter = KeyCodes::vbKeyReturn;
constexpr int kEscape = KeyCodes::vbKeyEscape;
constexpr int kBack = KeyCodes::vbKeyBack;
constexpr int kUp = 38;
constexpr int kDown = 40;

QDate dmy(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), QStringLiteral("dd/MM/yyyy"));
}

// The plain-text window as its area will write it: it records what it is asked to list.
class PlainTextWindow final : public FormModel, public CommandTarget {
public:
    PlainTextWindow() : FormModel(QStringLiteral("frmRText")) {}
    bool runCommand(const QString& name, const QVariantList& args) override
    {
        static const CommandMethods<PlainTextWindow> methods{
            {"RTB_PrintInvoicesNoW", &PlainTextWindow::RTB_PrintInvoicesNoW}};
        return methods.run(*this, name, args);
    }
    void RTB_PrintInvoicesNoW(qint32 type, qint32 account, const QString& from, const QString& to, qint32 family, qint32 flag)
    {
        asked << QStringLiteral("%1 %2 [%3] [%4] %5 %6").arg(type).arg(account).arg(from, to).arg(family).arg(flag);
    }
    static inline QStringList asked;
};

} // namespace

// The company window's date, query-value and plain-text invoice frames, on both engines:
// what each offers when it opens, how its boxes read what is typed, where Enter, the arrows,
// Backspace and Escape take the keyboard, and what their buttons hand on.
class TestReportFrames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void dateFrameOpensFromItsMenuId();
    void defaultPeriod_data();
    void defaultPeriod();
    void reopeningKeepsTheDates();
    void dateBoxesReadWhatIsTyped_data();
    void dateBoxesReadWhatIsTyped();
    void enterInTheDateBoxes();
    void dateFrameGivesTheMenuBack_data();
    void dateFrameGivesTheMenuBack();

    void queryFrameSetUpBesideTheSelection();
    void queryFrameKeys_data();
    void queryFrameKeys();
    void queryDisplay_data();
    void queryDisplay();

    void aSingleTypeIsTakenAtOnce();
    void typeListsAccountsAndNumbers_data();
    void typeListsAccountsAndNumbers();
    void typeAheadAndArrows();
    void boundsAreDatesOnceAnAccountIsTaken();
    void takingATypeAgainStartsOver();
    void escapeHidesTheTextFrame();
    void textDisplay_data();
    void textDisplay();

private:
    frmcname& w() { return *m_window; }
    const Db& company() const { return m_desk->session.CompanyConnection; }
    void setYear(const QDate& from, const QDate& to, const QDate& today);
    qint32 addAccount(const QString& name);
    void addVoucher(qint32 defCode, qint32 account, const QString& number);
    // The frame opened on family 11 (delivery challans, several types) with type `type` taken.
    void takeType(const QString& type);
    void keyDown(int box, int key) { w().txtTF_KeyDown(box, key, 0); }
    void typeInto(int box, const QString& text)
    {
        w().txtTF[size_t(box)].Text = text;
        w().txtTF_KeyUp(box, 0, 0);
    }

    std::unique_ptr<CompanyDesk> m_desk;
    frmcname* m_window = nullptr;
    QDate m_today;
    int m_serial = 0;
};

void TestReportFrames::initTestCase()
{
    InstallationSettings::setDefaultServerPassword(QString());
    Modulemetro::SetInternetProbe([] { return true; });
    m_desk = std::make_unique<CompanyDesk>();
    QVERIFY(m_desk->createCompany(kCompany));
    m_desk->forms.registerForm(CompanyWindow::kFormName, [this] { return std::move(m_desk->window); });
    m_window = m_desk->forms.load<frmcname>(CompanyWindow::kFormName);
    QVERIFY(m_window);
    m_window->cmbcname.ListIndex = int(m_window->cmbcname.Items.indexOf(kCompany));
    m_window->cmbcnameText = kCompany;
    m_window->cmbcname_Click();
    m_window->passwordBox.setText(QStringLiteral("pw1"));
    m_window->cmdOkAcct_Click();
    QVERIFY(m_window->IsCompanyOpen());
    m_window->Today = [this] { return m_today; };

    // Accounts with vouchers of the delivery challan types: the job-work issue has two
    // parties, the rejection one, the alteration none.
    const qint32 beta = addAccount(QStringLiteral("Beta Stores"));
    const qint32 alpha = addAccount(QStringLiteral("Alpha Mart"));
    const qint32 al = addAccount(QStringLiteral("Al"));
    addVoucher(23, beta, QStringLiteral("JW-3"));
    addVoucher(23, alpha, QStringLiteral("JW-1"));
    addVoucher(23, beta, QStringLiteral("JW-4"));
    addVoucher(23, al, QStringLiteral("JW-2"));
    addVoucher(30, beta, QStringLiteral("RJ-1"));
}

void TestReportFrames::init()
{
    frmcname& window = w();
    m_desk->ui.clear();
    setYear(QDate(2024, 4, 1), QDate(2025, 3, 31), QDate(2024, 7, 10));
    for (TextBox& box : window.TxtDate)
        box.Text.clear();
    for (TextBox& box : window.txtTF) {
        box.Text.clear();
        box.Tag.clear();
    }
    for (Frame* f : {&window.FrameDate, &window.FrameQr, &window.FrameTxtFile, &window.FrameSelAcct()})
        f->Visible = false;
    window.FrameMenu().Visible = true;
    window.FrameSelAcct().Tag.clear();
    window.setFocusedControl(frmcname::cmdMenuControl(0));
    window.RunDatePeriodJob = {};
    window.LstSummery.Clear();
    window.LstSummery.Tag.clear();
    window.LstSummery.Visible = false;
    window.StockClosingByValue = {};
    PlainTextWindow::asked.clear();
}

void TestReportFrames::cleanupTestCase()
{
    m_desk.reset();
}

void TestReportFrames::setYear(const QDate& from, const QDate& to, const QDate& today)
{
    m_desk->session.FYFrom = from;
    m_desk->session.FYTo = to;
    m_today = today;
}

qint32 TestReportFrames::addAccount(const QString& name)
{
    company().exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode) VALUES (?, 25)"), {name});
    return company().scalar(QStringLiteral("SELECT Acct_Code FROM Accounts WHERE Acct_Name = ?"), {name}).toInt();
}

void TestReportFrames::addVoucher(qint32 defCode, qint32 account, const QString& number)
{
    ++m_serial;
    company().exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, Vouch_Num, MVouch_Num, UVNo, Ac_Code) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   {defCode, QDate(2025, 5, m_serial), m_serial, number, QStringLiteral("X-%1").arg(m_serial), account});
}

void TestReportFrames::takeType(const QString& type)
{
    w().InitTextFileFrame(11);
    typeInto(0, type);
    keyDown(0, kEnter);
}

// --- The date frame ---------------------------------------------------------------------

void TestReportFrames::dateFrameOpensFromItsMenuId()
{
    frmcname& window = w();
    Modulemetro::RunMenuCommand(m_desk->app, QStringLiteral("124"), 0, 77, QStringLiteral("JSON"));
    QVERIFY(window.FrameDate.Visible);
    QCOMPARE(window.FrameDate.Tag, QStringLiteral("124"));
    QCOMPARE(window.FrameDate.Caption, QStringLiteral("Create JSON File"));
    QCOMPARE(window.TxtDateHelpContextID, 77);
    // In the main menu's place, which it hides.
    QCOMPARE(window.FrameDate.Left, window.FrameMenu().Left);
    QCOMPARE(window.FrameDate.Top, window.FrameMenu().Top);
    QVERIFY(!window.FrameMenu().Visible);
    QCOMPARE(window.focusedControl(), QStringLiteral("TxtDate(0)"));
    // The whole date is selected, so that typing replaces it.
    QCOMPARE(window.TxtDate[0].SelStart, 0);
    QCOMPARE(window.TxtDate[0].SelLength, 10);
}

void TestReportFrames::defaultPeriod_data()
{
    QTest::addColumn<QDate>("fyFrom");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("within the year: the month before") << dmy("01/04/2024") << dmy("10/07/2024") << "01/06/2024" << "30/06/2024";
    QTest::newRow("the year's first month") << dmy("01/04/2024") << dmy("15/04/2024") << "01/04/2024" << "30/04/2024";
    QTest::newRow("before the year") << dmy("01/04/2024") << dmy("20/03/2024") << "01/04/2024" << "30/04/2024";
    QTest::newRow("after the year: not brought into it") << dmy("01/04/2024") << dmy("20/05/2025") << "01/04/2025"
                                                         << "30/04/2025";
    QTest::newRow("across the new year") << dmy("01/04/2024") << dmy("03/01/2025") << "01/12/2024" << "31/12/2024";
}

void TestReportFrames::defaultPeriod()
{
    QFETCH(QDate, fyFrom);
    QFETCH(QDate, today);
    QFETCH(QString, from);
    QFETCH(QString, to);
    setYear(fyFrom, fyFrom.addYears(1).addDays(-1), today);
    w().InitSelectDate(QStringLiteral("Create JSON File"), 0);
    QCOMPARE(w().TxtDate[0].Text, from);
    QCOMPARE(w().TxtDate[1].Text, to);
}

void TestReportFrames::reopeningKeepsTheDates()
{
    frmcname& window = w();
    window.InitSelectDate(QStringLiteral("Create JSON File"), 0);
    window.TxtDate[0].Text = QStringLiteral("05/05/2024");
    window.TxtDate[1].Text = QStringLiteral("anything");
    window.cmdDate_Click(1);
    setYear(QDate(2024, 4, 1), QDate(2025, 3, 31), QDate(2024, 12, 1));
    window.InitSelectDate(QStringLiteral("Create JSON File"), 0);
    QCOMPARE(window.TxtDate[0].Text, QStringLiteral("05/05/2024"));
    QCOMPARE(window.TxtDate[1].Text, QStringLiteral("anything"));
}

void TestReportFrames::dateBoxesReadWhatIsTyped_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The From box takes what is left out from the year's start, the To box from today.
    QTest::newRow("a day") << 0 << "5" << "05/04/2024";
    QTest::newRow("day and month") << 0 << "5/6" << "05/06/2024";
    QTest::newRow("outside the year, left so") << 0 << "5/1" << "05/01/2024";
    QTest::newRow("in full") << 0 << "7-8-25" << "07/08/2025";
    QTest::newRow("a day of today's month") << 1 << "5" << "05/07/2024";
    QTest::newRow("no digit: today") << 1 << "x" << "10/07/2024";
    QTest::newRow("spaces stay") << 0 << "   " << "   ";
}

void TestReportFrames::dateBoxesReadWhatIsTyped()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    frmcname& window = w();
    window.InitSelectDate(QStringLiteral("Create JSON File"), 0);
    window.TxtDate[size_t(box)].SetFocus();
    window.TxtDate[size_t(box)].Text = typed;
    window.cmdDate[0].SetFocus();
    QCOMPARE(window.TxtDate[size_t(box)].Text, shown);
}

void TestReportFrames::enterInTheDateBoxes()
{
    frmcname& window = w();
    window.InitSelectDate(QStringLiteral("Create JSON File"), 0);
    for (const char* blank : {"", "  "}) {
        window.TxtDate[0].Text = QString::fromLatin1(blank);
        window.TxtDate_KeyDown(0, kEnter, 0);
        QCOMPARE(window.focusedControl(), QStringLiteral("TxtDate(0)"));
    }
    window.TxtDate[0].Text = QStringLiteral("5");
    window.TxtDate_KeyDown(0, kEnter, 0);
    QCOMPARE(window.focusedControl(), QStringLiteral("TxtDate(1)"));
    QCOMPARE(window.TxtDate[0].Text, QStringLiteral("05/04/2024"));
    window.TxtDate_KeyDown(1, kEnter, 0);
    QCOMPARE(window.focusedControl(), QStringLiteral("cmdDate(0)"));
    QVERIFY(window.FrameDate.Visible);
}

void TestReportFrames::dateFrameGivesTheMenuBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("job");
    QTest::newRow("Ok hands the period on") << "ok" << "124 2024-06-01 2024-06-30";
    QTest::newRow("Cancel") << "cancel" << "";
    QTest::newRow("Escape in a box") << "escape" << "";
}

void TestReportFrames::dateFrameGivesTheMenuBack()
{
    QFETCH(QString, how);
    QFETCH(QString, job);
    frmcname& window = w();
    QString ran;
    window.RunDatePeriodJob = [&ran, &window](qint32 menuId, const QDate& from, const QDate& to) {
        // The job runs with the main menu back in place.
        QVERIFY(window.FrameMenu().Visible);
        ran = QStringLiteral("%1 %2 %3").arg(menuId).arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate));
    };
    window.FrameMnuBtn.Tag = QStringLiteral("0");
    Modulemetro::RunMenuCommand(m_desk->app, QStringLiteral("124"));
    if (how == u"ok")
        window.cmdDate_Click(0);
    else if (how == u"cancel")
        window.cmdDate_Click(1);
    else
        window.TxtDate_KeyDown(1, kEscape, 0);
    QCOMPARE(ran, job);
    QVERIFY(!window.FrameDate.Visible);
    QVERIFY(window.FrameMenu().Visible);
    QCOMPARE(window.focusedControl(), frmcname::cmdMenuControl(0));
}

// --- The query-value frame --------------------------------------------------------------

void TestReportFrames::queryFrameSetUpBesideTheSelection()
{
    frmcname& window = w();
    window.FrameSelAcct().Move(5000, 1500, 5500, 6000);
    window.txtQr[1].Text = QStringLiteral("12");
    window.setFocusedControl(QStringLiteral("LstSummery"));
    window.ShowQueryFrame();
    QVERIFY(window.FrameQr.Visible);
    QCOMPARE(window.FrameQr.Left, 10500);
    QCOMPARE(window.FrameQr.Top, 1500);
    QCOMPARE(window.txtQrUBound, 1);
    QCOMPARE(window.lblQr[0].Caption, QStringLiteral("Expression (Operator)"));
    QCOMPARE(window.lblQr[1].Caption, QStringLiteral("Closing Value"));
    QCOMPARE(window.txtQr[1].Text, QString());
    QCOMPARE(window.txtQr[1].Left, window.txtQr[0].Left);
    QCOMPARE(window.txtQr[1].Top, window.txtQr[0].Top + window.txtQr[0].Height + 30);
    QVERIFY(window.txtQr[1].Visible && window.lblQr[1].Visible);
    QCOMPARE(window.focusedControl(), QStringLiteral("LstSummery"));
    // Shown already: set up no second time.
    window.txtQr[1].Text = QStringLiteral("12");
    window.ShowQueryFrame();
    QCOMPARE(window.txtQr[1].Text, QStringLiteral("12"));
    // A main-menu button taking the keyboard puts it away.
    window.setFocusedControl(frmcname::cmdMenuControl(12));
    QVERIFY(!window.FrameQr.Visible);
}

void TestReportFrames::queryFrameKeys_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("listShown");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("frameShown");
    QTest::newRow("Enter in the operator box") << 0 << kEnter << 2 << true << "txtQr(1)" << true;
    QTest::newRow("Backspace mid-text edits") << 1 << kBack << 1 << true << "txtQr(1)" << true;
    QTest::newRow("Backspace at the value box's start") << 1 << kBack << 0 << true << "txtQr(0)" << true;
    QTest::newRow("Backspace at the operator box's start") << 0 << kBack << 0 << true << "LstSummery" << true;
    QTest::newRow("... with no list shown") << 0 << kBack << 0 << false << "txtQr(0)" << true;
    QTest::newRow("Escape back to the list") << 1 << kEscape << 1 << true << "LstSummery" << false;
    QTest::newRow("Escape with no list shown") << 1 << kEscape << 1 << false << "TxtLAcctSel" << false;
}

void TestReportFrames::queryFrameKeys()
{
    QFETCH(int, box);
    QFETCH(int, key);
    QFETCH(int, caret);
    QFETCH(bool, listShown);
    QFETCH(QString, focus);
    QFETCH(bool, frameShown);
    frmcname& window = w();
    window.FrameSelAcct().Visible = true;
    window.LstSummery.Visible = listShown;
    window.ShowQueryFrame();
    window.txtQr[0].Text = QStringLiteral("> ");
    window.txtQr[1].Text = QStringLiteral("100");
    window.txtQr[size_t(box)].SetFocus();
    window.txtQr[size_t(box)].SelStart = caret;
    window.txtQr_KeyDown(box, key, 0);
    QCOMPARE(window.focusedControl(), focus);
    QCOMPARE(window.FrameQr.Visible, frameShown);
    QCOMPARE(window.txtQr[1].Text, QStringLiteral("100"));
}

void TestReportFrames::queryDisplay_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("report");
    QTest::newRow("the report") << "2052" << " >= " << " 1500.5 kg" << "" << "CmdQr(0)" << "Tea|Beverages|>=|1500.5";
    QTest::newRow("no operator") << "2052" << "  " << "10" << "Invalid Operator!" << "txtQr(0)" << "";
    QTest::newRow("no value") << "2052" << "<" << " " << "Invalid Value!" << "txtQr(1)" << "";
    QTest::newRow("another selection") << "2053" << "<" << "10" << "" << "CmdQr(0)" << "";
}

void TestReportFrames::queryDisplay()
{
    QFETCH(QString, selection);
    QFETCH(QString, op);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, report);
    frmcname& window = w();
    window.FrameSelAcct().Visible = true;
    window.FrameSelAcct().Tag = selection;
    window.LstSummery.Visible = true;
    window.LstSummery.AddItem(QStringLiteral(" Tea "));
    window.LstSummery.ListIndex = window.LstSummery.NewIndex;
    window.LstSummery.Tag = QStringLiteral("Beverages");
    QString ran;
    window.StockClosingByValue = [&ran](const QString& entry, const QString& level, const QString& o, double v) {
        ran = QStringList{entry, level, o, QString::number(v)}.join(u'|');
    };
    window.ShowQueryFrame();
    window.txtQr[0].Text = op;
    window.txtQr[1].Text = value;
    window.txtQr[1].SetFocus();
    // Enter in the value box presses Display.
    window.txtQr_KeyDown(1, kEnter, 0);
    QCOMPARE(m_desk->ui.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(window.focusedControl(), focus);
    QCOMPARE(ran, report);
}

// --- The plain-text invoice frame --------------------------------------------------------

void TestReportFrames::aSingleTypeIsTakenAtOnce()
{
    frmcname& window = w();
    window.InitTextFileFrame(6);
    QVERIFY(window.FrameTxtFile.Visible);
    QVERIFY(window.FrameMenu().Visible);
    QCOMPARE(window.FrameTxtFile.Left, window.FrameMenu().Left + window.FrameMenu().Width);
    QCOMPARE(window.FrameTxtFile.Top, window.FrameMenu().Top);
    QCOMPARE(window.LstTF[0].Items, QStringList{"Sale"});
    QCOMPARE(window.txtTF[0].Text, QStringLiteral("Sale"));
    QCOMPARE(window.txtTF[0].Tag, QStringLiteral("6"));
    QCOMPARE(window.lblTF[2].Caption, QStringLiteral("Invoice No."));
    // The keyboard ends in the type box, its list under it, right edges aligned.
    QCOMPARE(window.focusedControl(), QStringLiteral("txtTF(0)"));
    const ListBox& list = window.LstTF[0];
    QVERIFY(list.Visible && !window.LstTF[1].Visible && !window.LstTF[2].Visible);
    QCOMPARE(list.Left + list.Width, window.txtTF[0].Left + window.txtTF[0].Width);
    QCOMPARE(list.Top, window.txtTF[0].Top + window.txtTF[0].Height);
}

void TestReportFrames::typeListsAccountsAndNumbers_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("accounts");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("accounts by name, each once, then ALL")
        << "Job-Work Issue" << QStringList{"Al", "Alpha Mart", "Beta Stores", "ALL"}
        << QStringList{"JW-2", "JW-1", "JW-3", "JW-4"};
    QTest::newRow("one account: no ALL") << "REJECTION" << QStringList{"Beta Stores"} << QStringList{"RJ-1"};
    QTest::newRow("no vouchers") << "Alteration Outward" << QStringList() << QStringList();
}

void TestReportFrames::typeListsAccountsAndNumbers()
{
    QFETCH(QString, type);
    QFETCH(QStringList, accounts);
    QFETCH(QStringList, numbers);
    frmcname& window = w();
    takeType(type);
    QCOMPARE(window.txtTF[0].Text, type);
    QCOMPARE(window.LstTF[1].Items, accounts);
    QCOMPARE(window.LstTF[2].Items, numbers);
    if (accounts.size() > 1)
        QCOMPARE(window.LstTF[1].ItemData(window.LstTF[1].ListCount() - 1), -1);
    QCOMPARE(window.focusedControl(), QStringLiteral("txtTF(1)"));
    // Under the bounds a list drops only when there are two numbers or more to choose from;
    // without it Enter reads a date.
    window.txtTF[2].SetFocus();
    QCOMPARE(window.LstTF[2].Visible, numbers.size() >= 2);
    if (numbers.size() < 2) {
        window.txtTF[2].Text = QStringLiteral("5");
        keyDown(2, kEnter);
        QCOMPARE(window.txtTF[2].Text, QStringLiteral("05/07/2024"));
        QCOMPARE(window.focusedControl(), QStringLiteral("txtTF(3)"));
    }
}

void TestReportFrames::typeAheadAndArrows()
{
    frmcname& window = w();
    takeType(QStringLiteral("Job-Work Issue"));
    const ListBox& accounts = window.LstTF[1];
    // The first account that begins with the text, whatever its case; an exact name further
    // down wins.
    typeInto(1, QStringLiteral("aLP"));
    QCOMPARE(accounts.ListIndex, 1);
    QCOMPARE(window.LstTF[1].TopIndex, 1);
    typeInto(1, QStringLiteral("al"));
    QCOMPARE(accounts.ListIndex, 0);
    typeInto(1, QStringLiteral("zz"));
    QCOMPARE(accounts.ListIndex, -1);
    // Down from no choice to the first entry; never past the first or the last.
    keyDown(1, kDown);
    QCOMPARE(accounts.ListIndex, 0);
    keyDown(1, kUp);
    QCOMPARE(accounts.ListIndex, 0);
    for (int i = 0; i < 6; ++i)
        keyDown(1, kDown);
    QCOMPARE(accounts.ListIndex, 3);
    keyDown(1, kUp);
    QCOMPARE(accounts.ListIndex, 2);

    // The numbers drop under whichever bound has the keyboard, and Enter takes the chosen one
    // into that bound, the keyboard staying there.
    window.txtTF[3].SetFocus();
    QVERIFY(window.LstTF[2].Visible);
    QCOMPARE(window.LstTF[2].Tag, QStringLiteral("3"));
    QCOMPARE(window.LstTF[2].Left + window.LstTF[2].Width, window.txtTF[3].Left + window.txtTF[3].Width);
    QCOMPARE(window.LstTF[2].ListIndex, -1);
    keyDown(3, kDown);
    QCOMPARE(window.LstTF[2].ListIndex, 0);
    keyDown(3, kDown);
    keyDown(3, kEnter);
    QCOMPARE(window.txtTF[3].Text, QStringLiteral("JW-1"));
    QCOMPARE(window.focusedControl(), QStringLiteral("txtTF(3)"));
}

void TestReportFrames::boundsAreDatesOnceAnAccountIsTaken()
{
    frmcname& window = w();
    setYear(QDate(2024, 4, 1), QDate(2025, 3, 31), QDate(2024, 12, 16));
    takeType(QStringLiteral("Job-Work Issue"));
    typeInto(1, QStringLiteral("ALL"));
    keyDown(1, kEnter);
    QCOMPARE(window.txtTF[1].Text, QStringLiteral("ALL"));
    QCOMPARE(window.txtTF[1].Tag, QStringLiteral("-1"));
    QCOMPARE(window.lblTF[2].Caption, QStringLiteral("From Date"));
    QCOMPARE(window.LstTF[2].Items, QStringList());
    QCOMPARE(window.focusedControl(), QStringLiteral("txtTF(2)"));
    QVERIFY(!window.LstTF[2].Visible);
    // Dates are kept within the year.
    window.txtTF[2].Text = QStringLiteral("5");
    keyDown(2, kEnter);
    QCOMPARE(window.txtTF[2].Text, QStringLiteral("05/12/2024"));
    QCOMPARE(window.focusedControl(), QStringLiteral("txtTF(3)"));
    window.txtTF[3].Text = QStringLiteral("5/1");
    keyDown(3, kEnter);
    QCOMPARE(window.txtTF[3].Text, QStringLiteral("05/01/2025"));
    QCOMPARE(window.focusedControl(), QStringLiteral("CmdTF(0)"));
}

void TestReportFrames::takingATypeAgainStartsOver()
{
    frmcname& window = w();
    takeType(QStringLiteral("Job-Work Issue"));
    typeInto(1, QStringLiteral("Beta"));
    keyDown(1, kEnter);
    window.txtTF[2].Text = QStringLiteral("01/05/2024");
    takeType(QStringLiteral("REJECTION"));
    QCOMPARE(window.lblTF[2].Caption, QStringLiteral("Invoice No."));
    for (int i : {1, 2, 3})
        QCOMPARE(window.txtTF[size_t(i)].Text, QString());
}

void TestReportFrames::escapeHidesTheTextFrame()
{
    frmcname& window = w();
    window.FrameMnuBtn.Tag = QStringLiteral("0");
    takeType(QStringLiteral("REJECTION"));
    keyDown(1, kEscape);
    QVERIFY(!window.FrameTxtFile.Visible);
    QVERIFY(window.FrameMenu().Visible);
    QCOMPARE(window.focusedControl(), frmcname::cmdMenuControl(0));
}

void TestReportFrames::textDisplay_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("asked");
    QTest::newRow("between printed numbers") << "" << "23 0 [JW-1] [JW-4] 0 0";
    QTest::newRow("an account between dates") << "Beta Stores" << "23 %1 [01/05/2025] [31/05/2025] 0 0";
    QTest::newRow("all accounts between dates") << "ALL" << "23 -1 [01/05/2025] [31/05/2025] 0 0";
}

void TestReportFrames::textDisplay()
{
    QFETCH(QString, account);
    QFETCH(QString, asked);
    frmcname& window = w();
    setYear(QDate(2025, 4, 1), QDate(2026, 3, 31), QDate(2025, 5, 20));
    // No type chosen: refused.
    window.InitTextFileFrame(11);
    window.CmdTF_Click();
    QCOMPARE(m_desk->ui.messages(), QStringList{"Invalid Voucher Type"});

    if (!m_desk->forms.isRegistered(QStringLiteral("frmRText")))
        m_desk->forms.registerForm(QStringLiteral("frmRText"), [] { return std::make_unique<PlainTextWindow>(); });
    m_desk->ui.clear();
    typeInto(0, QStringLiteral("Job-Work Issue"));
    keyDown(0, kEnter);
    if (account.isEmpty()) {
        window.txtTF[2].Text = QStringLiteral("JW-1");
        window.txtTF[3].Text = QStringLiteral("JW-4");
    } else {
        typeInto(1, account);
        keyDown(1, kEnter);
        window.txtTF[2].Text = QStringLiteral("01/05/2025");
        window.txtTF[3].Text = QStringLiteral("31/05/2025");
    }
    m_desk->ui.onModal(QStringLiteral("frmRText"), [](FormModel&) {});
    window.CmdTF_Click();
    const QString beta = company().scalar(QStringLiteral("SELECT Acct_Code FROM Accounts WHERE Acct_Name = 'Beta Stores'")).toString();
    QCOMPARE(PlainTextWindow::asked, QStringList{asked.contains(u'%') ? asked.arg(beta) : asked});
    QCOMPARE(m_desk->ui.formEvents(), QStringList{"show modal frmRText"});
    QCOMPARE(m_desk->ui.messages(), QStringList());
}

VELTO_DB_TEST_MAIN(TestReportFrames)
#include "tst_reportframes.moc"
