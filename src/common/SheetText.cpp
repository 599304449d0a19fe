#include "common/SheetText.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>

namespace SheetText {

namespace {

// The cell's own margins, in digits.
constexpr double kCellMargin = 1;

// Capitals and the widest letters take more room than a digit; points, commas, spaces and
// the thin letters less.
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

double lineWidth(QStringView line)
{
    double width = 0;
    for (const QChar c : line)
        width += characterWidth(c);
    return width;
}

} // namespace

double width(QStringView text)
{
    double widest = 0;
    for (const QStringView line : text.split(u'\n'))
        widest = std::max(widest, lineWidth(line));
    return widest;
}

int wrappedLines(QStringView text, double columnWidth)
{
    const double room = std::max(columnWidth - kCellMargin, 1.0);
    const double space = characterWidth(u' ');
    int lines = 0;
    for (const QStringView paragraph : text.split(u'\n')) {
        ++lines;
        double used = 0;
        for (const QStringView word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const double w = lineWidth(word);
            if (used > 0 && used + space + w <= room) {
                used += space + w;
                continue;
            }
            if (used > 0)
                ++lines;
            // A word wider than the column runs on over as many lines as it needs.
            const int extra = std::max(0, int(std::ceil(w / room)) - 1);
            lines += extra;
            used = w - extra * room;
        }
    }
    return lines;
}

} // namespace SheetText
