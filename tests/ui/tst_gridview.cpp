#include "platform/Grid.h"
#include "support/TestMain.h"
#include "ui/common/GridView.h"
#include "ui/common/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

class TestGridView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void headerRowsBecomeColumnHeaders();
    void sizesFollowTheGridInTwips();
    void currentCellMovesBothWays();
    void cellChangesAndAttributesShow();
    void firstColumnShowsInANarrowGrid_data();
    void firstColumnShowsInANarrowGrid();
    void scrollPositionMovesBothWays();

private:
    std::unique_ptr<Grid> m_grid;
    std::unique_ptr<GridView> m_view;
};

void TestGridView::init()
{
    m_grid = std::make_unique<Grid>(QStringLiteral("MSFRep"));
    m_grid->setCols(3);
    m_grid->setRows(4);
    m_grid->setFixedCols(0);
    m_grid->setTextMatrix(0, 0, QStringLiteral("Particulars"));
    m_grid->setTextMatrix(0, 1, QStringLiteral("Debit"));
    m_grid->setTextMatrix(1, 0, QStringLiteral("Cash"));
    m_grid->setTextMatrix(1, 1, QStringLiteral("1,200.00"));
    m_view = std::make_unique<GridView>(m_grid.get());
    m_view->resize(600, 300);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestGridView::cleanup()
{
    m_view.reset();
    m_grid.reset();
}

void TestGridView::headerRowsBecomeColumnHeaders()
{
    QAbstractItemModel* model = m_view->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Debit"));
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Cash"));
    // Figures align right unless the cell says otherwise.
    const auto align = model->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    QVERIFY(align & Qt::AlignRight);
}

void TestGridView::sizesFollowTheGridInTwips()
{
    m_grid->setColWidth(0, 2880);  // two inches
    QCOMPARE(m_view->columnWidth(0), Twips::toPixelsX(2880, *m_view));
    m_grid->setColWidth(2, 0);
    QVERIFY(m_view->isColumnHidden(2));
    m_grid->setRowHeight(2, 0);
    QVERIFY(m_view->isRowHidden(1));
    m_grid->setRowHeight(2, 480);
    QVERIFY(!m_view->isRowHidden(1));
    QCOMPARE(m_view->rowHeight(1), Twips::toPixelsY(480, *m_view));
}

void TestGridView::currentCellMovesBothWays()
{
    m_grid->setRow(2);
    m_grid->setCol(1);
    QCOMPARE(m_view->currentIndex().row(), 1);
    QCOMPARE(m_view->currentIndex().column(), 1);
    m_view->setCurrentIndex(m_view->model()->index(2, 0));
    QCOMPARE(m_grid->Row(), 3);
    QCOMPARE(m_grid->Col(), 0);
}

void TestGridView::cellChangesAndAttributesShow()
{
    m_grid->setTextMatrix(3, 2, QStringLiteral("Total"));
    m_grid->setCellFontBold(3, 2, true);
    m_grid->setCellBackColor(3, 2, QColor(255, 255, 192));
    const QModelIndex i = m_view->model()->index(2, 2);
    QCOMPARE(i.data().toString(), QStringLiteral("Total"));
    QVERIFY(i.data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(i.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 192));
    m_grid->setTextMatrix(0, 2, QStringLiteral("Credit"));
    QCOMPARE(m_view->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Credit"));
}

void TestGridView::firstColumnShowsInANarrowGrid_data()
{
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<int>("currentCol");
    QTest::addColumn<int>("width");  // of each column, twips
    // The shortcut keys grid: no fixed column, its current cell left at the grid's (1, 1),
    // the first two columns together wider than the view.
    QTest::newRow("no fixed column, current cell untouched") << 0 << -1 << 2600;
    // A report: the fixed first column stays put however far the others scroll.
    QTest::newRow("fixed column, current cell in the last column") << 1 << 5 << 1440;
    QTest::newRow("fixed column, current cell untouched") << 1 << -1 << 1440;
}

// A grid narrower than its columns once scrolled to its current cell on every layout, and
// fixed columns scrolled with the rest: the first column and its header went out of sight.
void TestGridView::firstColumnShowsInANarrowGrid()
{
    QFETCH(int, fixedCols);
    QFETCH(int, currentCol);
    QFETCH(int, width);
    Grid grid(QStringLiteral("MSFSKeys"));
    grid.setCols(6);
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setFixedCols(fixedCols);
    for (int c = 0; c < 6; ++c) {
        grid.setTextMatrix(0, c, QStringLiteral("Head %1").arg(c));
        grid.setColWidth(c, width);
    }
    grid.AddItem(QStringLiteral("Day Book\t<SHIFT>+A"), 1);
    GridView view(&grid);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (currentCol >= 0)
        grid.setCol(currentCol);

    const int first = view.columnWidth(0);
    if (fixedCols == 0) {
        QCOMPARE(view.horizontalScrollBar()->value(), 0);
        QCOMPARE(view.horizontalHeader()->sectionViewportPosition(0), 0);
        QVERIFY(!view.fixedColumns()->isVisible());
        QCOMPARE(grid.LeftCol(), 0);
        return;
    }
    QTableView* fixed = view.fixedColumns();
    QVERIFY(fixed->isVisible());
    QCOMPARE(fixed->geometry().left(), view.frameWidth());
    QCOMPARE(fixed->columnWidth(0), first);
    QVERIFY(fixed->horizontalHeader()->isVisible());
    QCOMPARE(fixed->horizontalHeader()->height(), view.horizontalHeader()->height());
    QCOMPARE(fixed->horizontalHeader()->sectionViewportPosition(0), 0);
    QCOMPARE(fixed->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Head 0"));
    for (int c = 1; c < 6; ++c)
        QVERIFY(fixed->isColumnHidden(c));
    if (currentCol >= 0) {
        // The current cell came into sight beside the fixed column, not under it.
        const QRect cell = view.visualRect(view.currentIndex());
        QVERIFY(view.horizontalScrollBar()->value() > 0);
        QVERIFY2(cell.left() >= first, qPrintable(QStringLiteral("%1 < %2").arg(cell.left()).arg(first)));
        QVERIFY2(cell.right() < view.viewport()->width(),
                 qPrintable(QStringLiteral("%1 >= %2").arg(cell.right()).arg(view.viewport()->width())));
    }
}

void TestGridView::scrollPositionMovesBothWays()
{
    m_grid->setCols(12);
    m_grid->setFixedCols(1);
    for (int c = 0; c < 12; ++c)
        m_grid->setColWidth(c, 1440);
    m_grid->setRows(40);
    const int fixedWidth = m_view->columnWidth(0);
    // The window scrolls: column 3 comes to stand beside the fixed column, row 10 on top.
    m_grid->setLeftCol(3);
    m_grid->setTopRow(10);
    QCOMPARE(m_view->columnViewportPosition(3), fixedWidth);
    QCOMPARE(m_view->rowAt(0), m_grid->TopRow() - m_grid->FixedRows());
    // The operator scrolls: the grid knows where its cells now stand.
    m_view->horizontalScrollBar()->setValue(m_view->horizontalHeader()->sectionPosition(5) - fixedWidth);
    m_view->verticalScrollBar()->setValue(20);
    QCOMPARE(m_grid->LeftCol(), 5);
    QCOMPARE(m_grid->TopRow(), 21);
    // Filling the grid again keeps the place the operator scrolled to.
    m_grid->AddItem(QStringLiteral("More"));
    QCOMPARE(m_view->columnViewportPosition(5), fixedWidth);
    QCOMPARE(m_view->rowAt(0), 20);
}

VELTO_GUI_TEST_MAIN(TestGridView)
#include "tst_gridview.moc"
