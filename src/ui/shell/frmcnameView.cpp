#include "ui/shell/frmcnameView.h"

#include "platform/KeyCodes.h"
#include "shell/frmcname.h"
#include "ui/common/ControlColours.h"
#include "ui/common/EnterChain.h"
#include "ui/common/FocusFollower.h"
#include "ui/common/Twips.h"
#include "ui/shell/CompanyPasswordEdit.h"
#include "ui/shell/DashboardView.h"
#include "ui/shell/DateFrameView.h"
#include "ui/shell/FrameControls.h"
#include "ui/shell/MainMenuView.h"
#include "ui/shell/MasterMenuView.h"
#include "ui/shell/QueryValueFrameView.h"
#include "ui/shell/ReportSelectionView.h"
#include "ui/shell/SecuritySetupView.h"
#include "ui/shell/TaskPanelView.h"
#include "ui/shell/TextInvoiceFrameView.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

QLineEdit* box(const QString& name, QWidget* parent, bool masked = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (masked) {
        e->setEchoMode(QLineEdit::Password);
        e->setMaxLength(15);
    }
    return e;
}

void setItems(QComboBox* c, const QStringList& items)
{
    QStringList current;
    for (int i = 0; i < c->count(); ++i)
        current << c->itemText(i);
    if (current != items) {
        c->clear();
        c->addItems(items);
    }
}

void bindControl(QWidget* w, const Control& c)
{
    w->setVisible(c.Visible);
    w->setEnabled(c.Enabled);
}

// The keys a box keeps for itself: typing, moving the caret, choosing in a list.
bool isEditingKey(int code, int shift)
{
    if (code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeyEscape)
        return false;
    if (code >= KeyCodes::vbKeyF(1) && code <= KeyCodes::vbKeyF(12))
        return false;
    if ((shift & (KeyCodes::vbCtrlMask | KeyCodes::vbAltMask)) && code >= KeyCodes::vbKeyA && code <= KeyCodes::vbKeyLetter('Z'))
        return code != KeyCodes::vbKeyLetter('R');
    return true;
}

} // namespace

using FrameControls::place;
using FrameControls::setItems;
using FrameControls::setText;

frmcnameView::frmcnameView(frmcname& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(model.Name());
    setAutoFillBackground(true);
    setMinimumSize(Twips::toPixelsX(9000, *this), Twips::toPixelsY(6000, *this));
    m_frameTask = buildTaskFrame();
    m_frameCompany = buildCompanyFrame();
    m_frameButton = buildButtonFrame();
    m_frameNewCompany = buildNewCompanyFrame();
    m_frameInfo = buildInfoFrame();
    m_frameMenu = new MainMenuView(m_model, this);
    m_frameDashB = buildDashboard();
    // Frames lie over the window as solid panels: nothing of the window shows through them.
    for (QWidget* frame : {static_cast<QWidget*>(m_frameCompany), m_frameButton, static_cast<QWidget*>(m_frameNewCompany),
                           static_cast<QWidget*>(m_frameInfo), static_cast<QWidget*>(m_frameMenu),
                           static_cast<QWidget*>(m_frameDashB)})
        frame->setAutoFillBackground(true);
    m_frameMMenu = new MasterMenuView(m_model, this);
    m_frameSelAcct = new ReportSelectionView(m_model, this);
    m_security = new SecuritySetupView(m_model.securitySetup, this);
    m_frameDate = new DateFrameView(m_model, this);
    m_frameQr = new QueryValueFrameView(m_model, this);
    m_frameTxtFile = new TextInvoiceFrameView(m_model, this);

    // The main menu's buttons have the focus under their names in the model, "cmdMenu(index)".
    m_focus = new FocusFollower(this, m_model);
    connect(&m_model, &frmcname::changed, this, &frmcnameView::refresh);
    refresh();
}

QPushButton* frmcnameView::button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Enter belongs to the boxes' own handlers, never to a default button.
    b->setAutoDefault(false);
    b->installEventFilter(this);
    return b;
}

