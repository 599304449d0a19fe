#pragma once

#include "core/CompanyUser.h"
#include "platform/CheckBox.h"
#include "platform/Control.h"
#include "platform/Db.h"
#include "platform/Frame.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "shell/RightsTree.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

struct App;
class FocusScope;

// A caption the program sets, with the tag some windows keep beside it.
class LabelControl final : public Control {
public:
    using Control::Control;
    QString Caption;
};

// The tab strip of the account frame: which tab is in front, and which tabs show.
class TabStrip final : public Control {
public:
    using Control::Control;
    int Tab = 0;
    std::array<bool, 2> TabVisible{true, true};
    std::array<bool, 2> TabEnabled{true, true};
};

// The users and rights of the company window: the account frame with its users page and
// own-password page, the user frame, the user groups, the rights tree of one user, and the
// current user's shortcut keys of menu entries. The company window owns one and shows its
// frames; its view embeds SecuritySetupView.
//
// Program users live twice, as login users in the setup catalogue (QelUsers, through
// ServerConnection) and as users of each company database (_QelUsers, through
// CompanyConnection). Passwords are kept only as salted hashes (PasswordHash) in
// QelUsers.Profile and _QelUsers.Password; UPwd stays empty. Every write runs in a
// transaction of its own database; where a change needs several databases and one of them
// fails, the user is told which part is done and which is not.
class SecuritySetup final : public QObject {
    Q_OBJECT

public:
    static constexpr int kUsersTab = 0;
    static constexpr int kPasswordTab = 1;

    struct Group {
        qint32 code;
        QString name;
    };
    // The seven user groups in the order of the group lists.
    static const QList<Group>& Groups();

    // The outcome of writing one user's password everywhere it is kept.
    struct PasswordWrite {
        QStringList written;      // the places that hold the new password
        QStringList failed;       // the places that do not, each with its reason
        bool catalogueWritten = false;  // the login reads the login server's catalogue
        bool ok() const { return failed.isEmpty(); }
    };

    // `scope` is the company window, whose focus the controls share.
    SecuritySetup(App& app, FocusScope& scope, QObject* parent = nullptr);
    FocusScope& Scope() const { return m_scope; }

    // --- Account frame ---------------------------------------------------------------------
    Frame FrameAccounts;
    TabStrip SSTab1;

    // --- Users page ------------------------------------------------------------------------
    Frame FrameUser;
    ListBox CmbUserName;
    ListBox lstuser;
    ListBox Combogrp;
    CheckBox ChkAutoBackup;

    // --- User frame ------------------------------------------------------------------------
    // Its caption is "New User" or "Edit User"; its Tag the UserID being edited.
    Frame FrameNewUserGroup;
    TextBox TxtNUGName;
    TextBox TxtPwd;
    TextBox txtpwdV;
    ListBox cmbUserGrp;
    TextBox txtRMN;
    TextBox txtUEmail;
    CheckBox ChkWebAccess;
    Control CmdSaveUser;

    // --- Own password page -----------------------------------------------------------------
    LabelControl LblUserName;
    TextBox TxtOldPword;
    TextBox TxtNewPword;
    TextBox TxtPwverify;
    Control CmdApplyAccount;

    // --- Rights frame ----------------------------------------------------------------------
    Frame frameTV;
    RightsTree TV;
    Control cmdSaveRights;
    // The window's inner size in twips, which the rights frame takes its size from; the
    // company window keeps it current.
    int WindowWidth = 12000;
    int WindowHeight = 8000;
    static constexpr int kButtonHeight = 375;
    static constexpr int kButtonWidth = 1095;

    // --- Shortcut keys frame ---------------------------------------------------------------
    Frame FrameSKeys;
    LabelControl lblSKeys;    // caption: the entry being bound; Tag: its MMID when opened from the menu
    TextBox txtSKeys;   // Tag: the AccessID of the binding being changed
    Grid MSFSKeys;
    QList<qint32> MSFSKeysRowData;  // the AccessID of each grid row; 0 for the header and the blank line
    Control cmdSKeys;

    // --- Account frame and groups (user groups) --------------------------------------------
    // Connects CompanyConnection to the year chosen in the company window (its getFYear);
    // false when that failed, after its own messages. Unset: the connection is taken as it is.
    std::function<bool()> OpenChosenYear;
    // "&Security Setup" on the year chosen in the company window. The user's group and id are
    // those of his row in that year's database, and his password is checked there as the
    // company's opening checks it.
    void CmdSecuritySetup_Click();
    void CmdAppGroup_Click();
    void CmdCancelNUG_Click();
    bool TxtNUGName_KeyDown(int keyCode, int shift);
    // "&Close" of the users page.
    void CmdDelUser_Click();

