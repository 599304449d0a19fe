#include "ui/shell/QueryValueFrameView.h"

#include "platform/KeyCodes.h"
#include "shell/frmcname.h"
#include "ui/common/ControlColours.h"
#include "ui/shell/FrameControls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QueryValueFrameView::QueryValueFrameView(frmcname& model, QWidget* parent)
    : QGroupBox(parent)
    , m_model(model)
{
    setObjectName(model.FrameQr.Name());
    // The frame lies over the company window: solid, in the program's own colours.
    setAutoFillBackground(true);
    ControlColours::apply(this, QColor(), QColor());
    for (size_t i = 0; i < 2; ++i) {
        m_lblQr[i] = new QLabel(this);
        m_lblQr[i]->setObjectName(QStringLiteral("lblQr(%1)").arg(i));
        m_txtQr[i] = new QLineEdit(this);
        m_txtQr[i]->setObjectName(m_model.txtQr[i].Name());
        m_txtQr[i]->installEventFilter(this);
        connect(m_txtQr[i], &QLineEdit::textEdited, this, [this, i](const QString& text) { m_model.txtQr[i].Text = text; });
    }
    m_cmdQr = FrameControls::button(QStringLiteral("&Display"), m_model.CmdQr.Name(), this);
    m_cmdQr->installEventFilter(this);
    connect(m_cmdQr, &QPushButton::clicked, this, [this] { m_model.CmdQr_Click(); });
    installEventFilter(this);
    refresh();
}

void QueryValueFrameView::refresh()
{
    const frmcname& m = m_model;
    FrameControls::place(this, m.FrameQr);
    for (size_t i = 0; i < 2; ++i) {
        const TextBox& box = m.txtQr[i];
        const bool exists = int(i) <= m.txtQrUBound;
        FrameControls::place(m_txtQr[i], box);
        FrameControls::setText(m_txtQr[i], box.Text);
        m_txtQr[i]->setVisible(exists && box.Visible);
        // Each label stands left of its box, on its line.
        FrameControls::place(m_lblQr[i], 120, box.Top, box.Left - 180, box.Height);
        m_lblQr[i]->setText(m.lblQr[i].Caption);
        m_lblQr[i]->setVisible(exists && m.lblQr[i].Visible);
    }
    FrameControls::place(m_cmdQr, m.CmdQr);
    setVisible(m.FrameQr.Visible);
}

bool QueryValueFrameView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this)
        return FrameControls::stopsAtFrame(event);
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = KeyCodes::fromQtKey(key->key());
    const int shift = KeyCodes::shiftState(key->modifiers());
    if (watched == m_cmdQr && code == KeyCodes::vbKeyEscape) {
        m_model.txtQr_KeyDown(0, code, shift);
        return true;
    }
    for (size_t i = 0; i < 2; ++i) {
        if (watched != m_txtQr[i])
            continue;
        QLineEdit* edit = m_txtQr[i];
        TextBox& box = m_model.txtQr[i];
        box.Text = edit->text();
        box.SelStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        box.SelLength = int(edit->selectedText().size());
        if (code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeyEscape) {
            m_model.txtQr_KeyDown(int(i), code, shift);
            return true;
        }
        // Backspace at the start of a box steps back; elsewhere it edits the text.
        if (code == KeyCodes::vbKeyBack && box.SelStart == 0) {
            m_model.txtQr_KeyDown(int(i), code, shift);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}
