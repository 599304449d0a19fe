#include "ui/shell/ReportSelectionView.h"

#include "platform/KeyCodes.h"
#include "shell/frmcname.h"
#include "ui/common/ControlColours.h"
#include "ui/shell/FrameControls.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <array>

namespace {

constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;
constexpr int kCtrl = KeyCodes::vbCtrlMask;

bool modifierOnly(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

bool isFunctionKey(int code)
{
    return code >= KeyCodes::vbKeyF(1) && code <= KeyCodes::vbKeyF(12);
}

} // namespace

ReportSelectionView::ReportSelectionView(frmcname& model, QWidget* host)
    : QWidget(host)
    , m_model(model)
{
    setObjectName(model.FrameSelAcct().Name());
    // A panel of its own over the window, in the program's own colours.
    setAutoFillBackground(true);
    ControlColours::apply(this, QColor(), QColor());

    m_caption = new QLabel(this);
    m_caption->setObjectName(model.lblLedCap.Name());
    m_caption->setAlignment(Qt::AlignCenter);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);

    m_box = new QLineEdit(this);
    m_box->setObjectName(model.TxtLAcctSel.Name());
    m_box->installEventFilter(this);
    connect(m_box, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.TxtLAcctSel.Text = text; });
    const auto takeSelection = [this] {
        if (m_refreshing)
            return;
        TextBox& box = m_model.TxtLAcctSel;
        box.SelStart = m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
        box.SelLength = int(m_box->selectedText().size());
        m_shownSelStart = box.SelStart;
        m_shownSelLength = box.SelLength;
    };
    connect(m_box, &QLineEdit::selectionChanged, this, takeSelection);
    connect(m_box, &QLineEdit::cursorPositionChanged, this, takeSelection);

    m_summary = list(m_model.LstSummery, QStringLiteral("LstSummery"), false);
    m_second = list(m_model.lstSummery2, QStringLiteral("lstSummery2"), false);
    m_detail = list(m_model.LstDetail, QStringLiteral("LstDetail"), true);
    connect(m_summary, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_refreshing || row == m_model.LstSummery.ListIndex)
            return;
        m_model.LstSummery.ListIndex = row;
        m_model.LstSummery_Click();
    });
    connect(m_summary, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_model.LstSummery.ListIndex = m_summary->row(item);
        m_model.LstSummery_DblClick();
    });
    connect(m_second, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_refreshing)
            m_model.lstSummery2.ListIndex = row;
    });
    connect(m_second, &QListWidget::itemDoubleClicked, this, [this] { m_model.lstSummery2_DblClick(); });
    connect(m_detail, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_refreshing)
            m_model.LstDetail.ListIndex = row;
    });
    connect(m_detail, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_refreshing)
            return;
        QList<bool>& marks = m_model.LstDetailSelected;
        marks = QList<bool>(m_detail->count(), false);
        for (int i = 0; i < m_detail->count(); ++i)
            marks[i] = m_detail->item(i)->isSelected();
    });

    m_typing = new QTimer(this);
    m_typing->setSingleShot(true);
    m_typing->setInterval(kTypingPause);
    connect(m_typing, &QTimer::timeout, this, &ReportSelectionView::releaseWaitingKey);

    refresh();
}

