#include "platform/DbTransaction.h"
#include "platform/KeyCodes.h"
#include "shell/SecurityTestWorld.h"
#include "support/TestMain.h"

#include <QSignalSpy>

// The account frame, the users page, the user groups and the change of one's own password,
// on a catalogue and two company databases of this run's engine.
class TestSecuritySetup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void securitySetupTakesTheGroupOfTheChosenCompany_data();
    void securitySetupTakesTheGroupOfTheChosenCompany();
    void serverAdministratorWithoutARowGetsOne();
    void nothingOpensWhenTheChosenYearCannotBeConnected();

    void addUserThenApplyHisGroup();
    void saveUserRefusals_data();
    void saveUserRefusals();
    void editWithoutPasswordKeepsEveryStoredPassword();
    void editWithPasswordReachesEveryCompanyAndTheLogin();
    void anotherLoginIsNotTakenOver_data();
    void anotherLoginIsNotTakenOver();
    void anExistingLoginJoinsWithHisOwnPassword();
    void aNewLoginReachesNoOtherCompany();
    void userFrameKeys();

    void applyWithoutGroupStoresOnlyTheFlag();
    void applyNeedsAPickedUser();
    void applyWidensNoOtherUsersRights();
    void applyHandsOutOnlyTheGroupsOffered();
    void aLoginMadeAgainByApplyHasNoPassword();
    void failingGroupWriteLeavesEverythingAsItWas();

    void changeOwnPassword();
    void ownPasswordRefusals_data();
    void ownPasswordRefusals();
    void ownPasswordHalfWrittenIsReported();

    void deleteUser();
    void deleteRefusals_data();
    void deleteRefusals();

private:
    void openSecuritySetup();
    void pick(ListBox& list, const QString& text);

    std::unique_ptr<SecurityTestWorld> w;
};

void TestSecuritySetup::initTestCase()
{
    w = std::make_unique<SecurityTestWorld>();
}

void TestSecuritySetup::init()
{
    w->reset();
    w->model = std::make_unique<SecuritySetup>(*w->app, w->scope);
}

void TestSecuritySetup::cleanupTestCase()
{
    w.reset();
}

void TestSecuritySetup::openSecuritySetup()
{
    w->model->CmdSecuritySetup_Click();
}

void TestSecuritySetup::pick(ListBox& list, const QString& text)
{
    list.ListIndex = list.IndexOfText(text);
    QVERIFY2(list.ListIndex >= 0, qPrintable(text + QStringLiteral(" is not listed")));
}

void TestSecuritySetup::securitySetupTakesTheGroupOfTheChosenCompany_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("usersTab");
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<QStringList>("groups");

    const QStringList sixGroups = {QStringLiteral("Admin"), QStringLiteral("AcctInv User"), QStringLiteral("AcctOnly User"),
                                   QStringLiteral("Advance Users"), QStringLiteral("Retail Users"), QStringLiteral("Guest Users")};
    QTest::newRow("group 16 keeps the users below him")
        << "ADMIN" << "adm1n" << "" << true << QStringList{"MOHAN", "RAVI"} << sixGroups;
    // The session still holds group 16 from a company opened earlier: it does not count here.
    QTest::newRow("group 6 reaches only his password") << "RAVI" << "ravi1" << "" << false << QStringList() << QStringList();
    QTest::newRow("no user of this company") << "VELTO" << "" << "User doesn't exist in this Co.!" << false << QStringList()
                                             << QStringList();
    QTest::newRow("the company keeps another password") << "ADMIN" << "wrong" << "Password Mismatch!" << false
                                                        << QStringList() << QStringList();
    QTest::newRow("a user without a password in the company") << "MOHAN" << "anything" << "" << false << QStringList()
                                                               << QStringList();
}

void TestSecuritySetup::securitySetupTakesTheGroupOfTheChosenCompany()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(bool, usersTab);
    QFETCH(QStringList, users);
    QFETCH(QStringList, groups);

    w->logIn(user, password);
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    QCOMPARE(w->ui.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(m.FrameAccounts.Visible, message.isEmpty());
    if (message.isEmpty())
        QCOMPARE(m.SSTab1.TabVisible[SecuritySetup::kUsersTab], usersTab);
    QCOMPARE(m.lstuser.Items, users);
    QCOMPARE(m.CmbUserName.Items, users);
    QCOMPARE(m.Combogrp.Items, groups);
    QCOMPARE(m.cmbUserGrp.Items, groups);
    QCOMPARE(w->ui.busyDepth(), 0);
    if (message.isEmpty()) {
        QVERIFY(m.SSTab1.TabVisible[SecuritySetup::kPasswordTab]);
        QCOMPARE(m.LblUserName.Caption, user);
        QCOMPARE(w->session.CurrentUserGroup,
                 w->companyA.scalar(QStringLiteral("SELECT UserGrp FROM _QelUsers WHERE UserName = ?"), {user}).toInt());
        QCOMPARE(m.SSTab1.Tab, usersTab ? SecuritySetup::kUsersTab : SecuritySetup::kPasswordTab);
        if (users.size() >= 2)
            QCOMPARE(m.CmbUserName.ListIndex, 0);
    }
}

