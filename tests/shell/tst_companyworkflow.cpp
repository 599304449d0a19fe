#include "core/App.h"
#include "core/Connections.h"
#include "core/InstallationSettings.h"
#include "core/SessionBackupSettings.h"
#include "core/UserRights.h"
#include "database/clsDBMS.h"
#include "database/DatabaseBackup.h"
#include "database/SchemaModel.h"
#include "platform/KeyCodes.h"
#include "platform/SecretBox.h"
#include "platform/TextFile.h"
#include "shell/frmcname.h"
#include "shell/frmLogin.h"
#include "shell/MDI.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

const QString kCompany = QStringLiteral("Shree Ganesh Traders");
const QString kCompanyPw = QStringLiteral("co-Pass1");
const QString kFirstPw = QStringLiteral("N3w-pass");
const QString kRaviPw = QStringLiteral("ravi-Pw2");
constexpr qint32 kPaymentVoucher = 12;
constexpr qint32 kReceiptVoucher = 13;
constexpr qint32 kConfigureCompany = 2058;  // an entry above the new user's group

bool onServer() { return TestDatabase::backend() == DbKind::PostgreSQL; }

DbConnectionParams testServer()
{
    return DbConnectionParams::fromPostgresKeywords(qEnvironmentVariable("VELTO_TEST_PG"));
}

// The server as the operator types it in the login's server box.
QString serverBox()
{
    if (!onServer())
        return Modulemetro::kLocalDbServer;
    const DbConnectionParams p = testServer();
    return p.port > 0 ? p.host + u':' + QString::number(p.port) : p.host;
}

// One start of the program from its folder: the login window first; once the login has
// passed, the main window's first activation brings up the company window.
struct Program {
    Session session;
    ScriptedUi ui;
    FormRegistry forms{ui};
    MDI mdi;
    App app{session, ui, forms, mdi};
    std::unique_ptr<frmLogin> login;
    int ends = 0;
    int mainShown = 0;

    Program(const QString& folder, const QString& catalogue)
    {
        mdi.setApp(app);
        forms.registerForm(CompanyWindow::kFormName, [this, folder] {
            auto w = std::make_unique<frmcname>(app, folder);
            w->EndProgram = [this] { ++ends; };
            return w;
        });
        login = std::make_unique<frmLogin>(app, folder);
        login->CatalogueName = catalogue;
        login->ShowMainWindow = [this] { ++mainShown; };
        login->Form_Load();
        login->txtLogin[0].Text = serverBox();
        if (onServer())
            listServer();
    }

    // The test server's login in the server list, as the server set-up keeps it.
    void listServer()
    {
        QDir().mkpath(session.AddOnFolder);
        const Db list = Db::open(DbConnectionParams::sqlite(QDir(session.AddOnFolder).filePath(QStringLiteral("repdb2.db"))));
        ScriptedUi quiet;
        clsDBMS(quiet).Check_RepDB_Updates(list);
        list.exec(QStringLiteral("DELETE FROM server WHERE sName = ?"), {serverBox()});
        list.exec(QStringLiteral("INSERT INTO server (sName, sUser, sPwd) VALUES (?, ?, ?)"),
                  {serverBox(), testServer().user, SecretBox::seal(QStringLiteral("unused"))});
    }

    bool logIn(const QString& user, const QString& password)
    {
        login->txtLogin[1].Text = user;
        login->txtLogin[2].Text = password;
        login->CmdLogin_Click(0);
        // The main window's first activation follows the login's command, as on screen.
        if (mainShown > 0)
            mdi.MDIForm_Activate();
        return login->LoggedIn();
    }

    frmcname& window()
    {
        auto* w = dynamic_cast<frmcname*>(forms.find(CompanyWindow::kFormName));
        if (!w)
            qFatal("the company window is not loaded: %s", qPrintable(ui.messages().join(u'|')));
        return *w;
    }

    QString scratchFile(int n) const { return QDir(session.DataFolder).filePath(QStringLiteral("temp%1.db").arg(n)); }
    QString scratchLock(int n) const { return QDir(session.DataFolder).filePath(QStringLiteral("temp%1.lock").arg(n)); }
};

} // namespace

