#include "core/Session.h"
#include "database/BackupFixture.h"
#include "shell/BranchImportCommand.h"
#include "shell/MDI.h"
#include "support/TestMain.h"
#include "support/TestZip.h"

#include <QDirIterator>
#include <QTemporaryDir>

using namespace BackupFixture;

// The refresh picture's command that takes in waiting branch packets, with an importer
// that only notes what it was given.
class TestBranchImport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void idleClickDoesNothing();
    void packetKindFollowsTheSyncFileType_data();
    void packetKindFollowsTheSyncFileType();
    void zipPacketsOfTheFolderAndOneLevelDown();
    void refusedPacketWaitsAndOlderDoneFileGoes();
    void zipWithoutItsPacketFileIsLeft_data();
    void zipWithoutItsPacketFileIsLeft();
    void mdbPacketsOfTheSubFoldersOnly();
    void sourceDatabaseTypesAreReadWithoutAFile();
    void onlySynchronisedTypesTakePackets();
    void noSynchronisedTypeStillEndsIdle();
    void databaseFailureKeepsTheWaitingState();

private:
    struct Call {
        QString path;
        QString name;
        int defCode = 0;
        QByteArray content;  // of the file at `path` while the importer ran
    };

    void addType(int defCode, const QVariant& key, int syncStatus = 1, const QVariant& forAccts = QString());
    void setSyncFileType(const QString& value);
    void zipPacket(const QString& relativePath, const QString& innerName, const QByteArray& content);
    void mdbPacket(const QString& relativePath, const QByteArray& content);
    void click();
    QStringList names() const;
    QStringList everything() const;
    QString in(const QString& relative) const { return m_sync.filePath(relative); }

    std::unique_ptr<TestDatabase> m_test;
    QTemporaryDir m_syncDir;
    QDir m_sync;
    Session m_session;
    MDI m_mdi;
    ScriptedUi m_ui;
    QList<Call> m_calls;
    QStringList m_refused;  // packet names the importer says no to
};

void TestBranchImport::init()
{
    m_test = std::make_unique<TestDatabase>();
    createCompanyTables(m_test->db());
    QDir(m_syncDir.path()).removeRecursively();
    QDir().mkpath(m_syncDir.path());
    m_sync = QDir(m_syncDir.path());
    m_session = Session();
    m_session.CompanyConnStr = m_test->params();
    m_session.CompanyDBName = companyName(*m_test);
    m_session.SyncInFolder = m_syncDir.path();
    m_mdi.ImgRefreshTag = QStringLiteral("1");
    m_mdi.ImgRefreshImage = MDI::kImgRefreshWaiting;
    m_ui.clear();
    m_calls.clear();
    m_refused.clear();
}

void TestBranchImport::cleanup()
{
    m_session = Session();
    m_test.reset();
}

void TestBranchImport::addType(int defCode, const QVariant& key, int syncStatus, const QVariant& forAccts)
{
    m_test->db().exec(QStringLiteral("INSERT INTO VouchDef (DefCode, SyncStatus, sKeyCode, forAccts) VALUES (?, ?, ?, ?)"),
                      {defCode, syncStatus, key, forAccts});
}

void TestBranchImport::setSyncFileType(const QString& value)
{
    m_test->db().exec(QStringLiteral("INSERT INTO _Config (ConfID, ConfValue) VALUES (77, ?)"), {value});
}

void TestBranchImport::zipPacket(const QString& relativePath, const QString& innerName, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(in(relativePath)).absolutePath());
    QVERIFY(writeTestZip(in(relativePath), {{innerName, content}}));
}

void TestBranchImport::mdbPacket(const QString& relativePath, const QByteArray& content)
{
    writeFile(in(relativePath), content);
}

void TestBranchImport::click()
{
    BranchImportCommand command(m_session, m_mdi, m_ui, [this](const QString& path, const QString& name, int defCode) {
        m_calls.append({path, name, defCode, path.isEmpty() ? QByteArray() : readFile(path)});
        return !m_refused.contains(name);
    });
    command.ImgRefresh_Click();
}

