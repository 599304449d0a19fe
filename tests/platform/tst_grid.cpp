#include "platform/Grid.h"
#include "support/TestMain.h"

#include <QSignalSpy>

class TestGrid : public QObject {
    Q_OBJECT

private slots:
    void startsAsAnEmptyTwoByTwoWithHeaders();
    void addItemSplitsTabsAndInsertsAtIndex();
    void removeItemKeepsFixedRows();
    void rowDataMovesWithItsRow();
    void outOfRangeAccessThrows();
    void cellAttributesFollowTheCurrentCell();
    void cellWithoutOwnAlignmentFollowsItsColumn();
    void cellPlaceSkipsScrolledColumnsAndRows();
    void redrawOffCollectsChangesIntoOneReset();
    void shrinkingKeepsCurrentCellInside();
    void sortOrdersScrollableRowsByTheCurrentColumn_data();
    void sortOrdersScrollableRowsByTheCurrentColumn();
};

void TestGrid::startsAsAnEmptyTwoByTwoWithHeaders()
{
    Grid g;
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(g.Cols(), 2);
    QCOMPARE(g.FixedRows(), 1);
    QCOMPARE(g.FixedCols(), 1);
    QCOMPARE(g.ColWidth(0), Grid::kDefaultColWidth);
    QCOMPARE(g.RowHeight(1), Grid::kDefaultRowHeight);
    QCOMPARE(g.TextMatrix(1, 1), QString());
}

void TestGrid::addItemSplitsTabsAndInsertsAtIndex()
{
    Grid g;
    g.setCols(3);
    g.AddItem(QStringLiteral("a\tb\tc\textra"));
    g.AddItem(QStringLiteral("first"), 1);
    QCOMPARE(g.Rows(), 4);
    QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("first"));
    QCOMPARE(g.TextMatrix(1, 1), QString());
    QCOMPARE(g.TextMatrix(3, 0), QStringLiteral("a"));
    QCOMPARE(g.TextMatrix(3, 2), QStringLiteral("c"));
}

void TestGrid::removeItemKeepsFixedRows()
{
    Grid g;
    g.AddItem(QStringLiteral("x"));
    g.RemoveItem(1);
    QCOMPARE(g.Rows(), 2);
    QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("x"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.RemoveItem(0));
}

void TestGrid::rowDataMovesWithItsRow()
{
    Grid g;
    g.setRows(3);
    g.setRowData(1, 11);
    g.setRowData(2, 22);
    g.AddItem(QStringLiteral("new"), 1);
    QCOMPARE(g.RowData(1), 0);
    QCOMPARE(g.RowData(2), 11);
    QCOMPARE(g.RowData(3), 22);
    g.RemoveItem(2);
    QCOMPARE(g.RowData(2), 22);
    g.setRows(5);
    QCOMPARE(g.RowData(4), 0);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.RowData(5));
}

void TestGrid::outOfRangeAccessThrows()
{
    Grid g;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.TextMatrix(2, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.setTextMatrix(0, 2, QString()));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.setCol(5));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.ColWidth(-1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, g.setRows(0));
}

void TestGrid::cellAttributesFollowTheCurrentCell()
{
    Grid g;
    g.setRows(3);
    g.setRow(2);
    g.setCol(1);
    g.setCellFontBold(true);
    g.setCellFontSize(12);
    g.setCellForeColor(Qt::red);
    QVERIFY(g.cellFontBold(2, 1));
    QCOMPARE(g.cellFontSize(2, 1), 12.0);
    QCOMPARE(g.cellForeColor(2, 1), QColor(Qt::red));
    // Neighbours keep the grid's own look.
    QVERIFY(!g.cellFontBold(1, 1));
    QCOMPARE(g.cellFontSize(2, 0), g.FontSize());
    QVERIFY(!g.cellForeColor(2, 0).isValid());
    g.setText(QStringLiteral("total"));
    QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("total"));
}

