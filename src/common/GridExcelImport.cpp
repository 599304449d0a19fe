#include "common/GridExcelImport.h"

#include "platform/Grid.h"
#include "platform/SheetData.h"
#include "platform/SpreadsheetReader.h"
#include "platform/Ui.h"

namespace Modulemetro {

namespace {

constexpr int kHeaderRowsSearched = 5;
constexpr int kLastDataRow = 20000;  // sheet row, counted from 1
constexpr int kEmptyRowsTolerated = 5;

} // namespace

bool MSF_ImportExcel(Ui& ui, Grid& grid, const QString& path, bool checkHeaders)
{
    SheetData sheet;
    QString error;
    if (!SpreadsheetReader::readSheet(path, {}, sheet, error)) {
        ui.Message(QStringLiteral("Cannot read the Excel file!\n") + error, Ui::Icon::Information);
        return false;
    }

    int header = -1;
    for (int r = 0; r < kHeaderRowsSearched && header < 0; ++r)
        if (!sheet.cell(r, 0).trimmed().isEmpty())
            header = r;
    int cols = 0;
    while (header >= 0 && !sheet.cell(header, cols).trimmed().isEmpty())
        ++cols;
    if (header < 0 || cols == 0) {
        ui.Message(QStringLiteral("Empty File!"), Ui::Icon::None);
        return false;
    }
    if (checkHeaders) {
        for (int c = 0; c < grid.Cols(); ++c) {
            const QString caption = grid.Rows() > 0 ? grid.TextMatrix(0, c) : QString();
            if (sheet.cell(header, c).toUpper() != caption.toUpper()) {
                ui.Message(QStringLiteral("Invalid Excel File!"), Ui::Icon::Information);
                return false;
            }
        }
        cols = grid.Cols();
    }

    grid.setRedraw(false);
    grid.setFixedRows(std::min(grid.FixedRows(), 1));
    grid.setRows(2);
    if (!checkHeaders) {
        grid.setFixedCols(std::min(grid.FixedCols(), cols));
        grid.setCols(cols);
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(0, c, sheet.cell(header, c));
    }
    for (int c = 0; c < cols; ++c)
        grid.setTextMatrix(1, c, QString());

    int next = 1;
    int emptyRun = 0;
    for (int r = header + 1; r < kLastDataRow; ++r) {
        if (sheet.cell(r, 0).isEmpty()) {
            if (++emptyRun > kEmptyRowsTolerated)
                break;
            continue;
        }
        emptyRun = 0;
        grid.AddItem();
        for (int c = 0; c < cols; ++c)
            grid.setTextMatrix(next, c, sheet.cell(r, c));
        ++next;
    }
    grid.setRedraw(true);
    return true;
}

} // namespace Modulemetro
