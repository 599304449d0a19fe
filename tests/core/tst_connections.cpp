#include "core/Connections.h"
#include "core/InstallationSettings.h"
#include "core/Session.h"
#include "platform/Registry.h"
#include "platform/SecretBox.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFileInfo>

using namespace Modulemetro;

// Which engine a server name reaches, where the connection goes, what the builder refuses,
// and the super-user test against the configured secret.
class TestConnections : public QObject {
    Q_OBJECT

private slots:
    void init();
    void kinds_data();
    void kinds();
    void serverNames_data();
    void serverNames();
    void windowsAuthenticationSendsNoCredentials();
    void refusals_data();
    void refusals();
    void theEmbeddedServerIsTheDataFolder();
    void connStrServer_data();
    void connStrServer();
    void superUser_data();
    void superUser();
    void settingsKeepSecretsSealed();
};

void TestConnections::init()
{
    InstallationSettings::setDefaultServerPassword(QString());
    SetInternetProbe({});
}

void TestConnections::kinds_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("accessFile");
    QTest::addColumn<QString>("dbKind");
    QTest::addColumn<QString>("kind");
    QTest::newRow("nothing set") << "PC1" << "" << "" << "SQL2019";
    QTest::newRow("path.config kind") << "PC1" << "" << "SQL2K8" << "SQL2K8";
    QTest::newRow("kind in lower case") << "PC1" << "" << "localdb" << "LOCALDB";
    QTest::newRow("(localdb) wins over the kind") << "(localdb)\\v11" << "" << "SQL2019" << "LOCALDB";
    QTest::newRow("(LocalDB) with a file") << "(LocalDB)\\MSSQLLocalDB" << "Co.mdb" << "SQL2019" << "LOCALDB";
    QTest::newRow("a file wins over the kind") << "PC1" << "Co.mdb" << "SQL2019" << "ACCESS2K";
    QTest::newRow("unsupported kind kept") << "PC1" << "" << "MYSQL" << "MYSQL";
}

void TestConnections::kinds()
{
    QFETCH(QString, server);
    QFETCH(QString, accessFile);
    QFETCH(QString, dbKind);
    QFETCH(QString, kind);
    Session s;
    s.DBKind = dbKind;
    QCOMPARE(ConnectionKind(s, server, accessFile), kind);
}

void TestConnections::serverNames_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("role");  // the server's role the connection logs in as
    QTest::newRow("host") << "books.local" << "books.local" << 0 << "ravi";
    QTest::newRow("host and port") << "10.0.0.5:5433" << "10.0.0.5" << 5433 << "ravi";
    QTest::newRow("port after a comma") << "10.0.0.5,5433" << "10.0.0.5" << 5433 << "ravi";
    QTest::newRow("instance name dropped") << "PC1\\SQLExpress" << "PC1" << 0 << "ravi";
    QTest::newRow("socket folder") << "/run/postgresql" << "/run/postgresql" << 0 << "ravi";
    QTest::newRow("socket folder and port") << "/tmp/pg:5481" << "/tmp/pg" << 5481 << "ravi";
    QTest::newRow("v6 address") << "[::1]:5432" << "::1" << 5432 << "ravi";
    QTest::newRow("bare v6 address") << "fe80::1" << "fe80::1" << 0 << "ravi";
    QTest::newRow("blanks round it") << "  PC1  " << "PC1" << 0 << "ravi";
    QTest::newRow("port out of range") << "PC1:70000" << "" << -1 << "ravi";
    QTest::newRow("nothing before the port") << ":5432" << "" << -1 << "ravi";
    // The role may come with the server, in place of the server list's.
    QTest::newRow("role and host") << "velto@books.local" << "books.local" << 0 << "velto";
    QTest::newRow("role, host and port") << "velto@10.0.0.5:5433" << "10.0.0.5" << 5433 << "velto";
    QTest::newRow("role, socket folder and port") << "velto@/tmp/pg:5481" << "/tmp/pg" << 5481 << "velto";
    QTest::newRow("nothing before the @") << "@books.local" << "" << -1 << "";
}

