#pragma once

#include <QString>

class Grid;
class Ui;
struct Session;

// The Excel export of an on-screen grid: the title in A1, the grid from row 3 on without
// its hidden rows and columns, dates as dates, phone numbers as text, optionally each
// item's picture in an extra column and a second grid appended below; each column as wide
// as the grid shows it or as its texts need. The workbook is built directly (no spreadsheet
// program is driven) and opened with the desktop's program when the user asks. Every
// outcome is told to the user.
namespace Modulemetro {

// `fileName` empty: the grid's Tag (or "EXLvelto") with ".xlsx", in XlsFolder or else the
// data folder; the path chosen is written back. A given name is used as it is, an ".xls"
// ending made ".xlsx". With NewExcelExport off the older export runs instead.
void MSF_ExportExcel(const Session& session, Ui& ui, const Grid& grid, const QString& title, QString& fileName,
                     bool pictures, bool append, const Grid* appendGrid);

// The older export: hidden means a size of 0, two date columns at most, no phone columns;
// without a file name it writes "Myfile0.xlsx", marked read-only so that the user saves the
// work under a name of their own; it says "Data Exported to Excel.." and opens the workbook.
void MSF_ExportExcelOld(const Session& session, Ui& ui, const Grid& grid, const QString& title, QString& fileName,
                        bool pictures, bool append, const Grid* appendGrid);

} // namespace Modulemetro
