// The masters window as a small dialog for the session's working date or report period.
// Nothing is stored: the values live in the session until the company is opened again.
#include "masters/FrmSetup.h"

#include "common/DateEntry.h"
#include "core/App.h"
#include "masters/ControlArrays.h"

namespace {

const QString kShown = QStringLiteral("dd/MM/yyyy");

} // namespace

void FrmSetup::InitDate_Period(bool bPeriod)
{
    const Session& s = m_app.session;
    Tag = QStringLiteral("date");
    setCaption(bPeriod ? QStringLiteral("Change Period") : QStringLiteral("Current Date"));
    HideAllFrames();
    Chk.clear();
    UnloadAbove(Lbl, 1);
    UnloadAbove(TxtSet, 1);
    UnloadAbove(CmdF, 1);
    cmdF(0).Visible = false;
    Frame1.Move(0, 0, 3000, bPeriod ? 1700 : 1000);
    Frame1.Caption.clear();

    Label& first = lbl(0);
    first.Caption = bPeriod ? QStringLiteral("From :") : QStringLiteral("Current Date :");
    first.Move(bPeriod ? 500 : 300, 300, 100 * int(first.Caption.size()), 285);
    first.Visible = true;
    FieldBox& from = txtSet(0);
    from.Move(first.Left + first.Width + 60, first.Top, 1200, 285);
    from.Text = (bPeriod ? s.RepDateFrom : s.WorkingDate).toString(kShown);
    from.Tag.clear();
    from.Locked = false;
    from.Enabled = from.Visible = true;
    if (bPeriod) {
        Label& second = lbl(1);
        second.Caption = QStringLiteral("To     :");
        second.Move(first.Left, first.Top + first.Height + 120, first.Width, 285);
        second.Visible = true;
        FieldBox& to = txtSet(1);
        to.Move(from.Left, second.Top, 1200, 285);
        to.Text = s.RepDateTo.toString(kShown);
        to.Tag.clear();
        to.Locked = false;
        to.Enabled = to.Visible = true;
    }
    Width = Frame1.Width + 100;
    Height = Frame1.Height + 350;
    Frame1.Visible = true;
    const MainArea area = MainWindowArea();
    Left = (area.width - Width) / 2;
    Top = (area.height - Height) / 4;
    from.SetFocus();
    from.SelectAll();
    emit changed();
}

void FrmSetup::setCurDate(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return;
    Session& s = m_app.session;
    const QDate date = Modulemetro::ParseDateEntry(text, s.WorkingDate, true, s.FYFrom, s.FYTo);
    if (!date.isValid() || date < s.FYFrom || date > s.FYTo) {
        m_app.ui.Message(QStringLiteral("Invalid Date."), Ui::Icon::Information);
        return;
    }
    s.WorkingDate = date;
    CompanyInfoRefresh();
    CloseWindow();
}

bool FrmSetup::ProcessPeriodEntry(int index)
{
    if (index < 0 || index >= int(TxtSet.size()))
        return false;
    Session& s = m_app.session;
    FieldBox& box = TxtSet[size_t(index)];
    const auto rewrite = [&](FieldBox& b, const QDate& reference) {
        const QDate date = Modulemetro::ParseDateEntry(b.Text, reference, true, s.FYFrom, s.FYTo);
        b.Text = date.toString(kShown);
        return date;
    };
    if (index == 0) {
        rewrite(box, s.RepDateFrom);
        emit changed();
        return false;
    }
    QString typed = box.Text;
    typed.remove(u'\r').remove(u'\n');
    if (typed.trimmed().isEmpty()) {
        m_app.ui.Beep();
        box.Text.clear();
        emit changed();
        return false;
    }
    const bool complete = typed.size() >= 10;
    const QDate to = rewrite(box, s.RepDateTo);
    if (!complete) {
        box.SelectAll();
        emit changed();
        return false;
    }
    const QDate from = QDate::fromString(txtSet(0).Text, kShown);
    if (!from.isValid() || from > to) {
        // A period that ends before it begins would give every report nothing.
        m_app.ui.Message(QStringLiteral("The period cannot begin after it ends."), Ui::Icon::Information);
        txtSet(0).SetFocus();
        txtSet(0).SelectAll();
        emit changed();
        return false;
    }
    s.RepDateFrom = from;
    s.RepDateTo = to;
    CompanyInfoRefresh();
    CloseWindow();
    return true;
}