QGroupBox* frmcnameView::buildCompanyFrame()
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("FrameCompany"));
    auto* grid = new QGridLayout(frame);
    for (size_t i = 0; i < m_lblSelCo.size(); ++i) {
        m_lblSelCo[i] = new QLabel(m_model.lblSelCo[i].Caption, frame);
        m_lblSelCo[i]->setObjectName(QStringLiteral("lblSelCo(%1)").arg(i));
    }
    QFont bold = m_lblSelCo[0]->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_lblSelCo[0]->setFont(bold);
    m_lblSelCo[0]->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_lblSelCo[0], 0, 0, 1, 3);

    grid->addWidget(m_lblSelCo[1], 1, 0);
    m_cmbcname = new QComboBox(frame);
    m_cmbcname->setObjectName(QStringLiteral("cmbcname"));
    m_cmbcname->setEditable(true);
    m_cmbcname->setInsertPolicy(QComboBox::NoInsert);
    m_cmbcname->installEventFilter(this);
    m_cmbcname->lineEdit()->installEventFilter(this);
    grid->addWidget(m_cmbcname, 1, 1, 1, 2);
    connect(m_cmbcname->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { m_model.cmbcnameText = text; });
    connect(m_cmbcname, &QComboBox::activated, this, [this](int index) {
        if (m_refreshing)
            return;
        m_model.cmbcname.ListIndex = index;
        m_model.cmbcnameText = m_cmbcname->itemText(index);
        m_model.cmbcname_Click();
    });

    grid->addWidget(m_lblSelCo[3], 2, 0, Qt::AlignTop);
    m_lstfyear = new QListWidget(frame);
    m_lstfyear->setObjectName(QStringLiteral("lstfyear"));
    m_lstfyear->installEventFilter(this);
    grid->addWidget(m_lstfyear, 2, 1, 1, 2);
    connect(m_lstfyear, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_refreshing || row < 0 || row == m_model.lstfyear.ListIndex)
            return;
        m_model.lstfyear.ListIndex = row;
        m_model.lstfyear_Click();
    });

    grid->addWidget(m_lblSelCo[2], 3, 0);
    // The box takes its own keys and focus to the model.
    m_txtpassword = new CompanyPasswordEdit(m_model.passwordBox, frame);
    grid->addWidget(m_txtpassword, 3, 1, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cmdOkAcct = button(QStringLiteral("O&k"), QStringLiteral("cmdOkAcct"), frame);
    m_cmdexitacct = button(QStringLiteral("E&xit"), QStringLiteral("cmdexitacct"), frame);
    connect(m_cmdOkAcct, &QPushButton::clicked, this, [this] { m_model.cmdOkAcct_Click(); });
    connect(m_cmdexitacct, &QPushButton::clicked, this, [this] { m_model.cmdexitacct_Click(); });
    buttons->addWidget(m_cmdOkAcct);
    buttons->addWidget(m_cmdexitacct);
    grid->addLayout(buttons, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* frmcnameView::buildButtonFrame()
{
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("FrameButton"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    m_cmdSecuritySetup = button(QStringLiteral("&Security Setup"), QStringLiteral("CmdSecuritySetup"), frame);
    m_cmdutility = button(QStringLiteral("&Utilities"), QStringLiteral("cmdutility"), frame);
    m_cmdAdd = button(QStringLiteral("&Add Company"), QStringLiteral("cmdAdd"), frame);
    m_cmddel = button(QStringLiteral("&Delete Company"), QStringLiteral("cmddel"), frame);
    m_cmdedit = button(QStringLiteral("&Edit Company"), QStringLiteral("cmdedit"), frame);
    for (QPushButton* b : {m_cmdSecuritySetup, m_cmdutility, m_cmdAdd, m_cmddel, m_cmdedit})
        row->addWidget(b);
    // A user who sees only some of the buttons sees them at their own size.
    row->addStretch(1);
    connect(m_cmdSecuritySetup, &QPushButton::clicked, this, [this] { m_model.CmdSecuritySetup_Click(); });
    connect(m_cmdAdd, &QPushButton::clicked, this, [this] { m_model.cmdAdd_Click(); });
    connect(m_cmdedit, &QPushButton::clicked, this, [this] { m_model.cmdedit_Click(); });
    connect(m_cmddel, &QPushButton::clicked, this, [this] { m_model.cmddel_Click(); });
    connect(m_cmdutility, &QPushButton::clicked, this, [this] { m_model.cmdutility_Click(); });
    return frame;
}

QGroupBox* frmcnameView::buildNewCompanyFrame()
{
    auto* frame = new QGroupBox(m_model.frameNewCompany.Caption, this);
    frame->setObjectName(QStringLiteral("frameNewCompany"));
    auto* form = new QFormLayout(frame);
    m_txtcname = box(QStringLiteral("txtcname"), frame);
    m_txtcname->setMaxLength(70);
    m_txtFYFrom = box(QStringLiteral("txtFYFrom"), frame);
    m_txtFYTo = box(QStringLiteral("txtFYTo"), frame);
    for (QLineEdit* e : {m_txtFYFrom, m_txtFYTo})
        e->setInputMask(QStringLiteral("99/99/9999"));
    m_txtnewpw = box(QStringLiteral("txtnewpw"), frame, true);
    m_txtpwvalidate = box(QStringLiteral("txtpwvalidate"), frame, true);
    m_txtupw = box(QStringLiteral("txtupw"), frame, true);
    m_cmbEvaluation = new QComboBox(frame);
    m_cmbEvaluation->setObjectName(QStringLiteral("cmbEvaluation"));
    m_cmbBackup = new QComboBox(frame);
    m_cmbBackup->setObjectName(QStringLiteral("cmbBackup"));
    form->addRow(QStringLiteral("Company Name :"), m_txtcname);
    form->addRow(QStringLiteral("Year From :"), m_txtFYFrom);
    form->addRow(QStringLiteral("Year To :"), m_txtFYTo);
    form->addRow(QStringLiteral("Password :"), m_txtnewpw);
    form->addRow(QStringLiteral("Confirm Password :"), m_txtpwvalidate);
    form->addRow(QStringLiteral("User Password :"), m_txtupw);
    form->addRow(QStringLiteral("Stock Valuation :"), m_cmbEvaluation);
    form->addRow(QStringLiteral("Auto Backup :"), m_cmbBackup);
    const auto bind = [this](QLineEdit* e, TextBox& model) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [&model](const QString& text) { model.Text = text; });
    };
    bind(m_txtcname, m_model.txtcname);
    bind(m_txtFYFrom, m_model.txtFYFrom);
    bind(m_txtFYTo, m_model.txtFYTo);
    bind(m_txtnewpw, m_model.txtnewpw);
    bind(m_txtpwvalidate, m_model.txtpwvalidate);
    bind(m_txtupw, m_model.txtupw);
    for (QComboBox* c : {m_cmbEvaluation, m_cmbBackup})
        c->installEventFilter(this);
    connect(m_cmbEvaluation, &QComboBox::activated, this, [this](int i) { m_model.cmbEvaluation.ListIndex = i; });
    connect(m_cmbBackup, &QComboBox::activated, this, [this](int i) { m_model.cmbBackup.ListIndex = i; });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* save = button(QStringLiteral("&Save"), QStringLiteral("cmdok"), frame);
    auto* cancel = button(QStringLiteral("&Cancel"), QStringLiteral("cmdcancel"), frame);
    connect(save, &QPushButton::clicked, this, [this] { m_model.cmdok_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { m_model.cmdcancel_Click(); });
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    return frame;
}

QGroupBox* frmcnameView::buildInfoFrame()
{
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("FrameInfo"));
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 5; ++i) {
        m_lblInfo[size_t(i)] = new QLabel(m_model.lblInfo[size_t(i)].Caption + QStringLiteral(" :"), frame);
        m_lblInfo[size_t(i)]->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
        m_lblInfoVal[size_t(i)] = new QLabel(frame);
        m_lblInfoVal[size_t(i)]->setObjectName(QStringLiteral("lblInfoVal(%1)").arg(i));
        QFont bold = m_lblInfoVal[size_t(i)]->font();
        bold.setBold(true);
        m_lblInfoVal[size_t(i)]->setFont(bold);
        grid->addWidget(m_lblInfo[size_t(i)], i, 0);
        grid->addWidget(m_lblInfoVal[size_t(i)], i, 1);
    }
    grid->setColumnStretch(1, 1);
    return frame;
}

