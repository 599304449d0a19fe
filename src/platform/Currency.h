#pragma once

#include "platform/DecimalDigits.h"
#include "platform/RoundingMode.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <compare>
#include <optional>

// Money: a signed 64-bit count of ten-thousandths (four decimal places), range
// +-922,337,203,685,477.5807. A number turned into money rounds ties to even; a product
// of money is rounded to four decimals the same way. Money never passes through a double
// on its way to or from the database or a text; overflow throws std::overflow_error.
class Currency final {
public:
    static constexpr int kDecimals = 4;
    static constexpr qint64 kScale = 10000;

    constexpr Currency() noexcept = default;

    static constexpr Currency fromRaw(qint64 raw) noexcept { return Currency(raw); }
    static Currency fromInteger(qint64 units);
    // The double as the program writes it (15 significant digits), then rounded ties to even.
    static Currency fromDouble(double value);
    static Currency fromDecimal(const DecimalDigits& value);
    // Plain decimal text ("-1234.5", "1e3"); nullopt when it is not a number or out of range.
    static std::optional<Currency> parse(QStringView text);
    // A value read from the database or a QVariant: Currency, integers, exact numeric text
    // or a double. nullopt for NULL and for anything that is not a number.
    static std::optional<Currency> fromVariant(const QVariant& value);

    constexpr qint64 raw() const noexcept { return m_raw; }
    constexpr bool isZero() const noexcept { return m_raw == 0; }
    constexpr bool isNegative() const noexcept { return m_raw < 0; }

    DecimalDigits toDecimal() const { return DecimalDigits::fromScaled(m_raw, kDecimals); }
    // Shortest form: "1234.5", "-0.0001", "12".
    QString toString() const { return toDecimal().toPlainString(); }
    // Always four decimals, the form kept in the database: "1234.5000".
    QString toFixedString() const { return toDecimal().toFixedString(kDecimals, RoundingMode::HalfEven); }
    // For charts and other display arithmetic only; never for storage.
    double toDouble() const { return double(m_raw) / kScale; }
    QVariant toVariant() const { return QVariant::fromValue(*this); }

    Currency rounded(int decimals, RoundingMode mode) const;
    Currency abs() const;

    Currency operator-() const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    // Products are rounded to four decimals, ties to even.
    friend Currency operator*(Currency a, Currency b);
    friend Currency operator*(Currency a, qint64 n);
    friend Currency operator*(qint64 n, Currency a) { return a * n; }
    // Times a quantity or rate kept as a double: the factor is taken as written with 15
    // significant digits, the product rounded to four decimals, ties to even.
    Currency multipliedBy(double factor) const;
    Currency dividedBy(qint64 divisor, RoundingMode mode = RoundingMode::HalfEven) const;

    friend constexpr auto operator<=>(Currency, Currency) = default;
    friend constexpr bool operator==(Currency, Currency) = default;

private:
    constexpr explicit Currency(qint64 raw) noexcept : m_raw(raw) {}
    qint64 m_raw = 0;
};

Q_DECLARE_METATYPE(Currency)
