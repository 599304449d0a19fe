#include "common/DateEntry.h"
#include "support/TestMain.h"

#include <array>

using namespace Modulemetro;

// The year 1 April 2024 to 31 March 2025, reference date 15 June 2024, today 20 November 2024.
class TestDateEntry : public QObject {
    Q_OBJECT

private slots:
    void readsTypedDates_data();
    void readsTypedDates();
    void dayAloneTakesTheReferenceMonth();
    void hugeYearStaysAValidDate();
    void lastYearIsCappedAsAWholeDate_data();
    void lastYearIsCappedAsAWholeDate();
    void laterTypedDatesNeverComeOutEarlier();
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

// A date that rolls past the last year the database holds becomes that year's last day; it
// never keeps a rolled month in a capped year, which would put it before an earlier entry.
void TestDateEntry::lastYearIsCappedAsAWholeDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("reference");
    QTest::addColumn<QDate>("date");
    const QDate june(2024, 6, 15);
    QTest::newRow("last month") << "1/12/9999" << june << QDate(9999, 12, 1);
    QTest::newRow("month 13 of the last year") << "1/13/9999" << june << QDate(9999, 12, 31);
    QTest::newRow("month 99 of the last year") << "1/99/9999" << june << QDate(9999, 12, 31);
    QTest::newRow("day past the last year") << "32/12/9999" << june << QDate(9999, 12, 31);
    QTest::newRow("year past the last") << "1/1/10000" << june << QDate(9999, 12, 31);
    QTest::newRow("year beyond any number") << "1/1/1e500" << june << QDate(9999, 12, 31);
    QTest::newRow("month rolls past the reference year") << "1/13" << QDate(9999, 6, 15) << QDate(9999, 12, 31);
}

void TestDateEntry::lastYearIsCappedAsAWholeDate()
{
    QFETCH(QString, typed);
    QFETCH(QDate, reference);
    QFETCH(QDate, date);
    QCOMPARE(ParseDateEntry(typed, reference, false, QDate(2024, 4, 1), QDate(2025, 3, 31),
                            QDate(2024, 11, 20)),
             date);
}

// A later day of the same month, or the same day of a later month, never gives an earlier
// date, however far the entry rolls.
void TestDateEntry::laterTypedDatesNeverComeOutEarlier()
{
    const QDate fyFrom(2024, 4, 1);
    const QDate fyTo(2025, 3, 31);
    const QDate today(2024, 11, 20);
    for (int year : {9998, 9999}) {
        std::array<QDate, 100> previousMonth;
        for (int month = 1; month <= 99; ++month) {
            QDate previousDay;
            for (int day = 1; day <= 99; ++day) {
                const QString typed = QStringLiteral("%1/%2/%3").arg(day).arg(month).arg(year);
                const QDate date = ParseDateEntry(typed, fyFrom, false, fyFrom, fyTo, today);
                QVERIFY2(date.isValid(), qPrintable(typed));
                QVERIFY2(!previousDay.isValid() || date >= previousDay, qPrintable(typed));
                QVERIFY2(month == 1 || date >= previousMonth[size_t(day)], qPrintable(typed));
                previousDay = date;
                previousMonth[size_t(day)] = date;
            }
        }
    }
}

VELTO_TEST_MAIN(TestDateEntry)
#include "tst_dateentry.moc"
