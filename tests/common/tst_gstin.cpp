#include "common/GSTIN.h"
#include "support/ScriptedUi.h"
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
    void boxCheck_data();
    void boxCheck();
    void transporterCENIsAskedAbout_data();
    void transporterCENIsAskedAbout();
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

// The check of a GSTIN box: the GSTIN's own check, after the length, asking nothing.
void TestGSTIN::boxCheck_data()
{
    QTest::addColumn<QString>("gstin");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("published") << "27AAPFU0939F1ZV" << true;
    QTest::newRow("fourteen characters") << "27AAPFU0939F1Z" << false;
    QTest::newRow("sixteen characters") << "27AAPFU0939F1ZVV" << false;
    QTest::newRow("last character another letter") << "27AAPFU0939F1ZW" << false;
    QTest::newRow("last character a digit") << "27AAPFU0939F1Z1" << false;
    QTest::newRow("state 00") << "00AAPFU0939F1ZB" << false;
    QTest::newRow("state 39") << "39AAPFU0939F1ZQ" << false;
    QTest::newRow("state 28, which has no name") << "28AAPFU0939F1ZT" << true;
    QTest::newRow("check value 36 is the digit 0") << "27AAPFU0059F1Z0" << true;
    QTest::newRow("typed in lower case") << "27aapfu0939f1zv" << true;
    QTest::newRow("blank at the end") << "27AAPFU0939F1Z " << false;
}

void TestGSTIN::boxCheck()
{
    QFETCH(QString, gstin);
    QFETCH(bool, accepted);
    ScriptedUi ui;
    QCOMPARE(ChkGSTIN(ui, gstin), accepted);
    QCOMPARE(ui.questions(), QStringList());
}

void TestGSTIN::transporterCENIsAskedAbout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("a CEN, Yes") << "88ABCDE12345XYZ" << true << true;
    QTest::newRow("a CEN, No") << "88ABCDE12345XYZ" << false << false;
    QTest::newRow("88 with its check character, No") << "88AAPFU0939F1ZN" << false << false;
}

void TestGSTIN::transporterCENIsAskedAbout()
{
    QFETCH(QString, text);
    QFETCH(bool, yes);
    QFETCH(bool, accepted);
    ScriptedUi ui;
    ui.answer(yes ? Ui::Answer::Yes : Ui::Answer::No);
    QCOMPARE(ChkGSTIN(ui, text), accepted);
    QCOMPARE(ui.questions(), QStringList{QStringLiteral("Is it Transporter's CEN?")});
    QCOMPARE(ui.shown().first().title, QStringLiteral("GSTIN/CEN"));
    QCOMPARE(ui.shown().first().icon, Ui::Icon::Question);
    QCOMPARE(ui.questionDefaults(), QList<Ui::Answer>{Ui::Answer::Yes});
    // Not a CEN for a text of another length: nothing is asked.
    QVERIFY(!ChkGSTIN(ui, text.left(14)));
    QCOMPARE(ui.questions().size(), 1);
}

VELTO_TEST_MAIN(TestGSTIN)
#include "tst_gstin.moc"
