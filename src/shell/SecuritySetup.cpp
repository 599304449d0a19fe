#include "shell/SecuritySetup.h"

#include "core/App.h"
#include "core/Connections.h"
#include "database/ProcedureSupport.h"
#include "platform/DbTransaction.h"
#include "platform/KeyCodes.h"
#include "shell/UserRightsPresets.h"

#include <QFileInfo>

namespace {

const QString kPermissionDenied = QStringLiteral("Permission Denied.");

} // namespace

SecuritySetup::SecuritySetup(App& app, FocusScope& scope, QObject* parent)
    : QObject(parent)
    , FrameAccounts(QStringLiteral("FrameAccounts"), &scope)
    , SSTab1(QStringLiteral("SSTab1"), &scope)
    , FrameUser(QStringLiteral("FrameUser"), &scope)
    , CmbUserName(QStringLiteral("CmbUserName"), &scope)
    , lstuser(QStringLiteral("lstuser"), &scope)
    , Combogrp(QStringLiteral("Combogrp"), &scope)
    , ChkAutoBackup(QStringLiteral("ChkAutoBackup"), &scope)
    , FrameNewUserGroup(QStringLiteral("FrameNewUserGroup"), &scope)
    , TxtNUGName(QStringLiteral("TxtNUGName"), &scope)
    , TxtPwd(QStringLiteral("TxtPwd"), &scope)
    , txtpwdV(QStringLiteral("txtpwdV"), &scope)
    , cmbUserGrp(QStringLiteral("cmbUserGrp"), &scope)
    , txtRMN(QStringLiteral("txtRMN"), &scope)
    , txtUEmail(QStringLiteral("txtUEmail"), &scope)
    , ChkWebAccess(QStringLiteral("ChkWebAccess"), &scope)
    , CmdSaveUser(QStringLiteral("CmdSaveUser"), &scope)
    , LblUserName(QStringLiteral("LblUserName"), &scope)
    , TxtOldPword(QStringLiteral("TxtOldPword"), &scope)
    , TxtNewPword(QStringLiteral("TxtNewPword"), &scope)
    , TxtPwverify(QStringLiteral("TxtPwverify"), &scope)
    , CmdApplyAccount(QStringLiteral("CmdApplyAccount"), &scope)
    , frameTV(QStringLiteral("frameTV"), &scope)
    , TV(this)
    , cmdSaveRights(QStringLiteral("cmdSaveRights"), &scope)
    , FrameSKeys(QStringLiteral("FrameSKeys"), &scope)
    , lblSKeys(QStringLiteral("lblSKeys"), &scope)
    , txtSKeys(QStringLiteral("txtSKeys"), &scope)
    , MSFSKeys(QStringLiteral("MSFSKeys"))
    , cmdSKeys(QStringLiteral("cmdSKeys"), &scope)
    , m_app(app)
    , m_scope(scope)
{
    FrameAccounts.Visible = false;
    FrameNewUserGroup.Visible = false;
    frameTV.Visible = false;
    FrameSKeys.Visible = false;
    FrameSKeys.Caption = QStringLiteral("Shortcut Keys for Main Menu");
    // Wide enough for both columns of its list side by side.
    FrameSKeys.Width = 5400;
    FrameSKeys.Height = 4200;
    MSFSKeys.setCols(2);
    MSFSKeys.setRows(2);
    MSFSKeys.setFixedRows(1);
    MSFSKeys.setFixedCols(0);
    MSFSKeys.setTextMatrix(0, 0, QStringLiteral("Menu"));
    MSFSKeys.setTextMatrix(0, 1, QStringLiteral("Shortcut Keys"));
    MSFSKeys.setColWidth(0, 2600);
    MSFSKeys.setColWidth(1, 1900);
    MSFSKeysRowData = {0, 0};
}

