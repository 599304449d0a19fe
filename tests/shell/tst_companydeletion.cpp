#include "core/SessionBackupSettings.h"
#include "database/BackupFile.h"
#include "shell/CompanyDeletion.h"
#include "shell/CompanyDesk.h"
#include "support/TestMain.h"

#include <QFile>

namespace {

const QString kCompany = QStringLiteral("Patel Agencies");
const QString kOther = QStringLiteral("Qureshi Sons");

} // namespace

// "Delete Company" on both engines: two questions with No as the default, a backup before
// anything goes, the database and its catalogue rows together, and never another company's
// data.
class TestCompanyDeletion : public QObject {
    Q_OBJECT

private slots:
    void deletesAfterTwoQuestionsAndABackup();
    void noDeletesNothing_data();
    void noDeletesNothing();
    void refusesWhatIsNotTheCompanysOwn_data();
    void refusesWhatIsNotTheCompanysOwn();
    void aCompanyInUseStays();
    void nothingGoesWithoutABackup();
    void aRefusingCatalogueKeepsTheDatabase();
    void onlyGroupsThatMayDelete();

private:
    struct Desk : CompanyDesk {
        QString dbName;
        qint32 code = 0;
        Desk()
        {
            if (!createCompany(kCompany) || !createCompany(kOther))
                qFatal("no companies: %s", qPrintable(ui.messages().join(u'|')));
            dbName = dbNameOf(kCompany);
            code = session.ServerConnection.scalar(QStringLiteral("SELECT CCode FROM FinanceYear WHERE CName = ?"), {kCompany})
                       .toInt();
            ui.clear();
        }
        int rowsOf(qint32 cCode) const
        {
            return session.ServerConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM FinanceYear WHERE CCode = ?"), {cCode})
                       .toInt()
                + session.ServerConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM FYear WHERE CCode = ?"), {cCode}).toInt();
        }
        QString backupFolder() const
        {
            return QDir(Modulemetro::DefaultBackupFolder(Modulemetro::SessionBackupSettings(session))).filePath(dbName);
        }
        // The company is still there whole: its rows, its database, and it opens.
        void stillThere()
        {
            QCOMPARE(rowsOf(code), 2);
            QVERIFY(databaseExists(dbName));
            QVERIFY2(open(kCompany, QStringLiteral("pw1")), qPrintable(ui.messages().join(u'|')));
            window->ExitCompany();
        }
    };
};

void TestCompanyDeletion::deletesAfterTwoQuestionsAndABackup()
{
    Desk d;
    const QString otherDb = d.dbNameOf(kOther);
    d.choose(kCompany);
    d.ui.answer(Ui::Answer::Yes).answer(Ui::Answer::Yes);
    d.window->cmddel_Click();
    QCOMPARE(d.ui.questions(),
             (QStringList{QStringLiteral("Are you sure to Delete Company %1 (01/04/2025-31/03/2026)?").arg(kCompany),
                          QStringLiteral("Every voucher and master of %1 in the database %2 will be deleted. "
                                         "A backup is taken first.\n\nDelete the company?")
                              .arg(kCompany, d.dbName)}));
    QCOMPARE(d.ui.questionDefaults(), (QList<Ui::Answer>{Ui::Answer::No, Ui::Answer::No}));

    // The backup came first and can be restored.
    const QStringList backups = BackupFile::backupsOf(d.backupFolder(), d.dbName);
    QCOMPARE(backups.size(), 1);
    QVERIFY(BackupFile::kindOf(backups.first()) != BackupFile::Kind::Unknown);
    QCOMPARE(d.ui.lastMessage(), QStringLiteral("Company Deleted Successfully!\nIts last backup is %1.")
                                     .arg(QDir::toNativeSeparators(backups.first())));

    QVERIFY(!d.databaseExists(d.dbName));
    QCOMPARE(d.rowsOf(d.code), 0);
    // Nothing of it is left under another name, and the other company is untouched.
    if (!CompanyDesk::onServer())
        QCOMPARE(QDir(QDir(d.data).filePath(QStringLiteral("Data"))).entryList({d.dbName + u'*'}, QDir::Files), QStringList());
    else
        QVERIFY(!d.session.ServerConnection.exists(QStringLiteral("SELECT 1 FROM pg_database WHERE datname LIKE ?"),
                                                   {d.dbName.toLower() + u'%'}));
    QVERIFY(d.databaseExists(otherDb));
    QCOMPARE(d.window->cmbcname.Items, QStringList{kOther});
    QVERIFY2(d.open(kOther, QStringLiteral("pw1")), qPrintable(d.ui.messages().join(u'|')));
}

void TestCompanyDeletion::noDeletesNothing_data()
{
    QTest::addColumn<QList<Ui::Answer>>("answers");
    QTest::newRow("No to the first question") << QList<Ui::Answer>{Ui::Answer::No};
    QTest::newRow("No to the second question") << QList<Ui::Answer>{Ui::Answer::Yes, Ui::Answer::No};
}

void TestCompanyDeletion::noDeletesNothing()
{
    QFETCH(QList<Ui::Answer>, answers);
    Desk d;
    d.choose(kCompany);
    for (Ui::Answer a : answers)
        d.ui.answer(a);
    d.window->cmddel_Click();
    QVERIFY(d.ui.allAnswersUsed());
    QCOMPARE(d.ui.messages(), QStringList());
    QVERIFY(BackupFile::backupsOf(d.backupFolder(), d.dbName).isEmpty());
    d.stillThere();
}

