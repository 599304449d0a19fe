#pragma once

#include "platform/RoundingMode.h"

#include <QString>
#include <QStringView>

#include <optional>

// An exact decimal number kept as its digits. Numbers that the operator types and that the
// program prints go through this form so that no binary rounding slips into a printed amount.
class DecimalDigits final {
public:
    DecimalDigits() = default;

    // Plain decimal text: optional sign, digits, optional "." and digits, optional exponent
    // (E or D, either case). Nothing else may stand in the text. A value of 10^401 or more
    // is refused (no double or amount comes near it); one below 10^-400 is zero.
    static std::optional<DecimalDigits> parse(QStringView text);
    // The one rule for reading a number from text: blanks, tabs and line feeds anywhere are
    // ignored; the longest leading number is read (sign, digits, "." and digits, exponent
    // with E or D); the rest is ignored; no number at the start reads as 0. A leading number
    // too large to hold (10^401 or more) gives nullopt, never a zero that would pass for it.
    static std::optional<DecimalDigits> readLeading(QStringView text);

    // The double written with the given number of significant digits (15 by default, the
    // precision in which the program has always shown doubles), trailing zeros dropped. An
    // infinity or NaN has no digits and gives zero: callers for whom that zero would be
    // taken for a real value check std::isfinite first.
    static DecimalDigits fromDouble(double value, int significantDigits = 15);

    static DecimalDigits fromScaled(qint64 scaled, int decimals);

    bool isNegative() const { return m_negative; }
    bool isZero() const;
    // Integer digits without leading zeros ("0" for a value below one) and fraction digits
    // without trailing zeros.
    const QString& integerDigits() const { return m_int; }
    const QString& fractionDigits() const { return m_frac; }

    DecimalDigits rounded(int decimals, RoundingMode mode) const;
    DecimalDigits negated() const;

    // Shortest plain form: "1234.5", "-0.75", "12"; never an exponent.
    QString toPlainString() const;
    // Exactly `decimals` fraction digits after rounding with `mode`; with 0 decimals no point.
    QString toFixedString(int decimals, RoundingMode mode) const;
    double toDouble() const;
    // The value times 10^decimals, rounded with `mode`; nullopt when it leaves the 64-bit range.
    std::optional<qint64> toScaled(int decimals, RoundingMode mode) const;

private:
    void normalise();

    bool m_negative = false;
    QString m_int = QStringLiteral("0");
    QString m_frac;
};
