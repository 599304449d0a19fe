#include "ui/masters/FrmSetupView.h"

#include "masters/FrmSetup.h"
#include "platform/KeyCodes.h"
#include "ui/common/ButtonEnterKey.h"
#include "ui/common/ControlColours.h"
#include "ui/common/FocusFollower.h"
#include "ui/common/Twips.h"
#include "ui/masters/FrmSetupPageView.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QRect twips(const Control& c, const QWidget& device)
{
    return {Twips::toPixelsX(c.Left, device), Twips::toPixelsY(c.Top, device), Twips::toPixelsX(c.Width, device),
            Twips::toPixelsY(c.Height, device)};
}

// The index in "cmdMenu(3)"; -1 for another name.
int menuIndex(const QObject* widget)
{
    const QString name = widget->objectName();
    if (!name.startsWith(QStringLiteral("cmdMenu(")))
        return -1;
    return name.mid(8, name.size() - 9).toInt();
}

} // namespace

FrmSetupView::FrmSetupView(FrmSetup& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName(model.Name());
    setWindowTitle(model.Caption());
    // Enter presses a focused button here as in every window of the program.
    ButtonEnterKey::install();
    QFont font(QStringLiteral("Verdana"), 9);
    font.setBold(true);
    setFont(font);
    setAutoFillBackground(true);

    m_frameSelect = new QFrame(this);
    m_frameSelect->setObjectName(model.FrameSelect.Name());
    m_frameSelect->setAutoFillBackground(true);
    buildPopUp();
    m_pages = new FrmSetupPageView(model, this);
    connect(m_pages, &FrmSetupPageView::handled, this, &FrmSetupView::refresh);

    m_focus = new FocusFollower(this, m_model);
    connect(&m_model, &FrmSetup::changed, this, &FrmSetupView::refresh);
    connect(&m_model, &FormModel::captionChanged, this, &QWidget::setWindowTitle);
    connect(&m_model, &FrmSetup::moveFocus, this, [this](bool forward) { focusNextPrevChild(forward); });
    refresh();
}

void FrmSetupView::buildPopUp()
{
    m_framePop = new QFrame(this);
    m_framePop->setObjectName(m_model.FramePop.Name());
    m_framePop->setAutoFillBackground(true);
    QFont popFont(QStringLiteral("Verdana"), 10);
    m_lblPopCap = new QLabel(m_framePop);
    m_lblPopCap->setObjectName(m_model.lblPopCap.Name());
    m_lblPopCap->setAlignment(Qt::AlignCenter);
    m_lblPopCap->setAutoFillBackground(true);
    QFont bold = popFont;
    bold.setBold(true);
    m_lblPopCap->setFont(bold);
    ControlColours::apply(m_lblPopCap, QColor(0, 0, 255), Qt::white);
    m_txtFind = new QLineEdit(m_framePop);
    m_txtFind->setObjectName(m_model.TxtFind.Name());
    m_txtFind->setFont(popFont);
    m_lstPop = new QListWidget(m_framePop);
    m_lstPop->setObjectName(m_model.LstPop.Name());
    m_lstPop->setFont(popFont);
    for (QWidget* w : {static_cast<QWidget*>(m_txtFind), static_cast<QWidget*>(m_lstPop)})
        w->installEventFilter(this);
    connect(m_txtFind, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.TxtFind.Text = text; });
    connect(m_lstPop, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_refreshing)
            m_model.LstPop.ListIndex = row;
    });
    connect(m_lstPop, &QListWidget::itemDoubleClicked, this, [this] {
        m_model.LstPop.ListIndex = m_lstPop->currentRow();
        m_model.LstPop_DblClick();
    });
}

QPushButton* FrmSetupView::menuButton(int index)
{
    while (m_cmdMenu.size() <= index) {
        auto* b = new QPushButton(m_frameSelect);
        b->setObjectName(FrmSetup::cmdMenuName(int(m_cmdMenu.size())));
        b->setAutoDefault(false);
        QFont arial(QStringLiteral("Arial"), 9);
        arial.setBold(true);
        b->setFont(arial);
        b->installEventFilter(this);
        const int at = int(m_cmdMenu.size());
        connect(b, &QPushButton::clicked, this, [this, at] { m_model.cmdMenu_Click(at); });
        m_cmdMenu << b;
    }
    return m_cmdMenu[index];
}

void FrmSetupView::refresh()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    ControlColours::apply(this, m_model.BackColor, QColor());
    placeWindow();
    refreshMenu();
    refreshPopUp();
    m_pages->refresh();
    m_refreshing = false;
    m_focus->keepFocus();
}

void FrmSetupView::placeWindow()
{
    // The window's size holds its borders and title bar as the model counts them.
    const QSize inside(Twips::toPixelsX(qMax(0, m_model.Width - 100), *this),
                       Twips::toPixelsY(qMax(0, m_model.Height - 350), *this));
    if (inside.width() > 0 && inside.height() > 0 && size() != inside)
        resize(inside);
    if (const QWidget* main = parentWidget())
        move(main->mapToGlobal(QPoint(Twips::toPixelsX(m_model.Left, *this), Twips::toPixelsY(m_model.Top, *this))));
}

