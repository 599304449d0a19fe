#include "common/SizeCodes.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// Size codes for size-wise barcodes and size numbers for labels.
class TestSizeCodes : public QObject {
    Q_OBJECT

private slots:
    void sizeCode_data();
    void sizeCode();
    void noTwoSizesShareACode();
    void sizeNumber_data();
    void sizeNumber();
};

void TestSizeCodes::sizeCode_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("code");  // -1: the size has no code of its own
    QTest::newRow("no size") << "" << 0;
    QTest::newRow("S") << "S" << 132;
    QTest::newRow("XL") << "XL" << 138;
    QTest::newRow("XXL") << "XXL" << 140;
    QTest::newRow("2XL, another name of XXL") << "2XL" << 140;
    QTest::newRow("7XL") << "7XL" << 150;
    QTest::newRow("JUMBO") << "JUMBO" << 145;
    QTest::newRow("00") << "00" << 116;
    QTest::newRow("0") << "0" << 118;
    QTest::newRow("6") << "6" << 130;
    QTest::newRow("7") << "7" << 7;
    QTest::newRow("16") << "16" << 16;
    QTest::newRow("100, after 15 as a number") << "100" << 100;
    QTest::newRow("117") << "117" << 117;
    QTest::newRow("999") << "999" << 999;
    QTest::newRow("116 is the code of 00") << "116" << -1;
    QTest::newRow("132 is the code of S") << "132" << -1;
    QTest::newRow("145 is the code of JUMBO") << "145" << -1;
    QTest::newRow("four digits") << "1000" << -1;
    QTest::newRow("028 is not 28") << "028" << -1;
    QTest::newRow("a fraction") << "16.5" << -1;
    QTest::newRow("XS") << "XS" << -1;
    QTest::newRow("s in lower case") << "s" << -1;
    QTest::newRow("number and letters") << "28W" << -1;
    QTest::newRow("too large for any code") << "99999999999" << -1;
}

void TestSizeCodes::sizeCode()
{
    QFETCH(QString, size);
    QFETCH(int, code);
    const std::optional<qint16> expected = code < 0 ? std::nullopt : std::optional<qint16>(qint16(code));
    QCOMPARE(GetSizeCode(size), expected);
}

void TestSizeCodes::noTwoSizesShareACode()
{
    QStringList sizes = {"S", "M", "L", "XL", "XXL", "3XL", "4XL", "5XL", "6XL", "7XL", "JUMBO", "00"};
    for (int n = 0; n <= 1200; ++n)
        sizes << QString::number(n) << QStringLiteral("0") + QString::number(n);
    sizes.removeDuplicates();
    QHash<qint16, QString> owner;
    for (const QString& size : sizes) {
        const std::optional<qint16> code = GetSizeCode(size);
        if (!code)
            continue;
        QVERIFY2(*code > 0 && *code <= 999, qPrintable(size));
        QVERIFY2(!owner.contains(*code), qPrintable(size + QStringLiteral(" and ") + owner.value(*code)));
        owner.insert(*code, size);
    }
}

void TestSizeCodes::sizeNumber_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("number");  // -1: too large to hold
    QTest::newRow("no size") << "" << 0;
    QTest::newRow("S") << "S" << 80;
    QTest::newRow("XXL") << "XXL" << 100;
    QTest::newRow("2XL") << "2XL" << 100;
    QTest::newRow("6XL") << "6XL" << 120;
    QTest::newRow("7XL, next on the scale") << "7XL" << 125;
    QTest::newRow("JUMBO") << "JUMBO" << 110;
    QTest::newRow("00") << "00" << 40;
    QTest::newRow("6") << "6" << 75;
    QTest::newRow("7") << "7" << 0;
    QTest::newRow("11") << "11" << 0;
    QTest::newRow("12") << "12" << 30;
    QTest::newRow("13, a half to even below") << "13" << 32;
    QTest::newRow("15, a half to even above") << "15" << 38;
    QTest::newRow("32, as S") << "32" << 80;
    QTest::newRow("100, after 11 as a number") << "100" << 250;
    QTest::newRow("leading number") << "28W" << 70;
    QTest::newRow("XS") << "XS" << 0;
    QTest::newRow("s in lower case") << "s" << 0;
    QTest::newRow("largest") << "13106" << 32765;
    QTest::newRow("too large") << "13200" << -1;
    QTest::newRow("far too large") << "99999999999" << -1;
}

void TestSizeCodes::sizeNumber()
{
    QFETCH(QString, size);
    QFETCH(int, number);
    const std::optional<qint16> expected = number < 0 ? std::nullopt : std::optional<qint16>(qint16(number));
    QCOMPARE(GetSizeNo(size), expected);
}

VELTO_TEST_MAIN(TestSizeCodes)
#include "tst_sizecodes.moc"
