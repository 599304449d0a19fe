#include "common/ClassVouch.h"

#include "common/NumberFormat.h"
#include "platform/Grid.h"

#include <stdexcept>

namespace {

bool inGrid(const Grid& grid, int col)
{
    return col >= 0 && col < grid.Cols() && grid.Row() >= 0 && grid.Row() < grid.Rows();
}

void setCell(Grid& grid, int col, const QString& text)
{
    if (inGrid(grid, col))
        grid.setTextMatrix(grid.Row(), col, text);
}

// FF1 as a byte: the leading number, halves to even; no value or one beyond a byte is none.
std::optional<quint8> byteOf(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    const QString text = value.toString();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    std::optional<qint64> whole;
    try {
        whole = Modulemetro::ReadNumber(text).toScaled(0, RoundingMode::HalfEven);
    } catch (const std::invalid_argument&) {
    }
    if (!whole || *whole < 0 || *whole > 255)
        return std::nullopt;
    return quint8(*whole);
}

} // namespace

void ClassVouch::GetBillSundryDetails(Grid& CMSF, int icParti, int iCRate, int icAmt,
                                      const std::optional<BillSundryForm>& Trs, BillSundryCalc& calc)
{
    if (!Trs)
        return;
    const BillSundryForm& form = *Trs;

    for (int c = 0; c < iCRate; ++c)
        setCell(CMSF, c, QString());
    if (!form.RF_Name.isNull())
        setCell(CMSF, icParti, form.RF_Name.toString());

    if (calc.cRate != 0) {
        calc.cRate *= 100;
        QString rate = QString::number(calc.cRate, 'g', 15);
        // The rate test reads the basis as stored; the basis code below reads it trimmed.
        if (form.CalculateOn.toString() != QLatin1String("Q"))
            rate += QStringLiteral(" %");
        setCell(CMSF, iCRate, rate);
        calc.iProdFlg = 2;
        if (inGrid(CMSF, iCRate))
            CMSF.setCol(iCRate);
    } else {
        if (inGrid(CMSF, icAmt))
            CMSF.setCol(icAmt);
        setCell(CMSF, iCRate, QString());
        calc.iProdFlg = 3;
    }

    const QString addSub = form.RF_Add_Sub.toString().trimmed();
    calc.bAddSub = addSub == QLatin1String("S") ? 1 : addSub == QLatin1String("N") ? 2 : 0;

    const QString basis = form.CalculateOn.toString().trimmed();
    static const struct {
        const char* code;
        quint8 value;
        bool second;   // the basis reads FF1 as its second byte
    } kBases[] = {{"T", 0, false}, {"B", 1, false}, {"Q", 2, false}, {"O", 3, true}, {"P", 4, true}, {"X", 5, false}};
    for (const auto& b : kBases) {
        if (basis != QLatin1String(b.code))
            continue;
        calc.bCalcOn = b.value;
        if (b.second)
            if (const std::optional<quint8> second = byteOf(form.FF1))
                calc.bCalcOn1 = *second;
    }
}