const QList<SecuritySetup::Group>& SecuritySetup::Groups()
{
    static const QList<Group> groups = {
        {16, QStringLiteral("Super Admin")},   {8, QStringLiteral("Admin")},
        {6, QStringLiteral("AcctInv User")},   {5, QStringLiteral("AcctOnly User")},
        {4, QStringLiteral("Advance Users")},  {3, QStringLiteral("Retail Users")},
        {2, QStringLiteral("Guest Users")},
    };
    return groups;
}

bool SecuritySetup::isSuperUser() const
{
    QString loginsOwnPassword;  // empty: the login's server password is asked about
    return Modulemetro::IsSuperAdmin(m_app.session, m_app.session.CurrentUserName, loginsOwnPassword);
}

bool SecuritySetup::mayManageUsers() const
{
    return m_app.session.CurrentUserGroup > 8 || isSuperUser();
}

bool SecuritySetup::mayManage(int userGroup) const
{
    return isSuperUser() || (mayManageUsers() && userGroup < m_app.session.CurrentUserGroup);
}

void SecuritySetup::fillGroups(ListBox& list)
{
    list.Clear();
    const bool super = isSuperUser();
    for (const Group& g : Groups())
        if (g.code != 16 || super)
            list.AddItemWithData(g.name, g.code);
}

void SecuritySetup::showError(const DbError& e)
{
    m_app.ui.Message(e.message(), Ui::Icon::Critical);
}

void SecuritySetup::denyPermission(const QString& text)
{
    m_app.ui.Message(text, Ui::Icon::Critical, kPermissionDenied);
}

QString SecuritySetup::catalogueName() const
{
    const Db& catalogue = m_app.session.ServerConnection;
    if (!catalogue.isOpen())
        return Modulemetro::kCatalogueName;
    const QString database = catalogue.params().database;
    return catalogue.kind() == DbKind::SQLite ? QFileInfo(database).completeBaseName() : database;
}

qint32 SecuritySetup::insertCompanyUser(const Db& db, const QString& name, int group, const QVariantList& extra,
                                        const QStringList& extraColumns)
{
    QStringList columns = {QStringLiteral("UserName"), QStringLiteral("UserGrp")};
    columns << extraColumns;
    QVariantList values = {name, group};
    values << extra;
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const qint32 id = ProcedureSupport::insertReturningKey(
        db, QStringLiteral("INSERT INTO _QelUsers (%1) VALUES (%2)").arg(columns.join(u", "), marks.join(u", ")),
        QStringLiteral("UserID"), values);
    // A new user is refused everything until a group or the rights tree grants it: he gets
    // a row on every entry, so that they have something to grant on.
    db.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_View, Is_Print, Dsp) "
                           "SELECT ?, MMID, 'N', 'N', 'N', 'N', 'N', 0 FROM _MConfig "
                           "WHERE MMID NOT IN (SELECT MMID FROM USER_RIGHTS WHERE UserID = ?)"),
            {id, id});
    return id;
}

std::optional<SecuritySetup::CompanyUser> SecuritySetup::companyUser(const QString& name) const
{
    return Modulemetro::FindCompanyUser(m_app.session.CompanyConnection, name);
}

bool SecuritySetup::passwordAccepted(const CompanyUser& user) const
{
    return Modulemetro::CompanyUserAccepted(m_app.session, user);
}