QGroupBox* frmcnameView::buildDashboard()
{
    m_dashboard = new DashboardView(m_model, this);
    return m_dashboard;
}

QWidget* frmcnameView::buildTaskFrame()
{
    m_taskPanel = new TaskPanelView(m_model, this);
    return m_taskPanel;
}

void frmcnameView::refresh()
{
    m_refreshing = true;
    const frmcname& m = m_model;
    showColours();

    // Company selection.
    place(m_frameCompany, m.FrameCompany.Left, m.FrameCompany.Top, m.FrameCompany.Width, m.FrameCompany.Height);
    m_frameCompany->setVisible(m.FrameCompany.Visible);
    m_frameCompany->setEnabled(m.FrameCompany.Enabled);
    m_frameButton->setEnabled(m.FrameCompany.Enabled);
    place(m_frameButton, m.FrameButton.Left, m.FrameButton.Top, m.FrameButton.Width, m.FrameButton.Height);
    // The buttons keep their captions whole whatever the desktop's font.
    m_frameButton->resize(qMax(m_frameButton->width(), m_frameButton->sizeHint().width()),
                          qMax(m_frameButton->height(), m_frameButton->sizeHint().height()));
    m_frameButton->setVisible(m.FrameCompany.Visible && m.FrameButton.Visible);
    m_lblSelCo[0]->setText(m.lblSelCo[0].Caption);
    setItems(m_cmbcname, m.cmbcname.Items);
    if (m_cmbcname->currentIndex() != m.cmbcname.ListIndex)
        m_cmbcname->setCurrentIndex(m.cmbcname.ListIndex);
    if (m_cmbcname->currentText() != m.cmbcnameText)
        m_cmbcname->setEditText(m.cmbcnameText);
    setItems(m_lstfyear, m.lstfyear.Items);
    if (m_lstfyear->currentRow() != m.lstfyear.ListIndex)
        m_lstfyear->setCurrentRow(m.lstfyear.ListIndex);
    bindControl(m_cmdOkAcct, m.cmdOkAcct);
    bindControl(m_cmdexitacct, m.cmdexitacct);
    bindControl(m_cmdSecuritySetup, m.CmdSecuritySetup);
    bindControl(m_cmdutility, m.cmdutility);
    bindControl(m_cmdAdd, m.cmdAdd);
    bindControl(m_cmddel, m.cmddel);
    bindControl(m_cmdedit, m.cmdedit);

    // New company.
    const Frame& nc = m.frameNewCompany;
    place(m_frameNewCompany, nc.Left, nc.Top, nc.Width, nc.Height);
    m_frameNewCompany->setVisible(nc.Visible);
    setText(m_txtcname, m.txtcname.Text);
    setText(m_txtFYFrom, m.txtFYFrom.Text);
    setText(m_txtFYTo, m.txtFYTo.Text);
    setText(m_txtnewpw, m.txtnewpw.Text);
    setText(m_txtpwvalidate, m.txtpwvalidate.Text);
    setText(m_txtupw, m.txtupw.Text);
    setItems(m_cmbEvaluation, m.cmbEvaluation.Items);
    m_cmbEvaluation->setCurrentIndex(m.cmbEvaluation.ListIndex);
    setItems(m_cmbBackup, m.cmbBackup.Items);
    m_cmbBackup->setCurrentIndex(m.cmbBackup.ListIndex);

    // The open company.
    frmcname& w = m_model;
    const Frame& task = w.FrameTask();
    place(m_frameTask, task.Left, task.Top, qMax(task.Width, m.Width), task.Height);
    m_frameTask->setVisible(task.Visible);
    m_taskPanel->refresh();
    const Frame& info = w.FrameInfo();
    place(m_frameInfo, info.Left, info.Top, info.Width, info.Height);
    m_frameInfo->setVisible(info.Visible);
    for (size_t i = 0; i < m_lblInfoVal.size(); ++i)
        m_lblInfoVal[i]->setText(m.lblInfoVal[i].Caption);
    m_frameMenu->refresh();
    const Frame& dash = w.FrameDashB();
    place(m_frameDashB, dash.Left, dash.Top, dash.Width, dash.Height);
    m_frameDashB->setVisible(dash.Visible);
    m_frameDashB->setFlat(m.FrameDashBBorder == 0);
    // The users and rights frames lie over the company window's own.
    m_security->refresh();
    m_dashboard->refresh();
    m_frameMMenu->refresh();
    m_frameSelAcct->refresh();
    m_frameDate->refresh();
    m_frameQr->refresh();
    m_frameTxtFile->refresh();
    m_refreshing = false;
    // A control the model gave the focus to while its frame was still hidden gets it now.
    m_focus->keepFocus();
}

