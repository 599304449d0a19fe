#include "platform/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A value is held digit by digit, so its size is bounded rather than expanded into thousands
// of digits: from 10^401 on (far past any double or amount) a number is refused, and below
// 10^-400 it is zero. What counts is the value, not the exponent as written, so leading or
// trailing zeros may carry any exponent that brings the value back in range.
constexpr qint64 kMaxExponent = 400;
// Any written exponent beyond this puts the value out of range whatever digits precede it.
constexpr qint64 kExponentLimit = 1'000'000'000'000'000;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Adds one to a run of decimal digits, growing it by a digit on carry ("999" -> "1000").
QString incremented(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return QLatin1Char('1') + digits;
}

} // namespace

std::optional<DecimalDigits> DecimalDigits::parse(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    DecimalDigits d;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        d.m_negative = text[i] == u'-';
        ++i;
    }
    QString intPart;
    QString fracPart;
    while (i < n && isDigit(text[i]))
        intPart.append(text[i++]);
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i]))
            fracPart.append(text[i++]);
    }
    if (intPart.isEmpty() && fracPart.isEmpty())
        return std::nullopt;
    qint64 exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E' || text[i] == u'd' || text[i] == u'D')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            expNegative = text[i] == u'-';
            ++i;
        }
        if (i >= n || !isDigit(text[i]))
            return std::nullopt;
        qint64 e = 0;
        while (i < n && isDigit(text[i])) {
            e = std::min<qint64>(e * 10 + text[i].digitValue(), kExponentLimit);
            ++i;
        }
        exponent = expNegative ? -e : e;
    }
    if (i != n)
        return std::nullopt;

    // From the first significant digit on, with the point `point` places after its start.
    QString all = intPart + fracPart;
    qsizetype leadingZeros = 0;
    while (leadingZeros < all.size() && all[leadingZeros] == u'0')
        ++leadingZeros;
    if (leadingZeros == all.size())
        return DecimalDigits();
    all.remove(0, leadingZeros);
    const qint64 point = qint64(intPart.size()) - leadingZeros + exponent;
    // The value lies between 10^(point - 1) and 10^point.
    if (point - 1 > kMaxExponent)
        return std::nullopt;
    if (point - 1 < -kMaxExponent)
        return DecimalDigits();
    if (point < 0)
        all.prepend(QString(qsizetype(-point), u'0'));
    else if (point > all.size())
        all.append(QString(qsizetype(point) - all.size(), u'0'));
    const qsizetype intDigits = qsizetype(std::max<qint64>(point, 0));
    d.m_int = all.left(intDigits);
    d.m_frac = all.mid(intDigits);
    d.normalise();
    return d;
}

std::optional<DecimalDigits> DecimalDigits::readLeading(QStringView text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            compact.append(c);

    qsizetype i = 0;
    const qsizetype n = compact.size();
    auto digitsFrom = [&](qsizetype from) {
        qsizetype j = from;
        while (j < n && isDigit(compact[j]))
            ++j;
        return j;
    };
    if (i < n && (compact[i] == u'+' || compact[i] == u'-'))
        ++i;
    const qsizetype intEnd = digitsFrom(i);
    qsizetype end = intEnd;
    bool anyDigit = intEnd > i;
    if (end < n && compact[end] == u'.') {
        const qsizetype fracEnd = digitsFrom(end + 1);
        anyDigit = anyDigit || fracEnd > end + 1;
        end = fracEnd;
    }
    if (!anyDigit)
        return DecimalDigits();
    if (end < n && (compact[end] == u'e' || compact[end] == u'E' || compact[end] == u'd' || compact[end] == u'D')) {
        qsizetype j = end + 1;
        if (j < n && (compact[j] == u'+' || compact[j] == u'-'))
            ++j;
        const qsizetype expEnd = digitsFrom(j);
        if (expEnd > j)
            end = expEnd;
    }
    QString number = compact.left(end);
    if (number.endsWith(u'.'))
        number.chop(1);
    // What was taken is a well-formed number, so only a value too large to hold is refused.
    return parse(number);
}

