#include "core/App.h"
#include "core/Connections.h"
#include "core/InstallationSettings.h"
#include "core/PathConfig.h"
#include "platform/KeyCodes.h"
#include "platform/Registry.h"
#include "platform/SecretBox.h"
#include "platform/TextFile.h"
#include "shell/frmLogin.h"
#include "shell/MDI.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>

using namespace KeyCodes;

namespace {

// The company window as far as the login window's host mode reaches it: its back colour.
class CompanyStub final : public FormModel {
public:
    CompanyStub() : FormModel(QStringLiteral("frmcname")) {}
};

struct Window {
    QTemporaryDir program;
    Session session;
    ScriptedUi ui;
    FormRegistry forms{ui};
    MDI mdi;
    App app{session, ui, forms, mdi};
    frmLogin login{app, program.path()};

    void writeConfig(const QString& text)
    {
        QString error;
        QVERIFY2(TextFile::write(program.filePath(QStringLiteral("path.config")), text, TextFile::Bom::Without, error),
                 qPrintable(error));
    }
};

void clearRegistry()
{
    for (const QString& key : {QStringLiteral("ServerName"), QStringLiteral("UserID")})
        Registry::DeleteSetting(Registry::kApplication, QStringLiteral("Install"), key);
}

} // namespace

// The login window before anyone logs in: path.config and the registry fill it, its keys
// move and fill the boxes; after the login it hosts small dialogs such as the code frame.
class TestLoginWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void pathConfigLines_data();
    void pathConfigLines();
    void startUpSettings_data();
    void startUpSettings();
    void keysOfTheLoginBoxes();
    void whoOpensTheServerList();
    void serverListEntries();
    void onlyTheSuperUserTicksWindowsAuthentication();
    void cancelClosesWithoutALogin();
    void supportLink();
    void hostsTheCodeFrameOverTheCompanyWindow();
};

void TestLoginWindow::init()
{
    clearRegistry();
    InstallationSettings::setDefaultServerPassword(QString());
    InstallationSettings::setDownloadAddress(QString());
}

void TestLoginWindow::pathConfigLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");
    QTest::newRow("key in any case") << "loc=D:\\Books\\" << "LOC" << true << "D:\\Books\\";
    QTest::newRow("any separator") << "USR:Ravi" << "usr" << true << "Ravi";
    QTest::newRow("blank separator, value trimmed") << "SRV  PC1   " << "SRV" << true << "PC1";
    QTest::newRow("three letters only") << "REP" << "REP" << false << "";
    QTest::newRow("three letters and blanks") << "REP   \r\n" << "REP" << false << "";
    QTest::newRow("key without value") << "REP=" << "REP" << true << "";
    QTest::newRow("leading blank hides the key") << " LOC=D:\\Books" << "LOC" << false << "";
    QTest::newRow("later line wins") << "DBT=SQL2K\r\nDBT=LOCALDB\r\n" << "DBT" << true << "LOCALDB";
    QTest::newRow("empty later line wins") << "DBT=SQL2K\nDBT=\n" << "DBT" << true << "";
    QTest::newRow("unknown key kept apart") << "XYZ=1\nLOC=/d" << "LOC" << true << "/d";
    QTest::newRow("value keeps inner blanks") << "LOC=/my books/x " << "LOC" << true << "/my books/x";
}

void TestLoginWindow::pathConfigLines()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(bool, present);
    QFETCH(QString, value);
    const PathConfig config = PathConfig::parse(text);
    QCOMPARE(config.contains(key), present);
    QCOMPARE(config.value(key).value_or(QStringLiteral("<none>")), present ? value : QStringLiteral("<none>"));
}

