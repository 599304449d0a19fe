#include "ui/masters/FrmSetupPageView.h"

#include "masters/FrmSetup.h"
#include "platform/KeyCodes.h"
#include "ui/common/ControlColours.h"
#include "ui/common/EnterChain.h"
#include "ui/common/GridView.h"
#include "ui/common/Twips.h"
#include "ui/masters/FieldEdit.h"
#include "ui/masters/FrmSetupFieldKeys.h"
#include "ui/masters/FrmSetupLookupLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The model's place of a control in pixels; `whole` where the page has not placed it.
QRect placeOf(const Control& c, const QWidget& device, const QRect& whole = {})
{
    if (c.Width <= 0 || c.Height <= 0)
        return whole;
    return {Twips::toPixelsX(c.Left, device), Twips::toPixelsY(c.Top, device), Twips::toPixelsX(c.Width, device),
            Twips::toPixelsY(c.Height, device)};
}

// The index in "Cmd(3)" for the array `array`; -1 for another name.
int indexIn(const QObject* widget, const QString& array)
{
    const QString name = widget->objectName();
    if (!name.startsWith(array + u'(') || !name.endsWith(u')'))
        return -1;
    bool ok = false;
    const int index = name.mid(array.size() + 1, name.size() - array.size() - 2).toInt(&ok);
    return ok ? index : -1;
}

void setText(QLineEdit* e, const QString& text)
{
    if (e->text() != text)
        e->setText(text);
}

// An entry field in the back colour its form gives it (white while it has the focus), its
// text readable on it whatever the colour scheme.
void paintEntry(QLineEdit* e, const QColor& back)
{
    const QPalette program = QApplication::palette(e);
    const QColor base = back.isValid() ? back : program.color(QPalette::Base);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, ControlColours::readableOn(base, program.color(QPalette::Text)));
    if (p != e->palette())
        e->setPalette(p);
}

} // namespace

FrmSetupPageView::FrmSetupPageView(FrmSetup& model, QWidget* host) : QObject(host), m_model(model), m_host(host)
{
    m_keys = new FrmSetupFieldKeys(model, this);
    connect(m_keys, &FrmSetupFieldKeys::handled, this, &FrmSetupPageView::handled);
    buildList();
    buildPage();
    buildSubFrames();
}

void FrmSetupPageView::buildList()
{
    m_frameList = new QGroupBox(m_host);
    m_frameList->setObjectName(m_model.FrameList.Name());
    m_frameList->setAutoFillBackground(true);
    m_lblListCap = new QLabel(m_frameList);
    m_lblListCap->setObjectName(m_model.lblListCap.Name());
    m_msfList = new GridView(&m_model.MSFList.grid, m_frameList);
    m_msfList->setObjectName(m_model.MSFList.Name());
    m_msfList->installEventFilter(this);
    connect(m_msfList, &QAbstractItemView::doubleClicked, this, [this] { m_model.MSFList_DblClick(0); });
}

void FrmSetupPageView::buildPage()
{
    m_frame1 = new QGroupBox(m_host);
    m_frame1->setObjectName(m_model.Frame1.Name());
    m_frame1->setAutoFillBackground(true);
    m_frameBtn = new QWidget(m_host);
    m_frameBtn->setObjectName(m_model.FrameBtn.Name());
    m_lists = new FrmSetupLookupLists(m_model, m_frame1, m_keys);
    connect(m_lists, &FrmSetupLookupLists::handled, this, &FrmSetupPageView::handled);
}