DecimalDigits DecimalDigits::fromDouble(double value, int significantDigits)
{
    if (!std::isfinite(value) || value == 0.0)
        return DecimalDigits();
    significantDigits = std::clamp(significantDigits, 1, 17);
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                   significantDigits - 1);
    return *parse(QString::fromLatin1(buf, res.ptr - buf));
}

DecimalDigits DecimalDigits::fromScaled(qint64 scaled, int decimals)
{
    DecimalDigits d;
    d.m_negative = scaled < 0;
    // The magnitude of the smallest qint64 does not fit a qint64, so work unsigned.
    const quint64 magnitude = d.m_negative ? 0 - quint64(scaled) : quint64(scaled);
    QString digits = QString::number(magnitude);
    if (digits.size() <= decimals)
        digits.prepend(QString(decimals - digits.size() + 1, u'0'));
    d.m_int = digits.left(digits.size() - decimals);
    d.m_frac = digits.right(decimals);
    d.normalise();
    return d;
}

void DecimalDigits::normalise()
{
    qsizetype lead = 0;
    while (lead < m_int.size() - 1 && m_int[lead] == u'0')
        ++lead;
    m_int.remove(0, lead);
    if (m_int.isEmpty())
        m_int = QStringLiteral("0");
    while (!m_frac.isEmpty() && m_frac.back() == u'0')
        m_frac.chop(1);
    if (isZero())
        m_negative = false;
}

bool DecimalDigits::isZero() const
{
    return m_int == u"0" && m_frac.isEmpty();
}

DecimalDigits DecimalDigits::rounded(int decimals, RoundingMode mode) const
{
    decimals = std::max(decimals, 0);
    if (m_frac.size() <= decimals)
        return *this;
    const QString kept = m_frac.left(decimals);
    const QStringView rest = QStringView(m_frac).mid(decimals);
    bool up = false;
    switch (mode) {
    case RoundingMode::TowardZero:
        break;
    case RoundingMode::HalfAwayFromZero:
        up = rest[0] >= u'5';
        break;
    case RoundingMode::HalfEven: {
        if (rest[0] > u'5') {
            up = true;
        } else if (rest[0] == u'5') {
            // m_frac has no trailing zeros, so anything after the 5 is a non-zero remainder.
            const bool exactHalf = rest.size() == 1;
            const QChar last = decimals > 0 ? kept.back() : m_int.back();
            up = !exactHalf || (last.digitValue() % 2 == 1);
        }
        break;
    }
    }
    DecimalDigits r;
    r.m_negative = m_negative;
    QString digits = m_int + kept;
    if (up)
        digits = incremented(digits);
    r.m_int = digits.left(digits.size() - decimals);
    r.m_frac = digits.right(decimals);
    r.normalise();
    return r;
}

DecimalDigits DecimalDigits::negated() const
{
    DecimalDigits r = *this;
    if (!r.isZero())
        r.m_negative = !m_negative;
    return r;
}

QString DecimalDigits::toPlainString() const
{
    QString s;
    if (m_negative)
        s.append(u'-');
    s.append(m_int);
    if (!m_frac.isEmpty()) {
        s.append(u'.');
        s.append(m_frac);
    }
    return s;
}

QString DecimalDigits::toFixedString(int decimals, RoundingMode mode) const
{
    const DecimalDigits r = rounded(decimals, mode);
    QString s;
    if (r.m_negative)
        s.append(u'-');
    s.append(r.m_int);
    if (decimals > 0) {
        s.append(u'.');
        s.append(r.m_frac);
        s.append(QString(decimals - r.m_frac.size(), u'0'));
    }
    return s;
}

double DecimalDigits::toDouble() const
{
    return toPlainString().toDouble();
}

std::optional<qint64> DecimalDigits::toScaled(int decimals, RoundingMode mode) const
{
    const DecimalDigits r = rounded(decimals, mode);
    QString digits = r.m_int + r.m_frac + QString(decimals - r.m_frac.size(), u'0');
    if (digits.size() > 19)
        return std::nullopt;
    bool ok = false;
    const quint64 magnitude = digits.toULongLong(&ok);
    constexpr quint64 limit = quint64(std::numeric_limits<qint64>::max());
    if (!ok || magnitude > limit + (r.m_negative ? 1 : 0))
        return std::nullopt;
    return r.m_negative ? qint64(0 - magnitude) : qint64(magnitude);
}
