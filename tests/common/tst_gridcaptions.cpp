#include "common/GridCaptions.h"
#include "core/Session.h"
#include "platform/DbTransaction.h"
#include "platform/Grid.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// Stored grid layouts, read from the company database on both engines.
class TestGridCaptions : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void laysOutColumnsFromTheStoredRow();
    void widthUnitComesFromTheWeightTotal();
    void companyWordsReplaceStandardHeadersOfTheSameCase();
    void missingRowOnlySetsFontHeightAndRows();
    void keepRowsLeavesTheDataRows();
    void captionsBeyondTheStoredColumnsStayEmpty();

private:
    void storeLayout(const QString& id, int totCols, int tpCols, const QStringList& caps);

    std::unique_ptr<TestDatabase> m_db;
    Session m_session;
    Grid m_grid;
};

void TestGridCaptions::init()
{
    m_db = std::make_unique<TestDatabase>();
    const SqlDialect& d = m_db->db().dialect();
    QStringList caps;
    for (int i = 1; i <= 24; ++i)
        caps << QStringLiteral("Cap%1 %2").arg(i).arg(d.textType());
    m_db->db().exec(QStringLiteral("CREATE TABLE CaptionDefN (CapID %1 PRIMARY KEY, TotCols SMALLINT, "
                                   "TPCols SMALLINT, %2)")
                        .arg(d.textType(), caps.join(QStringLiteral(", "))));
    m_session = Session();
    m_session.CompanyConnection = m_db->db();
    m_session.BatchTerm = QStringLiteral("Lot");
    m_session.PktTerm = QStringLiteral("Box");
    m_session.GodownTerm = QStringLiteral("Store");
    m_grid.setCols(2);
    m_grid.setRows(5);
    m_grid.setWidth(10360);
}

void TestGridCaptions::cleanup()
{
    m_session = Session();
    m_db.reset();
}

