#pragma once

#include "platform/XlsxWriter.h"

#include <QDate>
#include <QString>

#include <optional>

// How grid texts become worksheet cells in the Excel exports.
namespace GridSheetCells {

// The date a date-column cell shows: day, month and year separated by "/" or "-", the
// month as a number or its three-letter English name, the year of four digits or of two
// (00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999). A day that its month does not
// have, or any other text, is no date: the cell then keeps its text.
std::optional<QDate> readDate(const QString& text);

// What a text becomes as a spreadsheet takes a typed entry, without letting it become a
// formula: a plain or grouped number (1,234.50 or 12,34,567.50, either sign, any size)
// becomes that number with a number form that shows it the same way; everything else stays
// text. Numbers that a spreadsheet would spoil stay text too: leading zeros (007), more than
// 11 digits without grouping (barcodes, account numbers), more than 15 significant digits.
struct TypedCell {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    QString text;          // the text; for a number its plain decimal form ("-1234567.5")
    double value = 0;
    QString numberFormat;  // empty is General
};
TypedCell typedCell(const QString& text);

// Writes the text as `typedCell` reads it. The cell takes the given look, a number its own
// number form on top of it; an empty text writes only the look, if any.
void writeTyped(XlsxWriter& writer, int sheet, int row, int col, const QString& text, const XlsxFormat& look = {});

} // namespace GridSheetCells
