#include "common/SizeGrids.h"
#include "core/Session.h"
#include "database/BuiltinSchema.h"
#include "database/SchemaUpgrader.h"
#include "platform/Grid.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// Size-wise grids and print captions from the company's size list, on both engines.
class TestSizeGrids : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gridWithTheLettersOfNumericSizes();
    void gridOfAllSizes();
    void sizeListChoosesTheSizes_data();
    void sizeListChoosesTheSizes();
    void olderLayoutStartsInTheLastColumn();
    void noSizeChangesNothing();
    void captionsAfterHid();
    void captionsWithoutHid();
    void captionsStopAtField40_data();
    void captionsStopAtField40();
    void missingPrintTableIsShown();
    void printTableWithoutRoomOrRowIsShown();
    void numericSizeColumns();

private:
    const Db& db() const { return m_f->db(); }
    void sizes(const QStringList& list);
    QStringList row(const Grid& grid, int r) const;
    QStringList fieldsRep(const Db& local) const;

    std::unique_ptr<CompanyFixture> m_f;
    std::unique_ptr<TestDatabase> m_local;
    Session m_session;
    ScriptedUi m_ui;
};

void TestSizeGrids::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
    m_local = std::make_unique<TestDatabase>();
    SchemaUpgrader(m_local->db(), BuiltinSchema::database(SchemaModel::DatabaseKind::Scratch)).apply();
    m_session = Session();
    m_session.CompanyConnection = db();
    m_session.LocalConnection = m_local->db();
    m_ui.clear();
    sizes({"S", "M", "28", "30", "32", "XL", "34", "52"});
}

void TestSizeGrids::cleanup()
{
    m_session = Session();
    m_local.reset();
    m_f.reset();
}

void TestSizeGrids::sizes(const QStringList& list)
{
    db().exec(QStringLiteral("DELETE FROM LookupQel WHERE LupCode = 'SIZE'"));
    for (const QString& s : list)
        db().exec(QStringLiteral("INSERT INTO LookupQel (LupCode, LupSource, LupResult) VALUES ('SIZE', ?, ?)"), {s, s});
}

QStringList TestSizeGrids::row(const Grid& grid, int r) const
{
    QStringList cells;
    for (int c = 0; c < grid.Cols(); ++c)
        cells << grid.TextMatrix(r, c);
    return cells;
}

QStringList TestSizeGrids::fieldsRep(const Db& local) const
{
    DbQuery q = local.query(QStringLiteral("SELECT * FROM FieldsRep"));
    QStringList fields;
    if (q.next())
        for (int i = 0; i < q.columnCount(); ++i)
            fields << q.text(i);
    while (!fields.isEmpty() && fields.back().isEmpty())
        fields.removeLast();
    return fields;
}

void TestSizeGrids::gridWithTheLettersOfNumericSizes()
{
    Grid grid;
    qint16 next = -1;
    QVERIFY(InitSizeGrid(next, {}, false, true, &grid, true, m_session, m_ui));
    QCOMPARE(next, qint16(-1));  // only the captions report where they end
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.FixedRows(), 2);
    QCOMPARE(row(grid, 0), (QStringList{"SN", "Article", "28", "30", "32", "34", "52", "ND", "Total (Pcs)"}));
    QCOMPARE(row(grid, 1), (QStringList{"", "", "XXS", "XS", "S", "M", "", "", "Qty."}));
    QCOMPARE(grid.RowData(1), 5);  // the last column with a letter
    QCOMPARE(grid.ColAlignment(1), int(Grid::AlignLeftCenter));
    const QList<int> widths{900, 1500, 900, 900, 900, 900, 900, 900, 1200};
    for (int c = 0; c < grid.Cols(); ++c)
        QCOMPARE(grid.ColWidth(c), widths[c]);
    QCOMPARE(m_ui.messages(), QStringList());
}

void TestSizeGrids::gridOfAllSizes()
{
    m_session.UsePkt = true;
    m_session.StockRepInPkt = true;
    m_session.PktTerm = QStringLiteral("Box");
    Grid grid;
    qint16 next = 0;
    QVERIFY(InitSizeGrid(next, {}, true, true, &grid, true, m_session, m_ui));
    QCOMPARE(grid.FixedRows(), 1);
    QCOMPARE(row(grid, 0), (QStringList{"SN", "Article", "S", "M", "28", "30", "32", "XL", "34", "52", "ND", "Total (Box)"}));
    QCOMPARE(row(grid, 1), (QStringList{"", "", "", "", "", "", "", "", "", "", "", "Qty."}));
    QCOMPARE(grid.RowData(1), 0);
}

