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

struct TypedNumber {
    double value = 0;
    QString numberFormat;
};

// Indian grouping in a form that both Excel and LibreOffice show: crores and lakhs by
// conditions, the rest by the thousands separator.
QString lakhFormat(const QString& decimals)
{
    return QStringLiteral(R"([>=10000000]##\,##\,##\,##0%1;[>=100000]##\,##\,##0%1;##,##0%1)").arg(decimals);
}

std::optional<TypedNumber> typedNumber(const QString& text)
{
    static const QRegularExpression kNumber(QStringLiteral(R"(^([+-]?)(\d+(?:,\d+)*)(?:\.(\d+))?$)"));
    const QRegularExpressionMatch m = kNumber.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QStringList groups = m.captured(2).split(u',');
    const QString fraction = m.captured(3);
    const QString integer = groups.join(QString());
    bool lakh = false;
    if (groups.size() > 1) {
        if (groups.first().size() > 3 || groups.last().size() != 3 || groups.first().startsWith(u'0'))
            return std::nullopt;
        const qsizetype middle = groups.size() > 2 ? groups[1].size() : 3;
        for (qsizetype i = 1; i + 1 < groups.size(); ++i)
            if (groups[i].size() != middle || (middle != 2 && middle != 3))
                return std::nullopt;
        lakh = middle == 2;
    } else if (integer.size() > kMaxPlainIntegerDigits) {
        return std::nullopt;
    }
    if (integer.size() > 1 && integer.startsWith(u'0'))
        return std::nullopt;
    QString significant = integer + fraction;
    while (significant.startsWith(u'0'))
        significant.remove(0, 1);
    while (significant.endsWith(u'0'))
        significant.chop(1);
    if (significant.size() > kMaxSignificantDigits)
        return std::nullopt;
    const std::optional<DecimalDigits> exact =
        DecimalDigits::parse(m.captured(1) + integer + (fraction.isEmpty() ? QString() : u'.' + fraction));
    if (!exact)
        return std::nullopt;

    TypedNumber n;
    n.value = exact->toDouble();
    const QString decimals = fraction.isEmpty() ? QString() : u'.' + QString(fraction.size(), u'0');
    if (groups.size() > 1)
        n.numberFormat = lakh && n.value >= 0 ? lakhFormat(decimals) : QStringLiteral("#,##0") + decimals;
    else if (!fraction.isEmpty())
        n.numberFormat = u'0' + decimals;
    return n;
}

} // namespace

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
    if (text.isEmpty()) {
        if (look != XlsxFormat{})
            writer.writeBlank(sheet, row, col, look);
        return;
    }
    if (const std::optional<TypedNumber> n = typedNumber(text)) {
        XlsxFormat format = look;
        format.numberFormat = n->numberFormat;
        writer.writeNumber(sheet, row, col, n->value, format);
        return;
    }
    writer.writeText(sheet, row, col, text, look);
}

} // namespace GridSheetCells