void TestSecuritySetup::serverAdministratorWithoutARowGetsOne()
{
    w->logInAsServerAdmin();
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    QCOMPARE(w->ui.messages(), QStringList());
    const qint32 id = w->companyA.scalar(QStringLiteral("SELECT UserID FROM _QelUsers WHERE UserName = 'SA'")).toInt();
    QVERIFY(id > 0);
    QCOMPARE(w->session.CurrentUserID, id);
    QCOMPARE(w->session.CurrentUserGroup, 16);
    // He sees everyone, himself included, and may hand out every group; his new rows hold
    // his group's preset.
    QCOMPARE(m.lstuser.Items, (QStringList{"ADMIN", "MOHAN", "RAVI", "SA"}));
    QCOMPARE(m.Combogrp.Items.first(), QStringLiteral("Super Admin"));
    QCOMPARE(m.cmbUserGrp.Items.size(), 7);
    QCOMPARE(SecurityTestWorld::count(w->companyA, QStringLiteral("USER_RIGHTS WHERE UserID = ? AND Dsp = 1 AND Is_View = 'Y'"), {id}),
             int(SecurityTestWorld::menu().size()));

    // Without the configured server password nobody is the super user.
    init();
    InstallationSettings::setDefaultServerPassword(QString());
    w->logInAsServerAdmin();
    w->companyA.exec(QStringLiteral("DELETE FROM _QelUsers WHERE UserName = 'SA'"));
    openSecuritySetup();
    QCOMPARE(w->ui.messages(), QStringList{"User doesn't exist in this Co.!"});
}

void TestSecuritySetup::nothingOpensWhenTheChosenYearCannotBeConnected()
{
    int asked = 0;
    bool connects = false;
    w->model->OpenChosenYear = [&] {
        ++asked;
        return connects;
    };
    openSecuritySetup();
    QCOMPARE(asked, 1);
    QVERIFY(!w->model->FrameAccounts.Visible);
    QCOMPARE(w->session.CurrentUserID, 999);
    connects = true;
    openSecuritySetup();
    QVERIFY(w->model->FrameAccounts.Visible);
    QCOMPARE(w->session.CurrentUserID, 1);
}

void TestSecuritySetup::addUserThenApplyHisGroup()
{
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    const QStringList raviBefore = w->rightsOf(2);

    m.CmdNewUser_Click();
    QCOMPARE(m.FrameNewUserGroup.Caption, QStringLiteral("New User"));
    QVERIFY(m.FrameNewUserGroup.Visible);
    QVERIFY(!m.SSTab1.Enabled);
    QVERIFY(m.TxtNUGName.HasFocus());
    m.TxtNUGName.Text = QStringLiteral("  kiran ");
    m.TxtPwd.Text = QStringLiteral(" k1 ran ");
    m.txtpwdV.Text = QStringLiteral(" k1 ran ");
    pick(m.cmbUserGrp, QStringLiteral("Retail Users"));
    m.txtRMN.Text = QStringLiteral(" 98100 ");
    m.txtUEmail.Text = QStringLiteral("kiran@example.com");
    m.ChkWebAccess.Value = true;
    m.CmdSaveUser_Click();

    QCOMPARE(w->ui.messages(), QStringList{"User Created Successfully."});
    QVERIFY(!m.FrameNewUserGroup.Visible);
    QVERIFY(m.SSTab1.Enabled);
    QCOMPARE(m.lstuser.Items, (QStringList{"KIRAN", "MOHAN", "RAVI"}));
    QCOMPARE(m.CmbUserName.ListIndex, -1);
    // The password as typed, blanks and all, as a salted hash in both places; UPwd empty.
    QVERIFY(PasswordHash::verify(w->profileOf("KIRAN"), QStringLiteral(" k1 ran ")));
    DbQuery row = w->companyA.query(QStringLiteral("SELECT UserID, UserGrp, Password, UPwd, RMN, Email, WAccess FROM _QelUsers "
                                                   "WHERE UserName = 'KIRAN'"));
    QVERIFY(row.next());
    const int kiran = row.value(0).toInt();
    QCOMPARE(row.value(1).toInt(), 3);
    QVERIFY(PasswordHash::verify(row.text(2), QStringLiteral(" k1 ran ")));
    QCOMPARE(row.text(3), QString());
    QCOMPARE(row.text(4), QStringLiteral("98100"));
    QCOMPARE(row.text(5), QStringLiteral("kiran@example.com"));
    QCOMPARE(row.value(6).toInt(), 1);
    // A new user holds a row on every entry and no right at all until a group is applied.
    QCOMPARE(w->rightsOf(kiran).size(), SecurityTestWorld::menu().size());
    QCOMPARE(SecurityTestWorld::count(w->companyA, QStringLiteral("USER_RIGHTS WHERE UserID = ? AND (Dsp <> 0 OR Is_View = 'Y')"),
                                      {kiran}),
             0);

    w->ui.clear();
    pick(m.lstuser, QStringLiteral("KIRAN"));
    m.lstuser_Click();
    QCOMPARE(m.Combogrp.Text(), QStringLiteral("Retail Users"));
    QVERIFY(!m.ChkAutoBackup.Value);
    pick(m.Combogrp, QStringLiteral("AcctInv User"));
    m.ChkAutoBackup.Value = true;
    m.CmdAppGroup_Click();
    QCOMPARE(w->ui.messages(), QStringList{"User Group Updated."});
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT UserGrp FROM _QelUsers WHERE UserID = ?"), {kiran}).toInt(), 6);
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT AutoBackup FROM _QelUsers WHERE UserID = ?"), {kiran}).toInt(), 1);
    QCOMPARE(w->catalogue().scalar(QStringLiteral("SELECT UserGrp FROM QelUsers WHERE UserName = 'KIRAN'")).toString(),
             QStringLiteral("6"));
    QCOMPARE(w->catalogue().scalar(QStringLiteral("SELECT AutoBackup FROM QelUsers WHERE UserName = 'KIRAN'")).toInt(), 1);
    // Entries up to level 6: shown with save and view; above it (Items, level 8): hidden,
    // and the view rule gives its save-and-print row the view right while it stays hidden.
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT Is_Save || Is_Update || Is_Delete || Is_View || Is_Print || Dsp "
                                               "FROM USER_RIGHTS WHERE UserID = ? AND MMID = 101"),
                                {kiran})
                 .toString(),
             QStringLiteral("YNNYN1"));
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT Is_Save || Is_Update || Is_Delete || Is_View || Is_Print || Dsp "
                                               "FROM USER_RIGHTS WHERE UserID = ? AND MMID = 103"),
                                {kiran})
                 .toString(),
             QStringLiteral("YNNYY0"));
    QCOMPARE(w->rightsOf(2), raviBefore);
}

