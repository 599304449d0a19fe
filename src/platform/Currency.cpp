#include "platform/Currency.h"

#include <limits>
#include <stdexcept>

namespace {

using Wide = __int128;

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

[[noreturn]] void overflow()
{
    throw std::overflow_error("Overflow");
}

qint64 narrowed(Wide value)
{
    if (value > Wide(kMax) || value < Wide(kMin))
        overflow();
    return qint64(value);
}

// value / divisor rounded to the nearest integer, ties to even; divisor > 0.
Wide divideHalfEven(Wide value, Wide divisor)
{
    Wide quotient = value / divisor;
    Wide remainder = value % divisor;
    if (remainder < 0)
        remainder = -remainder;
    const Wide twice = remainder * 2;
    if (twice > divisor || (twice == divisor && (quotient % 2 != 0)))
        quotient += value < 0 ? -1 : 1;
    return quotient;
}

Wide powerOfTen(int n)
{
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

} // namespace

Currency Currency::fromInteger(qint64 units)
{
    return Currency(narrowed(Wide(units) * kScale));
}

Currency Currency::fromDouble(double value)
{
    return fromDecimal(DecimalDigits::fromDouble(value));
}

Currency Currency::fromDecimal(const DecimalDigits& value)
{
    const auto scaled = value.toScaled(kDecimals, RoundingMode::HalfEven);
    if (!scaled)
        overflow();
    return Currency(*scaled);
}

std::optional<Currency> Currency::parse(QStringView text)
{
    const auto decimal = DecimalDigits::parse(text.trimmed());
    if (!decimal)
        return std::nullopt;
    const auto scaled = decimal->toScaled(kDecimals, RoundingMode::HalfEven);
    if (!scaled)
        return std::nullopt;
    return Currency(*scaled);
}

std::optional<Currency> Currency::fromVariant(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        if (value.toLongLong() > kMax / kScale || value.toLongLong() < kMin / kScale)
            return std::nullopt;
        return fromInteger(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        if (value.toULongLong() > quint64(kMax / kScale))
            return std::nullopt;
        return fromInteger(qint64(value.toULongLong()));
    case QMetaType::Bool:
        return fromInteger(value.toBool() ? 1 : 0);
    case QMetaType::Double:
    case QMetaType::Float: {
        const auto scaled = DecimalDigits::fromDouble(value.toDouble())
                                .toScaled(kDecimals, RoundingMode::HalfEven);
        if (!scaled)
            return std::nullopt;
        return Currency(*scaled);
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return parse(value.toString());
    default:
        return std::nullopt;
    }
}

Currency Currency::rounded(int decimals, RoundingMode mode) const
{
    if (decimals >= kDecimals)
        return *this;
    const auto scaled = toDecimal().rounded(std::max(decimals, 0), mode).toScaled(kDecimals, mode);
    if (!scaled)
        overflow();
    return Currency(*scaled);
}

Currency Currency::abs() const
{
    return m_raw < 0 ? -*this : *this;
}

Currency Currency::operator-() const
{
    if (m_raw == kMin)
        overflow();
    return Currency(-m_raw);
}

Currency& Currency::operator+=(Currency other)
{
    if (__builtin_add_overflow(m_raw, other.m_raw, &m_raw))
        overflow();
    return *this;
}

Currency& Currency::operator-=(Currency other)
{
    if (__builtin_sub_overflow(m_raw, other.m_raw, &m_raw))
        overflow();
    return *this;
}

Currency operator*(Currency a, Currency b)
{
    return Currency(narrowed(divideHalfEven(Wide(a.m_raw) * b.m_raw, Currency::kScale)));
}

Currency operator*(Currency a, qint64 n)
{
    return Currency(narrowed(Wide(a.m_raw) * n));
}

Currency Currency::multipliedBy(double factor) const
{
    const DecimalDigits f = DecimalDigits::fromDouble(factor);
    // f = mantissa / 10^fractionDigits, with at most 15 significant digits.
    const QString digits = f.integerDigits() + f.fractionDigits();
    const int fractionDigits = int(f.fractionDigits().size());
    Wide mantissa = 0;
    for (QChar c : digits) {
        mantissa = mantissa * 10 + c.digitValue();
        if (mantissa > Wide(1) << 100)
            overflow();
    }
    if (f.isNegative())
        mantissa = -mantissa;
    const Wide product = Wide(m_raw) * mantissa;
    if (fractionDigits > 36)  // below a ten-thousandth of a paisa whatever the amount
        return Currency();
    return Currency(narrowed(divideHalfEven(product, powerOfTen(fractionDigits))));
}

Currency Currency::dividedBy(qint64 divisor, RoundingMode mode) const
{
    if (divisor == 0)
        throw std::domain_error("Division by zero");
    Wide value = m_raw;
    Wide d = divisor;
    if (d < 0) {
        value = -value;
        d = -d;
    }
    switch (mode) {
    case RoundingMode::HalfEven:
        return Currency(narrowed(divideHalfEven(value, d)));
    case RoundingMode::TowardZero:
        return Currency(narrowed(value / d));
    case RoundingMode::HalfAwayFromZero: {
        Wide q = value / d;
        Wide r = value % d;
        if ((r < 0 ? -r : r) * 2 >= d)
            q += value < 0 ? -1 : 1;
        return Currency(narrowed(q));
    }
    }
    return Currency();
}