void FrmSetupPageView::buildSubFrames()
{
    m_frameMSF = new QGroupBox(m_frame1);
    m_frameMSF->setObjectName(m_model.FrameMSF.Name());
    m_frameMSF->setAutoFillBackground(true);
    for (size_t i = 0; i < m_cmsf.size(); ++i) {
        m_cmsf[i] = new GridView(&m_model.CMSF[i].grid, m_frameMSF);
        m_cmsf[i]->setObjectName(m_model.CMSF[i].Name());
        m_cmsf[i]->installEventFilter(this);
    }
    for (size_t i = 0; i < m_lblQty.size(); ++i) {
        m_lblQty[i] = new QLabel(m_frameMSF);
        m_lblQty[i]->setObjectName(m_model.lblQty[i].Name());
        m_labelMSF[i] = new QLabel(m_frameMSF);
        m_labelMSF[i]->setObjectName(m_model.LabelMSF[i].Name());
    }
    m_frameS = new QGroupBox(m_frame1);
    m_frameS->setObjectName(m_model.FrameS.Name());
    m_frameS->setAutoFillBackground(true);
    m_framePic = new QGroupBox(m_frame1);
    m_framePic->setObjectName(m_model.FramePic.Name());
    m_framePic->setAutoFillBackground(true);
    m_picItem = new QLabel(m_framePic);
    m_picItem->setObjectName(QStringLiteral("picItem"));
    m_picItem->setScaledContents(true);
    m_frameFileDoc = new QGroupBox(QStringLiteral("Documents Attached"), m_frame1);
    m_frameFileDoc->setObjectName(m_model.FrameFileDoc.Name());
    m_frameFileDoc->setAutoFillBackground(true);
    m_fileDoc = new QListWidget(m_frameFileDoc);
    m_fileDoc->setObjectName(m_model.FileDoc.Name());
}

FieldEdit* FrmSetupPageView::field(QList<FieldEdit*>& pool, const QString& array, int index, QWidget* parent)
{
    while (pool.size() <= index) {
        auto* e = new FieldEdit(parent);
        e->setObjectName(QStringLiteral("%1(%2)").arg(array).arg(pool.size()));
        QList<FieldEdit*>* owner = &pool;
        const int at = int(pool.size());
        if (owner == &m_txtSet2) {
            e->installEventFilter(this);
            connect(e, &QLineEdit::textEdited, this, [this, at](const QString& text) {
                if (at < int(m_model.TxtSet2.size()))
                    m_model.TxtSet2[size_t(at)].Text = text;
            });
        } else {
            // The form's fields: their keys and their changes are the form's to handle.
            e->installEventFilter(m_keys);
            connect(e, &QLineEdit::textEdited, this, [this, e] { m_keys->takeText(e); });
        }
        pool << e;
    }
    return pool[index];
}

void FrmSetupPageView::showField(FieldEdit* e, const FieldBox& f)
{
    setText(e, f.Text);
    // A selection the form made (a field selected as it gets the focus) shows; one the user
    // made with the mouse since stays until the form makes another.
    if (f.SelStart != e->agreedStart || f.SelLength != e->agreedLength) {
        const int start = qBound(0, f.SelStart, int(e->text().size()));
        e->select(start, qBound(0, f.SelLength, int(e->text().size()) - start));
        e->agreedStart = f.SelStart;
        e->agreedLength = f.SelLength;
    }
    e->setReadOnly(f.Locked);
    e->setEnabled(f.Enabled);
    paintEntry(e, f.BackColor);
}

QLabel* FrmSetupPageView::label(QList<QLabel*>& pool, const QString& array, int index, QWidget* parent)
{
    while (pool.size() <= index) {
        auto* l = new QLabel(parent);
        l->setObjectName(QStringLiteral("%1(%2)").arg(array).arg(pool.size()));
        pool << l;
    }
    return pool[index];
}

QPushButton* FrmSetupPageView::commandButton(int index)
{
    while (m_cmd.size() <= index) {
        auto* b = new QPushButton(m_frameBtn);
        const int at = int(m_cmd.size());
        b->setObjectName(QStringLiteral("Cmd(%1)").arg(at));
        b->setAutoDefault(false);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, at] { m_model.Cmd_Click(at); });
        m_cmd << b;
    }
    return m_cmd[index];
}

QPushButton* FrmSetupPageView::subFrameButton(int index)
{
    while (m_cmdF.size() <= index) {
        auto* b = new QPushButton(m_frame1);
        const int at = int(m_cmdF.size());
        b->setObjectName(QStringLiteral("CmdF(%1)").arg(at));
        b->setAutoDefault(false);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, [this, at] { m_model.CmdF_Click(at); });
        m_cmdF << b;
    }
    return m_cmdF[index];
}

