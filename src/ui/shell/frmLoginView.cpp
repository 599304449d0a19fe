#include "ui/shell/frmLoginView.h"

#include "platform/KeyCodes.h"
#include "shell/frmLogin.h"
#include "ui/common/ClickLabel.h"
#include "ui/common/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The frames sit this far inside the window, in twips.
constexpr int kFrameOffset = 50;

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Enter belongs to the boxes' own handlers, never to a default button.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* box(const QString& name, QWidget* parent, bool masked = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    if (masked)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

void setText(QLineEdit* e, const QString& text)
{
    if (e->text() != text)
        e->setText(text);
}

} // namespace

frmLoginView::frmLoginView(frmLogin& model, QWidget* parent)
    : QDialog(parent)
    , m_model(model)
{
    setObjectName(model.Name());
    auto* layout = new QVBoxLayout(this);
    const int marginX = Twips::toPixelsX(kFrameOffset, *this);
    const int marginY = Twips::toPixelsY(kFrameOffset, *this);
    layout->setContentsMargins(marginX, marginY, marginX, marginY);
    layout->addWidget(buildLoginFrame());
    layout->addWidget(buildServerFrame());
    layout->addWidget(buildAuthCodeFrame());

    connect(&m_model, &frmLogin::changed, this, &frmLoginView::refresh);
    connect(&m_model, &FocusScope::focusChanged, this, &frmLoginView::followFocus);
    refresh();
}

QFrame* frmLoginView::buildLoginFrame()
{
    m_frameLogin = new QFrame(this);
    m_frameLogin->setObjectName(QStringLiteral("FrameLogin"));
    m_frameLogin->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(m_frameLogin);
    const QStringList labels = {QStringLiteral("SQL Server:"), QStringLiteral("User Name :"), QStringLiteral("Password  :")};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(labels[i], m_frameLogin), i, 0);
        m_txtLogin[i] = box(QStringLiteral("txtLogin(%1)").arg(i), m_frameLogin, i == 2);
        m_txtLogin[i]->installEventFilter(this);
        grid->addWidget(m_txtLogin[i], i, 1, 1, 2);
        connect(m_txtLogin[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            m_model.txtLogin[i].Text = text;
        });
    }
    m_chkWindows = new QCheckBox(QStringLiteral("Use Windows Authentication"), m_frameLogin);
    m_chkWindows->setObjectName(QStringLiteral("chkWindows"));
    m_chkWindows->installEventFilter(this);
    grid->addWidget(m_chkWindows, 3, 1, 1, 2);
    connect(m_chkWindows, &QCheckBox::clicked, this, [this](bool checked) {
        m_model.chkWindows.Value = checked;
        m_model.chkWindows_Click();
    });

    m_lblServerSetup = new ClickLabel(QStringLiteral(" Server Setup"), m_frameLogin);
    m_lblServerSetup->setObjectName(QStringLiteral("lblServerSetup"));
    m_lblServerSetup->setCursor(Qt::PointingHandCursor);
    QPalette link = m_lblServerSetup->palette();
    link.setColor(QPalette::WindowText, QColor(0, 0, 192));
    m_lblServerSetup->setPalette(link);
    connect(m_lblServerSetup, &ClickLabel::clicked, this, [this] { m_model.lblServerSetup_Click(); });
    m_lblQS = new ClickLabel(QStringLiteral("GET SUPPORT"), m_frameLogin);
    m_lblQS->setObjectName(QStringLiteral("lblQS"));
    m_lblQS->setToolTip(QStringLiteral("Double-click for remote support"));
    QFont bold = m_lblQS->font();
    bold.setBold(true);
    m_lblQS->setFont(bold);
    connect(m_lblQS, &ClickLabel::doubleClicked, this, [this] { m_model.lblQS_DblClick(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_lblServerSetup);
    buttons->addWidget(m_lblQS);
    buttons->addStretch(1);
    auto* login = button(QStringLiteral("&Login"), QStringLiteral("cmdLogin(0)"), m_frameLogin);
    auto* cancel = button(QStringLiteral("&Cancel"), QStringLiteral("cmdLogin(1)"), m_frameLogin);
    connect(login, &QPushButton::clicked, this, [this] { m_model.CmdLogin_Click(0); });
    connect(cancel, &QPushButton::clicked, this, [this] { m_model.CmdLogin_Click(1); });
    buttons->addWidget(login);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 0, 1, 3);
    grid->setColumnMinimumWidth(1, Twips::toPixelsX(3400, *this));
    return m_frameLogin;
}

