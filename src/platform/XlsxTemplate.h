#pragma once

#include "platform/XlsxPackage.h"

#include <QString>

#include <map>
#include <utility>

class XlsxSheetPart;
class XlsxStylesPart;

// Fills cells of a copy of an existing workbook (.xlsx), as a spreadsheet program does when
// it opens the file, is told to set cells and saves it under a new name: everything the
// cells do not touch stays as the template has it, its formulas (worked out anew when the
// copy is opened), styles, column widths, merged cells, pictures and other sheets. A cell
// written keeps the template's look of that cell; a number that needs a number form of
// its own gets one where the template's cell has none. Rows and columns count from 0;
// the cells go to the copy's first worksheet.
class XlsxTemplate final {
public:
    // False with a sentence for the user when the file is no readable .xlsx workbook.
    bool open(const QString& templatePath, QString& error);

    // An empty worksheet added before the active sheet, where a spreadsheet puts a sheet
    // added without a place; when the template's first sheet is the active one, the new
    // sheet becomes the first worksheet and takes the cells.
    void addSheetBeforeActive() { m_addSheet = true; }

    void setText(int row, int col, const QString& text);
    // A number in plain decimal form ("-1234.5"); an empty form is the cell's own.
    void setNumber(int row, int col, const QString& plainNumber, const QString& numberFormat = {});
    // The cell's value removed, its look kept.
    void setEmpty(int row, int col);

    // Writes the filled copy at the path, replacing a file there, in one rename. False with a
    // sentence for the user when it cannot; the path is then left as it was.
    bool saveAs(const QString& path, QString& error);

private:
    struct Cell {
        enum class Kind { Text, Number, Empty } kind = Kind::Empty;
        QString value;
        QString numberFormat;
    };

    // Each cell keeps the look the sheet gives it, a number form added where it has none.
    void writeCells(XlsxSheetPart& sheet, XlsxStylesPart* styles) const;

    QString m_path;
    XlsxPackage m_package;
    bool m_addSheet = false;
    std::map<std::pair<int, int>, Cell> m_cells;
};