void TestGridCaptions::storeLayout(const QString& id, int totCols, int tpCols, const QStringList& caps)
{
    QStringList cols = {QStringLiteral("CapID"), QStringLiteral("TotCols"), QStringLiteral("TPCols")};
    QVariantList values = {id, totCols, tpCols};
    QStringList marks = {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
    for (int i = 0; i < caps.size(); ++i) {
        cols << QStringLiteral("Cap%1").arg(i + 1);
        values << caps[i];
        marks << QStringLiteral("?");
    }
    m_db->db().exec(QStringLiteral("INSERT INTO CaptionDefN (%1) VALUES (%2)")
                        .arg(cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                    values);
}

void TestGridCaptions::laysOutColumnsFromTheStoredRow()
{
    storeLayout(QStringLiteral("LEDGER"), 4, 0,
                {QStringLiteral("Particulas*3"), QStringLiteral("Amount*2"), QStringLiteral("Qty*0"),
                 QStringLiteral("Remarks")});
    m_grid.setColWidth(1, 777);
    m_grid.setColData(0, 5);
    int count = -1;
    SetGridCaptions(m_grid, QStringLiteral("ledger  "), 400, false, count, m_session);  // trailing blanks ignored
    QCOMPARE(count, 4);
    QCOMPARE(m_grid.Cols(), 4);
    QCOMPARE(m_grid.TextMatrix(0, 0), QStringLiteral("Particulas"));
    QCOMPARE(m_grid.ColWidth(0), 4500);
    QCOMPARE(m_grid.ColWidth(1), 3000);
    QCOMPARE(m_grid.ColWidth(2), 0);           // a weight of 0 hides the column
    QCOMPARE(m_grid.TextMatrix(0, 3), QString()); // no "*": empty header, width as it was
    QCOMPARE(m_grid.ColWidth(3), Grid::kDefaultColWidth);
    QCOMPARE(m_grid.ColData(0), qint64(0));
    QCOMPARE(m_grid.cellAlignment(0, 2), int(Grid::AlignCenterCenter));
    QCOMPARE(m_grid.FontName(), QStringLiteral("Verdana"));
    QCOMPARE(m_grid.RowHeight(0), 400);
    QCOMPARE(m_grid.Rows(), 2);
    QCOMPARE(m_grid.Row(), 0);
}

void TestGridCaptions::widthUnitComesFromTheWeightTotal()
{
    // (10360 - 360) / 8 = 1250 twips a weight; 1250 * 2.5 rounds to even.
    storeLayout(QStringLiteral("G"), 3, 8,
                {QStringLiteral("A*3"), QStringLiteral("B*2.5"), QStringLiteral("C*2.5001")});
    int count = 0;
    SetGridCaptions(m_grid, QStringLiteral("G"), 300, false, count, m_session);
    QCOMPARE(m_grid.ColWidth(0), 3750);
    QCOMPARE(m_grid.ColWidth(1), 3125);
    QCOMPARE(m_grid.ColWidth(2), 3125);
}

void TestGridCaptions::companyWordsReplaceStandardHeadersOfTheSameCase()
{
    storeLayout(QStringLiteral("STOCK"), 5, 0,
                {QStringLiteral("Batch No*2"), QStringLiteral("batch no*2"), QStringLiteral("Pkt*1"),
                 QStringLiteral("Godown*1"), QStringLiteral("Qty*1")});
    int count = 0;
    SetGridCaptions(m_grid, QStringLiteral("STOCK"), 300, false, count, m_session);
    QCOMPARE(m_grid.TextMatrix(0, 0), QStringLiteral("Lot"));
    QCOMPARE(m_grid.TextMatrix(0, 1), QStringLiteral("batch no"));
    QCOMPARE(m_grid.TextMatrix(0, 2), QStringLiteral("Box"));
    QCOMPARE(m_grid.TextMatrix(0, 3), QStringLiteral("Store"));
}

void TestGridCaptions::missingRowOnlySetsFontHeightAndRows()
{
    m_grid.setTextMatrix(0, 1, QStringLiteral("Keep"));
    m_grid.setColWidth(1, 2222);
    int count = 9;
    SetGridCaptions(m_grid, QStringLiteral("NONE"), 350, false, count, m_session);
    QCOMPARE(count, 9);
    QCOMPARE(m_grid.Cols(), 2);
    QCOMPARE(m_grid.TextMatrix(0, 1), QStringLiteral("Keep"));
    QCOMPARE(m_grid.ColWidth(1), 2222);
    QCOMPARE(m_grid.FontName(), QStringLiteral("Verdana"));
    QCOMPARE(m_grid.FontSize(), 9.0);
    QCOMPARE(m_grid.RowHeight(0), 350);
    QCOMPARE(m_grid.Rows(), 2);
    QCOMPARE(m_grid.TextMatrix(1, 0), QString());
}

void TestGridCaptions::keepRowsLeavesTheDataRows()
{
    m_grid.setTextMatrix(3, 0, QStringLiteral("row 3"));
    int count = 0;
    SetGridCaptions(m_grid, QStringLiteral("NONE"), 350, true, count, m_session);
    QCOMPARE(m_grid.Rows(), 5);
    QCOMPARE(m_grid.TextMatrix(3, 0), QStringLiteral("row 3"));
}

void TestGridCaptions::captionsBeyondTheStoredColumnsStayEmpty()
{
    storeLayout(QStringLiteral("WIDE"), 26, 0, {QStringLiteral("First*1")});
    int count = 0;
    SetGridCaptions(m_grid, QStringLiteral("WIDE"), 300, false, count, m_session);
    QCOMPARE(count, 26);
    QCOMPARE(m_grid.TextMatrix(0, 0), QStringLiteral("First"));
    QCOMPARE(m_grid.TextMatrix(0, 1), QString());   // a NULL caption
    QCOMPARE(m_grid.TextMatrix(0, 25), QString());  // beyond Cap24
    QCOMPARE(m_grid.ColWidth(25), Grid::kDefaultColWidth);
}

VELTO_DB_TEST_MAIN(TestGridCaptions)
#include "tst_gridcaptions.moc"