void SecuritySetup::CmdSecuritySetup_Click()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    if (OpenChosenYear && !OpenChosenYear())
        return;
    const Db& company = s.CompanyConnection;
    {
        BusyPointer busy(ui);
        try {
            // The group and id are this company's, never those a company opened earlier left
            // in the session: the same login may be an administrator in one company and a
            // guest in the next.
            std::optional<CompanyUser> me = companyUser(s.CurrentUserName);
            if (!me && isSuperUser()) {
                DbTransaction work(company);
                const qint32 id = insertCompanyUser(company, s.CurrentUserName.toUpper(), 16);
                Modulemetro::SetUserRights(m_app, 16, id);
                work.commit();
                me = CompanyUser{id, 16, {}};
            }
            if (!me) {
                ui.Message(QStringLiteral("User doesn't exist in this Co.!"), Ui::Icon::Information);
                return;
            }
            if (!passwordAccepted(*me)) {
                ui.Message(QStringLiteral("Password Mismatch!"), Ui::Icon::Critical);
                return;
            }
            s.CurrentUserID = me->id;
            s.CurrentUserGroup = me->group;
        } catch (const DbError& e) {
            showError(e);
            return;
        }

        FrameAccounts.Visible = true;
        FrameAccounts.ZOrder();
        FrameNewUserGroup.Visible = false;
        frameTV.Visible = false;
        LblUserName.Caption = s.CurrentUserName;
        TxtOldPword.Text.clear();
        TxtNewPword.Text.clear();
        TxtPwverify.Text.clear();
        CmdApplyAccount.Enabled = true;

        // Every user reaches his own password; the users page only those who keep users.
        SSTab1.TabVisible = {false, true};
        SSTab1.TabEnabled = {false, true};
        SSTab1.Enabled = true;
        SSTab1.Tab = kPasswordTab;
        CmbUserName.Clear();
        lstuser.Clear();
        Combogrp.Clear();
        cmbUserGrp.Clear();
        ChkAutoBackup.Value = false;
        if (mayManageUsers()) {
            try {
                FillUserList(CmbUserName);
                FillUserList(lstuser);
            } catch (const DbError& e) {
                showError(e);
            }
            if (CmbUserName.Items.size() >= 2)
                CmbUserName.ListIndex = 0;
            fillGroups(Combogrp);
            fillGroups(cmbUserGrp);
            SSTab1.TabVisible[kUsersTab] = true;
            SSTab1.TabEnabled[kUsersTab] = true;
            SSTab1.Tab = kUsersTab;
        }
        // The keyboard starts on the page in front, at its first box.
        (SSTab1.Tab == kUsersTab ? static_cast<Control&>(CmbUserName) : TxtOldPword).SetFocus();
    }
    emit changed();
}