// The company window as an operator walks it, on both engines and through the scripted Ui
// only: the first login on a new catalogue, a company and its first year made and opened, a
// shortcut key bound, the company left, a user added with a group and a right of his own,
// and the company opened again by that user, who holds exactly those rights.
class TestCompanyWorkflow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void createOpenChangeUsersLeaveAndOpenAsTheNewUser();
};

void TestCompanyWorkflow::init()
{
    InstallationSettings::setDefaultServerPassword(QString());
    Modulemetro::SetInternetProbe([] { return false; });
}

void TestCompanyWorkflow::createOpenChangeUsersLeaveAndOpenAsTheNewUser()
{
    QTemporaryDir program;
    const QString data = program.filePath(QStringLiteral("data"));
    QString error;
    QVERIFY(TextFile::write(program.filePath(QStringLiteral("path.config")),
                            QStringLiteral("DBT=%1\nLOC=%2\n").arg(onServer() ? QStringLiteral("SQL2019") : QStringLiteral("LOCALDB"), data),
                            TextFile::Bom::Without, error));
    const QString catalogue = onServer() ? QStringLiteral("zurez2i8_w%1").arg(QCoreApplication::applicationPid())
                                         : Modulemetro::kCatalogueName;
    QStringList databases{catalogue};
    const auto dropDatabases = qScopeGuard([&] {
        if (!onServer())
            return;
        try {
            const Db admin = Db::open(testServer());
            for (const QString& name : std::as_const(databases))
                admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(admin.dialect().quoteIdentifier(name.toLower())));
        } catch (const DbError&) {
        }
    });

    QString dbName;
    {
        // --- The first start: VELTO on a catalogue that does not exist yet chooses his password.
        Program p(program.path(), catalogue);
        p.ui.answerText(kFirstPw).answerText(kFirstPw);
        QVERIFY2(p.logIn(QStringLiteral("Velto"), QString()), qPrintable(p.ui.messages().join(u'|')));
        QVERIFY(p.ui.allAnswersUsed());
        frmcname& w = p.window();
        SecuritySetup& security = w.securitySetup;
        QVERIFY(w.FrameCompany.Visible);
        QVERIFY(w.cmbcname.Items.isEmpty());

        // --- A company and its first year from the "New Company" frame.
        w.cmdAdd_Click();
        QVERIFY(w.frameNewCompany.Visible);
        w.txtcname.Text = kCompany;
        w.txtFYFrom.Text = QStringLiteral("01/04/2025");
        w.txtFYTo.Text = QStringLiteral("31/03/2026");
        w.txtnewpw.Text = kCompanyPw;
        w.txtpwvalidate.Text = kCompanyPw;
        w.cmbBackup.ListIndex = int(w.cmbBackup.Items.indexOf(QStringLiteral("Daily")));
        w.cmdok_Click();
        QCOMPARE(p.ui.lastMessage(), QStringLiteral("Company Created Successfully!"));
        dbName = p.session.ServerConnection.scalar(QStringLiteral("SELECT DBName FROM FinanceYear WHERE CName = ?"), {kCompany})
                     .toString();
        QVERIFY(!dbName.isEmpty());
        databases << dbName;
        QCOMPARE(w.cmbcname.Text(), kCompany);
        QCOMPARE(w.lstfyear.Items, QStringList{QStringLiteral("01/04/2025-31/03/2026")});
        QVERIFY(w.cmdOkAcct.Enabled);
        QCOMPARE(w.focusedControl(), QStringLiteral("txtpassword"));

        // --- Open it: the company password typed in its box and Enter.
        p.ui.clear();
        w.passwordBox.setText(kCompanyPw);
        QVERIFY(w.passwordBox.txtpassword_KeyDown(KeyCodes::vbKeyReturn, 0));
        QVERIFY2(w.IsCompanyOpen(), qPrintable(p.ui.messages().join(u'|')));
        QCOMPARE(p.ui.messages(), QStringList());
        QCOMPARE(w.passwordBox.txtpassword.Text, QString());
        QCOMPARE(p.session.CompanyDBName, dbName);
        QCOMPARE(p.session.CurrentUserName, QStringLiteral("VELTO"));
        QCOMPARE(p.session.CurrentUserGroup, 16);
        QCOMPARE(p.session.RepDataFile, p.scratchFile(0));
        QVERIFY(QFileInfo::exists(p.scratchFile(0)));
        QVERIFY(QFileInfo::exists(p.scratchLock(0)));
        QCOMPARE(clsDBMS::schemaVersion(p.session.CompanyConnection), SchemaModel::kCurrentVersion);
        QVERIFY(p.mdi.lblBackupVisible());
        QVERIFY(w.FrameMenu().Visible);
        QCOMPARE(QString(p.mdi.Caption), kCompany + QStringLiteral(" 01/04/2025-31/03/2026"));

        // The main window's Backup label backs this company up, and nothing else.
        p.mdi.lblBackup_Click();
        const QString backups = QDir(Modulemetro::DefaultBackupFolder(Modulemetro::SessionBackupSettings(p.session))).filePath(dbName);
        QCOMPARE(p.ui.messages(), QStringList{QStringLiteral("Backup has been taken Sucessfully at ") + backups});
        QCOMPARE(QDir(backups).entryList({dbName + QStringLiteral("_*.bak")}, QDir::Files).size(), 1);
        QCOMPARE(QString(p.mdi.Caption), kCompany + QStringLiteral(" 01/04/2025-31/03/2026"));

        // The main menu from the menu tree and his rights: its entries, then Exit, which has
        // the keyboard.
        QCOMPARE(w.FrameMenu().Caption, QStringLiteral("Main Menu"));
        QCOMPARE(w.cmdMenu.first().Caption, QStringLiteral("&Masters"));
        QCOMPARE(w.cmdMenu.last().Caption, QStringLiteral("E&xit"));
        QCOMPARE(w.focusedControl(), frmcname::cmdMenuControl(int(w.cmdMenu.size()) - 1));

        // --- F3 on a main-menu button: his own shortcut key for that entry.
        w.cmdMenu_GotFocus(0);
        QCOMPARE(w.FrameMnuBtn.Tag, QStringLiteral("0"));
        w.cmdMenu_KeyDown(0, KeyCodes::vbKeyF(3), 0);
        QVERIFY(security.FrameSKeys.Visible);
        QCOMPARE(security.lblSKeys.Caption, QStringLiteral("&Masters"));
        QCOMPARE(security.lblSKeys.Tag, QStringLiteral("1"));
        QCOMPARE(security.FrameSKeys.Left, w.FrameMenu().Left + w.FrameMenu().Width);
        QCOMPARE(security.FrameSKeys.Top, w.FrameMenu().Top);
        QCOMPARE(w.focusedControl(), QStringLiteral("txtSKeys"));
        QVERIFY(security.txtSKeys_KeyDown(17, KeyCodes::vbCtrlMask));
        QVERIFY(security.txtSKeys_KeyDown(KeyCodes::vbKeyLetter('P'), KeyCodes::vbCtrlMask));
        QCOMPARE(security.txtSKeys.Text, QStringLiteral("<CTRL>+P"));
        security.cmdSKeys_Click();
        const qint32 veltoId = p.session.CurrentUserID;
        DbQuery key = p.session.CompanyConnection.query(
            QStringLiteral("SELECT iShift, iKey FROM USER_RIGHTS WHERE UserID = ? AND MMID = ?"), {veltoId, 1});
        QVERIFY(key.next());
        QCOMPARE(key.value(0).toInt(), 2);
        QCOMPARE(key.value(1).toInt(), int(KeyCodes::vbKeyLetter('P')));
        QCOMPARE(security.MSFSKeys.TextMatrix(1, 0), QStringLiteral("&Masters"));
        QCOMPARE(security.MSFSKeys.TextMatrix(1, 1), QStringLiteral("<CTRL>+P"));

        // The key opens its entry from any button of the menu; Escape comes back onto it.
        const int last = int(w.cmdMenu.size()) - 1;
        w.cmdMenu_GotFocus(last);
        w.cmdMenu_KeyUp(last, KeyCodes::vbKeyLetter('P'), KeyCodes::vbCtrlMask);
        QCOMPARE(w.FrameMenu().Caption, QStringLiteral("&Masters"));
        QCOMPARE(w.cmdMenu.first().Caption, QStringLiteral("Accounts Info."));
        w.cmdMenu_KeyDown(0, KeyCodes::vbKeyEscape, 0);
        QCOMPARE(w.FrameMenu().Caption, QStringLiteral("Main Menu"));
        QCOMPARE(w.focusedControl(), frmcname::cmdMenuControl(0));

        // Escape on the menu button closes the frame; the next one asks, and Yes leaves the
        // company: its scratch file and lock go, the Backup label hides.
        w.cmdMenu_KeyDown(0, KeyCodes::vbKeyF(3), 0);
        QVERIFY(security.FrameSKeys.Visible);
        w.cmdMenu_KeyDown(0, KeyCodes::vbKeyEscape, 0);
        QVERIFY(!security.FrameSKeys.Visible);
        QVERIFY(w.IsCompanyOpen());
        p.ui.clear();
        p.ui.answer(Ui::Answer::Yes);
        w.cmdMenu_KeyDown(0, KeyCodes::vbKeyEscape, 0);
        QCOMPARE(p.ui.questions(), QStringList{QStringLiteral("Are you sure to Quit?")});
        QVERIFY2(!w.IsCompanyOpen(), qPrintable(p.ui.messages().join(u'|')));
        QVERIFY(w.FrameCompany.Visible);
        QVERIFY(!QFileInfo::exists(p.scratchFile(0)));
        QVERIFY(!QFileInfo::exists(p.scratchLock(0)));
        QVERIFY(!p.mdi.lblBackupVisible());

        // --- "&Security Setup" on the chosen year: the account frame over the company frame.
        p.ui.clear();
        w.CmdSecuritySetup_Click();
        QVERIFY2(security.FrameAccounts.Visible, qPrintable(p.ui.messages().join(u'|')));
        QVERIFY(!w.FrameCompany.Enabled);
        QCOMPARE(security.SSTab1.Tab, SecuritySetup::kUsersTab);
        QCOMPARE(p.session.CompanyDBName, dbName);

        // A new user, RAVI, with a password of his own.
        security.CmdNewUser_Click();
        security.TxtNUGName.Text = QStringLiteral("RAVI");
        security.TxtPwd.Text = kRaviPw;
        security.txtpwdV.Text = kRaviPw;
        security.cmbUserGrp.ListIndex = security.cmbUserGrp.IndexOfText(QStringLiteral("Guest Users"));
        security.CmdSaveUser_Click();
        QCOMPARE(p.ui.lastMessage(), QStringLiteral("User Created Successfully."));
        QVERIFY(!security.FrameNewUserGroup.Visible);

        // His group, with its preset of rights.
        security.lstuser.ListIndex = security.lstuser.IndexOfText(QStringLiteral("RAVI"));
        QVERIFY(security.lstuser.HasChoice());
        security.lstuser_Click();
        security.Combogrp.ListIndex = security.Combogrp.IndexOfText(QStringLiteral("AcctInv User"));
        security.CmdAppGroup_Click();
        QCOMPARE(p.ui.lastMessage(), QStringLiteral("User Group Updated."));

        // One right of his own in the rights tree: he may print payment vouchers.
        security.CmbUserName.ListIndex = security.CmbUserName.IndexOfText(QStringLiteral("RAVI"));
        security.cmdRights_Click();
        QVERIFY(security.frameTV.Visible);
        QCOMPARE(security.frameTV.Width, w.Width * 7 / 10);
        const int print = security.TV.FindKey(QStringLiteral("Print%1").arg(kPaymentVoucher));
        QVERIFY(print >= 0);
        QVERIFY(!security.TV.node(print).checked);
        security.TV_NodeCheck(print, true);
        p.ui.clear();
        security.cmdSaveRights_Click();
        QCOMPARE(p.ui.messages(), QStringList());
        QVERIFY(!security.frameTV.Visible);

        // Close: the company frame is usable again, the focus on its OK button.
        security.CmdDelUser_Click();
        QVERIFY(!security.FrameAccounts.Visible);
        QVERIFY(w.FrameCompany.Enabled);
        QCOMPARE(w.focusedControl(), QStringLiteral("cmdOkAcct"));

        // The program ends with its company window.
        QVERIFY(p.forms.unload(CompanyWindow::kFormName));
        QCOMPARE(p.ends, 1);
    }

    {
        // --- The next start: RAVI logs in and opens the company he was given.
        Program p(program.path(), catalogue);
        QVERIFY2(p.logIn(QStringLiteral("Ravi"), kRaviPw), qPrintable(p.ui.messages().join(u'|')));
        frmcname& w = p.window();
        QCOMPARE(w.cmbcname.Text(), kCompany);
        // A user of his group keeps no companies: the company buttons stay hidden.
        for (const Control* button : {&w.cmdAdd, &w.cmdedit, &w.cmddel, &w.cmdutility})
            QVERIFY2(!button->Visible, qPrintable(button->Name()));
        QVERIFY(w.CmdSecuritySetup.Visible);
        p.ui.clear();
        w.passwordBox.setText(kCompanyPw);
        w.cmdOkAcct_Click();
        QVERIFY2(w.IsCompanyOpen(), qPrintable(p.ui.messages().join(u'|')));
        QCOMPARE(p.session.CompanyDBName, dbName);
        QCOMPARE(p.session.CurrentUserName, QStringLiteral("RAVI"));
        QCOMPARE(p.session.CurrentUserGroup, 6);
        QVERIFY(QFileInfo::exists(p.scratchFile(0)));

        // The group's preset and the right of the tree, nothing more.
        const QList<std::tuple<qint32, QString, bool>> rights = {
            {kPaymentVoucher, QStringLiteral("Is_Print"), true},   // the tree
            {kPaymentVoucher, QStringLiteral("is_Save"), true},    // the preset
            {kPaymentVoucher, QStringLiteral("is_View"), true},
            {kPaymentVoucher, QStringLiteral("is_Update"), false},
            {kPaymentVoucher, QStringLiteral("is_Delete"), false},
            {kReceiptVoucher, QStringLiteral("Is_Print"), false},
            {kReceiptVoucher, QStringLiteral("is_Save"), true},
            {kConfigureCompany, QStringLiteral("is_View"), false},  // above his group: hidden
        };
        for (const auto& [mmid, right, held] : rights)
            QVERIFY2(Modulemetro::ChkUserRight(p.app, mmid, right) == held,
                     qPrintable(QStringLiteral("%1 on %2").arg(right).arg(mmid)));

        // VELTO's shortcut key is VELTO's: RAVI's list is empty.
        SecuritySetup& security = w.securitySetup;
        w.cmdMenu_KeyDown(0, KeyCodes::vbKeyF(3), 0);
        QVERIFY(security.FrameSKeys.Visible);
        QCOMPARE(security.txtSKeys.Text, QString());
        QCOMPARE(security.MSFSKeys.Rows(), 2);
        w.cmdMenu_GotFocus(0);
        QVERIFY(!security.FrameSKeys.Visible);

        p.ui.clear();
        w.ExitCompany();
        QVERIFY2(!w.IsCompanyOpen(), qPrintable(p.ui.messages().join(u'|')));
        QVERIFY(!QFileInfo::exists(p.scratchFile(0)));
        QVERIFY(!QFileInfo::exists(p.scratchLock(0)));
        QVERIFY(p.forms.unload(CompanyWindow::kFormName));
    }
}

VELTO_DB_TEST_MAIN(TestCompanyWorkflow)
#include "tst_companyworkflow.moc"
