#include "core/App.h"
#include "core/Connections.h"
#include "core/InstallationSettings.h"
#include "core/LoginAttempts.h"
#include "database/clsDBMS.h"
#include "database/SetupCatalogue.h"
#include "platform/PasswordHash.h"
#include "platform/Registry.h"
#include "platform/SecretBox.h"
#include "platform/TextFile.h"
#include "shell/frmLogin.h"
#include "shell/MDI.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kServerPw = QStringLiteral("srv-Secret9");

bool onServer() { return TestDatabase::backend() == DbKind::PostgreSQL; }

DbConnectionParams testServer()
{
    return DbConnectionParams::fromPostgresKeywords(qEnvironmentVariable("VELTO_TEST_PG"));
}

// The server login the program uses on the test server, kept in the server list: the role the
// tests reach the server as, as the program's own role is no superuser.
QString serverUser()
{
    const QString role = testServer().user;
    return role.isEmpty() ? QStringLiteral("veltoerp") : role;
}

// The test server as a user types it in the server box.
QString serverBox()
{
    if (!onServer())
        return Modulemetro::kLocalDbServer;
    const DbConnectionParams p = testServer();
    return p.port > 0 ? p.host + u':' + QString::number(p.port) : p.host;
}

// Each run has its own catalogue on a shared server.
QString catalogueName()
{
    return onServer() ? QStringLiteral("Zurez2I8_l%1").arg(QCoreApplication::applicationPid()) : Modulemetro::kCatalogueName;
}

void dropOnServer(const QString& name)
{
    if (!onServer())
        return;
    const Db admin = Db::open(testServer());
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(admin.dialect().quoteIdentifier(name)));
}

QString registry(const QString& key)
{
    return Registry::GetSetting(Registry::kApplication, QStringLiteral("Install"), key);
}

// A program folder with its path.config, a data folder, the server list holding the test
// server's login, and a login window as the program starts it.
struct Login {
    QTemporaryDir program;
    QString data = program.filePath(QStringLiteral("data"));
    Session session;
    ScriptedUi ui;
    FormRegistry forms{ui};
    MDI mdi;
    App app{session, ui, forms, mdi};
    std::unique_ptr<frmLogin> window;
    int mainShown = 0;
    // The clock the delay after wrong passwords is measured by; tests move it on.
    QDateTime now = QDateTime(QDate(2025, 6, 1), QTime(10, 0), Qt::UTC);

    explicit Login(const QString& extraConfig = {})
    {
        QString error;
        const QString config = QStringLiteral("DBT=%1\nLOC=%2\n").arg(onServer() ? QStringLiteral("SQL2019") : QStringLiteral("LOCALDB"), data)
            + extraConfig;
        TextFile::write(program.filePath(QStringLiteral("path.config")), config, TextFile::Bom::Without, error);
        open();
        listServer(serverUser(), kServerPw);
    }
    ~Login()
    {
        window.reset();
        session = Session();
        dropOnServer(catalogueName());
    }

    frmLogin& open()
    {
        window = std::make_unique<frmLogin>(app, program.path());
        window->CatalogueName = catalogueName();
        window->ShowMainWindow = [this] { ++mainShown; };
        window->Clock = [this] { return now; };
        window->Form_Load();
        window->txtLogin[0].Text = serverBox();
        return *window;
    }

    Db serverList() const
    {
        QDir().mkpath(session.AddOnFolder);
        return Db::open(DbConnectionParams::sqlite(QDir(session.AddOnFolder).filePath(QStringLiteral("repdb2.db"))));
    }

    void listServer(const QString& user, const QString& password)
    {
        ScriptedUi quiet;
        const Db list = serverList();
        clsDBMS(quiet).Check_RepDB_Updates(list);
        list.exec(QStringLiteral("DELETE FROM server WHERE sName = ?"), {serverBox()});
        list.exec(QStringLiteral("INSERT INTO server (sName, sUser, sPwd) VALUES (?, ?, ?)"),
                  {serverBox(), user, SecretBox::seal(password)});
    }