void SecuritySetup::CmdAppGroup_Click()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    if (!lstuser.HasChoice()) {
        ui.Beep();
        ui.Message(QStringLiteral("User?"), Ui::Icon::Information);
        return;
    }
    const QString name = lstuser.Text();
    const int flag = ChkAutoBackup.Value ? 1 : 0;
    const Db& catalogue = s.ServerConnection;
    const Db& company = s.CompanyConnection;

    // Nobody reaches a user he may not keep, nor hands out a group the lists do not offer
    // him, whatever the lists showed.
    try {
        const std::optional<CompanyUser> target = companyUser(name);
        const bool superAdminGroup = Combogrp.HasChoice() && Combogrp.Data() == 16;
        if (!mayManageUsers() || (target && !mayManage(target->group)) || (superAdminGroup && !isSuperUser())) {
            denyPermission(QStringLiteral("No Permission to change the User."));
            return;
        }
    } catch (const DbError& e) {
        showError(e);
        return;
    }

    try {
        DbTransaction work(catalogue);
        // A login made here has no password: the login refuses him until the server
        // administrator gives him one, so nobody can claim him by typing his name first.
        if (catalogue.exists(QStringLiteral("SELECT 1 FROM QelUsers WHERE UserName = ?"), {name}))
            catalogue.exec(QStringLiteral("UPDATE QelUsers SET AutoBackup = ? WHERE UserName = ?"), {flag, name});
        else
            catalogue.exec(QStringLiteral("INSERT INTO QelUsers (UserName, UserGrp, AutoBackup, Profile) VALUES (?, ?, ?, '')"),
                           {name, QStringLiteral("2"), flag});
        work.commit();
    } catch (const DbError& e) {
        showError(e);
        return;
    }

    qint32 userId = 0;
    try {
        DbTransaction work(company);
        if (const std::optional<CompanyUser> user = companyUser(name)) {
            userId = user->id;
            company.exec(QStringLiteral("UPDATE _QelUsers SET AutoBackup = ? WHERE UserID = ?"), {flag, userId});
        } else {
            userId = insertCompanyUser(company, name, 2, {flag}, {QStringLiteral("AutoBackup")});
        }
        work.commit();
    } catch (const DbError& e) {
        ui.Message(QStringLiteral("The Auto Backup flag of %1 was saved for his login, but not in this company:\n%2")
                       .arg(name, e.message()),
                   Ui::Icon::Critical);
        return;
    }

    if (s.CurrentUserGroup < 8 && !isSuperUser())
        return;
    if (!Combogrp.HasChoice()) {
        ui.Message(QStringLiteral("Please Select Member of (Group)"), Ui::Icon::Information);
        return;
    }
    const int group = Combogrp.Data();
    try {
        // The group, its preset and the rule that whoever may save or print an entry may
        // also open it, as one change of this user's rows only: other users keep theirs.
        DbTransaction work(company);
        company.exec(QStringLiteral("UPDATE _QelUsers SET UserGrp = ? WHERE UserID = ?"), {group, userId});
        Modulemetro::SetUserRights(m_app, quint8(group), userId);
        company.exec(QStringLiteral("UPDATE USER_RIGHTS SET Is_View = 'Y' WHERE UserID = ? "
                                    "AND (Is_Save = 'Y' OR Is_Print = 'Y')"),
                     {userId});
        work.commit();
    } catch (const DbError& e) {
        ui.Message(QStringLiteral("The Auto Backup flag of %1 was saved, but his group was not:\n%2").arg(name, e.message()),
                   Ui::Icon::Critical);
        return;
    }
    try {
        DbTransaction work(catalogue);
        if (catalogue.exists(QStringLiteral("SELECT 1 FROM QelUsers WHERE UserName = ?"), {name}))
            catalogue.exec(QStringLiteral("UPDATE QelUsers SET UserGrp = ? WHERE UserName = ?"), {QString::number(group), name});
        else
            catalogue.exec(QStringLiteral("INSERT INTO QelUsers (UserName, UserGrp, Profile) VALUES (?, ?, '')"),
                           {name, QString::number(group)});
        work.commit();
    } catch (const DbError& e) {
        ui.Message(QStringLiteral("The group of %1 was applied in this company, but not to his login:\n%2").arg(name, e.message()),
                   Ui::Icon::Critical);
        return;
    }
    ui.Message(QStringLiteral("User Group Updated."), Ui::Icon::Information);
}

void SecuritySetup::CmdCancelNUG_Click()
{
    SSTab1.Enabled = true;
    FrameNewUserGroup.Visible = false;
    emit changed();
}

bool SecuritySetup::TxtNUGName_KeyDown(int keyCode, int shift)
{
    (void)shift;
    if (keyCode == KeyCodes::vbKeyReturn) {
        TxtPwd.SetFocus();
        return true;
    }
    if (keyCode == KeyCodes::vbKeyEscape) {
        CmdCancelNUG_Click();
        return true;
    }
    return false;
}

bool SecuritySetup::PasswordPage_KeyDown(const QString& control, int keyCode, int shift)
{
    (void)shift;
    if (keyCode == KeyCodes::vbKeyEscape) {
        CmdCancelAccount_Click();
        return true;
    }
    if (keyCode != KeyCodes::vbKeyReturn)
        return false;
    // Old password, new password, verify, Apply: the order of the page.
    const std::pair<Control*, Control*> next[] = {
        {&TxtOldPword, &TxtNewPword}, {&TxtNewPword, &TxtPwverify}, {&TxtPwverify, &CmdApplyAccount}};
    for (const auto& [from, to] : next) {
        if (from->Name() != control)
            continue;
        to->SetFocus();
        return true;
    }
    return false;
}

void SecuritySetup::CmdDelUser_Click()
{
    FrameAccounts.Visible = false;
    frameTV.Visible = false;
    emit accountsClosed();
    emit changed();
}
