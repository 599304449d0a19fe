#include "common/GridToRepTable.h"
#include "core/Session.h"
#include "database/BuiltinSchema.h"
#include "database/SchemaUpgrader.h"
#include "platform/Grid.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// A report grid copied into the print tables of the scratch file, on both engines.
class TestGridToRepTable : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shownRowsAndCellsInGridOrder();
    void routedColumnsGoToTheLastTwoFields();
    void longCellsAreCut_data();
    void longCellsAreCut();
    void tableWithoutHidNumbersItsFirstField();
    void sizeWiseGridGathersSizesAndLeavesTheTotalsOut();
    void cellsWithoutAFieldAreReportedNotDropped();
    void tablesThatCannotTakeTheGridAreReported();
    void itemPicturesOfAnEarlierPrintGo();

private:
    // Rows of the table in serial order, from `firstField` on.
    QList<QStringList> rows(const QString& table, const QStringList& fields) const;
    void fill(Grid& grid, const QList<QStringList>& cells);

    std::unique_ptr<TestDatabase> m_db;
    Session m_session;
    ScriptedUi m_ui;
};

void TestGridToRepTable::init()
{
    m_db = std::make_unique<TestDatabase>();
    SchemaUpgrader(m_db->db(), BuiltinSchema::database(SchemaModel::DatabaseKind::Scratch)).apply();
    m_session = Session();
    m_session.LocalConnection = m_db->db();
    m_ui.clear();
}

void TestGridToRepTable::cleanup()
{
    m_session = Session();
    m_db.reset();
}

QList<QStringList> TestGridToRepTable::rows(const QString& table, const QStringList& fields) const
{
    QList<QStringList> out;
    DbQuery q = m_db->db().query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                     .arg(fields.join(QStringLiteral(", ")), table, fields.front()));
    while (q.next()) {
        QStringList r;
        for (int i = 0; i < fields.size(); ++i)
            r << q.text(i);
        out << r;
    }
    return out;
}

void TestGridToRepTable::fill(Grid& grid, const QList<QStringList>& cells)
{
    grid.setFixedCols(0);
    grid.setCols(int(cells.front().size()));
    grid.setRows(int(cells.size()));
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < cells[r].size(); ++c)
            grid.setTextMatrix(r, c, cells[r][c]);
}

void TestGridToRepTable::shownRowsAndCellsInGridOrder()
{
    Grid grid;
    fill(grid, {{"Item", "Code", "Qty", "Amount"},
                {"Rice", "R1", "2", "100.00"},
                {"(separator)", "", "", ""},
                {"Salt", "S1", "5", "25.50"},
                {"Dal", "D1", "1", "80.00"}});
    grid.setRowHeight(2, 200);  // at the limit: hidden
    grid.setColWidth(1, 50);    // at the limit: hidden, and no gap where it was
    m_db->db().exec(QStringLiteral("INSERT INTO gRep (intr_link, a1) VALUES (99, 'left over')"));

    QVERIFY(MSF_ToRepTable(grid, QString(), -1, -1, m_session, m_ui));
    QCOMPARE(m_ui.messages(), QStringList());
    const QList<QStringList> expected = {{"1", "Rice", "2", "100.00", ""},
                                         {"2", "Salt", "5", "25.50", ""},
                                         {"3", "Dal", "1", "80.00", ""}};
    QCOMPARE(rows(QStringLiteral("gRep"), {"intr_link", "a1", "a2", "a3", "a4"}), expected);
}

void TestGridToRepTable::routedColumnsGoToTheLastTwoFields()
{
    Grid grid;
    fill(grid, {{"Item", "Group", "Qty", "Code"},
                {"Rice", "Grains", "2", "R1"},
                {"Salt", "Spices", "5", "S1"}});
    grid.setColWidth(1, 0);  // the hidden group column
    QVERIFY(MSF_ToRepTable(grid, QStringLiteral("grep"), 1, 3, m_session, m_ui));
    const QList<QStringList> expected = {{"1", "Rice", "2", "R1", "Grains", "R1"},
                                         {"2", "Salt", "5", "S1", "Spices", "S1"}};
    QCOMPARE(rows(QStringLiteral("gRep"), {"intr_link", "a1", "a2", "a3", "a49", "a50"}), expected);

    // A hidden-column index naming a shown column, and a last-field index naming a hidden
    // one, route nothing.
    grid.setColWidth(1, 900);
    grid.setColWidth(3, 0);
    QVERIFY(MSF_ToRepTable(grid, QString(), 1, 3, m_session, m_ui));
    QCOMPARE(rows(QStringLiteral("gRep"), {"intr_link", "a1", "a2", "a3", "a49", "a50"}).front(),
             QStringList({"1", "Rice", "Grains", "2", "", ""}));
}

void TestGridToRepTable::longCellsAreCut_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("stored");
    QTest::newRow("99") << 99 << 99;
    QTest::newRow("exactly 100 stays whole") << 100 << 100;
    QTest::newRow("101 keeps 99") << 101 << 99;
    QTest::newRow("150 keeps 99") << 150 << 99;
}

void TestGridToRepTable::longCellsAreCut()
{
    QFETCH(int, length);
    QFETCH(int, stored);
    Grid grid;
    const QString text = QString(length, QLatin1Char('x'));
    fill(grid, {{"Particulars"}, {text}});
    QVERIFY(MSF_ToRepTable(grid, QString(), -1, -1, m_session, m_ui));
    QCOMPARE(rows(QStringLiteral("gRep"), {"intr_link", "a1"}).front().at(1), text.left(stored));
}