    // A catalogue whose first user has the password "s3cret" and a second user, RAVI, none yet.
    Db prepareCatalogue()
    {
        const DbConnectionParams server = onServer() ? testServer() : DbConnectionParams::sqlite(QString());
        const auto catalogue = SetupCatalogue::CreateSetupCatalogue(server, catalogueName(), data, ui);
        if (!catalogue)
            qFatal("no catalogue: %s", qPrintable(ui.lastMessage()));
        catalogue->exec(QStringLiteral("UPDATE QelUsers SET Profile = ? WHERE UserName = ?"),
                        {PasswordHash::hash(QStringLiteral("s3cret")), SetupCatalogue::kFirstUser});
        catalogue->exec(QStringLiteral("INSERT INTO QelUsers (UserName) VALUES ('Ravi')"));
        return *catalogue;
    }

    bool logIn(const QString& user, const QString& password)
    {
        window->txtLogin[1].Text = user;
        window->txtLogin[2].Text = password;
        window->CmdLogin_Click(0);
        return window->LoggedIn();
    }
};

} // namespace

// The login on the embedded database and on a server: the catalogue made on first use, the
// first password, the refusals, what is remembered, the HC file and the recovery after a
// lost connection.
class TestLogin : public QObject {
    Q_OBJECT

private slots:
    void init();
    void firstLoginMakesTheCatalogueAndAPassword();
    void usersLogIn();
    void firstLoginAsksAgainUntilTwoPasswordsAgree();
    void aLoginWithoutAPasswordIsNobodysToClaim_data();
    void aLoginWithoutAPasswordIsNobodysToClaim();
    void wrongPasswordsMakeTheNextTryWait();
    void delayAfterWrongPasswords_data();
    void delayAfterWrongPasswords();
    void refusals_data();
    void refusals();
    void superUserWithTheConfiguredSecret();
    void withoutASecretThereIsNoSuperUser();
    void boxesFromPathConfigAreNotRemembered();
    void windowsAuthenticationStillChecksTheUser();
    void aRefusedServerLoginIsNotRetried();
    void theServerBoxMayNameTheRole();
    void oldCatalogueGetsItsYears();
    void hcFile_data();
    void hcFile();
    void reconnectAfterALostConnection();
};

void TestLogin::init()
{
    for (const QString& key : {QStringLiteral("ServerName"), QStringLiteral("UserID")})
        Registry::DeleteSetting(Registry::kApplication, QStringLiteral("Install"), key);
    InstallationSettings::setDefaultServerPassword(QString());
}

void TestLogin::firstLoginMakesTheCatalogueAndAPassword()
{
    Login l;
    if (!onServer())
        QVERIFY(!QFileInfo::exists(QDir(l.data).filePath(QStringLiteral("Data/Zurez2I8.db"))));
    l.ui.answerText(QStringLiteral("N3w-pass")).answerText(QStringLiteral("N3w-pass"));
    QVERIFY2(l.logIn(QStringLiteral("Velto"), QString()), qPrintable(l.ui.messages().join(u'|')));
    QVERIFY(l.ui.allAnswersUsed());
    QCOMPARE(l.ui.messages(), QStringList());
    QCOMPARE(l.mainShown, 1);
    QCOMPARE(l.session.CurrentUserName, QStringLiteral("VELTO"));
    QVERIFY(l.ui.formEvents().contains(QStringLiteral("close frmLogin")));
    QCOMPARE(l.ui.busyDepth(), 0);
    if (!onServer())
        QVERIFY(QFileInfo::exists(QDir(l.data).filePath(QStringLiteral("Data/Zurez2I8.db"))));

    // The password is kept as a hash, which the session also holds.
    const QString profile =
        l.session.ServerConnection.scalar(QStringLiteral("SELECT Profile FROM QelUsers WHERE UserName = 'Velto'")).toString();
    QVERIFY(PasswordHash::verify(profile, QStringLiteral("N3w-pass")));
    QCOMPARE(l.session.CurrentUserPwd, profile);
    // The typed password stays with the session for the company's own user check.
    QCOMPARE(l.session.CurrentUserPassword, QStringLiteral("N3w-pass"));
    QCOMPARE(registry(QStringLiteral("ServerName")), serverBox());
    QCOMPARE(registry(QStringLiteral("UserID")), QStringLiteral("Velto"));

    // From now on that password, and only that one, lets him in; nobody is asked again.
    l.open();
    QVERIFY(!l.logIn(QStringLiteral("Velto"), QString()));
    QCOMPARE(l.ui.lastMessage(), QStringLiteral("Invalid Password."));
    QVERIFY(l.logIn(QStringLiteral("Velto"), QStringLiteral("N3w-pass")));
}

