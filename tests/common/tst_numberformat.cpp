#include "common/NumberFormat.h"
#include "platform/Currency.h"
#include "support/TestMain.h"

#include <limits>

using namespace Modulemetro;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void readsTheLeadingNumber_data();
    void readsTheLeadingNumber();
    void nullIsAnErrorForTheCaller();
    void noFiniteNumberIsAFailureNotZero_data();
    void noFiniteNumberIsAFailureNotZero();
    void formatAmtGroupsInLakhsOrThousands_data();
    void formatAmtGroupsInLakhsOrThousands();
    void formatAmtTakesMoneyExactly();
    void formatAmtRefusesText();
    void formatNoCommaReplacesTheCallersValue();
    void formatRound_data();
    void formatRound();
    void textGoesTheWayOfItsNumber_data();
    void textGoesTheWayOfItsNumber();
    void countOccurrences();
};

void TestNumberFormat::readsTheLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("indian grouping") << "1,23,456.78" << 123456.78;
    QTest::newRow("comma is no decimal point") << "1,5" << 15.0;
    QTest::newRow("blanks anywhere") << " 12 34 " << 1234.0;
    QTest::newRow("tabs and line feeds") << "\t1\n2" << 12.0;
    QTest::newRow("trailing letters") << "-1,000.5abc" << -1000.5;
    QTest::newRow("no number at start") << "Rs 100" << 0.0;
    QTest::newRow("second point ends") << "1.2.3" << 1.2;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("exponent") << "1E3" << 1000.0;
    QTest::newRow("exponent letter D") << "2d2" << 200.0;
    QTest::newRow("exponent without digits") << "5E" << 5.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    // The size of the value counts, not the exponent as written.
    QTest::newRow("leading zeros, exponent above 400")
        << QStringLiteral("0.%1%2").arg(QString(100, u'0'), QStringLiteral("1e401")) << 1e300;
    QTest::newRow("trailing zeros, exponent below -400")
        << QStringLiteral("1%1e-401").arg(QString(500, u'0')) << 1e99;
    QTest::newRow("below any double") << "1e-500" << 0.0;
}

void TestNumberFormat::readsTheLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(ValNoComma(text), value);
}

void TestNumberFormat::nullIsAnErrorForTheCaller()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ValNoComma(QVariant()));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormatAmt(QVariant(), 2, true, false));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormatRound(QVariant(), 2));
    // Numbers pass as they are.
    QCOMPARE(ValNoComma(12.5), 12.5);
    QCOMPARE(ValNoCommaAmt(QStringLiteral("1,00,000.12345")).toString(), QStringLiteral("100000.1234"));
}

// NULL, infinities and numbers too large for a double fail the way each function fails;
// none of them may come out as a zero that looks like a real amount.
void TestNumberFormat::noFiniteNumberIsAFailureNotZero_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("NULL") << QVariant();
    QTest::newRow("infinity") << QVariant(kInfinity);
    QTest::newRow("minus infinity") << QVariant(-kInfinity);
    QTest::newRow("NaN") << QVariant(std::numeric_limits<double>::quiet_NaN());
    QTest::newRow("text beyond a double") << QVariant(QStringLiteral("1e309"));
    QTest::newRow("negative text beyond a double") << QVariant(QStringLiteral("-1e309"));
    QTest::newRow("text beyond any exponent") << QVariant(QStringLiteral("1e500"));
}

void TestNumberFormat::noFiniteNumberIsAFailureNotZero()
{
    QFETCH(QVariant, value);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ValNoComma(value));
    if (value.typeId() == QMetaType::QString)
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Val(value.toString()));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormatAmt(value, 2, true, true));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormatRound(value, 0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormatRound(value, 3));
    QVariant formatted = value;
    QCOMPARE(FormatNoComma(formatted, 2), QString());
}

void TestNumberFormat::formatAmtGroupsInLakhsOrThousands_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("group");
    QTest::addColumn<bool>("lakh");
    QTest::addColumn<QString>("text");
    QTest::newRow("lakh, flag set") << 1234567.5 << 2 << true << true << "12,34,567.50";
    QTest::newRow("lakh, flag clear") << 1234567.5 << 2 << false << true << "12,34,567.50";
    QTest::newRow("thousands") << 1234567.5 << 2 << true << false << "1,234,567.50";
    QTest::newRow("plain") << 1234567.5 << 2 << false << false << "1234567.50";
    QTest::newRow("one lakh") << 100000.0 << 2 << false << true << "1,00,000.00";
    QTest::newRow("just above 999") << 999.5 << 2 << false << true << "999.50";
    QTest::newRow("999 follows the flag") << 999.0 << 2 << false << true << "999.00";
    QTest::newRow("999 grouped") << 999.0 << 2 << true << true << "999.00";
    QTest::newRow("twelve digits") << 123456789012.0 << 2 << false << true << "1,23,45,67,89,012.00";
    QTest::newRow("more than thirteen digits") << 123456789012345.0 << 0 << false << true << "1234,56,78,90,12,345.";
    QTest::newRow("no decimals ends in point") << 1234567.0 << 0 << false << true << "12,34,567.";
    QTest::newRow("negative never in lakhs, grouped") << -1234567.5 << 2 << true << true << "-1,234,567.50";
    QTest::newRow("negative never in lakhs, plain") << -1234567.5 << 2 << false << true << "-1234567.50";
    QTest::newRow("half away from zero") << 2.675 << 2 << false << false << "2.68";
    QTest::newRow("negative half away") << -0.125 << 2 << false << false << "-0.13";
    QTest::newRow("rounding carries into grouping") << 999999.995 << 2 << false << true << "10,00,000.00";
    QTest::newRow("zero") << 0.0 << 2 << true << true << "0.00";
    QTest::newRow("below one") << 0.5 << 3 << true << false << "0.500";
}

