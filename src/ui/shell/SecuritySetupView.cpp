#include "ui/shell/SecuritySetupView.h"

#include "platform/KeyCodes.h"
#include "shell/SecuritySetup.h"
#include "ui/common/ControlColours.h"
#include "ui/common/GridView.h"
#include "ui/common/Twips.h"
#include "ui/shell/RightsTreeItemModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Enter belongs to the boxes' own handlers, never to a default button.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* box(const QString& name, int maxLength, QWidget* parent, bool masked = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    if (masked)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

void setText(QLineEdit* e, const QString& text)
{
    if (e->text() != text)
        e->setText(text);
}

void fillCombo(QComboBox* combo, const ListBox& list)
{
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    if (shown != list.Items) {
        combo->clear();
        combo->addItems(list.Items);
    }
    combo->setCurrentIndex(list.ListIndex);
}

void fillList(QListWidget* widget, const ListBox& list)
{
    QStringList shown;
    for (int i = 0; i < widget->count(); ++i)
        shown << widget->item(i)->text();
    if (shown != list.Items) {
        widget->clear();
        widget->addItems(list.Items);
    }
    widget->setCurrentRow(list.ListIndex);
}

// Keys the key box captures that the desktop's key codes leave out: the modifiers alone.
int captureCode(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Shift)
        return 16;
    if (key->key() == Qt::Key_Control)
        return 17;
    return KeyCodes::fromQtKey(key->key());
}

} // namespace

SecuritySetupView::SecuritySetupView(SecuritySetup& model, QWidget* host)
    : QObject(host)
    , m_model(model)
    , m_host(host)
{
    buildAccounts();
    buildRights();
    buildShortcutKeys();
    // A key that a control of these frames leaves unused stops at its frame: it is not the
    // company window's (Escape there would ask to leave the company).
    // The frames lie over the company window's own: nothing of those may show through, the
    // window's colours included; they keep the program's own.
    for (QWidget* frame : {static_cast<QWidget*>(m_frameAccounts), static_cast<QWidget*>(m_frameTV),
                           static_cast<QWidget*>(m_frameSKeys)}) {
        frame->installEventFilter(this);
        frame->setAutoFillBackground(true);
        ControlColours::apply(frame, QColor(), QColor());
    }
    connect(&m_model, &SecuritySetup::changed, this, &SecuritySetupView::refresh);
    connect(&m_model.Scope(), &FocusScope::focusChanged, this, &SecuritySetupView::followFocus);
    refresh();
}

void SecuritySetupView::buildAccounts()
{
    m_frameAccounts = new QGroupBox(m_host);
    m_frameAccounts->setObjectName(QStringLiteral("FrameAccounts"));
    auto* layout = new QVBoxLayout(m_frameAccounts);
    m_tabs = new QTabWidget(m_frameAccounts);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_usersPage = buildUsersPage();
    m_passwordPage = buildPasswordPage();
    m_tabs->addTab(m_usersPage, QStringLiteral("&Users"));
    m_tabs->addTab(m_passwordPage, QStringLiteral("Change &Password "));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!m_refreshing)
            m_model.SSTab1.Tab = tab;
    });
    layout->addWidget(m_tabs);
    // The user frame lies over the users page, outside the tab strip, so that the strip can
    // be disabled while the frame is in use (placeUserFrame).
    m_frameUser->setAutoFillBackground(true);
}

