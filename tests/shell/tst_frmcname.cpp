#include "core/InstallationSettings.h"
#include "core/SessionBackupSettings.h"
#include "database/clsDBMS.h"
#include "database/DatabaseBackup.h"
#include "database/SchemaModel.h"
#include "platform/KeyCodes.h"
#include "platform/PasswordHash.h"
#include "platform/SecretBox.h"
#include "platform/TextFile.h"
#include "shell/CompanyCreation.h"
#include "shell/CompanyDesk.h"
#include "support/OwnerOnly.h"
#include "support/TestMain.h"
#include "support/TestSigner.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLockFile>
#include <QSysInfo>

namespace {

const QString kCompany = QStringLiteral("Acme Traders");
const QString kYear = QStringLiteral("01/04/2025-31/03/2026");

bool exists(const QString& folder, const QString& name)
{
    return QFileInfo::exists(QDir(folder).filePath(name));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The company window end to end on both engines: a company made from the window, listed,
// opened, left; the refusals of each step; the scratch files of several sessions; the
// restore that takes only this company's backups; the freeze date; the program update that
// installs only a checked file.
class TestCompanyWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void createListOpenLeave();
    void creationRefusals_data();
    void creationRefusals();
    void namesWithQuotesAreData_data();
    void namesWithQuotesAreData();
    void aFailedRegistrationLeavesNoDatabase();
    void creatingACompanyNeedsTheGroupOfItsButton_data();
    void creatingACompanyNeedsTheGroupOfItsButton();
    void openRefusals_data();
    void openRefusals();
    void thePasswordComesBeforeTheSessionLoad();
    void aMissingDatabaseIsReportedNeverMade();
    void enterKeysOfTheCompanyFrame();
    void schemaVersion_data();
    void schemaVersion();
    void autoRestoreTakesOnlyThisCompanysBackups();
    void autoRestoreNeedsThePasswordAndTheGroup_data();
    void autoRestoreNeedsThePasswordAndTheGroup();
    void manualRestoreKeepsToTheDataFolder();
    void aRestoreCutShortIsPutRightAtTheOpening();
    void scratchFilesOfSeveralSessions();
    void workingDates_data();
    void workingDates();
    void companyFolders_data();
    void companyFolders();
    void freezeDate_data();
    void freezeDate();
    void keysOnTheCompanySelection();
    void theKeyboardGoesWhereTheActivationPutsIt();
    void onlyTheLightSchemeColoursTheWindowAtLoad_data();
    void onlyTheLightSchemeColoursTheWindowAtLoad();
    void theSmsKeyOpensForEveryOperator();
    void leavingWithoutABackupPeriod_data();
    void leavingWithoutABackupPeriod();
    void hcCompanyLeavesTheCatalogueAtTheEnd_data();
    void hcCompanyLeavesTheCatalogueAtTheEnd();
    void ownServerThatCannotBeReachedIsReported();
    void programUpdateFromTheShare_data();
    void programUpdateFromTheShare();
    void titleComesBackAfterABackup();
    void informationShowsTheServerInUse();
    void utilitiesOnlyOnceItsWindowExists();
};

void TestCompanyWindow::init()
{
    InstallationSettings::setDefaultServerPassword(QString());
    InstallationSettings::setDownloadAddress(QString());
    Modulemetro::SetInternetProbe([] { return true; });
}

void TestCompanyWindow::createListOpenLeave()
{
    CompanyDesk d;
    frmcname& w = *d.window;
    QVERIFY(w.cmdAdd.Visible && w.cmdAdd.Enabled);
    QVERIFY2(d.createCompany(kCompany), qPrintable(d.ui.messages().join(u'|')));

    // The catalogue knows the company and its first year.
    const QString dbName = d.dbNameOf(kCompany);
    QCOMPARE(dbName, QStringLiteral("AcmeTraders_2025"));
    if (!CompanyDesk::onServer()) {
        // The books are the operator's alone: no other user of the computer reads them.
        const QString file = Modulemetro::DatabaseParams(d.session.ServerConnection.params(), dbName).database;
        QVERIFY(ownerOnly(file));
        QVERIFY(ownerOnly(QFileInfo(file).absolutePath()));
    }
    const Db& catalogue = d.session.ServerConnection;
    const qint32 code = catalogue.scalar(QStringLiteral("SELECT CCode FROM FinanceYear WHERE CName = ?"), {kCompany}).toInt();
    QCOMPARE(catalogue.scalar(QStringLiteral("SELECT UniFld FROM FYear WHERE CCode = ?"), {code}).toString(),
             QString::number(code) + QStringLiteral("20250401"));

    // The database has today's schema, the company's particulars, its password as a hash and
    // the creator as its administrator with every right.
    {
        const Db company = d.companyDb(kCompany);
        QCOMPARE(clsDBMS::schemaVersion(company), SchemaModel::kCurrentVersion);
        DbQuery info = company.query(QStringLiteral("SELECT CName, Password, upassword, CF2, BakPeriod FROM CInfo"));
        QVERIFY(info.next());
        QCOMPARE(info.text(0), kCompany);
        QVERIFY(PasswordHash::isHash(info.text(1)));
        QVERIFY(PasswordHash::verify(info.text(1), QStringLiteral("pw1")));
        QVERIFY(info.isNull(2));
        QCOMPARE(info.text(3), QStringLiteral("01/04/2025"));
        QCOMPARE(info.text(4), QStringLiteral("Daily"));
        DbQuery user = company.query(QStringLiteral("SELECT UserID, UserGrp, Password FROM _QelUsers"));
        QVERIFY(user.next());
        QCOMPARE(user.value(1).toInt(), 16);
        QVERIFY(PasswordHash::verify(user.text(2), QStringLiteral("s3cret")));
        QVERIFY(!user.next());
        const qint64 entries = company.scalar(QStringLiteral("SELECT COUNT(*) FROM _MConfig")).toLongLong();
        QVERIFY(entries > 0);
        QCOMPARE(company.scalar(QStringLiteral("SELECT COUNT(*) FROM USER_RIGHTS WHERE Is_View = 'Y' AND Dsp = 1")).toLongLong(),
                 entries);
    }

    // The new company is chosen in the list with its year; OK is enabled.
    QCOMPARE(w.cmbcname.Items, QStringList{kCompany});
    QCOMPARE(w.cmbcname.Text(), kCompany);
    QCOMPARE(w.lblSelCo[0].Caption, kCompany);
    QCOMPARE(w.lblSelCo[0].Tag, QString::number(code));
    QCOMPARE(w.lstfyear.Items, QStringList{kYear});
    QVERIFY(w.cmdOkAcct.Enabled);
    QVERIFY(w.FrameCompany.Visible);
    QVERIFY(!w.frameNewCompany.Visible);

    // Open: the session is loaded, the scratch file made, the schema current.
    d.ui.clear();
    QVERIFY2(d.open(kCompany, QStringLiteral("pw1")), qPrintable(d.ui.messages().join(u'|')));
    QCOMPARE(d.ui.messages(), QStringList());
    QVERIFY(!w.FrameCompany.Visible);
    QVERIFY(w.FrameInfo().Visible);
    QVERIFY(w.FrameMenu().Visible);
    QCOMPARE(w.passwordBox.txtpassword.Text, QString());
    QCOMPARE(QString(d.mdi.Caption), kCompany + u' ' + kYear);
    QCOMPARE(d.session.CompanyDBName, dbName);
    QVERIFY(d.session.CurrentUserID != 0);
    QCOMPARE(d.session.CurrentUserGroup, 16);
    QCOMPARE(d.session.FYFrom, QDate(2025, 4, 1));
    QCOMPARE(d.session.FYTo, QDate(2026, 3, 31));
    QCOMPARE(d.session.BookDate, QDate(2025, 4, 1));
    QCOMPARE(d.session.LastEntryDate, QDate(2025, 4, 1));
    QVERIFY(!d.session.AskEditReason);
    QVERIFY(d.session.LogEditDelete);
    QCOMPARE(w.lblInfoVal[0].Caption, QStringLiteral("01/04/2025 to 01/04/2025"));
    QCOMPARE(w.lblInfoVal[4].Caption, QStringLiteral("VELTO"));
    QCOMPARE(clsDBMS::schemaVersion(d.session.CompanyConnection), SchemaModel::kCurrentVersion);
    const QString scratch = QDir(d.data).filePath(QStringLiteral("temp0.db"));
    QCOMPARE(d.session.RepDataFile, scratch);
    QVERIFY(QFileInfo::exists(scratch));
    QVERIFY(exists(d.data, QStringLiteral("temp0.lock")));
    QCOMPARE(d.session.LocalConnection.scalar(QStringLiteral("SELECT cName FROM Company")).toString(), kCompany);
    QCOMPARE(catalogue.scalar(QStringLiteral("SELECT DefCompany FROM FinanceYear WHERE CCode = ?"), {code}).toInt(), 1);
    QCOMPARE(d.session.CompanyFolder, d.data);
    QCOMPARE(d.session.ReportsFolder, d.data + QStringLiteral("/Reports"));
    QCOMPARE(d.session.DocFolder, d.data + QStringLiteral("/GDoc_") + dbName);
    QVERIFY(d.mdi.lblBackupVisible());
    QCOMPARE(d.ui.busyDepth(), 0);

    // Leave: the backup of its period is taken, the scratch file and its lock go, and the
    // company selection is back.
    d.ui.clear();
    w.ExitCompany();
    QCOMPARE(d.ui.messages(), QStringList());
    QVERIFY(!w.IsCompanyOpen());
    QVERIFY(w.FrameCompany.Visible);
    QVERIFY(!w.FrameMenu().Visible);
    QVERIFY(!QFileInfo::exists(scratch));
    QVERIFY(!exists(d.data, QStringLiteral("temp0.lock")));
    QVERIFY(!d.session.LocalConnection.isOpen());
    const QDir backups(QDir(Modulemetro::DefaultBackupFolder(Modulemetro::SessionBackupSettings(d.session))).filePath(dbName));
    QCOMPARE(backups.entryList({dbName + QStringLiteral("_*.bak")}, QDir::Files).size(), 1);
    QCOMPARE(QString(d.mdi.Caption), MDI::kTitle);
    // The company it opened last is the one the next selection offers.
    d.openWindow();
    QCOMPARE(d.window->cmbcname.Text(), kCompany);
    QCOMPARE(d.window->lstfyear.ListIndex, 0);
}

void TestCompanyWindow::creationRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");  // the box at fault
    const QString ok = QStringLiteral("01/04/2025");
    const QString end = QStringLiteral("31/03/2026");
    QTest::newRow("no name") << "  " << ok << end << "pw1" << "Company Name?" << "txtcname";
    QTest::newRow("name too long") << QString(71, u'x') << ok << end << "pw1"
                                   << "The company name can have at most 70 characters." << "txtcname";
    QTest::newRow("tab in the name") << "Beta\tStores" << ok << end << "pw1"
                                     << "The company name cannot hold tabs or line breaks." << "txtcname";
    QTest::newRow("no such first day") << "Beta" << "31/02/2025" << end << "pw1"
                                       << "Invalid Date!\nYear From must be a date written dd/mm/yyyy." << "txtFYFrom";
    QTest::newRow("no such last day") << "Beta" << ok << "31/04/2026" << "pw1"
                                      << "Invalid Date!\nYear To must be a date written dd/mm/yyyy." << "txtFYTo";
    QTest::newRow("last day left blank") << "Beta" << ok << "  /  /    " << "pw1"
                                         << "Invalid Date!\nYear To must be a date written dd/mm/yyyy." << "txtFYTo";
    QTest::newRow("ends before it begins") << "Beta" << ok << "31/03/2025" << "pw1"
                                           << "The financial year cannot end before it begins." << "txtFYTo";
    QTest::newRow("two years") << "Beta" << ok << "01/04/2027" << "pw1"
                               << "A financial year cannot run for two years or more." << "txtFYTo";
    QTest::newRow("passwords differ") << "Beta" << ok << end << "pw2" << "Password and Confirm Password don't match!"
                                      << "txtpwvalidate";
    QTest::newRow("same name in other letters") << "ACME traders" << ok << end << "pw1" << "Company already exists!" << "";
}

