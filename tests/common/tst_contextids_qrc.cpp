#include "common/ContextIDs_QRC.h"
#include "platform/ZipArchive.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"
#include "support/TestZip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The zip entry points that backups, packets and restores call.
class TestContextIDsQrc : public QObject {
    Q_OBJECT

private slots:
    void init();
    void emptyZipIsTheBareEndRecord();
    void emptyZipFailureShowsTheSystemText();
    void archivePathGainsZipEnding_data();
    void archivePathGainsZipEnding();
    void zipFolderOfAnEmptyFolderLeavesAnEmptyArchive();
    void unzipCompletesTheSourceAndReplacesFiles();
    void nothingHappensWithoutPathsOrAKnownAction_data();
    void nothingHappensWithoutPathsOrAKnownAction();
    void failuresAreShownAndLeaveNoArchive_data();
    void failuresAreShownAndLeaveNoArchive();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    static void write(const QString& path, const QByteArray& bytes);
    static QByteArray read(const QString& path);
    static QStringList entries(const QString& zip);

    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedUi m_ui;
};

void TestContextIDsQrc::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_ui.clear();
}

void TestContextIDsQrc::write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray TestContextIDsQrc::read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList TestContextIDsQrc::entries(const QString& zip)
{
    QStringList names;
    QString error;
    ZipArchive::entryNames(zip, names, error);
    names.sort();
    return names;
}

void TestContextIDsQrc::emptyZipIsTheBareEndRecord()
{
    const QString zip = path(QStringLiteral("e.zip"));
    write(zip, QByteArray(4096, 'x'));  // a longer file of the same name goes
    QVERIFY(ContextIDs_QRC::CreateEmptyZip(zip, m_ui));
    const QByteArray bytes = read(zip);
    QCOMPARE(bytes.size(), 22);
    QCOMPARE(bytes.left(4), QByteArray("PK\x05\x06"));
    QCOMPARE(bytes.mid(4), QByteArray(18, '\0'));
    QVERIFY(m_ui.messages().isEmpty());
}

void TestContextIDsQrc::emptyZipFailureShowsTheSystemText()
{
    QVERIFY(!ContextIDs_QRC::CreateEmptyZip(path(QStringLiteral("no/such/folder/e.zip")), m_ui));
    QCOMPARE(m_ui.shown().size(), 1);
    const ScriptedUi::Shown& shown = m_ui.shown().first();
    QCOMPARE(shown.icon, Ui::Icon::Exclamation);
    QCOMPARE(shown.title, QStringLiteral("Error"));
    QVERIFY(!shown.text.isEmpty());
}

void TestContextIDsQrc::archivePathGainsZipEnding_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("completed");
    QTest::newRow("zipfile in lower case") << "zipfile" << "X.bak" << "X.bak.ZIP";
    QTest::newRow("zip ending kept") << "ZIPFILE" << "X.zip" << "X.zip";
    QTest::newRow("zip ending in mixed case kept") << "ZipFile" << "X.Zip" << "X.Zip";
    QTest::newRow("folder without ending") << "zipFolder" << "pack" << "pack.ZIP";
}

void TestContextIDsQrc::archivePathGainsZipEnding()
{
    QFETCH(QString, action);
    QFETCH(QString, target);
    QFETCH(QString, completed);
    const bool folder = action.toUpper() == u"ZIPFOLDER";
    QString source = folder ? path(QStringLiteral("src")) : path(QStringLiteral("src/ABC_1.mdb"));
    write(path(QStringLiteral("src/ABC_1.mdb")), "packet");
    if (folder)
        write(path(QStringLiteral("src/sub/more.txt")), "more");
    QString zip = path(target);

    QVERIFY(ContextIDs_QRC::ZipUnzip(action, source, zip, m_ui));
    QCOMPARE(zip, path(completed));
    QVERIFY(m_ui.messages().isEmpty());
    QCOMPARE(entries(zip), folder ? (QStringList{"ABC_1.mdb", "sub/", "sub/more.txt"}) : QStringList{"ABC_1.mdb"});
}

