#include "core/App.h"
#include "core/InstallationSettings.h"
#include "platform/Registry.h"
#include "shell/frmcname.h"
#include "shell/MDI.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"
#include "support/TestSigner.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cctype>

namespace {

// A certificate for 127.0.0.1 of the tests' own (valid 2000-2099), which the tests trust: the
// service is only ever asked over https.
const QByteArray kCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBXDCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjA5OTEyMzEyMzU5NTlaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABJez8tZqGei3WVe+
80/9vUsjCILWtzvW8NopTkYhlS4XxCq7xtYPGh73vIYzkCI/gJyd4WkyujOLdtBW
8Dsh+RijQzBBMA8GA1UdEQQIMAaHBH8AAAEwDwYDVR0TAQH/BAUwAwEB/zAdBgNV
HQ4EFgQUwRVdEwyWY2ij4b4UeMNfTmPGWBcwCgYIKoZIzj0EAwIDSAAwRQIhAKJY
TK2vDFG79q1yNd+aOydG96zuf/ZgzK6rip2y0c+dAiBAdIWOOR8xbw2Uu3fDNJ8H
VMx//Kf26T7Ahqub9ZcxEA==
-----END CERTIFICATE-----
)";
const QByteArray kPrivateKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgl4x6SFR6AdfzUqal
cN2xIbNynjZz22fZg7BrgIrwIFuhRANCAASXs/LWahnot1lXvvNP/b1LIwiC1rc7
1vDaKU5GIZUuF8Qqu8bWDxoe97yGM5AiP4CcneFpMrozi3bQVvA7IfkY
-----END PRIVATE KEY-----
)";

// A web server on this computer's loopback address, speaking https (or plain http), that
// answers each request with the reply prepared for its path, or the one for every other
// path, and records the request lines it was sent.
class LocalServer final : public QObject {
public:
    enum class Scheme { Https, PlainHttp };

    explicit LocalServer(Scheme scheme = Scheme::Https)
    {
        if (scheme == Scheme::Https) {
            auto tls = std::make_unique<QSslServer>();
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(QSslCertificate(kCertificate));
            config.setPrivateKey(QSslKey(kPrivateKey, QSsl::Ec));
            tls->setSslConfiguration(config);
            m_server = std::move(tls);
        } else {
            m_server = std::make_unique<QTcpServer>();
        }
        m_server->listen(QHostAddress::LocalHost, 0);
        connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = m_server->nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    QByteArray& pending = m_pending[socket];
                    pending += socket->readAll();
                    // What is not plain HTTP (a TLS handshake) gets no answer: the connection ends.
                    if (!pending.isEmpty() && !std::isalpha(static_cast<unsigned char>(pending.front()))) {
                        requests << QString::fromLatin1(pending.toHex().left(16));
                        m_pending.remove(socket);
                        socket->disconnectFromHost();
                        return;
                    }
                    if (!pending.contains("\r\n\r\n"))
                        return;
                    const QByteArray line = pending.left(pending.indexOf("\r\n"));
                    requests << QString::fromLatin1(line);
                    m_pending.remove(socket);
                    socket->write(replies.value(line.split(' ').value(1), reply));
                    socket->flush();
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString base(const QString& scheme = QStringLiteral("https")) const
    {
        return QStringLiteral("%1://127.0.0.1:%2/download/").arg(scheme).arg(m_server->serverPort());
    }

    void answer(int status, const QByteArray& body, qsizetype claimedLength = -1)
    {
        reply = response(status, body, claimedLength);
    }
    void answer(const QByteArray& path, int status, const QByteArray& body) { replies[path] = response(status, body, -1); }

    QByteArray reply;
    QMap<QByteArray, QByteArray> replies;  // by the path asked for
    QStringList requests;

private:
    static QByteArray response(int status, const QByteArray& body, qsizetype claimedLength)
    {
        return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: "
            + QByteArray::number(claimedLength < 0 ? body.size() : claimedLength) + "\r\nConnection: close\r\n\r\n" + body;
    }

    std::unique_ptr<QTcpServer> m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

struct Desk {
    QTemporaryDir folder;
    Session session;
    ScriptedUi ui;
    FormRegistry forms{ui};
    MDI mdi;
    App app{session, ui, forms, mdi};
    frmcname window{app, folder.path()};
    int ends = 0;

    Desk()
    {
        window.EndProgram = [this] { ++ends; };
        window.ProgramFile = QDir(folder.path()).filePath(QStringLiteral("VeltoERP"));
    }

    bool download(const QString& name, const QString& extension)
    {
        QString f = folder.path();
        QString n = name;
        QString e = extension;
        return window.WebDownload(f, n, e);
    }

    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
};

const QByteArray kTool("the support tool, version 2");

} // namespace

// Files fetched from the download service: a missing file, a checked executable that keeps
// the copies it replaces, and the downloads that must leave nothing behind.
class TestWebDownload : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void missingFileOnTheService();
    void checkedToolKeepsTheCopiesItReplaces();
    void uncheckedOrCutOffDownloadsLeaveNothing_data();
    void uncheckedOrCutOffDownloadsLeaveNothing();
    void neverFromHttpsDownToHttp();
    void anOrdinaryFileNeedsNoChecksum();
    void noAddressNoRequest();
    void plainHttpAddressIsRefused();
    void theProgramNeedsThePublishersSignature_data();
    void theProgramNeedsThePublishersSignature();
};

