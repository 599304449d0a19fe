#include "common/AmountInWords.h"
#include "platform/Currency.h"
#include "platform/DecimalDigits.h"
#include "support/TestMain.h"

#include <limits>

using namespace Modulemetro;

class TestAmountInWords : public QObject {
    Q_OBJECT

private slots:
    void writesIndianWords_data();
    void writesIndianWords();
    void moneyGivesTheSameWords();
    void numWords();
};

void TestAmountInWords::writesIndianWords_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("words");
    QTest::newRow("0") << 0.0 << "Zero Only";
    QTest::newRow("5") << 5.0 << "Five Only";
    QTest::newRow("21") << 21.0 << "Twenty One Only";
    QTest::newRow("100") << 100.0 << "One Hundred Only";
    QTest::newRow("105") << 105.0 << "One Hundred Five Only";
    QTest::newRow("1000") << 1000.0 << "One Thousand Only";
    QTest::newRow("1001") << 1001.0 << "One Thousand One Only";
    QTest::newRow("1005.25") << 1005.25 << "One Thousand Five And Paise Twenty Five Only";
    QTest::newRow("1234.5") << 1234.5 << "One Thousand Two Hundred Thirty Four And Paise Fifty Only";
    QTest::newRow("paise cut, not rounded") << 1234.567 << "One Thousand Two Hundred Thirty Four And Paise Fifty Six Only";
    QTest::newRow("0.75") << 0.75 << "And Paise Seventy Five Only";
    QTest::newRow("0.05") << 0.05 << "And Paise Five Only";
    QTest::newRow("7.07") << 7.07 << "Seven And Paise Seven Only";
    QTest::newRow("one lakh") << 100000.0 << "One Lakh Only";
    QTest::newRow("250000.1") << 250000.1 << "Two Lakh Fifty Thousand And Paise Ten Only";
    QTest::newRow("1234567.5") << 1234567.5 << "Twelve Lakh Thirty Four Thousand Five Hundred Sixty Seven And Paise Fifty Only";
    QTest::newRow("one crore") << 10000000.0 << "One Crore Only";
    QTest::newRow("123456789") << 123456789.0 << "Twelve Crore Thirty Four Lakh Fifty Six Thousand Seven Hundred Eighty Nine Only";
    QTest::newRow("999999999") << 999999999.0 << "Ninety Nine Crore Ninety Nine Lakh Ninety Nine Thousand Nine Hundred Ninety Nine Only";
    QTest::newRow("100 crore") << 1000000000.0 << "";
    QTest::newRow("below a paisa alone") << 0.004 << "Only";
    QTest::newRow("below a paisa with rupees") << 12.004 << "Twelve Only";
    QTest::newRow("zero groups skipped") << 10000005.0 << "One Crore Five Only";
    QTest::newRow("ten thousand") << 10000.0 << "Ten Thousand Only";
    QTest::newRow("negative as its magnitude") << -21.5 << "Twenty One And Paise Fifty Only";
    // No finite amount, no words: never "Zero Only".
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "";
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "";
}

void TestAmountInWords::writesIndianWords()
{
    QFETCH(double, amount);
    QFETCH(QString, words);
    QCOMPARE(AmtInWords(amount), words);
}

void TestAmountInWords::moneyGivesTheSameWords()
{
    QCOMPARE(AmtInWords(*Currency::parse(u"250000.1")), QStringLiteral("Two Lakh Fifty Thousand And Paise Ten Only"));
    QCOMPARE(AmtInWords(*Currency::parse(u"0.0001")), QStringLiteral("Only"));
    // An exact number beyond a double has no words either.
    QCOMPARE(AmtInWords(*DecimalDigits::parse(u"1e309")), QString());
}

void TestAmountInWords::numWords()
{
    QCOMPARE(NumWords(0), QString());
    QCOMPARE(NumWords(19), QStringLiteral("Nineteen"));
    QCOMPARE(NumWords(20), QStringLiteral("Twenty"));
    QCOMPARE(NumWords(21), QStringLiteral("Twenty One"));
    QCOMPARE(NumWords(90), QStringLiteral("Ninety"));
    QCOMPARE(NumWords(99), QStringLiteral("Ninety Nine"));
}

VELTO_TEST_MAIN(TestAmountInWords)
#include "tst_amountinwords.moc"