void TestLoginWindow::startUpSettings_data()
{
    QTest::addColumn<QString>("config");  // "-" for no file
    QTest::addColumn<QString>("registryServer");
    QTest::addColumn<QString>("dataFolder");  // "<p>" is the program folder
    QTest::addColumn<QString>("reportsFolder");
    QTest::addColumn<QString>("addOnFolder");
    QTest::addColumn<QString>("serverBox");
    QTest::addColumn<bool>("serverMarked");
    QTest::addColumn<QString>("userBox");
    QTest::addColumn<QString>("dbKind");
    QTest::addColumn<bool>("secondScheme");

    QTest::newRow("no file, no registry")
        << "-" << "" << "<p>" << "<p>/Reports" << "<p>/_Add" << "(LocalDB)\\MSSQLLocalDB" << false << "Velto" << "" << false;
    QTest::newRow("data folder with its separator")
        << "loc=/srv/books/" << "" << "/srv/books" << "/srv/books/Reports" << "/srv/books/_Add"
        << "(LocalDB)\\MSSQLLocalDB" << false << "Velto" << "" << false;
    QTest::newRow("relative data folder is the program's")
        << "LOC=data" << "" << "<p>/data" << "<p>/data/Reports" << "<p>/data/_Add" << "(LocalDB)\\MSSQLLocalDB" << false
        << "Velto" << "" << false;
    QTest::newRow("REP alone skipped, REP= empty")
        << "REP\nADD=\nREP=" << "" << "<p>" << "<p>/Reports" << "<p>/_Add" << "(LocalDB)\\MSSQLLocalDB" << false << "Velto"
        << "" << false;
    QTest::newRow("folders given, not trimmed")
        << "REP=/r/\nADD=/a/\nLOC=/d" << "" << "/d" << "/r/" << "/a/" << "(LocalDB)\\MSSQLLocalDB" << false << "Velto" << ""
        << false;
    QTest::newRow("blank-led line ignored")
        << " LOC=/d" << "" << "<p>" << "<p>/Reports" << "<p>/_Add" << "(LocalDB)\\MSSQLLocalDB" << false << "Velto" << ""
        << false;
    QTest::newRow("SRV= marks an empty box, registry fills it")
        << "SRV=" << "PC9" << "<p>" << "<p>/Reports" << "<p>/_Add" << "PC9" << true << "Velto" << "" << false;
    QTest::newRow("server and user from the file")
        << "SRV=PC1\nUSR:Ravi" << "PC9" << "<p>" << "<p>/Reports" << "<p>/_Add" << "PC1" << true << "Ravi" << "" << false;
    QTest::newRow("registry server") << "-" << "PC9" << "<p>" << "<p>/Reports" << "<p>/_Add" << "PC9" << false << "Velto"
                                     << "" << false;
    QTest::newRow("second DBT wins") << "DBT=SQL2K\nDBT=LOCALDB" << "" << "<p>" << "<p>/Reports" << "<p>/_Add"
                                     << "(LocalDB)\\MSSQLLocalDB" << false << "Velto" << "LOCALDB" << false;
    QTest::newRow("BGR=lc is not LC") << "BGR=lc" << "" << "<p>" << "<p>/Reports" << "<p>/_Add"
                                      << "(LocalDB)\\MSSQLLocalDB" << false << "Velto" << "" << false;
    QTest::newRow("BGR=LC") << "BGR=LC" << "" << "<p>" << "<p>/Reports" << "<p>/_Add" << "(LocalDB)\\MSSQLLocalDB" << false
                            << "Velto" << "" << true;
}

