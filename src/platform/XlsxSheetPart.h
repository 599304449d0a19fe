#pragma once

#include <QString>

#include <map>
#include <utility>
#include <vector>

// A worksheet part of a workbook, for writing cells into it while everything else in the
// part stays as it was: column widths, merged cells, formulas and the cells not written.
// Rows and columns count from 0.
class XlsxSheetPart final {
public:
    // False with the reason in `error` when the part is no readable worksheet.
    bool parse(const QString& xml, QString& error);

    // The style a value written into the cell shows with, as a spreadsheet gives it: the
    // cell's own, else its row's, else its column's, else the workbook's plain one (0).
    int styleAt(int row, int col) const;

    // The cell's value replaced; the style is the cell's (see `styleAt`). A cell of a formula
    // becomes a plain value.
    void setText(int row, int col, const QString& text, int style);
    void setNumber(int row, int col, const QString& plainNumber, int style);
    // The cell's value removed; a cell with a style stays for the style.
    void setEmpty(int row, int col, int style);

    QString toXml() const;

    // The worksheet part with the values its formula cells hold taken out. A spreadsheet
    // shows a held value as it is when it opens the file (LibreOffice does so even when the
    // workbook asks for its formulas to be worked out again); a formula cell without one is
    // worked out. Unchanged when the part is not readable.
    static QString withoutFormulaResults(const QString& xml);

    // A worksheet with no cells, in the workbook's namespace.
    static QString emptySheet(const QString& mainNamespace);

private:
    struct Row {
        QString startTag;  // as written, opened when it closed itself
        QString tail;      // whatever the row holds after its cells
        std::map<int, QString> cells;
        int style = -1;    // the row's own style, when it has one
        bool inPart = false;  // the part had it, rather than a cell written here
        bool changed = false;
    };
    struct ColumnStyle {
        int first;
        int last;
        int style;
    };

    void put(int row, int col, const QString& cellXml);
    QString dimensionTag(const QString& original) const;

    QString m_before;  // the part up to its cells, the <dimension> already cut out
    QString m_dimension;
    qsizetype m_dimensionAt = -1;  // where the <dimension> stood in m_before
    QString m_after;
    QString m_prefix;   // "x:" when the part writes its elements with a prefix
    QString m_sheetDataTag;
    std::map<int, Row> m_rows;
    std::vector<ColumnStyle> m_columnStyles;
};