void TestNumberFormat::formatAmtGroupsInLakhsOrThousands()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, group);
    QFETCH(bool, lakh);
    QFETCH(QString, text);
    QCOMPARE(FormatAmt(value, decimals, group, lakh), text);
}

void TestNumberFormat::formatAmtTakesMoneyExactly()
{
    // The largest amount money can hold keeps every digit.
    QCOMPARE(FormatAmt(Currency::fromRaw(std::numeric_limits<qint64>::max()).toVariant(), 4, true, true),
             QStringLiteral("9223,37,20,36,85,477.5807"));
    QCOMPARE(FormatAmt(QStringLiteral(" 1234.5 "), 2, true, false), QStringLiteral("1,234.50"));
}

void TestNumberFormat::formatAmtRefusesText()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormatAmt(QStringLiteral("abc"), 2, true, false));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FormatAmt(QStringLiteral("1,234"), 2, true, false));
}

void TestNumberFormat::formatNoCommaReplacesTheCallersValue()
{
    QVariant value(QStringLiteral("1,23,456.5"));
    QCOMPARE(FormatNoComma(value, 2), QStringLiteral("123456.50"));
    QCOMPARE(value.toString(), QStringLiteral("123456.5"));
    QVariant text(QStringLiteral("abc"));
    QCOMPARE(FormatNoComma(text, 1), QStringLiteral("0.0"));
    QVariant zero(QStringLiteral("1,234"));
    QCOMPARE(FormatNoComma(zero, 0), QStringLiteral("1234."));
    // Money has no text of Qt's own: it must not read as nothing and come out as zero.
    QVariant money = Currency::parse(QStringLiteral("-1234.5678"))->toVariant();
    QCOMPARE(FormatNoComma(money, 2), QStringLiteral("-1234.57"));
    QCOMPARE(money.toString(), QStringLiteral("-1234.5678"));
}

void TestNumberFormat::formatRound_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 1234.5678 << 2 << "1234.57";
    QTest::newRow("no trailing zero") << 12.5 << 2 << "12.5";
    QTest::newRow("whole number") << 12.0 << 2 << "12";
    QTest::newRow("tie to even down") << 0.125 << 2 << "0.12";
    QTest::newRow("tie to even, no decimals") << 2.5 << 0 << "2";
    QTest::newRow("three decimals padded") << 12.0 << 3 << "12.000";
    QTest::newRow("three decimals rounded") << 12.3456 << 3 << "12.346";
}

void TestNumberFormat::formatRound()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(FormatRound(value, decimals), text);
}

// Numbers travel as doubles, so a text above fifteen digits shows what the same number
// shows, not digits a double never held.
void TestNumberFormat::textGoesTheWayOfItsNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("amount");
    QTest::newRow("sixteen digits") << "4896476774754764.8" << 2 << "4896476774754760.00";
    QTest::newRow("twenty digits") << "12345678901234567890" << 0 << "12345678901234600000.";
    QTest::newRow("long fraction") << "0.1234567890123456789" << 18 << "0.123456789012346000";
    QTest::newRow("blanks around") << " 9999999999999999.5 " << 1 << "10000000000000000.0";
}

void TestNumberFormat::textGoesTheWayOfItsNumber()
{
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, amount);
    const double number = text.toDouble();
    QCOMPARE(FormatAmt(text, decimals, false, false), amount);
    QCOMPARE(FormatAmt(number, decimals, false, false), amount);
    QCOMPARE(FormatRound(text, decimals), FormatRound(number, decimals));
    QCOMPARE(FormatRound(text, 3), FormatRound(number, 3));
    QVariant textValue(text);
    QVariant numberValue(number);
    QCOMPARE(FormatNoComma(textValue, decimals), amount);
    QCOMPARE(FormatNoComma(numberValue, decimals), amount);
}

void TestNumberFormat::countOccurrences()
{
    QCOMPARE(CountOccurrences(QStringLiteral("a,b,c"), u','), qint16(2));
    QCOMPARE(CountOccurrences(QString(), u','), qint16(0));
    QCOMPARE(CountOccurrences(QStringLiteral("Ctrl+Shift+F"), u'+'), qint16(2));
    // A long comma list is counted in full, not wrapped past a 16-bit count.
    QCOMPARE(CountOccurrences(QString(100000, u','), u','), 100000);
}

VELTO_TEST_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
