#include "platform/Grid.h"

#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void outOfRange(const char* what)
{
    throw std::out_of_range(what);
}

// Two cells that both read as numbers compare as numbers (so 9 comes before 10); any other
// pair compares as text without regard to case.
int compareGeneric(const QString& a, const QString& b)
{
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.trimmed().toDouble(&aNumber);
    const double y = b.trimmed().toDouble(&bNumber);
    if (aNumber && bNumber)
        return x < y ? -1 : (x > y ? 1 : 0);
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace

Grid::Grid(QString name, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
{
    m_columns.resize(m_cols);
    m_cells.assign(2, RowCells(m_cols));
    m_rowHeights.assign(2, kDefaultRowHeight);
    m_rowData.assign(2, 0);
}

bool Grid::validCell(int row, int col) const
{
    return row >= 0 && row < Rows() && col >= 0 && col < m_cols;
}

void Grid::setRows(int rows)
{
    if (rows < m_fixedRows || rows < 0)
        outOfRange("Invalid Row value");
    m_cells.resize(size_t(rows), RowCells(m_cols));
    m_rowHeights.resize(size_t(rows), kDefaultRowHeight);
    m_rowData.resize(size_t(rows), 0);
    clampCurrent();
    announceReset();
}

void Grid::setCols(int cols)
{
    if (cols < m_fixedCols || cols < 0)
        outOfRange("Invalid Col value");
    m_cols = cols;
    m_columns.resize(size_t(cols));
    for (RowCells& r : m_cells)
        r.resize(size_t(cols));
    clampCurrent();
    announceReset();
}

void Grid::setFixedRows(int n)
{
    if (n < 0 || n > Rows())
        outOfRange("Invalid Row value");
    // A grid not scrolled yet shows its scrollable rows from the first one, wherever the
    // fixed rows end now.
    if (m_topRow == m_fixedRows)
        m_topRow = n;
    m_fixedRows = n;
    m_topRow = std::max(m_topRow, n);
    announceReset();
}

void Grid::setFixedCols(int n)
{
    if (n < 0 || n > m_cols)
        outOfRange("Invalid Col value");
    if (m_leftCol == m_fixedCols)
        m_leftCol = n;
    m_fixedCols = n;
    m_leftCol = std::max(m_leftCol, n);
    announceReset();
}

void Grid::clampCurrent()
{
    m_row = std::clamp(m_row, 0, std::max(Rows() - 1, 0));
    m_col = std::clamp(m_col, 0, std::max(m_cols - 1, 0));
    m_topRow = std::clamp(m_topRow, m_fixedRows, std::max(Rows() - 1, m_fixedRows));
    m_leftCol = std::clamp(m_leftCol, m_fixedCols, std::max(m_cols - 1, m_fixedCols));
}

void Grid::setRow(int row)
{
    if (row < 0 || row >= Rows())
        outOfRange("Invalid Row value");
    if (row == m_row)
        return;
    m_row = row;
    if (m_redraw)
        emit currentCellChanged(m_row, m_col);
}

void Grid::setCol(int col)
{
    if (col < 0 || col >= m_cols)
        outOfRange("Invalid Col value");
    if (col == m_col)
        return;
    m_col = col;
    if (m_redraw)
        emit currentCellChanged(m_row, m_col);
}

QString Grid::TextMatrix(int row, int col) const
{
    if (!validCell(row, col))
        outOfRange("Subscript out of range");
    return m_cells[size_t(row)][size_t(col)].text;
}

void Grid::setTextMatrix(int row, int col, const QString& text)
{
    if (!validCell(row, col))
        outOfRange("Subscript out of range");
    m_cells[size_t(row)][size_t(col)].text = text;
    announceCell(row, col);
}

void Grid::AddItem(const QString& text, int index)
{
    if (index == -1)
        index = Rows();
    if (index < 0 || index > Rows())
        outOfRange("Subscript out of range");
    RowCells cells(static_cast<size_t>(m_cols));
    const QStringList parts = text.split(u'\t');
    for (int c = 0; c < m_cols && c < parts.size(); ++c)
        cells[size_t(c)].text = parts[c];
    m_cells.insert(m_cells.begin() + index, std::move(cells));
    m_rowHeights.insert(m_rowHeights.begin() + index, kDefaultRowHeight);
    m_rowData.insert(m_rowData.begin() + index, 0);
    announceReset();
}

void Grid::RemoveItem(int index)
{
    if (index < 0 || index >= Rows())
        outOfRange("Subscript out of range");
    // A grid keeps at least its fixed rows.
    if (index < m_fixedRows || Rows() - 1 < m_fixedRows)
        outOfRange("Cannot remove a fixed row");
    m_cells.erase(m_cells.begin() + index);
    m_rowHeights.erase(m_rowHeights.begin() + index);
    m_rowData.erase(m_rowData.begin() + index);
    clampCurrent();
    announceReset();
}

void Grid::Clear()
{
    for (RowCells& r : m_cells)
        for (Cell& c : r)
            c = Cell{};
    m_styles.assign(1, Style{});
    announceReset();
}

int Grid::ColWidth(int col) const
{
    if (col < 0 || col >= m_cols)
        outOfRange("Subscript out of range");
    return m_columns[size_t(col)].width;
}

void Grid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_cols)
        outOfRange("Subscript out of range");
    // A negative width restores the default, as the windows expect of -1.
    m_columns[size_t(col)].width = twips < 0 ? kDefaultColWidth : twips;
    announceColumn(col);
}