QStringList TestBranchImport::names() const
{
    QStringList out;
    for (const Call& c : m_calls)
        out << c.name;
    out.sort();
    return out;
}

QStringList TestBranchImport::everything() const
{
    QStringList found;
    QDirIterator it(m_sync.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << m_sync.relativeFilePath(it.next());
    found.sort();
    return found;
}

void TestBranchImport::idleClickDoesNothing()
{
    addType(1001, QStringLiteral("ABC"));
    mdbPacket(QStringLiteral("s1/ABC_1.mdb"), "packet");
    m_mdi.ImgRefreshTag.clear();
    m_session.CompanyConnStr = DbConnectionParams::sqlite(QStringLiteral("/nonexistent/folder/x.db"));
    click();
    QVERIFY(m_calls.isEmpty());
    QVERIFY(m_ui.shown().isEmpty());
    QCOMPARE(m_mdi.ImgRefreshImage, MDI::kImgRefreshWaiting);
    QCOMPARE(everything(), QStringList{"s1/ABC_1.mdb"});
}

void TestBranchImport::packetKindFollowsTheSyncFileType_data()
{
    QTest::addColumn<QString>("value");  // "(none)": no row 77
    QTest::addColumn<QString>("taken");
    QTest::newRow("no row") << "(none)" << "ABC_2.mdb";
    QTest::newRow("seeded value") << "default" << "ABC_2.mdb";
    QTest::newRow("without the point") << "ZIP" << "ABC_2.mdb";
    QTest::newRow(".ZIP") << ".ZIP" << "ABC_1.zip";
    QTest::newRow(".zip") << ".zip" << "ABC_1.zip";
    QTest::newRow(".Zip") << ".Zip" << "ABC_1.zip";
}

void TestBranchImport::packetKindFollowsTheSyncFileType()
{
    QFETCH(QString, value);
    QFETCH(QString, taken);
    if (value != u"(none)")
        setSyncFileType(value);
    addType(1001, QStringLiteral("ABC"));
    zipPacket(QStringLiteral("ABC_1.zip"), QStringLiteral("ABC_1.mdb"), "zipped");
    mdbPacket(QStringLiteral("s1/ABC_2.mdb"), "plain");
    click();
    QCOMPARE(names(), QStringList{taken});
}

void TestBranchImport::zipPacketsOfTheFolderAndOneLevelDown()
{
    setSyncFileType(QStringLiteral(".ZIP"));
    addType(1001, QStringLiteral("ABC"));
    zipPacket(QStringLiteral("ABC_1.zip"), QStringLiteral("ABC_1.mdb"), "one");
    zipPacket(QStringLiteral("ABC_2.ZIP"), QStringLiteral("ABC_2.mdb"), "two");
    zipPacket(QStringLiteral("abc_3.zip"), QStringLiteral("abc_3.mdb"), "other case");
    zipPacket(QStringLiteral("XYZ_4.zip"), QStringLiteral("XYZ_4.mdb"), "other type");
    zipPacket(QStringLiteral("s1/ABC_5.zip"), QStringLiteral("ABC_5.mdb"), "five");
    zipPacket(QStringLiteral("s1/deeper/ABC_6.zip"), QStringLiteral("ABC_6.mdb"), "too deep");
    mdbPacket(QStringLiteral("s1/ABC_7.mdb"), "plain in zip mode");

    click();
    QCOMPARE(names(), (QStringList{"ABC_1.zip", "ABC_2.ZIP", "ABC_5.zip"}));
    for (const Call& c : std::as_const(m_calls)) {
        QCOMPARE(c.defCode, 1001);
        // The importer reads the packet's own file, extracted beside no other program's files.
        QCOMPARE(QFileInfo(c.path).fileName(), c.name.left(c.name.size() - 4) + QStringLiteral(".mdb"));
        QVERIFY(!c.path.startsWith(m_sync.path()));
        QCOMPARE(c.content, QByteArray(c.name == u"ABC_1.zip" ? "one" : c.name == u"ABC_2.ZIP" ? "two" : "five"));
        QVERIFY2(!QFileInfo::exists(c.path), "the working file goes once the packet is in");
    }
    QCOMPARE(everything(), (QStringList{"D_ABC_1.zip", "D_ABC_2.ZIP", "XYZ_4.zip", "abc_3.zip", "s1/ABC_7.mdb",
                                        "s1/D_ABC_5.zip", "s1/deeper/ABC_6.zip"}));
    QCOMPARE(m_mdi.ImgRefreshTag, QString());
    QCOMPARE(m_mdi.ImgRefreshImage, MDI::kImgRefreshIdle);
    QCOMPARE(m_ui.busyDepth(), 0);
    QVERIFY(m_ui.shown().isEmpty());
}

void TestBranchImport::refusedPacketWaitsAndOlderDoneFileGoes()
{
    setSyncFileType(QStringLiteral(".ZIP"));
    addType(1001, QStringLiteral("ABC"));
    zipPacket(QStringLiteral("ABC_1.zip"), QStringLiteral("ABC_1.mdb"), "refused");
    zipPacket(QStringLiteral("ABC_2.zip"), QStringLiteral("ABC_2.mdb"), "new");
    writeFile(in(QStringLiteral("D_ABC_2.zip")), "taken in long ago");
    const QByteArray newPacket = readFile(in(QStringLiteral("ABC_2.zip")));
    m_refused << QStringLiteral("ABC_1.zip");

    click();
    QCOMPARE(names(), (QStringList{"ABC_1.zip", "ABC_2.zip"}));
    QCOMPARE(everything(), (QStringList{"ABC_1.zip", "D_ABC_2.zip"}));
    QCOMPARE(readFile(in(QStringLiteral("D_ABC_2.zip"))), newPacket);
    QCOMPARE(m_mdi.ImgRefreshTag, QString());
    QCOMPARE(m_mdi.ImgRefreshImage, MDI::kImgRefreshIdle);
}

void TestBranchImport::zipWithoutItsPacketFileIsLeft_data()
{
    QTest::addColumn<QString>("inner");
    QTest::addColumn<bool>("message");
    QTest::newRow("inner file named otherwise") << "Other.mdb" << false;
    QTest::newRow("inner file outside the folder") << "../ABC_8.mdb" << true;
}

void TestBranchImport::zipWithoutItsPacketFileIsLeft()
{
    QFETCH(QString, inner);
    QFETCH(bool, message);
    setSyncFileType(QStringLiteral(".ZIP"));
    addType(1001, QStringLiteral("ABC"));
    zipPacket(QStringLiteral("ABC_8.zip"), inner, "payload");
    const QString escaped = QDir::temp().filePath(QStringLiteral("ABC_8.mdb"));
    QFile::remove(escaped);

    click();
    QVERIFY(m_calls.isEmpty());
    QCOMPARE(everything(), QStringList{"ABC_8.zip"});
    QVERIFY(!QFileInfo::exists(escaped));
    QCOMPARE(m_ui.messages().size(), message ? 1 : 0);
    if (message)
        QVERIFY2(m_ui.lastMessage().contains(QStringLiteral("outside")), qPrintable(m_ui.lastMessage()));
    QCOMPARE(m_mdi.ImgRefreshTag, QString());
}

void TestBranchImport::mdbPacketsOfTheSubFoldersOnly()
{
    addType(1002, QStringLiteral("ABC"));
    mdbPacket(QStringLiteral("ABC_1.mdb"), "in the folder itself");
    mdbPacket(QStringLiteral("s1/ABC_2.mdb"), "two");
    mdbPacket(QStringLiteral("s1/deeper/ABC_3.mdb"), "too deep");
    mdbPacket(QStringLiteral("s2/ABC_4.MDB"), "four");
    mdbPacket(QStringLiteral("s2/abc_5.mdb"), "other case");
    zipPacket(QStringLiteral("s2/ABC_6.zip"), QStringLiteral("ABC_6.mdb"), "zipped in mdb mode");

    click();
    QCOMPARE(names(), (QStringList{"ABC_2.mdb", "ABC_4.MDB"}));
    for (const Call& c : std::as_const(m_calls)) {
        QCOMPARE(c.path, in(QStringLiteral("%1/%2").arg(c.name == u"ABC_2.mdb" ? "s1" : "s2", c.name)));
        QCOMPARE(c.defCode, 1002);
    }
    QCOMPARE(everything(), (QStringList{"ABC_1.mdb", "s1/D_ABC_2.mdb", "s1/deeper/ABC_3.mdb", "s2/ABC_6.zip",
                                        "s2/D_ABC_4.MDB", "s2/abc_5.mdb"}));
    QCOMPARE(m_mdi.ImgRefreshImage, MDI::kImgRefreshIdle);
}

void TestBranchImport::sourceDatabaseTypesAreReadWithoutAFile()
{
    addType(1003, QStringLiteral("BRANCHDB>S1"));
    addType(1004, QStringLiteral(">X"));  // ">" first: a file prefix like any other
    mdbPacket(QStringLiteral("s1/BRANCHDB>S1_1.mdb"), "never read as a file");
    mdbPacket(QStringLiteral("s1/>X_1.mdb"), "a packet");
    m_refused << QStringLiteral("BRANCHDB>S1");

    click();
    QCOMPARE(m_calls.size(), 2);
    const Call& source = m_calls[0].defCode == 1003 ? m_calls[0] : m_calls[1];
    const Call& prefix = m_calls[0].defCode == 1003 ? m_calls[1] : m_calls[0];
    QCOMPARE(source.path, QString());
    QCOMPARE(source.name, QStringLiteral("BRANCHDB>S1"));
    QCOMPARE(prefix.path, in(QStringLiteral("s1/>X_1.mdb")));
    QCOMPARE(everything(), (QStringList{"s1/BRANCHDB>S1_1.mdb", "s1/D_>X_1.mdb"}));
    QCOMPARE(m_mdi.ImgRefreshTag, QString());
}

void TestBranchImport::onlySynchronisedTypesTakePackets()
{
    addType(1001, QStringLiteral("OFF"), 0);
    addType(1002, QStringLiteral("ACC"), 1, QStringLiteral("12,14"));
    addType(1003, QString());
    addType(1004, QVariant(QMetaType::fromType<QString>()));
    addType(1005, QStringLiteral("ON"), 1, QVariant(QMetaType::fromType<QString>()));
    for (const char* key : {"OFF", "ACC", "ON"})
        mdbPacket(QStringLiteral("s1/%1_1.mdb").arg(key), "packet");
    mdbPacket(QStringLiteral("s1/_1.mdb"), "no key");

    click();
    QCOMPARE(names(), QStringList{"ON_1.mdb"});
}

void TestBranchImport::noSynchronisedTypeStillEndsIdle()
{
    mdbPacket(QStringLiteral("s1/ABC_1.mdb"), "packet");
    click();
    QVERIFY(m_calls.isEmpty());
    QCOMPARE(m_mdi.ImgRefreshTag, QString());
    QCOMPARE(m_mdi.ImgRefreshImage, MDI::kImgRefreshIdle);
}

void TestBranchImport::databaseFailureKeepsTheWaitingState()
{
    m_test->db().exec(QStringLiteral("DROP TABLE VouchDef"));
    mdbPacket(QStringLiteral("s1/ABC_1.mdb"), "packet");
    click();
    QCOMPARE(m_ui.messages().size(), 1);
    QVERIFY(m_calls.isEmpty());
    QCOMPARE(m_mdi.ImgRefreshTag, QStringLiteral("1"));
    QCOMPARE(m_ui.busyDepth(), 0);
}

VELTO_DB_TEST_MAIN(TestBranchImport)
#include "tst_branchimport.moc"