void frmcnameView::showColours()
{
    frmcname& m = m_model;
    // Only the window and the controls the model colours wear its colours; the others,
    // among them the users and rights frames over the window, keep the program's own.
    ControlColours::apply(this, m.WindowBackColor, m.WindowForeColor);
    ControlColours::apply(m_frameCompany, m.FrameCompany.BackColor, m.FrameCompany.ForeColor);
    ControlColours::apply(m_frameButton, m.FrameButton.BackColor, m.FrameButton.ForeColor);
    ControlColours::apply(m_frameNewCompany, m.frameNewCompany.BackColor, m.frameNewCompany.ForeColor);
    ControlColours::apply(m_frameInfo, m.FrameInfo().BackColor, m.FrameInfo().ForeColor);
    ControlColours::apply(m_frameMenu, m.FrameMenu().BackColor, m.FrameMenu().ForeColor);
    ControlColours::apply(m_frameDashB, m.FrameDashB().BackColor, m.FrameDashB().ForeColor);
    ControlColours::apply(m_frameTask, m.FrameTask().BackColor, m.FrameTask().ForeColor);
    for (size_t i = 0; i < m_lblSelCo.size(); ++i)
        ControlColours::apply(m_lblSelCo[i], ControlColours::behind(m_frameCompany),
                              m.lblSelCo[i].ForeColor.isValid() ? m.lblSelCo[i].ForeColor
                                                                : m_frameCompany->palette().color(QPalette::WindowText));
}

