#include "common/DateEntry.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// The year 1 April 2024 to 31 March 2025, reference date 15 June 2024, today 20 November 2024.
class TestDateEntry : public QObject {
    Q_OBJECT

private slots:
    void readsTypedDates_data();
    void readsTypedDates();
    void dayAloneTakesTheReferenceMonth();
    void hugeYearStaysAValidDate();
};

void TestDateEntry::readsTypedDates_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("free");
    QTest::addColumn<QDate>("inYear");
    QTest::newRow("15/3") << "15/3" << QDate(2024, 3, 15) << QDate(2025, 3, 15);
    QTest::newRow("15-3") << "15-3" << QDate(2024, 3, 15) << QDate(2025, 3, 15);
    QTest::newRow("5") << "5" << QDate(2024, 6, 5) << QDate(2024, 6, 5);
    QTest::newRow("empty") << "" << QDate(2024, 11, 20) << QDate(2024, 11, 20);
    QTest::newRow("abc") << "abc" << QDate(2024, 11, 20) << QDate(2024, 11, 20);
    QTest::newRow("25/12") << "25/12" << QDate(2024, 12, 25) << QDate(2024, 12, 25);
    QTest::newRow("1/4/23") << "1/4/23" << QDate(2023, 4, 1) << QDate(2024, 4, 1);
    QTest::newRow("15/03/2024") << "15/03/2024" << QDate(2024, 3, 15) << QDate(2024, 4, 1);
    QTest::newRow("1.4.25") << "1.4.25" << QDate(2025, 4, 1) << QDate(2025, 3, 31);
    QTest::newRow("31/12/2030") << "31/12/2030" << QDate(2030, 12, 31) << QDate(2025, 3, 31);
    QTest::newRow("12 1 2025") << "12 1 2025" << QDate(2025, 1, 12) << QDate(2025, 1, 12);
    QTest::newRow("251224") << "251224" << QDate(2024, 12, 25) << QDate(2024, 12, 25);
    QTest::newRow("0103") << "0103" << QDate(2024, 3, 10) << QDate(2025, 3, 10);
    QTest::newRow("01/03") << "01/03" << QDate(2024, 3, 1) << QDate(2025, 3, 1);
    QTest::newRow("010124") << "010124" << QDate(2004, 12, 10) << QDate(2024, 12, 10);
    QTest::newRow("15032024 month rolls over") << "15032024" << QDate(2026, 8, 15) << QDate(2025, 3, 31);
    QTest::newRow("31/2") << "31/2" << QDate(2024, 3, 2) << QDate(2025, 3, 3);
    QTest::newRow("3/11/202") << "3/11/202" << QDate(202, 11, 3) << QDate(2024, 11, 3);
}

void TestDateEntry::readsTypedDates()
{
    QFETCH(QString, typed);
    QFETCH(QDate, free);
    QFETCH(QDate, inYear);
    const QDate fyFrom(2024, 4, 1);
    const QDate fyTo(2025, 3, 31);
    const QDate reference(2024, 6, 15);
    const QDate today(2024, 11, 20);
    QCOMPARE(ParseDateEntry(typed, reference, false, fyFrom, fyTo, today), free);
    QCOMPARE(ParseDateEntry(typed, reference, true, fyFrom, fyTo, today), inYear);
}

void TestDateEntry::dayAloneTakesTheReferenceMonth()
{
    // A day beyond the month's end rolls into the next month, whatever the year says.
    QCOMPARE(ParseDateEntry(QStringLiteral("31"), QDate(2025, 2, 10), false, QDate(2024, 4, 1),
                            QDate(2025, 3, 31), QDate(2024, 11, 20)),
             QDate(2025, 3, 3));
}

void TestDateEntry::hugeYearStaysAValidDate()
{
    const QDate d = ParseDateEntry(QStringLiteral("1/1/123456"), QDate(2024, 6, 15), false,
                                   QDate(2024, 4, 1), QDate(2025, 3, 31), QDate(2024, 11, 20));
    QVERIFY(d.isValid());
    QCOMPARE(d.year(), 9999);
}

VELTO_TEST_MAIN(TestDateEntry)
#include "tst_dateentry.moc"
