#include "core/App.h"
#include "core/InstallationSettings.h"
#include "platform/Registry.h"
#include "shell/frmcname.h"
#include "shell/MDI.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cctype>

namespace {

// A web server on this computer's loopback address that answers every request with one
// prepared reply and records the request lines it was sent.
class LocalServer final : public QObject {
public:
    LocalServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_pending += socket->readAll();
                    // What is not plain HTTP (a TLS handshake) gets no answer: the connection ends.
                    if (!m_pending.isEmpty() && !std::isalpha(static_cast<unsigned char>(m_pending.front()))) {
                        requests << QString::fromLatin1(m_pending.toHex().left(16));
                        m_pending.clear();
                        socket->disconnectFromHost();
                        return;
                    }
                    if (!m_pending.contains("\r\n\r\n"))
                        return;
                    requests << QString::fromLatin1(m_pending.left(m_pending.indexOf("\r\n")));
                    m_pending.clear();
                    socket->write(reply);
                    socket->flush();
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString base(const QString& scheme = QStringLiteral("http")) const
    {
        return QStringLiteral("%1://127.0.0.1:%2/download/").arg(scheme).arg(m_server.serverPort());
    }

    void answer(int status, const QByteArray& body, qsizetype claimedLength = -1)
    {
        reply = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: "
            + QByteArray::number(claimedLength < 0 ? body.size() : claimedLength) + "\r\nConnection: close\r\n\r\n" + body;
    }

    QByteArray reply;
    QStringList requests;

private:
    QTcpServer m_server;
    QByteArray m_pending;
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
    void init();
    void missingFileOnTheService();
    void checkedToolKeepsTheCopiesItReplaces();
    void uncheckedOrCutOffDownloadsLeaveNothing_data();
    void uncheckedOrCutOffDownloadsLeaveNothing();
    void neverFromHttpsDownToHttp();
    void anOrdinaryFileNeedsNoChecksum();
    void noAddressNoRequest();
};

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
    LocalServer server;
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

VELTO_TEST_MAIN(TestWebDownload)
#include "tst_webdownload.moc"
