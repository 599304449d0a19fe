#pragma once

#include <QDate>
#include <QString>

class Grid;
class Ui;
struct Session;

namespace Modulemetro {

// Makes the target a copy of the template with every cell of the grid written into it,
// hidden ones too (row r, column c of the grid in row r + 1, column c + 1): the data
// workbook that a label layout reads beside its template. As a spreadsheet does, a new
// sheet is added before the template's active sheet first, and the cells go to the first
// worksheet: the new sheet when the template's first sheet was the active one, else the
// template's own first sheet. Everything else stays as the template has it. Numbers become
// numbers and everything else text, so that "(12)" stays a text. "Template File missing!"
// when the template is not there, and the target is then left alone; other failures are
// described. True when the workbook was written.
bool MSF_FillExcelTemplate(Ui& ui, const Grid& grid, const QString& templatePath, const QString& targetPath);

// Copies a report's template from the add-on folder into the data folder's `Export`
// folder under a dated name (Stock.xls exported on 5 April 2024 gives Stock240405.xlsx),
// writes the chosen grid columns (2 and on, visible, named by one of the three column
// numbers) of rows 1 to Rows - 2 from `firstRow` on, grid column i into sheet column i - 1,
// and opens the workbook. The copy keeps what the template holds: its formulas (worked out
// anew on opening), styles, widths and the look of the cells written. An Excel 97-2003
// template cannot be edited here: its cell texts are carried into a new workbook instead.
// "Invalid Excel file template!" for a name shorter than four characters or not a plain
// file name, "Template File missing!" when there is no such template; other failures are
// described.
void MSF_ExportExcelTpl(const Session& session, Ui& ui, const Grid& grid, const QString& templateName, qint16 firstRow,
                        qint16 col1, qint16 col2, qint16 col3, const QDate& today = QDate::currentDate());

} // namespace Modulemetro