void TestCompanyWindow::creationRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, confirm);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    frmcname& w = *d.window;
    w.cmdAdd_Click();
    w.txtcname.Text = name;
    w.txtFYFrom.Text = from;
    w.txtFYTo.Text = to;
    w.txtnewpw.Text = QStringLiteral("pw1");
    w.txtpwvalidate.Text = confirm;
    w.cmdok.SetFocus();
    d.ui.clear();
    w.cmdok_Click();
    QCOMPARE(d.ui.messages(), QStringList{message});
    if (!focus.isEmpty())
        QCOMPARE(w.focusedControl(), focus);
    QVERIFY(w.frameNewCompany.Visible);
    QCOMPARE(d.session.ServerConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM FinanceYear")).toInt(), 1);
    QVERIFY(!d.databaseExists(QStringLiteral("Beta_2025")));
    // Cancel returns to the company selection.
    w.PressKey(KeyCodes::vbKeyEscape, 0);
    QVERIFY(!w.frameNewCompany.Visible);
    QVERIFY(w.FrameCompany.Visible);
}

void TestCompanyWindow::namesWithQuotesAreData_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("apostrophe and ampersand") << "Raj's Kirana & Co.";
    QTest::newRow("double quotes") << "\"Shree\" Traders";
    QTest::newRow("statement text") << "O'Brien'); DELETE FROM FinanceYear; --";
}

