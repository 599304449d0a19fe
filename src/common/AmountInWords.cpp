#include "common/AmountInWords.h"

#include "platform/Currency.h"
#include "platform/DecimalDigits.h"

#include <array>
#include <cmath>

namespace Modulemetro {

namespace {

const std::array<const char*, 28> kWords = {
    "", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
    "Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen",
    "Eighteen", "Nineteen",
    "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety",
};

} // namespace

QString NumWords(int n)
{
    if (n < 0 || n > 99)
        return QString();
    if (n < 21)
        return QString::fromLatin1(kWords[size_t(n)]);
    QString words = QString::fromLatin1(kWords[size_t(n / 10 + 18)]);
    if (n % 10 != 0)
        words += u' ' + QString::fromLatin1(kWords[size_t(n % 10)]);
    return words;
}

QString AmtInWords(double amount)
{
    // An infinity is past 100 crore and NaN is no amount: neither has words, and neither
    // may be printed as "Zero Only" on a cheque.
    if (!std::isfinite(amount))
        return QString();
    // The amount as the program writes a number: at most fifteen significant digits.
    const DecimalDigits shown = DecimalDigits::fromDouble(amount);
    if (shown.isZero())
        return QStringLiteral("Zero Only");

    const QString whole = shown.integerDigits();
    QString tail = QStringLiteral("Only");
    const QString fraction = shown.fractionDigits();
    if (!fraction.isEmpty()) {
        const QString paiseDigits = fraction.size() >= 2 ? fraction.left(2) : fraction + u'0';
        const int paise = paiseDigits.toInt();
        if (paise != 0)
            tail = QStringLiteral("And Paise ") + NumWords(paise) + QStringLiteral(" Only");
        if (whole == u"0")
            return tail;
    }

    const qsizetype len = whole.size();
    if (len <= 2)
        return NumWords(whole.toInt()) + u' ' + tail;
    if (len > 9)
        return QString();

    auto digitsAt = [&](qsizetype fromRight, qsizetype count) {
        // `count` digits ending `fromRight` places from the right (0 is the last digit).
        const qsizetype end = len - fromRight;
        const qsizetype start = std::max<qsizetype>(end - count, 0);
        return whole.mid(start, end - start).toInt();
    };

    const int units = digitsAt(0, 2);
    QString result = units != 0 ? NumWords(units) + u' ' + tail : tail;
    const int hundreds = digitsAt(2, 1);
    if (hundreds != 0)
        result = NumWords(hundreds) + QStringLiteral(" Hundred ") + result;
    if (len > 3) {
        const int thousands = digitsAt(3, len == 4 ? 1 : 2);
        if (thousands != 0)
            result = NumWords(thousands) + QStringLiteral(" Thousand ") + result;
    }
    if (len > 5) {
        const int lakhs = digitsAt(5, len == 6 ? 1 : 2);
        if (lakhs != 0)
            result = NumWords(lakhs) + QStringLiteral(" Lakh ") + result;
    }
    if (len > 7) {
        const int crores = digitsAt(7, len == 8 ? 1 : 2);
        if (crores != 0)
            result = NumWords(crores) + QStringLiteral(" Crore ") + result;
    }
    return result;
}

QString AmtInWords(const DecimalDigits& amount)
{
    return AmtInWords(amount.toDouble());
}

QString AmtInWords(const Currency& amount)
{
    return AmtInWords(amount.toDecimal());
}

} // namespace Modulemetro
