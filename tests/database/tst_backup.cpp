#include "common/ContextIDs_QRC.h"
#include "database/BackupFixture.h"
#include "database/DatabaseBackup.h"
#include "database/DatabaseRestore.h"
#include "database/PgClientTools.h"
#include "database/RestoreCopies.h"
#include "platform/DbTransaction.h"
#include "platform/ZipArchive.h"
#include "support/OwnerOnly.h"
#include "support/TestMain.h"
#include "support/TestZip.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace BackupFixture;

// Backups and restores of the company database on the engine of this run.
class TestBackup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void restoreBringsBackTheBackedUpData_data();
    void restoreBringsBackTheBackedUpData();
    void restoreRefusesWhatIsNoGoodBackup_data();
    void restoreRefusesWhatIsNoGoodBackup();
    void otherSessionsOfTheDatabase();
    void aCraftedBackupRunsNothingOnTheServer();
    void aRestoreCutShortLeavesTheDatabaseUnderItsName();
    void whatAnInterruptedRestoreLeftIsPutRight_data();
    void whatAnInterruptedRestoreLeftIsPutRight();
    void backupHoldsCommittedWorkOnly();
    void backupNameStatusAndFailures_data();
    void backupNameStatusAndFailures();
    void keepCountDeletesOnlyThisDatabasesOldest_data();
    void keepCountDeletesOnlyThisDatabasesOldest();
    void secondFolderGetsACopy_data();
    void secondFolderGetsACopy();
    void autoBackupIsDueByItsPeriod_data();
    void autoBackupIsDueByItsPeriod();
    void autoBackupFolder_data();
    void autoBackupFolder();
    void backupOnServer();
    void passwordNeverOnTheCommandLine();

private:
    QString backup(const QString& folder, int keep = 0);
    QStringList items(const Db& db) const;
    void changeData() const;
    QStringList leftovers() const;
    QString folder(const QString& name) const;
    Db maintenance() const;
    QStringList databasesLike(const QString& prefix) const;

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_name;
    Modulemetro::BackupSettings m_settings;
    Db m_companyConnection;  // the session's own, which a restore closes
    ScriptedUi m_ui;
};

void TestBackup::init()
{
    m_test = std::make_unique<TestDatabase>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_name = companyName(*m_test);
    const Db& db = m_test->db();
    createCompanyTables(db);
    db.exec(QStringLiteral("CREATE TABLE Items (ItemID INTEGER PRIMARY KEY, Items %1)").arg(db.dialect().textType()));
    db.exec(QStringLiteral("INSERT INTO Items (ItemID, Items) VALUES (1, 'Tea'), (2, 'Salt')"));
    m_settings = {};
    m_settings.dataFolder = m_dir->filePath(QStringLiteral("data"));
    QDir().mkpath(m_settings.dataFolder);
    m_settings.companyServer = m_test->params();
    m_ui.clear();
}

void TestBackup::cleanup()
{
    m_settings = {};
    m_companyConnection = Db();
    m_test.reset();
    m_dir.reset();
}

QString TestBackup::folder(const QString& name) const
{
    const QString path = m_dir->filePath(name);
    QDir().mkpath(path);
    return path;
}

QString TestBackup::backup(const QString& into, int keep)
{
    return Modulemetro::BackupDatabase(m_test->db(), m_name, into, keep, true, m_settings, m_ui);
}

QStringList TestBackup::items(const Db& db) const
{
    QStringList names;
    DbQuery q = db.query(QStringLiteral("SELECT Items FROM Items ORDER BY ItemID"));
    while (q.next())
        names << q.text(0);
    return names;
}

void TestBackup::changeData() const
{
    const Db& db = m_test->db();
    db.exec(QStringLiteral("DELETE FROM Items WHERE ItemID = 1"));
    db.exec(QStringLiteral("INSERT INTO Items (ItemID, Items) VALUES (3, 'Oil')"));
    db.exec(QStringLiteral("CREATE TABLE Extra (X INTEGER)"));
}

