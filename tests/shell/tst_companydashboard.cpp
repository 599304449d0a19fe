#include "common/Scrambler.h"
#include "common/WebOrderServer.h"
#include "core/InstallationSettings.h"
#include "database/BuiltinSchema.h"
#include "database/PostingProcedures.h"
#include "database/SchemaUpgrader.h"
#include "shell/CompanyDesk.h"
#include "support/TestMain.h"

#include <QDateTime>

namespace {

const QString kCompany = QStringLiteral("Kaveri Dairy");

} // namespace

// The dashboard's and the task panel's counts of an open company, on both engines: what each
// tile counts, the web orders taken in before the dashboard counts, the minute timer that
// keeps both current, a failing refresh told once, and the task tiles' clicks.
class TestCompanyDashboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void dashboardTilesCount();
    void hiddenTilesKeepTheirCountsButTheNewOrders();
    void webOrdersAreTakenInBeforeTheCount();
    void timerRefreshesTheDashboardEveryFourthTick();
    void timerRecountsASelfCountingTaskPanel();
    void timerWithNothingToKeepCurrentSwitchesOff();
    void aFailingRefreshIsToldOnceAndTriedAgain();
    void taskCountsOverEveryDate();
    void refreshPictureRecountsOnceAtATime();
    void taskTileClicks();
    void aCompanyThatUsesTheDashboardOpensOnIt();

private:
    frmcname& w() { return *m_window; }
    const Db& company() const { return m_desk->session.CompanyConnection; }
    // A voucher of the open company; Intr_Link.
    void addVoucher(int defCode, int status, const QDateTime& date);
    void addTicket(int status, const QDate& date);
    void showDashboard();
    QStringList dashboardCounts() const;
    // A database of the company's kind on this engine standing in for the web-order server,
    // named in the company's server row; its connection.
    Db webOrderServer();

    std::unique_ptr<CompanyDesk> m_desk;
    frmcname* m_window = nullptr;
    int m_serial = 0;
    QTemporaryDir m_webFolder;
    std::unique_ptr<TestDatabase> m_webServer;
};

void TestCompanyDashboard::initTestCase()
{
    InstallationSettings::setDefaultServerPassword(QString());
    Modulemetro::SetInternetProbe([] { return true; });
    m_desk = std::make_unique<CompanyDesk>();
    QVERIFY(m_desk->createCompany(kCompany, QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026")));
    // The menu commands reach the company window by its name: it is loaded as the main
    // window loads it, and the company opened there.
    m_desk->forms.registerForm(CompanyWindow::kFormName, [this] { return std::move(m_desk->window); });
    m_window = m_desk->forms.load<frmcname>(CompanyWindow::kFormName);
    QVERIFY(m_window);
    m_window->cmbcname.ListIndex = int(m_window->cmbcname.Items.indexOf(kCompany));
    m_window->cmbcnameText = kCompany;
    m_window->cmbcname_Click();
    m_window->passwordBox.setText(QStringLiteral("pw1"));
    m_window->cmdOkAcct_Click();
    QVERIFY(m_window->IsCompanyOpen());
}

void TestCompanyDashboard::init()
{
    for (const char* table : {"LedgerInv", "Vouchers", "Tickets", "WebOrderImports"})
        company().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    company().exec(QStringLiteral("DELETE FROM Reference WHERE Ref = 'SERVER'"));
    m_desk->ui.clear();
    frmcname& window = w();
    for (Frame& f : window.FrameDBItem)
        f.Visible = true;
    for (frmcname::Label& l : window.lblDBNo)
        l.Caption.clear();
    for (frmcname::Label& l : window.lblTskNo)
        l.Caption.clear();
    window.FrameDashB().Visible = false;
    window.FrameTask().Visible = false;
    window.SetTimerBackupEnabled(false);
    window.SetTimerBackupTag(QString());
    window.SaveWebOrderHeader = {};
    window.OpenWebOrderDatabase = {};
    window.OpenVoucherFinder = {};
    m_desk->session.CompanyWindow.tasks.clear();
}

void TestCompanyDashboard::cleanupTestCase()
{
    m_webServer.reset();
    m_desk.reset();
}

void TestCompanyDashboard::addVoucher(int defCode, int status, const QDateTime& date)
{
    ++m_serial;
    company().exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, Vouch_Num, MVouch_Num, UVNo, iStatus) "
                                  "VALUES (?, ?, ?, ?, ?, ?)"),
                   {defCode, date, m_serial, QString::number(m_serial), QStringLiteral("T-%1").arg(m_serial), status});
}

