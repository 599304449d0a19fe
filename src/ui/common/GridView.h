#pragma once

#include <QTableView>

class Grid;
class GridTableModel;

// A QTableView bound to a Grid: column widths and row heights follow the grid (in twips,
// a size of 0 hides), the current cell and the first row and column shown (TopRow, LeftCol)
// move both ways, and the grid's fixed columns stay at the left edge while the other
// columns scroll beside them, as the grid promises.
class GridView final : public QTableView {
    Q_OBJECT

public:
    explicit GridView(Grid* grid, QWidget* parent = nullptr);

    Grid* grid() const { return m_grid; }
    // The view that shows the fixed columns over the left edge.
    QTableView* fixedColumns() const { return m_frozen; }

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void updateGeometries() override;

private:
    void applyLayout();
    void applyColumn(int col);
    void applyRow(int gridRow);
    // Marks the grid's current cell; `reveal` scrolls it into sight as well.
    void selectCurrentCell(bool reveal);
    // The grid's TopRow and LeftCol to the scroll bars, and back.
    void applyScroll();
    void takeScroll();
    int frozenWidth() const;
    void placeFrozen();

    Grid* m_grid;
    GridTableModel* m_model;
    QTableView* m_frozen;
    bool m_syncingCell = false;
    bool m_syncingScroll = false;
    bool m_resetting = false;
};
