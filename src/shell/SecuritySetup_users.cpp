#include "shell/SecuritySetup.h"

#include "core/App.h"
#include "platform/DbTransaction.h"
#include "platform/KeyCodes.h"
#include "platform/PasswordHash.h"

namespace {

const QString kNewUser = QStringLiteral("New User");
const QString kEditUser = QStringLiteral("Edit User");

} // namespace

void SecuritySetup::FillUserList(ListBox& list)
{
    list.Clear();
    QString sql = QStringLiteral("SELECT UserID, UserName FROM _QelUsers");
    QVariantList params;
    if (!isSuperUser()) {
        sql += QStringLiteral(" WHERE UserGrp < ?");
        params << m_app.session.CurrentUserGroup;
    }
    DbQuery q = m_app.session.CompanyConnection.query(sql + QStringLiteral(" ORDER BY UserName"), params);
    while (q.next())
        list.AddItemWithData(q.text(1), q.value(0).toInt());
}

void SecuritySetup::CmdNewUser_Click()
{
    FrameNewUserGroup.Caption = kNewUser;
    FrameNewUserGroup.Tag.clear();
    FrameNewUserGroup.Left = FrameUser.Left;
    FrameNewUserGroup.Top = FrameUser.Top;
    FrameNewUserGroup.ZOrder();
    FrameNewUserGroup.Visible = true;
    for (TextBox* box : {&TxtNUGName, &TxtPwd, &txtpwdV, &txtRMN, &txtUEmail})
        box->Text.clear();
    ChkWebAccess.Value = false;
    TxtNUGName.SetFocus();
    SSTab1.Enabled = false;
    emit changed();
}

void SecuritySetup::CmdEditUser_Click()
{
    if (!CmbUserName.HasChoice())
        return;
    Ui& ui = m_app.ui;
    try {
        DbQuery q = m_app.session.CompanyConnection.query(
            QStringLiteral("SELECT UserName, UserGrp, COALESCE(RMN, ''), COALESCE(Email, ''), COALESCE(WAccess, 0) "
                           "FROM _QelUsers WHERE UserID = ?"),
            {CmbUserName.Data()});
        if (!q.next()) {
            ui.Beep();
            ui.Message(QStringLiteral("User does not exist!"), Ui::Icon::Exclamation);
            return;
        }
        FrameNewUserGroup.Caption = kEditUser;
        FrameNewUserGroup.Tag = QString::number(CmbUserName.Data());
        TxtNUGName.Text = q.text(0);
        TxtPwd.Text.clear();
        txtpwdV.Text.clear();
        txtRMN.Text = q.text(2);
        txtUEmail.Text = q.text(3);
        ChkWebAccess.Value = q.value(4).toInt() != 0;
        FrameNewUserGroup.Left = FrameUser.Left;
        FrameNewUserGroup.Top = FrameUser.Top;
        FrameNewUserGroup.ZOrder();
        FrameNewUserGroup.Visible = true;
        const int group = cmbUserGrp.IndexOfData(q.value(1).toInt());
        if (group >= 0)
            cmbUserGrp.ListIndex = group;
    } catch (const DbError& e) {
        ui.Message(e.message());
    }
    emit changed();
}