void TestSizeGrids::sizeListChoosesTheSizes_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("listed sizes, in the list's order of entry") << "52,M" << QStringList{"M", "52"};
    QTest::newRow("blanks around the names") << " 30 , xl " << QStringList{"30", "XL"};
    QTest::newRow("a list naming no size: every size") << "XS,44" << QStringList{"S", "M", "28", "30", "32", "XL", "34", "52"};
    QTest::newRow("quotes are a name like any other") << "S','M" << QStringList{"S", "M", "28", "30", "32", "XL", "34", "52"};
}

void TestSizeGrids::sizeListChoosesTheSizes()
{
    QFETCH(QString, list);
    QFETCH(QStringList, headers);
    Grid grid;
    qint16 next = 0;
    QVERIFY(InitSizeGrid(next, list, true, true, &grid, true, m_session, m_ui));
    QCOMPARE(row(grid, 0).mid(2, grid.Cols() - 4), headers);
}

void TestSizeGrids::olderLayoutStartsInTheLastColumn()
{
    Grid grid;
    grid.setCols(4);
    grid.setTextMatrix(0, 0, QStringLiteral("Item"));
    grid.setTextMatrix(0, 3, QStringLiteral("gone"));
    qint16 next = 0;
    QVERIFY(InitSizeGrid(next, QStringLiteral("28,32"), false, true, &grid, false, m_session, m_ui));
    QCOMPARE(row(grid, 0), (QStringList{"Item", "", "", "28", "32", "ND", "Total (Pcs)"}));
    QCOMPARE(row(grid, 1), (QStringList{"", "", "", "XXS", "S", "", "Qty."}));
    QCOMPARE(grid.RowData(1), 4);
}

void TestSizeGrids::noSizeChangesNothing()
{
    sizes({"S", "M"});
    Grid grid;
    grid.setCols(5);
    qint16 next = 7;
    QVERIFY(!InitSizeGrid(next, {}, false, true, &grid, true, m_session, m_ui));
    QCOMPARE(grid.Cols(), 5);
    sizes({});
    QVERIFY(!InitSizeGrid(next, QStringLiteral("S"), true, false, nullptr, false, m_session, m_ui));
    QCOMPARE(next, qint16(7));
    QCOMPARE(fieldsRep(m_local->db()), QStringList{"1"});
    QCOMPARE(m_ui.messages(), QStringList());
}

void TestSizeGrids::captionsAfterHid()
{
    const Db& local = m_local->db();
    local.exec(QStringLiteral("UPDATE FieldsRep SET HID = 7, Field9 = 'old size', Field10 = 'old', Field30 = 'total'"));
    qint16 next = 0;
    QVERIFY(InitSizeGrid(next, {}, false, false, nullptr, false, m_session, m_ui));
    QCOMPARE(next, qint16(7));
    // An earlier print's captions after the sizes are gone.
    QCOMPARE(fieldsRep(local), (QStringList{"7", "Article", "28", "30", "32", "34", "52"}));
}

void TestSizeGrids::captionsWithoutHid()
{
    TestDatabase other;
    QStringList columns;
    for (int i = 0; i < 45; ++i)
        columns << QStringLiteral("Cap%1 TEXT").arg(i);
    other.db().exec(QStringLiteral("CREATE TABLE FieldsRep (%1)").arg(columns.join(QStringLiteral(", "))));
    other.db().exec(QStringLiteral("INSERT INTO FieldsRep (Cap0, Cap6) VALUES ('x', 'old')"));
    m_session.LocalConnection = other.db();
    qint16 next = 0;
    QVERIFY(InitSizeGrid(next, QStringLiteral("S,XL"), false, false, nullptr, false, m_session, m_ui));
    QCOMPARE(next, qint16(3));
    QCOMPARE(fieldsRep(other.db()), (QStringList{"Article", "S", "XL"}));
}

