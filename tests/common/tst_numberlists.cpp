#include "common/NumberLists.h"
#include "support/TestMain.h"

#include <stdexcept>

using namespace Modulemetro;

Q_DECLARE_METATYPE(QList<qint16>)
Q_DECLARE_METATYPE(QList<qint32>)

// Lists of numbers kept as text: GST kind lists read as far as they read, lists of keys read
// whole or not at all.
class TestNumberLists : public QObject {
    Q_OBJECT

private slots:
    void intList_data();
    void intList();
    void intListBeyondSixteenBitsOverflows();
    void idList_data();
    void idList();
};

void TestNumberLists::intList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint16>>("values");
    const QList<qint16> before{7, 8};
    QTest::newRow("three kinds") << "2001,2101,2005" << QList<qint16>{2001, 2101, 2005};
    QTest::newRow("stops before a 0") << "2001,0,2101" << QList<qint16>{2001};
    QTest::newRow("stops before a word") << "2001,abc" << QList<qint16>{2001};
    QTest::newRow("leading 0 is the single element") << "0,2001" << QList<qint16>{0};
    QTest::newRow("one number") << "2108" << QList<qint16>{2108};
    QTest::newRow("trailing comma") << "2001," << QList<qint16>{2001};
    QTest::newRow("halves to even") << "2.5,3.5" << QList<qint16>{2, 4};
    QTest::newRow("blanks are read over") << " 2001, 2101" << QList<qint16>{2001, 2101};
    QTest::newRow("a word first") << "abc,2001" << QList<qint16>{0};
    QTest::newRow("empty text leaves the list") << "" << before;
}

void TestNumberLists::intList()
{
    QFETCH(QString, text);
    QFETCH(QList<qint16>, values);
    QList<qint16> list{7, 8};
    ParseIntList(text, list);
    QCOMPARE(list, values);
}

void TestNumberLists::intListBeyondSixteenBitsOverflows()
{
    QList<qint16> list;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ParseIntList(QStringLiteral("2001,40000"), list));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ParseIntList(QStringLiteral("-32769"), list));
    ParseIntList(QStringLiteral("32767,-32768"), list);
    QCOMPARE(list, (QList<qint16>{32767, -32768}));
}

void TestNumberLists::idList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QList<qint32>>("ids");
    QTest::newRow("the master list's form") << "(12,15,17)" << true << QList<qint32>{12, 15, 17};
    QTest::newRow("without parentheses") << "4,9" << true << QList<qint32>{4, 9};
    QTest::newRow("blanks around") << " ( 12 , 15 ) " << true << QList<qint32>{12, 15};
    QTest::newRow("doubled and trailing commas") << "12,,15," << true << QList<qint32>{12, 15};
    QTest::newRow("empty") << "" << true << QList<qint32>{};
    QTest::newRow("SQL inside") << "(12) OR 1=1" << false << QList<qint32>{};
    QTest::newRow("subquery") << "(SELECT ItemID FROM Items)" << false << QList<qint32>{};
    QTest::newRow("a sign") << "(12,-15)" << false << QList<qint32>{};
    QTest::newRow("zero") << "(0)" << false << QList<qint32>{};
    QTest::newRow("a fraction") << "(12.5)" << false << QList<qint32>{};
    QTest::newRow("beyond 32 bits") << "(4294967296)" << false << QList<qint32>{};
    QTest::newRow("a word") << "(12,abc)" << false << QList<qint32>{};
}

void TestNumberLists::idList()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(QList<qint32>, ids);
    const std::optional<QList<qint32>> list = ParseIdList(text);
    QCOMPARE(list.has_value(), read);
    if (read)
        QCOMPARE(*list, ids);
}

VELTO_TEST_MAIN(TestNumberLists)
#include "tst_numberlists.moc"