// Scratch copies a restore may have made: files beside the SQLite database, databases on
// the server.
QStringList TestBackup::leftovers() const
{
    if (TestDatabase::backend() == DbKind::SQLite)
        return filesIn(QFileInfo(m_test->params().database).absolutePath()).filter(QStringLiteral(".restore-"));
    const Db probe = m_test->openAnother();
    QStringList names;
    DbQuery q = probe.query(QStringLiteral("SELECT datname FROM pg_database WHERE datname LIKE ? OR datname LIKE ?"),
                            {m_name.left(40) + QStringLiteral("_restore_%"), m_name.left(40) + QStringLiteral("_replaced_%")});
    while (q.next())
        names << q.text(0);
    return names;
}

void TestBackup::restoreBringsBackTheBackedUpData_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("plain") << "bak";
    QTest::newRow("zipped as the second folder zips") << "zip";
    QTest::newRow("zipped under another name") << "renamed zip";
}

void TestBackup::restoreBringsBackTheBackedUpData()
{
    QFETCH(QString, form);
    QString file = backup(folder(QStringLiteral("bak")));
    QVERIFY2(!file.isEmpty(), qPrintable(m_ui.lastMessage()));
    changeData();
    if (form != u"bak") {
        QString source = file;
        QString zip = form == u"zip" ? QFileInfo(file).absolutePath() + u'/' + QFileInfo(file).completeBaseName()
                                     : m_dir->filePath(QStringLiteral("anything.zip"));
        QVERIFY(ContextIDs_QRC::ZipUnzip(QStringLiteral("ZIPFILE"), source, zip, m_ui));
        QFile::remove(file);
        file = zip;
    }

    m_test->closeConnection();
    Db connection = m_test->openAnother();
    m_companyConnection = m_test->openAnother();
    QVERIFY(Modulemetro::RestoreDatabase(connection, m_name, file, m_companyConnection, m_ui));
    QVERIFY2(m_ui.messages().isEmpty(), qPrintable(m_ui.lastMessage()));
    QVERIFY(!m_companyConnection.isOpen());
    QVERIFY(connection.isOpen());

    const Db restored = m_test->openAnother();
    QCOMPARE(items(restored), (QStringList{"Tea", "Salt"}));
    if (TestDatabase::backend() == DbKind::SQLite)
        QVERIFY(ownerOnly(m_test->params().database));
    else  // the restore has given up its lock, though its connection stays open
        QVERIFY(RestoreCopies::lock(maintenance(), m_name));
    QVERIFY(!restored.tableExists(QStringLiteral("Extra")));
    QVERIFY(leftovers().isEmpty());
}

void TestBackup::restoreRefusesWhatIsNoGoodBackup_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "missing" << "doesn't exist";
    QTest::newRow("text file") << "text" << "is not a backup";
    QTest::newRow("empty file") << "empty" << "is not a backup";
    QTest::newRow("cut short") << "truncated" << "was not restored";
    QTest::newRow("cut short after its table of contents") << "tail cut" << "was not restored";
    QTest::newRow("other engine") << "foreign" << "can only be restored on";
    QTest::newRow("zip entry outside its folder") << "hostile zip" << "outside";
    QTest::newRow("zip without a backup") << "empty zip" << "holds no backup";
}

