#include "common/SheetColumnWidths.h"

#include "common/SheetText.h"
#include "platform/XlsxWriter.h"

#include <algorithm>

namespace {

// A column width counts digits of the sheet's default font, plus a few pixels of margin.
constexpr double kTwipsPerPixel = 15;
constexpr double kPixelsPerDigit = 7;
constexpr double kMarginPixels = 5;
// Room beside the text, so that it does not touch the grid lines.
constexpr double kPadding = 2;
constexpr double kWidest = 60;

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
    const double width = SheetText::width(shown);
    if (width > 0)
        atLeast(col, width + kPadding);
}

void SheetColumnWidths::apply(XlsxWriter& writer, int sheet) const
{
    for (const auto& [col, width] : m_widths)
        if (width > 0)
            writer.setColumnWidth(sheet, col, width);
}