void TestCompanyDashboard::addTicket(int status, const QDate& date)
{
    company().exec(QStringLiteral("INSERT INTO Tickets (Acct_code, Title, tDate, iStatus) VALUES (1, 'Late', ?, ?)"),
                   {date, status});
}

void TestCompanyDashboard::showDashboard()
{
    // What the main window's dashboard command does with the company window.
    frmcname& window = w();
    window.FrameDashB().Visible = true;
    window.Dashboard_Refresh();
    window.SetTimerBackupTag(QStringLiteral("0"));
    window.SetTimerBackupEnabled(true);
}

QStringList TestCompanyDashboard::dashboardCounts() const
{
    QStringList counts;
    for (const auto& l : m_window->lblDBNo)
        counts << l.Caption;
    return counts;
}

Db TestCompanyDashboard::webOrderServer()
{
    const QString dbName = m_desk->session.CompanyDBName;
    Db web;
    if (CompanyDesk::onServer()) {
        // The web-order server is another server: a database of the test server of another
        // name stands in for the company's name there.
        m_webServer = std::make_unique<TestDatabase>();
        web = m_webServer->db();
        const DbConnectionParams params = m_webServer->params();
        w().OpenWebOrderDatabase = [params, dbName](const DbConnectionParams& asked) {
            return asked.database == dbName.toLower() && asked.host == u"shop.example" ? Db::open(params) : Db();
        };
        company().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, LID1, SzRange, RF1, RF2) "
                                      "VALUES ('SERVER', 'Web Orders', 'SERVERWeb Orders', 16, 'shop.example', 'orders', ?)"),
                       {WebOrderServer::sealPassword(QStringLiteral("s3cret!"))});
    } else {
        web = Db::open(DbConnectionParams::sqlite(QDir(m_webFolder.path()).filePath(dbName + QStringLiteral(".db"))));
        company().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, LID1, SzRange) "
                                      "VALUES ('SERVER', 'Web Orders', 'SERVERWeb Orders', 16, ?)"),
                       {m_webFolder.path()});
    }
    SchemaUpgrader(web, BuiltinSchema::database(SchemaModel::DatabaseKind::Company)).apply();
    web.exec(QStringLiteral("DELETE FROM LedgerInv"));
    web.exec(QStringLiteral("DELETE FROM Vouchers"));
    return web;
}

