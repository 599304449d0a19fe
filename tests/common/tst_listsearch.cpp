#include "common/ListSearch.h"
#include "platform/Grid.h"
#include "support/TestMain.h"

using namespace Modulemetro;

class TestListSearch : public QObject {
    Q_OBJECT

private slots:
    void findInList_data();
    void findInList();
    void findRowExactIsCaseSensitive();
    void findRowTypeAheadSkipsHiddenRowsUnlessEqual();
    void findRowFallsBackToTheEmptyFirstRow();
    void findRowStartsAtTheStartRow();

private:
    static Grid* column(QObject* parent, const QStringList& cells);
};

void TestListSearch::findInList_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<int>("index");
    const QStringList fruit = {QStringLiteral("Apple"), QStringLiteral("Banana"), QStringLiteral("Bandana")};
    QTest::newRow("type-ahead") << fruit << "ban" << false << 1;
    QTest::newRow("type-ahead capitals") << fruit << "BAN" << false << 1;
    QTest::newRow("no match") << fruit << "cherry" << false << -1;
    QTest::newRow("blanks only") << fruit << "   " << false << -1;
    QTest::newRow("later equal entry wins") << QStringList{"Banana", "Ban"} << "Ban" << false << 1;
    QTest::newRow("earlier equal entry") << QStringList{"Ban", "Banana"} << "Ban" << false << 0;
    QTest::newRow("second of two equal") << QStringList{"AB", "AB"} << "ab" << false << 1;
    QTest::newRow("trailing blank must match a blank") << QStringList{"Banana", "Ban Co"} << "ban " << false << 1;
    QTest::newRow("exact trims the text") << QStringList{"Apple"} << "  apple  " << true << 0;
    QTest::newRow("exact needs the whole entry") << fruit << "ban" << true << -1;
}

void TestListSearch::findInList()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, text);
    QFETCH(bool, exact);
    QFETCH(int, index);
    QCOMPARE(FindInList(text, entries, exact), index);
}

Grid* TestListSearch::column(QObject* parent, const QStringList& cells)
{
    auto* g = new Grid(QStringLiteral("MSF"), parent);
    g->setRows(int(cells.size()) + 1);
    for (int i = 0; i < cells.size(); ++i)
        g->setTextMatrix(i + 1, 1, cells[i]);
    return g;
}

void TestListSearch::findRowExactIsCaseSensitive()
{
    QObject owner;
    Grid* g = column(&owner, {QStringLiteral("Apple"), QStringLiteral(" Mango ")});
    QCOMPARE(MSF_FindRow(QStringLiteral("apple"), *g, 1, 1, true), 0);
    QCOMPARE(MSF_FindRow(QStringLiteral("Apple"), *g, 1, 1, true), 1);
    QCOMPARE(MSF_FindRow(QStringLiteral("Mango"), *g, 1, 1, true), 2);  // the cell is trimmed
}

void TestListSearch::findRowTypeAheadSkipsHiddenRowsUnlessEqual()
{
    QObject owner;
    Grid* g = column(&owner, {QStringLiteral("Banana"), QStringLiteral("Bandana"), QStringLiteral("Ban")});
    g->setRowHeight(1, 0);
    QCOMPARE(MSF_FindRow(QStringLiteral("ban"), *g, 1, 1, false), 3);  // equal beats everything
    QCOMPARE(MSF_FindRow(QStringLiteral("band"), *g, 1, 1, false), 2);
    QCOMPARE(MSF_FindRow(QStringLiteral("bana"), *g, 1, 1, false), 0);  // only a hidden row begins so
    QCOMPARE(MSF_FindRow(QStringLiteral("banana"), *g, 1, 1, false), 1); // but a hidden equal row counts
    g->setTextMatrix(2, 1, QStringLiteral("   Bandana"));
    QCOMPARE(MSF_FindRow(QStringLiteral("BANDANA"), *g, 1, 1, false), 2);  // leading blanks ignored
}

void TestListSearch::findRowFallsBackToTheEmptyFirstRow()
{
    QObject owner;
    Grid* empty = column(&owner, {QString(), QStringLiteral("x")});
    QCOMPARE(MSF_FindRow(QStringLiteral("zzz"), *empty, 1, 1, false), 1);
    QCOMPARE(MSF_FindRow(QStringLiteral("  "), *empty, 1, 1, false), 1);
    Grid* filled = column(&owner, {QStringLiteral("a")});
    QCOMPARE(MSF_FindRow(QStringLiteral("zzz"), *filled, 1, 1, false), 0);
}

void TestListSearch::findRowStartsAtTheStartRow()
{
    QObject owner;
    Grid* g = column(&owner, {QStringLiteral("Tea"), QStringLiteral("Teak"), QStringLiteral("Tea")});
    QCOMPARE(MSF_FindRow(QStringLiteral("Tea"), *g, 1, 2, true), 3);
    QCOMPARE(MSF_FindRow(QStringLiteral("te"), *g, 1, 2, false), 2);
}

VELTO_TEST_MAIN(TestListSearch)
#include "tst_listsearch.moc"
