#pragma once

#include "platform/SheetData.h"

#include <QString>

// Reads Excel 97-2003 workbooks (.xls) through freexl. Cells come back as XlsxReader gives
// them: texts, numbers in their plain form, dates as day/month/four-digit year. False with a
// sentence for the user in `error` when the file is not a readable workbook.
namespace XlsReader {

// The worksheet of that name (any case), or the first one when the name is empty.
bool readSheet(const QString& path, const QString& sheetName, SheetData& sheet, QString& error);

} // namespace XlsReader
