#pragma once

#include <QObject>
#include <QPointer>

class GridView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeView;
class QWidget;
class RightsTreeItemModel;
class SecuritySetup;

// The users and rights frames of the company window on screen: the account frame (users
// page with the user frame, own-password page), the rights frame (a tree with check boxes)
// and the shortcut keys frame. The frames are children of the company window's view, which
// makes one of these beside its own frames; each shows while the model says so, at the
// place the model gives. Clicks, keys and focus go to the model; the widgets show what it
// holds.
class SecuritySetupView final : public QObject {
    Q_OBJECT

public:
    SecuritySetupView(SecuritySetup& model, QWidget* host);

    QGroupBox* accountsFrame() const { return m_frameAccounts; }
    QGroupBox* rightsFrame() const { return m_frameTV; }
    QGroupBox* shortcutKeysFrame() const { return m_frameSKeys; }
    QTreeView* rightsTree() const { return m_tv; }

    // Shows what the model holds.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildAccounts();
    QWidget* buildUsersPage();
    QWidget* buildPasswordPage();
    void buildRights();
    void buildShortcutKeys();
    void place(QWidget* frame, int left, int top, int width, int height);
    void followFocus(const QString& controlName);
    void takeBoxes();
    void placeUserFrame();

    SecuritySetup& m_model;
    QPointer<QWidget> m_host;
    bool m_refreshing = false;

    QGroupBox* m_frameAccounts = nullptr;
    QTabWidget* m_tabs = nullptr;
    QWidget* m_usersPage = nullptr;
    QWidget* m_passwordPage = nullptr;
    QComboBox* m_cmbUserName = nullptr;
    QListWidget* m_lstuser = nullptr;
    QComboBox* m_combogrp = nullptr;
    QCheckBox* m_chkAutoBackup = nullptr;

    QGroupBox* m_frameUser = nullptr;
    QLineEdit* m_txtName = nullptr;
    QLineEdit* m_txtPwd = nullptr;
    QLineEdit* m_txtPwdV = nullptr;
    QComboBox* m_cmbUserGrp = nullptr;
    QLineEdit* m_txtRMN = nullptr;
    QLineEdit* m_txtEmail = nullptr;
    QCheckBox* m_chkWebAccess = nullptr;

    QLabel* m_lblUserName = nullptr;
    QLineEdit* m_txtOld = nullptr;
    QLineEdit* m_txtNew = nullptr;
    QLineEdit* m_txtVerify = nullptr;
    QPushButton* m_cmdApplyAccount = nullptr;

    QGroupBox* m_frameTV = nullptr;
    QTreeView* m_tv = nullptr;
    RightsTreeItemModel* m_tvModel = nullptr;
    QPushButton* m_cmdSaveRights = nullptr;

    QGroupBox* m_frameSKeys = nullptr;
    QLabel* m_lblSKeys = nullptr;
    QLineEdit* m_txtSKeys = nullptr;
    GridView* m_grid = nullptr;
    QPushButton* m_cmdSKeys = nullptr;
};
