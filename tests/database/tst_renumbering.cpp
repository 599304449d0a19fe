#include "database/clsDBMS.h"
#include "database/SchemaSnapshot.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

// Renumbering of the posting tables' keys, on both engines: the keys start at 1 again,
// every column that refers to them follows, and the database goes on numbering new rows.
class TestRenumbering : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keysAndLinksMoveTogether();
    void smallKeysAreLeftAlone();
    void aFailedRunLeavesEverythingAsItWas();

private:
    void post();
    QList<qint64> column(const QString& sql) const;
    const Db& db() const { return m_test->db(); }

    std::unique_ptr<TestDatabase> m_test;
    ScriptedUi m_ui;
};

void TestRenumbering::init()
{
    m_test = std::make_unique<TestDatabase>();
    m_ui.clear();
    clsDBMS dbms(m_ui);
    dbms.setCountryCodeFetch([] { return QByteArray(); });
    QVERIFY(dbms.Check_DB_Updates(db()));
}

void TestRenumbering::cleanup()
{
    m_test.reset();
}

QList<qint64> TestRenumbering::column(const QString& sql) const
{
    QList<qint64> out;
    DbQuery q = db().query(sql);
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

// Two vouchers from 10000, ledger lines from 10000, item lines, godown lines and their
// quantities from 100000, with the links between them.
void TestRenumbering::post()
{
    for (int v : {10000, 10005})
        db().exec(QStringLiteral("INSERT INTO Vouchers (Intr_Link, DefCode, Vouch_Date, UVNo) VALUES (?, 6, ?, ?)"),
                  {v, QDate(2024, 6, 1), QString::number(v)});
    db().exec(QStringLiteral("INSERT INTO Ledger (LedgerID, Intr_Link, Acct_Code, Amount) VALUES (10000, 10000, 12, 5), (10001, 10005, 12, -5)"));
    db().exec(QStringLiteral("INSERT INTO LedgerInv (LedgerID, Intr_Link, ItemID, LinkLedID) VALUES (100000, 10000, 1, 0), (100001, 10005, 1, 100000)"));
    db().exec(QStringLiteral("INSERT INTO GDLedger (GID, LedID, ItemID, GDID, LinkGID, tLinkGID) VALUES "
                             "(100000, 100000, 1, 1, 0, 0), (100002, 100001, 1, 1, 100000, 0), (100003, 100001, 1, 1, 0, 100002)"));
    db().exec(QStringLiteral("INSERT INTO GDLedgerInv (GdInvID, GID, GDQty) VALUES (100010, 100000, 4), (100011, 100002, -1), (100012, 100003, -1)"));
    db().exec(QStringLiteral("INSERT INTO BillbyBill (Intr_Link, Acct_Code, Amount) VALUES (0, 12, 1), (10005, 12, 2)"));
    db().exec(QStringLiteral("INSERT INTO LinkVouch (Intr_Link, Intr_Link1) VALUES (10005, 10000)"));
}

void TestRenumbering::keysAndLinksMoveTogether()
{
    post();
    const QStringList before = SchemaSnapshot::structure(db());
    QVERIFY(clsDBMS(m_ui).ResetAutoNumbers(db()));
    QCOMPARE(m_ui.messages(), QStringList());

    QCOMPARE(column(QStringLiteral("SELECT GID FROM GDLedger ORDER BY GID")), (QList<qint64>{1, 3, 4}));
    QCOMPARE(column(QStringLiteral("SELECT LinkGID FROM GDLedger ORDER BY GID")), (QList<qint64>{0, 1, 0}));
    QCOMPARE(column(QStringLiteral("SELECT tLinkGID FROM GDLedger ORDER BY GID")), (QList<qint64>{0, 0, 3}));
    QCOMPARE(column(QStringLiteral("SELECT GID FROM GDLedgerInv ORDER BY GdInvID")), (QList<qint64>{1, 3, 4}));
    QCOMPARE(column(QStringLiteral("SELECT GdInvID FROM GDLedgerInv ORDER BY GdInvID")), (QList<qint64>{1, 2, 3}));
    QCOMPARE(column(QStringLiteral("SELECT LedgerID FROM LedgerInv ORDER BY LedgerID")), (QList<qint64>{1, 2}));
    QCOMPARE(column(QStringLiteral("SELECT LinkLedID FROM LedgerInv ORDER BY LedgerID")), (QList<qint64>{0, 1}));
    QCOMPARE(column(QStringLiteral("SELECT LedID FROM GDLedger ORDER BY GID")), (QList<qint64>{1, 2, 2}));
    // Ledger starts at 10000, under its own limit: it keeps its keys but follows the vouchers.
    QCOMPARE(column(QStringLiteral("SELECT LedgerID FROM Ledger ORDER BY LedgerID")), (QList<qint64>{10000, 10001}));
    QCOMPARE(column(QStringLiteral("SELECT Intr_Link FROM Ledger ORDER BY LedgerID")), (QList<qint64>{1, 6}));
    QCOMPARE(column(QStringLiteral("SELECT Intr_Link FROM Vouchers ORDER BY Intr_Link")), (QList<qint64>{1, 6}));
    QCOMPARE(column(QStringLiteral("SELECT Intr_Link FROM BillbyBill ORDER BY Amount")), (QList<qint64>{0, 6}));
    QCOMPARE(column(QStringLiteral("SELECT Intr_Link FROM LinkVouch")), QList<qint64>{6});
    QCOMPARE(column(QStringLiteral("SELECT Intr_Link1 FROM LinkVouch")), QList<qint64>{1});

    // Keys, foreign keys, indexes and triggers are all still there, and numbering goes on.
    QCOMPARE(SchemaSnapshot::structure(db()), before);
    db().exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, UVNo) VALUES (6, ?, 'new')"), {QDate(2024, 6, 2)});
    QCOMPARE(db().scalar(QStringLiteral("SELECT Intr_Link FROM Vouchers WHERE UVNo = 'new'")).toLongLong(), qint64(7));
    db().exec(QStringLiteral("INSERT INTO GDLedger (LedID, ItemID, GDID) VALUES (1, 1, 1)"));
    QCOMPARE(db().scalar(QStringLiteral("SELECT MAX(GID) FROM GDLedger")).toLongLong(), qint64(5));
}