void TestConnections::serverNames()
{
    QFETCH(QString, server);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, role);
    Session s;
    s.DBKind = QStringLiteral("SQL2019");
    QString refusal;
    const auto p = ServerParams(s, server, false, QStringLiteral("ravi"), QStringLiteral("pw"), {}, refusal);
    if (port < 0) {
        QVERIFY(!p);
        QVERIFY(refusal.contains(server));
        return;
    }
    QVERIFY2(p, qPrintable(refusal));
    QCOMPARE(p->kind, DbKind::PostgreSQL);
    QCOMPARE(p->host, host);
    QCOMPARE(p->port, port);
    QCOMPARE(p->database, QStringLiteral("postgres"));
    QCOMPARE(p->user, role);
    QCOMPARE(p->password, QStringLiteral("pw"));
    QCOMPARE(GetConnServer(*p), port > 0 ? host + u':' + QString::number(port) : host);
}

void TestConnections::windowsAuthenticationSendsNoCredentials()
{
    Session s;
    QString refusal;
    // Every server kind, SQL2K included, logs in as told: nobody becomes "sa".
    for (const QString& kind : {QStringLiteral("SQL2019"), QStringLiteral("SQL2K8"), QStringLiteral("SQL2K")}) {
        s.DBKind = kind;
        const auto own = ServerParams(s, QStringLiteral("PC1"), true, QStringLiteral("ravi"), QStringLiteral("pw"), {}, refusal);
        QVERIFY(own);
        QCOMPARE(own->user, QString());
        QCOMPARE(own->password, QString());
        const auto typed = ServerParams(s, QStringLiteral("PC1"), false, QStringLiteral("ravi"), QStringLiteral("pw"), {}, refusal);
        QCOMPARE(typed->user, QStringLiteral("ravi"));
    }
}

void TestConnections::refusals_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("dbKind");
    QTest::addColumn<QString>("loginServer");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty server") << "" << "SQL2019" << "" << "Server Name?";
    QTest::newRow("blank server") << "   " << "LOCALDB" << "" << "Server Name?";
    QTest::newRow("MYSQL") << "PC1" << "MYSQL" << "PC1"
                           << "The database kind \"MYSQL\" is not supported.\n"
                              "Use LOCALDB for the local database or SQL2019 for a database server.";
    QTest::newRow("ACCESS2K7-10") << "PC1" << "ACCESS2K7-10" << "PC1"
                                  << "The database kind \"ACCESS2K7-10\" is not supported.\n"
                                     "Use LOCALDB for the local database or SQL2019 for a database server.";
    // Another server than the login's needs the internet; nothing is tried without it.
    QTest::newRow("other server offline") << "far.example" << "SQL2019" << "PC1" << "No Internet connection!";
}

void TestConnections::refusals()
{
    QFETCH(QString, server);
    QFETCH(QString, dbKind);
    QFETCH(QString, loginServer);
    QFETCH(QString, message);
    SetInternetProbe([] { return false; });
    Session s;
    s.DBKind = dbKind;
    s.ServerName = loginServer;
    const DbConnectionParams before = s.CompanyConnStr;
    ScriptedUi ui;
    Db con;
    QString user;
    QString password;
    QVERIFY(!ConnectServer(s, ui, con, server, false, user, password));
    QCOMPARE(ui.messages(), QStringList{message});
    QVERIFY(!con.isOpen());
    QCOMPARE(s.CompanyConnStr.host, before.host);
    QCOMPARE(user, QString());
}

void TestConnections::theEmbeddedServerIsTheDataFolder()
{
    QTemporaryDir data;
    Session s;
    s.DataFolder = data.path();
    s.DBKind = QStringLiteral("LOCALDB");
    InstallationSettings::setDefaultServerPassword(QStringLiteral("Adm!n"));
    ScriptedUi ui;
    Db con;
    QString user;
    QString password;
    DbConnectionParams built;
    QVERIFY(ConnectServer(s, ui, con, QStringLiteral("anything"), false, user, password, {}, &built));
    QVERIFY(con.isOpen());
    QCOMPARE(built.kind, DbKind::SQLite);
    QCOMPARE(QFileInfo(built.database).absoluteFilePath(), QFileInfo(data.filePath(QStringLiteral("Data/Zurez2I8.db"))).absoluteFilePath());
    // The caller's empty password became the configured default; the user stayed empty.
    QCOMPARE(password, QStringLiteral("Adm!n"));
    QCOMPARE(user, QString());
    QCOMPARE(GetConnServer(built), QString());
    // A company database lies beside the catalogue; a local file in the data folder itself.
    QCOMPARE(DatabaseParams(built, QStringLiteral("Co2024")).database, QDir(data.filePath(QStringLiteral("Data"))).filePath(QStringLiteral("Co2024.db")));
    QString refusal;
    const auto file = ServerParams(s, QStringLiteral("x"), false, {}, {}, QStringLiteral("Vouch2.mdb"), refusal);
    QCOMPARE(file->database, QDir(data.path()).filePath(QStringLiteral("Vouch2.db")));
    QVERIFY(!ServerParams(s, QStringLiteral("x"), false, {}, {}, QStringLiteral("../x.mdb"), refusal));
    QVERIFY(ui.messages().isEmpty());
}

