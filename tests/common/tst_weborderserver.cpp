#include "common/Scrambler.h"
#include "common/WebOrderServer.h"
#include "core/Session.h"
#include "platform/SecretBox.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kCompanyDb = QStringLiteral("AcmeTraders_2025");

Session serverSession()
{
    Session s;
    s.DBKind = QStringLiteral("SQL2019");
    s.CompanyDBName = kCompanyDb;
    s.CompanyConnStr = DbConnectionParams::fromPostgresKeywords(QStringLiteral("host=books.example port=5432 user=veltoerp"));
    return s;
}

} // namespace

// Where the dashboard finds the web-order database, from the company's server row: a second
// server reached with a sealed password and a short wait, or, on the embedded engine, a file
// in the folder the row names; never the company's own database.
class TestWebOrderServer : public QObject {
    Q_OBJECT

private slots:
    void aServerReachedWithItsSealedPassword();
    void refusals_data();
    void refusals();
    void theEmbeddedEngineTakesAFolder();
};

void TestWebOrderServer::aServerReachedWithItsSealedPassword()
{
    const WebOrderServer row{QStringLiteral("shop.example:6543"), QStringLiteral("orders"),
                             WebOrderServer::sealPassword(QStringLiteral("s3cret!"))};
    // Every operator reads it: the installation's key seals it.
    QVERIFY(row.sealedPassword.startsWith(QStringLiteral("ibox1:")));
    const DbConnectionParams p = row.params(serverSession());
    QCOMPARE(p.kind, DbKind::PostgreSQL);
    QCOMPARE(p.host, QStringLiteral("shop.example"));
    QCOMPARE(p.port, 6543);
    QCOMPARE(p.user, QStringLiteral("orders"));
    QCOMPARE(p.password, QStringLiteral("s3cret!"));
    QCOMPARE(p.database, kCompanyDb.toLower());
    QCOMPARE(p.connectTimeoutSeconds, WebOrderServer::kConnectTimeoutSeconds);
}

void TestWebOrderServer::refusals_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("storedPassword");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a scrambled password")
        << QStringLiteral("shop.example") << Modulemetro::ScrambleText(QStringLiteral("s3cret!"))
        << QStringLiteral("The password of the web-order server is not kept sealed. Enter it again in the server's "
                          "settings.");
    // Sealed by an installation whose key this computer does not have.
    const QString home = SecretBox::installationKeyFile();
    QTemporaryDir elsewhere;
    SecretBox::setInstallationKeyFile(elsewhere.filePath(QStringLiteral("installation.key")));
    const QString foreign = WebOrderServer::sealPassword(QStringLiteral("s3cret!"));
    SecretBox::setInstallationKeyFile(home);
    QTest::newRow("a password of another installation")
        << QStringLiteral("shop.example") << foreign
        << QStringLiteral("The password of the web-order server cannot be read on this computer: it was sealed with "
                          "another installation's key.");
    QTest::newRow("the company's own server")
        << QStringLiteral("books.example") << QString()
        << QStringLiteral("The web-order server names the company's own database.");
    QTest::newRow("a name no server has") << QStringLiteral("shop.example:99999") << QString()
                                          << QStringLiteral("\"shop.example:99999\" is not a server name this program "
                                                            "can reach.");
    QTest::newRow("the embedded engine's name")
        << QStringLiteral("(LocalDB)\\MSSQLLocalDB") << QString()
        << QStringLiteral("The web-order server \"(LocalDB)\\MSSQLLocalDB\" is no database server.");
}

void TestWebOrderServer::refusals()
{
    QFETCH(QString, server);
    QFETCH(QString, storedPassword);
    QFETCH(QString, refusal);
    const WebOrderServer row{server, QStringLiteral("orders"), storedPassword};
    QString told;
    try {
        row.params(serverSession());
    } catch (const std::runtime_error& e) {
        told = QString::fromUtf8(e.what());
    }
    QCOMPARE(told, refusal);
}

void TestWebOrderServer::theEmbeddedEngineTakesAFolder()
{
    QTemporaryDir data;
    QTemporaryDir shop;
    Session s;
    s.DBKind = QStringLiteral("LOCALDB");
    s.CompanyDBName = kCompanyDb;
    s.CompanyConnStr = DbConnectionParams::sqlite(QDir(data.path()).filePath(QStringLiteral("Zurez2I8.db")));
    const auto refusalFor = [&s](const QString& folder) {
        try {
            WebOrderServer{folder, {}, {}}.params(s);
        } catch (const std::runtime_error& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    const QString file = QDir(shop.path()).filePath(kCompanyDb + QStringLiteral(".db"));
    // Opening a file that is not there would make an empty one.
    QCOMPARE(refusalFor(shop.path()), QStringLiteral("The web-order database \"%1\" does not exist.").arg(file));
    QVERIFY(!QFile::exists(file));
    QCOMPARE(refusalFor(QStringLiteral("shop")), QStringLiteral("The web-order server \"shop\" is no folder of this computer."));

    for (const QString& folder : {shop.path(), data.path()}) {
        QFile f(QDir(folder).filePath(kCompanyDb + QStringLiteral(".db")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const WebOrderServer row{shop.path(), {}, {}};
    QCOMPARE(row.params(s).database, file);
    QCOMPARE(refusalFor(data.path()), QStringLiteral("The web-order server names the company's own database."));
}

VELTO_TEST_MAIN(TestWebOrderServer)
#include "tst_weborderserver.moc"
