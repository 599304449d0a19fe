#pragma once

#include <QList>
#include <QString>

#include <optional>

// Lists of numbers kept as text: the GST kinds of a voucher type ("2001,2101,2005") and the
// keys of chosen rows ("(12,15,17)", "4,9").
namespace Modulemetro {

// The numbers of a comma-separated list, from the first one up to (not including) the first
// piece that reads as 0 or is no number; each read as the number at its start, made whole
// with halves to even. An empty text leaves `values` as they were; "0,2001" gives the single
// element 0. A number beyond the 16-bit range throws std::invalid_argument ("Overflow").
void ParseIntList(const QString& text, QList<qint16>& values);

// The keys of a list of rows: whole numbers above 0 separated by commas, blanks allowed
// around them, the whole list optionally in parentheses; pieces left empty by a doubled or
// trailing comma are passed over. nullopt when any piece is something else, so that a list
// that cannot be read is never taken for a shorter one.
std::optional<QList<qint32>> ParseIdList(const QString& text);

} // namespace Modulemetro
