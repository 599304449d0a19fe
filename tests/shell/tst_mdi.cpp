#include "common/ContextIDs_QRC_Help.h"
#include "core/App.h"
#include "core/InstallationSettings.h"
#include "platform/Registry.h"
#include "shell/FakeCompanyWindow.h"
#include "shell/frmAbout.h"
#include "shell/MDI.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

// The main window's own behaviour: its first activation, the busy countdown, quick support,
// the web site, the help file and the company window's dashboard switch.
class TestMDI : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstActivationOpensTheCompanyWindowOnce();
    void withoutACompanyWindowThePanelStillOffersExit();
    void exitAsksBeforeEndingTheProgram_data();
    void exitAsksBeforeEndingTheProgram();
    void closeRequestsAreRefused();
    void busyCountdownStopsOnTheTickAfterZero();
    void busyTimerRunsByItself();
    void quickSupport_data();
    void quickSupport();
    void webSite_data();
    void webSite();
    void aboutOpensModally();
    void helpFilePath_data();
    void helpFilePath();
    void showHelpOpensOnlyPagesOfTheManual();
    void dashboardSwitchTwiceReturnsToTheInformationLayout();

private:
    FakeCompanyWindow* openCompanyWindow();
    void addFile(const QString& name, const QByteArray& bytes = "tool");

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<FormRegistry> m_forms;
    std::unique_ptr<MDI> m_mdi;
    std::unique_ptr<App> m_app;
};

void TestMDI::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = std::make_unique<Session>();
    m_session->DataFolder = m_dir->filePath(QStringLiteral("data"));
    QDir().mkpath(m_session->DataFolder);
    m_ui = std::make_unique<ScriptedUi>();
    m_forms = std::make_unique<FormRegistry>(*m_ui);
    m_mdi = std::make_unique<MDI>();
    m_app = std::make_unique<App>(App{*m_session, *m_ui, *m_forms, *m_mdi});
    m_mdi->setApp(*m_app);
    m_mdi->MDIForm_Load();
    InstallationSettings::setSupportToolName(QStringLiteral("VeltoQS"));
    InstallationSettings::setProductWebSite(QString());
    Registry::DeleteSetting(Registry::kApplication, QStringLiteral("Settings"), MDI::kSupportToolHashSetting);
}

void TestMDI::cleanup()
{
    m_app.reset();
    m_mdi.reset();
    m_forms.reset();
    m_ui.reset();
    m_session.reset();
    m_dir.reset();
}

FakeCompanyWindow* TestMDI::openCompanyWindow()
{
    m_forms->registerForm(CompanyWindow::kFormName, [] { return std::make_unique<FakeCompanyWindow>(); });
    m_mdi->MDIForm_Activate();
    return dynamic_cast<FakeCompanyWindow*>(m_forms->find(CompanyWindow::kFormName));
}

