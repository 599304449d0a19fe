#include "platform/ZipArchive.h"
#include "support/TestMain.h"
#include "support/TestZip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

// The zip layer under backups and branch packets; above all, that an archive cannot write
// outside the folder it is extracted into.
class TestZipArchive : public QObject {
    Q_OBJECT

private slots:
    void entryNamesThatLeaveTheFolderAreUnsafe_data();
    void entryNamesThatLeaveTheFolderAreUnsafe();
    void folderRoundTripsAndReplacesFiles();
    void addFileStoresTheBareName();
    void unsafeArchiveIsRefusedWhole_data();
    void unsafeArchiveIsRefusedWhole();
    void linkInTheFolderCannotLeadOut();
    void damagedArchiveWritesNothing();

private:
    static void write(const QString& path, const QByteArray& bytes);
    static QByteArray read(const QString& path);
    static QStringList everythingUnder(const QString& folder);
};

void TestZipArchive::write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray TestZipArchive::read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList TestZipArchive::everythingUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

void TestZipArchive::entryNamesThatLeaveTheFolderAreUnsafe_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "ABC_1.mdb" << true;
    QTest::newRow("in a sub-folder") << "sub/dir/file.txt" << true;
    QTest::newRow("folder entry") << "sub/" << true;
    QTest::newRow("dot step") << "./file.txt" << true;
    QTest::newRow("dots inside a name") << "a..b/..c" << true;
    QTest::newRow("parent step") << "../file.txt" << false;
    QTest::newRow("parent step deeper in") << "sub/../../file.txt" << false;
    QTest::newRow("parent step at the end") << "sub/.." << false;
    QTest::newRow("backslash parent step") << "sub\\..\\..\\file.txt" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("absolute with backslash") << "\\Windows\\win.ini" << false;
    QTest::newRow("drive letter") << "C:/Windows/win.ini" << false;
    QTest::newRow("drive-relative") << "C:file.txt" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("only the folder itself") << "./" << false;
}

void TestZipArchive::entryNamesThatLeaveTheFolderAreUnsafe()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(ZipArchive::isSafeEntryName(name), safe);
}

void TestZipArchive::folderRoundTripsAndReplacesFiles()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source"));
    write(source + QStringLiteral("/a.txt"), "alpha");
    write(source + QStringLiteral("/sub/b.txt"), "beta");
    QDir().mkpath(source + QStringLiteral("/empty"));
    const QString zip = dir.filePath(QStringLiteral("out.zip"));
    QString error;
    QVERIFY2(ZipArchive::addFolderItems(zip, source, error), qPrintable(error));

    QStringList names;
    QVERIFY2(ZipArchive::entryNames(zip, names, error), qPrintable(error));
    names.sort();
    QCOMPARE(names, (QStringList{"a.txt", "empty/", "sub/", "sub/b.txt"}));

    const QString target = dir.filePath(QStringLiteral("target"));
    write(target + QStringLiteral("/a.txt"), "an older and longer alpha");
    write(target + QStringLiteral("/keep.txt"), "untouched");
    QVERIFY2(ZipArchive::extractAll(zip, target, error), qPrintable(error));
    QCOMPARE(read(target + QStringLiteral("/a.txt")), QByteArray("alpha"));
    QCOMPARE(read(target + QStringLiteral("/sub/b.txt")), QByteArray("beta"));
    QCOMPARE(everythingUnder(target), (QStringList{"a.txt", "empty", "keep.txt", "sub", "sub/b.txt"}));
}

void TestZipArchive::addFileStoresTheBareName()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("deep/er/ABC_1.mdb"));
    write(file, "packet");
    const QString zip = dir.filePath(QStringLiteral("ABC_1.zip"));
    QString error;
    QVERIFY2(ZipArchive::addFile(zip, file, error), qPrintable(error));
    QStringList names;
    QVERIFY(ZipArchive::entryNames(zip, names, error));
    QCOMPARE(names, QStringList{QStringLiteral("ABC_1.mdb")});
    QVERIFY(!ZipArchive::addFile(zip, dir.filePath(QStringLiteral("missing.mdb")), error));
    QVERIFY(error.contains(QStringLiteral("missing.mdb")));
}

void TestZipArchive::unsafeArchiveIsRefusedWhole_data()
{
    QTest::addColumn<QString>("hostile");
    QTest::newRow("parent step") << "../evil.txt";
    QTest::newRow("parent step with backslashes") << "sub\\..\\..\\evil.txt";
    QTest::newRow("absolute") << "/evil.txt";
    QTest::newRow("drive letter") << "C:\\evil.txt";
}

void TestZipArchive::unsafeArchiveIsRefusedWhole()
{
    QFETCH(QString, hostile);
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("hostile.zip"));
    // A harmless entry first: a refusal must not leave it behind either.
    QVERIFY(writeTestZip(zip, {{QStringLiteral("good.txt"), "good"}, {hostile, "evil"}}));
    const QString target = dir.filePath(QStringLiteral("inner/target"));
    QDir().mkpath(target);

    QString error;
    QVERIFY(!ZipArchive::extractAll(zip, target, error));
    QVERIFY2(error.contains(hostile) && error.contains(QStringLiteral("outside")), qPrintable(error));
    QCOMPARE(everythingUnder(dir.path()), (QStringList{"hostile.zip", "inner", "inner/target"}));
}

void TestZipArchive::linkInTheFolderCannotLeadOut()
{
#ifdef Q_OS_WIN
    QSKIP("symbolic links need rights of their own on Windows");
#endif
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside"));
    const QString target = dir.filePath(QStringLiteral("target"));
    QDir().mkpath(outside);
    QDir().mkpath(target);
    QVERIFY(QFile::link(outside, target + QStringLiteral("/link")));
    const QString zip = dir.filePath(QStringLiteral("link.zip"));
    QVERIFY(writeTestZip(zip, {{QStringLiteral("link/evil.txt"), "evil"}}));

    QString error;
    QVERIFY(!ZipArchive::extractAll(zip, target, error));
    QVERIFY(everythingUnder(outside).isEmpty());
}

void TestZipArchive::damagedArchiveWritesNothing()
{
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("damaged.zip"));
    const QByteArray marker("0123456789-the-second-entry-0123456789");
    QVERIFY(writeTestZip(zip, {{QStringLiteral("first.txt"), "first"}, {QStringLiteral("second.txt"), marker}}));
    QByteArray bytes = read(zip);
    const qsizetype at = bytes.indexOf(marker);
    QVERIFY(at > 0);
    bytes[at + 5] = 'X';  // the stored checksum no longer fits
    write(zip, bytes);

    const QString target = dir.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    QString error;
    QVERIFY(!ZipArchive::extractAll(zip, target, error));
    QVERIFY2(error.contains(QStringLiteral("second.txt")), qPrintable(error));
    QVERIFY(everythingUnder(target).isEmpty());
}

VELTO_TEST_MAIN(TestZipArchive)
#include "tst_ziparchive.moc"
