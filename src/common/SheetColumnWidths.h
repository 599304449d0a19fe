#pragma once

#include <QString>

#include <map>

class XlsxWriter;

// Column widths for a worksheet made from a grid. A new sheet's columns are all of the
// default width, in which an amount of a lakh shows as "###" and a name is cut off by the
// cell beside it; each column gets at least the width the grid gives it on screen and
// enough for the longest text written into it, within a limit for long remarks.
class SheetColumnWidths final {
public:
    // The grid's width of the column, in twips.
    void atLeastTwips(int col, int twips);
    // A width in the sheet's own unit, the width of a digit.
    void atLeast(int col, double characters);
    // Wide enough to show the text as the cell will show it.
    void fit(int col, const QString& shown);

    void apply(XlsxWriter& writer, int sheet) const;

private:
    std::map<int, double> m_widths;
};
