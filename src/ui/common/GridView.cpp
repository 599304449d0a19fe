#include "ui/common/GridView.h"

#include "platform/Grid.h"
#include "ui/common/GridTableModel.h"
#include "ui/common/Twips.h"

#include <QHeaderView>
#include <QScrollBar>

GridView::GridView(Grid* grid, QWidget* parent)
    : QTableView(parent)
    , m_grid(grid)
    , m_model(new GridTableModel(grid, this))
    , m_frozen(new QTableView(this))
{
    setModel(m_model);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Sideways in pixels: the scrollable columns then start exactly where the fixed ones end.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);

    // The fixed columns are a second view over the left edge that shows only them: it moves
    // with the rows and never sideways, so they show however far the others scroll.
    m_frozen->setObjectName(QStringLiteral("FixedColumns"));
    m_frozen->setModel(m_model);
    m_frozen->setSelectionModel(selectionModel());
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setFrameShape(QFrame::NoFrame);
    m_frozen->setSelectionMode(QAbstractItemView::SingleSelection);
    m_frozen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_frozen->setWordWrap(false);
    viewport()->stackUnder(m_frozen);
    connect(m_frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozen->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(m_frozen, &QAbstractItemView::pressed, this, [this] { setFocus(); });
    connect(m_frozen, &QAbstractItemView::clicked, this, &QAbstractItemView::clicked);
    connect(m_frozen, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        if (col < m_grid->FixedCols()) {
            m_frozen->setColumnWidth(col, size);
            placeFrozen();
        }
    });

    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_resetting = true; });
    connect(m_model, &QAbstractItemModel::modelReset, this, &GridView::applyLayout);
    connect(grid, &Grid::columnChanged, this, &GridView::applyColumn);
    connect(grid, &Grid::rowChanged, this, &GridView::applyRow);
    connect(grid, &Grid::currentCellChanged, this, [this] { selectCurrentCell(true); });
    connect(grid, &Grid::scrolled, this, &GridView::applyScroll);
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this, &GridView::takeScroll);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this, &GridView::takeScroll);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (m_syncingCell || !current.isValid())
                    return;
                m_syncingCell = true;
                m_grid->setRow(m_model->gridRow(current.row()));
                m_grid->setCol(current.column());
                m_syncingCell = false;
            });
    applyLayout();
}

void GridView::applyLayout()
{
    const bool header = m_grid->FixedRows() > 0;
    horizontalHeader()->setVisible(header);
    m_frozen->horizontalHeader()->setVisible(header);
    const int rowHeight = Twips::toPixelsY(Grid::kDefaultRowHeight, *this);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    m_frozen->verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int c = 0; c < m_grid->Cols(); ++c)
        applyColumn(c);
    // A fresh layout has every row at the default height; only the others need a call,
    // which keeps a report of many thousand rows quick to show.
    for (int r = m_grid->FixedRows(); r < m_grid->Rows(); ++r)
        if (m_grid->RowHeight(r) != Grid::kDefaultRowHeight)
            applyRow(r);
    if (header)
        horizontalHeader()->setMinimumHeight(Twips::toPixelsY(m_grid->RowHeight(0), *this));
    // The view shows the grid from the row and column the grid says come first, whatever
    // cell is current: a grid's current cell is (1, 1) until a window moves it, and
    // scrolling to it would push the first column of a narrow grid out of sight.
    updateGeometries();
    m_resetting = false;
    applyScroll();
    selectCurrentCell(false);
}

void GridView::applyColumn(int col)
{
    const int width = m_grid->ColWidth(col);
    const bool fixed = col < m_grid->FixedCols();
    setColumnHidden(col, width <= 0);
    m_frozen->setColumnHidden(col, width <= 0 || !fixed);
    if (width > 0) {
        const int pixels = Twips::toPixelsX(width, *this);
        setColumnWidth(col, pixels);
        m_frozen->setColumnWidth(col, pixels);
    }
    if (fixed)
        placeFrozen();
}

void GridView::applyRow(int gridRow)
{
    const int row = m_model->viewRow(gridRow);
    if (row < 0)
        return;
    const int height = m_grid->RowHeight(gridRow);
    for (QTableView* view : {static_cast<QTableView*>(this), m_frozen}) {
        view->setRowHidden(row, height <= 0);
        if (height > 0)
            view->setRowHeight(row, Twips::toPixelsY(height, *this));
    }
}

void GridView::selectCurrentCell(bool reveal)
{
    if (m_syncingCell)
        return;
    const int row = m_model->viewRow(m_grid->Row());
    if (row < 0)
        return;
    m_syncingCell = true;
    // Without auto-scroll the view neither scrolls now nor when it is next shown.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(reveal && scrolls);
    setCurrentIndex(m_model->index(row, m_grid->Col()));
    setAutoScroll(scrolls);
    m_syncingCell = false;
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (index.column() < m_grid->FixedCols()) {
        // A fixed cell shows wherever the others stand: only the rows may have to move.
        horizontalScrollBar()->setValue(sideways);
        return;
    }
    // A scrollable cell never ends up under the fixed columns.
    const int hidden = frozenWidth() - visualRect(index).left();
    if (hidden > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}

void GridView::applyScroll()
{
    if (m_syncingScroll)
        return;
    m_syncingScroll = true;
    verticalScrollBar()->setValue(qMax(0, m_model->viewRow(m_grid->TopRow())));
    const int left = m_grid->LeftCol();
    const int x = left < m_grid->Cols() ? horizontalHeader()->sectionPosition(left) - frozenWidth() : 0;
    horizontalScrollBar()->setValue(qMax(0, x));
    m_syncingScroll = false;
}

void GridView::takeScroll()
{
    // While the model resets, the scroll bars pass through values nobody chose.
    if (m_syncingScroll || m_resetting)
        return;
    m_syncingScroll = true;
    const int row = rowAt(0);
    if (row >= 0)
        m_grid->setTopRow(m_model->gridRow(row));
    const int col = columnAt(frozenWidth());
    if (col >= 0)
        m_grid->setLeftCol(col);
    m_syncingScroll = false;
}

int GridView::frozenWidth() const
{
    int width = 0;
    for (int c = 0; c < m_grid->FixedCols() && c < m_grid->Cols(); ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    return width;
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    placeFrozen();
}

void GridView::placeFrozen()
{
    const int width = frozenWidth();
    m_frozen->setVisible(width > 0);
    if (width == 0)
        return;
    const int header = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    // Both headers must be as high as each other, or the rows of the two views part.
    m_frozen->horizontalHeader()->setFixedHeight(header);
    m_frozen->setGeometry(frameWidth(), frameWidth(), qMin(width, viewport()->width()), viewport()->height() + header);
}