QWidget* SecuritySetupView::buildUsersPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FrameUser"));
    auto* layout = new QVBoxLayout(page);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Name :"), page));
    m_cmbUserName = new QComboBox(page);
    m_cmbUserName->setObjectName(QStringLiteral("CmbUserName"));
    m_cmbUserName->installEventFilter(this);
    connect(m_cmbUserName, &QComboBox::activated, this, [this](int index) { m_model.CmbUserName.ListIndex = index; });
    top->addWidget(m_cmbUserName, 1);
    layout->addLayout(top);

    auto* commands = new QHBoxLayout;
    auto* newUser = button(QStringLiteral("&New User"), QStringLiteral("CmdNewUser"), page);
    auto* editUser = button(QStringLiteral("Edit User"), QStringLiteral("CmdEditUser"), page);
    auto* deleteUser = button(QStringLiteral("&Delete"), QStringLiteral("cmdDeleteUser"), page);
    auto* rights = button(QStringLiteral("Permission"), QStringLiteral("cmdRights"), page);
    connect(newUser, &QPushButton::clicked, this, [this] { m_model.CmdNewUser_Click(); });
    connect(editUser, &QPushButton::clicked, this, [this] { m_model.CmdEditUser_Click(); });
    connect(deleteUser, &QPushButton::clicked, this, [this] { m_model.cmdDeleteUser_Click(); });
    connect(rights, &QPushButton::clicked, this, [this] { m_model.cmdRights_Click(); });
    for (QPushButton* b : {newUser, editUser, deleteUser, rights})
        commands->addWidget(b);
    layout->addLayout(commands);

    // The user frame lies over the tab strip's pages, outside them: the strip is disabled
    // while a new user is entered.
    m_frameUser = new QGroupBox(m_frameAccounts);
    m_frameUser->setObjectName(QStringLiteral("FrameNewUserGroup"));
    auto* grid = new QGridLayout(m_frameUser);
    m_txtName = box(QStringLiteral("TxtNUGName"), 20, m_frameUser);
    m_txtPwd = box(QStringLiteral("TxtPwd"), 20, m_frameUser, true);
    m_txtPwdV = box(QStringLiteral("txtpwdV"), 20, m_frameUser, true);
    m_cmbUserGrp = new QComboBox(m_frameUser);
    m_cmbUserGrp->setObjectName(QStringLiteral("cmbUserGrp"));
    m_txtRMN = box(QStringLiteral("txtRMN"), 11, m_frameUser);
    m_txtEmail = box(QStringLiteral("txtUEmail"), 40, m_frameUser);
    const QList<std::pair<QString, QWidget*>> rows = {
        {QStringLiteral("Name "), m_txtName},       {QStringLiteral("Password"), m_txtPwd},
        {QStringLiteral("Verify Password"), m_txtPwdV}, {QStringLiteral("Group"), m_cmbUserGrp},
        {QStringLiteral("Mobile No."), m_txtRMN},   {QStringLiteral("Email ID"), m_txtEmail},
    };
    int r = 0;
    for (const auto& [label, widget] : rows) {
        grid->addWidget(new QLabel(label, m_frameUser), r, 0);
        grid->addWidget(widget, r++, 1);
        widget->installEventFilter(this);
    }
    for (QLineEdit* e : {m_txtName, m_txtPwd, m_txtPwdV, m_txtRMN, m_txtEmail})
        connect(e, &QLineEdit::textEdited, this, &SecuritySetupView::takeBoxes);
    connect(m_cmbUserGrp, &QComboBox::activated, this, [this](int index) { m_model.cmbUserGrp.ListIndex = index; });
    m_chkWebAccess = new QCheckBox(QStringLiteral("Enable Web Access"), m_frameUser);
    m_chkWebAccess->setObjectName(QStringLiteral("ChkWebAccess"));
    connect(m_chkWebAccess, &QCheckBox::clicked, this, [this](bool on) { m_model.ChkWebAccess.Value = on; });
    grid->addWidget(m_chkWebAccess, r++, 1);
    auto* save = button(QStringLiteral("Save"), QStringLiteral("CmdSaveUser"), m_frameUser);
    auto* cancel = button(QStringLiteral("&Cancel"), QStringLiteral("CmdCancelNUG"), m_frameUser);
    connect(save, &QPushButton::clicked, this, [this] {
        takeBoxes();
        m_model.CmdSaveUser_Click();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { m_model.CmdCancelNUG_Click(); });
    auto* frameButtons = new QHBoxLayout;
    frameButtons->addStretch(1);
    frameButtons->addWidget(save);
    frameButtons->addWidget(cancel);
    grid->addLayout(frameButtons, r, 0, 1, 2);

    auto* lists = new QGridLayout;
    auto* available = new QLabel(QStringLiteral("A&vailable Users"), page);
    lists->addWidget(available, 0, 0);
    m_lstuser = new QListWidget(page);
    m_lstuser->setObjectName(QStringLiteral("lstuser"));
    available->setBuddy(m_lstuser);
    connect(m_lstuser, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_model.lstuser.ListIndex = m_lstuser->row(item);
        m_model.lstuser_Click();
    });
    lists->addWidget(m_lstuser, 1, 0, 5, 1);
    lists->addWidget(new QLabel(QStringLiteral("Member Of"), page), 0, 1);
    m_combogrp = new QComboBox(page);
    m_combogrp->setObjectName(QStringLiteral("Combogrp"));
    // Its groups arrive after it is first shown; their names stay whole.
    m_combogrp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_combogrp, &QComboBox::activated, this, [this](int index) { m_model.Combogrp.ListIndex = index; });
    lists->addWidget(m_combogrp, 1, 1);
    m_chkAutoBackup = new QCheckBox(QStringLiteral("Auto Backup"), page);
    m_chkAutoBackup->setObjectName(QStringLiteral("ChkAutoBackup"));
    connect(m_chkAutoBackup, &QCheckBox::clicked, this, [this](bool on) { m_model.ChkAutoBackup.Value = on; });
    lists->addWidget(m_chkAutoBackup, 2, 1);
    auto* apply = button(QStringLiteral("&Apply"), QStringLiteral("CmdAppGroup"), page);
    auto* close = button(QStringLiteral("&Close"), QStringLiteral("CmdDelUser"), page);
    connect(apply, &QPushButton::clicked, this, [this] { m_model.CmdAppGroup_Click(); });
    connect(close, &QPushButton::clicked, this, [this] { m_model.CmdDelUser_Click(); });
    lists->addWidget(apply, 3, 1);
    lists->addWidget(close, 4, 1);
    // The list takes the height the page has to spare; the captions and buttons keep theirs.
    lists->setRowStretch(5, 1);
    layout->addLayout(lists, 1);
    return page;
}

