#include "common/GSTIN.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// The GSTIN's check character and shape, on published GSTINs and on their near misses.
class TestGSTIN : public QObject {
    Q_OBJECT

private slots:
    void checkCharacter_data();
    void checkCharacter();
    void validity_data();
    void validity();
};

void TestGSTIN::checkCharacter_data()
{
    QTest::addColumn<QString>("first14");
    QTest::addColumn<QString>("check");
    QTest::newRow("worked example") << "27AAPFU0939F1Z" << "V";
    QTest::newRow("e-way bill sandbox") << "05AAACG2115R1Z" << "N";
    QTest::newRow("GST API sandbox") << "33GSPTN0231G1Z" << "M";
    QTest::newRow("lower case counts as upper") << "27aapfu0939f1z" << "V";
    QTest::newRow("sample whose check is not its own") << "01AABCE2207R1Z" << "V";
    QTest::newRow("thirteen characters") << "27AAPFU0939F1" << "";
    QTest::newRow("a character outside 0-9 A-Z") << "27AAPFU0939F-Z" << "";
}

void TestGSTIN::checkCharacter()
{
    QFETCH(QString, first14);
    QFETCH(QString, check);
    const QChar c = GSTINCheckCharacter(first14);
    QCOMPARE(c.isNull() ? QString() : QString(c), check);
}

void TestGSTIN::validity_data()
{
    QTest::addColumn<QString>("gstin");
    QTest::addColumn<bool>("valid");
    QTest::newRow("published") << "27AAPFU0939F1ZV" << true;
    QTest::newRow("published, lower case") << "27aapfu0939f1zv" << true;
    QTest::newRow("wrong check character") << "27AAPFU0939F1Z5" << false;
    QTest::newRow("two letters of the PAN swapped") << "27AAFPU0939F1ZV" << false;
    QTest::newRow("fourteen characters") << "27AAPFU0939F1Z" << false;
    QTest::newRow("sixteen characters") << "27AAPFU0939F1ZVX" << false;
    QTest::newRow("no PAN inside") << "2712345678901ZV" << false;
    QTest::newRow("state 00") << QStringLiteral("00AAPFU0939F1Z") + GSTINCheckCharacter(u"00AAPFU0939F1Z") << false;
    QTest::newRow("state 39") << QStringLiteral("39AAPFU0939F1Z") + GSTINCheckCharacter(u"39AAPFU0939F1Z") << false;
    QTest::newRow("state 38") << QStringLiteral("38AAPFU0939F1Z") + GSTINCheckCharacter(u"38AAPFU0939F1Z") << true;
    QTest::newRow("blanks around") << " 27AAPFU0939F1ZV " << false;
}

void TestGSTIN::validity()
{
    QFETCH(QString, gstin);
    QFETCH(bool, valid);
    QCOMPARE(IsValidGSTIN(gstin), valid);
}

VELTO_TEST_MAIN(TestGSTIN)
#include "tst_gstin.moc"
