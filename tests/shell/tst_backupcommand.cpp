#include "core/Session.h"
#include "database/BackupFixture.h"
#include "shell/BackupCommand.h"
#include "shell/MDI.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QThread>

using namespace BackupFixture;

// The "Backup" label of the main window.
class TestBackupCommand : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void backupGoesToTheCompanysFolder_data();
    void backupGoesToTheCompanysFolder();
    void titleAndStatusWhileItRuns();
    void serverSideBackup();
    void failuresShowNoSuccess_data();
    void failuresShowNoSuccess();
    void secondClickMakesASecondFile();
    void nothingWithoutACompany();

private:
    void click();
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString defaultFolder() const { return path(QStringLiteral("data/BackupQelSQL/")) + m_name; }
    QStringList backupsIn(const QString& folder, const QString& pattern = QStringLiteral("_\\d{6}-\\d{6}\\.bak")) const;

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_name;
    Session m_session;
    MDI m_mdi;
    ScriptedUi m_ui;
};

void TestBackupCommand::init()
{
    m_test = std::make_unique<TestDatabase>();
    m_dir = std::make_unique<QTemporaryDir>();
    // The command finds the company's database from CompanyConnStr and the database's name,
    // as the program does: on the embedded engine the file of that name beside it.
    m_name = TestDatabase::backend() == DbKind::PostgreSQL ? companyName(*m_test)
                                                           : QFileInfo(m_test->params().database).completeBaseName();
    createCompanyTables(m_test->db());
    m_session = Session();
    m_session.DataFolder = path(QStringLiteral("data"));
    QDir().mkpath(m_session.DataFolder);
    m_session.CompanyConnStr = m_test->params();
    m_session.CompanyDBName = m_name;
    m_mdi.Tag = MDI::kTitle;
    m_mdi.Caption = QStringLiteral("Sharma Traders 2024-25");
    m_ui.clear();
}

void TestBackupCommand::cleanup()
{
    m_session = Session();
    m_test.reset();
    m_dir.reset();
}

void TestBackupCommand::click()
{
    BackupCommand(m_session, m_mdi, m_ui).lblBackup_Click();
}

QStringList TestBackupCommand::backupsIn(const QString& folder, const QString& pattern) const
{
    return matching(filesIn(folder), QRegularExpression::escape(m_name) + pattern);
}

void TestBackupCommand::backupGoesToTheCompanysFolder_data()
{
    QTest::addColumn<QString>("bakPath");  // "(no row)", "(null)" or the text stored
    QTest::addColumn<QString>("folder");   // below the test's folder; "(default)" the data folder's
    QTest::newRow("no CInfo row") << "(no row)" << "(default)";
    QTest::newRow("null") << "(null)" << "(default)";
    QTest::newRow("empty") << "" << "(default)";
    QTest::newRow("default in lower case") << "default" << "(default)";
    QTest::newRow("DEFAULT") << "DEFAULT" << "(default)";
    QTest::newRow("a folder of its own") << "{dir}/company" << "company";
    QTest::newRow("its parent is not there") << "{dir}/gone/company" << "(default)";
}

void TestBackupCommand::backupGoesToTheCompanysFolder()
{
    QFETCH(QString, bakPath);
    QFETCH(QString, folder);
    if (bakPath == u"(null)")
        m_test->db().exec(QStringLiteral("INSERT INTO CInfo (CName, BakPath) VALUES ('Sharma', NULL)"));
    else if (bakPath != u"(no row)")
        m_test->db().exec(QStringLiteral("INSERT INTO CInfo (CName, BakPath) VALUES ('Sharma', ?)"),
                          {QString(bakPath).replace(QStringLiteral("{dir}"), m_dir->path())});
    const QString expected = folder == u"(default)" ? defaultFolder() : QDir(path(folder)).filePath(m_name);

    click();
    QCOMPARE(m_ui.messages(),
             QStringList{QStringLiteral("Backup has been taken Sucessfully at ") + QDir::toNativeSeparators(expected)});
    QCOMPARE(m_ui.shown().first().icon, Ui::Icon::Information);
    QCOMPARE(backupsIn(expected).size(), 1);
    QCOMPARE(m_mdi.Caption, QStringLiteral("Sharma Traders 2024-25"));
    QCOMPARE(m_ui.busyDepth(), 0);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("gone"))));
}

