#include "common/GridCaptions.h"
#include "platform/Grid.h"
#include "support/TestMain.h"

using namespace Modulemetro;

class TestGridColumns : public QObject {
    Q_OBJECT

private slots:
    void setCaptionsNeedsThreeEntries();
    void setCaptionsSplitsWidthByWeight();
    void packetColumnsGoBeforeTheQuantity();
    void dozenColumnGoesBeforeTheQuantity();
    void quantityInColumnZeroIsNeverTaken();
    void boldRow();

private:
    static void headers(Grid& g, const QStringList& names, const QList<int>& widths);
};

void TestGridColumns::headers(Grid& g, const QStringList& names, const QList<int>& widths)
{
    g.setCols(int(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        g.setTextMatrix(0, i, names[i]);
        g.setColWidth(i, widths[i]);
    }
}

void TestGridColumns::setCaptionsNeedsThreeEntries()
{
    Grid g;
    int count = 7;
    MSF_SetCaptions(g, {QStringLiteral("A*1"), QStringLiteral("B*1")}, 520, count);
    QCOMPARE(g.Cols(), 2);
    QCOMPARE(count, 7);
    QCOMPARE(g.RowHeight(0), Grid::kDefaultRowHeight);
}

void TestGridColumns::setCaptionsSplitsWidthByWeight()
{
    Grid g;
    g.setWidth(5320);  // 5000 twips to share
    int count = 0;
    MSF_SetCaptions(g, {QStringLiteral("Dia. Rate*2"), QStringLiteral("Wt*1"), QStringLiteral("Total Amount*2")}, 520, count);
    QCOMPARE(count, 3);
    QCOMPARE(g.TextMatrix(0, 0), QStringLiteral("Dia. Rate"));
    QCOMPARE(g.TextMatrix(0, 2), QStringLiteral("Total Amount"));
    QCOMPARE(g.ColWidth(0), 2000);
    QCOMPARE(g.ColWidth(1), 1000);
    QCOMPARE(g.RowHeight(0), 520);
}

void TestGridColumns::packetColumnsGoBeforeTheQuantity()
{
    Grid g;
    g.setWidth(10320);  // 10000 twips of columns
    headers(g, {QStringLiteral("Item"), QStringLiteral("Qty"), QStringLiteral("Rate")}, {5000, 1000, 2000});
    g.setColData(1, 11);
    AddPktQtyCols(g, false, QStringLiteral("Box"));
    QCOMPARE(g.Cols(), 6);
    const QStringList expected = {QStringLiteral("Item"), QStringLiteral("Box Qty"), QStringLiteral("Per"),
                                  QStringLiteral("Box Nos"), QStringLiteral("Qty"), QStringLiteral("Rate")};
    for (int c = 0; c < 6; ++c)
        QCOMPARE(g.TextMatrix(0, c), expected[c]);
    QCOMPARE(g.ColData(4), qint64(11));  // the quantity column moved with its data
    // Extra width 2000 of 10000: every visible column narrows by a fifth.
    QCOMPARE(g.ColWidth(0), 4000);
    QCOMPARE(g.ColWidth(1), 800);
    QCOMPARE(g.ColWidth(2), 800);
    QCOMPARE(g.ColWidth(3), 0);
    QCOMPARE(g.ColWidth(4), 800);
    QCOMPARE(g.ColWidth(5), 1600);
}

void TestGridColumns::dozenColumnGoesBeforeTheQuantity()
{
    Grid g;
    g.setWidth(10320);
    headers(g, {QStringLiteral("Item"), QStringLiteral("Inward"), QStringLiteral("quantity")}, {5000, 1000, 2000});
    AddPktQtyCols(g, true, QStringLiteral("Pkt"));  // "Inward" is no dozen column
    QCOMPARE(g.Cols(), 4);
    QCOMPARE(g.TextMatrix(0, 2), QStringLiteral("Dozen"));
    QCOMPARE(g.TextMatrix(0, 3), QStringLiteral("quantity"));
    QCOMPARE(g.ColWidth(2), 1600);  // 2000 narrowed by 2000/10000
    QCOMPARE(g.ColWidth(0), 4000);
}

void TestGridColumns::quantityInColumnZeroIsNeverTaken()
{
    Grid g;
    g.setWidth(10320);
    headers(g, {QStringLiteral("Qty"), QStringLiteral("Item")}, {1234, 4321});
    AddPktQtyCols(g, false, QStringLiteral("Pkt"));
    QCOMPARE(g.Cols(), 2);
    QCOMPARE(g.ColWidth(0), 1234);
    QCOMPARE(g.ColWidth(1), 4321);
}

void TestGridColumns::boldRow()
{
    Grid g;
    g.setCols(3);
    g.setRows(4);
    MSF_BoldRow(g, 2, 10);
    QVERIFY(g.cellFontBold(2, 0));
    QCOMPARE(g.cellFontSize(2, 0), 10.0);
    QCOMPARE(g.cellFontSize(2, 2), 9.0);
    QVERIFY(g.cellFontBold(2, 2));
    QVERIFY(!g.cellFontBold(1, 0));
    QCOMPARE(g.RowHeight(2), 300);
    QCOMPARE(g.Col(), 2);
    MSF_BoldRow(g, 3, 9);
    QCOMPARE(g.RowHeight(3), Grid::kDefaultRowHeight);
}

VELTO_TEST_MAIN(TestGridColumns)
#include "tst_gridcolumns.moc"