void TestCompanyWindow::namesWithQuotesAreData()
{
    QFETCH(QString, name);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    QVERIFY2(d.createCompany(name), qPrintable(d.ui.messages().join(u'|')));
    frmcname& w = *d.window;
    QCOMPARE(w.cmbcname.Items.size(), 2);
    QVERIFY(w.cmbcname.Items.contains(name));
    QVERIFY(w.cmbcname.Items.contains(kCompany));
    d.choose(name);
    QCOMPARE(w.lblSelCo[0].Caption, name);
    QCOMPARE(w.lstfyear.Items, QStringList{kYear});
    QVERIFY(w.cmdOkAcct.Enabled);

    d.ui.clear();
    QVERIFY2(d.open(name, QStringLiteral("pw1")), qPrintable(d.ui.messages().join(u'|')));
    QCOMPARE(d.ui.messages(), QStringList());
    QCOMPARE(QString(d.mdi.Caption), name + u' ' + kYear);
    QCOMPARE(d.session.CompanyConnection.scalar(QStringLiteral("SELECT CName FROM CInfo")).toString(), name);
    QCOMPARE(d.session.LocalConnection.scalar(QStringLiteral("SELECT cName FROM Company")).toString(), name);
    w.ExitCompany();
    QVERIFY(!w.IsCompanyOpen());
    // The other company is untouched, and the one just left is offered first next time.
    QCOMPARE(d.session.ServerConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM FinanceYear")).toInt(), 2);
    d.openWindow();
    QCOMPARE(d.window->cmbcname.Text(), name);
}

void TestCompanyWindow::aFailedRegistrationLeavesNoDatabase()
{
    CompanyDesk d;
    // The catalogue refuses the year row: the company database made for it goes again.
    d.session.ServerConnection.exec(QStringLiteral("ALTER TABLE FYear RENAME TO FYear_away"));
    QVERIFY(!d.createCompany(kCompany));
    QVERIFY(d.ui.lastMessage().contains(QStringLiteral("FYear"), Qt::CaseInsensitive));
    QCOMPARE(d.session.ServerConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM FinanceYear")).toInt(), 0);
    QVERIFY(!d.databaseExists(QStringLiteral("AcmeTraders_2025")));
    d.session.ServerConnection.exec(QStringLiteral("ALTER TABLE FYear_away RENAME TO FYear"));
    // The name is free again.
    QVERIFY(d.createCompany(kCompany));
    QCOMPARE(d.dbNameOf(kCompany), QStringLiteral("AcmeTraders_2025"));
}

void TestCompanyWindow::creatingACompanyNeedsTheGroupOfItsButton_data()
{
    QTest::addColumn<QString>("user");      // "SA": the server administrator
    QTest::addColumn<int>("group");         // his group in the chosen company; 0: none there
    QTest::addColumn<bool>("ownPassword");  // the company keeps the password he logged in with
    QTest::addColumn<bool>("creates");
    QTest::newRow("guest") << "GUEST" << 2 << true << false;
    QTest::newRow("retail user") << "GUEST" << 3 << true << false;
    QTest::newRow("advance user: edit only") << "GUEST" << 4 << true << false;
    QTest::newRow("acctinv user") << "GUEST" << 6 << true << false;
    QTest::newRow("acctonly user") << "GUEST" << 5 << true << true;
    QTest::newRow("admin") << "GUEST" << 8 << true << true;
    QTest::newRow("admin by another password") << "GUEST" << 8 << false << false;
    QTest::newRow("no user of the chosen company") << "GUEST" << 0 << true << false;
    QTest::newRow("the server administrator") << "SA" << 0 << true << true;
}

void TestCompanyWindow::creatingACompanyNeedsTheGroupOfItsButton()
{
    QFETCH(QString, user);
    QFETCH(int, group);
    QFETCH(bool, ownPassword);
    QFETCH(bool, creates);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    if (group > 0)
        d.companyDb(kCompany).exec(QStringLiteral("INSERT INTO _QelUsers (UserName, UserGrp, Password) VALUES (?, ?, ?)"),
                                   {user, group, PasswordHash::hash(ownPassword ? QStringLiteral("g-pw") : QStringLiteral("x"))});
    // He logs in anew and chooses the company whose user he is; the group the session held
    // from the creator does not count.
    d.session.CurrentUserName = user;
    d.session.CurrentUserPassword = QStringLiteral("g-pw");
    if (user == u"SA") {
        InstallationSettings::setDefaultServerPassword(QStringLiteral("Srv!1"));
        d.session.ServerPwd = SecretBox::seal(QStringLiteral("Srv!1"));
    }
    d.session.CurrentUserGroup = 16;
    d.choose(kCompany);
    d.ui.clear();
    QCOMPARE(d.createCompany(QStringLiteral("Own Co")), creates);
    QCOMPARE(d.databaseExists(QStringLiteral("OwnCo_2025")), creates);
    QCOMPARE(d.session.ServerConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM FinanceYear")).toInt(), creates ? 2 : 1);
    if (!creates) {
        QCOMPARE(d.ui.messages(), QStringList{QStringLiteral("Permission Denied!")});
        QCOMPARE(d.ui.shown().last().icon, Ui::Icon::Critical);
        QVERIFY(d.window->frameNewCompany.Visible);
    }
}

void TestCompanyWindow::openRefusals_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("userPassword");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");
    QTest::newRow("company password") << "pw1" << "" << "pw1" << "Acme Traders" << true << "";
    QTest::newRow("user password") << "pw1" << "usr2" << "usr2" << "Acme Traders" << true << "";
    QTest::newRow("case counts") << "pw1" << "" << "PW1" << "Acme Traders" << false << "Invalid Password";
    QTest::newRow("empty, the company has a password") << "pw1" << "" << "" << "Acme Traders" << false << "Invalid Password";
    QTest::newRow("empty, no password at all") << "" << "" << "" << "Acme Traders" << true << "";
    QTest::newRow("typed, no password at all") << "" << "" << "x" << "Acme Traders" << false << "Invalid Password";
    QTest::newRow("box typed in other letters") << "pw1" << "" << "pw1" << "ACME TRADERS" << true << "";
    QTest::newRow("box names another company") << "pw1" << "" << "pw1" << "Acme" << false << "Mismatch Co. Name, please check!";
}

void TestCompanyWindow::openRefusals()
{
    QFETCH(QString, password);
    QFETCH(QString, userPassword);
    QFETCH(QString, typed);
    QFETCH(QString, boxText);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany, QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"), password, userPassword));
    frmcname& w = *d.window;
    d.choose(kCompany);
    w.cmbcnameText = boxText;
    w.passwordBox.setText(typed);
    d.ui.clear();
    w.cmdOkAcct_Click();
    QCOMPARE(w.IsCompanyOpen(), opens);
    QCOMPARE(d.ui.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    if (opens) {
        QCOMPARE(w.cmbcnameText, kCompany);
        return;
    }
    if (message == u"Invalid Password") {
        QCOMPARE(d.ui.shown().last().icon, Ui::Icon::Critical);
        QCOMPARE(w.focusedControl(), QStringLiteral("txtpassword"));
        // The loading text stays; nothing of the session was made.
        QCOMPARE(d.ui.statusText(), QStringLiteral("Loading Acme Traders......."));
    }
    QVERIFY(w.FrameCompany.Visible);
    QVERIFY(d.session.RepDataFile.isEmpty());
    QVERIFY(!exists(d.data, QStringLiteral("temp0.db")));
    // The database was connected for the check, but no company is open to back up.
    QVERIFY(!d.mdi.lblBackupVisible());
}

void TestCompanyWindow::thePasswordComesBeforeTheSessionLoad()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    // A user the company does not know: the session load would say so, but a wrong company
    // password stops the opening before the session load reads anything.
    d.companyDb(kCompany).exec(QStringLiteral("DELETE FROM _QelUsers"));
    d.ui.clear();
    QVERIFY(!d.open(kCompany, QStringLiteral("guess")));
    QCOMPARE(d.ui.messages(), QStringList{QStringLiteral("Invalid Password")});
    d.ui.clear();
    QVERIFY(!d.open(kCompany, QStringLiteral("pw1")));
    QCOMPARE(d.ui.messages(), QStringList{QStringLiteral("User doesn't exist!")});
}

void TestCompanyWindow::aMissingDatabaseIsReportedNeverMade()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    const QString dbName = d.dbNameOf(kCompany);
    d.session.CompanyConnection.close();
    if (CompanyDesk::onServer()) {
        const Db admin = Db::open(CompanyDesk::testServer());
        admin.exec(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(admin.dialect().quoteIdentifier(dbName)));
    } else {
        QVERIFY(QFile::remove(QDir(d.data).filePath(QStringLiteral("Data/") + dbName + QStringLiteral(".db"))));
    }
    d.ui.clear();
    QVERIFY(!d.open(kCompany, QStringLiteral("pw1")));
    QCOMPARE(d.ui.messages(),
             QStringList{QStringLiteral("Company's Database Not Found or Database has no permission to Login.")});
    QCOMPARE(d.ui.shown().last().icon, Ui::Icon::Critical);
    QVERIFY(!d.databaseExists(dbName));
}

void TestCompanyWindow::enterKeysOfTheCompanyFrame()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    frmcname& w = *d.window;
    // A second year in a second database of the same company: the list shows both, newest
    // first, each with its own database.
    const Db& catalogue = d.session.ServerConnection;
    QVERIFY(d.createCompany(QStringLiteral("Acme Next"), QStringLiteral("01/04/2026"), QStringLiteral("31/03/2027")));
    catalogue.exec(QStringLiteral("UPDATE FinanceYear SET CName = ? WHERE CName = ?"), {kCompany, QStringLiteral("Acme Next")});
    d.companyDb(kCompany).exec(QStringLiteral("UPDATE CInfo SET CName = ?"), {kCompany});
    d.openWindow();
    frmcname& w2 = *d.window;
    Q_UNUSED(w);
    d.choose(kCompany);
    QCOMPARE(w2.lstfyear.Items, (QStringList{QStringLiteral("01/04/2026-31/03/2027"), kYear}));
    QVERIFY(w2.lstfyearData[0] != w2.lstfyearData[1]);

    // Enter in the company box moves to the year list while there is more than one year.
    w2.cmbcname_KeyDown(KeyCodes::vbKeyReturn, 0);
    QCOMPARE(w2.focusedControl(), QStringLiteral("lstfyear"));
    QVERIFY(!w2.IsCompanyOpen());
    // Enter in the year list opens the chosen year.
    w2.lstfyear.ListIndex = 1;
    w2.lstfyear_Click();
    w2.passwordBox.setText(QStringLiteral("pw1"));
    d.ui.clear();
    w2.lstfyear_KeyDown(KeyCodes::vbKeyReturn, 0);
    QVERIFY2(w2.IsCompanyOpen(), qPrintable(d.ui.messages().join(u'|')));
    QCOMPARE(d.session.FYFrom, QDate(2025, 4, 1));
    QCOMPARE(d.session.CompanyDBName, QStringLiteral("AcmeTraders_2025"));
    w2.ExitCompany();

    // No company chosen: Enter beeps, OK beeps and does nothing.
    w2.cmbcname.ListIndex = -1;
    const int beeps = d.ui.beeps();
    w2.cmbcname_KeyDown(KeyCodes::vbKeyReturn, 0);
    w2.cmdOkAcct_Click();
    QCOMPARE(d.ui.beeps(), beeps + 2);
    QVERIFY(!w2.IsCompanyOpen());
}