void TestCompanyDashboard::dashboardTilesCount()
{
    const QDateTime inYear(QDate(2025, 7, 1), QTime(10, 0));
    addVoucher(16, 1, inYear);
    // The year's last day counts whole, a time of day included; the days around the year not.
    addVoucher(16, 1, QDateTime(QDate(2026, 3, 31), QTime(23, 30)));
    addVoucher(16, 1, QDateTime(QDate(2025, 4, 1), QTime(0, 0)));
    addVoucher(16, 1, QDateTime(QDate(2025, 3, 31), QTime(23, 59)));
    addVoucher(16, 1, QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    addVoucher(16, 12, inYear);
    addVoucher(16, 12, inYear);
    addVoucher(18, 12, inYear);
    addVoucher(18, 13, inYear);
    addVoucher(18, 13, inYear);
    addVoucher(18, 13, inYear);
    addVoucher(17, 1, inYear);
    // Tickets count over every date.
    addTicket(1, QDate(2019, 5, 1));
    addTicket(1, QDate(2025, 8, 1));
    addTicket(4, QDate(2025, 8, 1));

    showDashboard();
    QCOMPARE(dashboardCounts(), (QStringList{"3", "2", "1", "3", "2"}));
    QCOMPARE(m_desk->ui.messages(), QStringList());
}

void TestCompanyDashboard::hiddenTilesKeepTheirCountsButTheNewOrders()
{
    frmcname& window = w();
    for (size_t i = 0; i < window.lblDBNo.size(); ++i) {
        window.lblDBNo[i].Caption = QStringLiteral("old");
        window.FrameDBItem[i].Visible = false;
    }
    addVoucher(16, 1, QDateTime(QDate(2025, 9, 9), QTime(9, 0)));
    addVoucher(18, 13, QDateTime(QDate(2025, 9, 9), QTime(9, 0)));
    window.FrameDBItem[3].Visible = true;
    showDashboard();
    QCOMPARE(dashboardCounts(), (QStringList{"1", "old", "old", "1", "old"}));
}

void TestCompanyDashboard::webOrdersAreTakenInBeforeTheCount()
{
    const Db web = webOrderServer();
    for (int i = 1; i <= 3; ++i)
        web.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Pmt_Mode, Vouch_Date, Vouch_Num, MVouch_Num, Form_Recd, "
                                "UVNo, Bank_Date, Ac_Code, ExReg, lUser, Field1, Field2, Field3, Field4, Field5, TotQty, "
                                "CurID, ExchRate, BAmt, iStatus) VALUES (16, '3', ?, ?, ?, '', ?, ?, 1, 0, '', '', '', '', "
                                "'', '', 1, 0, 1, 100, 1)"),
                 {QDateTime(QDate(2025, 10, i), QTime(11, 0)), i, QStringLiteral("W%1").arg(i), QStringLiteral("16-W%1").arg(i),
                  QDate(2025, 10, i)});
    addVoucher(16, 1, QDateTime(QDate(2025, 5, 5), QTime(9, 0)));

    // Without the voucher save nothing can be taken in, and nothing is tried.
    showDashboard();
    QCOMPARE(dashboardCounts().first(), QStringLiteral("1"));

    int busyWhileSaving = 0;
    w().SaveWebOrderHeader = [&](const Db& con, up_SaveVoucherParams& header) {
        busyWhileSaving = m_desk->ui.busyDepth();
        return up_SaveVoucher(con, header);
    };
    w().Dashboard_Refresh();
    QCOMPARE(dashboardCounts().first(), QStringLiteral("4"));
    QCOMPARE(busyWhileSaving, 1);
    QCOMPARE(m_desk->ui.busyDepth(), 0);
    QCOMPARE(web.scalar(QStringLiteral("SELECT COUNT(*) FROM Vouchers WHERE iStatus = 2")).toInt(), 3);
    w().Dashboard_Refresh();
    QCOMPARE(dashboardCounts().first(), QStringLiteral("4"));
    QCOMPARE(m_desk->ui.messages(), QStringList());
}

void TestCompanyDashboard::timerRefreshesTheDashboardEveryFourthTick()
{
    frmcname& window = w();
    showDashboard();
    QCOMPARE(dashboardCounts().first(), QStringLiteral("0"));
    addVoucher(16, 1, QDateTime(QDate(2025, 6, 6), QTime(9, 0)));
    QStringList seen;
    for (int tick = 1; tick <= 8; ++tick) {
        window.TimerBackup_Timer();
        seen << dashboardCounts().first() + u'/' + window.TimerBackupTag();
        if (tick == 4)
            addVoucher(16, 1, QDateTime(QDate(2025, 6, 7), QTime(9, 0)));
    }
    QCOMPARE(seen, (QStringList{"0/1", "0/2", "0/3", "1/0", "1/1", "1/2", "1/3", "2/0"}));
    QVERIFY(window.TimerBackupEnabled());
}

void TestCompanyDashboard::timerRecountsASelfCountingTaskPanel()
{
    frmcname& window = w();
    m_desk->session.CompanyWindow.tasks = {CompanyTask{QStringLiteral("Web Orders"), -16, 1}};
    window.FrameTask().Visible = true;
    window.SetTimerBackupEnabled(true);
    window.SetTimerBackupTag(QStringLiteral("2"));
    addVoucher(16, 1, QDateTime(QDate(2025, 6, 6), QTime(9, 0)));
    window.TimerBackup_Timer();
    QCOMPARE(window.lblTskNo[0].Caption, QStringLiteral("1"));
    QCOMPARE(window.TimerBackupTag(), QStringLiteral("0"));
    addVoucher(16, 1, QDateTime(QDate(2025, 6, 7), QTime(9, 0)));
    window.TimerBackup_Timer();
    QCOMPARE(window.lblTskNo[0].Caption, QStringLiteral("2"));
    QVERIFY(window.TimerBackupEnabled());

    // A first task that counts only on demand leaves the timer nothing to do.
    m_desk->session.CompanyWindow.tasks = {CompanyTask{QStringLiteral("Web Orders"), 16, 1}};
    window.TimerBackup_Timer();
    QVERIFY(!window.TimerBackupEnabled());
}

