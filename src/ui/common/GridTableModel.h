#pragma once

#include <QAbstractTableModel>
#include <QPointer>

#include "platform/Grid.h"

// Shows a Grid in a QTableView: its fixed rows become the column headers, its other rows
// the table's rows. Cell attributes become the usual item roles.
class GridTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridTableModel(Grid* grid, QObject* parent = nullptr);

    Grid* grid() const { return m_grid; }
    int gridRow(int viewRow) const;
    int viewRow(int gridRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant cellData(int row, int col, int role) const;

    QPointer<Grid> m_grid;
};
