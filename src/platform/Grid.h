#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <vector>

// The model of an entry or report grid: a table of text cells with fixed (header) rows and
// columns, a current cell, and the per-cell and per-column attributes the windows set.
// Sizes are in twips (1440 to the inch), as the windows lay their grids out; only a view
// turns them into pixels. Property names are those the windows use (`Rows`, `TextMatrix`,
// `ColWidth`, ...). The cell attributes (`CellAlignment`, `CellFontBold`, ...) address the
// current cell, as the windows expect; their per-cell forms take the position explicitly.
class Grid final : public QObject {
    Q_OBJECT

public:
    // Alignment codes as the windows store them.
    enum Alignment : int {
        AlignLeftTop = 0, AlignLeftCenter = 1, AlignLeftBottom = 2,
        AlignCenterTop = 3, AlignCenterCenter = 4, AlignCenterBottom = 5,
        AlignRightTop = 6, AlignRightCenter = 7, AlignRightBottom = 8,
        AlignGeneral = 9,  // text to the left, numbers to the right
    };

    static constexpr int kDefaultColWidth = 960;
    static constexpr int kDefaultRowHeight = 240;

    explicit Grid(QString name = {}, QObject* parent = nullptr);

    QString Name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // The report code of the level the grid shows; prints and exports read it.
    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // Shape.
    int Rows() const { return int(m_cells.size()); }
    void setRows(int rows);
    int Cols() const { return m_cols; }
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int n);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int n);

    // Current cell.
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }

    // Cells.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Inserts a row at `index` (the end when -1); tabs in `text` separate the cells.
    void AddItem(const QString& text = {}, int index = -1);
    void RemoveItem(int index);
    // Empties every cell's text and attributes, keeping the shape.
    void Clear();

    // Columns and rows.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    qint64 ColData(int col) const;
    void setColData(int col, qint64 value);
    // A number a window keeps with a row, moving with it when rows are added or removed.
    qint64 RowData(int row) const;
    void setRowData(int row, qint64 value);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    // Sorting the scrollable rows by the current column; everything of a row moves with it.
    // Generic orders compare two cells as numbers when both read as numbers, else as texts
    // without regard to case.
    enum SortOrder : int { SortNone = 0, SortGenericAscending = 1, SortGenericDescending = 2 };
    void setSort(int order);

    // Attributes of the current cell.
    int CellAlignment() const { return cellAlignment(m_row, m_col); }
    void setCellAlignment(int alignment) { setCellAlignment(m_row, m_col, alignment); }
    double CellFontSize() const { return cellFontSize(m_row, m_col); }
    void setCellFontSize(double points) { setCellFontSize(m_row, m_col, points); }
    bool CellFontBold() const { return cellFontBold(m_row, m_col); }
    void setCellFontBold(bool bold) { setCellFontBold(m_row, m_col, bold); }
    QColor CellForeColor() const { return cellForeColor(m_row, m_col); }
    void setCellForeColor(const QColor& c) { setCellForeColor(m_row, m_col, c); }
    QColor CellBackColor() const { return cellBackColor(m_row, m_col); }
    void setCellBackColor(const QColor& c) { setCellBackColor(m_row, m_col, c); }

    // The same attributes by position. A cell without its own alignment follows its
    // column's; an invalid colour or a size of 0 means the grid's own.
    int cellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, int alignment);
    double cellFontSize(int row, int col) const;
    void setCellFontSize(int row, int col, double points);
    bool cellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& c);
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& c);

    // Position and size of the grid in its container, and its font, in twips and points.
    int Left() const { return m_left; }
    void setLeft(int twips) { m_left = twips; }
    int Top() const { return m_top; }
    void setTop(int twips) { m_top = twips; }
    int Width() const { return m_width; }
    void setWidth(int twips) { m_width = twips; }
    int Height() const { return m_height; }
    void setHeight(int twips) { m_height = twips; }
    QString FontName() const { return m_fontName; }
    double FontSize() const { return m_fontSize; }
    void setFont(const QString& name, double points);

    // The first scrollable row and column shown; the current cell's place counts from them.
    int TopRow() const { return m_topRow; }
    void setTopRow(int row);
    int LeftCol() const { return m_leftCol; }
    void setLeftCol(int col);

    // Place of the current cell inside the grid, in twips. Fixed rows and columns always
    // show; the scrollable ones from TopRow and LeftCol on.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const { return ColWidth(m_col); }
    int CellHeight() const { return RowHeight(m_row); }

    // While false, changes are collected and announced once when it turns true again, so
    // that filling a report of many rows does not redraw after every cell.
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool on);

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }

signals:
    // The shape or many cells changed: a view reloads everything.
    void reset();
    void cellChanged(int row, int col);
    void columnChanged(int col);  // width, data or alignment of one column
    void rowChanged(int row);     // height of one row
    void currentCellChanged(int row, int col);
    void scrolled();  // TopRow or LeftCol changed

private:
    struct Cell {
        QString text;
        int style = 0;  // index into m_styles; 0 is the plain style
    };
    struct Style {
        int alignment = -1;  // -1: the column's
        double fontSize = 0;
        bool bold = false;
        QColor fore;
        QColor back;
        bool operator==(const Style&) const = default;
    };
    struct Column {
        int width = kDefaultColWidth;
        qint64 data = 0;
        int alignment = AlignGeneral;
    };
    using RowCells = std::vector<Cell>;

    bool validCell(int row, int col) const;
    const Style& styleOf(int row, int col) const;
    template <typename Change> void changeStyle(int row, int col, Change change);
    void announceReset();
    void announceCell(int row, int col);
    void announceColumn(int col);
    void clampCurrent();

    QString m_name;
    QString m_tag;
    std::vector<RowCells> m_cells;
    std::vector<int> m_rowHeights;
    std::vector<qint64> m_rowData;
    std::vector<Column> m_columns;
    std::vector<Style> m_styles{Style{}};
    int m_cols = 2;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_row = 1;
    int m_col = 1;
    int m_topRow = 1;
    int m_leftCol = 1;
    int m_left = 0;
    int m_top = 0;
    int m_width = 4800;
    int m_height = 2400;
    QString m_fontName = QStringLiteral("MS Sans Serif");
    double m_fontSize = 8.25;
    bool m_redraw = true;
    bool m_pendingReset = false;
    bool m_enabled = true;
};
