#include "common/ItemMasterXls.h"

#include "common/ExportFiles.h"
#include "common/GridSheetCells.h"
#include "common/SheetText.h"
#include "core/Session.h"
#include "platform/Grid.h"
#include "platform/Ui.h"
#include "platform/XlsxWriter.h"

#include <QDir>

namespace Modulemetro {

namespace {

constexpr int kFormattedCols = 5;  // A to E, whatever the grid's width
constexpr qsizetype kDescriptionFits = 22;
constexpr qsizetype kThirdColumnFits = 24;
constexpr double kBandFontSize = 18;
// A row grows only when told to: the band's large letters need a taller row than the
// default, and so does an item row whose text wraps onto more lines.
constexpr double kBandRowPoints = 24;
constexpr double kLinePoints = 15;
// Wide enough for the texts that do not need wrapping: ITEM CODE, DESCRIPTION, APPLICATION, MRP, UNIT.
constexpr double kColumnWidths[kFormattedCols] = {14, 24, 26, 12, 10};

XlsxFormat headerLook()
{
    XlsxFormat f;
    f.fill = Qt::white;
    f.border = true;
    f.fontColor = Qt::black;
    f.hAlign = XlsxFormat::HAlign::Center;
    f.bold = true;
    return f;
}

XlsxFormat bandLook()
{
    XlsxFormat f;
    f.fill = Qt::black;
    f.fontColor = Qt::white;
    f.bold = true;
    f.fontSize = kBandFontSize;
    f.hAlign = XlsxFormat::HAlign::Center;
    return f;
}

XlsxFormat itemLook(bool wrap)
{
    XlsxFormat f;
    f.fill = Qt::white;
    f.border = true;
    f.fontColor = Qt::black;
    f.hAlign = XlsxFormat::HAlign::Left;
    f.vAlign = XlsxFormat::VAlign::Top;
    f.wrap = wrap;
    return f;
}

QString cell(const Grid& grid, int row, int col)
{
    return col < grid.Cols() ? grid.TextMatrix(row, col) : QString();
}

// The height of an item row whose cells wrap: as many lines as its fullest cell takes.
double wrappedRowPoints(const Grid& grid, int row)
{
    int lines = 1;
    for (int c = 0; c < kFormattedCols; ++c)
        lines = std::max(lines, SheetText::wrappedLines(cell(grid, row, c), kColumnWidths[c]));
    return lines * kLinePoints;
}

// The row's cells, A to E in the given look whether the grid fills them or not, further
// columns plain.
void writeRow(XlsxWriter& w, int sheet, const Grid& grid, int row, const XlsxFormat& look)
{
    for (int c = 0; c < std::max(grid.Cols(), kFormattedCols); ++c)
        GridSheetCells::writeTyped(w, sheet, row, c, cell(grid, row, c), c < kFormattedCols ? look : XlsxFormat{});
}

} // namespace

bool ExportItemMasterXls(const Session& session, Ui& ui, const Grid& grid)
{
    const QString path = QDir(ExportFiles::folder(session)).filePath(QStringLiteral("ItemMaster1.xlsx"));
    QString error;
    if (!ExportFiles::removeExisting(path, error)) {
        ui.Message(QStringLiteral("Cannot replace %1: %2").arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    XlsxWriter w(path);
    const int sheet = w.addSheet();
    for (int c = 0; c < kFormattedCols; ++c)
        w.setColumnWidth(sheet, c, kColumnWidths[c]);

    if (grid.Rows() > 0)
        writeRow(w, sheet, grid, 0, headerLook());
    int i = 1;
    while (i < grid.Rows()) {
        const bool heading = cell(grid, i, 0).isEmpty() && !cell(grid, i, 1).isEmpty();
        if (!heading) {
            ++i;
            continue;
        }
        w.mergeCells(sheet, i, 0, i, kFormattedCols - 1, cell(grid, i, 1), bandLook());
        w.setRowHeight(sheet, i, kBandRowPoints);
        ++i;
        for (; i < grid.Rows() && !cell(grid, i, 0).isEmpty(); ++i) {
            const bool wrap = cell(grid, i, 1).size() > kDescriptionFits || cell(grid, i, 2).size() > kThirdColumnFits;
            writeRow(w, sheet, grid, i, itemLook(wrap));
            if (wrap)
                w.setRowHeight(sheet, i, wrappedRowPoints(grid, i));
        }
    }
    if (!w.save(error)) {
        ui.Message(error);
        return false;
    }
    ui.Message(QStringLiteral("Done"));
    ui.OpenExternally(path);
    return true;
}

} // namespace Modulemetro
