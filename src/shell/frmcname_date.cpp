// The date frame: a period asked for in the main menu's place before a job runs.
#include "shell/frmcname.h"

#include "common/DateEntry.h"
#include "common/NumberFormat.h"
#include "core/App.h"
#include "platform/KeyCodes.h"

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

void frmcname::InitSelectDate(const QString& sCaps, qint16 iHelpIndID)
{
    const Session& s = m_app.session;
    // The previous whole month; within the year's first month, or before the year, that
    // first month.
    QDate from;
    QDate to;
    if (TxtDate[0].Text.isEmpty() && s.FYFrom.isValid()) {
        const QDate now = today();
        const int months = now.year() * 12 + now.month() - (s.FYFrom.year() * 12 + s.FYFrom.month());
        QDate d = months > 0 ? now : s.FYFrom.addMonths(1);
        d = QDate(d.year(), d.month(), 1);
        to = d.addDays(-1);
        from = d.addMonths(-1);
    }
    const Frame& menu = m_frameMenu;
    FrameDate.Left = menu.Left;
    FrameDate.Top = menu.Top;
    FrameDate.Caption = sCaps;
    if (from.isValid()) {
        TxtDate[0].Text = from.toString(kDateFormat);
        TxtDate[1].Text = to.toString(kDateFormat);
    }
    FrameDate.Visible = true;
    TxtDate[0].SetFocus();
    m_frameMenu.Visible = false;
    TxtDateHelpContextID = iHelpIndID;
    emit changed();
}

void frmcname::TxtDate_GotFocus(int index)
{
    if (index < 0 || index > 1)
        return;
    TxtDate[size_t(index)].SelectAll();
}

void frmcname::TxtDate_KeyDown(int index, int keyCode, int shift)
{
    (void)shift;
    if (index < 0 || index > 1)
        return;
    if (keyCode == KeyCodes::vbKeyReturn) {
        if (TxtDate[size_t(index)].Text.trimmed().isEmpty())
            return;
        if (index == 0)
            TxtDate[1].SetFocus();
        else
            cmdDate[0].SetFocus();
    } else if (keyCode == KeyCodes::vbKeyEscape) {
        closeDateFrame();
    }
}

void frmcname::TxtDate_LostFocus(int index)
{
    if (index < 0 || index > 1)
        return;
    TextBox& box = TxtDate[size_t(index)];
    if (box.Text.trimmed().isEmpty())
        return;
    const Session& s = m_app.session;
    const QDate now = today();
    // A From date typed without its month or year takes them from the year's start; the To
    // date from today.
    const QDate reference = index == 0 && TxtDate[1].Visible ? s.FYFrom : now;
    box.Text = Modulemetro::ParseDateEntry(box.Text, reference, false, s.FYFrom, s.FYTo, now).toString(kDateFormat);
}

void frmcname::cmdDate_Click(int index)
{
    if (index == 0) {
        // A box still holding what was typed (the focus never left it) reads as its leaving
        // would have read it.
        TxtDate_LostFocus(0);
        TxtDate_LostFocus(1);
        const qint32 menuId = qint32(Modulemetro::Val(FrameDate.Tag));
        const QDate from = QDate::fromString(TxtDate[0].Text, kDateFormat);
        const QDate to = QDate::fromString(TxtDate[1].Text, kDateFormat);
        closeDateFrame();
        if (RunDatePeriodJob)
            RunDatePeriodJob(menuId, from, to);
        return;
    }
    closeDateFrame();
}

void frmcname::closeDateFrame()
{
    FrameDate.Visible = false;
    m_frameMenu.Visible = true;
    focusShownFrame();
    emit changed();
}
