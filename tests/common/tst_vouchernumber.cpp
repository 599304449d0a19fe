#include "common/VoucherNumber.h"
#include "support/TestMain.h"

using namespace Modulemetro;

class TestVoucherNumber : public QObject {
    Q_OBJECT

private slots:
    void nextSteps_data();
    void nextSteps();
    void prevStepsDown();
    void placeholders_data();
    void placeholders();
};

void TestVoucherNumber::nextSteps_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expandedPrefix");
    QTest::newRow("financial year prefix") << 41 << 4 << "INV/<FYear>/" << "INV/24-25/0042" << "INV/24-25/";
    QTest::newRow("never cut") << 9999 << 4 << "" << "10000" << "";
    QTest::newRow("no padding") << 6 << 0 << "S-" << "S-7" << "S-";
    QTest::newRow("negative pads after the sign") << -2 << 4 << "" << "-0001" << "";
}

void TestVoucherNumber::nextSteps()
{
    QFETCH(int, counter);
    QFETCH(int, length);
    QFETCH(QString, prefix);
    QFETCH(QString, result);
    QFETCH(QString, expandedPrefix);
    qint32 c = counter;
    QString suffix;
    QCOMPARE(NextVouchNo(c, length, prefix, suffix, QDate(2024, 6, 15), QString()), result);
    QCOMPARE(c, counter + 1);
    QCOMPARE(prefix, expandedPrefix);
}

void TestVoucherNumber::prevStepsDown()
{
    qint32 c = 1;
    QString prefix;
    QString suffix = QStringLiteral("/<Date>");
    QCOMPARE(PrevVouchNo(c, 3, prefix, suffix, QDate(2024, 6, 15), QString()), QStringLiteral("000/24.06.15"));
    QCOMPARE(c, 0);
    QCOMPARE(suffix, QStringLiteral("/24.06.15"));
}

void TestVoucherNumber::placeholders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("expanded");
    const QDate june(2024, 6, 15);
    QTest::newRow("date") << "<Date>-" << june << "" << "24.06.15-";
    QTest::newRow("year from April") << "<FYear>" << june << "" << "24-25";
    QTest::newRow("year before April") << "<FYear>" << QDate(2025, 2, 10) << "" << "24-25";
    QTest::newRow("year across a century") << "<FYear>" << QDate(2100, 1, 5) << "" << "99-00";
    QTest::newRow("only the first kind") << "<FYear>/<Date>" << june << "" << "<FYear>/24.06.15";
    QTest::newRow("date kind checked first") << "<Date>/<FYear>" << june << "" << "24.06.15/<FYear>";
    QTest::newRow("other case left as typed") << "<date>/<FYear>" << june << "" << "<date>/<FYear>";
    QTest::newRow("every occurrence") << "<Date><Date>" << june << "" << "24.06.1524.06.15";
    QTest::newRow("category cut to three") << "<CAT>/" << june << "Garments" << "GAR/";
    QTest::newRow("short category") << "<CAT>/" << june << "ab" << "AB/";
    QTest::newRow("no category") << "<CAT>/" << june << "" << "<CAT>/";
    QTest::newRow("no placeholder") << "SAL/" << june << "X" << "SAL/";
}

void TestVoucherNumber::placeholders()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(QString, category);
    QFETCH(QString, expanded);
    QCOMPARE(ExpandNoPlaceholders(text, date, category), expanded);
}

VELTO_TEST_MAIN(TestVoucherNumber)
#include "tst_vouchernumber.moc"
