#include "MastersWindowWorld.h"

#include "support/TestMain.h"

// The working-date and report-period dialogs: what is typed becomes a date of the open
// financial year, and a period never ends before it begins.
class TestFrmSetupConfigDate : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogsShowTheSessionsValues();
    void currentDate_data();
    void currentDate();
    void periodIsSetOnTheSecondFullDate();
    void aPeriodEndingBeforeItBeginsIsRefused();
    void anEmptyToBoxBeeps();

private:
    FrmSetup& w() { return m_w->w(); }
    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupConfigDate::init()
{
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
    Session& s = m_w->session;
    s.FYFrom = QDate(2024, 4, 1);
    s.FYTo = QDate(2025, 3, 31);
    s.WorkingDate = QDate(2024, 6, 10);
    s.RepDateFrom = QDate(2024, 4, 1);
    s.RepDateTo = QDate(2024, 6, 10);
}

void TestFrmSetupConfigDate::cleanup()
{
    m_w.reset();
}

void TestFrmSetupConfigDate::dialogsShowTheSessionsValues()
{
    w().InitDate_Period(false);
    QCOMPARE(w().Caption(), QStringLiteral("Current Date"));
    QCOMPARE(w().Tag, QStringLiteral("date"));
    QCOMPARE(w().TxtSet.size(), size_t(1));
    QCOMPARE(w().TxtSet[0].Text, QStringLiteral("10/06/2024"));
    QCOMPARE(w().Lbl[0].Caption, QStringLiteral("Current Date :"));
    QCOMPARE(w().focusedControl(), QStringLiteral("TxtSet(0)"));
    w().InitDate_Period(true);
    QCOMPARE(w().Caption(), QStringLiteral("Change Period"));
    QCOMPARE(w().TxtSet[0].Text, QStringLiteral("01/04/2024"));
    QCOMPARE(w().TxtSet[1].Text, QStringLiteral("10/06/2024"));
    QCOMPARE(w().Lbl[1].Caption, QStringLiteral("To     :"));
    QCOMPARE(w().Frame1.Height, 1700);
}

void TestFrmSetupConfigDate::currentDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("workingDate");
    QTest::addColumn<bool>("closed");
    QTest::newRow("a day of the month") << "5" << QDate(2024, 6, 5) << true;
    QTest::newRow("day and month after the new year") << "15/02" << QDate(2025, 2, 15) << true;
    QTest::newRow("a year outside is brought in") << "20/5/2030" << QDate(2025, 3, 31) << true;
    QTest::newRow("nothing typed") << "  " << QDate(2024, 6, 10) << false;
}

void TestFrmSetupConfigDate::currentDate()
{
    QFETCH(QString, typed);
    QFETCH(QDate, workingDate);
    QFETCH(bool, closed);
    w().InitDate_Period(false);
    w().setCurDate(typed);
    QCOMPARE(m_w->session.WorkingDate, workingDate);
    QCOMPARE(m_w->closed(), closed);
    QCOMPARE(m_w->ui().messages(), QStringList{});
}

void TestFrmSetupConfigDate::periodIsSetOnTheSecondFullDate()
{
    w().InitDate_Period(true);
    w().TxtSet[0].Text = QStringLiteral("1/5");
    QVERIFY(!w().ProcessPeriodEntry(0));
    QCOMPARE(w().TxtSet[0].Text, QStringLiteral("01/05/2024"));
    w().TxtSet[1].Text = QStringLiteral("31/3");
    QVERIFY(!w().ProcessPeriodEntry(1));
    QCOMPARE(w().TxtSet[1].Text, QStringLiteral("31/03/2025"));
    QCOMPARE(w().TxtSet[1].SelLength, 10);
    QCOMPARE(m_w->session.RepDateTo, QDate(2024, 6, 10));
    QVERIFY(!m_w->closed());
    QVERIFY(w().ProcessPeriodEntry(1));
    QCOMPARE(m_w->session.RepDateFrom, QDate(2024, 5, 1));
    QCOMPARE(m_w->session.RepDateTo, QDate(2025, 3, 31));
    QVERIFY(m_w->closed());
}

void TestFrmSetupConfigDate::aPeriodEndingBeforeItBeginsIsRefused()
{
    w().InitDate_Period(true);
    w().TxtSet[0].Text = QStringLiteral("01/09/2024");
    w().TxtSet[1].Text = QStringLiteral("01/08/2024");
    QVERIFY(!w().ProcessPeriodEntry(1));
    QCOMPARE(m_w->ui().messages(), QStringList{"The period cannot begin after it ends."});
    QCOMPARE(m_w->session.RepDateFrom, QDate(2024, 4, 1));
    QCOMPARE(m_w->session.RepDateTo, QDate(2024, 6, 10));
    QVERIFY(!m_w->closed());
    QCOMPARE(w().focusedControl(), QStringLiteral("TxtSet(0)"));
}

void TestFrmSetupConfigDate::anEmptyToBoxBeeps()
{
    w().InitDate_Period(true);
    w().TxtSet[1].Text = QStringLiteral(" \r\n ");
    QVERIFY(!w().ProcessPeriodEntry(1));
    QCOMPARE(m_w->ui().beeps(), 1);
    QCOMPARE(w().TxtSet[1].Text, QString());
    QCOMPARE(m_w->session.RepDateTo, QDate(2024, 6, 10));
}

VELTO_DB_TEST_MAIN(TestFrmSetupConfigDate)
#include "tst_frmsetup_configdate.moc"