void TestCompanyWindow::schemaVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("answer");  // 0 none asked, 1 Yes, 2 No
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("versionAfter");
    QTest::addColumn<bool>("ends");
    QTest::newRow("current") << SchemaModel::kCurrentVersion << 0 << true << SchemaModel::kCurrentVersion << false;
    QTest::newRow("older, upgraded") << 150 << 1 << true << SchemaModel::kCurrentVersion << false;
    QTest::newRow("older, kept") << 150 << 2 << true << 150 << false;
    QTest::newRow("newer, ordinary user") << SchemaModel::kCurrentVersion + 1 << 0 << false << SchemaModel::kCurrentVersion + 1
                                          << true;
}

void TestCompanyWindow::schemaVersion()
{
    QFETCH(int, version);
    QFETCH(int, answer);
    QFETCH(bool, opens);
    QFETCH(int, versionAfter);
    QFETCH(bool, ends);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    d.companyDb(kCompany).exec(QStringLiteral("UPDATE CInfo SET lSwVer = ?"), {version});
    d.ui.clear();
    if (answer)
        d.ui.answer(answer == 1 ? Ui::Answer::Yes : Ui::Answer::No);
    d.open(kCompany, QStringLiteral("pw1"));
    QVERIFY(d.ui.allAnswersUsed());
    QCOMPARE(d.window->IsCompanyOpen(), opens);
    QCOMPARE(clsDBMS::schemaVersion(d.companyDb(kCompany)), versionAfter);
    QCOMPARE(d.programEnds > 0, ends);
    if (answer)
        QCOMPARE(d.ui.questions(),
                 QStringList{QStringLiteral("Critical Update Required!, Do you want to continue with Critical Update?")});
    if (ends) {
        // No download address is set: the update cannot be fetched, and an ordinary user
        // may not work on a database that a newer program has changed.
        QCOMPARE(d.ui.messages(),
                 (QStringList{QStringLiteral("Updated version of VeltoERP is available!\n\nPlease wait while it's being downloaded!"),
                              QStringLiteral("No download address is set for this installation."),
                              QStringLiteral("Unable to download latest updates.\nPlease check your internet connection or "
                                             "Contact your Software provider")}));
        QVERIFY(d.ui.beeps() > 0);
        QVERIFY(!exists(d.data, QStringLiteral("temp0.db")));
    }
}

void TestCompanyWindow::autoRestoreTakesOnlyThisCompanysBackups()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    const QString dbName = d.dbNameOf(kCompany);
    const QString restoreFolder = d.root.filePath(QStringLiteral("restore"));
    QDir().mkpath(restoreFolder);
    QDir().mkpath(QDir(d.data).filePath(QStringLiteral("Backup")));

    // A real backup of this company, taken before its short name was changed.
    QString backup;
    {
        const Db company = d.companyDb(kCompany);
        company.exec(QStringLiteral("UPDATE CInfo SET CF3 = 'before', CST = 'user;SND,99'"));
        backup = Modulemetro::BackupDatabase(company, dbName, restoreFolder, 0, true,
                                             Modulemetro::SessionBackupSettings(d.session), d.ui);
        QVERIFY2(!backup.isEmpty(), qPrintable(d.ui.messages().join(u'|')));
        company.exec(QStringLiteral("UPDATE CInfo SET CF3 = 'after'"));
    }
    {
        QFile f(backup);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }
    // Newer files whose names only begin like this company's backups: other companies' (the
    // second company of a name and year is "<name>_2"), and no backup at all. None may be taken.
    const QString other = QDir(restoreFolder).filePath(dbName + QStringLiteral("2_250401-100000.bak"));
    writeFile(other, "not a backup of this company");
    writeFile(QDir(restoreFolder).filePath(dbName + QStringLiteral("_2_250401-100000.bak")), "nor this");
    writeFile(QDir(restoreFolder).filePath(dbName + QStringLiteral("_old.bak")), "nor this");
    d.session.ServerConnection.exec(QStringLiteral("UPDATE FinanceYear SET ResType = 1, ResPath = ? WHERE CName = ?"),
                                    {restoreFolder, kCompany});

    d.ui.clear();
    d.ui.answer(Ui::Answer::Yes);
    QVERIFY2(d.open(kCompany, QStringLiteral("pw1")), qPrintable(d.ui.messages().join(u'|')));
    QCOMPARE(d.ui.questions(), QStringList{QStringLiteral("Are you sure to Restore ") + dbName + QStringLiteral(" Databse")});
    QCOMPARE(d.ui.messages(), QStringList{QStringLiteral("Restore OF DATABASE COMPLETED SUCCESSFULLY.")});
    const Db& company = d.session.CompanyConnection;
    QCOMPARE(company.scalar(QStringLiteral("SELECT CF3 FROM CInfo")).toString(), QStringLiteral("before"));
    // The restored copy keeps the catalogue's name and loses the settings that point outside.
    QCOMPARE(company.scalar(QStringLiteral("SELECT CST FROM CInfo")).toString(), QString());
    QCOMPARE(d.session.ServerConnection.scalar(QStringLiteral("SELECT ResFile FROM FinanceYear WHERE CName = ?"), {kCompany})
                 .toString(),
             QFileInfo(backup).fileName());
    QVERIFY(QFileInfo::exists(other));
    d.window->ExitCompany();

    // The same file is never restored twice.
    d.ui.clear();
    QVERIFY(d.open(kCompany, QStringLiteral("pw1")));
    QCOMPARE(d.ui.questions(), QStringList());
}

void TestCompanyWindow::autoRestoreNeedsThePasswordAndTheGroup_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("companyUser");  // "same", "none" or "other password"
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("group 8, right password") << "8" << "pw1" << "same" << true << "";
    QTest::newRow("group 7") << "7" << "pw1" << "same" << false << "";
    QTest::newRow("group 16, wrong password") << "16" << "guess" << "same" << false << "Invalid Password";
    // The company password alone does not do: the user must be one of its users first.
    QTest::newRow("not a user of the company") << "16" << "pw1" << "none" << false << "User doesn't exist!";
    QTest::newRow("another password in the company") << "16" << "pw1" << "other password" << false << "Password Mismatch!";
}

void TestCompanyWindow::autoRestoreNeedsThePasswordAndTheGroup()
{
    QFETCH(QString, group);
    QFETCH(QString, typed);
    QFETCH(QString, companyUser);
    QFETCH(bool, asked);
    QFETCH(QString, refusal);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    if (companyUser == u"none")
        d.companyDb(kCompany).exec(QStringLiteral("DELETE FROM _QelUsers"));
    else if (companyUser == u"other password")
        d.companyDb(kCompany).exec(QStringLiteral("UPDATE _QelUsers SET Password = ?"), {PasswordHash::hash(QStringLiteral("x"))});
    const QString dbName = d.dbNameOf(kCompany);
    const QString restoreFolder = d.root.filePath(QStringLiteral("restore"));
    QDir().mkpath(restoreFolder);
    writeFile(QDir(restoreFolder).filePath(dbName + QStringLiteral("_250401-100000.bak")), "x");
    d.session.ServerConnection.exec(QStringLiteral("UPDATE FinanceYear SET ResType = 1, ResPath = ?"), {restoreFolder});
    d.session.ServerConnection.exec(QStringLiteral("UPDATE QelUsers SET UserGrp = ?"), {group});
    d.ui.clear();
    if (asked)
        d.ui.answer(Ui::Answer::No);
    d.open(kCompany, typed);
    QVERIFY(d.ui.allAnswersUsed());
    QCOMPARE(d.ui.questions().size(), asked ? 1 : 0);
    if (!refusal.isEmpty()) {
        QCOMPARE(d.ui.messages(), QStringList{refusal});
        QVERIFY(!d.window->IsCompanyOpen());
    }
}