void TestSecuritySetup::saveUserRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("verify");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("message");

    QTest::newRow("no name") << "   " << "" << "" << "Admin" << "UserName?";
    QTest::newRow("verify differs") << "kiran" << "abc" << "abd" << "Admin" << "Password & Verify password does not matching.";
    QTest::newRow("verify differs in case") << "kiran" << "abc" << "ABC" << "Admin"
                                            << "Password & Verify password does not matching.";
    QTest::newRow("no group") << "kiran" << "" << "" << "" << "Select Group.";
    QTest::newRow("a name the company has") << "ravi" << "" << "" << "Admin" << "The user RAVI exists already.";
    QTest::newRow("a login of other companies with a password")
        << "velto" << "x1" << "x1" << "Admin"
        << "VELTO has a login already and keeps his own password.\nLeave the password boxes empty to add him to this company.";
    QTest::newRow("a new login without a password") << "kiran" << "  " << "  " << "Admin"
                                                    << "A new login needs a password: enter one for KIRAN.";
}

void TestSecuritySetup::saveUserRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, verify);
    QFETCH(QString, group);
    QFETCH(QString, message);

    openSecuritySetup();
    SecuritySetup& m = *w->model;
    const QString before = w->snapshot();
    m.CmdNewUser_Click();
    m.TxtNUGName.Text = name;
    m.TxtPwd.Text = password;
    m.txtpwdV.Text = verify;
    m.cmbUserGrp.ListIndex = group.isEmpty() ? -1 : m.cmbUserGrp.IndexOfText(group);
    m.CmdSaveUser_Click();
    QCOMPARE(w->ui.messages(), QStringList{message});
    QVERIFY(m.FrameNewUserGroup.Visible);
    QCOMPARE(w->snapshot(), before);
    if (group.isEmpty())
        QVERIFY(m.cmbUserGrp.HasFocus());
}

void TestSecuritySetup::editWithoutPasswordKeepsEveryStoredPassword()
{
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    const QString profile = w->profileOf("RAVI");
    const QString inA = SecurityTestWorld::passwordIn(w->companyA, "RAVI");
    const QString inB = SecurityTestWorld::passwordIn(w->companyB, "RAVI");
    pick(m.CmbUserName, QStringLiteral("RAVI"));
    m.CmdEditUser_Click();
    QCOMPARE(m.FrameNewUserGroup.Caption, QStringLiteral("Edit User"));
    QCOMPARE(m.FrameNewUserGroup.Tag, QStringLiteral("2"));
    QCOMPARE(m.TxtNUGName.Text, QStringLiteral("RAVI"));
    QCOMPARE(m.cmbUserGrp.Text(), QStringLiteral("AcctInv User"));
    QCOMPARE(m.TxtPwd.Text, QString());
    pick(m.cmbUserGrp, QStringLiteral("Advance Users"));
    m.txtRMN.Text = QStringLiteral("9999");
    m.TxtPwd.Text = m.txtpwdV.Text = QStringLiteral("   ");  // blanks are no password
    m.CmdSaveUser_Click();
    QCOMPARE(w->ui.messages(), QStringList{"User Updated Successfully."});
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT UserGrp FROM _QelUsers WHERE UserID = 2")).toInt(), 4);
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT RMN FROM _QelUsers WHERE UserID = 2")).toString(), QStringLiteral("9999"));
    QCOMPARE(w->profileOf("RAVI"), profile);
    QCOMPARE(SecurityTestWorld::passwordIn(w->companyA, "RAVI"), inA);
    QCOMPARE(SecurityTestWorld::passwordIn(w->companyB, "RAVI"), inB);
}

