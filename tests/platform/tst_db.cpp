#include "platform/Currency.h"
#include "platform/DbTransaction.h"
#include "support/TestMain.h"

#include <QDate>
#include <QDateTime>

#include <ctime>

namespace {

// Runs the client in another zone while it lives. Qt and the C library read TZ again after
// tzset(), and a connection opened meanwhile starts its session in that zone.
class ClientTimeZone final {
public:
    explicit ClientTimeZone(const QByteArray& zone)
        : m_wasSet(qEnvironmentVariableIsSet("TZ")), m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ClientTimeZone()
    {
        if (m_wasSet)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    ClientTimeZone(const ClientTimeZone&) = delete;
    ClientTimeZone& operator=(const ClientTimeZone&) = delete;

private:
    bool m_wasSet;
    QByteArray m_previous;
};

} // namespace

// Runs on SQLite and, in its second CTest entry, on PostgreSQL.
class TestDb : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valuesAreBoundNeverSpliced();
    void moneyRoundTripsExactly();
    void datesAndFlagsRoundTrip();
    void datesAndTimesKeepCalendarAndClockInAnyZone_data();
    void datesAndTimesKeepCalendarAndClockInAnyZone();
    void todayIsTheClientsToday_data();
    void todayIsTheClientsToday();
    void textComparesWithoutCase();
    void transactionRollsBackUnlessCommitted();
    void nestedTransactionIsASavepoint();
    void failedStepBlocksTheCommit();
    void errorsCarryCodeAndText();
    void refusedStatementIsNoLostConnection();
    void identifiersFromDataAreCheckedAndQuoted();
    void catalogueQueries();
    void dialectExpressionsAgree();
    void secondConnectionSeesCommittedWork();
    void reusedQueryRunsAgainWithNewValues();
    void reusedQueryIsKeptPerConnection();
    void reusedQueryFailureBlocksTheCommit();

private:
    std::unique_ptr<TestDatabase> m_test;
    const Db& db() const { return m_test->db(); }
};

void TestDb::init()
{
    m_test = std::make_unique<TestDatabase>();
    const SqlDialect& d = db().dialect();
    db().exec(QStringLiteral("CREATE TABLE Items (ItemID %1, Items %2 NOT NULL UNIQUE, Price %3, "
                             "Since %4, bActive SMALLINT DEFAULT 0)")
                  .arg(d.identityKey(), d.textType(), d.moneyType(), d.dateType()));
}

void TestDb::cleanup()
{
    m_test.reset();
}

void TestDb::valuesAreBoundNeverSpliced()
{
    const QString hostile = QStringLiteral("x'); DROP TABLE Items; --");
    db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES (?)"), {hostile});
    QCOMPARE(db().scalar(QStringLiteral("SELECT Items FROM Items WHERE Items = ?"), {hostile}).toString(), hostile);
    QVERIFY(db().tableExists(QStringLiteral("Items")));
}

void TestDb::moneyRoundTripsExactly()
{
    // On SQLite NUMERIC is kept as a double, exact to fifteen digits; PostgreSQL keeps all.
    const QStringList amounts = {QStringLiteral("0.0001"), QStringLiteral("-1234567.8912"),
                                 QStringLiteral("99999999999.9999"), QStringLiteral("100")};
    for (const QString& a : amounts)
        db().exec(QStringLiteral("INSERT INTO Items (Items, Price) VALUES (?, ?)"),
                  {a, Currency::parse(a)->toVariant()});
    DbQuery q = db().query(QStringLiteral("SELECT Items, Price FROM Items"));
    int seen = 0;
    while (q.next()) {
        QCOMPARE(q.currency(1), *Currency::parse(q.text(0)));
        ++seen;
    }
    QCOMPARE(seen, amounts.size());
    // Sums come back exact too once read as money.
    const Currency total = Currency::fromVariant(db().scalar(QStringLiteral("SELECT SUM(Price) FROM Items"))).value();
    QCOMPARE(total.toString(), QStringLiteral("99998765532.1088"));
    // Comparing a column with bound money works on both engines.
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Price > ?"),
                         {Currency::fromInteger(100).toVariant()}).toInt(), 1);
}

void TestDb::datesAndFlagsRoundTrip()
{
    db().exec(QStringLiteral("INSERT INTO Items (Items, Since, bActive) VALUES (?, ?, ?)"),
              {QStringLiteral("Tea"), QDate(2024, 4, 1), true});
    DbQuery q = db().query(QStringLiteral("SELECT Since, bActive FROM Items WHERE Items = ?"), {QStringLiteral("Tea")});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toDate(), QDate(2024, 4, 1));
    QCOMPARE(q.value(1).toInt(), 1);
    // Dates compare as dates in SQL on both engines.
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Since BETWEEN ? AND ?"),
                         {QDate(2024, 3, 31), QDate(2024, 4, 2)}).toInt(), 1);
}

