#pragma once

#include "platform/SheetData.h"

#include <QString>

// Reads a worksheet of an Excel file of either kind, told apart by its content rather than
// its name (.xls files that are really .xlsx are common): an .xlsx package through
// XlsxReader, an Excel 97-2003 workbook through XlsReader.
namespace SpreadsheetReader {

enum class Kind { Xlsx, Xls };

// Which kind of workbook the file holds. False with a sentence for the user in `error`
// when the file is missing, empty or not a workbook.
bool kindOf(const QString& path, Kind& kind, QString& error);

// The worksheet of that name, or the first one when the name is empty. False with a
// sentence for the user in `error` when the file is missing, empty or not a workbook.
bool readSheet(const QString& path, const QString& sheetName, SheetData& sheet, QString& error);

} // namespace SpreadsheetReader