QListWidget* ReportSelectionView::list(const ListBox& model, const QString& name, bool multiple)
{
    (void)model;
    auto* l = new QListWidget(this);
    l->setObjectName(name);
    l->setSelectionMode(multiple ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    l->installEventFilter(this);
    return l;
}

void ReportSelectionView::refresh()
{
    m_refreshing = true;
    const frmcname& m = m_model;
    const Frame& frame = m_model.FrameSelAcct();
    FrameControls::place(this, frame);
    FrameControls::place(m_caption, m.lblLedCap);
    m_caption->setText(m.lblLedCap.Caption);
    const TextBox& box = m.TxtLAcctSel;
    FrameControls::place(m_box, box);
    if (m_box->text() != box.Text)
        m_box->setText(box.Text);
    if (box.SelStart != m_shownSelStart || box.SelLength != m_shownSelLength) {
        m_shownSelStart = box.SelStart;
        m_shownSelLength = box.SelLength;
        m_box->setSelection(box.SelStart, box.SelLength);
    }
    showList(m_summary, m.LstSummery, m_summaryTop);
    showList(m_second, m.lstSummery2, m_secondTop);
    showList(m_detail, m.LstDetail, m_detailTop);
    for (int i = 0; i < m_detail->count(); ++i)
        m_detail->item(i)->setSelected(m.LstDetailSelected.value(i));
    // The list the model put in front lies over the others.
    std::array<std::pair<const ListBox*, QListWidget*>, 3> lists{
        {{&m.LstSummery, m_summary}, {&m.lstSummery2, m_second}, {&m.LstDetail, m_detail}}};
    std::stable_sort(lists.begin(), lists.end(),
                     [](const auto& a, const auto& b) { return a.first->StackOrder < b.first->StackOrder; });
    for (const auto& [model, widget] : lists)
        widget->raise();
    setVisible(frame.Visible);
    m_refreshing = false;
}

void ReportSelectionView::showList(QListWidget* widget, const ListBox& model, int& shownTop)
{
    FrameControls::place(widget, model);
    if (FrameControls::setItems(widget, model.Items))
        shownTop = -1;
    if (widget->currentRow() != model.ListIndex) {
        const bool multiple = widget->selectionMode() == QAbstractItemView::MultiSelection;
        if (multiple)
            widget->setCurrentRow(model.ListIndex, QItemSelectionModel::NoUpdate);
        else
            widget->setCurrentRow(model.ListIndex);
        if (model.ListIndex < 0 && !multiple)
            widget->clearSelection();
    }
    if (model.TopIndex != shownTop) {
        shownTop = model.TopIndex;
        if (QListWidgetItem* top = widget->item(model.TopIndex))
            widget->scrollToItem(top, QAbstractItemView::PositionAtTop);
    }
    widget->setVisible(model.Visible);
    widget->setEnabled(model.Enabled);
}

bool ReportSelectionView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || modifierOnly(key->key()))
        return false;
    const int code = KeyCodes::fromQtKey(key->key());
    const int shift = KeyCodes::shiftState(key->modifiers());
    if (watched == m_box) {
        if (event->type() == QEvent::KeyPress)
            return searchBoxKey(code, shift);
        if (key->isAutoRepeat() || code == kKeyUp || code == kKeyDown)
            return false;
        if (code == KeyCodes::vbKeyReturn) {
            releaseWaitingKey();
            m_model.TxtLAcctSel_KeyUp(code, shift);
        } else {
            // Typing: the model hears of the key once the typing pauses.
            m_waiting = true;
            m_waitingCode = code;
            m_waitingShift = shift;
            m_typing->start();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    return listKey(watched, code, shift);
}

bool ReportSelectionView::searchBoxKey(int code, int shift)
{
    const bool acts = code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeyEscape || code == kKeyUp
        || code == kKeyDown || (shift == kCtrl && (code == KeyCodes::vbKeyDelete || code == KeyCodes::vbKeyLetter('M')));
    // A key that acts on the choice finds it as the typing before it left it.
    if (acts)
        releaseWaitingKey();
    if (code == 0)
        return false;
    int keyCode = code;
    m_model.TxtLAcctSel_KeyDown(keyCode, shift);
    // Function keys went on to the window's key handler; the box types the rest.
    return acts || keyCode == 0 || isFunctionKey(code);
}

bool ReportSelectionView::listKey(QObject* watched, int code, int shift)
{
    const bool enterOrEscape = code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeyEscape;
    if (watched == m_summary) {
        if (!enterOrEscape && !(shift == kCtrl && (code == KeyCodes::vbKeyDelete || code == KeyCodes::vbKeyLetter('M'))))
            return false;
        m_model.LstSummery_KeyDown(code, shift);
        return true;
    }
    if (!enterOrEscape)
        return false;
    if (watched == m_second)
        m_model.lstSummery2_KeyDown(code, shift);
    else if (watched == m_detail)
        m_model.LstDetail_KeyDown(code, shift);
    else
        return false;
    return true;
}

void ReportSelectionView::releaseWaitingKey()
{
    m_typing->stop();
    if (!m_waiting)
        return;
    m_waiting = false;
    m_model.TxtLAcctSel_KeyUp(m_waitingCode, m_waitingShift);
}