void TestDb::datesAndTimesKeepCalendarAndClockInAnyZone_data()
{
    QTest::addColumn<QByteArray>("clientZone");
    QTest::addColumn<QString>("sessionZone");  // PostgreSQL only; empty: as the connection opened
    QTest::newRow("client in India") << QByteArray("Asia/Kolkata") << QString();
    QTest::newRow("client west of UTC") << QByteArray("America/New_York") << QString();
    QTest::newRow("client a day ahead of UTC") << QByteArray("Pacific/Kiritimati") << QString();
    QTest::newRow("client in India, session left on UTC") << QByteArray("Asia/Kolkata") << QStringLiteral("UTC");
    QTest::newRow("client in India, session in another zone")
        << QByteArray("Asia/Kolkata") << QStringLiteral("America/Los_Angeles");
}

// A voucher dated 1 April must stay in the year it was entered in, whatever zone the client
// and the server keep: dates and date-times are calendar values, never instants.
void TestDb::datesAndTimesKeepCalendarAndClockInAnyZone()
{
    QFETCH(QByteArray, clientZone);
    QFETCH(QString, sessionZone);
    const ClientTimeZone zone(clientZone);
    Db con = m_test->openAnother();
    if (!sessionZone.isEmpty() && con.kind() == DbKind::PostgreSQL)
        con.exec(QStringLiteral("SELECT set_config('TimeZone', ?, false)"), {sessionZone});
    const SqlDialect& d = con.dialect();
    con.exec(QStringLiteral("CREATE TABLE Moments (N INTEGER, Day %1, At %2)").arg(d.dateType(), d.dateTimeType()));

    const QList<std::pair<QDate, QDateTime>> written = {
        {QDate(2024, 4, 1), QDate(2024, 4, 1).startOfDay()},                   // midnight opening the year
        {QDate(2024, 3, 31), QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59))},  // the last second before it
        {QDate(2024, 4, 1), QDateTime(QDate(2024, 4, 1), QTime(0, 30))},        // within any offset of midnight
        {QDate(2025, 3, 31), QDateTime(QDate(2025, 3, 31), QTime(23, 30))},
    };
    for (qsizetype i = 0; i < written.size(); ++i)
        con.exec(QStringLiteral("INSERT INTO Moments (N, Day, At) VALUES (?, ?, ?)"),
                 {int(i), written[i].first, written[i].second});

    DbQuery q = con.query(QStringLiteral("SELECT N, Day, At, %1 FROM Moments ORDER BY N").arg(d.castToText(QStringLiteral("At"))));
    for (const auto& [day, at] : written) {
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toDate(), day);
        const QDateTime read = q.value(2).toDateTime();
        QCOMPARE(read.date(), at.date());
        QCOMPARE(read.time(), at.time());
        // What the column holds, whatever the driver makes of it on the way back.
        QCOMPARE(q.text(3), at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    QVERIFY(!q.next());

    // Bound limits select the rows of the financial year, and only those.
    QCOMPARE(con.scalar(QStringLiteral("SELECT COUNT(*) FROM Moments WHERE At >= ? AND At < ?"),
                        {QDate(2024, 4, 1).startOfDay(), QDate(2025, 4, 1).startOfDay()}).toInt(), 3);
    QCOMPARE(con.scalar(QStringLiteral("SELECT COUNT(*) FROM Moments WHERE Day BETWEEN ? AND ?"),
                        {QDate(2024, 4, 1), QDate(2025, 3, 31)}).toInt(), 3);
}

void TestDb::todayIsTheClientsToday_data()
{
    QTest::addColumn<QByteArray>("clientZone");
    QTest::newRow("India") << QByteArray("Asia/Kolkata");
    QTest::newRow("a day ahead of UTC") << QByteArray("Pacific/Kiritimati");
    QTest::newRow("a day behind it") << QByteArray("Pacific/Pago_Pago");
    // The C library takes a zone file's path; the server knows zones only by name.
    QTest::newRow("a zone the server cannot name") << QByteArray("/usr/share/zoneinfo/Asia/Kolkata");
}

// Column defaults and the EditDate triggers take the engine's today and now; on both engines
// they are the operator's, not the server's.
void TestDb::todayIsTheClientsToday()
{
    QFETCH(QByteArray, clientZone);
    const ClientTimeZone zone(clientZone);
    Db con = m_test->openAnother();
    const SqlDialect& d = con.dialect();
    const QDateTime before = QDateTime::currentDateTime();
    DbQuery q = con.query(QStringLiteral("SELECT %1, %2").arg(d.currentDate(), d.currentDateTime()));
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(q.next());
    const QDate today = q.value(0).toDate();
    QVERIFY2(today == before.date() || today == after.date(), qPrintable(q.text(0)));
    // Whole seconds, rounded on PostgreSQL.
    const QDateTime now = q.value(1).toDateTime();
    QVERIFY2(now >= before.addSecs(-1) && now <= after.addSecs(1), qPrintable(q.text(1)));
}

