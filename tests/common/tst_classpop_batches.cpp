#include "common/ClassPop.h"
#include "common/PickListCompany.h"
#include "platform/DbTransaction.h"
#include "platform/Grid.h"
#include "platform/Label.h"
#include "support/TestMain.h"

// The batch pick grid, on one item whose batches lie in two godowns with stock above,
// at and below zero, laid out in the grids the voucher windows prepare.
class TestClassPopBatches : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void batchesByGodownAndDirection_data();
    void batchesByGodownAndDirection();
    void figuresAndDates();
    void columnsFoundByTheirHeaders_data();
    void columnsFoundByTheirHeaders();
    void hiddenColumnsWhenBatchesShowOnly();
    void unknownGodownIsReported();
    void failureIsShownAndTheGridKeepsWhatWasFilled();
    void databaseFailureInsideOpenWorkLetsItCommit();

private:
    // A grid laid out as a window does: one header row, the given headers and widths.
    static std::unique_ptr<Grid> layout(const QStringList& headers, const QList<int>& widths = {});
    // Column 0 of the rows below the hidden row 1.
    static QStringList batches(const Grid& grid);
    Session& session() { return m_c->session; }

    std::unique_ptr<PickListCompany> m_c;
    int m_syrup = 0;
    const QStringList m_full{"Batch", "Mfg. Date", "Exp. Date", "Qty", "Pkt Qty", "Per Pkt", "Take"};
};

void TestClassPopBatches::initTestCase()
{
    m_c = std::make_unique<PickListCompany>();
    QVERIFY(m_c->ready());
    PickListCompany& c = *m_c;
    m_syrup = c.item({.code = QStringLiteral("SY1"), .name = QStringLiteral("Syrup")});
    const int back = c.fixture.backStore;
    const int rams = c.reference(QStringLiteral("Godown"), QStringLiteral("Ram's Store"));
    using Batch = PickListCompany::Batch;
    c.batch(m_syrup, Batch{.number = "B1", .openStock = 20, .moved = 4, .openPackets = 2,
                           .mfg = QDate(2025, 1, 5), .expiry = QDate(2026, 1, 5)});
    c.batch(m_syrup, Batch{.number = "B2", .openStock = 2.123456});
    c.batch(m_syrup, Batch{.number = "B3", .openStock = 5, .moved = -5});
    c.batch(m_syrup, Batch{.number = "B4", .moved = -5});
    c.batch(m_syrup, Batch{.godown = back, .number = "B1", .openStock = 3});
    c.batch(m_syrup, Batch{.godown = back, .number = "C9", .openStock = 7});
    c.batch(m_syrup, Batch{.godown = rams, .number = "R1", .openStock = 1});
}

void TestClassPopBatches::init()
{
    Session& s = session();
    s.BatchTerm = QStringLiteral("Batch No");
    s.PktTerm = QStringLiteral("Pkt");
    s.GodownTerm = QStringLiteral("Godown");
    s.UseGodowns = true;
    s.UseMultiMRP = false;
    s.AllowNegativeStock = false;
    s.ConfigSwitch29 = false;
    m_c->ui.clear();
}

std::unique_ptr<Grid> TestClassPopBatches::layout(const QStringList& headers, const QList<int>& widths)
{
    auto grid = std::make_unique<Grid>();
    grid->setCols(int(headers.size()));
    for (int c = 0; c < headers.size(); ++c) {
        grid->setTextMatrix(0, c, headers[c]);
        grid->setColWidth(c, c < widths.size() ? widths[c] : 900);
    }
    // What an earlier item left behind.
    grid->AddItem(QStringLiteral("old batch\t1"));
    return grid;
}

QStringList TestClassPopBatches::batches(const Grid& grid)
{
    QStringList rows;
    for (int r = 2; r < grid.Rows(); ++r)
        rows << grid.TextMatrix(r, 0);
    return rows;
}

