// The work of Enter in a field, by page: the additional-fields page grows, the period page
// applies its dates, and a stock item's opening quantity, rate, value and packets work out
// each other.
#include "masters/FrmSetup.h"

#include "common/DateEntry.h"
#include "common/NumberFormat.h"
#include "core/App.h"

namespace {

// "#.00": two decimals, nothing before the point below 1.
QString pointTwo(Currency value)
{
    QString s = value.toDecimal().toFixedString(2, RoundingMode::HalfEven);
    if (s.startsWith(QStringLiteral("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QStringLiteral("-0.")))
        s.remove(1, 1);
    return s;
}

QString zeroPointTwo(Currency value) { return value.toDecimal().toFixedString(2, RoundingMode::HalfEven); }

// A field's leading number as an exact amount (0 when the text does not begin with one).
Currency amountOf(const QString& text) { return Modulemetro::ValNoCommaAmt(text.section(u',', 0, 0)); }

// a / b to four decimals, ties to even; 0 for b = 0.
Currency quotient(Currency a, Currency b)
{
    if (b.isZero())
        return {};
    const __int128 scaled = __int128(a.raw()) * Currency::kScale;
    __int128 q = scaled / b.raw();
    const __int128 r = scaled % b.raw();
    const __int128 twice = (r < 0 ? -r : r) * 2;
    const __int128 divisor = b.raw() < 0 ? -__int128(b.raw()) : __int128(b.raw());
    const bool negative = (scaled < 0) != (b.raw() < 0);
    if (twice > divisor || (twice == divisor && (q % 2) != 0))
        q += negative ? -1 : 1;
    return Currency::fromRaw(qint64(q));
}

} // namespace

bool FrmSetup::ProcessFieldEntry(int index)
{
    if (Caption() == u"Additional Info.")
        return ProcessAddInfoEntry(index);
    if (Caption().contains(u"Period", Qt::CaseInsensitive)) {
        // The period is applied from a complete To date: one that ends before it starts is
        // refused here, before anything changes.
        if (index == 1 && txtSet(1).Text.size() >= 10) {
            const Session& s = m_app.session;
            const QDate from = QDate::fromString(txtSet(0).Text, QStringLiteral("dd/MM/yyyy"));
            const QDate to = Modulemetro::ParseDateEntry(txtSet(1).Text, s.RepDateTo, true, s.FYFrom, s.FYTo);
            if (from.isValid() && to.isValid() && from > to) {
                m_app.ui.Message(QStringLiteral("From Date is after To Date."), Ui::Icon::Information);
                txtSet(0).SetFocus();
                return true;
            }
        }
        return ProcessPeriodEntry(index);
    }
    if (Tag.contains(u"StockItems", Qt::CaseInsensitive))
        return processItemEntry(index);
    return false;
}

bool FrmSetup::processItemEntry(int index)
{
    const Session& s = m_app.session;
    FieldBox& field = txtSet(index);
    const QString caption = index < int(Lbl.size()) ? Lbl[size_t(index)].Caption : QString();
    if (caption == u"Quantity" || caption == u"Quantity :") {
        if (s.UseGodowns || s.UseBatch || s.UseMultiMRP) {
            routine(OpenGodownGrid, 0, index);
            CMSF[0].grid.setRowData(0, index);
            CMSF[0].SetFocus();
            return true;
        }
        field.Text = amountOf(field.Text).toString();
        return false;
    }
    if (caption == u"Rate" || caption == u"Rate :") {
        // value = quantity x rate
        const Currency rate = amountOf(field.Text);
        txtSet(index + 1).Text = pointTwo(amountOf(txtSet(index - 1).Text) * rate);
        field.Text = zeroPointTwo(rate);
        return false;
    }
    if (caption == u"Value" || caption == u"Value :") {
        // rate = value / quantity, when the two no longer agree
        const Currency value = amountOf(field.Text);
        const Currency quantity = amountOf(txtSet(index - 2).Text);
        const Currency rate = amountOf(txtSet(index - 1).Text);
        if (rate * quantity != value && !quantity.isZero())
            txtSet(index - 1).Text = pointTwo(quotient(value, quantity));
        field.Text = zeroPointTwo(value);
        return false;
    }
    if (s.UsePkt && iOpeningBaseField > 0 && (index == iOpeningBaseField + 1 || index == iPackingField)) {
        const Currency packets = amountOf(txtSet(iOpeningBaseField + 1).Text);
        txtSet(iOpeningBaseField + 2).Text =
            packets.isZero() ? QStringLiteral("0")
                             : (packets * amountOf(txtSet(iPackingField).Text))
                                   .rounded(s.QtyDecimals, RoundingMode::HalfEven)
                                   .toString();
    }
    if (index <= 3)
        return false;
    const QString name = FieldLinks.value(index);
    for (int f = 1; f <= 3; ++f) {
        if (txtSet(f).Enabled || FieldLinks.size() < 4 || f >= FieldCaptions.size() || name.isEmpty())
            continue;
        if (!FieldCaptions[f].contains(name, Qt::CaseInsensitive))
            continue;
        txtSet(f).Text = CalcFieldFormula(FieldCaptions[f]);
        if (f == 1 && Modulemetro::Val(lbl(1).Tag) != 0)
            for (QChar c : s.SplChars)
                txtSet(1).Text.remove(c);
    }
    // A sale price below the purchase price is allowed, after a warning.
    const Currency price = amountOf(field.Text);
    if ((name == u"SalPrice" || name == u"PurPrice") && price > Currency()) {
        const bool sale = name == u"SalPrice";
        for (int j = 3; j < FieldLinks.size() && j < int(TxtSet.size()); ++j) {
            if (FieldLinks[j] != (sale ? u"PurPrice" : u"SalPrice"))
                continue;
            const Currency other = amountOf(TxtSet[size_t(j)].Text);
            const bool below = sale ? other > price : (!other.isZero() && other < price);
            if (!below)
                continue;
            const int low = sale ? index : j;
            const int high = sale ? j : index;
            m_app.ui.Message(lbl(low).Caption + txtSet(low).Text + QStringLiteral(" is less than ") + lbl(high).Caption
                                 + txtSet(high).Text,
                             Ui::Icon::Exclamation, QStringLiteral("Warning"));
            field.Text = price.toString();
        }
    }
    return false;
}
