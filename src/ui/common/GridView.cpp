#include "GridView.h"

#include "Grid.h"
#include "GridTableModel.h"
#include "Twips.h"

#include <QHeaderView>

GridView::GridView(Grid* grid, QWidget* parent)
    : QTableView(parent)
    , m_grid(grid)
    , m_model(new GridTableModel(grid, this))
{
    setModel(m_model);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    applyLayout();

    connect(m_model, &QAbstractItemModel::modelReset, this, &GridView::applyLayout);
    connect(grid, &Grid::columnChanged, this, &GridView::applyColumn);
    connect(grid, &Grid::rowChanged, this, &GridView::applyRow);
    connect(grid, &Grid::currentCellChanged, this, &GridView::showCurrentCell);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (m_syncing || !current.isValid())
                    return;
                m_syncing = true;
                m_grid->setRow(m_model->gridRow(current.row()));
                m_grid->setCol(current.column());
                m_syncing = false;
            });
}

void GridView::applyLayout()
{
    horizontalHeader()->setVisible(m_grid->FixedRows() > 0);
    verticalHeader()->setDefaultSectionSize(Twips::toPixelsY(Grid::kDefaultRowHeight, *this));
    for (int c = 0; c < m_grid->Cols(); ++c)
        applyColumn(c);
    // A fresh layout has every row at the default height; only the others need a call,
    // which keeps a report of many thousand rows quick to show.
    for (int r = m_grid->FixedRows(); r < m_grid->Rows(); ++r)
        if (m_grid->RowHeight(r) != Grid::kDefaultRowHeight)
            applyRow(r);
    if (m_grid->FixedRows() > 0)
        horizontalHeader()->setMinimumHeight(Twips::toPixelsY(m_grid->RowHeight(0), *this));
    showCurrentCell();
}

void GridView::applyColumn(int col)
{
    const int width = m_grid->ColWidth(col);
    setColumnHidden(col, width <= 0);
    if (width > 0)
        setColumnWidth(col, Twips::toPixelsX(width, *this));
}

void GridView::applyRow(int gridRow)
{
    const int row = m_model->viewRow(gridRow);
    if (row < 0)
        return;
    const int height = m_grid->RowHeight(gridRow);
    setRowHidden(row, height <= 0);
    if (height > 0)
        setRowHeight(row, Twips::toPixelsY(height, *this));
}

void GridView::showCurrentCell()
{
    if (m_syncing)
        return;
    const int row = m_model->viewRow(m_grid->Row());
    if (row < 0)
        return;
    m_syncing = true;
    setCurrentIndex(m_model->index(row, m_grid->Col()));
    m_syncing = false;
}