void TestLogin::usersLogIn()
{
    Login l;
    l.prepareCatalogue();
    QVERIFY(l.logIn(QStringLiteral("VELTO"), QStringLiteral("s3cret")));
    QCOMPARE(l.session.CurrentUserName, QStringLiteral("VELTO"));
    QCOMPARE(l.session.CurrentUserPassword, QStringLiteral("s3cret"));
    // Companies are reached where the catalogue is; the password of the server login is
    // held sealed.
    QCOMPARE(l.session.CompanyConnStr.kind, l.session.ServerConnection.kind());
    QCOMPARE(l.session.CompanyConnStr.database, l.session.ServerConnection.params().database);
    QCOMPARE(l.session.ServerUser, serverUser());
    QVERIFY(SecretBox::isSealed(l.session.ServerPwd));
    QCOMPARE(l.session.ServerName, serverBox());
}

void TestLogin::firstLoginAsksAgainUntilTwoPasswordsAgree()
{
    Login l;
    // Cancelled, it lets nobody in and the login window stays for another try.
    l.ui.answerText(QStringLiteral("one")).answerText(std::nullopt);
    QVERIFY(!l.logIn(QStringLiteral("Velto"), QString()));
    QVERIFY(l.ui.allAnswersUsed());
    QCOMPARE(l.window->Caption(), QStringLiteral("Logon to Server"));
    QCOMPARE(l.mainShown, 0);

    // Two that differ and an empty one are asked again, not sent back to the login window.
    l.open();
    l.ui.clear();
    l.ui.answerText(QStringLiteral("one")).answerText(QStringLiteral("two"));
    l.ui.answerText(QString());
    l.ui.answerText(QStringLiteral("rav1")).answerText(QStringLiteral("rav1"));
    QVERIFY2(l.logIn(QStringLiteral("Velto"), QString()), qPrintable(l.ui.messages().join(u'|')));
    QVERIFY(l.ui.allAnswersUsed());
    QCOMPARE(l.ui.messages(), (QStringList{QStringLiteral("The two passwords differ."),
                                           QStringLiteral("The password cannot be empty.")}));
    QVERIFY(PasswordHash::verify(
        l.session.ServerConnection.scalar(QStringLiteral("SELECT Profile FROM QelUsers WHERE UserName = 'Velto'")).toString(),
        QStringLiteral("rav1")));
}

void TestLogin::aLoginWithoutAPasswordIsNobodysToClaim_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("companyListed");
    // RAVI: a second login without a password, as a group applied to a user whose login had
    // been deleted makes one. Velto: the first user, but of a catalogue that lists companies.
    QTest::newRow("another login of the catalogue") << "Ravi" << false;
    QTest::newRow("the first user once a company is listed") << "Velto" << true;
}

