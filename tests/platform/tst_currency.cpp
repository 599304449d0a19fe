#include "platform/Currency.h"
#include "support/TestMain.h"

#include <limits>

class TestCurrency : public QObject {
    Q_OBJECT

private slots:
    void parseRoundsTiesToEven_data();
    void parseRoundsTiesToEven();
    void parseRefusesWhatIsNotANumber_data();
    void parseRefusesWhatIsNotANumber();
    void doubleConversionTakesTheWrittenValue();
    void textRoundTripKeepsEveryDigitOfTheRange();
    void productsRoundToFourDecimalsTiesToEven_data();
    void productsRoundToFourDecimalsTiesToEven();
    void overflowThrows();
    void roundingModes_data();
    void roundingModes();
    void fromVariantReadsDatabaseValues();
};

void TestCurrency::parseRoundsTiesToEven_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("raw");
    QTest::newRow("plain") << "1234.5" << qint64(12345000);
    QTest::newRow("tie down to even") << "0.00005" << qint64(0);
    QTest::newRow("tie up to even") << "0.00015" << qint64(2);
    QTest::newRow("above tie") << "0.000051" << qint64(1);
    QTest::newRow("negative tie") << "-2.00025" << qint64(-20002);
    QTest::newRow("exponent") << "1E3" << qint64(10000000);
    QTest::newRow("blanks around") << "  7.25 " << qint64(72500);
    QTest::newRow("largest") << "922337203685477.5807" << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << "-922337203685477.5808" << std::numeric_limits<qint64>::min();
}

void TestCurrency::parseRoundsTiesToEven()
{
    QFETCH(QString, text);
    QFETCH(qint64, raw);
    const auto c = Currency::parse(text);
    QVERIFY(c.has_value());
    QCOMPARE(c->raw(), raw);
}

void TestCurrency::parseRefusesWhatIsNotANumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "Rs 100";
    QTest::newRow("grouped") << "1,000";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("beyond range") << "922337203685477.5808";
    QTest::newRow("huge exponent") << "1e500";
}

void TestCurrency::parseRefusesWhatIsNotANumber()
{
    QFETCH(QString, text);
    QVERIFY(!Currency::parse(text).has_value());
}

void TestCurrency::doubleConversionTakesTheWrittenValue()
{
    // 0.1 + 0.2 is 0.30000000000000004 in binary; written with fifteen digits it is 0.3.
    QCOMPARE(Currency::fromDouble(0.1 + 0.2).toString(), QStringLiteral("0.3"));
    // 2.675 is 2.67499999... in binary, yet it is the amount the operator typed.
    QCOMPARE(Currency::fromDouble(2.675).toString(), QStringLiteral("2.675"));
    QCOMPARE(Currency::fromDouble(1.00005).raw(), qint64(10000));  // tie to even
    QCOMPARE(Currency::fromDouble(-1234567.891234).toFixedString(), QStringLiteral("-1234567.8912"));
}

void TestCurrency::textRoundTripKeepsEveryDigitOfTheRange()
{
    for (qint64 raw : {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(),
                       qint64(1), qint64(-1), qint64(0), qint64(12345678901234567)}) {
        const Currency c = Currency::fromRaw(raw);
        QCOMPARE(Currency::parse(c.toFixedString())->raw(), raw);
        QCOMPARE(Currency::parse(c.toString())->raw(), raw);
    }
}

void TestCurrency::productsRoundToFourDecimalsTiesToEven_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("product");
    QTest::newRow("quantity times rate") << "12.5" << 3.0 << "37.5";
    QTest::newRow("tie to even down") << "0.0001" << 0.5 << "0";
    QTest::newRow("tie to even up") << "0.0003" << 0.5 << "0.0002";
    QTest::newRow("gst 18 percent") << "1234.57" << 0.18 << "222.2226";
    QTest::newRow("negative") << "-10.01" << 1.2345 << "-12.3573";
}

void TestCurrency::productsRoundToFourDecimalsTiesToEven()
{
    QFETCH(QString, a);
    QFETCH(double, factor);
    QFETCH(QString, product);
    const Currency amount = *Currency::parse(a);
    QCOMPARE(amount.multipliedBy(factor).toString(), product);
    // Money times money follows the same rule.
    QCOMPARE((amount * Currency::fromDouble(factor)).toString(), product);
}

void TestCurrency::overflowThrows()
{
    const Currency max = Currency::fromRaw(std::numeric_limits<qint64>::max());
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, max + Currency::fromRaw(1));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, -Currency::fromRaw(std::numeric_limits<qint64>::min()));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, max * qint64(2));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, Currency::fromDouble(1e300));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, Currency::fromInteger(std::numeric_limits<qint64>::max()));
}

void TestCurrency::roundingModes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("halfEven");
    QTest::addColumn<QString>("halfAway");
    QTest::addColumn<QString>("towardZero");
    QTest::newRow("tie on even") << "0.125" << 2 << "0.12" << "0.13" << "0.12";
    QTest::newRow("tie on odd") << "0.135" << 2 << "0.14" << "0.14" << "0.13";
    QTest::newRow("negative tie") << "-2.5" << 0 << "-2" << "-3" << "-2";
    QTest::newRow("carry") << "9.995" << 2 << "10" << "10" << "9.99";
}

void TestCurrency::roundingModes()
{
    QFETCH(QString, value);
    QFETCH(int, decimals);
    QFETCH(QString, halfEven);
    QFETCH(QString, halfAway);
    QFETCH(QString, towardZero);
    const Currency c = *Currency::parse(value);
    QCOMPARE(c.rounded(decimals, RoundingMode::HalfEven).toString(), halfEven);
    QCOMPARE(c.rounded(decimals, RoundingMode::HalfAwayFromZero).toString(), halfAway);
    QCOMPARE(c.rounded(decimals, RoundingMode::TowardZero).toString(), towardZero);
}

void TestCurrency::fromVariantReadsDatabaseValues()
{
    QCOMPARE(Currency::fromVariant(QVariant(QStringLiteral("123456789012.3456")))->raw(), qint64(1234567890123456));
    QCOMPARE(Currency::fromVariant(QVariant(qlonglong(42)))->toString(), QStringLiteral("42"));
    QCOMPARE(Currency::fromVariant(QVariant(19.99))->toString(), QStringLiteral("19.99"));
    QCOMPARE(Currency::fromVariant(Currency::fromRaw(5).toVariant())->raw(), qint64(5));
    QVERIFY(!Currency::fromVariant(QVariant()).has_value());
    QVERIFY(!Currency::fromVariant(QVariant(QMetaType::fromType<QString>())).has_value());
    QVERIFY(!Currency::fromVariant(QVariant(QStringLiteral("abc"))).has_value());
}

VELTO_TEST_MAIN(TestCurrency)
#include "tst_currency.moc"
