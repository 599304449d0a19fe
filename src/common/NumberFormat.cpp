#include "common/NumberFormat.h"

#include "platform/Currency.h"

#include <cmath>
#include <stdexcept>

namespace Modulemetro {

namespace {

[[noreturn]] void invalidUseOfNull()
{
    throw std::invalid_argument("Invalid use of Null");
}

// Infinities, NaN and numbers too large for a double are no amount at all: an error for the
// caller, never a zero that would pass for one.
[[noreturn]] void overflow()
{
    throw std::invalid_argument("Overflow");
}

double finite(double value)
{
    if (!std::isfinite(value))
        overflow();
    return value;
}

// A double as the program writes it, to fifteen significant digits.
DecimalDigits fromFiniteDouble(double value)
{
    return DecimalDigits::fromDouble(finite(value));
}

// The number a text stands for goes on as a double, the way the same number typed in a box
// or kept in a variable would: both show the same digits.
DecimalDigits asDouble(const DecimalDigits& exact)
{
    return fromFiniteDouble(exact.toDouble());
}

bool isFloatingPoint(const QVariant& value)
{
    const int type = value.metaType().id();
    return type == QMetaType::Double || type == QMetaType::Float;
}

// The exact decimal of a value that is already a number; nullopt for text and NULL.
std::optional<DecimalDigits> numericValue(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>().toDecimal();
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return fromFiniteDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
        return DecimalDigits::parse(value.toString());
    case QMetaType::Bool:
        // A true flag is -1 to the program's arithmetic.
        return DecimalDigits::parse(value.toBool() ? u"-1" : u"0");
    default:
        return std::nullopt;
    }
}

// A value that must be a number, or a text that is wholly a number (surrounding blanks
// allowed), as the formatting calls expect.
DecimalDigits strictNumber(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        invalidUseOfNull();
    if (auto n = numericValue(value))
        return *n;
    QString text = value.toString().trimmed();
    if (auto n = DecimalDigits::parse(text))
        return asDouble(*n);
    throw std::invalid_argument("Type mismatch");
}

// Integer digits with "," every three places from the right.
QString groupedByThousands(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(u',');
        out.append(digits[i]);
    }
    return out;
}

// Integer digits in lakhs and crores: the last three places together, groups of two before
// them, thirteen places in all; any further digits stay in the leading group.
QString groupedIndian(const QString& digits)
{
    const qsizetype n = digits.size();
    if (n <= 3)
        return digits;
    QStringList groups;
    groups.prepend(digits.right(3));
    qsizetype end = n - 3;
    for (int g = 0; g < 5 && end > 0; ++g) {
        const qsizetype start = std::max<qsizetype>(end - 2, 0);
        if (g == 4)  // the leading group takes whatever is left
            groups.prepend(digits.left(end));
        else
            groups.prepend(digits.mid(start, end - start));
        end = g == 4 ? 0 : start;
    }
    return groups.join(u',');
}

enum class Grouping { None, Thousands, Indian };

QString fixed(const DecimalDigits& value, int decimals, Grouping grouping)
{
    decimals = std::max(decimals, 0);
    const DecimalDigits r = value.rounded(decimals, RoundingMode::HalfAwayFromZero);
    QString intPart = r.integerDigits();
    if (grouping == Grouping::Thousands)
        intPart = groupedByThousands(intPart);
    else if (grouping == Grouping::Indian)
        intPart = groupedIndian(intPart);
    QString text = r.isNegative() ? QStringLiteral("-") : QString();
    text += intPart;
    text += u'.';
    text += r.fractionDigits();
    text += QString(decimals - r.fractionDigits().size(), u'0');
    return text;
}

bool aboveNineNineNine(const DecimalDigits& v)
{
    if (v.isNegative())
        return false;
    const QString& i = v.integerDigits();
    if (i.size() != 3)
        return i.size() > 3;
    return i > u"999" || (i == u"999" && !v.fractionDigits().isEmpty());
}

} // namespace

DecimalDigits ReadNumber(QStringView text)
{
    const auto number = DecimalDigits::readLeading(text);
    if (!number)
        overflow();
    return *number;
}

double Val(QStringView text)
{
    return finite(ReadNumber(text).toDouble());
}

DecimalDigits ValNoCommaDecimal(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        invalidUseOfNull();
    if (auto n = numericValue(value))
        return *n;
    QString text = value.toString();
    text.remove(u',');
    return ReadNumber(text);
}

double ValNoComma(const QVariant& value)
{
    return finite(ValNoCommaDecimal(value).toDouble());
}

Currency ValNoCommaAmt(const QVariant& value)
{
    return Currency::fromDecimal(ValNoCommaDecimal(value));
}

QString FormatNoComma(QVariant& value, int decimals)
{
    // NULL has no text, and the text of an infinity or NaN would read back as 0: both fail
    // here and leave the caller's value as it was.
    if (!value.isValid() || value.isNull())
        return QString();
    if (isFloatingPoint(value) && !std::isfinite(value.toDouble()))
        return QString();
    try {
        QString text = value.metaType() == QMetaType::fromType<Currency>() ? value.value<Currency>().toString()
                                                                            : value.toString();
        text.remove(u',');
        value = text;
        return fixed(asDouble(ReadNumber(text)), decimals, Grouping::None);
    } catch (...) {
        return QString();
    }
}

QString FormatAmt(const QVariant& value, int decimals, bool group, bool lakhFormat)
{
    const DecimalDigits v = strictNumber(value);
    if (lakhFormat && aboveNineNineNine(v))
        return fixed(v, decimals, Grouping::Indian);
    return fixed(v, decimals, group ? Grouping::Thousands : Grouping::None);
}

QString FormatRound(const QVariant& value, int decimals)
{
    const DecimalDigits v = strictNumber(value);
    if (decimals < 3) {
        // Shortest form within the fifteen significant digits the program shows.
        const DecimalDigits r = v.rounded(std::max(decimals, 0), RoundingMode::HalfEven);
        return DecimalDigits::fromDouble(r.toDouble()).toPlainString();
    }
    return fixed(v, decimals, Grouping::None);
}

qsizetype CountOccurrences(const QString& text, QChar search)
{
    return text.count(search);
}

} // namespace Modulemetro
