#pragma once

#include <QTableView>

class Grid;
class GridTableModel;

// A QTableView bound to a Grid: column widths and row heights follow the grid (in twips,
// a size of 0 hides), and the current cell moves both ways.
class GridView final : public QTableView {
    Q_OBJECT

public:
    explicit GridView(Grid* grid, QWidget* parent = nullptr);

    Grid* grid() const { return m_grid; }

private:
    void applyLayout();
    void applyColumn(int col);
    void applyRow(int gridRow);
    void showCurrentCell();

    Grid* m_grid;
    GridTableModel* m_model;
    bool m_syncing = false;
};