void TestLogin::aLoginWithoutAPasswordIsNobodysToClaim()
{
    QFETCH(QString, user);
    QFETCH(bool, companyListed);
    Login l;
    {
        const Db catalogue = l.prepareCatalogue();
        if (user == u"Velto") {
            catalogue.exec(QStringLiteral("DELETE FROM QelUsers WHERE UserName = 'Ravi'"));
            catalogue.exec(QStringLiteral("UPDATE QelUsers SET Profile = ''"));
        }
        if (companyListed)
            catalogue.exec(QStringLiteral("INSERT INTO FinanceYear (CName, DBName) VALUES ('Acme', 'acme')"));
    }
    // Whoever types the name first is not asked to choose a password: he is refused, with
    // an empty password and with any other.
    for (const QString& typed : {QString(), QStringLiteral("mine-now")}) {
        l.open();
        l.ui.clear();
        QVERIFY(!l.logIn(user, typed));
        QCOMPARE(l.ui.messages(), QStringList{QStringLiteral("Invalid Password.")});
        QCOMPARE(l.ui.inputDefaults().size(), 0);
        QCOMPARE(l.mainShown, 0);
    }
    const QString profile =
        l.session.ServerConnection.scalar(QStringLiteral("SELECT Profile FROM QelUsers WHERE UserName = ?"), {user}).toString();
    QCOMPARE(profile, QString());
}

void TestLogin::wrongPasswordsMakeTheNextTryWait()
{
    Login l;
    l.prepareCatalogue();
    const QString wait5 = QStringLiteral("Too many wrong passwords for VELTO.\nPlease wait 5 seconds and try again.");
    // The first few are only refused.
    for (int i = 0; i < LoginAttempts::kFreeFailures; ++i) {
        l.open();
        QVERIFY(!l.logIn(QStringLiteral("Velto"), QStringLiteral("guess%1").arg(i)));
        QCOMPARE(l.ui.lastMessage(), QStringLiteral("Invalid Password."));
    }
    // Then not even the right password is checked until the delay has passed; a new login
    // window (or another computer) waits as well, as the count is the catalogue's.
    l.open();
    l.ui.clear();
    QVERIFY(!l.logIn(QStringLiteral("velto"), QStringLiteral("s3cret")));
    QCOMPARE(l.ui.messages(), QStringList{wait5});
    l.now = l.now.addSecs(4);
    l.open();
    QVERIFY(!l.logIn(QStringLiteral("Velto"), QStringLiteral("s3cret")));
    QCOMPARE(l.ui.lastMessage(), QStringLiteral("Too many wrong passwords for VELTO.\nPlease wait 1 second and try again."));
    // A wrong password after the wait doubles it; the early tries did not count.
    l.now = l.now.addSecs(1);
    l.open();
    QVERIFY(!l.logIn(QStringLiteral("Velto"), QStringLiteral("guess4")));
    QCOMPARE(l.ui.lastMessage(), QStringLiteral("Invalid Password."));
    l.now = l.now.addSecs(9);
    l.open();
    QVERIFY(!l.logIn(QStringLiteral("Velto"), QStringLiteral("s3cret")));
    QVERIFY2(l.ui.lastMessage().contains(QStringLiteral("wait 1 second")), qPrintable(l.ui.lastMessage()));
    // Other logins do not wait for his.
    l.open();
    l.ui.clear();
    QVERIFY(!l.logIn(QStringLiteral("Gopal"), QStringLiteral("x")));
    QCOMPARE(l.ui.messages(), QStringList{QStringLiteral("Invalid User Name.")});
    // The right password after the wait lets him in, and the count starts again.
    l.now = l.now.addSecs(1);
    l.open();
    QVERIFY2(l.logIn(QStringLiteral("Velto"), QStringLiteral("s3cret")), qPrintable(l.ui.messages().join(u'|')));
    l.open();
    QVERIFY(!l.logIn(QStringLiteral("Velto"), QStringLiteral("guess5")));
    l.open();
    l.ui.clear();
    QVERIFY(l.logIn(QStringLiteral("Velto"), QStringLiteral("s3cret")));
    QCOMPARE(l.ui.messages(), QStringList());

    // Every refused login is in the catalogue's log, with the message it got and the
    // computer it came from; a login that passed is not.
    const Db& catalogue = l.session.ServerConnection;
    QStringList log;
    DbQuery q = catalogue.query(QStringLiteral("SELECT UserName, Reason, PCName FROM LoginLog ORDER BY LogID"));
    while (q.next()) {
        log << q.text(0) + u':' + q.text(1);
        QCOMPARE(q.text(2), Modulemetro::GetPCName());
    }
    const QString wrong = QStringLiteral("VELTO:Invalid Password.");
    QCOMPARE(log, (QStringList{wrong, wrong, wrong, QStringLiteral("VELTO:") + wait5,
                               QStringLiteral("VELTO:Too many wrong passwords for VELTO.\nPlease wait 1 second and try again."),
                               wrong,
                               QStringLiteral("VELTO:Too many wrong passwords for VELTO.\nPlease wait 1 second and try again."),
                               QStringLiteral("GOPAL:Invalid User Name."), wrong}));
}