void TestDb::textComparesWithoutCase()
{
    db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES (?)"), {QStringLiteral("ABC Traders")});
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Items = ?"),
                         {QStringLiteral("abc traders")}).toInt(), 1);
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Items LIKE ?"),
                         {QStringLiteral("abc%")}).toInt(), 1);
    try {
        db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES (?)"), {QStringLiteral("abc TRADERS")});
        QFAIL("a name differing only in case was accepted");
    } catch (const DbError& e) {
        QCOMPARE(e.kind(), DbError::Kind::UniqueViolation);
    }
}

void TestDb::transactionRollsBackUnlessCommitted()
{
    try {
        DbTransaction t(db());
        db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES ('Sugar')"));
        throw std::runtime_error("a later step failed");
    } catch (const std::runtime_error&) {
    }
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt(), 0);
    QVERIFY(!db().inTransaction());

    {
        DbTransaction t(db());
        db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES ('Salt')"));
        t.commit();
    }
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt(), 1);
}

void TestDb::nestedTransactionIsASavepoint()
{
    DbTransaction outer(db());
    db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES ('Rice')"));
    {
        DbTransaction step(db());
        QVERIFY(step.isSavepoint());
        db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES ('Wheat')"));
        try {
            db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES ('RICE')"));
        } catch (const DbError&) {
        }
        // leaving without commit undoes Wheat and the failed insert, and only those
    }
    db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES ('Dal')"));
    outer.commit();
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt(), 2);
    QVERIFY(!db().exists(QStringLiteral("SELECT 1 FROM Items WHERE Items = 'Wheat'")));
}

void TestDb::failedStepBlocksTheCommit()
{
    // A caller that swallows a failed statement must not be told its work was saved: on
    // PostgreSQL the COMMIT would silently roll back, on SQLite half the work would stay.
    DbTransaction t(db());
    db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES ('Oil')"));
    try {
        db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES ('OIL')"));
    } catch (const DbError&) {
    }
    QVERIFY_THROWS_EXCEPTION(DbError, t.commit());
    t.rollback();
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt(), 0);

    // The connection is usable again afterwards.
    DbTransaction again(db());
    db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES ('Ghee')"));
    again.commit();
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt(), 1);
}

void TestDb::errorsCarryCodeAndText()
{
    try {
        db().query(QStringLiteral("SELECT NoSuchColumn FROM Items"));
        QFAIL("no error");
    } catch (const DbError& e) {
        QVERIFY(!e.code().isEmpty());
        QVERIFY2(e.text().contains(QStringLiteral("nosuchcolumn"), Qt::CaseInsensitive), qPrintable(e.text()));
        QCOMPARE(e.message(), e.code() + QStringLiteral(" : ") + e.text());
    }
}

void TestDb::refusedStatementIsNoLostConnection()
{
    // Callers open the connection again on a lost one; a statement the engine refuses while it
    // runs is no reason to.
    db().exec(QStringLiteral("CREATE TABLE Notes (Note %1 NOT NULL)").arg(db().dialect().textType()));
    try {
        db().exec(QStringLiteral("INSERT INTO Notes (Note) VALUES (?)"), {QVariant()});
        QFAIL("no error");
    } catch (const DbError& e) {
        QCOMPARE(e.kind(), DbError::Kind::Other);
    }
    DbQuery& notes = db().reusedQuery(QStringLiteral("SELECT Note FROM Notes"));
    notes.finish();
    db().exec(QStringLiteral("DROP TABLE Notes"));
    try {
        db().reusedQuery(QStringLiteral("SELECT Note FROM Notes"));
        QFAIL("no error");
    } catch (const DbError& e) {
        QCOMPARE(e.kind(), DbError::Kind::Other);
    }
}

void TestDb::identifiersFromDataAreCheckedAndQuoted()
{
    const SqlDialect& d = db().dialect();
    QVERIFY(SqlDialect::isValidIdentifier(u"Velto_2024"));
    for (const char16_t* bad : {u"", u"1abc", u"a b", u"x\"; DROP TABLE Items; --", u"naïve"})
        QVERIFY_THROWS_EXCEPTION(DbError, d.quoteIdentifier(bad));
    // A quoted name finds the table the schema created unquoted, on both engines.
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + d.quoteIdentifier(u"Items")).toInt(), 0);
}