void TestBackup::restoreRefusesWhatIsNoGoodBackup()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    if (kind == u"tail cut") {
        // Enough rows that the dump's table of contents reads well and only its data is cut.
        const Db& db = m_test->db();
        db.exec(QStringLiteral("CREATE TABLE Bulk (N INTEGER, T %1)").arg(db.dialect().textType()));
        db.exec(QStringLiteral("INSERT INTO Bulk (N, T) WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                               "FROM s WHERE i < 3000) SELECT i, 'bulk row' FROM s"));
    }
    const QString good = backup(folder(QStringLiteral("bak")));
    QVERIFY(!good.isEmpty());
    changeData();
    QString file = m_dir->filePath(QStringLiteral("bad.bak"));
    if (kind == u"text") {
        writeFile(file, "Tea, Salt\nnot a database at all\n");
    } else if (kind == u"empty") {
        writeFile(file, {});
    } else if (kind == u"truncated" || kind == u"tail cut") {
        const QByteArray bytes = readFile(good);
        writeFile(file, bytes.left(bytes.size() * (kind == u"truncated" ? 5 : 9) / 10));
    } else if (kind == u"foreign") {
        if (TestDatabase::backend() == DbKind::PostgreSQL) {
            const Db other = Db::open(DbConnectionParams::sqlite(file));
            other.exec(QStringLiteral("CREATE TABLE Items (ItemID INTEGER)"));
        } else {
            writeFile(file, QByteArray("PGDMP\x01\x0e\x00\x04\x08\x01\x01", 12) + QByteArray(200, '\0'));
        }
    } else if (kind == u"hostile zip") {
        file = m_dir->filePath(QStringLiteral("bad.zip"));
        QVERIFY(writeTestZip(file, {{QStringLiteral("../bad.bak"), readFile(good)}}));
    } else if (kind == u"empty zip") {
        file = m_dir->filePath(QStringLiteral("bad.zip"));
        QVERIFY(writeTestZip(file, {{QStringLiteral("one.txt"), "a"}, {QStringLiteral("two.txt"), "b"}}));
    }

    m_test->closeConnection();
    Db connection = m_test->openAnother();
    QVERIFY(!Modulemetro::RestoreDatabase(connection, m_name, file, m_companyConnection, m_ui));
    QCOMPARE(m_ui.messages().size(), 1);
    QVERIFY2(m_ui.lastMessage().contains(reason), qPrintable(m_ui.lastMessage()));
    connection.close();
    QCOMPARE(items(m_test->openAnother()), (QStringList{"Salt", "Oil"}));
    QVERIFY(leftovers().isEmpty());
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("../bad.bak"))));
}

void TestBackup::otherSessionsOfTheDatabase()
{
    const QString file = backup(folder(QStringLiteral("bak")));
    changeData();
    const Db other = m_test->db();
    Db connection = m_test->openAnother();
    const bool restored = Modulemetro::RestoreDatabase(connection, m_name, file, m_companyConnection, m_ui);
    if (TestDatabase::backend() == DbKind::SQLite) {
        // Replacing the file under an open connection would leave it on a deleted file.
        QVERIFY(!restored);
        QVERIFY2(m_ui.lastMessage().contains(QStringLiteral("open in another window")), qPrintable(m_ui.lastMessage()));
        QCOMPARE(items(other), (QStringList{"Salt", "Oil"}));
    } else {
        // The server ends the others' sessions, as the restore has always done.
        QVERIFY2(restored, qPrintable(m_ui.lastMessage()));
        QVERIFY_THROWS_EXCEPTION(DbError, other.scalar(QStringLiteral("SELECT 1")));
        QCOMPARE(items(m_test->openAnother()), (QStringList{"Tea", "Salt"}));
    }
    QVERIFY(leftovers().isEmpty());
}

