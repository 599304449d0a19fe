#pragma once

#include "platform/report/ReportLayout.h"

#include <QStringList>

#include <vector>

class ReportTextWidth;

// One column of a table as the data fills it.
struct ReportTableColumn {
    QStringList texts;    // its cells' texts that are not figures
    QStringList figures;  // its cells' texts that are figures: these are never cut
    QString heading;
};

// How a table prints: its fonts, and the room it has.
struct ReportTableFrame {
    std::vector<ReportFont> cellFonts;     // of the elements that print its cells
    std::vector<ReportFont> headingFonts;  // of the elements that print its headings
    double width = 0;    // mm
    double padding = 1;  // mm inside each cell, left and right
    double shrinkTo = 0; // smallest font size in points the layout allows; 0: keep the size
};

struct ReportTableSizes {
    std::vector<double> widths;  // mm, one per column, filling the table's width
    double scale = 1;            // of the fonts' sizes
    // False when the columns fit only by printing below the layout's smallest size, or by
    // cutting texts below a few words' width: a wider page would serve them better.
    bool fits = true;
};

// Widths of a table's columns, found the way a report grid lays itself out: each column as
// wide as its widest text, stretched to the table's width. When they are too wide the fonts
// shrink first, down to the layout's smallest size; then the texts give way, the widest
// first, down to a few words each (they end in an ellipsis); figures never do: rather than
// cut one, everything prints smaller still.
namespace ReportTableSizer {

ReportTableSizes size(const std::vector<ReportTableColumn>& columns, const ReportTableFrame& frame,
                      ReportTextWidth& measure);

} // namespace ReportTableSizer