QGroupBox* frmLoginView::buildServerFrame()
{
    m_frameServer = new QGroupBox(m_model.FrameServer.Caption, this);
    m_frameServer->setObjectName(QStringLiteral("FrameServer"));
    auto* layout = new QVBoxLayout(m_frameServer);
    m_lstServer = new QListWidget(m_frameServer);
    m_lstServer->setObjectName(QStringLiteral("lstServer"));
    m_lstServer->installEventFilter(this);
    layout->addWidget(m_lstServer, 1);
    connect(m_lstServer, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_refreshing)
            m_model.lstServer.ListIndex = row;
    });
    connect(m_lstServer, &QListWidget::itemDoubleClicked, this, [this] { m_model.lstServer_DblClick(); });

    m_frameServerAdd = new QGroupBox(m_frameServer);
    m_frameServerAdd->setObjectName(QStringLiteral("FrameServerAdd"));
    auto* grid = new QGridLayout(m_frameServerAdd);
    const QStringList labels = {QStringLiteral("SQL Server:"), QStringLiteral("User Name :"), QStringLiteral("Password  :"),
                                QStringLiteral("Location Code :"), QStringLiteral("Terminal ID :")};
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(new QLabel(labels[i], m_frameServerAdd), i, 0);
        m_txtServer[i] = box(QStringLiteral("txtServer(%1)").arg(i), m_frameServerAdd, i == 2);
        grid->addWidget(m_txtServer[i], i, 1);
        connect(m_txtServer[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            m_model.txtServer[i].Text = text;
        });
    }
    m_cmdSave = button(QStringLiteral("&Save"), QStringLiteral("cmdServer(1)"), m_frameServerAdd);
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { m_model.cmdServer_Click(1); });
    grid->addWidget(m_cmdSave, 5, 1, Qt::AlignRight);
    layout->addWidget(m_frameServerAdd);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* add = button(QStringLiteral("&Add"), QStringLiteral("cmdServer(0)"), m_frameServer);
    auto* exit = button(QStringLiteral("E&xit"), QStringLiteral("cmdServer(2)"), m_frameServer);
    connect(add, &QPushButton::clicked, this, [this] { m_model.cmdServer_Click(0); });
    connect(exit, &QPushButton::clicked, this, [this] { m_model.cmdServer_Click(2); });
    buttons->addWidget(add);
    buttons->addWidget(exit);
    layout->addLayout(buttons);
    return m_frameServer;
}

QFrame* frmLoginView::buildAuthCodeFrame()
{
    m_frameAuthCode = new QFrame(this);
    m_frameAuthCode->setObjectName(QStringLiteral("FrameAuthCode"));
    auto* layout = new QHBoxLayout(m_frameAuthCode);
    layout->addWidget(new QLabel(QStringLiteral("Enter Code:"), m_frameAuthCode));
    m_txtAuthCode = box(QStringLiteral("txtAuthCode"), m_frameAuthCode, true);
    m_txtAuthCode->installEventFilter(this);
    layout->addWidget(m_txtAuthCode, 1);
    connect(m_txtAuthCode, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.txtAuthCode.Text = text; });
    return m_frameAuthCode;
}

void frmLoginView::takeSelection(int index)
{
    QLineEdit* e = m_txtLogin[index];
    TextBox& b = m_model.txtLogin[index];
    b.Text = e->text();
    if (e->hasSelectedText()) {
        b.SelStart = e->selectionStart();
        b.SelLength = int(e->selectedText().size());
    } else {
        b.SelStart = e->cursorPosition();
        b.SelLength = 0;
    }
}