void TestBackup::aCraftedBackupRunsNothingOnTheServer()
{
    if (TestDatabase::backend() == DbKind::SQLite)
        QSKIP("the embedded engine runs no SQL of a backup");
    // Whoever can write a company database makes a backup of it whose table checks its
    // rows with a function that runs a program on the server, once it is being restored.
    const QString marker = QDir::temp().filePath(
        QStringLiteral("velto-restore-probe-%1-%2").arg(QCoreApplication::applicationPid()).arg(m_name));
    QFile::remove(marker);
    const Db& db = m_test->db();
    db.exec(QStringLiteral("CREATE FUNCTION probe(v integer) RETURNS boolean LANGUAGE plpgsql AS $f$ BEGIN "
                           "IF current_database() LIKE '%_restore_%' THEN BEGIN "
                           "EXECUTE format('COPY (SELECT 1) TO PROGRAM %L', 'touch %1'); "
                           "EXCEPTION WHEN insufficient_privilege THEN NULL; END; END IF; "
                           "RETURN true; END $f$")
                .arg(marker));
    db.exec(QStringLiteral("CREATE TABLE Crafted (V INTEGER CHECK (probe(V)))"));
    db.exec(QStringLiteral("INSERT INTO Crafted (V) VALUES (1)"));
    const bool superuser =
        db.scalar(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = current_user")).toBool();
    const QString file = backup(folder(QStringLiteral("bak")));
    QVERIFY(!file.isEmpty());
    changeData();

    m_test->closeConnection();
    Db connection = m_test->openAnother();
    const bool restored = Modulemetro::RestoreDatabase(connection, m_name, file, m_companyConnection, m_ui);
    const bool ran = QFileInfo::exists(marker);
    QFile::remove(marker);
    QVERIFY2(!ran, "the backup ran a program on the server");
    // The program's role, no superuser, restores it, the function's try refused; a superuser
    // restores nothing.
    QCOMPARE(restored, !superuser);
    if (superuser)
        QVERIFY2(m_ui.lastMessage().contains(QStringLiteral("a superuser")), qPrintable(m_ui.lastMessage()));
    else
        QCOMPARE(items(m_test->openAnother()), (QStringList{"Tea", "Salt"}));
}

Db TestBackup::maintenance() const
{
    DbConnectionParams params = m_test->params();
    params.database = QStringLiteral("postgres");
    return Db::open(params);
}

QStringList TestBackup::databasesLike(const QString& prefix) const
{
    QStringList names;
    const Db server = maintenance();
    DbQuery q = server.query(QStringLiteral("SELECT datname FROM pg_database WHERE starts_with(datname, ?) ORDER BY datname"),
                             {prefix});
    while (q.next())
        names << q.text(0);
    return names;
}

void TestBackup::aRestoreCutShortLeavesTheDatabaseUnderItsName()
{
    if (TestDatabase::backend() == DbKind::SQLite)
        QSKIP("the embedded engine replaces the database's file in one step");
    const QString file = backup(folder(QStringLiteral("bak")));
    changeData();
    m_test->closeConnection();
    Db connection = m_test->openAnother();
    // The restored copy has taken the database's name when the program dies, its connection
    // with it: nothing of the renames was committed.
    Modulemetro::SetBeforeRestoreCommit([&connection, this] {
        const int pid = connection.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        maintenance().exec(QStringLiteral("SELECT pg_terminate_backend(?, 10000)"), {pid});
    });
    const bool restored = Modulemetro::RestoreDatabase(connection, m_name, file, m_companyConnection, m_ui);
    Modulemetro::SetBeforeRestoreCommit({});
    QVERIFY(!restored);
    QCOMPARE(items(m_test->openAnother()), (QStringList{"Salt", "Oil"}));
    QCOMPARE(leftovers().size(), 1);
    // The next opening of the company drops the copy the restore had made.
    RestoreCopies::recover(m_test->params(), m_name);
    QVERIFY(leftovers().isEmpty());
    QCOMPARE(items(m_test->openAnother()), (QStringList{"Salt", "Oil"}));
}

void TestBackup::whatAnInterruptedRestoreLeftIsPutRight_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("kept");  // "{db}" stands for the database's name
    QTest::newRow("database put aside, restored copy beside it") << "aside" << QStringList{"{db}"};
    QTest::newRow("copies beside the database") << "copies" << QStringList{"{db}"};
    QTest::newRow("database refusing connections") << "closed" << QStringList{"{db}"};
    QTest::newRow("a restore of it running") << "running" << QStringList{"{db}", "{db}_restore_222222"};
    QTest::newRow("another company's copies") << "other" << QStringList{"{db}", "{db}_2_replaced_333333"};
}