void TestLogin::delayAfterWrongPasswords_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("none") << 0 << qint64(0);
    QTest::newRow("two") << 2 << qint64(0);
    QTest::newRow("three") << 3 << qint64(5);
    QTest::newRow("four") << 4 << qint64(10);
    QTest::newRow("ten") << 10 << qint64(640);
    QTest::newRow("eleven: the longest") << 11 << qint64(900);
    QTest::newRow("very many") << 100000 << qint64(900);
}

void TestLogin::delayAfterWrongPasswords()
{
    QFETCH(int, failures);
    QFETCH(qint64, seconds);
    QCOMPARE(LoginAttempts::DelayAfter(failures), seconds);
}

void TestLogin::refusals_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");
    const QString closed = QStringLiteral("Logon to Server");
    const QString connecting = QStringLiteral("Connecting to %1...").arg(serverBox());
    QTest::newRow("blank server") << "   " << "Velto" << "s3cret" << "" << "Server Name?" << "Logon to SQL Server";
    QTest::newRow("unknown user") << "" << "Gopal" << "s3cret" << "" << "Invalid User Name." << closed;
    QTest::newRow("wrong password") << "" << "Velto" << "S3cret" << "" << "Invalid Password." << closed;
    QTest::newRow("password of a user who has none") << "" << "Ravi" << "x" << "" << "Invalid Password." << closed;
    QTest::newRow("SA with an empty password") << "" << "SA" << "" << "" << "Invalid Password." << closed;
    QTest::newRow("sa with a wrong password") << "" << "sa" << "Adm!n" << kServerPw << "Invalid Password." << closed;
    // The listed server login with another password is refused before any connection.
    QTest::newRow("listed login, wrong password")
        << "" << serverUser() << "guess" << "" << "Invalid User Name or Password!" << connecting;
    QTest::newRow("unsupported kind") << "" << "Velto" << "s3cret" << "MYSQL"
                                      << "The database kind \"MYSQL\" is not supported.\n"
                                         "Use LOCALDB for the local database or SQL2019 for a database server."
                                      << connecting;
}

void TestLogin::refusals()
{
    QFETCH(QString, server);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, secret);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    Login l;
    l.prepareCatalogue();
    l.open();
    if (secret == u"MYSQL") {
        l.session.DBKind = secret;
        l.window->txtLogin[0].Text = QStringLiteral("PC1");
    } else {
        InstallationSettings::setDefaultServerPassword(secret);
    }
    if (!server.isEmpty())
        l.window->txtLogin[0].Text = server;
    QVERIFY(!l.logIn(user, password));
    QCOMPARE(l.ui.messages(), QStringList{message});
    if (secret == u"MYSQL")
        caption = QStringLiteral("Connecting to PC1...");
    QCOMPARE(l.window->Caption(), caption);
    QCOMPARE(l.session.CurrentUserName, QString());
    QCOMPARE(l.mainShown, 0);
    QCOMPARE(l.ui.busyDepth(), 0);
    QVERIFY(!l.ui.formEvents().contains(QStringLiteral("close frmLogin")));
}