void TestSecuritySetup::editWithPasswordReachesEveryCompanyAndTheLogin()
{
    // The server administrator sets the password of a login; it is the login's in every
    // company.
    w->logInAsServerAdmin();
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    pick(m.CmbUserName, QStringLiteral("RAVI"));
    m.CmdEditUser_Click();
    m.TxtPwd.Text = m.txtpwdV.Text = QStringLiteral("fresh1");
    m.CmdSaveUser_Click();
    QCOMPARE(w->ui.messages(), QStringList{"User Updated Successfully."});
    QVERIFY(PasswordHash::verify(w->profileOf("RAVI"), QStringLiteral("fresh1")));
    QVERIFY(PasswordHash::verify(SecurityTestWorld::passwordIn(w->companyA, "RAVI"), QStringLiteral("fresh1")));
    QVERIFY(PasswordHash::verify(SecurityTestWorld::passwordIn(w->companyB, "RAVI"), QStringLiteral("fresh1")));
    QCOMPARE(w->companyB.scalar(QStringLiteral("SELECT UPwd FROM _QelUsers WHERE UserName = 'RAVI'")).toString(), QString());
    // Nobody else's password moved.
    QVERIFY(PasswordHash::verify(w->profileOf("ADMIN"), QString::fromLatin1(SecurityTestWorld::kAdminPw)));
}

void TestSecuritySetup::anotherLoginIsNotTakenOver_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");

    // RAVI's password opens company B too, which ADMIN does not keep.
    QTest::newRow("a password for a login of other companies")
        << "RAVI" << "RAVI" << "mine1"
        << "Only RAVI himself or the server administrator can change his password.\n"
           "Leave the password boxes empty to save his other details.";
    QTest::newRow("renamed to another login, with a password") << "MOHAN" << "velto" << "mine1"
                                                               << "VELTO is the name of another login.\nChoose another name.";
    QTest::newRow("renamed to another login, without one") << "MOHAN" << "Velto" << ""
                                                           << "VELTO is the name of another login.\nChoose another name.";
}

void TestSecuritySetup::anotherLoginIsNotTakenOver()
{
    QFETCH(QString, edited);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, message);

    w->catalogue().exec(QStringLiteral("UPDATE QelUsers SET Profile = ? WHERE UserName = 'Velto'"),
                        {PasswordHash::hash(QStringLiteral("velto-pw"))});
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    const QString before = w->snapshot();
    pick(m.CmbUserName, edited);
    m.CmdEditUser_Click();
    m.TxtNUGName.Text = name;
    m.TxtPwd.Text = m.txtpwdV.Text = password;
    m.CmdSaveUser_Click();
    QCOMPARE(w->ui.messages(), QStringList{message});
    QVERIFY(m.FrameNewUserGroup.Visible);
    QCOMPARE(w->snapshot(), before);
    QVERIFY(PasswordHash::verify(w->profileOf("VELTO"), QStringLiteral("velto-pw")));
    QVERIFY(PasswordHash::verify(w->profileOf("RAVI"), QString::fromLatin1(SecurityTestWorld::kRaviPw)));
}

void TestSecuritySetup::anExistingLoginJoinsWithHisOwnPassword()
{
    // VELTO logs in elsewhere with his own password. An administrator of this company adds
    // him, then tries to give him a password of his own choosing.
    w->catalogue().exec(QStringLiteral("UPDATE QelUsers SET Profile = ? WHERE UserName = 'Velto'"),
                        {PasswordHash::hash(QStringLiteral("velto-pw"))});
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    m.CmdNewUser_Click();
    m.TxtNUGName.Text = QStringLiteral("velto");
    pick(m.cmbUserGrp, QStringLiteral("Admin"));
    m.CmdSaveUser_Click();
    QCOMPARE(w->ui.messages(), QStringList{"User Created Successfully."});
    QVERIFY(PasswordHash::verify(w->profileOf("VELTO"), QStringLiteral("velto-pw")));
    QCOMPARE(SecurityTestWorld::passwordIn(w->companyA, "VELTO"), QString());

    w->ui.clear();
    pick(m.CmbUserName, QStringLiteral("VELTO"));
    m.CmdEditUser_Click();
    m.TxtPwd.Text = m.txtpwdV.Text = QStringLiteral("taken");
    m.CmdSaveUser_Click();
    QCOMPARE(w->ui.messages(),
             QStringList{"Only VELTO himself or the server administrator can change his password.\n"
                         "Leave the password boxes empty to save his other details."});
    QVERIFY(PasswordHash::verify(w->profileOf("VELTO"), QStringLiteral("velto-pw")));
    QVERIFY(!PasswordHash::verify(w->profileOf("VELTO"), QStringLiteral("taken")));
    QCOMPARE(SecurityTestWorld::passwordIn(w->companyA, "VELTO"), QString());

    // The server administrator may give him one, as he adds him or later.
    init();
    w->logInAsServerAdmin();
    openSecuritySetup();
    SecuritySetup& admin = *w->model;
    admin.CmdNewUser_Click();
    admin.TxtNUGName.Text = QStringLiteral("velto");
    admin.TxtPwd.Text = admin.txtpwdV.Text = QStringLiteral("given1");
    pick(admin.cmbUserGrp, QStringLiteral("Admin"));
    admin.CmdSaveUser_Click();
    QCOMPARE(w->ui.messages(), QStringList{"User Created Successfully."});
    QVERIFY(PasswordHash::verify(w->profileOf("VELTO"), QStringLiteral("given1")));
    QVERIFY(PasswordHash::verify(SecurityTestWorld::passwordIn(w->companyA, "VELTO"), QStringLiteral("given1")));
}