void TestGrid::cellWithoutOwnAlignmentFollowsItsColumn()
{
    Grid g;
    g.setColAlignment(1, Grid::AlignRightCenter);
    QCOMPARE(g.cellAlignment(1, 1), int(Grid::AlignRightCenter));
    g.setCellAlignment(1, 1, Grid::AlignCenterCenter);
    QCOMPARE(g.cellAlignment(1, 1), int(Grid::AlignCenterCenter));
    QCOMPARE(g.cellAlignment(0, 1), int(Grid::AlignRightCenter));
}

void TestGrid::cellPlaceSkipsScrolledColumnsAndRows()
{
    Grid g;
    g.setCols(4);
    g.setRows(5);
    for (int c = 0; c < 4; ++c)
        g.setColWidth(c, 1000 * (c + 1));  // 1000, 2000, 3000, 4000
    g.setRowHeight(0, 500);
    g.setRow(3);
    g.setCol(3);
    QCOMPARE(g.CellLeft(), 6000);
    QCOMPARE(g.CellTop(), 500 + 2 * Grid::kDefaultRowHeight);
    g.setLeftCol(2);  // column 1 scrolled out; the fixed column 0 stays
    g.setTopRow(2);
    QCOMPARE(g.CellLeft(), 1000 + 3000);
    QCOMPARE(g.CellTop(), 500 + Grid::kDefaultRowHeight);
    QCOMPARE(g.CellWidth(), 4000);
}

void TestGrid::redrawOffCollectsChangesIntoOneReset()
{
    Grid g;
    QSignalSpy resets(&g, &Grid::reset);
    QSignalSpy cells(&g, &Grid::cellChanged);
    g.setRedraw(false);
    g.setRows(100);
    for (int r = 1; r < 100; ++r)
        g.setTextMatrix(r, 1, QString::number(r));
    g.setColWidth(1, 0);
    QCOMPARE(resets.count(), 0);
    g.setRedraw(true);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(cells.count(), 0);
    g.setTextMatrix(5, 1, QStringLiteral("x"));
    QCOMPARE(cells.count(), 1);
}

void TestGrid::shrinkingKeepsCurrentCellInside()
{
    Grid g;
    g.setRows(10);
    g.setCols(6);
    g.setRow(9);
    g.setCol(5);
    g.setRows(3);
    g.setCols(2);
    QCOMPARE(g.Row(), 2);
    QCOMPARE(g.Col(), 1);
}

void TestGrid::sortOrdersScrollableRowsByTheCurrentColumn_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("sorted");

    // Numbers as numbers, texts without case; equal keys keep their order.
    QTest::newRow("numbers") << int(Grid::SortGenericAscending) << QStringList{"10", "9", "-1.5", "9"}
                             << QStringList{"-1.5", "9", "9", "10"};
    QTest::newRow("texts") << int(Grid::SortGenericAscending) << QStringList{"tea", "Sugar", "apple", ""}
                           << QStringList{"", "apple", "Sugar", "tea"};
    QTest::newRow("descending") << int(Grid::SortGenericDescending) << QStringList{"2", "10", "1"}
                                << QStringList{"10", "2", "1"};
    QTest::newRow("none") << int(Grid::SortNone) << QStringList{"b", "a"} << QStringList{"b", "a"};
}

void TestGrid::sortOrdersScrollableRowsByTheCurrentColumn()
{
    QFETCH(int, order);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, sorted);
    Grid g;
    g.setTextMatrix(0, 1, QStringLiteral("header"));
    g.setRows(1);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        // Each row's label, key and height travel with its cell.
        g.AddItem(QStringLiteral("row%1\t%2").arg(i).arg(cells[i]));
        g.setRowData(g.Rows() - 1, i);
        g.setRowHeight(g.Rows() - 1, 100 + int(i));
    }
    g.setCol(1);
    g.setSort(order);
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("header"));
    QStringList got;
    for (int r = 1; r < g.Rows(); ++r) {
        got << g.TextMatrix(r, 1);
        const int was = int(g.RowData(r));
        QCOMPARE(g.TextMatrix(r, 0), QStringLiteral("row%1").arg(was));
        QCOMPARE(g.RowHeight(r), 100 + was);
    }
    QCOMPARE(got, sorted);
}

VELTO_TEST_MAIN(TestGrid)
#include "tst_grid.moc"
