#include "common/GSTStates.h"
#include "common/GSTTables.h"
#include "core/GSTKind.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// The fixed GST lists: states by code and by name, the state list, and the unit quantity
// codes found from a unit's name.
class TestGSTTables : public QObject {
    Q_OBJECT

private slots:
    void stateNamesAreTheGSTNames_data();
    void stateNamesAreTheGSTNames();
    void stateCodeOfAName_data();
    void stateCodeOfAName();
    void stateListSkipsTheUnusedCode();
    void uqcOfAUnitName_data();
    void uqcOfAUnitName();
    void uqcListKeepsThePortalsSpelling();
    void gstKindsKeepTheirCodesCrosswise();
};

void TestGSTTables::stateNamesAreTheGSTNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << " N/A";
    QTest::newRow("1") << 1 << "Jammu And Kashmir";
    QTest::newRow("25") << 25 << "Daman and Diu";
    QTest::newRow("26") << 26 << "Dadra and Nagar Haveli";
    QTest::newRow("27") << 27 << "Maharashtra";
    QTest::newRow("28") << 28 << "";
    QTest::newRow("31") << 31 << "Lakshadweep Islands";
    QTest::newRow("35") << 35 << "Andaman and Nicobar Islands";
    QTest::newRow("38") << 38 << "Ladakh";
}

void TestGSTTables::stateNamesAreTheGSTNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    bool known = false;
    QCOMPARE(GSTStateName(code, &known), name);
    QVERIFY(known);
    QCOMPARE(GSTStateName(39, &known), QString());
    QVERIFY(!known);
}

void TestGSTTables::stateCodeOfAName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("as listed") << "Maharashtra" << 27;
    QTest::newRow("lower case") << "maharashtra" << 27;
    QTest::newRow("first code") << "JAMMU AND KASHMIR" << 1;
    QTest::newRow("last code") << "Ladakh" << 38;
    QTest::newRow("not applicable is no state") << " N/A" << 0;
    QTest::newRow("empty name is no state") << "" << 0;
    QTest::newRow("blank name is no state") << "  " << 0;
    QTest::newRow("unknown") << "Atlantis" << 0;
    QTest::newRow("old spelling") << "Lakshadweep" << 0;
}

void TestGSTTables::stateCodeOfAName()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(int(GetStateCode(name)), code);
}

void TestGSTTables::stateListSkipsTheUnusedCode()
{
    ListBox list;
    list.AddItemWithData(QStringLiteral("left over"), 99);
    FillStateList(list);
    QCOMPARE(list.ListCount(), 38);
    QCOMPARE(list.List(0), QStringLiteral(" N/A"));
    QCOMPARE(list.ItemData(0), 0);
    QCOMPARE(list.IndexOfData(28), -1);
    for (int i = 0; i < list.ListCount(); ++i)
        QCOMPARE(list.List(i), GSTStateName(list.ItemData(i)));
    QCOMPARE(list.ItemData(37), 38);
}

void TestGSTTables::uqcOfAUnitName_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("uqc");
    QTest::newRow("abbreviation with a point") << "Kgs." << "KGS-KILOGRAMS";
    QTest::newRow("lower case") << "pcs" << "PCS-PIECES";
    QTest::newRow("whole word that begins otherwise") << "kilograms" << "";
    QTest::newRow("two letters") << "KG" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("last entry") << "Others" << "OTH-OTHERS";
    QTest::newRow("millilitres") << "MLS" << "MLS-MILLI LITRES";
}

void TestGSTTables::uqcOfAUnitName()
{
    QFETCH(QString, unit);
    QFETCH(QString, uqc);
    QCOMPARE(GetUQC(unit), uqc);
}

void TestGSTTables::uqcListKeepsThePortalsSpelling()
{
    const QStringList& list = UQCList();
    QCOMPARE(list.size(), 46);
    QCOMPARE(list.first(), QStringLiteral("BAG-BAGS"));
    QCOMPARE(list.last(), QStringLiteral("OTH-OTHERS"));
    QVERIFY(list.contains(QStringLiteral("GMS-GRAMMES")));
    QVERIFY(list.contains(QStringLiteral("MLT-MILILITRE")));
    for (const QString& entry : list)
        QCOMPARE(entry.indexOf(u'-'), 3);
}

void TestGSTTables::gstKindsKeepTheirCodesCrosswise()
{
    const QList<GSTKind>& kinds = GSTKindTable();
    QCOMPARE(kinds.size(), 20);
    QCOMPARE(kinds[3], (GSTKind{QStringLiteral("L_GST-ItemWise"), 2005}));
    QCOMPARE(kinds[4], (GSTKind{QStringLiteral("L_GST-Exempt"), 2004}));
    QCOMPARE(kinds[11], (GSTKind{QStringLiteral("I_GST-ItemWise"), 2105}));
    QCOMPARE(kinds[12], (GSTKind{QStringLiteral("I_GST-Exempt"), 2104}));
    QCOMPARE(kinds[19], (GSTKind{QStringLiteral("I_GST-SEZ-ItemWise"), 2112}));
}

VELTO_TEST_MAIN(TestGSTTables)
#include "tst_gsttables.moc"