void TestCompanyWindow::manualRestoreKeepsToTheDataFolder()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    const QString dbName = d.dbNameOf(kCompany);
    const QString backup = Modulemetro::BackupDatabase(d.companyDb(kCompany), dbName, d.root.path(), 0, true,
                                                       Modulemetro::SessionBackupSettings(d.session), d.ui);
    QVERIFY2(!backup.isEmpty(), qPrintable(d.ui.messages().join(u'|')));
    // Whoever can write the catalogue points the company at a file outside the data folder.
    const QString hostile = QStringLiteral("../../escape");
    d.session.ServerConnection.exec(QStringLiteral("UPDATE FinanceYear SET DBName = ?"), {hostile});
    d.session.ServerConnection.exec(QStringLiteral("UPDATE QelUsers SET UserGrp = '16'"));
    d.choose(kCompany);
    d.ui.clear();
    d.ui.answer(Ui::Answer::Yes).answerPath(backup);
    d.window->ManualRestore();
    QVERIFY(d.ui.allAnswersUsed());
    QCOMPARE(d.ui.messages(), QStringList{QStringLiteral("\"../../escape\" is not a valid database name.")});
    const QString outside = QDir(QDir(d.data).filePath(QStringLiteral("Data"))).filePath(hostile);
    QVERIFY(!QFileInfo::exists(outside + QStringLiteral(".db")));
    QVERIFY(!QFileInfo::exists(d.root.filePath(QStringLiteral("escape.db"))));
}

void TestCompanyWindow::aRestoreCutShortIsPutRightAtTheOpening()
{
    if (!CompanyDesk::onServer())
        QSKIP("the embedded engine replaces the database's file in one step");
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    const QString dbName = d.dbNameOf(kCompany).toLower();
    d.companyDb(kCompany).exec(QStringLiteral("UPDATE CInfo SET CF3 = 'the books'"));
    // A restore killed between putting the database aside and giving the restored copy its
    // name left the company without a database under its name.
    d.session.CompanyConnection.close();
    {
        const Db server = Db::open(CompanyDesk::testServer());
        const SqlDialect& sql = server.dialect();
        server.exec(QStringLiteral("ALTER DATABASE ") + sql.quoteIdentifier(dbName) + QStringLiteral(" RENAME TO ")
                    + sql.quoteIdentifier(dbName + QStringLiteral("_replaced_123456")));
        server.exec(QStringLiteral("ALTER DATABASE ") + sql.quoteIdentifier(dbName + QStringLiteral("_replaced_123456"))
                    + QStringLiteral(" ALLOW_CONNECTIONS false"));
        server.exec(QStringLiteral("CREATE DATABASE ") + sql.quoteIdentifier(dbName + QStringLiteral("_restore_654321")));
    }
    d.madeDatabases << dbName + QStringLiteral("_replaced_123456") << dbName + QStringLiteral("_restore_654321");
    d.ui.clear();
    QVERIFY2(d.open(kCompany, QStringLiteral("pw1")), qPrintable(d.ui.messages().join(u'|')));
    QCOMPARE(d.session.CompanyConnection.scalar(QStringLiteral("SELECT CF3 FROM CInfo")).toString(),
             QStringLiteral("the books"));
    QVERIFY(!d.databaseExists(dbName + QStringLiteral("_replaced_123456")));
    QVERIFY(!d.databaseExists(dbName + QStringLiteral("_restore_654321")));
}

void TestCompanyWindow::scratchFilesOfSeveralSessions()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    const QDir data(d.data);
    // temp0 belongs to a session that is running (its lock is held), temp1 is missing,
    // temp2 and temp3 were left by sessions that ended without cleaning up.
    QLockFile live(data.filePath(QStringLiteral("temp0.lock")));
    live.setStaleLockTime(0);
    QVERIFY(live.tryLock(0));
    writeFile(data.filePath(QStringLiteral("temp0.db")), "live");
    writeFile(data.filePath(QStringLiteral("temp2.db")), "left over");
    writeFile(data.filePath(QStringLiteral("temp3.db")), "left over");
    // A lock left by a process of this computer that has ended, and one of another computer,
    // whose session may be running.
    writeFile(data.filePath(QStringLiteral("temp7.lock")), "99999999\nveltoerp\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    writeFile(data.filePath(QStringLiteral("temp8.db")), "elsewhere");
    writeFile(data.filePath(QStringLiteral("temp8.lock")), "4242\nveltoerp\nanother-computer\n");

    QVERIFY(d.open(kCompany, QStringLiteral("pw1")));
    QCOMPARE(d.session.RepDataFile, data.filePath(QStringLiteral("temp1.db")));

    // A second session on the same data folder takes the next free name.
    Session other = d.session;
    ScriptedUi otherUi;
    FormRegistry otherForms{otherUi};
    MDI otherMdi;
    App otherApp{other, otherUi, otherForms, otherMdi};
    frmcname second(otherApp, d.program);
    second.EndProgram = [] {};
    QVERIFY(second.OpenSessionFile());
    QCOMPARE(other.RepDataFile, data.filePath(QStringLiteral("temp4.db")));

    // Leaving removes this session's file and the leftovers, never a live session's file.
    d.window->ExitCompany();
    QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("temp1.db"))));
    QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("temp2.db"))));
    QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("temp3.db"))));
    QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("temp7.lock"))));
    QCOMPARE(readFile(data.filePath(QStringLiteral("temp0.db"))), QByteArray("live"));
    QCOMPARE(readFile(data.filePath(QStringLiteral("temp8.db"))), QByteArray("elsewhere"));
    QVERIFY(QFileInfo::exists(data.filePath(QStringLiteral("temp4.db"))));
    QVERIFY(second.RemoveScratchFiles());
    QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("temp4.db"))));
    QVERIFY(QFileInfo::exists(data.filePath(QStringLiteral("temp0.db"))));
}

void TestCompanyWindow::workingDates_data()
{
    QTest::addColumn<QDate>("voucher");
    QTest::addColumn<QDate>("jobCard");
    QTest::addColumn<bool>("production");
    QTest::addColumn<bool>("systemDate");
    QTest::addColumn<QDate>("fyFrom");
    QTest::addColumn<QDate>("lastEntry");
    QTest::addColumn<QDate>("working");
    QTest::addColumn<QDate>("repTo");
    const QDate from(2025, 4, 1);
    const QDate to(2026, 3, 31);
    const QDate today = QDate::currentDate();
    QTest::newRow("no vouchers") << QDate() << QDate() << false << false << from << from << from << from;
    QTest::newRow("job card later, production on") << QDate(2026, 3, 10) << QDate(2026, 3, 12) << true << false << from
                                                   << QDate(2026, 3, 12) << QDate(2026, 3, 12) << QDate(2026, 3, 12);
    QTest::newRow("job card later, production off") << QDate(2026, 3, 10) << QDate(2026, 3, 12) << false << false << from
                                                    << QDate(2026, 3, 10) << QDate(2026, 3, 10) << QDate(2026, 3, 10);
    QTest::newRow("system date, past year") << QDate() << QDate() << false << true << QDate(2020, 4, 1) << QDate(2020, 4, 1)
                                            << QDate(2021, 3, 31) << QDate(2021, 3, 31);
    QTest::newRow("system date, year not begun") << QDate() << QDate() << false << true << today.addYears(1)
                                                 << today.addYears(1) << today << today.addYears(2).addDays(-1);
    Q_UNUSED(to);
}

void TestCompanyWindow::workingDates()
{
    QFETCH(QDate, voucher);
    QFETCH(QDate, jobCard);
    QFETCH(bool, production);
    QFETCH(bool, systemDate);
    QFETCH(QDate, fyFrom);
    QFETCH(QDate, lastEntry);
    QFETCH(QDate, working);
    QFETCH(QDate, repTo);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    Session& s = d.session;
    s.CompanyConnection = d.companyDb(kCompany);
    s.FYFrom = fyFrom;
    s.FYTo = fyFrom.addYears(1).addDays(-1);
    s.UseProduction = production;
    s.ConfigSwitch13 = systemDate;
    if (voucher.isValid())
        s.CompanyConnection.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date) VALUES (1, ?)"),
                                 {voucher.startOfDay()});
    if (jobCard.isValid())
        s.CompanyConnection.exec(QStringLiteral("INSERT INTO P_JobCard (VDate) VALUES (?)"), {jobCard});
    // A freeze date of an earlier company never carries over.
    s.FreezeDate = QDate(2025, 5, 1);
    d.window->SetWorkingDates();
    QCOMPARE(s.LastEntryDate, lastEntry);
    QCOMPARE(s.WorkingDate, working);
    QCOMPARE(s.RepDateFrom, fyFrom);
    QCOMPARE(s.RepDateTo, repTo);
    QVERIFY(!s.FreezeDate.isValid());
}