int Grid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows())
        outOfRange("Subscript out of range");
    return m_rowHeights[size_t(row)];
}

void Grid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows())
        outOfRange("Subscript out of range");
    m_rowHeights[size_t(row)] = twips < 0 ? kDefaultRowHeight : twips;
    if (m_redraw)
        emit rowChanged(row);
    else
        m_pendingReset = true;
}

qint64 Grid::ColData(int col) const
{
    if (col < 0 || col >= m_cols)
        outOfRange("Subscript out of range");
    return m_columns[size_t(col)].data;
}

void Grid::setColData(int col, qint64 value)
{
    if (col < 0 || col >= m_cols)
        outOfRange("Subscript out of range");
    m_columns[size_t(col)].data = value;
}

qint64 Grid::RowData(int row) const
{
    if (row < 0 || row >= Rows())
        outOfRange("Subscript out of range");
    return m_rowData[size_t(row)];
}

void Grid::setRowData(int row, qint64 value)
{
    if (row < 0 || row >= Rows())
        outOfRange("Subscript out of range");
    m_rowData[size_t(row)] = value;
}

int Grid::ColAlignment(int col) const
{
    if (col < 0 || col >= m_cols)
        outOfRange("Subscript out of range");
    return m_columns[size_t(col)].alignment;
}

void Grid::setColAlignment(int col, int alignment)
{
    if (col < 0 || col >= m_cols)
        outOfRange("Subscript out of range");
    m_columns[size_t(col)].alignment = alignment;
    announceColumn(col);
}

void Grid::setSort(int order)
{
    if (order == SortNone)
        return;
    if (order != SortGenericAscending && order != SortGenericDescending)
        outOfRange("Invalid property value");
    const size_t first = size_t(m_fixedRows);
    if (Rows() - m_fixedRows < 2)
        return;
    const size_t col = size_t(m_col);
    std::vector<size_t> sorted(m_cells.size() - first);
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = first + i;
    // Rows whose keys tie keep their order, so sorting twice gives the same grid.
    const bool descending = order == SortGenericDescending;
    std::stable_sort(sorted.begin(), sorted.end(), [&](size_t a, size_t b) {
        const int c = compareGeneric(m_cells[a][col].text, m_cells[b][col].text);
        return descending ? c > 0 : c < 0;
    });
    std::vector<RowCells> cells;
    std::vector<int> heights;
    std::vector<qint64> data;
    for (size_t i = 0; i < first; ++i) {
        cells.push_back(std::move(m_cells[i]));
        heights.push_back(m_rowHeights[i]);
        data.push_back(m_rowData[i]);
    }
    for (size_t from : sorted) {
        cells.push_back(std::move(m_cells[from]));
        heights.push_back(m_rowHeights[from]);
        data.push_back(m_rowData[from]);
    }
    m_cells = std::move(cells);
    m_rowHeights = std::move(heights);
    m_rowData = std::move(data);
    announceReset();
}

