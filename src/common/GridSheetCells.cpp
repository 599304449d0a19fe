#include "common/GridSheetCells.h"

#include "platform/DecimalDigits.h"
#include "platform/XlsxWriter.h"

#include <QRegularExpression>
#include <QStringList>

namespace GridSheetCells {

namespace {

constexpr int kMaxPlainIntegerDigits = 11;
constexpr int kMaxSignificantDigits = 15;

int monthNumber(const QString& part)
{
    static const QStringList kMonths = {QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"),
                                        QStringLiteral("APR"), QStringLiteral("MAY"), QStringLiteral("JUN"),
                                        QStringLiteral("JUL"), QStringLiteral("AUG"), QStringLiteral("SEP"),
                                        QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};
    bool ok = false;
    const int n = part.toInt(&ok);
    if (ok)
        return part.size() <= 2 ? n : 0;
    return int(kMonths.indexOf(part.toUpper())) + 1;
}

bool allDigits(const QString& s, int minLen, int maxLen)
{
    if (s.size() < minLen || s.size() > maxLen)
        return false;
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Indian grouping (12,34,56,789.00) for a number of this many integer digits. A
// spreadsheet's thousands separator groups by threes only, and a form with conditions holds
// two of them and shows a negative number of its last section without its sign; so the
// commas stand as literal characters in a form made for the number's own count of digits,
// in one section, which puts the minus sign before a negative number by itself. Below a
// lakh the two groupings agree, and the ordinary separator is used.
QString lakhFormat(int integerDigits, const QString& decimals)
{
    constexpr int kThousandsOnly = 5;
    if (integerDigits <= kThousandsOnly)
        return QStringLiteral("#,##0") + decimals;
    QString pattern = QStringLiteral("##0");
    for (int left = integerDigits - 3; left > 0; left -= 2)
        pattern = QString(std::min(left, 2), u'#') + QStringLiteral("\\,") + pattern;
    return pattern + decimals;
}

} // namespace

TypedCell typedCell(const QString& text)
{
    TypedCell cell;
    if (text.isEmpty())
        return cell;
    cell.kind = TypedCell::Kind::Text;
    cell.text = text;

    static const QRegularExpression kNumber(QStringLiteral(R"(^([+-]?)(\d+(?:,\d+)*)(?:\.(\d+))?$)"));
    const QRegularExpressionMatch m = kNumber.match(text.trimmed());
    if (!m.hasMatch())
        return cell;
    const QStringList groups = m.captured(2).split(u',');
    const QString fraction = m.captured(3);
    const QString integer = groups.join(QString());
    bool lakh = false;
    if (groups.size() > 1) {
        if (groups.first().size() > 3 || groups.last().size() != 3 || groups.first().startsWith(u'0'))
            return cell;
        const qsizetype middle = groups.size() > 2 ? groups[1].size() : 3;
        for (qsizetype i = 1; i + 1 < groups.size(); ++i)
            if (groups[i].size() != middle || (middle != 2 && middle != 3))
                return cell;
        lakh = middle == 2;
    } else if (integer.size() > kMaxPlainIntegerDigits) {
        return cell;
    }
    if (integer.size() > 1 && integer.startsWith(u'0'))
        return cell;
    QString significant = integer + fraction;
    while (significant.startsWith(u'0'))
        significant.remove(0, 1);
    while (significant.endsWith(u'0'))
        significant.chop(1);
    if (significant.size() > kMaxSignificantDigits)
        return cell;
    const std::optional<DecimalDigits> exact =
        DecimalDigits::parse(m.captured(1) + integer + (fraction.isEmpty() ? QString() : u'.' + fraction));
    if (!exact)
        return cell;

    cell.kind = TypedCell::Kind::Number;
    cell.text = exact->toPlainString();
    cell.value = exact->toDouble();
    const QString decimals = fraction.isEmpty() ? QString() : u'.' + QString(fraction.size(), u'0');
    if (lakh)
        cell.numberFormat = lakhFormat(int(exact->integerDigits().size()), decimals);
    else if (groups.size() > 1)
        cell.numberFormat = QStringLiteral("#,##0") + decimals;
    else if (!fraction.isEmpty())
        cell.numberFormat = u'0' + decimals;
    return cell;
}

std::optional<QDate> readDate(const QString& text)
{
    static const QRegularExpression kSeparator(QStringLiteral("[/-]"));
    const QStringList parts = text.trimmed().split(kSeparator);
    if (parts.size() != 3 || !allDigits(parts[0], 1, 2))
        return std::nullopt;
    const int day = parts[0].toInt();
    const int month = monthNumber(parts[1]);
    int year = 0;
    if (allDigits(parts[2], 4, 4)) {
        year = parts[2].toInt();
    } else if (allDigits(parts[2], 2, 2)) {
        const int yy = parts[2].toInt();
        year = yy < 30 ? 2000 + yy : 1900 + yy;
    } else {
        return std::nullopt;
    }
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

void writeTyped(XlsxWriter& writer, int sheet, int row, int col, const QString& text, const XlsxFormat& look)
{
    const TypedCell cell = typedCell(text);
    switch (cell.kind) {
    case TypedCell::Kind::Empty:
        if (look != XlsxFormat{})
            writer.writeBlank(sheet, row, col, look);
        return;
    case TypedCell::Kind::Number: {
        XlsxFormat format = look;
        format.numberFormat = cell.numberFormat;
        writer.writeNumber(sheet, row, col, cell.value, format);
        return;
    }
    case TypedCell::Kind::Text:
        writer.writeText(sheet, row, col, text, look);
        return;
    }
}

} // namespace GridSheetCells