void TestCompanyWindow::companyFolders_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("syncType");
    QTest::addColumn<bool>("syncData");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("docPath");
    QTest::addColumn<QStringList>("expected");  // reports, docs, sync in, sync out, client out, packet in
    const QString none;
    QTest::newRow("no path.config") << none << "" << true << "DEFAULT" << ""
                                    << QStringList{"<data>/Reports", "<data>/GDoc_<db>", "", "", "", ""};
    QTest::newRow("small key, trailing backslash kept") << "rep=C:\\Rep\\\n" << "" << true << "" << ""
                                                        << QStringList{"C:\\Rep\\", "<data>/GDoc_<db>", "", "", "", ""};
    QTest::newRow("blank around equals") << "REP = /r\n" << "" << true << "" << ""
                                         << QStringList{"= /r", "<data>/GDoc_<db>", "", "", "", ""};
    QTest::newRow("key alone") << "REP\nREP   \n" << "" << true << "" << ""
                               << QStringList{"<data>/Reports", "<data>/GDoc_<db>", "", "", "", ""};
    QTest::newRow("company folder with a trailing separator") << "" << "" << true << "/srv/acme/" << "/docs\\"
                                                              << QStringList{"/srv/acme/Reports", "/docs", "", "", "", ""};
    QTest::newRow("DBO type: SVC and DBO") << "SVC=/in\nDBO=/out\nSVO=/client\n" << "DBO" << true << "" << ""
                                           << QStringList{"<data>/Reports", "<data>/GDoc_<db>", "/in", "/out", "", ""};
    QTest::newRow("SVC type: SVC and DBO") << "SVC=/in\nDBO=/out\n" << "SVC" << true << "" << ""
                                           << QStringList{"<data>/Reports", "<data>/GDoc_<db>", "/in", "", "/in", ""};
    QTest::newRow("later line wins across keys") << "SVC=/both\nSVI=/in\n" << "" << true << "" << ""
                                                 << QStringList{"<data>/Reports", "<data>/GDoc_<db>", "/in", "", "/both", ""};
    QTest::newRow("sync off empties the sync folders") << "SVC=/in\nDBO=/out\nDBI=/pk\nDOC=/d\n" << "" << false << "" << ""
                                                       << QStringList{"<data>/Reports", "/d", "", "", "", ""};
}

void TestCompanyWindow::companyFolders()
{
    QFETCH(QString, config);
    QFETCH(QString, syncType);
    QFETCH(bool, syncData);
    QFETCH(QString, location);
    QFETCH(QString, docPath);
    QFETCH(QStringList, expected);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    const QString dbName = d.dbNameOf(kCompany);
    QString error;
    if (!config.isEmpty())
        QVERIFY(TextFile::write(QDir(d.program).filePath(QStringLiteral("path.config")), config, TextFile::Bom::Without, error));
    Session& s = d.session;
    s.CompanyConnection = d.companyDb(kCompany);
    s.CompanyDBName = dbName;
    s.CompanyConnection.exec(QStringLiteral("UPDATE CInfo SET PhLocation = ?, GDocPath = ?"), {location, docPath});
    frmcname::FinanceYearRecord row;
    row.SyncType = syncType;
    row.SyncData = syncData;
    d.window->FinanceYearRow = row;
    s.EwbApiUrl = QStringLiteral("kept");
    d.window->SetCompanyFolders();
    const auto fill = [&](QString t) { return t.replace(QStringLiteral("<data>"), d.data).replace(QStringLiteral("<db>"), dbName); };
    QCOMPARE(s.ReportsFolder, fill(expected[0]));
    QCOMPARE(s.DocFolder, fill(expected[1]));
    QCOMPARE(s.SyncInFolder, expected[2]);
    QCOMPARE(s.SyncOutFolder, expected[3]);
    QCOMPARE(s.ClientOutFolder, expected[4]);
    QCOMPARE(s.PacketInFolder, expected[5]);
    QCOMPARE(s.EwbApiUrl, QStringLiteral("kept"));
}

void TestCompanyWindow::freezeDate_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QDate>("frozen");
    QTest::addColumn<QString>("message");
    const QDate before(2024, 1, 1);
    QTest::newRow("a day") << 9 << std::optional<QString>(QStringLiteral("01/04/2024")) << QDate(2024, 4, 1) << "";
    QTest::newRow("eight characters") << 9 << std::optional<QString>(QStringLiteral("1/4/2024")) << before << "Invalid Date!";
    QTest::newRow("month 13") << 9 << std::optional<QString>(QStringLiteral("31-13-2024")) << before << "Invalid Date!";
    QTest::newRow("day 0") << 9 << std::optional<QString>(QStringLiteral("00/04/2024")) << before << "Invalid Date!";
    QTest::newRow("30 February") << 9 << std::optional<QString>(QStringLiteral("30/02/2024")) << before << "Invalid Date!";
    QTest::newRow("cancelled") << 9 << std::optional<QString>() << before << "Invalid Date!";
    QTest::newRow("group 8 is not asked") << 8 << std::optional<QString>() << before << "";
}

void TestCompanyWindow::freezeDate()
{
    QFETCH(int, group);
    QFETCH(std::optional<QString>, answer);
    QFETCH(QDate, frozen);
    QFETCH(QString, message);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    QVERIFY(d.open(kCompany, QStringLiteral("pw1")));
    d.session.CompanyConnection.exec(QStringLiteral("UPDATE CInfo SET DateFreeze = ?"), {QDate(2024, 1, 1)});
    d.session.FreezeDate = QDate(2024, 1, 1);
    d.session.CurrentUserGroup = group;
    d.ui.clear();
    if (group > 8)
        d.ui.answerText(answer);
    d.window->PressKey(KeyCodes::vbKeyF(2), KeyCodes::vbCtrlMask | KeyCodes::vbShiftMask);
    QVERIFY(d.ui.allAnswersUsed());
    QCOMPARE(d.ui.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(d.session.FreezeDate, frozen);
    QCOMPARE(QDate::fromString(d.session.CompanyConnection.scalar(QStringLiteral("SELECT DateFreeze FROM CInfo")).toString().left(10),
                               Qt::ISODate),
             frozen);
    if (group > 8)
        QCOMPARE(d.ui.shown().first().title, QStringLiteral("Freeze Data (01/01/2024)"));
}

void TestCompanyWindow::keysOnTheCompanySelection()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    frmcname& w = *d.window;
    // F11, F12 and F2 ask nothing there; F2 beeps; Ctrl+R needs a group of 16 in the catalogue.
    d.ui.clear();
    const int beeps = d.ui.beeps();
    w.PressKey(KeyCodes::vbKeyF(11), 0);
    w.PressKey(KeyCodes::vbKeyF(12), 0);
    w.PressKey(KeyCodes::vbKeyF(2), 0);
    w.PressKey(KeyCodes::vbKeyLetter('R'), KeyCodes::vbCtrlMask);
    w.PressKey(KeyCodes::vbKeyLetter('R'), KeyCodes::vbCtrlMask | KeyCodes::vbAltMask);
    QCOMPARE(d.ui.beeps(), beeps + 1);
    QCOMPARE(d.ui.shown().size(), 0);
    // Shift+F2 by someone who is not the super-user beeps.
    w.PressKey(KeyCodes::vbKeyF(2), KeyCodes::vbShiftMask);
    QCOMPARE(d.ui.beeps(), beeps + 2);

    // Escape asks to quit; No keeps everything, Yes ends the program at once.
    d.ui.answer(Ui::Answer::No);
    w.PressKey(KeyCodes::vbKeyEscape, KeyCodes::vbShiftMask);
    QCOMPARE(d.programEnds, 0);
    QVERIFY(w.FrameCompany.Visible);
    d.ui.answer(Ui::Answer::Yes);
    w.PressKey(KeyCodes::vbKeyEscape, 0);
    QCOMPARE(d.programEnds, 1);
    QCOMPARE(d.ui.shown().last().title, QStringLiteral("Quit"));

    // Ctrl+R by a catalogue user of group 16 asks before it restores; No stops there.
    d.session.ServerConnection.exec(QStringLiteral("UPDATE QelUsers SET UserGrp = '16'"));
    d.ui.clear();
    d.ui.answer(Ui::Answer::No);
    w.PressKey(KeyCodes::vbKeyLetter('R'), KeyCodes::vbCtrlMask);
    QCOMPARE(d.ui.questions(),
             QStringList{QStringLiteral("Are you sure to RESTORE database: ") + d.dbNameOf(kCompany)});
    QCOMPARE(d.ui.shown().last().title, kCompany + QStringLiteral(" 01/04/25-31/03/26"));
}