void TestLogin::superUserWithTheConfiguredSecret()
{
    Login l;
    InstallationSettings::setDefaultServerPassword(kServerPw);
    QVERIFY2(l.logIn(QStringLiteral("sa"), kServerPw), qPrintable(l.ui.messages().join(u'|')));
    QCOMPARE(l.session.CurrentUserName, QStringLiteral("SA"));
    // The super-user's name is not offered to the next operator.
    QCOMPARE(registry(QStringLiteral("ServerName")), serverBox());
    QCOMPARE(registry(QStringLiteral("UserID")), QString());
    QString loginsOwn;
    QVERIFY(Modulemetro::IsSuperAdmin(l.session, QStringLiteral("SA"), loginsOwn));
}

void TestLogin::withoutASecretThereIsNoSuperUser()
{
    if (onServer())
        QSKIP("without a listed server login the test server refuses the connection");
    // Neither a configured secret nor a listed server password: "SA" has no password that
    // fits, the empty one included.
    Login l;
    l.serverList().exec(QStringLiteral("DELETE FROM server"));
    QVERIFY(!l.logIn(QStringLiteral("SA"), QString()));
    QCOMPARE(l.ui.messages(), QStringList{QStringLiteral("Invalid Password.")});
    QVERIFY(!l.session.ServerConnection.isOpen() || l.session.CurrentUserName.isEmpty());
}

void TestLogin::boxesFromPathConfigAreNotRemembered()
{
    Login l(QStringLiteral("SRV=%1\nUSR=Velto\n").arg(serverBox()));
    l.prepareCatalogue();
    l.open();
    QCOMPARE(l.window->txtLogin[0].Tag, QStringLiteral("path"));
    QVERIFY(l.logIn(QStringLiteral("Velto"), QStringLiteral("s3cret")));
    QCOMPARE(registry(QStringLiteral("ServerName")), QString());
    QCOMPARE(registry(QStringLiteral("UserID")), QString());
}

void TestLogin::windowsAuthenticationStillChecksTheUser()
{
    if (onServer())
        QSKIP("the test server knows no operating-system user of this machine");
    Login l;
    InstallationSettings::setDefaultServerPassword(kServerPw);
    l.window->txtLogin[1].Text = QStringLiteral("SA");
    l.window->txtLogin[2].Text = kServerPw;
    l.window->chkWindows.Value = true;
    l.window->chkWindows_Click();
    QVERIFY(l.window->chkWindows.Value);
    // The password no longer fits: the program user is refused although the database
    // accepted the operating-system user.
    l.window->txtLogin[2].Text = QStringLiteral("other");
    l.window->CmdLogin_Click(0);
    QVERIFY(!l.window->LoggedIn());
    QCOMPARE(l.ui.messages(), QStringList{QStringLiteral("Invalid Password.")});
    l.window->txtLogin[2].Text = kServerPw;
    l.window->CmdLogin_Click(0);
    QVERIFY(l.window->LoggedIn());
    QCOMPARE(l.session.CurrentUserName, QStringLiteral("SA"));
}

void TestLogin::aRefusedServerLoginIsNotRetried()
{
    if (!onServer())
        QSKIP("the local database has no server login");
    Login l;
    l.prepareCatalogue();
    l.listServer(QStringLiteral("no_such_role_x"), kServerPw);
    QVERIFY(!l.logIn(QStringLiteral("Velto"), QStringLiteral("s3cret")));
    // No password would let a role in that the server lacks: the refusal says so.
    QCOMPARE(l.ui.messages(),
             QStringList{QStringLiteral("The database server has no role \"no_such_role_x\", the role this program logs "
                                        "in as. Ask its administrator to make it (a role that may create databases, not a "
                                        "superuser), or give the role in the server box as role@server.")});
    QVERIFY(!l.session.ServerConnection.isOpen());
    QCOMPARE(l.mainShown, 0);
    // The login stays the listed one: nobody changed it to make the login work.
    const Db list = l.serverList();
    QCOMPARE(list.scalar(QStringLiteral("SELECT sUser FROM server WHERE sName = ?"), {serverBox()}).toString(),
             QStringLiteral("no_such_role_x"));
}

