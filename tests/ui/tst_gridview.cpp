#include "Grid.h"
#include "GridView.h"
#include "TestMain.h"
#include "Twips.h"

#include <QApplication>
#include <QHeaderView>

class TestGridView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void headerRowsBecomeColumnHeaders();
    void sizesFollowTheGridInTwips();
    void currentCellMovesBothWays();
    void cellChangesAndAttributesShow();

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

VELTO_GUI_TEST_MAIN(TestGridView)
#include "tst_gridview.moc"
