#include "ui/shell/MainMenuView.h"

#include "platform/KeyCodes.h"
#include "shell/frmcname.h"
#include "ui/shell/FrameControls.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int kRightButton = 2;

} // namespace

MainMenuView::MainMenuView(frmcname& model, QWidget* parent)
    : QGroupBox(model.FrameMenu().Caption, parent)
    , m_model(model)
{
    setObjectName(model.FrameMenu().Name());
    m_buttonFrame = new QWidget(this);
    m_buttonFrame->setObjectName(model.FrameMnuBtn.Name());
    m_popup = new QMenu(model.mnuRClick.Caption, this);
    m_popup->setObjectName(QStringLiteral("mnuRClick"));
    for (const QString& item : model.mnuRClick.Items)
        m_popup->addAction(item);
}

QPushButton* MainMenuView::buttonAt(int index)
{
    while (m_buttons.size() <= index) {
        const int i = int(m_buttons.size());
        auto* b = new QPushButton(m_buttonFrame);
        b->setObjectName(frmcname::cmdMenuControl(i));
        // Enter belongs to the focused button, never to a default one.
        b->setAutoDefault(false);
        b->setContextMenuPolicy(Qt::DefaultContextMenu);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, i] { m_model.cmdMenu_Click(i); });
        m_buttons.append(b);
    }
    return m_buttons[index];
}

int MainMenuView::indexOf(const QObject* widget) const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i] == widget)
            return i;
    return -1;
}

void MainMenuView::refresh()
{
    const Frame& menu = m_model.FrameMenu();
    const Frame& buttons = m_model.FrameMnuBtn;
    setTitle(menu.Caption);
    FrameControls::place(this, menu);
    FrameControls::place(m_buttonFrame, buttons);
    for (int i = 0; i < m_model.cmdMenu.size(); ++i) {
        const MenuButton& m = m_model.cmdMenu[i];
        QPushButton* b = buttonAt(i);
        if (b->text() != m.Caption)
            b->setText(m.Caption);
        FrameControls::place(b, m.Left, m.Top, m.Width, m.Height);
        // The scheme's menu colour or white, with text that reads on it.
        FrameControls::paintButton(b, m.BackColor);
        b->setVisible(m.Visible);
    }
    for (qsizetype i = m_model.cmdMenu.size(); i < m_buttons.size(); ++i)
        m_buttons[i]->setVisible(false);
    setVisible(menu.Visible);
}

void MainMenuView::popUp(int index, const QPoint& globalPos)
{
    if (!m_model.cmdMenu_MouseDown(index, kRightButton, 0))
        return;
    const QAction* chosen = m_popup->exec(globalPos);
    if (chosen)
        m_model.mnuPopup_Click(int(m_popup->actions().indexOf(chosen)));
}

bool MainMenuView::eventFilter(QObject* watched, QEvent* event)
{
    const int index = indexOf(watched);
    if (index < 0)
        return QGroupBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        popUp(index, menuEvent->globalPos());
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = KeyCodes::fromQtKey(key->key());
        // Tab moves the focus, Enter and Space press the button, as everywhere.
        if (code == 0 || code == KeyCodes::vbKeyTab || code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeySpace)
            return false;
        m_shiftAtPress.insert(code, KeyCodes::shiftState(key->modifiers()));
        m_model.cmdMenu_KeyDown(index, code, KeyCodes::shiftState(key->modifiers()));
        return true;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = KeyCodes::fromQtKey(key->key());
        if (key->isAutoRepeat() || code == 0)
            return false;
        // A combination is the keys held as its key went down: Ctrl let go a moment before
        // the letter still makes Ctrl and the letter.
        const int shift = m_shiftAtPress.value(code, KeyCodes::shiftState(key->modifiers()));
        m_shiftAtPress.remove(code);
        m_model.cmdMenu_KeyUp(index, code, shift);
        // Space presses a button as it goes up.
        return false;
    }
    default:
        return false;
    }
}