void frmcnameView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The company window fills the main window's area, without a frame of its own.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) {
        sub->setWindowFlags(Qt::FramelessWindowHint);
        sub->showMaximized();
    }
    if (!m_activated) {
        m_activated = true;
        m_model.Form_Activate();
        m_focus->keepFocus();
    }
}

void frmcnameView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_model.Width = qRound(width() * 1440.0 / logicalDpiX());
    m_model.Height = qRound(height() * 1440.0 / logicalDpiY());
    m_model.PlaceFrames();
    refresh();
}

void frmcnameView::keyPressEvent(QKeyEvent* event)
{
    const int code = KeyCodes::fromQtKey(event->key());
    if (code == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_model.Form_KeyDown(code, KeyCodes::shiftState(event->modifiers()));
}

bool frmcnameView::eventFilter(QObject* watched, QEvent* event)
{
    // Which control has the focus reaches the model through the focus follower.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Shift+Tab move the focus; no control's key handler sees them.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const int code = KeyCodes::fromQtKey(key->key());
    const int shift = KeyCodes::shiftState(key->modifiers());
    if (code == 0)
        return false;
    const bool inCombo = watched == m_cmbcname || watched == m_cmbcname->lineEdit();
    // A list or box keeps the keys it edits or moves with; the rest are the window's.
    if (isEditingKey(code, shift)
        && (inCombo || qobject_cast<QLineEdit*>(watched) || qobject_cast<QComboBox*>(watched) || watched == m_lstfyear))
        return false;
    if (inCombo) {
        // The typed text and the entry chosen with the arrows are the model's before Enter.
        m_model.cmbcnameText = m_cmbcname->currentText();
        if (m_cmbcname->currentIndex() != m_model.cmbcname.ListIndex && m_cmbcname->currentIndex() >= 0) {
            m_model.cmbcname.ListIndex = m_cmbcname->currentIndex();
            m_model.cmbcname_Click();
        }
        m_model.cmbcname_KeyDown(code, shift);
    } else if (watched == m_lstfyear) {
        m_model.lstfyear_KeyDown(code, shift);
    } else if (code == KeyCodes::vbKeyReturn && EnterChain::moveOn(qobject_cast<QWidget*>(watched))) {
        // The fields of the "New Company" frame: on to the next one, and at last to Save.
    } else if (qobject_cast<QPushButton*>(watched) && (code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeySpace)) {
        return false;  // a button's own press
    } else {
        m_model.button_KeyDown(code, shift);
    }
    return true;
}