void TestSecuritySetup::aNewLoginReachesNoOtherCompany()
{
    // RAVI left: his login and his user of company A were deleted, company B still holds
    // his user and rights. A new login of his name gets into A only.
    w->catalogue().exec(QStringLiteral("DELETE FROM QelUsers WHERE UserName = 'RAVI'"));
    w->companyA.exec(QStringLiteral("DELETE FROM _QelUsers WHERE UserName = 'RAVI'"));
    const QString inB = SecurityTestWorld::passwordIn(w->companyB, "RAVI");
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    m.CmdNewUser_Click();
    m.TxtNUGName.Text = QStringLiteral("ravi");
    m.TxtPwd.Text = m.txtpwdV.Text = QStringLiteral("new-ravi");
    pick(m.cmbUserGrp, QStringLiteral("Guest Users"));
    m.CmdSaveUser_Click();
    QCOMPARE(w->ui.messages(), QStringList{"User Created Successfully."});
    QVERIFY(PasswordHash::verify(w->profileOf("RAVI"), QStringLiteral("new-ravi")));
    QVERIFY(PasswordHash::verify(SecurityTestWorld::passwordIn(w->companyA, "RAVI"), QStringLiteral("new-ravi")));
    QCOMPARE(SecurityTestWorld::passwordIn(w->companyB, "RAVI"), inB);
}

void TestSecuritySetup::userFrameKeys()
{
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    m.CmdNewUser_Click();
    QVERIFY(m.UserFrame_KeyDown(QStringLiteral("TxtNUGName"), KeyCodes::vbKeyReturn, 0));
    QVERIFY(m.TxtPwd.HasFocus());
    const QStringList order = {"TxtPwd", "txtpwdV", "cmbUserGrp", "txtRMN", "txtUEmail", "CmdSaveUser"};
    for (int i = 0; i + 1 < order.size(); ++i) {
        QVERIFY(m.UserFrame_KeyDown(order[i], KeyCodes::vbKeyReturn, 0));
        QCOMPARE(w->scope.focusedControl(), order[i + 1]);
    }
    QVERIFY(!m.UserFrame_KeyDown(QStringLiteral("txtRMN"), KeyCodes::vbKeyA, 0));
    QVERIFY(m.UserFrame_KeyDown(QStringLiteral("TxtNUGName"), KeyCodes::vbKeyEscape, 0));
    QVERIFY(!m.FrameNewUserGroup.Visible);
    QVERIFY(m.SSTab1.Enabled);
    // The name box of the users page takes no typing.
    QVERIFY(m.CmbUserName_KeyPress('a'));
}

void TestSecuritySetup::applyWithoutGroupStoresOnlyTheFlag()
{
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    pick(m.lstuser, QStringLiteral("MOHAN"));
    m.Combogrp.ListIndex = -1;
    m.ChkAutoBackup.Value = true;
    const QStringList rights = w->rightsOf(3);
    m.CmdAppGroup_Click();
    QCOMPARE(w->ui.messages(), QStringList{"Please Select Member of (Group)"});
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT AutoBackup FROM _QelUsers WHERE UserID = 3")).toInt(), 1);
    QCOMPARE(w->catalogue().scalar(QStringLiteral("SELECT AutoBackup FROM QelUsers WHERE UserName = 'MOHAN'")).toInt(), 1);
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT UserGrp FROM _QelUsers WHERE UserID = 3")).toInt(), 2);
    QCOMPARE(w->rightsOf(3), rights);
}

void TestSecuritySetup::applyNeedsAPickedUser()
{
    openSecuritySetup();
    const QString before = w->snapshot();
    w->model->lstuser.ListIndex = -1;
    w->model->CmdAppGroup_Click();
    QCOMPARE(w->ui.messages(), QStringList{"User?"});
    QCOMPARE(w->ui.beeps(), 1);
    QCOMPARE(w->snapshot(), before);
}