void TestLoginWindow::startUpSettings()
{
    QFETCH(QString, config);
    QFETCH(QString, registryServer);
    QFETCH(QString, dataFolder);
    QFETCH(QString, reportsFolder);
    QFETCH(QString, addOnFolder);
    QFETCH(QString, serverBox);
    QFETCH(bool, serverMarked);
    QFETCH(QString, userBox);
    QFETCH(QString, dbKind);
    QFETCH(bool, secondScheme);

    Window w;
    if (config != u"-")
        w.writeConfig(config);
    if (!registryServer.isEmpty())
        Registry::SaveSetting(Registry::kApplication, QStringLiteral("Install"), QStringLiteral("ServerName"), registryServer);
    w.session.DBKind = QStringLiteral("left from before");
    w.login.Form_Load();

    const QString p = w.program.path();
    auto expand = [&](QString s) { return s.replace(QStringLiteral("<p>"), p); };
    QCOMPARE(w.session.DataFolder, expand(dataFolder));
    QCOMPARE(w.session.ReportsFolder, expand(reportsFolder));
    QCOMPARE(w.session.AddOnFolder, expand(addOnFolder));
    QCOMPARE(w.login.txtLogin[0].Text, serverBox);
    QCOMPARE(w.login.txtLogin[0].Tag == u"path", serverMarked);
    QCOMPARE(w.login.txtLogin[1].Text, userBox);
    QCOMPARE(w.login.txtLogin[2].Text, QString());
    QCOMPARE(w.session.DBKind, dbKind);
    QCOMPARE(w.session.SchemeBackColor, secondScheme ? QColor(212, 208, 200) : QColor(0, 128, 128));
    QCOMPARE(w.session.SchemeForeColor, secondScheme ? QColor(64, 64, 64) : QColor(255, 255, 255));
    QCOMPARE(w.session.CompanyWindow.lightScheme, secondScheme);
    QVERIFY(w.login.LoginMode);
    QCOMPARE(w.login.Caption(), QStringLiteral("Logon to SQL Server"));
    QVERIFY(w.login.FrameLogin.Visible);
    QVERIFY(!w.login.FrameServer.Visible);
    QCOMPARE(w.login.Width, frmLogin::kFrameLoginWidth + 250);
    QCOMPARE(w.login.Height, frmLogin::kFrameLoginHeight + 400);
    // Nothing is written back at start-up.
    QCOMPARE(Registry::GetSetting(Registry::kApplication, QStringLiteral("Install"), QStringLiteral("UserID")), QString());
    w.login.Form_Activate();
    QCOMPARE(w.login.focusedControl(), QStringLiteral("txtLogin(2)"));
}