void TestCompanyWindow::theKeyboardGoesWhereTheActivationPutsIt()
{
    CompanyDesk d;
    frmcname& w = *d.window;
    QCOMPARE(w.focusedControl(), QStringLiteral("cmbcname"));
    // The opened company's main menu has the keyboard on its Exit; the button used last has it
    // when the window is back.
    QVERIFY(d.createCompany(kCompany));
    QVERIFY2(d.open(kCompany, QStringLiteral("pw1")), qPrintable(d.ui.messages().join(u'|')));
    QVERIFY(w.cmdMenu.size() > 2);
    QCOMPARE(w.focusedControl(), frmcname::cmdMenuControl(int(w.cmdMenu.size()) - 1));
    w.cmdMenu_GotFocus(1);
    w.setFocusedControl(QStringLiteral("elsewhere"));
    w.Form_Activate();
    QCOMPARE(w.focusedControl(), frmcname::cmdMenuControl(1));

    // Leaving through the menu's Exit: the company box has the keyboard again.
    d.ui.answer(Ui::Answer::Yes);
    w.cmdMenuExit_Click();
    QVERIFY(!w.IsCompanyOpen());
    QCOMPARE(w.focusedControl(), QStringLiteral("cmbcname"));
}

void TestCompanyWindow::onlyTheLightSchemeColoursTheWindowAtLoad_data()
{
    QTest::addColumn<bool>("light");
    QTest::newRow("teal and white: the window's own colours") << false;
    QTest::newRow("LC: the scheme's") << true;
}

void TestCompanyWindow::onlyTheLightSchemeColoursTheWindowAtLoad()
{
    QFETCH(bool, light);
    CompanyDesk d;
    d.session.SchemeBackColor = light ? QColor(212, 208, 200) : QColor(0, 128, 128);
    d.session.SchemeForeColor = light ? QColor(64, 64, 64) : QColor(255, 255, 255);
    d.session.CompanyWindow.lightScheme = light;
    frmcname& w = d.openWindow();
    const QColor back = light ? d.session.SchemeBackColor : QColor();
    const QColor fore = light ? d.session.SchemeForeColor : QColor();
    QCOMPARE(w.WindowBackColor, back);
    QCOMPARE(w.WindowForeColor, fore);
    QCOMPARE(w.FrameInfo().BackColor, back);
    QCOMPARE(w.FrameInfo().ForeColor, fore);
    QCOMPARE(w.FrameMenu().BackColor, back);
    QCOMPARE(w.FrameCompany.BackColor, back);
    QCOMPARE(w.FrameButton.BackColor, back);
    QCOMPARE(w.lblSelCo[1].ForeColor, fore);
    // The controls it does not name keep their own.
    QCOMPARE(w.frameNewCompany.BackColor, QColor());
    QCOMPARE(w.securitySetup.FrameAccounts.BackColor, QColor());

    // An opened company's scheme colours the window whichever it is.
    QVERIFY(d.createCompany(kCompany));
    QVERIFY2(d.open(kCompany, QStringLiteral("pw1")), qPrintable(d.ui.messages().join(u'|')));
    QCOMPARE(w.WindowBackColor, d.session.SchemeBackColor);
    QCOMPARE(w.FrameCompany.BackColor, d.session.SchemeBackColor);
    QCOMPARE(w.lblSelCo[1].ForeColor, d.session.SchemeForeColor);
}

void TestCompanyWindow::theSmsKeyOpensForEveryOperator()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    InstallationSettings::setDefaultServerPassword(QStringLiteral("Adm!n"));
    d.session.CurrentUserName = QStringLiteral("SA");
    d.session.ServerPwd = SecretBox::seal(QStringLiteral("Adm!n"));
    d.choose(kCompany);
    frmcname& w = *d.window;
    w.cmdAdd_Click();
    d.ui.clear();
    d.ui.answerText(QStringLiteral("gw-key-123"));
    w.PressKey(KeyCodes::vbKeyF(2), KeyCodes::vbShiftMask);
    QVERIFY(d.ui.allAnswersUsed());
    const QString stored = d.companyDb(kCompany).scalar(QStringLiteral("SELECT KName FROM CInfo")).toString();
    QVERIFY(SecretBox::isSealed(stored));
    QVERIFY(!stored.contains(QStringLiteral("gw-key")));
    // Every operator sends the company's messages: another one, whose own key is not this
    // one's, opens the gateway key all the same.
    const QString ownKey = SecretBox::keyFile();
    SecretBox::setKeyFile(d.root.filePath(QStringLiteral("another-operator.key")));
    const std::optional<QString> opened = SecretBox::open(stored);
    SecretBox::setKeyFile(ownKey);
    QCOMPARE(opened, std::optional<QString>(QStringLiteral("gw-key-123")));
}

void TestCompanyWindow::leavingWithoutABackupPeriod_data()
{
    QTest::addColumn<QString>("serverUser");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("server login sa") << "Sa" << QStringList{"AutoBackup not set for this Company!\rPlease set AutoBackup Option."};
    QTest::newRow("another login") << "postgres" << QStringList();
}

void TestCompanyWindow::leavingWithoutABackupPeriod()
{
    QFETCH(QString, serverUser);
    QFETCH(QStringList, messages);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany, QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"), QStringLiteral("pw1"),
                            QString(), QString()));
    QVERIFY(d.open(kCompany, QStringLiteral("pw1")));
    d.session.ServerUser = serverUser;
    // Unsent vouchers of a synchronised type go out as packets when a sync-out folder is set.
    d.session.SyncOutFolder = d.root.filePath(QStringLiteral("out"));
    QStringList packets;
    d.window->ExportVouchToMDB = [&packets](const QString& name, const QString&, qint32, const QString&) { packets << name; };
    const Db& company = d.session.CompanyConnection;
    company.exec(QStringLiteral("UPDATE VouchDef SET SyncStatus = 1 WHERE DefCode = 1"));
    company.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, MVouch_Num) VALUES (1, ?, 'A7')"),
                 {QDateTime(QDate(2025, 5, 1), QTime(0, 0))});
    company.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, MVouch_Num) VALUES (2, ?, 'B1')"),
                 {QDateTime(QDate(2025, 5, 1), QTime(0, 0))});
    const QString type = company.scalar(QStringLiteral("SELECT Vouch_Type FROM VouchDef WHERE DefCode = 1")).toString();
    d.ui.clear();
    d.window->ExitCompany();
    QCOMPARE(d.ui.messages(), messages);
    QVERIFY(d.window->FrameCompany.Visible);
    QCOMPARE(packets, QStringList{type + QStringLiteral("A7")});
    QVERIFY(!QDir(Modulemetro::DefaultBackupFolder(Modulemetro::SessionBackupSettings(d.session))).exists());
}

void TestCompanyWindow::hcCompanyLeavesTheCatalogueAtTheEnd_data()
{
    QTest::addColumn<QString>("hc");
    QTest::addColumn<bool>("removed");
    QTest::newRow("three lines") << "Acme Traders\nAcmeTraders_2025\n01/04/2025\n" << true;
    QTest::newRow("two lines") << "Acme Traders\nAcmeTraders_2025\n" << false;
}