void TestSecuritySetup::applyWidensNoOtherUsersRights()
{
    // RAVI may save and print but not view: applying a group to MOHAN leaves that alone.
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    const QStringList ravi = w->rightsOf(2);
    const QStringList admin = w->rightsOf(1);
    pick(m.lstuser, QStringLiteral("MOHAN"));
    pick(m.Combogrp, QStringLiteral("Guest Users"));
    m.CmdAppGroup_Click();
    QCOMPARE(w->ui.messages(), QStringList{"User Group Updated."});
    QCOMPARE(w->rightsOf(2), ravi);
    QCOMPARE(w->rightsOf(1), admin);
    // The guest preset: settings entries hidden, the others shown with save and view.
    QVERIFY(w->rightsOf(3).contains(QStringLiteral("101:NNNNN0")));
    QVERIFY(w->rightsOf(3).contains(QStringLiteral("201:YNNYN1")));
}

void TestSecuritySetup::applyHandsOutOnlyTheGroupsOffered()
{
    // ADMIN is not the server administrator: "Super Admin" is not in his list, and put there
    // all the same it is refused before anything is written.
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    QCOMPARE(m.Combogrp.IndexOfText(QStringLiteral("Super Admin")), -1);
    const QString before = w->snapshot();
    pick(m.lstuser, QStringLiteral("MOHAN"));
    m.Combogrp.AddItemWithData(QStringLiteral("Super Admin"), 16);
    pick(m.Combogrp, QStringLiteral("Super Admin"));
    m.ChkAutoBackup.Value = true;
    m.CmdAppGroup_Click();
    QCOMPARE(w->ui.messages(), QStringList{"No Permission to change the User."});
    QCOMPARE(w->ui.shown().last().title, QStringLiteral("Permission Denied."));
    QCOMPARE(w->snapshot(), before);
}

void TestSecuritySetup::aLoginMadeAgainByApplyHasNoPassword()
{
    // MOHAN was deleted from the logins; a group applied to him in this company makes his
    // login again, without a password (the login refuses such a login).
    w->catalogue().exec(QStringLiteral("DELETE FROM QelUsers WHERE UserName = 'MOHAN'"));
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    pick(m.lstuser, QStringLiteral("MOHAN"));
    pick(m.Combogrp, QStringLiteral("Guest Users"));
    m.CmdAppGroup_Click();
    QCOMPARE(w->ui.messages(), QStringList{"User Group Updated."});
    QCOMPARE(SecurityTestWorld::count(w->catalogue(), QStringLiteral("QelUsers WHERE UserName = 'MOHAN'")), 1);
    QCOMPARE(w->profileOf("MOHAN"), QString());
}

void TestSecuritySetup::failingGroupWriteLeavesEverythingAsItWas()
{
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    const QString before = w->snapshot();
    // The preset's statements run, then the view rule fails on one of MOHAN's rows: the
    // group and every right stay as they were.
    SecurityTestWorld::refuse(w->companyA, QStringLiteral("USER_RIGHTS"), QStringLiteral("UPDATE"),
                              QStringLiteral("NEW.MMID = 201 AND NEW.Is_View = 'Y' AND NEW.UserID = 3"));
    pick(m.lstuser, QStringLiteral("MOHAN"));
    pick(m.Combogrp, QStringLiteral("Admin"));
    m.CmdAppGroup_Click();
    SecurityTestWorld::refuseNothing(w->companyA, QStringLiteral("USER_RIGHTS"));
    QCOMPARE(w->ui.messages().size(), 1);
    QVERIFY2(w->ui.lastMessage().startsWith(QStringLiteral("The Auto Backup flag of MOHAN was saved, but his group was not:")),
             qPrintable(w->ui.lastMessage()));
    QCOMPARE(w->ui.shown().last().icon, Ui::Icon::Critical);
    QCOMPARE(w->snapshot(), before);
}

void TestSecuritySetup::changeOwnPassword()
{
    w->logIn(QStringLiteral("RAVI"), QString::fromLatin1(SecurityTestWorld::kRaviPw));
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    QCOMPARE(m.SSTab1.Tab, SecuritySetup::kPasswordTab);
    m.TxtOldPword.Text = QStringLiteral("ravi1");
    m.TxtNewPword.Text = m.TxtPwverify.Text = QStringLiteral("n3w-pass");
    QSignalSpy closed(&m, &SecuritySetup::accountsClosed);
    m.CmdApplyAccount_Click();
    QCOMPARE(w->ui.messages(), QStringList{"Password has been updated!"});
    QCOMPARE(closed.count(), 1);
    QVERIFY(!m.FrameAccounts.Visible);
    QCOMPARE(m.TxtOldPword.Text, QString());
    for (const QString& stored : {w->profileOf("RAVI"), SecurityTestWorld::passwordIn(w->companyA, "RAVI"),
                                  SecurityTestWorld::passwordIn(w->companyB, "RAVI")}) {
        QVERIFY(PasswordHash::verify(stored, QStringLiteral("n3w-pass")));
        QVERIFY(!PasswordHash::verify(stored, QStringLiteral("ravi1")));
    }
    QCOMPARE(w->session.CurrentUserPwd, w->profileOf("RAVI"));
    QCOMPARE(w->session.CurrentUserPassword, QStringLiteral("n3w-pass"));

    // The old password no longer passes.
    w->ui.clear();
    openSecuritySetup();
    m.TxtOldPword.Text = QStringLiteral("ravi1");
    m.TxtNewPword.Text = m.TxtPwverify.Text = QStringLiteral("another");
    m.CmdApplyAccount_Click();
    QCOMPARE(w->ui.messages(), QStringList{"Password mismatch!, Please Contact Admin to reset password."});
    QVERIFY(PasswordHash::verify(w->profileOf("RAVI"), QStringLiteral("n3w-pass")));
}

