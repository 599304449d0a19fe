#include "common/ExcelTemplates.h"

#include "common/ExportFiles.h"
#include "common/GridSheetCells.h"
#include "core/Session.h"
#include "platform/FolderFile.h"
#include "platform/Grid.h"
#include "platform/SheetData.h"
#include "platform/SpreadsheetReader.h"
#include "platform/Ui.h"
#include "platform/XlsxTemplate.h"
#include "platform/XlsxWriter.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace Modulemetro {

namespace {

const QString kTemplateMissing = QStringLiteral("Template File missing!");

// A grid text bound for a sheet cell, rows and columns counted from 0.
struct SheetCell {
    int row;
    int col;
    QString text;
};

void writeTemplateCell(XlsxTemplate& copy, const SheetCell& cell)
{
    const GridSheetCells::TypedCell typed = GridSheetCells::typedCell(cell.text);
    switch (typed.kind) {
    case GridSheetCells::TypedCell::Kind::Empty:
        copy.setEmpty(cell.row, cell.col);
        return;
    case GridSheetCells::TypedCell::Kind::Number:
        copy.setNumber(cell.row, cell.col, typed.text, typed.numberFormat);
        return;
    case GridSheetCells::TypedCell::Kind::Text:
        copy.setText(cell.row, cell.col, cell.text);
        return;
    }
}

// An Excel 97-2003 template cannot be edited here: its cells' texts are carried into a new
// workbook, the grid's cells over them, and its formulas and formatting are lost. A template
// saved as .xlsx keeps them.
void copyTemplateCells(XlsxWriter& w, int sheet, const SheetData& tpl)
{
    for (int r = 0; r < tpl.rowCount(); ++r) {
        for (int c = 0; c < tpl.columnCount(); ++c) {
            const QString text = tpl.cell(r, c);
            if (const std::optional<QDate> d = GridSheetCells::readDate(text))
                w.writeDate(sheet, r, c, *d);
            else
                GridSheetCells::writeTyped(w, sheet, r, c, text);
        }
    }
}

bool writeOverOldTemplate(const QString& templatePath, const QString& target, const std::vector<SheetCell>& cells,
                          bool addSheet, QString& error)
{
    SheetData tpl;
    if (!SpreadsheetReader::readSheet(templatePath, {}, tpl, error))
        return false;
    XlsxWriter w(target);
    const int cellsSheet = addSheet ? w.addSheet() : w.addSheet(tpl.name);
    const int templateSheet = addSheet ? w.addSheet(tpl.name) : cellsSheet;
    copyTemplateCells(w, templateSheet, tpl);
    for (const SheetCell& cell : cells)
        GridSheetCells::writeTyped(w, cellsSheet, cell.row, cell.col, cell.text);
    return w.save(error);
}

// The target made a copy of the template with the cells written into its first worksheet,
// after a new sheet was added before the template's active one when asked.
bool fillCopy(const QString& templatePath, const QString& target, const std::vector<SheetCell>& cells, bool addSheet,
              QString& error)
{
    SpreadsheetReader::Kind kind = SpreadsheetReader::Kind::Xlsx;
    if (!SpreadsheetReader::kindOf(templatePath, kind, error))
        return false;
    if (kind == SpreadsheetReader::Kind::Xls)
        return writeOverOldTemplate(templatePath, target, cells, addSheet, error);
    XlsxTemplate copy;
    if (!copy.open(templatePath, error))
        return false;
    if (addSheet)
        copy.addSheetBeforeActive();
    for (const SheetCell& cell : cells)
        writeTemplateCell(copy, cell);
    return copy.saveAs(target, error);
}

} // namespace

bool MSF_FillExcelTemplate(Ui& ui, const Grid& grid, const QString& templatePath, const QString& targetPath)
{
    if (!QFileInfo(templatePath).isFile()) {
        ui.Message(kTemplateMissing, Ui::Icon::Information);
        return false;
    }
    QString error;
    if (!ExportFiles::removeExisting(targetPath, error)) {
        ui.Message(QStringLiteral("Cannot replace %1: %2").arg(QDir::toNativeSeparators(targetPath), error));
        return false;
    }
    std::vector<SheetCell> cells;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            cells.push_back({r, c, grid.TextMatrix(r, c)});
    if (!fillCopy(templatePath, targetPath, cells, true, error)) {
        ui.Message(error);
        return false;
    }
    return true;
}

void MSF_ExportExcelTpl(const Session& session, Ui& ui, const Grid& grid, const QString& templateName, qint16 firstRow,
                        qint16 col1, qint16 col2, qint16 col3, const QDate& today)
{
    const std::optional<QString> templatePath = FolderFile::pathIn(session.AddOnFolder, templateName);
    if (templateName.size() < 4 || !templatePath) {
        ui.Message(QStringLiteral("Invalid Excel file template!"), Ui::Icon::Information);
        return;
    }
    if (!QFileInfo(*templatePath).isFile()) {
        ui.Message(kTemplateMissing, Ui::Icon::Information);
        return;
    }
    const qsizetype dot = templateName.lastIndexOf(u'.');
    const QString base = dot < 0 ? templateName : templateName.left(dot);
    const QDir exportDir(QDir(session.DataFolder).filePath(QStringLiteral("Export")));
    const QString target = exportDir.filePath(base + today.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".xlsx"));

    QString error;
    if (!exportDir.mkpath(QStringLiteral(".")))
        error = QStringLiteral("Cannot make the folder %1.").arg(QDir::toNativeSeparators(exportDir.path()));
    else if (!ExportFiles::removeExisting(target, error))
        error = QStringLiteral("Cannot replace %1: %2").arg(QDir::toNativeSeparators(target), error);
    if (!error.isEmpty()) {
        ui.Message(error);
        return;
    }

    std::vector<SheetCell> cells;
    const int top = std::max<int>(firstRow, 1) - 1;
    for (int o = 1; o <= grid.Rows() - 2; ++o) {
        for (int i = 2; i < grid.Cols(); ++i) {
            if (grid.ColWidth(i) <= 0 || (i != col1 && i != col2 && i != col3))
                continue;
            // Grid column 2 fills column A: every chosen column keeps its own place, so a
            // column passed over leaves its sheet column as the template has it.
            cells.push_back({top + o - 1, i - 2, grid.TextMatrix(o, i)});
        }
    }
    if (!fillCopy(*templatePath, target, cells, false, error)) {
        ui.Message(error);
        return;
    }
    ui.OpenExternally(target);
}

} // namespace Modulemetro
