#pragma once

#include "platform/SheetData.h"

#include <QString>
#include <QStringList>

// Reads Office Open XML workbooks (.xlsx) without a spreadsheet program: the zip package
// through libzip, the parts with QXmlStreamReader. Cells come back as the sheet shows their
// values: texts (shared and inline), numbers in their plain form, dates as day/month/
// four-digit year, TRUE/FALSE, error codes. Formatting beyond telling dates from numbers is
// not read. Every function returns false with a sentence for the user in `error` when the
// file is not a readable workbook.
namespace XlsxReader {

// The worksheets' names in workbook order.
bool sheetNames(const QString& path, QStringList& names, QString& error);

// The worksheet of that name (any case), or the first one when the name is empty.
bool readSheet(const QString& path, const QString& sheetName, SheetData& sheet, QString& error);

} // namespace XlsxReader