void TestSecuritySetup::ownPasswordRefusals_data()
{
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("verify");
    QTest::addColumn<QString>("companyPassword");  // "keep", or the password company A holds
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");

    QTest::newRow("verify differs in case") << "ravi1" << "abc" << "ABC" << "keep" << "RAVI" << "Verify the new password.";
    QTest::newRow("old password wrong") << "ravi2" << "abc" << "abc" << "keep" << "RAVI"
                                        << "Password mismatch!, Please Contact Admin to reset password.";
    QTest::newRow("old password in another case") << "RAVI1" << "abc" << "abc" << "keep" << "RAVI"
                                                  << "Password mismatch!, Please Contact Admin to reset password.";
    QTest::newRow("the company keeps another password") << "ravi1" << "abc" << "abc" << "other" << "RAVI"
                                                        << "Password mismatch!, Please Contact Admin to reset password.";
    QTest::newRow("no user of that name in the company") << "ravi1" << "abc" << "abc" << "keep" << "NOBODY"
                                                         << "User doesn't exist in Company!, Plase Contact Admin.";
    // MOHAN has no password in this company; RAVI's own old password does not make his.
    QTest::newRow("another user's name") << "ravi1" << "abc" << "abc" << "keep" << "MOHAN"
                                         << "Password mismatch!, Please Contact Admin to reset password.";
    QTest::newRow("an empty new password") << "ravi1" << "" << "" << "keep" << "RAVI" << "The password cannot be empty.";
}

void TestSecuritySetup::ownPasswordRefusals()
{
    QFETCH(QString, old);
    QFETCH(QString, fresh);
    QFETCH(QString, verify);
    QFETCH(QString, companyPassword);
    QFETCH(QString, label);
    QFETCH(QString, message);

    w->logIn(QStringLiteral("RAVI"), QString::fromLatin1(SecurityTestWorld::kRaviPw));
    openSecuritySetup();
    if (companyPassword != u"keep")
        w->companyA.exec(QStringLiteral("UPDATE _QelUsers SET Password = ? WHERE UserName = 'RAVI'"),
                         {PasswordHash::hash(companyPassword)});
    const QString before = w->snapshot();
    SecuritySetup& m = *w->model;
    m.LblUserName.Caption = label;
    m.TxtOldPword.Text = old;
    m.TxtNewPword.Text = fresh;
    m.TxtPwverify.Text = verify;
    m.CmdApplyAccount_Click();
    QCOMPARE(w->ui.messages(), QStringList{message});
    QVERIFY(m.FrameAccounts.Visible);
    QCOMPARE(m.TxtOldPword.Text, QString());
    QCOMPARE(w->snapshot(), before);
    QCOMPARE(w->session.CurrentUserPassword, QString::fromLatin1(SecurityTestWorld::kRaviPw));
}

void TestSecuritySetup::ownPasswordHalfWrittenIsReported()
{
    w->logIn(QStringLiteral("RAVI"), QString::fromLatin1(SecurityTestWorld::kRaviPw));
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    SecurityTestWorld::refuse(w->companyB, QStringLiteral("_QelUsers"), QStringLiteral("UPDATE"), QStringLiteral("1 = 1"));
    m.TxtOldPword.Text = QStringLiteral("ravi1");
    m.TxtNewPword.Text = m.TxtPwverify.Text = QStringLiteral("n3w");
    m.CmdApplyAccount_Click();
    SecurityTestWorld::refuseNothing(w->companyB, QStringLiteral("_QelUsers"));
    QCOMPARE(w->ui.messages().size(), 1);
    const QString text = w->ui.lastMessage();
    QVERIFY2(text.startsWith(QStringLiteral("Unable to update Password!\nThe old password stays in:\nthe company database ")),
             qPrintable(text));
    QVERIFY2(text.contains(w->nameB), qPrintable(text));
    QCOMPARE(w->ui.shown().last().icon, Ui::Icon::Critical);
    // The login and company A took it, B did not; the session follows the login.
    QVERIFY(PasswordHash::verify(w->profileOf("RAVI"), QStringLiteral("n3w")));
    QVERIFY(PasswordHash::verify(SecurityTestWorld::passwordIn(w->companyA, "RAVI"), QStringLiteral("n3w")));
    QVERIFY(PasswordHash::verify(SecurityTestWorld::passwordIn(w->companyB, "RAVI"), QStringLiteral("ravi1")));
    QCOMPARE(w->session.CurrentUserPassword, QStringLiteral("n3w"));
    QVERIFY(m.FrameAccounts.Visible);
}