void TestBackup::whatAnInterruptedRestoreLeftIsPutRight()
{
    if (TestDatabase::backend() == DbKind::SQLite)
        QSKIP("the embedded engine replaces the database's file in one step");
    QFETCH(QString, state);
    QFETCH(QStringList, kept);
    m_test->closeConnection();
    const Db server = maintenance();
    const SqlDialect& sql = server.dialect();
    auto create = [&](const QString& name) { server.exec(QStringLiteral("CREATE DATABASE ") + sql.quoteIdentifier(name)); };
    if (state == u"aside") {
        // As an earlier version left a restore killed between its two renames.
        server.exec(QStringLiteral("ALTER DATABASE ") + sql.quoteIdentifier(m_name) + QStringLiteral(" RENAME TO ")
                    + sql.quoteIdentifier(m_name + QStringLiteral("_replaced_111111")));
        create(m_name + QStringLiteral("_restore_222222"));
    } else if (state == u"copies" || state == u"running") {
        create(m_name + QStringLiteral("_replaced_111111"));
        create(m_name + QStringLiteral("_restore_222222"));
    } else if (state == u"closed") {
        server.exec(QStringLiteral("ALTER DATABASE ") + sql.quoteIdentifier(m_name) + QStringLiteral(" ALLOW_CONNECTIONS false"));
    } else if (state == u"other") {
        create(m_name + QStringLiteral("_2_replaced_333333"));
    }
    const Db restoring = maintenance();
    if (state == u"running")
        QVERIFY(RestoreCopies::lock(restoring, m_name));

    RestoreCopies::recover(m_test->params(), m_name);
    QStringList expected;
    for (const QString& k : std::as_const(kept))
        expected << QString(k).replace(QStringLiteral("{db}"), m_name);
    if (state == u"running")
        expected << m_name + QStringLiteral("_replaced_111111");
    expected.sort();
    const QStringList found = databasesLike(m_name);
    for (const QString& name : found)
        if (name != m_name)
            server.exec(QStringLiteral("DROP DATABASE ") + sql.quoteIdentifier(name));
    QCOMPARE(found, expected);
    QCOMPARE(items(m_test->openAnother()), (QStringList{"Tea", "Salt"}));
}

void TestBackup::backupHoldsCommittedWorkOnly()
{
    // Taken while the session is in the middle of a save, with a statement still open.
    QString file;
    {
        DbTransaction work(m_test->db());
        m_test->db().exec(QStringLiteral("INSERT INTO Items (ItemID, Items) VALUES (3, 'Oil')"));
        DbQuery open = m_test->db().query(QStringLiteral("SELECT Items FROM Items"));
        QVERIFY(open.next());
        file = backup(folder(QStringLiteral("bak")));
        QVERIFY2(!file.isEmpty(), qPrintable(m_ui.lastMessage()));
    }
    m_test->db().exec(QStringLiteral("INSERT INTO Items (ItemID, Items) VALUES (4, 'Rice')"));
    m_test->closeConnection();
    Db connection = m_test->openAnother();
    QVERIFY(Modulemetro::RestoreDatabase(connection, m_name, file, m_companyConnection, m_ui));
    QCOMPARE(items(m_test->openAnother()), (QStringList{"Tea", "Salt"}));
}

void TestBackup::backupNameStatusAndFailures_data()
{
    QTest::addColumn<QString>("case_");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("message");
    QTest::newRow("taken") << "ok" << true << "";
    QTest::newRow("not run") << "no run" << false << "";
    QTest::newRow("folder missing") << "no folder" << false << "doesn't exist";
    QTest::newRow("name that would lead elsewhere") << "bad name" << false << "not a valid database name";
}