void TestConnections::connStrServer_data()
{
    QTest::addColumn<QString>("connectionString");
    QTest::addColumn<QString>("server");
    QTest::newRow("data source second, blanks round =")
        << "Provider=SQLOLEDB; Data Source = MYPC\\SQLEXPRESS ;User ID=x" << "MYPC\\SQLEXPRESS";
    QTest::newRow("address with port") << "Provider=x;Address=10.1.2.3,1433;" << "10.1.2.3,1433";
    QTest::newRow("server, case kept") << "SERVER=MyPc;Database=x" << "MyPc";
    QTest::newRow("first key wins") << "datasource=A;server=B" << "A";
    QTest::newRow("network address") << "Network Address=srv1" << "srv1";
    QTest::newRow("none of the keys") << "Provider=x;User ID=y;Password=z" << "";
    QTest::newRow("empty") << "" << "";
}

void TestConnections::connStrServer()
{
    QFETCH(QString, connectionString);
    QFETCH(QString, server);
    QCOMPARE(GetConnServer(connectionString), server);
}

void TestConnections::superUser_data()
{
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("superUser");
    QTest::newRow("no secret: no super-user") << "" << "SA" << "" << false;
    QTest::newRow("no secret, any password") << "" << "sa" << "sa" << false;
    QTest::newRow("lower-case sa") << "Adm!n" << "sa" << "Adm!n" << true;
    QTest::newRow("wrong password") << "Adm!n" << "SA" << "adm!n" << false;
    QTest::newRow("other user") << "Adm!n" << "Velto" << "Adm!n" << false;
    QTest::newRow("empty password") << "Adm!n" << "SA" << "" << false;
}

void TestConnections::superUser()
{
    QFETCH(QString, configured);
    QFETCH(QString, user);
    QFETCH(QString, typed);
    QFETCH(bool, superUser);
    InstallationSettings::setDefaultServerPassword(configured);
    QCOMPARE(IsSuperAdmin(user, typed), superUser);
    Session s;
    QString sealed = typed.isEmpty() ? QString() : SecretBox::seal(typed);
    QCOMPARE(IsSuperAdmin(s, user, sealed), superUser);
    // An empty password asks about the login's own server password.
    s.ServerPwd = SecretBox::seal(QStringLiteral("Adm!n"));
    QString empty;
    QCOMPARE(IsSuperAdmin(s, user, empty), !configured.isEmpty() && user.toUpper() == u"SA");
    QCOMPARE(empty, s.ServerPwd);
}

void TestConnections::settingsKeepSecretsSealed()
{
    InstallationSettings::setDefaultServerPassword(QStringLiteral("Adm!n"));
    const QString stored = Registry::GetSetting(Registry::kApplication, QStringLiteral("Settings"),
                                                QStringLiteral("DefaultServerPassword"));
    QVERIFY(SecretBox::isSealed(stored));
    QVERIFY(!stored.contains(QStringLiteral("Adm!n")));
    QCOMPARE(InstallationSettings::DefaultServerPassword(), QStringLiteral("Adm!n"));
    // Written into the settings by hand, it is sealed on its first reading.
    Registry::SaveSetting(Registry::kApplication, QStringLiteral("Settings"), QStringLiteral("LocalDatabasePassword"),
                          QStringLiteral("plain"));
    QCOMPARE(InstallationSettings::LocalDatabasePassword(), QStringLiteral("plain"));
    QVERIFY(SecretBox::isSealed(Registry::GetSetting(Registry::kApplication, QStringLiteral("Settings"),
                                                     QStringLiteral("LocalDatabasePassword"))));
    QCOMPARE(InstallationSettings::LocalDatabasePassword(), QStringLiteral("plain"));
    // Cleared, nothing is left to open.
    InstallationSettings::setDefaultServerPassword(QString());
    QCOMPARE(Registry::GetSetting(Registry::kApplication, QStringLiteral("Settings"), QStringLiteral("DefaultServerPassword")),
             QString());
    QCOMPARE(InstallationSettings::WorkgroupUser(), QStringLiteral("Admin"));
}

VELTO_TEST_MAIN(TestConnections)
#include "tst_connections.moc"