void FrmSetupView::refreshMenu()
{
    const Frame& frame = m_model.FrameSelect;
    m_frameSelect->setGeometry(twips(frame, *this));
    ControlColours::apply(m_frameSelect, frame.BackColor, QColor());
    const QPalette program = QApplication::palette();
    int i = 0;
    for (const ActionButton& m : m_model.cmdMenu) {
        QPushButton* b = menuButton(i++);
        if (b->text() != m.Caption)
            b->setText(m.Caption);
        b->setGeometry(twips(m, *this));
        const QColor back = m.BackColor.isValid() ? m.BackColor : program.color(QPalette::Button);
        QPalette p = b->palette();
        p.setColor(QPalette::Button, back);
        p.setColor(QPalette::ButtonText, ControlColours::readableOn(back, program.color(QPalette::ButtonText)));
        if (p != b->palette())
            b->setPalette(p);
        b->setEnabled(m.Enabled);
        b->setVisible(m.Visible);
    }
    for (qsizetype k = i; k < m_cmdMenu.size(); ++k)
        m_cmdMenu[k]->setVisible(false);
    m_frameSelect->setVisible(frame.Visible);
}

void FrmSetupView::refreshPopUp()
{
    const FrmSetup& m = m_model;
    m_framePop->setGeometry(twips(m.FramePop, *this));
    ControlColours::apply(m_framePop, m.FramePop.BackColor, QColor());
    m_lblPopCap->setGeometry(twips(m.lblPopCap, *this));
    m_lblPopCap->setText(m.lblPopCap.Caption);
    m_txtFind->setGeometry(twips(m.TxtFind, *this));
    if (m_txtFind->text() != m.TxtFind.Text)
        m_txtFind->setText(m.TxtFind.Text);
    m_lstPop->setGeometry(twips(m.LstPop, *this));
    QStringList shown;
    for (int i = 0; i < m_lstPop->count(); ++i)
        shown << m_lstPop->item(i)->text();
    if (shown != m.LstPop.Items) {
        m_lstPop->clear();
        m_lstPop->addItems(m.LstPop.Items);
    }
    m_lstPop->setCurrentRow(m.LstPop.ListIndex);
    if (m.LstPop.HasChoice() && m.LstPop.TopIndex == m.LstPop.ListIndex)
        m_lstPop->scrollToItem(m_lstPop->item(m.LstPop.ListIndex), QAbstractItemView::PositionAtTop);
    m_lstPop->setVisible(m.LstPop.Visible);
    m_framePop->setVisible(m.FramePop.Visible);
}

void FrmSetupView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        m_model.Form_Activate();
    }
    m_focus->keepFocus();
}

bool FrmSetupView::menuKey(int index, int code, int shift)
{
    // Tab moves the focus, Enter and Space press the button; the arrows walk the menu.
    if (code == KeyCodes::vbKeyTab || code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeySpace)
        return false;
    if (code == 38 || code == 40) {
        focusNextPrevChild(code == 40);
        return true;
    }
    m_model.cmdMenu_KeyDown(index, code, shift);
    return code == KeyCodes::vbKeyEscape;
}

bool FrmSetupView::findKey(QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    int code = KeyCodes::fromQtKey(key->key());
    const int shift = KeyCodes::shiftState(key->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        if (!key->isAutoRepeat() && code != 0)
            m_model.TxtFind_KeyUp(code, shift);
        return false;
    }
    const bool handled = code == 38 || code == 40 || code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeyEscape
        || (code == KeyCodes::vbKeyDelete && shift == KeyCodes::vbCtrlMask);
    if (!handled)
        return false;
    m_model.TxtFind_KeyDown(code, shift);
    return true;
}

bool FrmSetupView::listKey(int code, int shift)
{
    if (code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeyEscape
        || (code == KeyCodes::vbKeyDelete && shift == KeyCodes::vbCtrlMask)) {
        m_model.LstPop.ListIndex = m_lstPop->currentRow();
        m_model.LstPop_KeyDown(code, shift);
        return true;
    }
    return false;
}

bool FrmSetupView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QDialog::eventFilter(watched, event);
    if (watched == m_txtFind)
        return findKey(event);
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = KeyCodes::fromQtKey(key->key());
    const int shift = KeyCodes::shiftState(key->modifiers());
    if (code == 0)
        return false;
    if (watched == m_lstPop)
        return listKey(code, shift);
    if (const int index = menuIndex(watched); index >= 0)
        return menuKey(index, code, shift);
    return false;
}

void FrmSetupView::keyPressEvent(QKeyEvent* event)
{
    // What no control took is the window's; Escape steps back through the model, never
    // past it.
    const int code = KeyCodes::fromQtKey(event->key());
    if (code == 0 || code == KeyCodes::vbKeyTab) {
        QDialog::keyPressEvent(event);
        return;
    }
    m_model.PressKey(code, KeyCodes::shiftState(event->modifiers()));
}

void FrmSetupView::reject()
{
    // The close box: the window closes as the model closes it.
    m_model.CloseWindow();
}
