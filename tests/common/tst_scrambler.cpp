#include "common/Scrambler.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// The text scrambler: a shift by position that must come back exactly, differ between its
// two pairs, and drop what it cannot shift.
class TestScrambler : public QObject {
    Q_OBJECT

private slots:
    void printableTextsComeBack_data();
    void printableTextsComeBack();
    void theShiftDependsOnThePosition();
    void codesThatWouldLeaveTheRangeAreLeftOut();
};

void TestScrambler::printableTextsComeBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("one character") << QStringLiteral("a");
    QTest::newRow("a password") << QStringLiteral("Gupta@123");
    QTest::newRow("blanks and symbols") << QStringLiteral(" ~!{}|\" '");
    QString all;
    for (int c = 32; c <= 126; ++c)
        all += QChar(c);
    QTest::newRow("every printable character") << all;
    QTest::newRow("accented letters") << QStringLiteral("Jos\u00e9 \u00c7a\u00e0");
}

void TestScrambler::printableTextsComeBack()
{
    QFETCH(QString, text);
    const QString scrambled = ScrambleText(text);
    QCOMPARE(scrambled.size(), text.size());
    if (!text.isEmpty())
        QVERIFY(scrambled != text);
    QCOMPARE(UnscrambleText(scrambled), text);
    QCOMPARE(UnscrambleText2(ScrambleText2(text)), text);
    // The two pairs are not each other's inverse.
    if (!text.isEmpty())
        QVERIFY(ScrambleText2(text) != scrambled);
}

void TestScrambler::theShiftDependsOnThePosition()
{
    const QString scrambled = ScrambleText(QStringLiteral("aaaaaaaa"));
    QSet<QChar> distinct(scrambled.begin(), scrambled.end());
    QVERIFY2(distinct.size() > 1, qPrintable(scrambled));
    // A scrambled text read with the other pair does not come back.
    QVERIFY(UnscrambleText2(ScrambleText(QStringLiteral("Gupta@123"))) != QStringLiteral("Gupta@123"));
}

void TestScrambler::codesThatWouldLeaveTheRangeAreLeftOut()
{
    // Near the top of the range a shift overflows; near the bottom an unscramble does.
    const QString high(8, QChar(255));
    QVERIFY(ScrambleText(high).size() < high.size());
    const QString low(8, QChar(1));
    QVERIFY(UnscrambleText(low).size() < low.size());
    // A character with no 8-bit code has nothing to shift.
    QCOMPARE(ScrambleText(QStringLiteral("\u20b9")), QString());
}

VELTO_TEST_MAIN(TestScrambler)
#include "tst_scrambler.moc"