void TestCompanyDashboard::timerWithNothingToKeepCurrentSwitchesOff()
{
    frmcname& window = w();
    window.SetTimerBackupEnabled(true);
    window.SetTimerBackupTag(QStringLiteral("2"));
    window.TimerBackup_Timer();
    QVERIFY(!window.TimerBackupEnabled());
    QCOMPARE(window.TimerBackupTag(), QStringLiteral("2"));
    QCOMPARE(dashboardCounts(), (QStringList{"", "", "", "", ""}));
}

void TestCompanyDashboard::aFailingRefreshIsToldOnceAndTriedAgain()
{
    frmcname& window = w();
    window.SaveWebOrderHeader = [](const Db& con, up_SaveVoucherParams& header) { return up_SaveVoucher(con, header); };
    // A server row the dashboard cannot use: a folder that is not there, or a password kept
    // only scrambled.
    company().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, LID1, SzRange, RF1, RF2) "
                                  "VALUES ('SERVER', 'Web Orders', 'SERVERWeb Orders', 16, ?, 'orders', ?)"),
                   {CompanyDesk::onServer() ? QStringLiteral("shop.example") : QStringLiteral("/no/such/folder"),
                    Modulemetro::ScrambleText(QStringLiteral("s3cret!"))});
    const QString refusal = CompanyDesk::onServer()
        ? QStringLiteral("The password of the web-order server is not kept sealed. Enter it again in the server's settings.")
        : QStringLiteral("The web-order server \"/no/such/folder\" is no folder of this computer.");
    window.lblDBNo[0].Caption = QStringLiteral("7");
    showDashboard();
    QCOMPARE(m_desk->ui.messages(), QStringList{refusal});
    // The failure ended the refresh before the count.
    QCOMPARE(window.lblDBNo[0].Caption, QStringLiteral("7"));

    // Every fourth tick tries again, and then every tick, without a word.
    for (int tick = 0; tick < 6; ++tick)
        window.TimerBackup_Timer();
    QCOMPARE(window.TimerBackupTag(), QStringLiteral("3"));
    QCOMPARE(m_desk->ui.messages().size(), 1);
    QVERIFY(window.TimerBackupEnabled());

    // Put right, the next tick refreshes; failing again later is told again.
    company().exec(QStringLiteral("DELETE FROM Reference WHERE Ref = 'SERVER'"));
    window.TimerBackup_Timer();
    QCOMPARE(window.lblDBNo[0].Caption, QStringLiteral("0"));
    QCOMPARE(window.TimerBackupTag(), QStringLiteral("0"));
    company().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, LID1, SzRange, RF1, RF2) "
                                  "VALUES ('SERVER', 'Web Orders', 'SERVERWeb Orders', 16, ?, 'orders', ?)"),
                   {CompanyDesk::onServer() ? QStringLiteral("shop.example") : QStringLiteral("/no/such/folder"),
                    Modulemetro::ScrambleText(QStringLiteral("s3cret!"))});
    for (int tick = 0; tick < 8; ++tick)
        window.TimerBackup_Timer();
    QCOMPARE(m_desk->ui.messages(), (QStringList{refusal, refusal}));
}

