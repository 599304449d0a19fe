#include "common/ExcelTemplates.h"

#include "common/ExportFiles.h"
#include "common/GridSheetCells.h"
#include "core/Session.h"
#include "platform/FolderFile.h"
#include "platform/Grid.h"
#include "platform/SheetData.h"
#include "platform/SpreadsheetReader.h"
#include "platform/Ui.h"
#include "platform/XlsxWriter.h"

#include <QDir>
#include <QFileInfo>

namespace Modulemetro {

namespace {

const QString kTemplateMissing = QStringLiteral("Template File missing!");

// The template's own cells (headings, fixed texts) go over first, so the grid's cells
// stand on the template's layout as they would in a copy of it.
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
    XlsxWriter w(targetPath);
    const int sheet = w.addSheet();
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            GridSheetCells::writeTyped(w, sheet, r, c, grid.TextMatrix(r, c));
    if (!w.save(error)) {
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
    SheetData tpl;
    if (!exportDir.mkpath(QStringLiteral(".")))
        error = QStringLiteral("Cannot make the folder %1.").arg(QDir::toNativeSeparators(exportDir.path()));
    else if (!ExportFiles::removeExisting(target, error))
        error = QStringLiteral("Cannot replace %1: %2").arg(QDir::toNativeSeparators(target), error);
    else
        SpreadsheetReader::readSheet(*templatePath, {}, tpl, error);
    if (!error.isEmpty()) {
        ui.Message(error);
        return;
    }

    XlsxWriter w(target);
    const int sheet = w.addSheet(tpl.name);
    copyTemplateCells(w, sheet, tpl);
    const int top = std::max<int>(firstRow, 1) - 1;
    for (int o = 1; o <= grid.Rows() - 2; ++o) {
        for (int i = 2; i < grid.Cols(); ++i) {
            if (grid.ColWidth(i) <= 0 || (i != col1 && i != col2 && i != col3))
                continue;
            // Grid column 2 fills column A: every chosen column keeps its own place, so a
            // column passed over leaves its sheet column empty.
            GridSheetCells::writeTyped(w, sheet, top + o - 1, i - 2, grid.TextMatrix(o, i));
        }
    }
    if (!w.save(error)) {
        ui.Message(error);
        return;
    }
    ui.OpenExternally(target);
}

} // namespace Modulemetro