void SecuritySetup::CmdSaveUser_Click()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    const Db& catalogue = s.ServerConnection;
    const Db& company = s.CompanyConnection;

    QString name = TxtNUGName.Text.trimmed();
    if (name.isEmpty()) {
        ui.Message(QStringLiteral("UserName?"), Ui::Icon::Question);
        return;
    }
    if (TxtPwd.Text != txtpwdV.Text) {
        ui.Message(QStringLiteral("Password & Verify password does not matching."), Ui::Icon::Information);
        return;
    }
    if (!cmbUserGrp.HasChoice()) {
        ui.Message(QStringLiteral("Select Group."), Ui::Icon::Information);
        cmbUserGrp.SetFocus();
        emit changed();
        return;
    }
    name = name.toUpper();
    // A password of blanks is no password: the stored ones stay as they are.
    const bool typed = !TxtPwd.Text.trimmed().isEmpty();
    const int group = cmbUserGrp.Data();
    const qint32 editId = FrameNewUserGroup.Tag.toInt();
    const bool editing = editId != 0 && FrameNewUserGroup.Caption == kEditUser;

    bool loginExisted = false;
    try {
        if (!mayManageUsers() || (group == 16 && !isSuperUser())) {
            denyPermission(QStringLiteral("No Permission to change the User."));
            return;
        }
        bool renamed = false;
        if (editing) {
            DbQuery old = company.query(QStringLiteral("SELECT UserGrp, UserName FROM _QelUsers WHERE UserID = ?"), {editId});
            if (!old.next()) {
                ui.Beep();
                ui.Message(QStringLiteral("User does not exist!"), Ui::Icon::Exclamation);
                return;
            }
            if (!mayManage(old.value(0).toInt())) {
                denyPermission(QStringLiteral("No Permission to change the User."));
                return;
            }
            renamed = old.text(1).compare(name, Qt::CaseInsensitive) != 0;
        }
        // Two users of one name would be one login with two sets of rights.
        if (company.exists(QStringLiteral("SELECT 1 FROM _QelUsers WHERE UserName = ? AND UserID <> ?"),
                           {name, editing ? editId : 0})) {
            ui.Message(QStringLiteral("The user %1 exists already.").arg(name), Ui::Icon::Information);
            return;
        }
        loginExisted = catalogue.exists(QStringLiteral("SELECT 1 FROM QelUsers WHERE UserName = ?"), {name});
        // A user renamed to a login of other companies would take that login over: the
        // company's row is his from then on, and so would be a password typed with it.
        if (renamed && loginExisted) {
            ui.Message(QStringLiteral("%1 is the name of another login.\nChoose another name.").arg(name),
                       Ui::Icon::Information);
            return;
        }
        // A login of other companies joins this one with the password he has; an
        // administrator of this company does not set it for all the others.
        if (!editing && loginExisted && typed && !isSuperUser()) {
            ui.Message(QStringLiteral("%1 has a login already and keeps his own password.\n"
                                      "Leave the password boxes empty to add him to this company.")
                           .arg(name),
                       Ui::Icon::Information);
            return;
        }
        // A login's password opens every company he is a user of: only he, who knows the
        // old one, or the server administrator sets it.
        if (editing && loginExisted && typed && !isSuperUser()) {
            ui.Message(QStringLiteral("Only %1 himself or the server administrator can change his password.\n"
                                      "Leave the password boxes empty to save his other details.")
                           .arg(name),
                       Ui::Icon::Information);
            return;
        }
        // A login without a password could not log in.
        if (!loginExisted && !typed) {
            ui.Message(QStringLiteral("A new login needs a password: enter one for %1.").arg(name), Ui::Icon::Information);
            TxtPwd.SetFocus();
            emit changed();
            return;
        }
    } catch (const DbError& e) {
        showError(e);
        return;
    }

    const QString stored = typed ? PasswordHash::hash(TxtPwd.Text) : QString();
    try {
        DbTransaction work(catalogue);
        if (!loginExisted)
            catalogue.exec(QStringLiteral("INSERT INTO QelUsers (UserName, Profile) VALUES (?, ?)"), {name, stored});
        else if (typed)
            catalogue.exec(QStringLiteral("UPDATE QelUsers SET Profile = ? WHERE UserName = ?"), {stored, name});
        work.commit();
    } catch (const DbError& e) {
        showError(e);
        return;
    }

    const bool loginChanged = !loginExisted || typed;
    const QString rmn = txtRMN.Text.trimmed();
    const QString email = txtUEmail.Text.trimmed();
    const int webAccess = ChkWebAccess.Value ? 1 : 0;
    try {
        DbTransaction work(company);
        if (editing) {
            QString sql = QStringLiteral("UPDATE _QelUsers SET UserName = ?, UserGrp = ?, RMN = ?, Email = ?, WAccess = ?");
            QVariantList params = {name, group, rmn, email, webAccess};
            if (typed) {
                sql += QStringLiteral(", Password = ?, UPwd = ''");
                params << stored;
            }
            company.exec(sql + QStringLiteral(" WHERE UserID = ?"), params << editId);
        } else {
            QStringList columns = {QStringLiteral("RMN"), QStringLiteral("Email"), QStringLiteral("WAccess")};
            QVariantList values = {rmn, email, webAccess};
            if (typed) {
                columns << QStringLiteral("Password") << QStringLiteral("UPwd");
                values << stored << QString();
            }
            insertCompanyUser(company, name, group, values, columns);
        }
        work.commit();
    } catch (const DbError& e) {
        ui.Message(loginChanged ? QStringLiteral("The login of %1 was saved, but not his user of this company:\n%2")
                                      .arg(name, e.message())
                                : e.message(),
                   Ui::Icon::Critical);
        return;
    }

    // The other companies and catalogues that know him learn the new password too. A new
    // login's password stays with him and this company: a user of his name in other
    // companies is a former login's, whose rights no one gains by taking up the name.
    PasswordWrite written;
    if (typed && loginExisted)
        written = writeStoredPassword(name, stored);
    try {
        FillUserList(CmbUserName);
        FillUserList(lstuser);
    } catch (const DbError& e) {
        showError(e);
    }
    if (!written.ok()) {
        ui.Message(QStringLiteral("The user %1 was saved, but his new password could not be written to:\n%2")
                       .arg(name, written.failed.join(u'\n')),
                   Ui::Icon::Information);
        emit changed();
        return;
    }
    ui.Message(FrameNewUserGroup.Tag.toInt() == 0 ? QStringLiteral("User Created Successfully.")
                                                  : QStringLiteral("User Updated Successfully."),
               Ui::Icon::Information);
    TxtPwd.Text.clear();
    txtpwdV.Text.clear();
    FrameNewUserGroup.Visible = false;
    SSTab1.Enabled = true;
    emit changed();
}