void TestCompanyDashboard::taskCountsOverEveryDate()
{
    frmcname& window = w();
    m_desk->session.CompanyWindow.tasks = {CompanyTask{QStringLiteral("Web Orders"), -16, 1},
                                           CompanyTask{QStringLiteral("Never counted"), 16, 0},
                                           CompanyTask{QStringLiteral("Confirmed"), 18, 13}};
    window.lblTskNo[1].Caption = QStringLiteral("as it was");
    addVoucher(16, 1, QDateTime(QDate(2019, 1, 1), QTime(9, 0)));
    addVoucher(16, 1, QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
    addVoucher(16, 12, QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
    addVoucher(18, 13, QDateTime(QDate(2030, 6, 1), QTime(9, 0)));
    window.RefreshTaskCounts();
    QCOMPARE(window.lblTskNo[0].Caption, QStringLiteral("2"));
    QCOMPARE(window.lblTskNo[1].Caption, QStringLiteral("as it was"));
    QCOMPARE(window.lblTskNo[2].Caption, QStringLiteral("1"));
}

void TestCompanyDashboard::refreshPictureRecountsOnceAtATime()
{
    frmcname& window = w();
    m_desk->session.CompanyWindow.tasks = {CompanyTask{QStringLiteral("Web Orders"), -16, 1}};
    addVoucher(16, 1, QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
    // While a recount is under way the picture does nothing.
    window.ImgRefreshBorder = true;
    window.ImgRefresh_Click();
    QCOMPARE(window.lblTskNo[0].Caption, QString());
    window.ImgRefreshBorder = false;
    window.ImgRefresh_Click();
    QCOMPARE(window.lblTskNo[0].Caption, QStringLiteral("1"));
    QVERIFY(!window.ImgRefreshBorder);
    QCOMPARE(m_desk->ui.busyDepth(), 0);
}

void TestCompanyDashboard::taskTileClicks()
{
    frmcname& window = w();
    m_desk->session.CompanyWindow.tasks = {CompanyTask{QStringLiteral("Nothing"), 0, 0},
                                           CompanyTask{QStringLiteral("Web Orders"), -16, 1},
                                           CompanyTask{QStringLiteral("JSON"), 124, 0}};
    QStringList finder;
    window.OpenVoucherFinder = [&finder](qint32 defCode, const QString& status, const QString& caption) {
        finder << QStringLiteral("%1 %2 %3").arg(defCode).arg(status, caption);
    };
    window.lblTsk_Click(0);
    QCOMPARE(finder, QStringList());
    window.lblTsk_Click(1);
    QCOMPARE(finder, QStringList{"16 1 Web Orders"});
    QVERIFY(!window.bFromTask);

    // A menu id runs its command, as the main menu would: here the date frame.
    window.lblTsk_Click(2);
    QVERIFY(window.bFromTask);
    QCOMPARE(window.FrameTask().Tag, QStringLiteral("2"));
    QVERIFY(window.FrameDate.Visible);
    QCOMPARE(window.FrameDate.Tag, QStringLiteral("124"));
    window.cmdDate_Click(1);
    QVERIFY(!window.FrameDate.Visible);
}

void TestCompanyDashboard::aCompanyThatUsesTheDashboardOpensOnIt()
{
    addVoucher(16, 1, QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
    company().exec(QStringLiteral("UPDATE _Features SET FeatEnabled = 1 WHERE FeatID = 39"));
    frmcname& window = w();
    window.ExitCompany();
    window.cmbcname.ListIndex = int(window.cmbcname.Items.indexOf(kCompany));
    window.cmbcnameText = kCompany;
    window.cmbcname_Click();
    window.passwordBox.setText(QStringLiteral("pw1"));
    window.cmdOkAcct_Click();
    QVERIFY(window.IsCompanyOpen());
    company().exec(QStringLiteral("UPDATE _Features SET FeatEnabled = 0 WHERE FeatID = 39"));

    // Beside the main menu, below the tasks, counted, and the timer keeps it current.
    QVERIFY(window.FrameDashB().Visible);
    QVERIFY(!window.FrameInfo().Visible);
    QCOMPARE(window.FrameDashB().Left, window.FrameMenu().Left + window.FrameMenu().Width);
    QCOMPARE(dashboardCounts(), (QStringList{"1", "0", "0", "0", "0"}));
    QVERIFY(window.TimerBackupEnabled());
    QCOMPARE(window.TimerBackupTag(), QStringLiteral("0"));

    // The menu's next level hides it again, as every build of a level does.
    window.cmdMenu_Click(0);
    QVERIFY(!window.FrameMenu().Tag.isEmpty());
    QVERIFY(!window.FrameDashB().Visible);
}

VELTO_DB_TEST_MAIN(TestCompanyDashboard)
#include "tst_companydashboard.moc"
