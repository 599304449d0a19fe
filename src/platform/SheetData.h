#pragma once

#include <QHash>
#include <QString>

// The cells of one worksheet as text, the way the sheet shows them, addressed by row and
// column counted from 0 (A1 is 0, 0). Empty cells are not kept.
class SheetData final {
public:
    QString name;  // the worksheet's name

    QString cell(int row, int col) const { return m_cells.value(key(row, col)); }
    void setCell(int row, int col, const QString& text);
    // One past the last row and column that hold a cell.
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_cols; }
    bool isEmpty() const { return m_cells.isEmpty(); }

private:
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }

    QHash<quint64, QString> m_cells;
    int m_rows = 0;
    int m_cols = 0;
};