void TestGridToRepTable::tableWithoutHidNumbersItsFirstField()
{
    const QString text = m_db->db().dialect().textType();
    m_db->db().exec(QStringLiteral("CREATE TABLE PrintLines (SN INTEGER, C1 %1, C2 %1, K %1, L %1)").arg(text));
    Grid grid;
    fill(grid, {{"A", "B", "Hidden"}, {"x", "y", "key"}});
    grid.setColWidth(2, 10);
    QVERIFY(MSF_ToRepTable(grid, QStringLiteral("PrintLines"), 2, 0, m_session, m_ui));
    QCOMPARE(rows(QStringLiteral("PrintLines"), {"SN", "C1", "C2", "K", "L"}),
             QList<QStringList>({{"1", "x", "y", "key", "x"}}));
}

void TestGridToRepTable::sizeWiseGridGathersSizesAndLeavesTheTotalsOut()
{
    Grid grid;
    grid.setTag(QStringLiteral("StockSummary_MSzDef"));
    fill(grid, {{"Item", "S", "M", "L", "Total"},
                {"Shirt", "2", "", "5", "7"},
                {"Cap", "", "", "", "0"},
                {"TOTAL", "2", "", "5", "7"}});
    grid.setFixedCols(1);
    QVERIFY(MSF_ToRepTable(grid, QStringLiteral("ColsRep"), -1, -1, m_session, m_ui));
    const QList<QStringList> expected = {{"1", "Shirt", "2", "", "5", "", "7", "S/2, L/5"},
                                         {"2", "Cap", "", "", "", "", "0", ""}};
    QCOMPARE(rows(QStringLiteral("ColsRep"), {"Intr_Link", "Col0", "Col1", "Col2", "Col3", "Col4", "Col30", "Col31"}),
             expected);
}

void TestGridToRepTable::cellsWithoutAFieldAreReportedNotDropped()
{
    // gRep holds 48 cells beside its two routed fields; a grid of 50 shown columns loses two,
    // and says so, and the routed fields keep their own values.
    Grid grid;
    QStringList header;
    QStringList row;
    for (int c = 0; c < 51; ++c) {
        header << QStringLiteral("H%1").arg(c);
        row << QStringLiteral("v%1").arg(c);
    }
    fill(grid, {header, row});
    grid.setColWidth(50, 0);
    QVERIFY(!MSF_ToRepTable(grid, QString(), 50, 0, m_session, m_ui));
    QCOMPARE(m_ui.messages(),
             QStringList(QStringLiteral("The report table gRep has room for 48 of the 50 columns the grid shows; "
                                        "the last 2 are left out of the printout.")));
    QCOMPARE(rows(QStringLiteral("gRep"), {"intr_link", "a1", "a48", "a49", "a50"}),
             QList<QStringList>({{"1", "v0", "v47", "v50", "v0"}}));
}

void TestGridToRepTable::tablesThatCannotTakeTheGridAreReported()
{
    const QString text = m_db->db().dialect().textType();
    m_db->db().exec(QStringLiteral("CREATE TABLE OnlyKey (HID INTEGER)"));
    m_db->db().exec(QStringLiteral("CREATE TABLE Strict (HID INTEGER, SN INTEGER, C1 %1, C2 %1 NOT NULL)").arg(text));
    m_db->db().exec(QStringLiteral("INSERT INTO Strict (HID, SN, C1, C2) VALUES (1, 1, 'last print', 'x')"));
    Grid grid;
    fill(grid, {{"A"}, {"x"}});
    for (const char* table : {"NoSuchTable", "gRep; DROP TABLE gRep", "OnlyKey", "Strict"})
        QVERIFY(!MSF_ToRepTable(grid, QLatin1String(table), -1, -1, m_session, m_ui));
    const QStringList messages = m_ui.messages();
    QCOMPARE(messages.size(), 4);
    QCOMPARE(messages.mid(0, 3),
             QStringList({QStringLiteral("The report table NoSuchTable doesn't exist; nothing can be printed from it."),
                          QStringLiteral("The report table gRep; DROP TABLE gRep doesn't exist; nothing can be "
                                         "printed from it."),
                          QStringLiteral("The report table OnlyKey has no fields to print from.")}));
    QVERIFY2(messages[3].startsWith(QStringLiteral("The report table Strict could not be filled: ")),
             qPrintable(messages[3]));
    QVERIFY(m_db->db().tableExists(QStringLiteral("gRep")));
    // The failed fill leaves no row of the earlier print to be printed in its place.
    QCOMPARE(m_db->db().scalar(QStringLiteral("SELECT COUNT(*) FROM Strict")).toInt(), 0);
}

void TestGridToRepTable::itemPicturesOfAnEarlierPrintGo()
{
    m_db->db().exec(QStringLiteral("INSERT INTO ImgTlb (iDNo) VALUES (1)"));
    Grid grid;
    fill(grid, {{"A"}, {"x"}});
    QVERIFY(MSF_ToRepTable(grid, QString(), -1, -1, m_session, m_ui));
    QCOMPARE(m_db->db().scalar(QStringLiteral("SELECT COUNT(*) FROM ImgTlb")).toInt(), 1);
    m_session.UseItemPictures = true;
    QVERIFY(MSF_ToRepTable(grid, QString(), -1, -1, m_session, m_ui));
    QCOMPARE(m_db->db().scalar(QStringLiteral("SELECT COUNT(*) FROM ImgTlb")).toInt(), 0);
}

VELTO_DB_TEST_MAIN(TestGridToRepTable)
#include "tst_gridtoreptable.moc"