bool frmLoginView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_refreshing)
        return QDialog::eventFilter(watched, event);
    const int loginBox = int(std::find(m_txtLogin.begin(), m_txtLogin.end(), watched) - m_txtLogin.begin());
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = KeyCodes::fromQtKey(key->key());
        const int shift = KeyCodes::shiftState(key->modifiers());
        if (loginBox < 3) {
            takeSelection(loginBox);
            if (m_model.txtLogin_KeyDown(loginBox, code, shift))
                return true;
            if (code == KeyCodes::vbKeyBack && m_model.txtLogin_KeyPress(loginBox, code))
                return true;
        } else if (watched == m_chkWindows) {
            m_model.chkWindows_KeyDown(code, shift);
        } else if (watched == m_lstServer) {
            m_model.lstServer_KeyDown(code, shift);
        } else if (watched == m_txtAuthCode) {
            m_model.txtAuthCode.Text = m_txtAuthCode->text();
            if (m_model.txtAuthCode_KeyDown(code, shift))
                return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        m_model.setFocusedControl(watched->objectName());
        if (loginBox < 3)
            m_model.txtLogin_GotFocus(loginBox);
        else if (watched == m_lstServer)
            m_model.lstServer_GotFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void frmLoginView::refresh()
{
    m_refreshing = true;
    m_frameLogin->setVisible(m_model.FrameLogin.Visible);
    m_frameServer->setVisible(m_model.FrameServer.Visible);
    m_frameServerAdd->setVisible(m_model.FrameServerAdd.Visible);
    m_frameServerAdd->setTitle(m_model.FrameServerAdd.Caption);
    m_frameAuthCode->setVisible(m_model.FrameAuthCode.Visible);

    for (int i = 0; i < 3; ++i) {
        const TextBox& b = m_model.txtLogin[i];
        setText(m_txtLogin[i], b.Text);
        m_txtLogin[i]->setEnabled(b.Enabled);
        if (b.SelLength > 0)
            m_txtLogin[i]->setSelection(b.SelStart, b.SelLength);
    }
    m_chkWindows->setChecked(m_model.chkWindows.Value);
    for (int i = 0; i < 5; ++i)
        setText(m_txtServer[i], m_model.txtServer[i].Text);
    // An entry being edited keeps its password unless a new one is typed.
    m_txtServer[2]->setPlaceholderText(m_model.FrameServerAdd.Caption == u"EDIT" ? QStringLiteral("(unchanged)") : QString());
    m_cmdSave->setEnabled(m_model.cmdServerSave.Enabled);
    setText(m_txtAuthCode, m_model.txtAuthCode.Text);

    QStringList shown;
    for (int i = 0; i < m_lstServer->count(); ++i)
        shown << m_lstServer->item(i)->text();
    if (shown != m_model.lstServer.Items) {
        m_lstServer->clear();
        m_lstServer->addItems(m_model.lstServer.Items);
    }
    m_lstServer->setCurrentRow(m_model.lstServer.ListIndex);

    setMinimumSize(Twips::toPixelsX(m_model.Width, *this), Twips::toPixelsY(m_model.Height, *this));
    const QSize before = size();
    adjustSize();
    if (isVisible() && size() != before)
        placeWindow();
    m_refreshing = false;
    followFocus(m_model.focusedControl());
}

void frmLoginView::followFocus(const QString& controlName)
{
    if (m_refreshing || controlName.isEmpty())
        return;
    auto* w = findChild<QWidget*>(controlName);
    if (!w || w->hasFocus() || !w->isVisibleTo(this))
        return;
    w->setFocus();
}

void frmLoginView::placeWindow()
{
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QSize size = frameGeometry().size();
    if (m_model.WindowPlacement == frmLogin::Placement::CornerAtScreenCentre)
        move(area.left() + area.width() / 2, area.top() + area.height() / 2);
    else
        move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 3);
}

void frmLoginView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    placeWindow();
    // The model's activation puts the focus where it belongs once the window is up.
    QTimer::singleShot(0, this, [this] {
        m_model.Form_Activate();
        followFocus(m_model.focusedControl());
    });
}
