#include "common/SheetColumnWidths.h"

#include "platform/XlsxWriter.h"

#include <algorithm>

namespace {

// A column width counts digits of the sheet's default font, plus a few pixels of margin.
constexpr double kTwipsPerPixel = 15;
constexpr double kPixelsPerDigit = 7;
constexpr double kMarginPixels = 5;
// Room beside the text, so that it does not touch the grid lines (and fonts that stand in
// for the workbook's own, a little wider, still fit).
constexpr double kPadding = 2;
constexpr double kWidest = 60;

// The width of a character in digits, roughly alike for the fonts spreadsheets use: capitals
// and the widest letters take more room than a digit, points, commas and spaces less.
double characterWidth(QChar c)
{
    static const QString kNarrow = QStringLiteral(" .,:;'!|()[]ilIj");
    static const QString kWide = QStringLiteral("mwMW@%");
    if (kNarrow.contains(c))
        return 0.5;
    if (kWide.contains(c))
        return 1.5;
    if (c.isUpper())
        return 1.25;
    return 1.0;
}

} // namespace

void SheetColumnWidths::atLeastTwips(int col, int twips)
{
    atLeast(col, (twips / kTwipsPerPixel - kMarginPixels) / kPixelsPerDigit);
}

void SheetColumnWidths::atLeast(int col, double characters)
{
    double& width = m_widths[col];
    width = std::max(width, std::min(characters, kWidest));
}

void SheetColumnWidths::fit(int col, const QString& shown)
{
    // A cell of several lines is as wide as its longest line.
    double widest = 0;
    for (const QString& line : shown.split(u'\n')) {
        double width = 0;
        for (const QChar c : line)
            width += characterWidth(c);
        widest = std::max(widest, width);
    }
    if (widest > 0)
        atLeast(col, widest + kPadding);
}

void SheetColumnWidths::apply(XlsxWriter& writer, int sheet) const
{
    for (const auto& [col, width] : m_widths)
        if (width > 0)
            writer.setColumnWidth(sheet, col, width);
}