const Grid::Style& Grid::styleOf(int row, int col) const
{
    if (!validCell(row, col))
        outOfRange("Subscript out of range");
    return m_styles[size_t(m_cells[size_t(row)][size_t(col)].style)];
}

template <typename Change>
void Grid::changeStyle(int row, int col, Change change)
{
    if (!validCell(row, col))
        outOfRange("Subscript out of range");
    Cell& cell = m_cells[size_t(row)][size_t(col)];
    Style s = m_styles[size_t(cell.style)];
    change(s);
    // Cells share their styles: a report of many rows has only a handful of distinct ones.
    const auto it = std::find(m_styles.begin(), m_styles.end(), s);
    if (it != m_styles.end()) {
        cell.style = int(it - m_styles.begin());
    } else {
        m_styles.push_back(s);
        cell.style = int(m_styles.size() - 1);
    }
    announceCell(row, col);
}

int Grid::cellAlignment(int row, int col) const
{
    const int a = styleOf(row, col).alignment;
    return a >= 0 ? a : m_columns[size_t(col)].alignment;
}

void Grid::setCellAlignment(int row, int col, int alignment)
{
    changeStyle(row, col, [alignment](Style& s) { s.alignment = alignment; });
}

double Grid::cellFontSize(int row, int col) const
{
    const double size = styleOf(row, col).fontSize;
    return size > 0 ? size : m_fontSize;
}

void Grid::setCellFontSize(int row, int col, double points)
{
    changeStyle(row, col, [points](Style& s) { s.fontSize = points; });
}

bool Grid::cellFontBold(int row, int col) const
{
    return styleOf(row, col).bold;
}

void Grid::setCellFontBold(int row, int col, bool bold)
{
    changeStyle(row, col, [bold](Style& s) { s.bold = bold; });
}

QColor Grid::cellForeColor(int row, int col) const
{
    return styleOf(row, col).fore;
}

void Grid::setCellForeColor(int row, int col, const QColor& c)
{
    changeStyle(row, col, [c](Style& s) { s.fore = c; });
}

QColor Grid::cellBackColor(int row, int col) const
{
    return styleOf(row, col).back;
}

void Grid::setCellBackColor(int row, int col, const QColor& c)
{
    changeStyle(row, col, [c](Style& s) { s.back = c; });
}

void Grid::setFont(const QString& name, double points)
{
    m_fontName = name;
    m_fontSize = points;
    announceReset();
}

void Grid::setTopRow(int row)
{
    if (row < 0 || row >= Rows())
        outOfRange("Invalid Row value");
    const int top = std::max(row, m_fixedRows);
    if (top == m_topRow)
        return;
    m_topRow = top;
    if (m_redraw)
        emit scrolled();
}

void Grid::setLeftCol(int col)
{
    if (col < 0 || col >= m_cols)
        outOfRange("Invalid Col value");
    const int left = std::max(col, m_fixedCols);
    if (left == m_leftCol)
        return;
    m_leftCol = left;
    if (m_redraw)
        emit scrolled();
}

int Grid::CellLeft() const
{
    int x = 0;
    for (int c = 0; c < m_col; ++c)
        if (c < m_fixedCols || c >= m_leftCol)
            x += m_columns[size_t(c)].width;
    return x;
}

int Grid::CellTop() const
{
    int y = 0;
    for (int r = 0; r < m_row; ++r)
        if (r < m_fixedRows || r >= m_topRow)
            y += m_rowHeights[size_t(r)];
    return y;
}

void Grid::setRedraw(bool on)
{
    if (on == m_redraw)
        return;
    m_redraw = on;
    if (on && m_pendingReset) {
        m_pendingReset = false;
        emit reset();
    }
}

void Grid::announceReset()
{
    if (m_redraw)
        emit reset();
    else
        m_pendingReset = true;
}

void Grid::announceCell(int row, int col)
{
    if (m_redraw)
        emit cellChanged(row, col);
    else
        m_pendingReset = true;
}

void Grid::announceColumn(int col)
{
    if (m_redraw)
        emit columnChanged(col);
    else
        m_pendingReset = true;
}