void TestDb::catalogueQueries()
{
    QVERIFY(db().tableExists(QStringLiteral("items")));
    QVERIFY(!db().tableExists(QStringLiteral("Vouchers")));
    QVERIFY(db().columnExists(QStringLiteral("Items"), QStringLiteral("PRICE")));
    QVERIFY(!db().columnExists(QStringLiteral("Items"), QStringLiteral("Cost")));
    QVERIFY(db().tables().contains(QStringLiteral("items"), Qt::CaseInsensitive));
}

void TestDb::dialectExpressionsAgree()
{
    const SqlDialect& d = db().dialect();
    db().exec(QStringLiteral("INSERT INTO Items (Items, Since) VALUES ('Tea', ?)"), {QDate(2024, 2, 28)});
    DbQuery q = db().query(QStringLiteral("SELECT %1, %2, %3, %4, %5 FROM Items")
                               .arg(d.yearOf(QStringLiteral("Since")), d.monthOf(QStringLiteral("Since")),
                                    d.daysBetween(QStringLiteral("Since"), QStringLiteral("?")),
                                    d.addDays(QStringLiteral("Since"), QStringLiteral("2")),
                                    d.concat({QStringLiteral("Items"), QStringLiteral("'-'"), QStringLiteral("Price")})),
                           {QDate(2024, 3, 31)});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 2024);
    QCOMPARE(q.value(1).toInt(), 2);
    QCOMPARE(q.value(2).toInt(), 32);
    QCOMPARE(q.value(3).toDate(), QDate(2024, 3, 1));
    QCOMPARE(q.text(4), QStringLiteral("Tea-"));
}

void TestDb::secondConnectionSeesCommittedWork()
{
    Db other = m_test->openAnother();
    {
        DbTransaction t(db());
        db().exec(QStringLiteral("INSERT INTO Items (Items) VALUES ('Jaggery')"));
        QCOMPARE(other.scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt(), 0);
        t.commit();
    }
    QCOMPARE(other.scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt(), 1);
}

void TestDb::reusedQueryRunsAgainWithNewValues()
{
    for (const auto& [name, price] : {std::pair{"Oil", 120}, std::pair{"Ghee", 540}, std::pair{"Salt", 20}})
        db().exec(QStringLiteral("INSERT INTO Items (Items, Price) VALUES (?, ?)"), {QString::fromLatin1(name), price});
    const QString above = QStringLiteral("SELECT Items FROM Items WHERE Price > ? ORDER BY Items");
    const auto names = [&](int price) {
        QStringList out;
        DbQuery& rows = db().reusedQuery(above, {price});
        while (rows.next())
            out << rows.text(0);
        rows.finish();
        return out;
    };
    QCOMPARE(names(100), (QStringList{"Ghee", "Oil"}));
    QCOMPARE(names(500), (QStringList{"Ghee"}));
    // Left half read, then run again: the new run starts from its first row.
    db().reusedQuery(above, {0}).next();
    QCOMPARE(names(10), (QStringList{"Ghee", "Oil", "Salt"}));
    // A value that would be SQL is only a value.
    DbQuery& count = db().reusedQuery(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Items = ?"),
                                      {QStringLiteral("Oil' OR '1'='1")});
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 0);
}

void TestDb::reusedQueryIsKeptPerConnection()
{
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM Items WHERE Price > ?");
    DbQuery* first = &db().reusedQuery(sql, {1});
    first->finish();
    // The same prepared statement for the same connection, through any copy of it.
    const Db copy = db();
    QCOMPARE(&copy.reusedQuery(sql, {2}), first);
    Db other = m_test->openAnother();
    DbQuery& elsewhere = other.reusedQuery(sql, {3});
    QVERIFY(&elsewhere != first);
    QVERIFY(elsewhere.next());
    QCOMPARE(elsewhere.value(0).toInt(), 0);
    // It goes with its connection.
    other.close();
    QVERIFY_THROWS_EXCEPTION(DbError, other.reusedQuery(sql, {3}));
    // A statement the engine refuses is not kept: it is refused again.
    const QString wrong = QStringLiteral("SELECT NoSuchColumn FROM Items");
    QVERIFY_THROWS_EXCEPTION(DbError, db().reusedQuery(wrong));
    QVERIFY_THROWS_EXCEPTION(DbError, db().reusedQuery(wrong));
}

void TestDb::reusedQueryFailureBlocksTheCommit()
{
    DbTransaction t(db());
    const QString insert = QStringLiteral("INSERT INTO Items (Items) VALUES (?)");
    db().reusedQuery(insert, {QStringLiteral("Oil")});
    try {
        db().reusedQuery(insert, {QStringLiteral("OIL")});
    } catch (const DbError&) {
    }
    QVERIFY_THROWS_EXCEPTION(DbError, t.commit());
}

VELTO_DB_TEST_MAIN(TestDb)
#include "tst_db.moc"