void TestSecuritySetup::deleteUser()
{
    openSecuritySetup();
    SecuritySetup& m = *w->model;
    pick(m.CmbUserName, QStringLiteral("MOHAN"));
    w->ui.answer(Ui::Answer::Yes).answerText(QStringLiteral(" MOHAN ")).answer(Ui::Answer::Yes);
    m.cmdDeleteUser_Click();
    QCOMPARE(w->ui.questions(), (QStringList{"Are You Sure to Delete The User 'MOHAN' ?", "Do you want to DELETE User from Login also?"}));
    QCOMPARE(w->ui.messages(), QStringList{"User MOHAN Deleted Sucessfully."});
    QVERIFY(w->ui.allAnswersUsed());
    QCOMPARE(SecurityTestWorld::count(w->companyA, QStringLiteral("_QelUsers WHERE UserName = 'MOHAN'")), 0);
    QCOMPARE(SecurityTestWorld::count(w->catalogue(), QStringLiteral("QelUsers WHERE UserName = 'MOHAN'")), 0);
    QCOMPARE(m.CmbUserName.Items, QStringList{"RAVI"});
    QCOMPARE(m.lstuser.Items, QStringList{"RAVI"});

    // Kept as a login when the second answer is No.
    w->ui.clear();
    pick(m.CmbUserName, QStringLiteral("RAVI"));
    w->ui.answer(Ui::Answer::Yes).answerText(QStringLiteral("RAVI")).answer(Ui::Answer::No);
    m.cmdDeleteUser_Click();
    QCOMPARE(w->ui.messages(), QStringList{"User RAVI Deleted Sucessfully."});
    QCOMPARE(SecurityTestWorld::count(w->companyA, QStringLiteral("_QelUsers WHERE UserName = 'RAVI'")), 0);
    QCOMPARE(SecurityTestWorld::count(w->companyB, QStringLiteral("_QelUsers WHERE UserName = 'RAVI'")), 1);
    QCOMPARE(SecurityTestWorld::count(w->catalogue(), QStringLiteral("QelUsers WHERE UserName = 'RAVI'")), 1);
}

void TestSecuritySetup::deleteRefusals_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("who");       // ADMIN, SA (the server administrator) or "group 6"
    QTest::addColumn<QString>("typed");     // "-" cancels the input box
    QTest::addColumn<bool>("sure");
    QTest::addColumn<QString>("message");

    const int shiftAlt = KeyCodes::vbShiftMask | KeyCodes::vbAltMask;
    QTest::newRow("Delete without Shift and Alt") << "MOHAN" << int(KeyCodes::vbShiftMask) << "ADMIN" << "" << true << "";
    QTest::newRow("not sure") << "MOHAN" << shiftAlt << "ADMIN" << "" << false << "";
    QTest::newRow("below group 8") << "MOHAN" << shiftAlt << "group 6" << "" << true << "No Permission to Delete User.";
    QTest::newRow("oneself") << "SA" << shiftAlt << "SA" << "" << true << "User cannot Delete self.";
    QTest::newRow("typed in another case") << "MOHAN" << shiftAlt << "ADMIN" << "mohan" << true
                                           << "Mismatch Between Selected User And Entered User.";
    QTest::newRow("input cancelled") << "MOHAN" << shiftAlt << "ADMIN" << "-" << true
                                     << "Mismatch Between Selected User And Entered User.";
}

void TestSecuritySetup::deleteRefusals()
{
    QFETCH(QString, chosen);
    QFETCH(int, shift);
    QFETCH(QString, who);
    QFETCH(QString, typed);
    QFETCH(bool, sure);
    QFETCH(QString, message);

    if (who == u"SA")
        w->logInAsServerAdmin();
    openSecuritySetup();
    if (who == u"group 6")
        w->session.CurrentUserGroup = 6;
    SecuritySetup& m = *w->model;
    pick(m.CmbUserName, chosen);
    const QString before = w->snapshot();
    if (shift == (KeyCodes::vbShiftMask | KeyCodes::vbAltMask)) {
        w->ui.answer(sure ? Ui::Answer::Yes : Ui::Answer::No);
        if (sure && message.startsWith(QStringLiteral("Mismatch")))
            w->ui.answerText(typed == u"-" ? std::nullopt : std::optional<QString>(typed));
    }
    QVERIFY(m.CmbUserName_KeyDown(KeyCodes::vbKeyDelete, shift));
    QCOMPARE(w->ui.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    if (message == u"No Permission to Delete User.")
        QCOMPARE(w->ui.shown().last().title, QStringLiteral("Permission Denied."));
    QVERIFY(w->ui.allAnswersUsed());
    QCOMPARE(w->snapshot(), before);
    QVERIFY(m.CmbUserName.Items.contains(chosen));
}

VELTO_DB_TEST_MAIN(TestSecuritySetup)
#include "tst_securitysetup.moc"
