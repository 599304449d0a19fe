#include "ui/shell/TextInvoiceFrameView.h"

#include "platform/KeyCodes.h"
#include "shell/frmcname.h"
#include "ui/common/ControlColours.h"
#include "ui/shell/FrameControls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TextInvoiceFrameView::TextInvoiceFrameView(frmcname& model, QWidget* parent)
    : QGroupBox(parent)
    , m_model(model)
{
    setObjectName(model.FrameTxtFile.Name());
    // The frame lies over the company window: solid, in the program's own colours.
    setAutoFillBackground(true);
    ControlColours::apply(this, QColor(), QColor());
    for (size_t i = 0; i < m_txtTF.size(); ++i) {
        m_lblTF[i] = new QLabel(this);
        m_lblTF[i]->setObjectName(QStringLiteral("lblTF(%1)").arg(i));
        m_txtTF[i] = new QLineEdit(this);
        m_txtTF[i]->setObjectName(m_model.txtTF[i].Name());
        m_txtTF[i]->installEventFilter(this);
        connect(m_txtTF[i], &QLineEdit::textEdited, this, [this, i](const QString& text) { m_model.txtTF[i].Text = text; });
    }
    m_cmdTF = FrameControls::button(QStringLiteral("&Display"), m_model.CmdTF.Name(), this);
    m_cmdTF->installEventFilter(this);
    connect(m_cmdTF, &QPushButton::clicked, this, [this] { m_model.CmdTF_Click(); });
    // Made last, so that a list dropped under its box lies over the boxes below it.
    for (size_t i = 0; i < m_lstTF.size(); ++i) {
        m_lstTF[i] = new QListWidget(this);
        m_lstTF[i]->setObjectName(m_model.LstTF[i].Name());
        m_lstTF[i]->setFocusPolicy(Qt::NoFocus);
        connect(m_lstTF[i], &QListWidget::currentRowChanged, this, [this, i](int row) {
            if (!m_refreshing)
                m_model.LstTF[i].ListIndex = row;
        });
        connect(m_lstTF[i], &QListWidget::itemDoubleClicked, this, [this, i](QListWidgetItem* item) {
            m_model.LstTF[i].ListIndex = m_lstTF[i]->row(item);
            m_model.LstTF_DblClick(int(i));
        });
    }
    installEventFilter(this);
    refresh();
}

void TextInvoiceFrameView::refresh()
{
    m_refreshing = true;
    const frmcname& m = m_model;
    FrameControls::place(this, m.FrameTxtFile);
    setTitle(m.FrameTxtFile.Caption);
    for (size_t i = 0; i < m_txtTF.size(); ++i) {
        const TextBox& box = m.txtTF[i];
        FrameControls::place(m_txtTF[i], box);
        FrameControls::setText(m_txtTF[i], box.Text);
        // Labels stand left of their boxes; "To:" between the two bounds.
        if (i == 3)
            FrameControls::place(m_lblTF[i], box.Left - 280, box.Top + 30, 270, box.Height);
        else
            FrameControls::place(m_lblTF[i], 120, box.Top + 30, box.Left - 160, box.Height);
        m_lblTF[i]->setText(m.lblTF[i].Caption);
    }
    for (size_t i = 0; i < m_lstTF.size(); ++i) {
        const ListBox& list = m.LstTF[i];
        QListWidget* w = m_lstTF[i];
        FrameControls::setItems(w, list.Items);
        FrameControls::place(w, list);
        if (w->currentRow() != list.ListIndex)
            w->setCurrentRow(list.ListIndex);
        if (QListWidgetItem* top = w->item(list.TopIndex))
            w->scrollToItem(top, QAbstractItemView::PositionAtTop);
        w->setVisible(list.Visible);
        if (list.Visible)
            w->raise();
    }
    FrameControls::place(m_cmdTF, m.CmdTF);
    setVisible(m.FrameTxtFile.Visible);
    m_refreshing = false;
}

bool TextInvoiceFrameView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this)
        return FrameControls::stopsAtFrame(event);
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int code = KeyCodes::fromQtKey(key->key());
    const int shift = KeyCodes::shiftState(key->modifiers());
    if (watched == m_cmdTF) {
        if (event->type() == QEvent::KeyPress && code == KeyCodes::vbKeyEscape) {
            m_model.txtTF_KeyDown(0, code, shift);
            return true;
        }
        return QGroupBox::eventFilter(watched, event);
    }
    for (size_t i = 0; i < m_txtTF.size(); ++i) {
        if (watched != m_txtTF[i])
            continue;
        m_model.txtTF[i].Text = m_txtTF[i]->text();
        if (event->type() == QEvent::KeyRelease) {
            if (!key->isAutoRepeat())
                m_model.txtTF_KeyUp(int(i), code, shift);
            return false;
        }
        if (code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeyEscape || code == 38 || code == 40) {
            m_model.txtTF_KeyDown(int(i), code, shift);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}
