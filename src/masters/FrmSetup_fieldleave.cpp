// Leaving a field of a master page: dates written out, the GSTIN checked, the state taken
// from its list, and a look-up field that names nothing emptied.
#include "masters/FrmSetup.h"

#include "common/DateEntry.h"
#include "common/GSTIN.h"
#include "core/App.h"

#include <QRegularExpression>

namespace {

const QColor kRestingColour(250, 250, 215);

// A typed date whose day or month cannot exist ("31/2/2024", "12/13", "0/4"): reading it
// anyway would roll it into another month or year, so it is refused instead.
bool impossibleDate(const QString& text)
{
    static const QRegularExpression numbers(QStringLiteral("\\d+"));
    QList<int> parts;
    for (auto it = numbers.globalMatch(text); it.hasNext() && parts.size() < 3;)
        parts << it.next().captured().toInt();
    if (parts.isEmpty())
        return false;
    const int day = parts[0];
    if (day < 1 || day > 31)
        return true;
    if (parts.size() < 2)
        return false;
    const int month = parts[1];
    if (month < 1 || month > 12)
        return true;
    // The year decides only the 29th of February.
    const int year = parts.size() > 2 ? (parts[2] < 100 ? 2000 + parts[2] : parts[2]) : 2000;
    return !QDate(year, month, day).isValid();
}

} // namespace

void FrmSetup::TxtSet_LostFocus(int index)
{
    guarded([&] {
        FieldBox& field = txtSet(index);
        field.BackColor = kRestingColour;
        if (!field.Enabled)
            return;
        const Session& s = m_app.session;
        const auto readDate = [&](const QString& text, const QDate& reference, bool keepInYear) {
            if (impossibleDate(text)) {
                m_app.ui.Message(QStringLiteral("Invalid Date."), Ui::Icon::Information);
                field.SetFocus();
                return false;
            }
            field.Text = Modulemetro::ParseDateEntry(text, reference, keepInYear, s.FYFrom, s.FYTo)
                             .toString(QStringLiteral("dd/MM/yyyy"));
            return true;
        };
        if (Tag == u"date") {
            readDate(field.Text, index == 0 ? s.FYFrom : s.WorkingDate, true);
            return;
        }
        if (Tag == u"LedgerAccounts") {
            bool stop = false;
            leaveAccountField(index, stop);
            if (stop)
                return;
        } else if (Tag == u"StockItems") {
            const int k = listOf(index);
            const QString caption = index < int(Lbl.size()) ? Lbl[size_t(index)].Caption : QString();
            if (k >= 0 && !lst(k).HasChoice() && caption == u"Article")
                return;
            if (FieldLinks.value(index) == u"Article" && bArticleField)
                return;
        } else if (index < int(Lbl.size())) {
            const Label& label = Lbl[size_t(index)];
            // A date of a master: its year, when not typed, is the working date's (never
            // the day zero of the calendar).
            if (label.Tag == u"date") {
                if (!readDate(field.Text, QDate::currentDate(), true))
                    return;
            } else if (label.Caption.contains(u"Date ", Qt::CaseInsensitive)) {
                if (!readDate(field.Text.trimmed(), s.WorkingDate.isValid() ? s.WorkingDate : QDate::currentDate(),
                              false))
                    return;
            }
        }
        // The common look-up rule: a look-up field whose open list has nothing chosen
        // names no master.
        if (Lbl.size() < TxtSet.size())
            return;
        const int k = listOf(index);
        if (k < 0 || RefKind == u"TASK")
            return;
        const ListBox& list = lst(k);
        if (list.Visible && !list.HasChoice()) {
            field.Text.clear();
            field.Tag.clear();
        }
    });
}

void FrmSetup::leaveAccountField(int index, bool& stop)
{
    FieldBox& field = txtSet(index);
    if (GstinFieldIndex > 0 && index == GstinFieldIndex) {
        const QString gstin = field.Text.trimmed();
        FieldBox& type = txtSet(index + 1);
        const int k = listOf(index + 1);
        ListBox* types = k >= 0 ? &lst(k) : nullptr;
        const auto takeType = [&](int entry) {
            if (!types || entry >= types->ListCount())
                return;
            type.Text = types->List(entry);
            type.Tag = QString::number(types->ItemData(entry));
        };
        if (gstin.isEmpty()) {
            takeType(1);
            return;
        }
        if (gstin.size() != 15 || !Modulemetro::ChkGSTIN(m_app.ui, field.Text)) {
            m_app.ui.Message(QStringLiteral("Invalid GSTIN!"), Ui::Icon::Critical);
            field.SetFocus();
            stop = true;
            return;
        }
        takeType(0);
        FieldBox& pan = txtSet(index - 1);
        if (pan.Text.isEmpty())
            pan.Text = field.Text.mid(2, 10);
        return;
    }
    if (GstinFieldIndex > 0 && index == GstinFieldIndex + 2) {
        if (!field.Text.trimmed().isEmpty() && !Modulemetro::ChkGSTIN(m_app.ui, field.Text)) {
            m_app.ui.Message(QStringLiteral("Invalid E-Com GSTIN!"), Ui::Icon::Critical);
            field.SetFocus();
            stop = true;
        }
        return;
    }
    if (index == 13) {
        if (LstSorted.HasChoice()) {
            if (LstSorted.Text() != field.Text)
                LstSorted_DblClick();
            return;
        }
        // A state that is not in the list is refused rather than replaced by the first
        // state of the list; an empty one names none.
        if (field.Text.trimmed().isEmpty()) {
            field.Tag.clear();
            if (!Lbl2.empty())
                Lbl2.front().Caption.clear();
            return;
        }
        m_app.ui.Message(QStringLiteral("Invalid State!"), Ui::Icon::Critical);
        field.SetFocus();
        stop = true;
    }
}
