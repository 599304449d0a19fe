#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QVariant>

#include <optional>

struct ReportNumberFormat;

// How the values of the data become the texts of a printout, and how texts that hold figures
// are read back for totals.
namespace ReportValues {

// The number a cell holds: numbers as they are; texts as the program writes figures, with
// grouping commas and blanks ignored and anything after the number ("1,200.00 Dr") left out.
// nullopt for empty cells and texts that do not begin with a number.
std::optional<Currency> number(const QVariant& value);

// True when the text is a figure as grids show them ("1,200.50", "-3", "12.00 Cr").
bool looksNumeric(const QString& text);

// The text of a value. `decimals` >= 0 writes numbers (and texts that are plain numbers)
// with that many decimals, halves away from zero; `grouped` adds grouping commas, Indian
// when the format says so. Dates are written dd/mm/yyyy; pictures and NULL give "". Line
// breaks come out as LF, whether the text has LF, CR LF or CR.
QString text(const QVariant& value, int decimals, bool grouped, const ReportNumberFormat& format);
QString text(Currency value, int decimals, bool grouped, const ReportNumberFormat& format);

// Grouping commas in the integer digits of a plain number ("-1234567.5" -> "-1,234,567.5",
// or "-12,34,567.5" with Indian grouping).
QString grouped(const QString& plainNumber, bool lakhFormat);

} // namespace ReportValues
