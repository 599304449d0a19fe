#include "platform/DecimalDigits.h"
#include "support/TestMain.h"

#include <optional>

// Exponents move the decimal point, but a number is only refused, or taken as zero, for the
// size of its value: leading and trailing zeros may carry any exponent that brings the value
// back into range.
class TestDecimalDigits : public QObject {
    Q_OBJECT

private slots:
    void exponentIsJudgedByTheValue_data();
    void exponentIsJudgedByTheValue();
};

namespace {

QString zeros(int n)
{
    return QString(n, u'0');
}

} // namespace

void TestDecimalDigits::exponentIsJudgedByTheValue_data()
{
    QTest::addColumn<QString>("text");
    // The plain digits read, or nothing for a value too large to hold.
    QTest::addColumn<std::optional<QString>>("plain");
    const std::optional<QString> tooLarge;
    QTest::newRow("largest exponent") << "1e400" << std::optional(u'1' + zeros(400));
    QTest::newRow("one place more") << "1e401" << tooLarge;
    QTest::newRow("two digits at the largest exponent") << "10e400" << tooLarge;
    QTest::newRow("negative, too large") << "-1e500" << tooLarge;
    QTest::newRow("exponent of twenty digits") << "1e99999999999999999999" << tooLarge;
    QTest::newRow("leading zeros bring it back")
        << QStringLiteral("0.%1e401").arg(zeros(100) + u'1') << std::optional(u'1' + zeros(300));
    QTest::newRow("trailing zeros bring it back")
        << QStringLiteral("1%1e-401").arg(zeros(500)) << std::optional(u'1' + zeros(99));
    QTest::newRow("zero with any exponent") << "0e999999" << std::optional(QStringLiteral("0"));
    QTest::newRow("smallest kept") << "-1e-400" << std::optional(QStringLiteral("-0.%1").arg(zeros(399) + u'1'));
    QTest::newRow("below the smallest is zero") << "1e-401" << std::optional(QStringLiteral("0"));
    QTest::newRow("far below is zero") << "5e-99999999999999999999" << std::optional(QStringLiteral("0"));
}

void TestDecimalDigits::exponentIsJudgedByTheValue()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QString>, plain);
    const auto parsed = DecimalDigits::parse(text);
    QCOMPARE(parsed.has_value(), plain.has_value());
    const auto read = DecimalDigits::readLeading(QStringLiteral(" %1xyz").arg(text));
    QCOMPARE(read.has_value(), plain.has_value());
    if (plain) {
        QCOMPARE(parsed->toPlainString(), *plain);
        QCOMPARE(read->toPlainString(), *plain);
    }
}

VELTO_TEST_MAIN(TestDecimalDigits)
#include "tst_decimaldigits.moc"