void TestMDI::addFile(const QString& name, const QByteArray& bytes)
{
    QFile f(QDir(m_session->DataFolder).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void TestMDI::firstActivationOpensTheCompanyWindowOnce()
{
    QVERIFY(openCompanyWindow());
    // A child window closed and the main window active again.
    m_mdi->MDIForm_Activate();
    m_mdi->MDIForm_Activate();
    QCOMPARE(m_ui->formEvents(), QStringList{QStringLiteral("show frmcname")});
    // The company window fills the panel itself.
    QCOMPARE(m_mdi->Lbl.size(), 1);
}

void TestMDI::withoutACompanyWindowThePanelStillOffersExit()
{
    QSignalSpy panel(m_mdi.get(), &MDI::panelChanged);
    m_mdi->MDIForm_Activate();
    QCOMPARE(m_ui->formEvents(), QStringList());
    QCOMPARE(m_mdi->Lbl.size(), MDI::kPanelLastLabel + 1);
    QCOMPARE(m_mdi->Lbl.first().Caption, QStringLiteral("F1: Help"));
    QCOMPARE(m_mdi->Lbl.last().Caption, QStringLiteral("Exit"));
    QCOMPARE(panel.count(), 1);
}

void TestMDI::exitAsksBeforeEndingTheProgram_data()
{
    QTest::addColumn<int>("label");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Exit, Yes") << MDI::kPanelLastLabel << true << int(Ui::Answer::Yes) << true;
    QTest::newRow("Exit, No") << MDI::kPanelLastLabel << true << int(Ui::Answer::No) << false;
    QTest::newRow("another label asks nothing") << 27 << false << 0 << false;
    QTest::newRow("help label asks nothing") << 0 << false << 0 << false;
}

void TestMDI::exitAsksBeforeEndingTheProgram()
{
    QFETCH(int, label);
    QFETCH(bool, asked);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    m_mdi->RefreshToolBar(QStringLiteral("SelectCo"), 0);
    if (asked)
        m_ui->answer(Ui::Answer(answer));
    QSignalSpy end(m_mdi.get(), &MDI::endRequested);
    QSignalSpy click(m_mdi.get(), &MDI::labelClicked);
    m_mdi->Lbl_Click(label);
    m_mdi->Lbl_DblClick(label);
    QCOMPARE(click.count(), 1);
    QCOMPARE(click.first().first().toInt(), label);
    QCOMPARE(end.count(), ends ? 1 : 0);
    if (asked) {
        QCOMPARE(m_ui->questions(), QStringList{QStringLiteral("Do you want to CLOSE Application?")});
        QCOMPARE(m_ui->shown().last().icon, Ui::Icon::Critical);
    } else {
        QCOMPARE(m_ui->questions(), QStringList());
    }
}

void TestMDI::closeRequestsAreRefused()
{
    QVERIFY(!m_mdi->MDIForm_QueryUnload());
    QVERIFY(!m_mdi->MDIForm_Unload());
    QSignalSpy end(m_mdi.get(), &MDI::endRequested);
    m_mdi->EndProgram();
    QCOMPARE(end.count(), 1);
}

void TestMDI::busyCountdownStopsOnTheTickAfterZero()
{
    m_session->BusyTicks = 5;
    m_mdi->Timer1.start();
    for (int tick = 1; tick <= 5; ++tick) {
        m_mdi->Timer1_Timer();
        QCOMPARE(m_session->BusyTicks, qint16(5 - tick));
        QVERIFY(m_mdi->Timer1.isActive());
    }
    m_mdi->Timer1_Timer();
    QCOMPARE(m_session->BusyTicks, qint16(0));
    QVERIFY(!m_mdi->Timer1.isActive());
    // Never below zero, however often it ticks.
    m_mdi->Timer1_Timer();
    QCOMPARE(m_session->BusyTicks, qint16(0));
}

void TestMDI::busyTimerRunsByItself()
{
    QCOMPARE(m_mdi->Timer1.interval(), 1000);
    QVERIFY(!m_mdi->Timer1.isActive());
    m_mdi->Timer1.setInterval(5);
    m_mdi->AddBusyTicks(3);
    QCOMPARE(m_session->BusyTicks, qint16(3));
    QVERIFY(m_mdi->Timer1.isActive());
    QTRY_VERIFY(!m_mdi->Timer1.isActive());
    QCOMPARE(m_session->BusyTicks, qint16(0));
}

void TestMDI::quickSupport_data()
{
    QTest::addColumn<QString>("toolName");
    QTest::addColumn<QStringList>("files");       // in the data folder before the click
    QTest::addColumn<bool>("companyWindow");
    QTest::addColumn<int>("download");            // -1 none asked, 0 fails, 1 writes the tool, 2 finds nothing
    QTest::addColumn<QString>("pinnedHash");      // "good": the tool's own
    QTest::addColumn<QString>("opened");          // file opened, relative to the data folder
    QTest::addColumn<int>("downloads");
    QTest::addColumn<QString>("message");         // the start of the message shown, if any
    QTest::addColumn<bool>("downloadKept");

    const QString none;
    QTest::newRow("tool present") << "VeltoQS" << QStringList{"VeltoQS.exe", "VeltoQS.zip"} << true << -1 << none
                                  << "VeltoQS.exe" << 0 << none << true;
    QTest::newRow("archive when the program is missing")
        << "VeltoQS" << QStringList{"VeltoQS.zip", "BrelvokQS.exe"} << true << -1 << none << "VeltoQS.zip" << 0
        << none << false;
    QTest::newRow("the fallback tool") << "VeltoQS" << QStringList{"BrelvokQS.exe"} << true << -1 << none
                                       << "BrelvokQS.exe" << 0 << none << false;
    QTest::newRow("nothing to download through") << "VeltoQS" << QStringList() << false << -1 << none << none << 0
                                                 << "The quick support tool VeltoQS.exe is not in" << false;
    QTest::newRow("download verified") << "VeltoQS" << QStringList() << true << 1 << "good" << "VeltoQS.exe" << 1
                                       << none << true;
    QTest::newRow("download with another checksum")
        << "VeltoQS" << QStringList() << true << 1 << QString(64, u'0') << none << 1
        << "The downloaded quick support tool could not be verified" << false;
    QTest::newRow("download with no checksum set") << "VeltoQS" << QStringList() << true << 1 << none << none << 1
                                                   << "The downloaded quick support tool could not be verified"
                                                   << false;
    QTest::newRow("download failed") << "VeltoQS" << QStringList() << true << 0 << "good" << none << 1 << none
                                     << false;
    QTest::newRow("service had no such file") << "VeltoQS" << QStringList() << true << 2 << "good" << none << 1
                                              << none << false;
    QTest::newRow("a name that leaves the folder") << "../VeltoQS" << QStringList() << true << -1 << none << none
                                                   << 0 << "The quick support tool ../VeltoQS.exe is not in"
                                                   << false;
}

void TestMDI::quickSupport()
{
    QFETCH(QString, toolName);
    QFETCH(QStringList, files);
    QFETCH(bool, companyWindow);
    QFETCH(int, download);
    QFETCH(QString, pinnedHash);
    QFETCH(QString, opened);
    QFETCH(int, downloads);
    QFETCH(QString, message);
    QFETCH(bool, downloadKept);

    const QByteArray tool = "the support tool";
    InstallationSettings::setSupportToolName(toolName);
    if (!pinnedHash.isEmpty()) {
        const QString hash = pinnedHash == u"good"
            ? QString::fromLatin1(QCryptographicHash::hash(tool, QCryptographicHash::Sha256).toHex().toUpper())
            : pinnedHash;
        Registry::SaveSetting(Registry::kApplication, QStringLiteral("Settings"), MDI::kSupportToolHashSetting, hash);
    }
    for (const QString& f : files)
        addFile(f);
    // A program beside the data folder must never be reached through the setting.
    QFile outside(m_dir->filePath(QStringLiteral("VeltoQS.exe")));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.close();

    FakeCompanyWindow* co = nullptr;
    QStringList asked;
    if (companyWindow) {
        co = openCompanyWindow();
        QVERIFY(co);
        co->download = [&](QString& folder, QString& name, QString& extension) {
            asked = QStringList{folder, name, extension};
            if (download == 1) {
                QFile f(QDir(folder).filePath(name + extension));
                if (!f.open(QIODevice::WriteOnly))
                    return false;
                f.write(tool);
            }
            return download != 0;
        };
    } else {
        m_mdi->MDIForm_Activate();
    }

    m_mdi->lblQS_Click();

    QCOMPARE(m_ui->opened(),
             opened.isEmpty() ? QStringList() : QStringList{QDir(m_session->DataFolder).filePath(opened)});
    QCOMPARE(co ? co->downloads : 0, downloads);
    if (downloads > 0)
        QCOMPARE(asked, (QStringList{m_session->DataFolder, toolName, QStringLiteral(".exe")}));
    if (message.isEmpty()) {
        QCOMPARE(m_ui->messages(), QStringList());
    } else {
        QCOMPARE(m_ui->messages().size(), 1);
        QVERIFY2(m_ui->messages().first().startsWith(message), qPrintable(m_ui->messages().first()));
    }
    if (downloads > 0)
        QCOMPARE(QFile::exists(QDir(m_session->DataFolder).filePath(QStringLiteral("VeltoQS.exe"))), downloadKept);
    QCOMPARE(m_ui->busyDepth(), 0);
}

void TestMDI::webSite_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("opened");
    QTest::newRow("web address") << "https://www.veltoerp.example/" << "https://www.veltoerp.example/";
    QTest::newRow("plain http") << "http://veltoerp.example" << "http://veltoerp.example";
    QTest::newRow("none set") << "" << "";
    QTest::newRow("a local program") << "file:///usr/bin/xterm" << "";
    QTest::newRow("a path") << "/usr/bin/xterm" << "";
}

void TestMDI::webSite()
{
    QFETCH(QString, setting);
    QFETCH(QString, opened);
    InstallationSettings::setProductWebSite(setting);
    m_mdi->ImageLogo_DblClick();
    QCOMPARE(m_ui->opened(), opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(m_ui->busyDepth(), 0);
}

void TestMDI::aboutOpensModally()
{
    QString caption;
    m_ui->onModal(MDI::kAboutForm, [&](FormModel& form) {
        caption = form.Caption();
        QVERIFY(dynamic_cast<frmAbout*>(&form));
    });
    m_mdi->LblAbout_Click();
    QCOMPARE(m_ui->formEvents(), QStringList{QStringLiteral("show modal frmAbout")});
    QCOMPARE(caption, QStringLiteral("About VeltoERP"));
}

void TestMDI::helpFilePath_data()
{
    QTest::addColumn<QString>("dataFolder");
    QTest::addColumn<QString>("helpFile");
    QTest::newRow("no separator at the end") << "/srv/velto" << "/srv/velto/UserManual_VeltoERP";
    QTest::newRow("separator at the end") << "/srv/velto/" << "/srv/velto/UserManual_VeltoERP";
    QTest::newRow("backslash at the end") << "C:\\Velto\\" << "C:\\Velto\\UserManual_VeltoERP";
    QTest::newRow("blanks around") << "  /srv/velto/ " << "/srv/velto/UserManual_VeltoERP";
}

void TestMDI::helpFilePath()
{
    QFETCH(QString, dataFolder);
    QFETCH(QString, helpFile);
    m_session->DataFolder = dataFolder;
    ContextIDs_QRC::SetHelpFile(*m_session);
    QCOMPARE(m_session->HelpFile, helpFile);
}

void TestMDI::showHelpOpensOnlyPagesOfTheManual()
{
    ContextIDs_QRC::SetHelpFile(*m_session);
    const QDir manual(m_session->HelpFile);
    QVERIFY(QDir().mkpath(manual.path()));
    for (const QString& page : {QStringLiteral("Shortcuts.htm"), QStringLiteral("index.htm")}) {
        QFile f(manual.filePath(page));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    addFile(QStringLiteral("secret.htm"));

    ContextIDs_QRC::ShowHelp(*m_ui, m_session->HelpFile, QStringLiteral("Shortcuts.htm"));
    ContextIDs_QRC::ShowHelp(*m_ui, m_session->HelpFile);
    ContextIDs_QRC::ShowHelp(*m_ui, m_session->HelpFile, QStringLiteral("Missing.htm"));
    ContextIDs_QRC::ShowHelp(*m_ui, m_session->HelpFile, QStringLiteral("../secret.htm"));
    ContextIDs_QRC::ShowHelp(*m_ui, QString(), QStringLiteral("Shortcuts.htm"));
    QCOMPARE(m_ui->opened(), (QStringList{manual.filePath(QStringLiteral("Shortcuts.htm")),
                                          manual.filePath(QStringLiteral("index.htm"))}));
    QCOMPARE(m_ui->messages(), QStringList());
}

void TestMDI::dashboardSwitchTwiceReturnsToTheInformationLayout()
{
    FakeCompanyWindow* co = openCompanyWindow();
    QVERIFY(co);
    m_mdi->ScreenWidth = 19200;
    m_mdi->ScreenHeight = 12000;

    m_mdi->ToggleDashB();
    QVERIFY(co->dashboard.Visible);
    QVERIFY(!co->info.Visible);
    QCOMPARE(co->menu.Left, 0);
    // Right of the menu, below the task panel, running past the window's edges.
    QCOMPARE(co->dashboard.Left, 6000);
    QCOMPARE(co->dashboard.Top, 910);
    QCOMPARE(co->dashboard.Width, 18000 + 6000);
    QCOMPARE(co->dashboard.Height, 9000);
    QCOMPARE(co->dashboard.BackColor, co->BackColor());
    QCOMPARE(co->dashboardRefreshes, 1);
    QVERIFY(co->timerOn);
    QCOMPARE(co->timerTag, QStringLiteral("0"));

    m_mdi->ToggleDashB();
    QVERIFY(!co->dashboard.Visible);
    QVERIFY(co->info.Visible);
    QVERIFY(!co->timerOn);
    QCOMPARE(co->menu.Left, (19200 - 6000) / 3);
    QCOMPARE(co->menu.Top, (12000 - 5000) / 6);
    QCOMPARE(co->selAcct.Left, co->menu.Left);
    QCOMPARE(co->selAcct.Top, co->menu.Top);
    QCOMPARE(co->dashboardRefreshes, 1);
    QCOMPARE(co->framesChanged, 2);
}

VELTO_TEST_MAIN(TestMDI)
#include "tst_mdi.moc"