QWidget* SecuritySetupView::buildPasswordPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("User Name :"), page), 0, 0);
    m_lblUserName = new QLabel(page);
    m_lblUserName->setObjectName(QStringLiteral("LblUserName"));
    grid->addWidget(m_lblUserName, 0, 1);
    m_txtOld = box(QStringLiteral("TxtOldPword"), 14, page, true);
    m_txtNew = box(QStringLiteral("TxtNewPword"), 14, page, true);
    m_txtVerify = box(QStringLiteral("TxtPwverify"), 14, page, true);
    const QList<std::pair<QString, QLineEdit*>> boxes = {{QStringLiteral("&Old Password :"), m_txtOld},
                                                         {QStringLiteral("&New Password :"), m_txtNew},
                                                         {QStringLiteral("&Verify :"), m_txtVerify}};
    int row = 1;
    for (const auto& [caption, edit] : boxes) {
        auto* label = new QLabel(caption, page);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row++, 1);
    }
    connect(m_txtOld, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.TxtOldPword.Text = t; });
    connect(m_txtNew, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_model.TxtNewPword.Text = t;
        m_model.TxtNewPword_Change();
    });
    connect(m_txtVerify, &QLineEdit::textEdited, this, [this](const QString& t) {
        m_model.TxtPwverify.Text = t;
        m_model.TxtPwverify_Change();
    });
    m_cmdApplyAccount = button(QStringLiteral("&Apply"), QStringLiteral("CmdApplyAccount"), page);
    auto* cancel = button(QStringLiteral("&Cancel"), QStringLiteral("CmdCancelAccount"), page);
    connect(m_cmdApplyAccount, &QPushButton::clicked, this, [this] { m_model.CmdApplyAccount_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { m_model.CmdCancelAccount_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdApplyAccount);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    return page;
}

void SecuritySetupView::buildRights()
{
    m_frameTV = new QGroupBox(m_host);
    m_frameTV->setObjectName(QStringLiteral("frameTV"));
    auto* layout = new QVBoxLayout(m_frameTV);
    m_tv = new QTreeView(m_frameTV);
    m_tv->setObjectName(QStringLiteral("TV"));
    m_tv->header()->hide();
    m_tvModel = new RightsTreeItemModel(
        m_model.TV, [this](int node, bool checked) { m_model.TV_NodeCheck(node, checked); }, this);
    m_tv->setModel(m_tvModel);
    m_tv->installEventFilter(this);
    // A rebuilt tree opens as the model left it: the root expanded, the rest collapsed.
    connect(m_tvModel, &QAbstractItemModel::modelReset, this, [this] {
        for (int i = 0; i < m_model.TV.count(); ++i)
            if (m_model.TV.node(i).expanded)
                m_tv->expand(m_tvModel->indexOf(i));
    });
    layout->addWidget(m_tv, 1);
    m_cmdSaveRights = button(QStringLiteral("Save"), QStringLiteral("cmdSaveRights"), m_frameTV);
    auto* cancel = button(QStringLiteral("&Cancel"), QStringLiteral("cmdCancelRights"), m_frameTV);
    connect(m_cmdSaveRights, &QPushButton::clicked, this, [this] { m_model.cmdSaveRights_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { m_model.cmdCancelRights_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdSaveRights);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

void SecuritySetupView::buildShortcutKeys()
{
    m_frameSKeys = new QGroupBox(m_host);
    m_frameSKeys->setObjectName(QStringLiteral("FrameSKeys"));
    auto* layout = new QVBoxLayout(m_frameSKeys);
    m_lblSKeys = new QLabel(m_frameSKeys);
    m_lblSKeys->setObjectName(QStringLiteral("lblSKeys"));
    layout->addWidget(m_lblSKeys);
    auto* row = new QHBoxLayout;
    m_txtSKeys = box(QStringLiteral("txtSKeys"), 40, m_frameSKeys);
    m_txtSKeys->installEventFilter(this);
    connect(m_txtSKeys, &QLineEdit::textEdited, this, [this](const QString& t) { m_model.txtSKeys.Text = t; });
    row->addWidget(m_txtSKeys, 1);
    m_cmdSKeys = button(QStringLiteral("Save"), QStringLiteral("cmdSKeys"), m_frameSKeys);
    m_cmdSKeys->installEventFilter(this);
    connect(m_cmdSKeys, &QPushButton::clicked, this, [this] { m_model.cmdSKeys_Click(); });
    row->addWidget(m_cmdSKeys);
    layout->addLayout(row);
    m_grid = new GridView(&m_model.MSFSKeys, m_frameSKeys);
    m_grid->setObjectName(QStringLiteral("MSFSKeys"));
    m_grid->installEventFilter(this);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        m_model.MSFSKeys_DblClick(index.row() + m_model.MSFSKeys.FixedRows());
    });
    layout->addWidget(m_grid, 1);
}

void SecuritySetupView::takeBoxes()
{
    m_model.TxtNUGName.Text = m_txtName->text();
    m_model.TxtPwd.Text = m_txtPwd->text();
    m_model.txtpwdV.Text = m_txtPwdV->text();
    m_model.txtRMN.Text = m_txtRMN->text();
    m_model.txtUEmail.Text = m_txtEmail->text();
}

bool SecuritySetupView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_refreshing)
        return QObject::eventFilter(watched, event);
    if (watched == m_frameAccounts && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        placeUserFrame();
    if (watched == m_frameAccounts || watched == m_frameTV || watched == m_frameSKeys) {
        // Enter and Escape that no control of the own-password page used are the page's, for
        // whichever of its controls has the focus.
        if (watched == m_frameAccounts && event->type() == QEvent::KeyPress
            && m_tabs->currentWidget() == m_passwordPage) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QWidget* focus = QApplication::focusWidget();
            m_model.PasswordPage_KeyDown(focus ? focus->objectName() : QString(), KeyCodes::fromQtKey(key->key()),
                                         KeyCodes::shiftState(key->modifiers()));
        }
        return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    }
    if (event->type() == QEvent::FocusIn) {
        m_model.Scope().setFocusedControl(watched->objectName());
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Shift+Tab move the focus; no control's key handler sees them.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return QObject::eventFilter(watched, event);
    const int code = KeyCodes::fromQtKey(key->key());
    const int shift = KeyCodes::shiftState(key->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        if (watched == m_txtSKeys || watched == m_grid || watched == m_cmdSKeys)
            m_model.SKeys_KeyUp(code);
        return QObject::eventFilter(watched, event);
    }
    if (watched == m_cmbUserName) {
        if (m_model.CmbUserName_KeyDown(code, shift))
            return true;
        return !key->text().isEmpty() && m_model.CmbUserName_KeyPress(key->text().at(0).unicode());
    }
    if (watched == m_tv)
        return m_model.TV_KeyDown(code, shift);
    if (watched == m_txtSKeys) {
        m_model.txtSKeys.Text = m_txtSKeys->text();
        if (m_model.txtSKeys_KeyDown(captureCode(key), shift))
            return true;
        const QString typed = key->text();
        if (code == KeyCodes::vbKeyBack)
            return m_model.txtSKeys_KeyPress(KeyCodes::vbKeyBack);
        return !typed.isEmpty() && typed.at(0).isPrint() && m_model.txtSKeys_KeyPress(typed.at(0).unicode());
    }
    for (QWidget* userBox : {static_cast<QWidget*>(m_txtName), static_cast<QWidget*>(m_txtPwd),
                             static_cast<QWidget*>(m_txtPwdV), static_cast<QWidget*>(m_cmbUserGrp),
                             static_cast<QWidget*>(m_txtRMN), static_cast<QWidget*>(m_txtEmail)}) {
        if (watched != userBox)
            continue;
        return m_model.UserFrame_KeyDown(watched->objectName(), code, shift);
    }
    return QObject::eventFilter(watched, event);
}

void SecuritySetupView::place(QWidget* frame, int left, int top, int width, int height)
{
    if (!m_host)
        return;
    QRect r = frame->geometry();
    if (width > 0 && height > 0)
        r.setSize(QSize(Twips::toPixelsX(width, *m_host), Twips::toPixelsY(height, *m_host)));
    else
        r.setSize(frame->sizeHint());
    r.moveTopLeft(QPoint(Twips::toPixelsX(left, *m_host), Twips::toPixelsY(top, *m_host)));
    frame->setGeometry(r);
}

void SecuritySetupView::refresh()
{
    m_refreshing = true;
    const SecuritySetup& m = m_model;

    m_frameAccounts->setTitle(m.FrameAccounts.Caption);
    place(m_frameAccounts, m.FrameAccounts.Left, m.FrameAccounts.Top, m.FrameAccounts.Width, m.FrameAccounts.Height);
    m_frameAccounts->setVisible(m.FrameAccounts.Visible);
    if (m.FrameAccounts.Visible)
        m_frameAccounts->raise();
    m_tabs->setEnabled(m.SSTab1.Enabled);
    for (int t = 0; t < 2; ++t) {
        m_tabs->setTabVisible(t, m.SSTab1.TabVisible[t]);
        m_tabs->setTabEnabled(t, m.SSTab1.TabEnabled[t]);
    }
    m_tabs->setCurrentIndex(m.SSTab1.Tab);

    fillCombo(m_cmbUserName, m.CmbUserName);
    fillList(m_lstuser, m.lstuser);
    fillCombo(m_combogrp, m.Combogrp);
    fillCombo(m_cmbUserGrp, m.cmbUserGrp);
    m_chkAutoBackup->setChecked(m.ChkAutoBackup.Value);

    m_frameUser->setTitle(m.FrameNewUserGroup.Caption);
    m_frameUser->setVisible(m.FrameNewUserGroup.Visible);
    placeUserFrame();
    setText(m_txtName, m.TxtNUGName.Text);
    setText(m_txtPwd, m.TxtPwd.Text);
    setText(m_txtPwdV, m.txtpwdV.Text);
    setText(m_txtRMN, m.txtRMN.Text);
    setText(m_txtEmail, m.txtUEmail.Text);
    m_chkWebAccess->setChecked(m.ChkWebAccess.Value);

    m_lblUserName->setText(m.LblUserName.Caption);
    setText(m_txtOld, m.TxtOldPword.Text);
    setText(m_txtNew, m.TxtNewPword.Text);
    setText(m_txtVerify, m.TxtPwverify.Text);
    m_cmdApplyAccount->setEnabled(m.CmdApplyAccount.Enabled);

    m_frameTV->setTitle(m.frameTV.Caption);
    place(m_frameTV, m.frameTV.Left, m.frameTV.Top, m.frameTV.Width, m.frameTV.Height);
    m_frameTV->setVisible(m.frameTV.Visible);
    if (m.frameTV.Visible)
        m_frameTV->raise();
    m_cmdSaveRights->setVisible(m.cmdSaveRights.Visible);
    m_cmdSaveRights->setEnabled(m.cmdSaveRights.Enabled);

    m_frameSKeys->setTitle(m.FrameSKeys.Caption);
    place(m_frameSKeys, m.FrameSKeys.Left, m.FrameSKeys.Top, m.FrameSKeys.Width, m.FrameSKeys.Height);
    m_frameSKeys->setVisible(m.FrameSKeys.Visible);
    if (m.FrameSKeys.Visible)
        m_frameSKeys->raise();
    // The caption is the menu button's, access key and all: shown as the button shows it.
    m_lblSKeys->setText(QString(m.lblSKeys.Caption).remove(u'&'));
    setText(m_txtSKeys, m.txtSKeys.Text);
    m_txtSKeys->setCursorPosition(m.txtSKeys.SelStart);

    m_refreshing = false;
    followFocus(m.Scope().focusedControl());
}

void SecuritySetupView::placeUserFrame()
{
    if (!m_frameUser->isVisible())
        return;
    if (QLayout* layout = m_frameAccounts->layout())
        layout->activate();
    // Over the page in front, below the tab strip.
    const QWidget* page = m_tabs->currentWidget() ? m_tabs->currentWidget() : m_usersPage;
    m_frameUser->setGeometry(QRect(page->mapTo(m_frameAccounts, QPoint(0, 0)), page->size()));
    m_frameUser->raise();
}

void SecuritySetupView::followFocus(const QString& controlName)
{
    if (m_refreshing || controlName.isEmpty())
        return;
    for (QWidget* frame : {static_cast<QWidget*>(m_frameAccounts), static_cast<QWidget*>(m_frameTV),
                           static_cast<QWidget*>(m_frameSKeys)}) {
        QWidget* w = frame->objectName() == controlName ? frame : frame->findChild<QWidget*>(controlName);
        if (!w)
            continue;
        if (!w->hasFocus() && w->isVisible())
            w->setFocus();
        return;
    }
}