void TestClassPopBatches::batchesByGodownAndDirection_data()
{
    QTest::addColumn<QString>("godown");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("suppressZero");
    QTest::addColumn<bool>("negativeAllowed");
    QTest::addColumn<bool>("multiMRP");
    QTest::addColumn<bool>("godownsInUse");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("every godown") << "" << 0 << false << false << false << true
                                  << QStringList{"New Batch No", "B1", "B1", "B2", "B3", "B4", "C9", "R1"};
    QTest::newRow("one godown") << "Main" << 0 << false << false << false << true
                                << QStringList{"New Batch No", "B1", "B2", "B3", "B4"};
    QTest::newRow("a godown name in other letters") << "back store" << -1 << false << false << false << true
                                                    << QStringList{"New Batch No", "B1", "C9"};
    QTest::newRow("a godown name with a quote") << "Ram's Store" << 0 << false << false << false << true
                                                << QStringList{"New Batch No", "R1"};
    QTest::newRow("godowns not in use") << "Main" << 0 << false << false << false << false
                                        << QStringList{"New Batch No", "B1", "B1", "B2", "B3", "B4", "C9", "R1"};
    QTest::newRow("outward: stock only, nothing new") << "Main" << 1 << false << false << false << true
                                                      << QStringList{"B1", "B2"};
    QTest::newRow("outward, stock may go negative") << "Main" << 1 << false << true << false << true
                                                    << QStringList{"New Batch No", "B1", "B2", "B3", "B4"};
    QTest::newRow("outward, negative, multi-MRP") << "Main" << 1 << false << true << true << true
                                                  << QStringList{"B1", "B2", "B3", "B4"};
    QTest::newRow("zero left out, negative kept") << "Main" << 0 << true << false << false << true
                                                  << QStringList{"New Batch No", "B1", "B2", "B4"};
    QTest::newRow("outward wins over leaving out zero") << "Main" << 1 << true << false << false << true
                                                        << QStringList{"B1", "B2"};
}

void TestClassPopBatches::batchesByGodownAndDirection()
{
    QFETCH(QString, godown);
    QFETCH(int, direction);
    QFETCH(bool, suppressZero);
    QFETCH(bool, negativeAllowed);
    QFETCH(bool, multiMRP);
    QFETCH(bool, godownsInUse);
    QFETCH(QStringList, expected);
    Session& s = session();
    s.AllowNegativeStock = negativeAllowed;
    s.UseMultiMRP = multiMRP;
    s.UseGodowns = godownsInUse;
    // A multi-MRP company calls its batches MRPs; the company load sets the word.
    if (multiMRP)
        s.BatchTerm = QStringLiteral("MRP");
    auto grid = layout(m_full);
    Label caption;
    ClassPop(s, m_c->ui).PopItemBatch(*grid, caption, m_syrup, godown, qint16(direction), suppressZero);
    QCOMPARE(batches(*grid), expected);
    QCOMPARE(caption.Caption, QStringLiteral("List of ") + s.BatchTerm);
    QCOMPARE(grid->Tag(), godown);
    QCOMPARE(grid->RowHeight(1), 0);
    QCOMPARE(grid->TextMatrix(1, 0), QString());
    QVERIFY(m_c->ui.messages().isEmpty());
}

void TestClassPopBatches::figuresAndDates()
{
    auto grid = layout(m_full);
    Label caption;
    ClassPop(session(), m_c->ui).PopItemBatch(*grid, caption, m_syrup, QStringLiteral("Main"));
    // The packet column is the one the windows read the pick from.
    QCOMPARE(grid->RowData(0), 4);
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < grid->Cols(); ++c)
            cells << grid->TextMatrix(r, c);
        return cells;
    };
    QCOMPARE(row(2), (QStringList{"New Batch No", "", "", "", "", "", ""}));
    // 24 units in 2 packets: 12 a packet; the packets are what is picked.
    QCOMPARE(row(3), (QStringList{"B1", "05/01/2025", "05/01/2026", "24", "2", "12", "2"}));
    // Four decimals at most, ties to even; no packets leaves the per-packet cell empty.
    QCOMPARE(row(4), (QStringList{"B2", "", "", "2.1235", "0", "", "0"}));
    QCOMPARE(row(6), (QStringList{"B4", "", "", "-5", "0", "", "0"}));

    // Without a packet column the last column takes the quantity, also when it is the
    // quantity column itself.
    auto plain = layout({"Batch", "Exp. Date", "Qty"});
    ClassPop(session(), m_c->ui).PopItemBatch(*plain, caption, m_syrup, QStringLiteral("Main"));
    QCOMPARE(plain->RowData(0), 2);
    QCOMPARE(plain->TextMatrix(3, 2), QStringLiteral("24"));
    QCOMPARE(plain->TextMatrix(3, 1), QStringLiteral("05/01/2026"));
    QCOMPARE(plain->TextMatrix(4, 2), QStringLiteral("2.1235"));
}