void SecuritySetup::cmdDeleteUser_Click()
{
    CmbUserName_KeyDown(KeyCodes::vbKeyDelete, KeyCodes::vbShiftMask | KeyCodes::vbAltMask);
}

bool SecuritySetup::CmbUserName_KeyDown(int keyCode, int shift)
{
    if (keyCode != KeyCodes::vbKeyDelete)
        return false;
    if (!CmbUserName.HasChoice() || shift != (KeyCodes::vbShiftMask | KeyCodes::vbAltMask))
        return true;
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    const QString chosen = CmbUserName.Text().trimmed();
    if (!ui.AskYesNo(QStringLiteral("Are You Sure to Delete The User '") + chosen + QStringLiteral("' ?"), false))
        return true;
    if (s.CurrentUserGroup < 8 && !isSuperUser()) {
        denyPermission(QStringLiteral("No Permission to Delete User."));
        return true;
    }
    try {
        const std::optional<CompanyUser> target = companyUser(chosen);
        if (target && !mayManage(target->group)) {
            denyPermission(QStringLiteral("No Permission to Delete User."));
            return true;
        }
    } catch (const DbError& e) {
        showError(e);
        return true;
    }
    if (chosen.compare(s.CurrentUserName, Qt::CaseInsensitive) == 0) {
        ui.Message(QStringLiteral("User cannot Delete self."), Ui::Icon::Information);
        return true;
    }
    const QString confirmed =
        ui.InputText(QStringLiteral("Enter The User Name to Delete."), QStringLiteral("User Name")).value_or(QString()).trimmed();
    if (confirmed != chosen) {
        ui.Message(QStringLiteral("Mismatch Between Selected User And Entered User."), Ui::Icon::Information);
        return true;
    }

    // His rights rows stay: they show nowhere without him, and a user added again gets a
    // new id with rows of his own.
    try {
        DbTransaction work(s.CompanyConnection);
        s.CompanyConnection.exec(QStringLiteral("DELETE FROM _QelUsers WHERE UserName = ?"), {confirmed});
        work.commit();
    } catch (const DbError& e) {
        showError(e);
        return true;
    }
    if (ui.AskYesNo(QStringLiteral("Do you want to DELETE User from Login also?"), false)) {
        try {
            DbTransaction work(s.ServerConnection);
            s.ServerConnection.exec(QStringLiteral("DELETE FROM QelUsers WHERE UserName = ?"), {confirmed});
            work.commit();
        } catch (const DbError& e) {
            ui.Message(QStringLiteral("User %1 was deleted from this company, but not from the login:\n%2")
                           .arg(confirmed, e.message()),
                       Ui::Icon::Critical);
            CmbUserName.RemoveItem(CmbUserName.ListIndex);
            lstuser.RemoveItem(lstuser.IndexOfText(confirmed));
            emit changed();
            return true;
        }
    }
    CmbUserName.RemoveItem(CmbUserName.ListIndex);
    lstuser.RemoveItem(lstuser.IndexOfText(confirmed));
    ui.Message(QStringLiteral("User ") + confirmed + QStringLiteral(" Deleted Sucessfully."), Ui::Icon::Information);
    emit changed();
    return true;
}

bool SecuritySetup::CmbUserName_KeyPress(int keyAscii)
{
    (void)keyAscii;
    return true;  // a user is picked from the list, never typed
}

void SecuritySetup::lstuser_Click()
{
    ChkAutoBackup.Value = false;
    if (!lstuser.HasChoice()) {
        emit changed();
        return;
    }
    try {
        DbQuery q = m_app.session.CompanyConnection.query(
            QStringLiteral("SELECT UserGrp, AutoBackup FROM _QelUsers WHERE UserName = ? ORDER BY UserID"), {lstuser.Text()});
        if (q.next()) {
            const int group = Combogrp.IndexOfData(q.value(0).toInt());
            if (group >= 0)
                Combogrp.ListIndex = group;
            ChkAutoBackup.Value = q.value(1).toInt() != 0;
        }
    } catch (const DbError& e) {
        showError(e);
    }
    emit changed();
}

bool SecuritySetup::UserFrame_KeyDown(const QString& control, int keyCode, int shift)
{
    if (control == TxtNUGName.Name())
        return TxtNUGName_KeyDown(keyCode, shift);
    if (keyCode == KeyCodes::vbKeyEscape) {
        CmdCancelNUG_Click();
        return true;
    }
    if (keyCode != KeyCodes::vbKeyReturn)
        return false;
    // Name, password, verify, group, mobile number, e-mail, Save: the order of the frame.
    const std::pair<Control*, Control*> next[] = {
        {&TxtPwd, &txtpwdV}, {&txtpwdV, &cmbUserGrp}, {&cmbUserGrp, &txtRMN}, {&txtRMN, &txtUEmail},
        {&txtUEmail, &CmdSaveUser},
    };
    for (const auto& [from, to] : next) {
        if (from->Name() != control)
            continue;
        to->SetFocus();
        return true;
    }
    return false;
}