void TestBackupCommand::titleAndStatusWhileItRuns()
{
    QStringList titles;
    m_ui.setStatusObserver([&](const QString&) { titles << m_mdi.Caption; });
    BackupCommand(m_session, m_mdi, m_ui).lblBackup_Click();
    m_ui.setStatusObserver({});
    QCOMPARE(m_ui.statusHistory().value(0), QStringLiteral("Backup..........."));
    QCOMPARE(titles.value(0), QStringLiteral("Taking Backup.....") + m_name);
    QCOMPARE(m_mdi.Caption, QStringLiteral("Sharma Traders 2024-25"));
    // The window's own title, which leaving the company puts back, is not the backup's to keep.
    QCOMPARE(m_mdi.Tag, MDI::kTitle);
}

void TestBackupCommand::serverSideBackup()
{
    m_test->db().exec(QStringLiteral("INSERT INTO _Features (FeatID, FeatEnabled) VALUES (46, 1)"));
    m_test->db().exec(QStringLiteral("INSERT INTO CInfo (CName, BakPath) VALUES ('Sharma', ?)"),
                      {path(QStringLiteral("server"))});
    click();
    QCOMPARE(m_ui.messages(), QStringList{QStringLiteral("Backup has been taken Sucessfully")});
    QCOMPARE(m_ui.shown().first().icon, Ui::Icon::Information);
    QCOMPARE(backupsIn(QDir(path(QStringLiteral("server"))).filePath(m_name), QStringLiteral("-\\d{6}-\\d{6}\\.BAK")).size(),
             1);
    QCOMPARE(m_mdi.Caption, QStringLiteral("Sharma Traders 2024-25"));
}

void TestBackupCommand::failuresShowNoSuccess_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");  // the start of the one message shown
    QTest::newRow("company folder blocked by a file") << "file" << "75Path/File access error: ";
    QTest::newRow("company table missing") << "no table" << "";
    QTest::newRow("server-side backup fails") << "server" << "The folder ";
}

void TestBackupCommand::failuresShowNoSuccess()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    if (fault == u"file") {
        m_test->db().exec(QStringLiteral("INSERT INTO CInfo (CName, BakPath) VALUES ('Sharma', ?)"), {path(QStringLiteral("bak"))});
        QDir().mkpath(path(QStringLiteral("bak")));
        writeFile(QDir(path(QStringLiteral("bak"))).filePath(m_name), "in the way");
    } else if (fault == u"no table") {
        m_test->db().exec(QStringLiteral("DROP TABLE CInfo"));
    } else {
        // The server's folder cannot be made under a file.
        m_test->db().exec(QStringLiteral("INSERT INTO _Features (FeatID, FeatEnabled) VALUES (46, 1)"));
        m_test->db().exec(QStringLiteral("INSERT INTO CInfo (CName, BakPath) VALUES ('Sharma', ?)"),
                          {path(QStringLiteral("blocker"))});
        writeFile(path(QStringLiteral("blocker")), "in the way");
    }

    click();
    QCOMPARE(m_ui.messages().size(), 1);
    QVERIFY2(m_ui.lastMessage().startsWith(message) && !m_ui.lastMessage().contains(QStringLiteral("Sucessfully")),
             qPrintable(m_ui.lastMessage()));
    if (fault == u"no table")
        QVERIFY2(!m_ui.lastMessage().contains(QStringLiteral(" : ")), "number and text run together");
    QCOMPARE(m_mdi.Caption, QStringLiteral("Sharma Traders 2024-25"));
    QCOMPARE(m_ui.busyDepth(), 0);
}

void TestBackupCommand::secondClickMakesASecondFile()
{
    click();
    QThread::msleep(1100);
    click();
    QCOMPARE(backupsIn(defaultFolder()).size(), 2);
    QCOMPARE(m_ui.messages().size(), 2);
}

void TestBackupCommand::nothingWithoutACompany()
{
    m_session.CompanyDBName.clear();
    click();
    QVERIFY(m_ui.shown().isEmpty());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("data/BackupQelSQL"))));
    QCOMPARE(m_mdi.Caption, QStringLiteral("Sharma Traders 2024-25"));
}

VELTO_DB_TEST_MAIN(TestBackupCommand)
#include "tst_backupcommand.moc"