QCheckBox* FrmSetupPageView::checkBox(int index)
{
    while (m_chk.size() <= index) {
        auto* c = new QCheckBox(m_frame1);
        const int at = int(m_chk.size());
        c->setObjectName(QStringLiteral("Chk(%1)").arg(at));
        c->installEventFilter(m_keys);
        connect(c, &QCheckBox::clicked, this, [this, at](bool checked) {
            if (at >= int(m_model.Chk.size()))
                return;
            m_model.Chk[size_t(at)].Value = checked;
            m_model.Chk_Click(at);
        });
        m_chk << c;
    }
    return m_chk[index];
}

void FrmSetupPageView::refresh()
{
    refreshList();
    refreshPage();
    refreshButtons();
    refreshSubFrames();
}

void FrmSetupPageView::refreshList()
{
    const QWidget& device = *m_host;
    // Room is left at the foot of the window for the command buttons.
    const QRect whole = m_host->rect().adjusted(0, 0, 0, -36);
    m_frameList->setGeometry(placeOf(m_model.FrameList, device, whole));
    m_frameList->setTitle(m_model.FrameList.Caption);
    m_lblListCap->setText(m_model.lblListCap.Caption);
    const QRect inside = m_frameList->contentsRect().adjusted(4, 4, -4, -4);
    const QRect captionRow(inside.left(), inside.top(), inside.width(), 20);
    m_lblListCap->setGeometry(placeOf(m_model.lblListCap, device, captionRow));
    m_msfList->setGeometry(placeOf(m_model.MSFList, device, inside.adjusted(0, 24, 0, 0)));
    m_msfList->setVisible(m_model.MSFList.Visible);
    m_frameList->setVisible(m_model.FrameList.Visible);
}

