#include "platform/SheetData.h"

#include <algorithm>

void SheetData::setCell(int row, int col, const QString& text)
{
    if (row < 0 || col < 0)
        return;
    if (text.isEmpty()) {
        m_cells.remove(key(row, col));
        return;
    }
    m_cells.insert(key(row, col), text);
    m_rows = std::max(m_rows, row + 1);
    m_cols = std::max(m_cols, col + 1);
}