void TestWebDownload::initTestCase()
{
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(QSslCertificate(kCertificate));
    QSslConfiguration::setDefaultConfiguration(config);
}

void TestWebDownload::init()
{
    InstallationSettings::setSupportToolName(QStringLiteral("Tool"));
    Registry::SaveSetting(Registry::kApplication, QStringLiteral("Settings"), MDI::kSupportToolHashSetting, sha256(kTool));
}

void TestWebDownload::missingFileOnTheService()
{
    LocalServer server;
    server.answer(404, "no");
    InstallationSettings::setDownloadAddress(server.base());
    Desk d;
    QVERIFY(d.download(QStringLiteral("Tool"), QStringLiteral(".exe")));
    QCOMPARE(d.ui.messages(), QStringList{QStringLiteral("Source file doesn't exist!")});
    QCOMPARE(server.requests, QStringList{QStringLiteral("GET /download/Tool.exe HTTP/1.1")});
    QCOMPARE(d.files(), QStringList());
    QCOMPARE(d.ui.busyDepth(), 0);
}

void TestWebDownload::checkedToolKeepsTheCopiesItReplaces()
{
    LocalServer server;
    server.answer(200, kTool);
    InstallationSettings::setDownloadAddress(server.base());
    Desk d;
    writeFile(QDir(d.folder.path()).filePath(QStringLiteral("Tool.exe")), "version 1");
    writeFile(QDir(d.folder.path()).filePath(QStringLiteral("Tool_D.exe")), "an earlier download");
    QVERIFY(d.download(QStringLiteral("Tool"), QStringLiteral(".exe")));
    QCOMPARE(d.ui.messages(), QStringList{QStringLiteral("Tool downloaded successfully!")});
    QCOMPARE(readFile(QDir(d.folder.path()).filePath(QStringLiteral("Tool.exe"))), kTool);
    const QStringList files = d.files();
    QCOMPARE(files.size(), 3);
    QVERIFY(!files.contains(QStringLiteral("Tool_D.exe")));
    const QRegularExpression keptTool(QStringLiteral("^Tool\\d{6} \\d{6}\\.exe$"));
    const QRegularExpression keptDownload(QStringLiteral("^Tool_D\\d{6} \\d{6}\\.exe$"));
    for (const QString& f : files) {
        if (keptTool.match(f).hasMatch())
            QCOMPARE(readFile(QDir(d.folder.path()).filePath(f)), QByteArray("version 1"));
        else if (keptDownload.match(f).hasMatch())
            QCOMPARE(readFile(QDir(d.folder.path()).filePath(f)), QByteArray("an earlier download"));
        else
            QCOMPARE(f, QStringLiteral("Tool.exe"));
    }
    QCOMPARE(d.ends, 0);
}

void TestWebDownload::uncheckedOrCutOffDownloadsLeaveNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("claimedLength");
    QTest::addColumn<QString>("pinned");
    QTest::addColumn<QString>("message");
    QTest::newRow("another file than the pinned one") << QByteArray("tampered tool") << -1 << sha256(kTool)
                                                      << "The downloaded file Tool.exe could not be verified and has been removed.";
    QTest::newRow("nothing pinned") << kTool << -1 << ""
                                    << "The downloaded file Tool.exe could not be verified and has been removed.";
    QTest::newRow("cut off") << kTool.left(10) << int(kTool.size()) << sha256(kTool) << "";
}