void FrmSetupPageView::refreshPage()
{
    const FrmSetup& m = m_model;
    const QWidget& device = *m_host;
    m_frame1->setGeometry(placeOf(m.Frame1, device, m_host->rect().adjusted(0, 0, 0, -36)));
    m_frame1->setTitle(m.Frame1.Caption);
    m_frame1->setEnabled(m.Frame1.Enabled);
    ControlColours::apply(m_frame1, m.Frame1.BackColor, m.Frame1.ForeColor);
    int i = 0;
    for (const Label& l : m.Lbl) {
        QLabel* w = label(m_lbl, QStringLiteral("Lbl"), i++, m_frame1);
        w->setText(l.Caption);
        w->setGeometry(placeOf(l, device));
        w->setVisible(l.Visible && l.Width > 0);
    }
    for (qsizetype k = i; k < m_lbl.size(); ++k)
        m_lbl[k]->hide();
    i = 0;
    for (const FieldBox& f : m.TxtSet) {
        FieldEdit* e = field(m_txtSet, QStringLiteral("TxtSet"), i++, m_frame1);
        showField(e, f);
        e->setGeometry(placeOf(f, device));
        e->setVisible(f.Visible && f.Width > 0);
    }
    for (qsizetype k = i; k < m_txtSet.size(); ++k)
        m_txtSet[k]->hide();
    i = 0;
    for (const Label& l : m.Lbl2) {
        QLabel* w = label(m_lbl2, QStringLiteral("Lbl2"), i++, m_frame1);
        w->setText(l.Caption);
        w->setGeometry(placeOf(l, device));
        w->setVisible(l.Visible && l.Width > 0);
    }
    i = 0;
    for (const FieldBox& f : m.TxtSet2) {
        FieldEdit* e = field(m_txtSet2, QStringLiteral("TxtSet2"), i++, m_frame1);
        setText(e, f.Text);
        e->setReadOnly(f.Locked);
        e->setGeometry(placeOf(f, device));
        e->setVisible(f.Visible && f.Width > 0);
    }
    for (qsizetype k = i; k < m_txtSet2.size(); ++k)
        m_txtSet2[k]->hide();
    i = 0;
    for (const SubFrameButton& b : m.CmdF) {
        QPushButton* w = subFrameButton(i++);
        w->setText(b.Caption);
        w->setEnabled(b.Enabled);
        w->setGeometry(placeOf(b, device));
        w->setVisible(b.Visible && b.Width > 0);
    }
    for (qsizetype k = i; k < m_cmdF.size(); ++k)
        m_cmdF[k]->hide();
    i = 0;
    for (const CheckField& c : m.Chk) {
        QCheckBox* w = checkBox(i++);
        // Captions are the company's words: an "&" in them is shown, never a shortcut.
        w->setText(QString(c.Caption).replace(u'&', QStringLiteral("&&")));
        w->setChecked(c.Value);
        w->setEnabled(c.Enabled);
        w->setGeometry(placeOf(c, device));
        w->setVisible(c.Visible && c.Width > 0);
        // The box with the focus wears its highlight colour (Chk_GotFocus).
        ControlColours::apply(w, c.BackColor.isValid() ? c.BackColor : m.Frame1.BackColor, m.Frame1.ForeColor);
    }
    for (qsizetype k = i; k < m_chk.size(); ++k)
        m_chk[k]->hide();
    // Tab and Enter walk the page's check boxes, then its fields, then its buttons.
    QList<QWidget*> order;
    for (qsizetype k = 0; k < qsizetype(m.Chk.size()); ++k)
        order << m_chk[k];
    for (qsizetype k = 0; k < qsizetype(m.TxtSet.size()); ++k)
        order << m_txtSet[k];
    for (qsizetype k = 0; k < qsizetype(m.TxtSet2.size()); ++k)
        order << m_txtSet2[k];
    for (qsizetype k = 0; k < qsizetype(m.CmdF.size()); ++k)
        order << m_cmdF[k];
    for (qsizetype k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
    m_lists->refresh();
    m_frame1->setVisible(m.Frame1.Visible);
}

void FrmSetupPageView::refreshButtons()
{
    const FrmSetup& m = m_model;
    const QWidget& device = *m_host;
    // Buttons a page has not placed stand in a row along the window's foot.
    const int rowHeight = 30;
    const QRect foot(0, m_host->height() - rowHeight - 4, m_host->width(), rowHeight);
    m_frameBtn->setGeometry(placeOf(m.FrameBtn, device, foot));
    int x = 4;
    int i = 0;
    for (const CommandButton& b : m.Cmd) {
        QPushButton* w = commandButton(i++);
        w->setText(b.Caption);
        w->setEnabled(b.Enabled);
        const int width = qMax(90, w->sizeHint().width());
        w->setGeometry(placeOf(b, device, QRect(x, 2, width, rowHeight - 4)));
        x += width + 6;
        w->setVisible(b.Visible);
    }
    for (qsizetype k = i; k < m_cmd.size(); ++k)
        m_cmd[k]->hide();
    // The command buttons serve the page and the list of all records.
    m_frameBtn->setVisible(m.Frame1.Visible || m.ListShown());
    m_frameBtn->raise();
}

void FrmSetupPageView::refreshSubFrames()
{
    const FrmSetup& m = m_model;
    const QWidget& device = *m_host;
    m_frameMSF->setGeometry(placeOf(m.FrameMSF, device));
    m_frameMSF->setTitle(m.FrameMSF.Caption);
    for (size_t i = 0; i < m_cmsf.size(); ++i) {
        m_cmsf[i]->setGeometry(placeOf(m.CMSF[i], device, m_frameMSF->contentsRect()));
        m_cmsf[i]->setVisible(m.CMSF[i].Visible);
    }
    for (size_t i = 0; i < m_lblQty.size(); ++i) {
        m_lblQty[i]->setText(m.lblQty[i].Caption);
        m_lblQty[i]->setGeometry(placeOf(m.lblQty[i], device));
        m_lblQty[i]->setVisible(m.lblQty[i].Visible);
        m_labelMSF[i]->setText(m.LabelMSF[i].Caption);
        m_labelMSF[i]->setGeometry(placeOf(m.LabelMSF[i], device));
        m_labelMSF[i]->setVisible(m.LabelMSF[i].Visible);
    }
    m_frameMSF->setVisible(m.FrameMSF.Visible);

    m_frameS->setGeometry(placeOf(m.FrameS, device));
    m_frameS->setTitle(m.FrameS.Caption);
    ControlColours::apply(m_frameS, m.Frame1.BackColor, m.Frame1.ForeColor);
    int i = 0;
    for (const Label& l : m.LblS) {
        QLabel* w = label(m_lblS, QStringLiteral("LblS"), i++, m_frameS);
        w->setText(l.Caption);
        w->setGeometry(placeOf(l, device));
        w->setVisible(l.Visible && l.Width > 0);
    }
    for (qsizetype k = i; k < m_lblS.size(); ++k)
        m_lblS[k]->hide();
    i = 0;
    for (const FieldBox& f : m.TxtSub) {
        FieldEdit* e = field(m_txtSub, QStringLiteral("TxtSub"), i++, m_frameS);
        showField(e, f);
        e->setGeometry(placeOf(f, device));
        e->setVisible(f.Visible && f.Width > 0);
    }
    for (qsizetype k = i; k < m_txtSub.size(); ++k)
        m_txtSub[k]->hide();
    if (m.FrameS.Visible)
        m_frameS->raise();
    m_frameS->setVisible(m.FrameS.Visible);

    m_framePic->setGeometry(placeOf(m.FramePic, device));
    m_picItem->setGeometry(m_framePic->contentsRect());
    m_picItem->setPixmap(QPixmap::fromImage(m.picItem));
    m_framePic->setVisible(m.FramePic.Visible);

    m_frameFileDoc->setGeometry(placeOf(m.FrameFileDoc, device));
    m_fileDoc->setGeometry(m_frameFileDoc->contentsRect().adjusted(4, 18, -4, -4));
    if (m.FrameFileDoc.Visible && m.FileDoc.Visible) {
        // The documents whose names begin with the item's name, in the company's folder.
        const QStringList files = QDir(m.FileDocPath).entryList({m.FileDocPattern}, QDir::Files, QDir::Name);
        QStringList shown;
        for (int k = 0; k < m_fileDoc->count(); ++k)
            shown << m_fileDoc->item(k)->text();
        if (shown != files) {
            m_fileDoc->clear();
            m_fileDoc->addItems(files);
        }
    }
    m_fileDoc->setVisible(m.FileDoc.Visible);
    m_frameFileDoc->setVisible(m.FrameFileDoc.Visible);
}

bool FrmSetupPageView::pageKey(QObject* watched, int code, int shift)
{
    if (const int index = indexIn(watched, QStringLiteral("Cmd")); index >= 0) {
        // Tab moves the focus, Enter and Space press the button.
        if (code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeySpace)
            return false;
        m_model.Cmd_KeyDown(index, code, shift);
        return true;
    }
    if (const int index = indexIn(watched, QStringLiteral("CmdF")); index >= 0) {
        if (code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeySpace)
            return false;
        m_model.CmdF_KeyDown(index, code, shift);
        return true;
    }
    if (watched == m_msfList) {
        // The list's own keys; the arrows and the rest still move the grid's cursor.
        const bool listKey = code == KeyCodes::vbKeyReturn || code == KeyCodes::vbKeyEscape
            || code == KeyCodes::vbKeyBack || (code >= KeyCodes::vbKeyF(1) && code <= KeyCodes::vbKeyF(12))
            || (shift & (KeyCodes::vbCtrlMask | KeyCodes::vbAltMask)) != 0
            || (code == KeyCodes::vbKeyLetter('E') && shift == KeyCodes::vbShiftMask);
        if (!listKey)
            return false;
        int keyCode = code;
        m_model.MSFList_KeyDown(0, keyCode, shift);
        return true;
    } else if (qobject_cast<QLineEdit*>(watched) && code == KeyCodes::vbKeyReturn) {
        // Enter moves on through the member page's fields, and at last to its button.
        return EnterChain::moveOn(qobject_cast<QWidget*>(watched));
    }
    const bool functionKey = code >= KeyCodes::vbKeyF(1) && code <= KeyCodes::vbKeyF(12);
    const bool windowKey = code == KeyCodes::vbKeyEscape || functionKey
        || (code == KeyCodes::vbKeyA && shift == KeyCodes::vbCtrlMask);
    if (!windowKey)
        return false;
    m_model.PressKey(code, shift);
    return true;
}

bool FrmSetupPageView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const int code = KeyCodes::fromQtKey(key->key());
    if (code == 0)
        return false;
    return pageKey(watched, code, KeyCodes::shiftState(key->modifiers()));
}