    // --- Users page ------------------------------------------------------------------------
    void FillUserList(ListBox& list);
    void CmdNewUser_Click();
    void CmdEditUser_Click();
    void CmdSaveUser_Click();
    void cmdDeleteUser_Click();
    // True when the key was taken.
    bool CmbUserName_KeyDown(int keyCode, int shift);
    bool CmbUserName_KeyPress(int keyAscii);
    void lstuser_Click();
    // Enter and Escape in the boxes of the user frame; true when the key was taken.
    bool UserFrame_KeyDown(const QString& control, int keyCode, int shift);

    // Writes the password of the named user to every place that keeps it: the open company,
    // the catalogue of the login server and of the company's server, and every company
    // database those catalogues list. An empty password is written as none.
    PasswordWrite SetUserPassword(const QString& userName, const QString& password);

    // --- Own password page -----------------------------------------------------------------
    void CmdApplyAccount_Click();
    void CmdCancelAccount_Click();
    void TxtNewPword_Change();
    void TxtPwverify_Change();
    // Enter and Escape on the page: Enter moves from box to box and on to Apply, Escape is
    // Cancel. True when the key was taken.
    bool PasswordPage_KeyDown(const QString& control, int keyCode, int shift);

    // --- Rights tree -----------------------------------------------------------------------
    void cmdRights_Click();
    void InitRights(qint32 userId);
    void cmdSaveRights_Click();
    void cmdCancelRights_Click();
    bool TV_KeyDown(int keyCode, int shift);
    // The user ticked or cleared a node.
    void TV_NodeCheck(int node, bool checked);
    qint32 RightsUserID() const { return m_rightsUser; }

    // --- Shortcut keys ---------------------------------------------------------------------
    // F3 on a main-menu button: the frame for that entry, at the given place (twips).
    void ShowShortcutKeys(const QString& caption, qint32 mmid, int left, int top);
    void HideShortcutKeys();
    void DspShortcutKeys(qint32 mmid);
    static QString GetShiftText(int iShift);
    static QString GetKeyText(int iKey);
    static int GetShiftCode(const QString& keyText);
    static int GetKeyCode(const QString& keyText);
    // True when the key was taken and the box must not see it.
    bool txtSKeys_KeyDown(int keyCode, int shift);
    bool txtSKeys_KeyPress(int keyAscii);
    // Key up in the key box, the grid or Save: Escape hides the frame.
    void SKeys_KeyUp(int keyCode);
    void MSFSKeys_DblClick(int row);
    void cmdSKeys_Click();

signals:
    // Anything the view shows may have changed.
    void changed();
    // The account frame closed: the company window enables its company frame again and
    // puts the focus on its OK button.
    void accountsClosed();
    // The current user's shortcut keys were saved.
    void shortcutKeysChanged();
    // The shortcut keys frame closed.
    void shortcutKeysHidden();

private:
    App& m_app;
    FocusScope& m_scope;
    qint32 m_rightsUser = 0;  // the user whose rights the tree shows

    // The current user is the server's super user (the configured administrator login).
    bool isSuperUser() const;
    // The current user may keep the users of this company.
    bool mayManageUsers() const;
    // The current user may keep a user of that group: the super user every user, anyone
    // else only those of a lower group.
    bool mayManage(int userGroup) const;
    void fillGroups(ListBox& list);
    void showError(const DbError& e);

    // The name the setup catalogue has on every server: that of the login's.
    QString catalogueName() const;
    // A new user of the company database: his row, and a rights row refused on every menu
    // entry, so that a group's preset or the rights tree can grant him rights later. Runs in
    // the caller's unit of work; returns the new UserID.
    static qint32 insertCompanyUser(const Db& db, const QString& name, int group, const QVariantList& extra = {},
                                    const QStringList& extraColumns = {});
    // The company user of that name: his id and group; nullopt when there is none.
    using CompanyUser = Modulemetro::CompanyUser;
    std::optional<CompanyUser> companyUser(const QString& name) const;
    // The company keeps no password for the user, or the one he logged in with.
    bool passwordAccepted(const CompanyUser& user) const;
    // Writes a password's stored form to every place (SetUserPassword).
    PasswordWrite writeStoredPassword(const QString& userName, const QString& stored);
    // The denial of a command the current user has no right to.
    void denyPermission(const QString& text);
};