void TestClassPopBatches::columnsFoundByTheirHeaders_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QString>("packetWord");
    QTest::addColumn<int>("pickColumn");  // RowData of the header row; 99: left as it was
    QTest::addColumn<bool>("offersNew");
    QTest::addColumn<QStringList>("firstBatch");  // the cells of batch B1

    QTest::newRow("other letters are no quantity") << QStringList{"Batch", "QTY", "Take"} << QList<int>{} << "Pkt"
                                                   << 99 << false << QStringList{"B1", "", "24"};
    QTest::newRow("a hidden quantity column") << QStringList{"Batch", "Qty", "Take"} << QList<int>{900, 0, 900}
                                              << "Pkt" << 99 << false << QStringList{"B1", "", "24"};
    QTest::newRow("Qty. with a point") << QStringList{"Batch", "Qty.", "Take"} << QList<int>{} << "Pkt" << 1 << true
                                       << QStringList{"B1", "24", "24"};
    QTest::newRow("the rightmost quantity") << QStringList{"Batch", "Qty", "Qty", "Take"} << QList<int>{} << "Pkt" << 2
                                            << true << QStringList{"B1", "", "24", "24"};
    QTest::newRow("the company's packet word") << QStringList{"Batch", "Qty", "Bag Qty", "Each", "Take"} << QList<int>{}
                                               << "Bag" << 2 << true << QStringList{"B1", "24", "2", "12", "2"};
    QTest::newRow("cartons") << QStringList{"Batch", "Carton", "Each", "Qty"} << QList<int>{} << "Pkt" << 1 << true
                             << QStringList{"B1", "2", "12", "24"};
    QTest::newRow("packets before the quantity column") << QStringList{"Batch", "Packet", "Each", "Qty", "Take"}
                                                        << QList<int>{} << "Pkt" << 1 << true
                                                        << QStringList{"B1", "2", "12", "24", "2"};
}

void TestClassPopBatches::columnsFoundByTheirHeaders()
{
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, widths);
    QFETCH(QString, packetWord);
    QFETCH(int, pickColumn);
    QFETCH(bool, offersNew);
    QFETCH(QStringList, firstBatch);
    session().PktTerm = packetWord;
    auto grid = layout(headers, widths);
    grid->setRowData(0, 99);
    Label caption;
    ClassPop(session(), m_c->ui).PopItemBatch(*grid, caption, m_syrup, QStringLiteral("Main"));
    QCOMPARE(grid->RowData(0), pickColumn);
    QCOMPARE(grid->TextMatrix(2, 0) == QLatin1String("New Batch No"), offersNew);
    const int b1 = offersNew ? 3 : 2;
    QStringList cells;
    for (int c = 0; c < grid->Cols(); ++c)
        cells << grid->TextMatrix(b1, c);
    QCOMPARE(cells, firstBatch);
}

void TestClassPopBatches::hiddenColumnsWhenBatchesShowOnly()
{
    session().ConfigSwitch29 = true;
    auto grid = layout(m_full);
    Label caption;
    ClassPop(session(), m_c->ui).PopItemBatch(*grid, caption, m_syrup, QStringLiteral("Main"));
    QCOMPARE(batches(*grid), (QStringList{"B1", "B2", "B3", "B4"}));
    QList<int> widths;
    for (int c = 0; c < grid->Cols(); ++c)
        widths << grid->ColWidth(c);
    QCOMPARE(widths, (QList<int>{900, 0, 0, 0, 0, 900, 900}));
}

void TestClassPopBatches::unknownGodownIsReported()
{
    auto grid = layout(m_full);
    Label caption;
    ClassPop(session(), m_c->ui).PopItemBatch(*grid, caption, m_syrup, QStringLiteral("Nowhere"));
    // No other godown's batches stand in for it.
    QCOMPARE(m_c->ui.messages(), (QStringList{"Godown 'Nowhere' does not exist!"}));
    QCOMPARE(grid->Rows(), 2);
    QCOMPARE(caption.Caption, QStringLiteral("List of Batch No"));
    QCOMPARE(grid->Tag(), QStringLiteral("Nowhere"));
}

void TestClassPopBatches::failureIsShownAndTheGridKeepsWhatWasFilled()
{
    // A packet column at the end leaves no room for the quantity per packet.
    auto grid = layout({"Batch", "Qty", "Pkt Qty"});
    Label caption;
    ClassPop(session(), m_c->ui).PopItemBatch(*grid, caption, m_syrup, QStringLiteral("Main"));
    QCOMPARE(m_c->ui.messages(), (QStringList{"Subscript out of range"}));
    QCOMPARE(batches(*grid), (QStringList{"B1"}));
    QCOMPARE(grid->TextMatrix(2, 2), QStringLiteral("2"));
}

void TestClassPopBatches::databaseFailureInsideOpenWorkLetsItCommit()
{
    const Db& db = m_c->db();
    DbTransaction t(db);
    db.exec(QStringLiteral("ALTER TABLE GodownItems RENAME TO GodownItemsAway"));
    auto grid = layout(m_full);
    Label caption;
    ClassPop(session(), m_c->ui).PopItemBatch(*grid, caption, m_syrup, QString());
    QCOMPARE(m_c->ui.messages().size(), 1);
    QCOMPARE(grid->Rows(), 2);
    db.exec(QStringLiteral("ALTER TABLE GodownItemsAway RENAME TO GodownItems"));
    t.commit();
    ClassPop(session(), m_c->ui).PopItemBatch(*grid, caption, m_syrup, QStringLiteral("Main"));
    QCOMPARE(batches(*grid).size(), 5);
}

VELTO_DB_TEST_MAIN(TestClassPopBatches)
#include "tst_classpop_batches.moc"
