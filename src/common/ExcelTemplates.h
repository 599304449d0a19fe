#pragma once

#include <QDate>
#include <QString>

class Grid;
class Ui;
struct Session;

namespace Modulemetro {

// Writes every cell of the grid, hidden ones too, into a new workbook at `targetPath`
// (row r, column c of the grid in row r + 1, column c + 1 of its first sheet), the data
// workbook that a label layout reads beside its template. Numbers become numbers and
// everything else text, so that "(12)" stays a text. "Template File missing!" when the
// template is not there, and the target is then left alone; other failures are described.
// True when the workbook was written.
bool MSF_FillExcelTemplate(Ui& ui, const Grid& grid, const QString& templatePath, const QString& targetPath);

// Copies a report's template from the add-on folder into the data folder's `Export`
// folder under a dated name (Stock.xls exported on 5 April 2024 gives Stock240405.xlsx),
// keeps the template's cells, writes the chosen grid columns (2 and on, visible, named by
// one of the three column numbers) of rows 1 to Rows - 2 from `firstRow` on, grid column i
// into sheet column i - 1, and opens the workbook. "Invalid Excel file template!" for a
// name shorter than four characters or not a plain file name, "Template File missing!"
// when there is no such template; other failures are described.
void MSF_ExportExcelTpl(const Session& session, Ui& ui, const Grid& grid, const QString& templateName, qint16 firstRow,
                        qint16 col1, qint16 col2, qint16 col3, const QDate& today = QDate::currentDate());

} // namespace Modulemetro