void TestBackup::backupNameStatusAndFailures()
{
    QFETCH(QString, case_);
    QFETCH(bool, written);
    QFETCH(QString, message);
    QString into = folder(QStringLiteral("bak"));
    if (case_ == u"no folder")
        into = m_dir->filePath(QStringLiteral("gone"));
    const QString name = case_ == u"bad name" ? QStringLiteral("../x") : m_name;

    const QString file =
        Modulemetro::BackupDatabase(m_test->db(), name, into, 0, case_ != u"no run", m_settings, m_ui);
    QCOMPARE(!file.isEmpty(), written);
    QCOMPARE(m_ui.lastMessage().contains(message) && m_ui.messages().size() == (message.isEmpty() ? 0 : 1), true);
    QCOMPARE(m_ui.statusHistory().value(0), QStringLiteral("Backup..........."));
    QCOMPARE(m_ui.statusHistory().last(), QString());
    QVERIFY(!m_ui.statusBarVisible());
    if (written) {
        QCOMPARE(matching(filesIn(into), QRegularExpression::escape(m_name) + QStringLiteral("_\\d{6}-\\d{6}\\.bak")),
                 QStringList{QFileInfo(file).fileName()});
        QCOMPARE(filesIn(into).size(), 1);  // no partial file stays behind
        QVERIFY(ownerOnly(file));
    } else {
        QVERIFY(filesIn(into).isEmpty());
    }
}

void TestBackup::keepCountDeletesOnlyThisDatabasesOldest_data()
{
    QTest::addColumn<int>("keep");
    QTest::addColumn<QStringList>("remaining");
    // "{db}" stands for the company database's name, known only once the test runs.
    // Beside them: no backup at all, and the backups of companies whose databases' names begin
    // the same, the second company of a name and year being "<name>_2".
    const QStringList others = {"notes.txt", "{db}2_240101-000000.bak", "{db}_2_240101-000000.bak"};
    QTest::newRow("0 keeps all") << 0 << QStringList{"a", "b", "c"} + others;
    QTest::newRow("2 keeps the new one and the newest old one") << 2 << QStringList{"c"} + others;
    QTest::newRow("1 keeps the new one") << 1 << others;
}

void TestBackup::keepCountDeletesOnlyThisDatabasesOldest()
{
    QFETCH(int, keep);
    QFETCH(QStringList, remaining);
    const QString into = folder(QStringLiteral("bak"));
    const QMap<QString, QString> old = {{"a", m_name + "_240101-000000.bak"},
                                        {"b", m_name.toUpper() + "_240102-000000.BAK"},
                                        {"c", m_name + "-240103-000000.zip"}};
    writeOldFile(QDir(into).filePath(old["a"]), 72);
    writeOldFile(QDir(into).filePath(old["b"]), 48);
    writeOldFile(QDir(into).filePath(old["c"]), 24);
    writeOldFile(QDir(into).filePath(QStringLiteral("notes.txt")), 100);
    writeOldFile(QDir(into).filePath(m_name + "2_240101-000000.bak"), 100);
    writeOldFile(QDir(into).filePath(m_name + "_2_240101-000000.bak"), 100);

    const QString file = backup(into, keep);
    QVERIFY(!file.isEmpty());
    QStringList expected = {QFileInfo(file).fileName()};
    for (const QString& r : std::as_const(remaining))
        expected << QString(old.value(r, r)).replace(QStringLiteral("{db}"), m_name);
    expected.sort();
    QCOMPARE(filesIn(into), expected);
}

void TestBackup::secondFolderGetsACopy_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("syncType");
    QTest::addColumn<QString>("copy");
    QTest::newRow("copied") << "second" << "default" << "bak";
    QTest::newRow("zipped") << "second" << ".ZIP" << "zip";
    QTest::newRow("zipped, lower case") << "second" << ".zip" << "zip";
    QTest::newRow("folder missing") << "missing" << ".ZIP" << "";
    QTest::newRow("same folder") << "same" << "default" << "";
}

