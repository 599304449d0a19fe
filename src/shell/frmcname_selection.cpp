// The report selection frame of the company window: its place over the main menu, and the
// list that a menu command asks it to offer before its report runs.
#include "shell/frmcname.h"

#include "common/ClassPop.h"
#include "common/NumberFormat.h"
#include "core/App.h"
#include "shell/SelectionListFill.h"
#include "shell/VoucherOpener.h"

#include <cmath>
#include <limits>
#include <stdexcept>

void frmcname::setUpSelectionFrame()
{
    // The master menu and the selection frame's controls as the window was drawn (twips).
    FrameMMenu.Move(0, 0, 2800, 2600);
    for (int i = 0; i < 4; ++i)
        cmdMMenu[size_t(i)].Move(300, 360 + i * 540, 2200, 420);
    lblLedCap.Move(0, 30, m_frameSelAcct.Width, 285);
    lblLedCap.Caption = QStringLiteral("List of Accounts");
    TxtLAcctSel.Move(0, 345, m_frameSelAcct.Width, 315);
    for (ListBox* list : {&LstSummery, &lstSummery2, &LstDetail})
        list->Move(0, 660, m_frameSelAcct.Width, m_frameSelAcct.Height - 660);
    lstSummery2.Visible = false;
    LstDetail.Visible = false;
    // The boxes' and lists' focus handlers run whoever moves the focus.
    connect(this, &FocusScope::focusChanged, this, &frmcname::selectionFocusMoved);
}

void frmcname::closeSelectionFrames()
{
    m_frameSelAcct.Visible = false;
    FrameMMenu.Visible = false;
    FrameMMenu.Tag.clear();
    TxtLAcctSel.Tag.clear();
    m_frameMenu.Enabled = true;
    bFromTask = false;
}

void frmcname::selectionFocusMoved(const QString& name)
{
    paintMasterMenuButtons();
    if (name == TxtLAcctSel.Name())
        TxtLAcctSel_GotFocus();
    else if (name == LstSummery.Name())
        LstSummery_GotFocus();
}

bool frmcname::selectionControlValue(const QString& control, const QString& property, QVariant& value) const
{
    if (control == u"txtlacctsel" && property == u"tag") {
        value = TxtLAcctSel.Tag;
        return true;
    }
    if (control == u"lstsummery" && property == u"tag") {
        value = LstSummery.Tag;
        return true;
    }
    return false;
}

bool frmcname::setSelectionControlValue(const QString& control, const QString& property, const QVariant& value)
{
    if (control == u"txtlacctsel" && property == u"tag") {
        TxtLAcctSel.Tag = value.toString();
        return true;
    }
    // A register's voucher types, which the menu command lists before it opens the frame.
    if (control == u"lstsummery" && property == u"list") {
        LstSummery.Clear();
        for (const VouchTypeEntry& e : value.value<QList<VouchTypeEntry>>())
            LstSummery.AddItemWithData(e.name, e.defCode);
        return true;
    }
    return false;
}

void frmcname::layOutSelectionFrame(const QString& caption)
{
    Frame& frame = m_frameSelAcct;
    frame.Left = m_frameMenu.Left;
    frame.Top = m_frameMenu.Top;
    lblLedCap.Caption = caption;
    lblLedCap.Width = frame.Width;
    lblLedCap.Left = (frame.Width - lblLedCap.Width) / 2;
    lblLedCap.Top = 30;
    TxtLAcctSel.Move(0, lblLedCap.Top + lblLedCap.Height + 30, frame.Width, TxtLAcctSel.Height);
    LstSummery.Move(0, TxtLAcctSel.Top + TxtLAcctSel.Height, frame.Width, frame.Height - (TxtLAcctSel.Top + TxtLAcctSel.Height));
    frame.Height = LstSummery.Top + LstSummery.Height;
    for (ListBox* over : {&lstSummery2, &LstDetail})
        over->Move(LstSummery.Left, LstSummery.Top, LstSummery.Width, LstSummery.Height);
}

void frmcname::InitSummary(const QString& sStrID, const QString& sCaps, qint16 iHelpIndID)
{
    layOutSelectionFrame(sCaps);
    m_frameSelAcct.Visible = true;
    TxtLAcctSelHelpContextID = iHelpIndID;
    setFocusedControl(TxtLAcctSel.Name());
    m_frameMenu.Visible = false;

    LstSummery.Visible = true;
    lstSummery2.Visible = false;
    SelIGCType = 0;
    LstDetail.Visible = false;
    LstSummery.Tag.clear();
    LstSummeryHelpContextID = iHelpIndID;
    lSelIDs.clear();
    emit changed();

    // A failing fill reaches the menu command, which tells it; the frame shows what was filled.
    ClassPop pop(m_app);
    SelectionListFill fill(m_app.session, pop);
    const SelectionListFill::Outcome out =
        fill.fill(selectionMenuId(), {LstSummery, lstSummery2, LstDetail}, sStrID, taskDays(), today());
    m_userFields = out.userFields;
    if (!out.caption.isEmpty())
        lblLedCap.Caption = out.caption;
    if (!out.level.isEmpty())
        LstSummery.Tag = out.level;
    if (out.secondShows) {
        lstSummery2.Visible = true;
        LstSummery.Visible = false;
    }
    emit changed();
}

qint32 frmcname::selectionMenuId() const
{
    // Only a whole number names a menu id: "5005.1", the second level of the field list, names none.
    double id = 0;
    try {
        id = Modulemetro::Val(m_frameSelAcct.Tag);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (id != std::floor(id) || id < std::numeric_limits<qint32>::min() || id > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(id);
}

int frmcname::taskDays() const
{
    // The day count of the dashboard task the running command came from.
    if (!bFromTask || m_frameTask.Tag.isEmpty())
        return 0;
    int task = -1;
    try {
        task = int(Modulemetro::Val(m_frameTask.Tag));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const QList<CompanyTask>& tasks = m_app.session.CompanyWindow.tasks;
    return task >= 0 && task < tasks.size() ? tasks[task].countTag : 0;
}

void frmcname::tellNotAvailable(const QString& what)
{
    m_app.ui.Message(what + QStringLiteral(" is not available yet."), Ui::Icon::Information);
}