void TestRenumbering::smallKeysAreLeftAlone()
{
    post();
    db().exec(QStringLiteral("INSERT INTO GDLedger (GID, LedID, ItemID, GDID) VALUES (99999, 100000, 1, 1)"));
    QVERIFY(!clsDBMS(m_ui).ResetAutoNumbers(db()));
    QCOMPARE(column(QStringLiteral("SELECT MIN(Intr_Link) FROM Vouchers")), QList<qint64>{10000});
    QCOMPARE(m_ui.messages(), QStringList());
}

void TestRenumbering::aFailedRunLeavesEverythingAsItWas()
{
    post();
    // A table the renumbering must reach is gone: the last step fails.
    db().exec(QStringLiteral("DROP TABLE Todo"));
    const QStringList rows = SchemaSnapshot::rowCounts(db());
    QVERIFY(!clsDBMS(m_ui).ResetAutoNumbers(db()));
    QCOMPARE(m_ui.messages().size(), 1);
    QCOMPARE(column(QStringLiteral("SELECT GID FROM GDLedger ORDER BY GID")), (QList<qint64>{100000, 100002, 100003}));
    QCOMPARE(column(QStringLiteral("SELECT MIN(Intr_Link) FROM Vouchers")), QList<qint64>{10000});
    QCOMPARE(SchemaSnapshot::rowCounts(db()), rows);
}

VELTO_DB_TEST_MAIN(TestRenumbering)
#include "tst_renumbering.moc"