void TestBackup::secondFolderGetsACopy()
{
    QFETCH(QString, second);
    QFETCH(QString, syncType);
    QFETCH(QString, copy);
    m_test->db().exec(QStringLiteral("INSERT INTO _Config (ConfID, ConfValue) VALUES (77, ?)"), {syncType});
    const QString into = folder(QStringLiteral("bak"));
    m_settings.copyFolder = second == u"same" ? into
        : second == u"missing"                     ? m_dir->filePath(QStringLiteral("gone"))
                                                   : folder(second);
    const QString sub = QDir(m_settings.copyFolder).filePath(m_name);
    if (!copy.isEmpty()) {
        writeOldFile(QDir(sub).filePath(m_name + "_240101-000000.bak"), 72);
        writeOldFile(QDir(sub).filePath(m_name + "_240102-000000.ZIP"), 48);
    }

    const QString file = backup(into);
    QVERIFY(!file.isEmpty());
    QVERIFY2(m_ui.messages().isEmpty(), qPrintable(m_ui.lastMessage()));
    QCOMPARE(filesIn(into), QStringList{QFileInfo(file).fileName()});
    if (copy.isEmpty()) {
        QVERIFY(!QFileInfo::exists(QDir(m_dir->filePath(QStringLiteral("gone"))).filePath(m_name)));
        return;
    }
    const QString base = QFileInfo(file).completeBaseName();
    const QString copied = QDir(sub).filePath(copy == u"zip" ? base + QStringLiteral(".ZIP") : base + QStringLiteral(".bak"));
    // The two newest stay: the new copy and the newer of the old ones.
    QStringList expected = {QFileInfo(copied).fileName(), m_name + "_240102-000000.ZIP"};
    expected.sort();
    QCOMPARE(filesIn(sub), expected);
    if (copy == u"zip") {
        QStringList names;
        QString error;
        QVERIFY(ZipArchive::entryNames(copied, names, error));
        QCOMPARE(names, QStringList{base + QStringLiteral(".bak")});
    } else {
        QCOMPARE(readFile(copied), readFile(file));
    }
    QVERIFY(ownerOnly(copied));
}

void TestBackup::autoBackupIsDueByItsPeriod_data()
{
    QTest::addColumn<QString>("period");
    QTest::addColumn<double>("newestHoursAgo");  // below 0: no earlier backup
    QTest::addColumn<bool>("dataUpdated");
    QTest::addColumn<bool>("due");
    QTest::newRow("on change, unchanged") << "O" << -1.0 << false << false;
    QTest::newRow("on change, changed") << "On Exit" << 0.1 << true << true;
    QTest::newRow("hourly, within the hour") << "H" << 0.5 << true << false;
    QTest::newRow("hourly, after it") << "Hourly" << 1.5 << false << true;
    QTest::newRow("hourly, lower case") << "hourly" << 0.5 << false << false;
    QTest::newRow("daily, 7 hours") << "Daily" << 7.0 << false << false;
    QTest::newRow("daily, 9 hours") << "D" << 9.0 << false << true;
    QTest::newRow("weekly, 5 days") << "Weekly" << 120.0 << false << false;
    QTest::newRow("weekly, 7 days") << "W" << 168.0 << false << true;
    QTest::newRow("hourly, none yet") << "H" << -1.0 << false << true;
    QTest::newRow("any other letter") << "Always" << 0.01 << false << true;
}

void TestBackup::autoBackupIsDueByItsPeriod()
{
    QFETCH(QString, period);
    QFETCH(double, newestHoursAgo);
    QFETCH(bool, dataUpdated);
    QFETCH(bool, due);
    m_settings.dataUpdated = dataUpdated;
    const QString into = QDir(Modulemetro::DefaultBackupFolder(m_settings)).filePath(m_name);
    QStringList before;
    if (newestHoursAgo >= 0) {
        writeOldFile(QDir(into).filePath(m_name + "_240101-000000.bak"), newestHoursAgo + 200);
        writeOldFile(QDir(into).filePath(m_name + "_240102-000000.bak"), newestHoursAgo);
        before = filesIn(into);
    }
    Modulemetro::ChkAutoBackup(0, period, m_test->db(), m_name, QString(), m_settings, m_ui);
    QVERIFY2(m_ui.messages().isEmpty(), qPrintable(m_ui.lastMessage()));
    QCOMPARE(filesIn(into).size(), before.size() + (due ? 1 : 0));
}