void TestLogin::theServerBoxMayNameTheRole()
{
    if (!onServer())
        QSKIP("the local database has no server login");
    Login l;
    l.prepareCatalogue();
    // The server list knows no server of this name: the role comes from the box itself.
    l.window->txtLogin[0].Text = serverUser() + u'@' + serverBox();
    QVERIFY2(l.logIn(QStringLiteral("Velto"), QStringLiteral("s3cret")), qPrintable(l.ui.messages().join(u'|')));
    QCOMPARE(l.session.ServerConnection.params().user, serverUser());
    QCOMPARE(l.session.ServerConnection.scalar(QStringLiteral("SELECT current_user")).toString(), serverUser());
}

void TestLogin::oldCatalogueGetsItsYears()
{
    Login l;
    {
        const Db catalogue = l.prepareCatalogue();
        catalogue.exec(QStringLiteral("DROP TABLE FYear"));
        catalogue.exec(QStringLiteral("INSERT INTO FinanceYear (CCode, CName, DBName, fyFrom, fyTo) VALUES (12, 'Acme', 'acme', ?, ?)"),
                       {QDate(2024, 4, 1), QDate(2025, 3, 31)});
        catalogue.exec(QStringLiteral("INSERT INTO FinanceYear (CCode, CName, DBName, fyFrom, fyTo) VALUES (13, 'Bolt', 'bolt', ?, ?)"),
                       {QDate(2023, 4, 1), QDate(2024, 3, 31)});
    }
    QVERIFY(l.logIn(QStringLiteral("Velto"), QStringLiteral("s3cret")));
    const Db& db = l.session.ServerConnection;
    DbQuery years = db.query(QStringLiteral("SELECT CCode, FyFrom, UniFld FROM FYear ORDER BY CCode"));
    QVERIFY(years.next());
    QCOMPARE(years.value(0).toInt(), 12);
    QCOMPARE(years.value(1).toDate(), QDate(2024, 4, 1));
    QCOMPARE(years.text(2), QStringLiteral("1220240401"));
    QVERIFY(years.next());
    QCOMPARE(years.text(2), QStringLiteral("1320230401"));
    QVERIFY(!years.next());

    l.open();
    QVERIFY(l.logIn(QStringLiteral("Velto"), QStringLiteral("s3cret")));
    QCOMPARE(l.session.ServerConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM FYear")).toInt(), 2);
}

void TestLogin::hcFile_data()
{
    QTest::addColumn<QString>("hc");             // "%db" stands for the company database's name
    QTest::addColumn<bool>("databaseExists");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("hcCompany");
    QTest::addColumn<QDate>("fyTo");             // invalid: nothing registered
    QTest::newRow("company name only") << "Acme\r\n" << false << "" << "Acme" << QDate();
    QTest::newRow("year without an end")
        << "Acme\n%db\n01/04/2024\n" << true << "" << "Acme" << QDate(2025, 4, 1);
    QTest::newRow("year with its end and this server")
        << "Acme\n%db\n01/04/2024\n31/03/2025\n%server" << true << "" << "Acme" << QDate(2025, 3, 31);
    QTest::newRow("database missing") << "Acme\n%db\n01/04/2024" << false << "missing" << "" << QDate(2025, 4, 1);
    QTest::newRow("another server") << "Acme\n%db\n01/04/2024\n\nOTHER-PC" << true << "Invalid Server Name!" << ""
                                    << QDate();
}

void TestLogin::hcFile()
{
    QFETCH(QString, hc);
    QFETCH(bool, databaseExists);
    QFETCH(QString, message);
    QFETCH(QString, hcCompany);
    QFETCH(QDate, fyTo);
    Login l;
    l.prepareCatalogue();
    const QString dbName = QStringLiteral("hc%1").arg(QCoreApplication::applicationPid());
    hc.replace(QStringLiteral("%db"), dbName).replace(QStringLiteral("%server"), serverBox());
    QString error;
    QVERIFY(TextFile::write(QDir(l.data).filePath(QStringLiteral("HC")), hc, TextFile::Bom::Without, error));
    if (databaseExists) {
        if (onServer()) {
            dropOnServer(dbName);
            const Db admin = Db::open(testServer());
            admin.exec(QStringLiteral("CREATE DATABASE ") + admin.dialect().quoteIdentifier(dbName));
        } else {
            QDir().mkpath(QDir(l.data).filePath(QStringLiteral("Data")));
            Db::open(DbConnectionParams::sqlite(QDir(l.data).filePath(QStringLiteral("Data/%1.db").arg(dbName))));
        }
    }

    const bool loggedIn = l.logIn(QStringLiteral("Velto"), QStringLiteral("s3cret"));
    dropOnServer(dbName);
    QCOMPARE(l.mainShown, 1);
    QCOMPARE(l.session.CurrentUserName, QStringLiteral("VELTO"));
    if (message.isEmpty()) {
        QVERIFY2(loggedIn, qPrintable(l.ui.messages().join(u'|')));
        QCOMPARE(l.ui.messages(), QStringList());
    } else {
        QVERIFY(!loggedIn);
        QCOMPARE(l.ui.messages().size(), 1);
        if (message == u"missing")
            QVERIFY2(l.ui.lastMessage().contains(dbName), qPrintable(l.ui.lastMessage()));
        else
            QCOMPARE(l.ui.lastMessage(), message);
    }
    QCOMPARE(l.session.HCCompanyName, hcCompany);
    // Attaching is finding the file on the local database; a server database is used as it is.
    QCOMPARE(l.session.HCAttached, loggedIn && fyTo.isValid() && !onServer());
    if (message == u"Invalid Server Name!")
        QCOMPARE(l.window->txtLogin[0].Text, QStringLiteral("OTHER-PC"));

    const Db& db = l.session.ServerConnection;
    DbQuery company = db.query(QStringLiteral("SELECT CCode, DBName, fyFrom, fyTo, HC, PhysicalLocation FROM FinanceYear"));
    if (!fyTo.isValid()) {
        QVERIFY(!company.next());
        return;
    }
    QVERIFY(company.next());
    const int code = company.value(0).toInt();
    QCOMPARE(company.text(1), dbName);
    QCOMPARE(company.value(2).toDate(), QDate(2024, 4, 1));
    QCOMPARE(company.value(3).toDate(), fyTo);
    QCOMPARE(company.value(4).toInt(), 1);
    QCOMPARE(company.text(5), l.data);
    QCOMPARE(db.scalar(QStringLiteral("SELECT UniFld FROM FYear WHERE CCode = ?"), {code}).toString(),
             QString::number(code) + QStringLiteral("20240401"));
    QCOMPARE(l.session.FYFrom, QDate(2024, 4, 1));
    QCOMPARE(l.session.FYTo, fyTo);
    if (!loggedIn)
        return;
    // The next login finds the company registered and adds nothing.
    l.open();
    l.logIn(QStringLiteral("Velto"), QStringLiteral("s3cret"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM FinanceYear")).toInt(), 1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM FYear")).toInt(), 1);
}

void TestLogin::reconnectAfterALostConnection()
{
    Login l;
    l.prepareCatalogue();
    QVERIFY(l.logIn(QStringLiteral("Velto"), QStringLiteral("s3cret")));
    const QString catalogue = l.session.ServerConnection.params().database;
    l.ui.clear();
    QVERIFY(Modulemetro::ReconnectDB(l.session, l.ui, l.session.ServerConnection));
    QCOMPARE(l.ui.messages(),
             QStringList{QStringLiteral("Connection failed! \nMake sure your PC connected to server and press ok to try again")});
    QCOMPARE(l.session.ServerConnection.params().database, catalogue);
    QCOMPARE(l.session.ServerConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM QelUsers")).toInt(), 2);
    QCOMPARE(l.ui.busyDepth(), 0);
}

VELTO_DB_TEST_MAIN(TestLogin)
#include "tst_login.moc"