void TestCompanyDeletion::refusesWhatIsNotTheCompanysOwn_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("a database another company also uses")
        << "shared" << "The database {db} also holds the books of Shared Books.\nThe company was not deleted.";
    QTest::newRow("the catalogue") << "catalogue"
                                   << "The database {catalogue} is the setup catalogue of every company.\nThe company was "
                                      "not deleted.";
    QTest::newRow("a name that leads elsewhere") << "path" << "\"../Data/{db}\" is not a valid database name.\nThe company "
                                                              "was not deleted.";
    QTest::newRow("a link to another company's file") << "link" << "The database {db} is not a file of the data folder.\n"
                                                                  "The company was not deleted.";
}

void TestCompanyDeletion::refusesWhatIsNotTheCompanysOwn()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    Desk d;
    const Db& catalogue = d.session.ServerConnection;
    const QString otherDb = d.dbNameOf(kOther);
    qint32 target = d.code;
    QString dbName = d.dbName;
    if (fault == u"shared") {
        catalogue.exec(QStringLiteral("INSERT INTO FinanceYear (CName, DBName, fyFrom, fyTo) VALUES ('Shared Books', ?, ?, ?)"),
                       {d.dbName, QDate(2025, 4, 1), QDate(2026, 3, 31)});
    } else if (fault == u"catalogue") {
        dbName = d.catalogueName;
        catalogue.exec(QStringLiteral("UPDATE FinanceYear SET DBName = ? WHERE CCode = ?"), {dbName, d.code});
    } else if (fault == u"path") {
        dbName = QStringLiteral("../Data/") + d.dbName;
        catalogue.exec(QStringLiteral("UPDATE FinanceYear SET DBName = ? WHERE CCode = ?"), {dbName, d.code});
    } else {
        if (CompanyDesk::onServer())
            QSKIP("a database server keeps no files of its own in the data folder");
        // The company's file is a link to the other company's.
        const QString folder = QDir(d.data).filePath(QStringLiteral("Data"));
        QVERIFY(QFile::remove(QDir(folder).filePath(d.dbName + QStringLiteral(".db"))));
        QVERIFY(QFile::link(QDir(folder).filePath(otherDb + QStringLiteral(".db")),
                            QDir(folder).filePath(d.dbName + QStringLiteral(".db"))));
    }
    message.replace(QStringLiteral("{db}"), d.dbName).replace(QStringLiteral("{catalogue}"), d.catalogueName);

    QVERIFY(!CompanyDeletion::DeleteCompany(d.app, target));
    QCOMPARE(d.ui.messages(), QStringList{message});
    QVERIFY(d.ui.questions().isEmpty());
    QCOMPARE(d.rowsOf(target), 2);
    QVERIFY(d.databaseExists(otherDb));
    QVERIFY(d.databaseExists(d.catalogueName));
    if (fault != u"link")
        QVERIFY(d.databaseExists(d.dbName));
    QVERIFY2(d.open(kOther, QStringLiteral("pw1")), qPrintable(d.ui.messages().join(u'|')));
}

void TestCompanyDeletion::aCompanyInUseStays()
{
    Desk d;
    // Another operator works in the company.
    Db other = d.companyDb(kCompany);
    other.exec(QStringLiteral("UPDATE CInfo SET Loc = 'Pune'"));
    d.ui.answer(Ui::Answer::Yes).answer(Ui::Answer::Yes);
    QVERIFY(!CompanyDeletion::DeleteCompany(d.app, d.code));
    QCOMPARE(d.ui.lastMessage(),
             QStringLiteral("The company is open in another window or by another operator.\nThe company was not deleted."));
    other.close();
    d.stillThere();
}

void TestCompanyDeletion::nothingGoesWithoutABackup()
{
    Desk d;
    // A file where the backup's folder should be.
    const QString folder = Modulemetro::DefaultBackupFolder(Modulemetro::SessionBackupSettings(d.session));
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    d.ui.answer(Ui::Answer::Yes).answer(Ui::Answer::Yes);
    QVERIFY(!CompanyDeletion::DeleteCompany(d.app, d.code));
    QCOMPARE(d.ui.lastMessage(), QStringLiteral("No backup of the company could be taken.\nThe company was not deleted."));
    d.stillThere();
}

void TestCompanyDeletion::aRefusingCatalogueKeepsTheDatabase()
{
    Desk d;
    d.session.ServerConnection.exec(QStringLiteral("ALTER TABLE FYear RENAME TO FYear_away"));
    d.ui.answer(Ui::Answer::Yes).answer(Ui::Answer::Yes);
    QVERIFY(!CompanyDeletion::DeleteCompany(d.app, d.code));
    QVERIFY2(d.ui.lastMessage().endsWith(QStringLiteral("\nThe company was not deleted.")), qPrintable(d.ui.lastMessage()));
    d.session.ServerConnection.exec(QStringLiteral("ALTER TABLE FYear_away RENAME TO FYear"));
    d.stillThere();
}

void TestCompanyDeletion::onlyGroupsThatMayDelete()
{
    Desk d;
    d.companyDb(kCompany).exec(QStringLiteral("UPDATE _QelUsers SET UserGrp = 4"));
    d.choose(kCompany);
    QVERIFY(!d.window->cmddel.Visible);
    // The hidden button's command asks all the same.
    d.window->cmddel_Click();
    QCOMPARE(d.ui.messages(), QStringList{QStringLiteral("Permission Denied!")});
    QVERIFY(d.ui.questions().isEmpty());
    d.companyDb(kCompany).exec(QStringLiteral("UPDATE _QelUsers SET UserGrp = 16"));
    d.stillThere();
}

VELTO_DB_TEST_MAIN(TestCompanyDeletion)
#include "tst_companydeletion.moc"