void TestBackup::autoBackupFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");  // below the test's folder; empty: no backup
    QTest::newRow("empty") << "" << "data/BackupQelSQL";
    QTest::newRow("DEFAULT") << "DEFAULT" << "data/BackupQelSQL";
    QTest::newRow("default in lower case") << "default" << "data/BackupQelSQL";
    QTest::newRow("a folder of its own") << "own" << "own";
    QTest::newRow("a folder that is not there") << "gone" << "";
}

void TestBackup::autoBackupFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QString backupPath = path;
    if (path == u"own")
        backupPath = folder(QStringLiteral("own"));
    else if (path == u"gone")
        backupPath = m_dir->filePath(QStringLiteral("gone"));
    Modulemetro::ChkAutoBackup(3, QStringLiteral("X"), m_test->db(), m_name, backupPath, m_settings, m_ui);
    if (expected.isEmpty()) {
        QCOMPARE(m_ui.messages(), QStringList{QStringLiteral("Backup path doesn't exist!\n") + QDir::toNativeSeparators(backupPath)});
        QVERIFY(!QFileInfo::exists(backupPath));
        QVERIFY(!QFileInfo::exists(Modulemetro::DefaultBackupFolder(m_settings)));
        return;
    }
    QVERIFY2(m_ui.messages().isEmpty(), qPrintable(m_ui.lastMessage()));
    const QString into = QDir(m_dir->filePath(expected)).filePath(m_name);
    const QStringList written = matching(filesIn(into), QRegularExpression::escape(m_name) + QStringLiteral("_.*\\.bak"));
    QCOMPARE(written.size(), 1);
    // The folders the backup made, and the backup, are the operator's alone; a folder he
    // chose keeps its own permissions.
    QVERIFY(ownerOnly(QDir(into).filePath(written.first())));
    QVERIFY(ownerOnly(into));
    if (path != u"own")
        QVERIFY(ownerOnly(m_dir->filePath(expected)));
}

void TestBackup::backupOnServer()
{
    const QString location = m_dir->filePath(QStringLiteral("server/")) + m_name + u'/';
    QVERIFY(Modulemetro::BackupOnServer(location, m_name, false, m_settings, m_ui).isEmpty());
    QVERIFY(!QFileInfo::exists(location));

    const QString file = Modulemetro::BackupOnServer(location, m_name, true, m_settings, m_ui);
    QVERIFY2(!file.isEmpty(), qPrintable(m_ui.lastMessage()));
    QCOMPARE(matching(filesIn(location), QRegularExpression::escape(m_name) + QStringLiteral("-\\d{6}-\\d{6}\\.BAK")),
             QStringList{QFileInfo(file).fileName()});

    m_settings.companyServer.host = QStringLiteral("SRV1");
    QVERIFY(Modulemetro::BackupOnServer(location, QStringLiteral("no such name!"), true, m_settings, m_ui).isEmpty());
    QCOMPARE(m_ui.shown().last().icon, Ui::Icon::Information);
    QCOMPARE(m_ui.shown().last().title, QStringLiteral("SRV1"));
}

void TestBackup::passwordNeverOnTheCommandLine()
{
    DbConnectionParams params = DbConnectionParams::fromPostgresKeywords(
        QStringLiteral("host=db.example port=5444 user=acct password=s3cr3t-pw dbname=x"));
    const QStringList args = PgClientTools::connectionArguments(params, QStringLiteral("company"));
    QVERIFY(!args.join(u' ').contains(QStringLiteral("s3cr3t-pw")));
    QVERIFY(args.contains(QStringLiteral("--no-password")));
    QVERIFY(args.contains(QStringLiteral("--dbname=company")));
    QCOMPARE(PgClientTools::environment(params).value(QStringLiteral("PGPASSWORD")), QStringLiteral("s3cr3t-pw"));
}

VELTO_DB_TEST_MAIN(TestBackup)
#include "tst_backup.moc"
