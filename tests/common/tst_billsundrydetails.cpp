#include "common/ClassVouch.h"
#include "platform/Grid.h"
#include "support/TestMain.h"

// How a bill sundry lays out its row of the item grid and which calculation codes it gives.
class TestBillSundryDetails : public QObject {
    Q_OBJECT

private slots:
    void sundryRow_data();
    void sundryRow();
    void withoutARowNothingChanges();
};

namespace {

constexpr int kName = 1;
constexpr int kRate = 3;
constexpr int kAmount = 4;

void fill(Grid& grid)
{
    grid.setRows(3);
    grid.setCols(6);
    grid.setRow(2);
    for (int c = 0; c < 6; ++c)
        grid.setTextMatrix(2, c, QStringLiteral("old%1").arg(c));
}

} // namespace

void TestBillSundryDetails::sundryRow_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("addSub");
    QTest::addColumn<QString>("basis");
    QTest::addColumn<QVariant>("ff1");
    QTest::addColumn<QString>("rateCell");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("prodFlg");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("addSubCode");
    QTest::addColumn<int>("basisCode");
    QTest::addColumn<int>("secondCode");

    // The grid's row comes with the codes 9, 9 and 9 so that an unchanged one shows.
    QTest::newRow("basic amount, add") << 0.18 << "A" << "B" << QVariant() << "18 %" << kRate << 2 << 18.0 << 0 << 1 << 9;
    QTest::newRow("TCS") << 0.00075 << "A" << "T" << QVariant() << "0.075 %" << kRate << 2 << 0.075 << 0 << 0 << 9;
    QTest::newRow("quantity") << 0.05 << "S" << "Q" << QVariant() << "5" << kRate << 2 << 5.0 << 1 << 2 << 9;
    QTest::newRow("quantity with a blank") << 0.05 << "N" << "Q " << QVariant() << "5 %" << kRate << 2 << 5.0 << 2 << 2 << 9;
    QTest::newRow("no rate") << 0.0 << "" << "X" << QVariant() << "" << kAmount << 3 << 0.0 << 0 << 5 << 9;
    QTest::newRow("previous amount") << 0.0 << "A" << "P" << QVariant(QStringLiteral("2")) << "" << kAmount << 3 << 0.0 << 0 << 4 << 2;
    QTest::newRow("other, FF1 beyond a byte") << 0.0 << "A" << "O" << QVariant(QStringLiteral("300")) << "" << kAmount << 3 << 0.0 << 0 << 3 << 9;
    QTest::newRow("other, FF1 half") << 0.0 << "A" << "O" << QVariant(QStringLiteral("2.5")) << "" << kAmount << 3 << 0.0 << 0 << 3 << 2;
    QTest::newRow("unknown basis") << 0.0 << "A" << "Z" << QVariant(QStringLiteral("1")) << "" << kAmount << 3 << 0.0 << 0 << 9 << 9;
}

void TestBillSundryDetails::sundryRow()
{
    QFETCH(double, percent);
    QFETCH(QString, addSub);
    QFETCH(QString, basis);
    QFETCH(QVariant, ff1);
    QFETCH(QString, rateCell);
    QFETCH(int, column);
    QFETCH(int, prodFlg);
    QFETCH(double, rate);
    QFETCH(int, addSubCode);
    QFETCH(int, basisCode);
    QFETCH(int, secondCode);

    Grid grid;
    fill(grid);
    ClassVouch::BillSundryCalc calc{0, percent, 9, 9, 9};
    ClassVouch::GetBillSundryDetails(grid, kName, kRate, kAmount,
                                     ClassVouch::BillSundryForm{QStringLiteral("Freight"), addSub, basis, ff1}, calc);
    QCOMPARE(grid.TextMatrix(2, 0), QString());
    QCOMPARE(grid.TextMatrix(2, kName), QStringLiteral("Freight"));
    QCOMPARE(grid.TextMatrix(2, 2), QString());
    QCOMPARE(grid.TextMatrix(2, kRate), rateCell);
    QCOMPARE(grid.TextMatrix(2, kAmount), QStringLiteral("old4"));
    QCOMPARE(grid.Col(), column);
    QCOMPARE(calc.iProdFlg, prodFlg);
    QCOMPARE(calc.cRate, rate);
    QCOMPARE(int(calc.bAddSub), addSubCode);
    QCOMPARE(int(calc.bCalcOn), basisCode);
    QCOMPARE(int(calc.bCalcOn1), secondCode);
}

void TestBillSundryDetails::withoutARowNothingChanges()
{
    Grid grid;
    fill(grid);
    ClassVouch::BillSundryCalc calc{7, 0.18, 9, 9, 9};
    ClassVouch::GetBillSundryDetails(grid, kName, kRate, kAmount, std::nullopt, calc);
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("old0"));
    QCOMPARE(calc.iProdFlg, 7);
    QCOMPARE(calc.cRate, 0.18);
    QCOMPARE(int(calc.bAddSub), 9);
}

VELTO_TEST_MAIN(TestBillSundryDetails)
#include "tst_billsundrydetails.moc"
