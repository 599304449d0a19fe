#pragma once

#include "platform/DecimalDigits.h"

#include <QString>
#include <QVariant>

class Currency;

// How a text becomes a number and a number a text, the same in every window. A value may
// be a number (Currency, double, integer) or a text that reads as one.
namespace Modulemetro {

// The one rule for reading a number from text (DecimalDigits::readLeading): blanks, tabs
// and line feeds anywhere are ignored; the longest leading number is read; the rest is
// ignored; no number at the start reads as 0. Exact. A number too large to hold throws
// std::invalid_argument ("Overflow").
DecimalDigits ReadNumber(QStringView text);
// The same as a double; a number beyond a double's range throws std::invalid_argument.
double Val(QStringView text);

// The number after every comma is removed ("1,23,456.78" reads 123456.78). A NULL value,
// and a value that is no finite double (an infinity, NaN, a text such as "1e309"), throws
// std::invalid_argument, as the program's callers have always had to expect.
double ValNoComma(const QVariant& value);
DecimalDigits ValNoCommaDecimal(const QVariant& value);
// The same read as money, ties to even at the fourth decimal.
Currency ValNoCommaAmt(const QVariant& value);

// `value` is replaced by its text with every comma removed; the result is that number, as a
// double, with exactly `decimals` decimals and no grouping. Never throws: a failure (NULL,
// an infinity or NaN, a number beyond a double) gives "".
QString FormatNoComma(QVariant& value, int decimals);

// An amount with `decimals` decimals (halves away from zero; with 0 decimals the text ends
// in the point): Indian grouping (12,34,567.50) when `lakhFormat` is on and the value is
// above 999, else thousands grouping when `group` is set, else none. A text is taken as the
// double it reads as, so it shows what the same number shows; money keeps every digit. A
// NULL value, a text that is not a number and a value that is no finite double throw
// std::invalid_argument.
QString FormatAmt(const QVariant& value, int decimals, bool group, bool lakhFormat);

// Below 3 decimals: rounded ties to even and written in its shortest form (12.5, 12);
// from 3 on: exactly that many decimals (12.000). Fails as FormatAmt does.
QString FormatRound(const QVariant& value, int decimals);

// Counted in full: a count that wrapped would split a long list at the wrong place.
qsizetype CountOccurrences(const QString& text, QChar search);

} // namespace Modulemetro