void TestCompanyWindow::hcCompanyLeavesTheCatalogueAtTheEnd()
{
    QFETCH(QString, hc);
    QFETCH(bool, removed);
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    QString error;
    QVERIFY(TextFile::write(QDir(d.data).filePath(QStringLiteral("HC")), hc, TextFile::Bom::Without, error));
    writeFile(QDir(d.data).filePath(QStringLiteral("temp5.db")), "left over");
    d.window->Form_Unload();
    QCOMPARE(d.programEnds, 1);
    QCOMPARE(d.session.ServerConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM FinanceYear")).toInt(), removed ? 0 : 1);
    QCOMPARE(d.session.ServerConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM FYear")).toInt(), removed ? 0 : 1);
    // The database itself stays: nothing was attached for the HC company, so nothing is taken
    // off the server.
    QVERIFY(d.databaseExists(QStringLiteral("AcmeTraders_2025")));
    QVERIFY(!exists(d.data, QStringLiteral("temp5.db")));
}

void TestCompanyWindow::ownServerThatCannotBeReachedIsReported()
{
    if (!CompanyDesk::onServer())
        QSKIP("a company on a server of its own needs a server engine");
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    // The database also exists on the login's server, but the company lives on another one.
    d.session.ServerConnection.exec(QStringLiteral("UPDATE FinanceYear SET sName = '127.0.0.1:1', sUser = 'x', sPwd = ?"),
                                    {SecretBox::seal(QStringLiteral("y"))});
    d.ui.clear();
    d.choose(kCompany);
    QCOMPARE(d.ui.messages(), QStringList{QStringLiteral("Unable to connect server 127.0.0.1:1")});
    QVERIFY(!d.window->cmdOkAcct.Enabled);
    QVERIFY(!d.session.CompanyConnection.isOpen());
    // Without the web the same: reported, never opened on the login's server.
    Modulemetro::SetInternetProbe([] { return false; });
    d.ui.clear();
    d.window->passwordBox.setText(QStringLiteral("pw1"));
    d.window->cmdOkAcct_Click();
    QVERIFY(!d.window->IsCompanyOpen());
    QCOMPARE(d.ui.messages(), (QStringList{QStringLiteral("No Internet connection!"),
                                           QStringLiteral("Unable to connect server 127.0.0.1:1")}));
}

void TestCompanyWindow::programUpdateFromTheShare_data()
{
    QTest::addColumn<QString>("signature");  // "publisher", "other key" or "none"
    QTest::addColumn<bool>("keySet");        // the installation's settings hold the publisher's key
    QTest::addColumn<bool>("checksumInCompany");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<QString>("message");
    const QString noKey = QStringLiteral("The updated program was not installed: no key to check its signature is set for "
                                         "this installation. The program in use has not been changed.");
    const QString notSigned = QStringLiteral("The updated program does not carry the signature of the publisher this "
                                             "installation trusts and was not installed. The program in use has not been "
                                             "changed.");
    QTest::newRow("signed by the publisher") << "publisher" << true << false << true << "";
    QTest::newRow("no key in the installation's settings") << "publisher" << false << false << false << noKey;
    QTest::newRow("signed with another key") << "other key" << true << false << false << notSigned;
    // Whoever writes the company database names the share, the trigger and a checksum of
    // his own file: none of it makes the file trusted.
    QTest::newRow("unsigned, its checksum in the company database") << "none" << true << true << false << notSigned;
}

void TestCompanyWindow::programUpdateFromTheShare()
{
    QFETCH(QString, signature);
    QFETCH(bool, keySet);
    QFETCH(bool, checksumInCompany);
    QFETCH(bool, replaced);
    QFETCH(QString, message);
    const TestSigner publisher;
    InstallationSettings::setUpdatePublicKey(keySet ? publisher.publicKey() : QString());
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    const QString programFile = QDir(d.program).filePath(QStringLiteral("VeltoERP"));
    writeFile(programFile, "old program");
    const QString share = d.root.filePath(QStringLiteral("share"));
    const QByteArray newProgram("new program");
    writeFile(QDir(share).filePath(QStringLiteral("veltoerp")), newProgram);
    if (signature != u"none")
        writeFile(QDir(share).filePath(QStringLiteral("veltoerp.sig")),
                  signature == u"publisher" ? publisher.sign(newProgram) : TestSigner().sign(newProgram));
    d.window->ProgramFile = programFile;
    const Db company = d.companyDb(kCompany);
    company.exec(QStringLiteral("UPDATE CInfo SET lSwVer = ?, PhLocation = ?"),
                 {SchemaModel::kCurrentVersion + 1, QStringLiteral("/") + share});
    if (checksumInCompany)
        company.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, SzRange) VALUES ('SERVER', ?, ?, ?)"),
                     {QStringLiteral("PROGRAMSHA256"), QStringLiteral("SERVERPROGRAMSHA256"),
                      QString::fromLatin1(QCryptographicHash::hash(newProgram, QCryptographicHash::Sha256).toHex())});
    d.ui.clear();
    QVERIFY(!d.open(kCompany, QStringLiteral("pw1")));
    InstallationSettings::setUpdatePublicKey(QString());
    QCOMPARE(d.programEnds, 1);
    const QStringList shown = d.ui.messages();
    QCOMPARE(shown.first(),
             QStringLiteral("Updated version of VeltoERP is available!\n\nPlease wait while it's being copied from server!"));
    QCOMPARE(readFile(programFile), replaced ? newProgram : QByteArray("old program"));
    const QStringList kept = QDir(d.program).entryList({QStringLiteral("VeltoERP_*")}, QDir::Files);
    QCOMPARE(kept.size(), replaced ? 1 : 0);
    if (replaced)
        QCOMPARE(readFile(QDir(d.program).filePath(kept.first())), QByteArray("old program"));
    QVERIFY(!QFileInfo::exists(programFile + QStringLiteral(".new")));
    if (!message.isEmpty())
        QCOMPARE(shown.value(1), message);
}

void TestCompanyWindow::titleComesBackAfterABackup()
{
    CompanyDesk d;
    const QString beta = QStringLiteral("Beta Stores");
    QVERIFY(d.createCompany(kCompany));
    QVERIFY(d.createCompany(beta));
    frmcname& w = *d.window;
    QVERIFY(d.open(kCompany, QStringLiteral("pw1")));
    d.ui.clear();
    d.mdi.lblBackup_Click();
    QVERIFY2(d.ui.lastMessage().startsWith(QStringLiteral("Backup has been taken Sucessfully at ")),
             qPrintable(d.ui.messages().join(u'|')));
    QCOMPARE(QString(d.mdi.Caption), kCompany + u' ' + kYear);
    // Leaving gives the title back as it was before the company opened, company after company.
    w.ExitCompany();
    QCOMPARE(QString(d.mdi.Caption), MDI::kTitle);
    QVERIFY(d.open(beta, QStringLiteral("pw1")));
    QCOMPARE(QString(d.mdi.Caption), beta + u' ' + kYear);
    w.ExitCompany();
    QCOMPARE(QString(d.mdi.Caption), MDI::kTitle);
}

void TestCompanyWindow::informationShowsTheServerInUse()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    QString reached = Modulemetro::GetConnServer(CompanyDesk::testServer());
    if (!CompanyDesk::onServer()) {
        // The embedded engine takes any server name at login; its files are what is used.
        d.session.ServerName = QStringLiteral("OFFICE-PC\\SQLEXPRESS");
        reached = Modulemetro::kLocalDbServer;
    }
    QVERIFY2(d.open(kCompany, QStringLiteral("pw1")), qPrintable(d.ui.messages().join(u'|')));
    QCOMPARE(d.window->lblInfoVal[3].Caption, reached);
}

void TestCompanyWindow::utilitiesOnlyOnceItsWindowExists()
{
    CompanyDesk d;
    QVERIFY(d.createCompany(kCompany));
    frmcname& w = *d.window;
    d.choose(kCompany);
    QVERIFY(w.cmdAdd.Visible && w.cmdedit.Visible && w.cmddel.Visible);
    QVERIFY(!w.cmdutility.Visible);
    d.ui.clear();
    w.cmdutility_Click();
    QVERIFY(d.ui.shown().isEmpty() && d.ui.formEvents().isEmpty());

    // Once an area provides the utility window, the button shows and opens it on the chosen
    // year with the company session loaded.
    d.forms.registerForm(frmcname::kUtilityForm, [] { return std::make_unique<FormModel>(frmcname::kUtilityForm); });
    d.choose(kCompany);
    QVERIFY(w.cmdutility.Visible && w.cmdutility.Enabled);
    w.cmdutility_Click();
    QCOMPARE(d.ui.formEvents(), QStringList{QStringLiteral("show frmdbm")});
    QCOMPARE(d.session.CompanyDBName, d.dbNameOf(kCompany));
    QCOMPARE(d.session.CurrentUserGroup, 16);
    QCOMPARE(QString(d.mdi.Caption), kCompany + u' ' + kYear);

    // A user of group 4 may only edit the company: the button hides, and its command refuses.
    d.forms.unload(frmcname::kUtilityForm);
    d.companyDb(kCompany).exec(QStringLiteral("UPDATE _QelUsers SET UserGrp = 4"));
    d.choose(kCompany);
    QVERIFY(w.cmdedit.Visible);
    for (const Control* button : {&w.cmdAdd, &w.cmddel, &w.cmdutility})
        QVERIFY2(!button->Visible, qPrintable(button->Name()));
    d.ui.clear();
    w.cmdutility_Click();
    QCOMPARE(d.ui.messages(), QStringList{QStringLiteral("Permission Denied!")});
    QVERIFY(d.ui.formEvents().isEmpty());
}

VELTO_DB_TEST_MAIN(TestCompanyWindow)
#include "tst_frmcname.moc"
