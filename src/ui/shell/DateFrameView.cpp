#include "ui/shell/DateFrameView.h"

#include "platform/KeyCodes.h"
#include "shell/frmcname.h"
#include "ui/common/ControlColours.h"
#include "ui/shell/FrameControls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DateFrameView::DateFrameView(frmcname& model, QWidget* parent)
    : QGroupBox(parent)
    , m_model(model)
{
    setObjectName(model.FrameDate.Name());
    // The frame lies over the company window: solid, in the program's own colours.
    setAutoFillBackground(true);
    ControlColours::apply(this, QColor(), QColor());
    auto* period = new QLabel(QStringLiteral("Period (Date)"), this);
    period->setObjectName(QStringLiteral("Label2(0)"));
    FrameControls::place(period, 120, 300, 2400, 285);
    const std::array<QString, 2> captions{QStringLiteral(" From"), QStringLiteral("To")};
    const std::array<QString, 2> buttons{QStringLiteral("&Ok"), QStringLiteral("Cancel")};
    // Made in the order Tab runs through them: From, To, Ok, Cancel.
    for (size_t i = 0; i < 2; ++i) {
        m_lblDate[i] = new QLabel(captions[i], this);
        m_lblDate[i]->setObjectName(QStringLiteral("lblDate(%1)").arg(i));
        m_txtDate[i] = new QLineEdit(this);
        m_txtDate[i]->setObjectName(m_model.TxtDate[i].Name());
        m_txtDate[i]->installEventFilter(this);
        connect(m_txtDate[i], &QLineEdit::textEdited, this, [this, i](const QString& text) { m_model.TxtDate[i].Text = text; });
    }
    for (size_t i = 0; i < 2; ++i) {
        m_cmdDate[i] = FrameControls::button(buttons[i], m_model.cmdDate[i].Name(), this);
        m_cmdDate[i]->installEventFilter(this);
        connect(m_cmdDate[i], &QPushButton::clicked, this, [this, i] { m_model.cmdDate_Click(int(i)); });
    }
    installEventFilter(this);
    refresh();
}

void DateFrameView::refresh()
{
    const frmcname& m = m_model;
    FrameControls::place(this, m.FrameDate);
    setTitle(m.FrameDate.Caption);
    for (size_t i = 0; i < 2; ++i) {
        const TextBox& box = m.TxtDate[i];
        FrameControls::place(m_txtDate[i], box);
        // Its label stands just left of it, on its line.
        FrameControls::place(m_lblDate[i], box.Left - 520, box.Top + 30, 480, box.Height);
        FrameControls::setText(m_txtDate[i], box.Text);
        FrameControls::place(m_cmdDate[i], m.cmdDate[i]);
    }
    setVisible(m.FrameDate.Visible);
}

bool DateFrameView::eventFilter(QObject* watched, QEvent* event)
{
    // Keys that no control used stop at the frame: the window would take Escape for leaving
    // the company.
    if (watched == this)
        return FrameControls::stopsAtFrame(event);
    for (size_t i = 0; i < 2; ++i) {
        if (watched == m_txtDate[i] && event->type() == QEvent::FocusIn
            && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            m_txtDate[i]->selectAll();
    }
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = KeyCodes::fromQtKey(key->key());
    const int shift = KeyCodes::shiftState(key->modifiers());
    for (size_t i = 0; i < 2; ++i) {
        if (watched == m_txtDate[i] && (code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeyEscape)) {
            m_model.TxtDate[i].Text = m_txtDate[i]->text();
            m_model.TxtDate_KeyDown(int(i), code, shift);
            return true;
        }
        if (watched == m_cmdDate[i] && code == KeyCodes::vbKeyEscape) {
            m_model.cmdDate_Click(1);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}