void TestSizeGrids::captionsStopAtField40_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("last");  // the caption in field index 40
    QTest::newRow("39 sizes fill the row") << 39 << 41 << "S39";
    QTest::newRow("38 sizes") << 38 << 40 << "";
    QTest::newRow("more sizes are left out") << 45 << 41 << "S39";
}

void TestSizeGrids::captionsStopAtField40()
{
    QFETCH(int, count);
    QFETCH(int, next);
    QFETCH(QString, last);
    QStringList many;
    for (int i = 1; i <= count; ++i)
        many << QStringLiteral("S%1").arg(i);
    sizes(many);
    qint16 after = 0;
    QVERIFY(InitSizeGrid(after, {}, true, false, nullptr, false, m_session, m_ui));
    QCOMPARE(int(after), next);
    const QStringList fields = fieldsRep(m_local->db());
    QCOMPARE(fields.value(40), last);
    QCOMPARE(fields.size(), next);
}

void TestSizeGrids::missingPrintTableIsShown()
{
    TestDatabase bare;
    m_session.LocalConnection = bare.db();
    qint16 next = 5;
    QVERIFY(!InitSizeGrid(next, {}, true, false, nullptr, false, m_session, m_ui));
    QCOMPARE(next, qint16(5));
    QCOMPARE(m_ui.messages(), QStringList{QStringLiteral("The table FieldsRep doesn't exist.")});

    // So is a size list that cannot be read.
    m_ui.clear();
    m_session.CompanyConnection = Db();
    Grid grid;
    QVERIFY(!InitSizeGrid(next, {}, true, true, &grid, true, m_session, m_ui));
    AddNumSizeCols(grid, m_session, m_ui);
    QCOMPARE(m_ui.messages().size(), 2);
}

void TestSizeGrids::printTableWithoutRoomOrRowIsShown()
{
    qint16 next = 5;
    m_local->db().exec(QStringLiteral("DELETE FROM FieldsRep"));
    QVERIFY(!InitSizeGrid(next, {}, true, false, nullptr, false, m_session, m_ui));
    QCOMPARE(m_ui.messages(), QStringList{QStringLiteral("The print table FieldsRep has no row to write.")});
    QCOMPARE(m_local->db().scalar(QStringLiteral("SELECT COUNT(*) FROM FieldsRep")).toInt(), 0);

    m_ui.clear();
    TestDatabase other;
    other.db().exec(QStringLiteral("CREATE TABLE FieldsRep (HID INTEGER)"));
    other.db().exec(QStringLiteral("INSERT INTO FieldsRep (HID) VALUES (1)"));
    m_session.LocalConnection = other.db();
    QVERIFY(!InitSizeGrid(next, {}, true, false, nullptr, false, m_session, m_ui));
    QCOMPARE(m_ui.messages(), QStringList{QStringLiteral("The print table FieldsRep has no caption fields.")});
    QCOMPARE(next, qint16(5));
}

void TestSizeGrids::numericSizeColumns()
{
    Grid grid;
    grid.setCols(8);
    grid.setTextMatrix(0, 7, QStringLiteral("Amount"));
    sizes({"S", "28", "30", "32", "XL", "34", "52"});
    AddNumSizeCols(grid, m_session, m_ui);
    QCOMPARE(grid.Rows(), 3);
    QCOMPARE(grid.FixedRows(), 2);
    QCOMPARE(grid.RowHeight(1), 250);
    QCOMPARE(row(grid, 0).mid(7), (QStringList{"Amount", "28", "30", "32", "34", "52"}));
    QCOMPARE(row(grid, 1).mid(7), (QStringList{"", "", "F", "S", "M", ""}));
    QCOMPARE(grid.ColWidth(7), Grid::kDefaultColWidth);
    for (int c = 8; c < grid.Cols(); ++c)
        QCOMPARE(grid.ColWidth(c), 600);

    sizes({"S", "XL"});
    Grid plain;
    plain.setCols(8);
    AddNumSizeCols(plain, m_session, m_ui);
    QCOMPARE(plain.Cols(), 8);
    QCOMPARE(plain.Rows(), 2);
    QCOMPARE(m_ui.messages(), QStringList());
}

VELTO_DB_TEST_MAIN(TestSizeGrids)
#include "tst_sizegrids.moc"
