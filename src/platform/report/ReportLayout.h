#pragma once

#include "platform/report/ReportPageSetup.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A report layout as read from its file (the format is described in README.md beside this
// file). Every position and size is in millimetres from the top-left corner of the band,
// inside the page margins.

// A width that is either a number of millimetres or "full": to the right edge of the
// content area, whatever paper the print set-up chooses.
struct ReportLength {
    double mm = 0;
    bool full = false;
};

struct ReportFont {
    QString family = QStringLiteral("DejaVu Sans");
    double pointSize = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // The family with the fonts of the Indian scripts behind it, character by character.
    QFont toQFont() const;
};

// One piece of a text template: literal text, or a value filled in when the page is made.
struct ReportToken {
    enum class Kind {
        Literal,  // `text`
        Page,     // {page}: this page's number, from 1
        Pages,    // {pages}: the number of pages of the report
        Count,    // {count}: detail rows in the band's scope
        Sum,      // {sum(col)}: total of a detail column over the band's scope
        Value,    // {col} or {data.col}
    };
    Kind kind = Kind::Literal;
    QString text;     // the literal, or the column
    QString dataSet;  // for Value: the data block named before the dot; empty for the detail data
};

struct ReportElement {
    enum class Kind { Text, Line, Box, Picture, Headings, Cells };
    Kind kind = Kind::Text;
    int line = 0;  // in the layout file, for messages

    // Text and Box: the rectangle; Line: from (x, y) to (x2, y2); Headings and Cells: y and
    // height (the table gives x and width).
    double x = 0;
    double y = 0;
    ReportLength width;
    double height = 0;
    ReportLength x2;
    double y2 = 0;

    std::vector<ReportToken> tokens;  // Text
    QString pictureFile;              // Picture from a file of the layout's folder
    std::optional<ReportToken> pictureValue;  // Picture from a column holding the picture's bytes
    QString table;                    // Headings and Cells

    // Style; unset values come from the report's font.
    std::optional<QString> family;
    std::optional<double> pointSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    Qt::Alignment horizontal = Qt::AlignLeft;
    std::optional<Qt::Alignment> vertical;  // text: middle unless it wraps (then top)
    QColor color;                           // invalid: black
    QColor fill;                            // invalid: none
    double lineWidth = 0.2;
    bool wrap = false;
    int decimals = -1;  // -1: numbers as they come
    bool grouped = false;
    bool stretch = false;  // pictures fill their box instead of keeping their proportions
};

enum class ReportBandKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

struct ReportBand {
    ReportBandKind kind = ReportBandKind::Detail;
    QString groupKey;  // group bands: the detail column whose change starts a new group
    double height = 0;
    bool newPage = false;  // group headers: each group after the first starts a page
    int line = 0;
    std::vector<ReportElement> elements;
};

// Rows for the report: a SELECT on the session's scratch file.
struct ReportDataSource {
    QString name;
    QString sql;
    int line = 0;
};

// A table whose columns are sized when the report is made: a column shows when its heading
// or any of its cells has text, and widths follow the longest text of each column.
struct ReportTable {
    QString name;
    int line = 0;
    QString dataSet;        // cells come from the current row of this data (empty: the detail data)
    QStringList cells;      // one column each
    QString headingSet;     // headings come from the first row of this data
    QStringList headings;   // paired with `cells` by position; may be shorter
    double x = 0;
    ReportLength width{0, true};
    double padding = 1;     // inside each cell, left and right
    double shrinkTo = 0;    // smallest font size when the columns are too wide; 0: never shrink
    double border = 0;      // cell rules; 0: none
    bool landscape = false; // turn the page when the columns fit upright only below `shrinkTo`
};

struct ReportLayout {
    QString fileName;  // for messages
    QString folder;    // pictures named by file are read from here
    QString title;
    ReportPageSetup page;
    ReportFont font;
    std::vector<ReportDataSource> data;
    QString detailData;  // the data the detail band runs over; the first data block by default
    std::vector<ReportTable> tables;
    std::vector<ReportBand> bands;

    const ReportBand* band(ReportBandKind kind, const QString& groupKey = {}) const;
    const ReportTable* table(const QString& name) const;
    const ReportDataSource* dataSource(const QString& name) const;
    // Group keys, outermost first: the order in which their bands first appear in the file.
    QStringList groupKeys() const;
};