void TestLoginWindow::keysOfTheLoginBoxes()
{
    Window w;
    w.login.Form_Load();
    auto& box = w.login.txtLogin;
    box[0].Text = QStringLiteral("PC1");
    box[1].Text = QStringLiteral("Ravi");

    // Enter steps on and selects the next box's text.
    QVERIFY(w.login.txtLogin_KeyDown(0, vbKeyReturn, 0));
    QCOMPARE(w.login.focusedControl(), QStringLiteral("txtLogin(1)"));
    QCOMPARE(box[1].SelStart, 0);
    QCOMPARE(box[1].SelLength, 4);
    // Backspace at the start of the selected user box deletes nothing and steps back.
    QVERIFY(w.login.txtLogin_KeyPress(1, vbKeyBack));
    QCOMPARE(w.login.focusedControl(), QStringLiteral("txtLogin(0)"));
    QCOMPARE(box[1].Text, QStringLiteral("Ravi"));
    // ... but not past the server box, and not when the caret is further in.
    QVERIFY(w.login.txtLogin_KeyPress(0, vbKeyBack));
    QCOMPARE(w.login.focusedControl(), QStringLiteral("txtLogin(0)"));
    box[1].SelStart = 2;
    box[1].SelLength = 0;
    QVERIFY(!w.login.txtLogin_KeyPress(1, vbKeyBack));

    // The server box's shortcuts, with Ctrl or Alt and Shift allowed.
    QVERIFY(w.login.txtLogin_KeyDown(0, vbKeyLetter('L'), vbCtrlMask));
    QCOMPARE(box[0].Text, Modulemetro::kLocalDbServer);
    QCOMPARE(box[0].SelLength, int(box[0].Text.size()));
    QVERIFY(w.login.txtLogin_KeyDown(0, vbKeyLetter('E'), vbAltMask | vbShiftMask));
    QCOMPARE(box[0].Text, Modulemetro::GetPCName() + QStringLiteral("\\SQLExpress"));
    QVERIFY(!w.login.txtLogin_KeyDown(0, vbKeyLetter('L'), 0));
    QVERIFY(!w.login.txtLogin_KeyDown(1, vbKeyLetter('L'), vbCtrlMask));

    // No key types a stored password into a box.
    InstallationSettings::setDefaultServerPassword(QStringLiteral("Adm!n"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(!w.login.txtLogin_KeyDown(i, vbKeyLetter('Q'), vbCtrlMask | vbShiftMask));
    QCOMPARE(box[2].Text, QString());

    // The utility key gives an ordinary user nothing, not even a connection.
    QVERIFY(w.login.txtLogin_KeyDown(2, vbKeyF(2), vbShiftMask));
    QVERIFY(!w.session.ServerConnection.isOpen());
    QVERIFY(w.ui.messages().isEmpty());

    // Enter in the password box presses Login.
    box[0].Text = QStringLiteral("  ");
    QVERIFY(w.login.txtLogin_KeyDown(2, vbKeyReturn, 0));
    QCOMPARE(w.ui.messages(), QStringList{QStringLiteral("Server Name?")});
    QCOMPARE(w.login.focusedControl(), QStringLiteral("txtLogin(0)"));
}

void TestLoginWindow::onlyTheSuperUserTicksWindowsAuthentication()
{
    Window w;
    w.login.Form_Load();
    InstallationSettings::setDefaultServerPassword(QStringLiteral("Adm!n"));
    w.login.txtLogin[1].Text = QStringLiteral("Ravi");
    w.login.txtLogin[2].Text = QStringLiteral("Adm!n");
    w.login.chkWindows.Value = true;
    w.login.chkWindows_Click();
    QCOMPARE(w.ui.beeps(), 1);
    QVERIFY(!w.login.chkWindows.Value);
    QVERIFY(w.login.txtLogin[1].Enabled);

    w.login.txtLogin[1].Text = QStringLiteral("sa");
    w.login.chkWindows.Value = true;
    w.login.chkWindows_Click();
    QVERIFY(w.login.chkWindows.Value);
    QVERIFY(!w.login.txtLogin[1].Enabled);
    QVERIFY(!w.login.txtLogin[2].Enabled);
    w.login.chkWindows.Value = false;
    w.login.chkWindows_Click();
    QVERIFY(w.login.txtLogin[1].Enabled);
    QVERIFY(w.login.txtLogin[2].Enabled);

    // With no secret configured there is no super-user at all.
    InstallationSettings::setDefaultServerPassword(QString());
    w.login.txtLogin[2].Text.clear();
    w.login.chkWindows.Value = true;
    w.login.chkWindows_Click();
    QVERIFY(!w.login.chkWindows.Value);
    QCOMPARE(w.ui.beeps(), 2);
}

void TestLoginWindow::cancelClosesWithoutALogin()
{
    Window w;
    w.login.Form_Load();
    w.login.txtLogin[2].Text = QStringLiteral("typed");
    w.login.CmdLogin_Click(1);
    QCOMPARE(w.ui.formEvents(), QStringList{QStringLiteral("close frmLogin")});
    QVERIFY(!w.login.LoggedIn());
    QVERIFY(w.ui.messages().isEmpty());
    QVERIFY(w.login.Form_QueryUnload());
}

void TestLoginWindow::supportLink()
{
    Window w;
    w.login.Form_Load();
    InstallationSettings::setSupportToolName(QStringLiteral("Helper"));
    const QString zip = QDir(w.session.DataFolder).filePath(QStringLiteral("Helper.zip"));

    w.ui.answer(Ui::Answer::No);
    w.login.lblQS_DblClick();
    QCOMPARE(w.ui.questions(), QStringList{QStringLiteral("'Helper' ,doesn't exist\nDo you want to Download it?")});
    QVERIFY(w.ui.opened().isEmpty());
    QCOMPARE(w.ui.busyDepth(), 0);

    // Yes opens the download page for the user; with none set he is told.
    w.ui.answer(Ui::Answer::Yes);
    w.login.lblQS_DblClick();
    QCOMPARE(w.ui.lastMessage(), QStringLiteral("No download address is set for 'Helper'."));
    InstallationSettings::setDownloadAddress(QStringLiteral("file:///bin/sh"));
    w.ui.answer(Ui::Answer::Yes);
    w.login.lblQS_DblClick();
    QVERIFY(w.ui.opened().isEmpty());
    InstallationSettings::setDownloadAddress(QStringLiteral("https://downloads.example/helper"));
    w.ui.answer(Ui::Answer::Yes);
    w.login.lblQS_DblClick();
    QCOMPARE(w.ui.opened(), QStringList{QStringLiteral("https://downloads.example/helper")});

    QFile f(zip);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    w.login.lblQS_DblClick();
    QCOMPARE(w.ui.opened().last(), zip);
    QCOMPARE(w.ui.busyDepth(), 0);
    InstallationSettings::setSupportToolName(QString());
}

void TestLoginWindow::hostsTheCodeFrameOverTheCompanyWindow()
{
    Window w;
    w.session.CurrentUserName = QStringLiteral("RAVI");
    w.session.SchemeBackColor = QColor(212, 208, 200);
    w.forms.registerForm(QStringLiteral("frmcname"), [] { return std::make_unique<CompanyStub>(); });
    w.forms.registerForm(QStringLiteral("frmLogin"), [&w] { return std::make_unique<frmLogin>(w.app, w.program.path()); });
    FormModel* company = w.forms.load(QStringLiteral("frmcname"));

    auto* host = w.forms.load<frmLogin>(QStringLiteral("frmLogin"));
    QVERIFY(!host->LoginMode);
    QCOMPARE(company->property("BackColor").value<QColor>(), QColor(Qt::white));
    // A host does not read the start-up settings again.
    QCOMPARE(host->txtLogin[0].Text, QString());

    w.session.AuthCode.clear();
    host->Init_AuthCode();
    QCOMPARE(host->Caption(), QStringLiteral("Auth. Code"));
    QVERIFY(host->FrameAuthCode.Visible);
    QVERIFY(!host->FrameLogin.Visible);
    QVERIFY(!host->FrameServer.Visible);
    QCOMPARE(host->WindowPlacement, frmLogin::Placement::CornerAtScreenCentre);
    QCOMPARE(host->Width, frmLogin::kFrameAuthCodeWidth + 250);
    // Frames go; the controls in them keep their own visibility.
    QVERIFY(host->txtLogin[0].Visible);

    // Escape leaves the code as the asking window left it.
    host->txtAuthCode.Text = QStringLiteral("99");
    QVERIFY(host->txtAuthCode_KeyDown(vbKeyEscape, 0));
    QCOMPARE(w.session.AuthCode, QString());
    // Enter on an empty box leaves it empty too.
    host->Init_AuthCode();
    QVERIFY(host->txtAuthCode_KeyDown(vbKeyReturn, 0));
    QCOMPARE(w.session.AuthCode, QString());
    host->Init_AuthCode();
    host->txtAuthCode.Text = QStringLiteral("4711");
    QVERIFY(!host->txtAuthCode_KeyDown(vbKeyLetter('A'), 0));
    QVERIFY(host->txtAuthCode_KeyDown(vbKeyReturn, 0));
    QCOMPARE(w.session.AuthCode, QStringLiteral("4711"));
    QCOMPARE(w.ui.formEvents().count(QStringLiteral("close frmLogin")), 3);

    // Leaving the host gives the company window its scheme colour back.
    QVERIFY(w.forms.unload(QStringLiteral("frmLogin")));
    QCOMPARE(company->property("BackColor").value<QColor>(), QColor(212, 208, 200));
}

namespace {

Db serverList(const Session& s)
{
    return Db::open(DbConnectionParams::sqlite(QDir(s.AddOnFolder).filePath(QStringLiteral("repdb2.db"))));
}

} // namespace

void TestLoginWindow::whoOpensTheServerList()
{
    Window w;
    w.login.Form_Load();
    auto& box = w.login.txtLogin;
    // The first look makes the local template with this computer's entry, which has no
    // password and so opens the list for nobody.
    box[0].Text = Modulemetro::GetPCName() + QStringLiteral("\\SQLExpress");
    box[1].Text = QStringLiteral("sa");
    w.login.lblServerSetup_Click();
    QCOMPARE(w.ui.beeps(), 1);
    QVERIFY(w.login.FrameLogin.Visible);
    QVERIFY(!w.login.FrameServer.Visible);
    serverList(w.session).exec(QStringLiteral("INSERT INTO server (sName, sUser, sPwd) VALUES ('Books-PC', 'ravi', ?)"),
                               {SecretBox::seal(QStringLiteral("r@vi"))});

    // The listed server (in any case), its login and that login's password open it.
    box[0].Text = QStringLiteral("BOOKS-pc");
    box[1].Text = QStringLiteral("Ravi");
    box[2].Text = QStringLiteral("wrong");
    w.login.lblServerSetup_Click();
    QCOMPARE(w.ui.beeps(), 2);
    QVERIFY(!w.login.FrameServer.Visible);
    box[2].Text = QStringLiteral("r@vi");
    w.login.lblServerSetup_Click();
    QVERIFY(w.login.FrameServer.Visible);
    QVERIFY(!w.login.FrameLogin.Visible);
    QVERIFY(!w.login.FrameServerAdd.Visible);
    QCOMPARE(w.login.focusedControl(), QStringLiteral("lstServer"));
    QCOMPARE(w.login.lstServer.Items.size(), 2);
    QVERIFY(w.login.lstServer.Items.contains(QStringLiteral("Books-PC")));
    QCOMPARE(w.login.Width, frmLogin::kFrameServerWidth + 250);
    QVERIFY(w.login.LoginMode);

    // The super-user opens it for any server, and only with the configured secret.
    Window other;
    other.login.Form_Load();
    other.login.txtLogin[0].Text = QStringLiteral("elsewhere");
    other.login.txtLogin[1].Text = QStringLiteral("SA");
    other.login.txtLogin[2].Text = QStringLiteral("Adm!n");
    other.login.lblServerSetup_Click();
    QVERIFY(!other.login.FrameServer.Visible);
    InstallationSettings::setDefaultServerPassword(QStringLiteral("Adm!n"));
    other.login.lblServerSetup_Click();
    QVERIFY(other.login.FrameServer.Visible);
    QVERIFY(other.ui.messages().isEmpty());
}

void TestLoginWindow::serverListEntries()
{
    Window w;
    w.login.Form_Load();
    InstallationSettings::setDefaultServerPassword(QStringLiteral("Adm!n"));
    w.login.txtLogin[1].Text = QStringLiteral("sa");
    w.login.txtLogin[2].Text = QStringLiteral("Adm!n");
    w.login.ShowServerSetup();
    QVERIFY(w.login.FrameServer.Visible);
    auto& box = w.login.txtServer;

    // Add, Save, Add, Save: two entries, and the box stays open after each.
    w.login.cmdServer_Click(0);
    QCOMPARE(w.login.FrameServerAdd.Caption, QStringLiteral("ADD"));
    QVERIFY(w.login.cmdServerSave.Enabled);
    box[0].Text = QStringLiteral(" Zeta ");
    box[1].Text = QStringLiteral("acct");
    box[2].Text = QStringLiteral("z-pass");
    w.login.cmdServer_Click(1);
    QVERIFY(w.login.FrameServerAdd.Visible);
    QVERIFY(!w.login.cmdServerSave.Enabled);
    w.login.cmdServer_Click(0);
    QCOMPARE(box[0].Text, QString());
    box[0].Text = QStringLiteral("alpha");
    box[1].Text = QStringLiteral("acct");
    box[2].Text = QStringLiteral("a-pass");
    w.login.cmdServer_Click(1);
    QCOMPARE(w.login.lstServer.Items.size(), 3);
    QCOMPARE(w.login.lstServer.Items.first(), QStringLiteral("alpha"));
    QCOMPARE(w.login.lstServer.Items.last(), QStringLiteral("Zeta"));
    QVERIFY(w.ui.messages().isEmpty());
    // The password is sealed, never kept as typed.
    const QString sealed = serverList(w.session).scalar(QStringLiteral("SELECT sPwd FROM server WHERE sName = 'zeta'")).toString();
    QVERIFY(SecretBox::isSealed(sealed));
    QCOMPARE(SecretBox::open(sealed).value_or(QString()), QStringLiteral("z-pass"));

    // Refusals, in the order the boxes are checked; a name listed already in other case.
    const QList<std::array<QString, 4>> refused = {
        {"", "u", "p", "Invalid Server Name!"},
        {"s", " ", "p", "Invalid User Name!"},
        {"s", "u", "", "Invalid Password!"},
        {QString(61, u'x'), "u", "p", "The server name can have at most 60 characters."},
        {"ZETA", "u", "p", "The server ZETA is in the list already."},
    };
    for (const auto& r : refused) {
        w.login.cmdServer_Click(0);
        box[0].Text = r[0];
        box[1].Text = r[1];
        box[2].Text = r[2];
        w.ui.clear();
        w.login.cmdServer_Click(1);
        QCOMPARE(w.ui.messages(), QStringList{r[3]});
    }
    QCOMPARE(w.login.lstServer.Items.size(), 3);

    // Editing shows the entry without its password; an empty box keeps the stored one.
    serverList(w.session).exec(QStringLiteral("UPDATE server SET Location_Code = NULL WHERE sName = 'alpha'"));
    w.login.lstServer.ListIndex = 0;
    w.login.lstServer_DblClick();
    QCOMPARE(w.login.FrameServerAdd.Caption, QStringLiteral("EDIT"));
    QCOMPARE(box[0].Text, QStringLiteral("alpha"));
    QCOMPARE(box[1].Text, QStringLiteral("acct"));
    QCOMPARE(box[2].Text, QString());
    QCOMPARE(box[3].Text, QStringLiteral("1"));
    QCOMPARE(w.login.focusedControl(), QStringLiteral("txtServer(0)"));
    box[0].Text = QStringLiteral("alpha2");
    box[1].Text = QStringLiteral("boss");
    w.login.cmdServer_Click(1);
    QVERIFY(!w.login.FrameServerAdd.Visible);
    DbQuery row = serverList(w.session).query(QStringLiteral("SELECT sUser, sPwd FROM server WHERE sName = 'alpha2'"));
    QVERIFY(row.next());
    QCOMPARE(row.text(0), QStringLiteral("boss"));
    QCOMPARE(SecretBox::open(row.text(1)).value_or(QString()), QStringLiteral("a-pass"));
    QVERIFY(w.login.lstServer.Items.contains(QStringLiteral("alpha2")));

    // The list taking the focus hides the box.
    w.login.cmdServer_Click(0);
    w.login.lstServer_GotFocus();
    QVERIFY(!w.login.FrameServerAdd.Visible);

    // Delete needs Ctrl and a chosen entry, and asks first with No as the default.
    w.ui.clear();
    w.login.lstServer.ListIndex = -1;
    w.login.lstServer_KeyDown(vbKeyDelete, vbCtrlMask);
    QCOMPARE(w.ui.messages(), QStringList{QStringLiteral("Please select server name!")});
    w.login.lstServer.ListIndex = w.login.lstServer.Items.indexOf(QStringLiteral("Zeta"));
    w.login.lstServer_KeyDown(vbKeyDelete, 0);
    w.login.lstServer_KeyDown(vbKeyDelete, vbCtrlMask | vbShiftMask);
    QCOMPARE(w.ui.questions(), QStringList());
    w.ui.answer(Ui::Answer::No);
    w.login.lstServer_KeyDown(vbKeyDelete, vbCtrlMask);
    QCOMPARE(w.ui.questions(), QStringList{QStringLiteral("Are you sure to delete?")});
    QCOMPARE(w.login.lstServer.Items.size(), 3);
    w.ui.answer(Ui::Answer::Yes);
    w.login.lstServer_KeyDown(vbKeyDelete, vbCtrlMask);
    QCOMPARE(w.login.lstServer.Items.size(), 2);
    QVERIFY(!w.login.lstServer.Items.contains(QStringLiteral("Zeta")));
    QCOMPARE(serverList(w.session).scalar(QStringLiteral("SELECT COUNT(*) FROM server WHERE sName = 'Zeta'")).toInt(), 0);

    // Exit closes the window without a login.
    w.login.cmdServer_Click(2);
    QVERIFY(w.ui.formEvents().contains(QStringLiteral("close frmLogin")));
    QVERIFY(!w.login.LoggedIn());
}

VELTO_TEST_MAIN(TestLoginWindow)
#include "tst_loginwindow.moc"