void TestWebDownload::uncheckedOrCutOffDownloadsLeaveNothing()
{
    QFETCH(QByteArray, body);
    QFETCH(int, claimedLength);
    QFETCH(QString, pinned);
    QFETCH(QString, message);
    Registry::SaveSetting(Registry::kApplication, QStringLiteral("Settings"), MDI::kSupportToolHashSetting, pinned);
    LocalServer server;
    server.answer(200, body, claimedLength);
    InstallationSettings::setDownloadAddress(server.base());
    Desk d;
    writeFile(QDir(d.folder.path()).filePath(QStringLiteral("Tool.exe")), "version 1");
    QVERIFY(!d.download(QStringLiteral("Tool"), QStringLiteral(".exe")));
    QCOMPARE(d.files(), QStringList{QStringLiteral("Tool.exe")});
    QCOMPARE(readFile(QDir(d.folder.path()).filePath(QStringLiteral("Tool.exe"))), QByteArray("version 1"));
    QCOMPARE(d.ui.messages().size(), 1);
    if (!message.isEmpty())
        QCOMPARE(d.ui.lastMessage(), message);
}

void TestWebDownload::neverFromHttpsDownToHttp()
{
    LocalServer server(LocalServer::Scheme::PlainHttp);
    server.answer(200, kTool);
    // The service is asked over https; a server that cannot speak it is never asked again
    // over plain http.
    InstallationSettings::setDownloadAddress(server.base(QStringLiteral("https")));
    Desk d;
    QVERIFY(!d.download(QStringLiteral("Tool"), QStringLiteral(".exe")));
    for (const QString& request : server.requests)
        QVERIFY2(!request.startsWith(QStringLiteral("GET ")), qPrintable(request));
    QCOMPARE(d.files(), QStringList());
    QCOMPARE(d.ui.messages().size(), 1);
}

void TestWebDownload::anOrdinaryFileNeedsNoChecksum()
{
    LocalServer server;
    server.answer(200, "rates");
    InstallationSettings::setDownloadAddress(server.base());
    Desk d;
    QVERIFY(d.download(QStringLiteral("Rates"), QStringLiteral(".csv")));
    QCOMPARE(d.files(), QStringList{QStringLiteral("Rates.csv")});
    QCOMPARE(d.ui.lastMessage(), QStringLiteral("Rates downloaded successfully!"));
}

void TestWebDownload::noAddressNoRequest()
{
    InstallationSettings::setDownloadAddress(QString());
    Desk d;
    QVERIFY(!d.download(QStringLiteral("Tool"), QStringLiteral(".exe")));
    QCOMPARE(d.ui.messages(), QStringList{QStringLiteral("No download address is set for this installation.")});
}

void TestWebDownload::plainHttpAddressIsRefused()
{
    LocalServer server(LocalServer::Scheme::PlainHttp);
    server.answer(200, kTool);
    InstallationSettings::setDownloadAddress(server.base(QStringLiteral("http")));
    Desk d;
    QVERIFY(!d.download(QStringLiteral("Tool"), QStringLiteral(".exe")));
    QCOMPARE(server.requests, QStringList());
    QCOMPARE(d.files(), QStringList());
    QCOMPARE(d.ui.messages(), QStringList{QStringLiteral("The download address ") + server.base(QStringLiteral("http"))
                                          + QStringLiteral(" is not an https address; nothing is fetched over plain http.")});
}

void TestWebDownload::theProgramNeedsThePublishersSignature_data()
{
    QTest::addColumn<QString>("signature");  // "publisher", "other key" or "none"
    QTest::addColumn<bool>("keySet");
    QTest::addColumn<bool>("installed");
    QTest::newRow("signed by the publisher") << "publisher" << true << true;
    QTest::newRow("signed with another key") << "other key" << true << false;
    QTest::newRow("no signature on the service") << "none" << true << false;
    QTest::newRow("no key in the installation's settings") << "publisher" << false << false;
}

void TestWebDownload::theProgramNeedsThePublishersSignature()
{
    QFETCH(QString, signature);
    QFETCH(bool, keySet);
    QFETCH(bool, installed);
    const TestSigner publisher;
    const QByteArray program("the program, version 2");
    InstallationSettings::setUpdatePublicKey(keySet ? publisher.publicKey() : QString());
    LocalServer server;
    server.answer(404, "no");
    server.answer("/download/VeltoERP", 200, program);
    if (signature != u"none")
        server.answer("/download/VeltoERP.sig", 200,
                      signature == u"publisher" ? publisher.sign(program) : TestSigner().sign(program));
    InstallationSettings::setDownloadAddress(server.base());
    Desk d;
    writeFile(d.window.ProgramFile, "version 1");
    const bool result = d.download(QStringLiteral("VeltoERP"), QString());
    InstallationSettings::setUpdatePublicKey(QString());
    QCOMPARE(result, installed);
    QCOMPARE(d.ends, installed ? 1 : 0);
    QCOMPARE(readFile(d.window.ProgramFile), installed ? program : QByteArray("version 1"));
    QCOMPARE(d.files().size(), installed ? 2 : 1);  // the program, and the copy it replaced
}

VELTO_TEST_MAIN(TestWebDownload)
#include "tst_webdownload.moc"