void TestContextIDsQrc::zipFolderOfAnEmptyFolderLeavesAnEmptyArchive()
{
    QDir().mkpath(path(QStringLiteral("empty")));
    QString source = path(QStringLiteral("empty"));
    QString zip = path(QStringLiteral("empty.zip"));
    QVERIFY(ContextIDs_QRC::ZipUnzip(QStringLiteral("ZIPFOLDER"), source, zip, m_ui));
    QCOMPARE(read(zip), ZipArchive::emptyArchive());
}

void TestContextIDsQrc::unzipCompletesTheSourceAndReplacesFiles()
{
    QVERIFY(writeTestZip(path(QStringLiteral("pkt.ZIP")), {{QStringLiteral("ABC_1.mdb"), "new"}}));
    const QString target = path(QStringLiteral("temp"));
    write(target + QStringLiteral("/ABC_1.mdb"), "an older packet");
    QString source = path(QStringLiteral("pkt"));
    QString folder = target;

    QVERIFY(ContextIDs_QRC::ZipUnzip(QStringLiteral("unzip"), source, folder, m_ui));
    QCOMPARE(source, path(QStringLiteral("pkt.ZIP")));
    QCOMPARE(folder, target);
    QCOMPARE(read(target + QStringLiteral("/ABC_1.mdb")), QByteArray("new"));
}

void TestContextIDsQrc::nothingHappensWithoutPathsOrAKnownAction_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("no source") << "ZIPFILE" << "" << "out";
    QTest::newRow("no target") << "ZIPFILE" << "in.txt" << "";
    QTest::newRow("unzip without target") << "UNZIP" << "in" << "";
    QTest::newRow("other action") << "COPY" << "in.txt" << "out";
}

void TestContextIDsQrc::nothingHappensWithoutPathsOrAKnownAction()
{
    QFETCH(QString, action);
    QFETCH(QString, source);
    QFETCH(QString, target);
    write(path(QStringLiteral("in.txt")), "x");
    QString s = source.isEmpty() ? source : path(source);
    QString t = target.isEmpty() ? target : path(target);
    const QString s0 = s;
    const QString t0 = t;
    QVERIFY(!ContextIDs_QRC::ZipUnzip(action, s, t, m_ui));
    QCOMPARE(s, s0);
    QCOMPARE(t, t0);
    QVERIFY(m_ui.shown().isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"in.txt"});
}

void TestContextIDsQrc::failuresAreShownAndLeaveNoArchive_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("file to zip missing") << "ZIPFILE" << "missing.mdb" << "out.zip" << "missing.mdb";
    QTest::newRow("folder to zip missing") << "ZIPFOLDER" << "missing" << "out.zip" << "missing";
    QTest::newRow("folder to unzip into missing") << "UNZIP" << "good.zip" << "missing" << "missing";
    QTest::newRow("entry outside the folder") << "UNZIP" << "hostile.zip" << "temp" << "outside";
}

void TestContextIDsQrc::failuresAreShownAndLeaveNoArchive()
{
    QFETCH(QString, action);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QVERIFY(writeTestZip(path(QStringLiteral("good.zip")), {{QStringLiteral("a.mdb"), "a"}}));
    QVERIFY(writeTestZip(path(QStringLiteral("hostile.zip")),
                         {{QStringLiteral("a.mdb"), "a"}, {QStringLiteral("../escaped.mdb"), "b"}}));
    QDir().mkpath(path(QStringLiteral("temp")));
    QString s = path(source);
    QString t = path(target);

    QVERIFY(!ContextIDs_QRC::ZipUnzip(action, s, t, m_ui));
    QCOMPARE(m_ui.shown().size(), 1);
    QCOMPARE(m_ui.shown().first().icon, Ui::Icon::Exclamation);
    QCOMPARE(m_ui.shown().first().title, QStringLiteral("Error"));
    QVERIFY2(m_ui.lastMessage().contains(reason), qPrintable(m_ui.lastMessage()));
    QVERIFY(!QFile::exists(path(QStringLiteral("out.zip"))));
    QVERIFY(QDir(path(QStringLiteral("temp"))).isEmpty());
    QVERIFY(!QFile::exists(QFileInfo(m_dir->path()).absolutePath() + QStringLiteral("/escaped.mdb")));
}

VELTO_TEST_MAIN(TestContextIDsQrc)
#include "tst_contextids_qrc.moc"
