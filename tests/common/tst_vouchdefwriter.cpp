#include "common/VouchDefWriter.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// A voucher type's settings written into VouchDef: the code a new type gets, what an update
// and an insert write, and values that text would have mangled.
class TestVouchDefWriter : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newTypeTakesTheNextUserCode_data();
    void newTypeTakesTheNextUserCode();
    void updateOfAMissingCodeChangesNothing();
    void captionsAreSetByAnUpdateOnly();
    void valuesAreStoredAsGiven();

private:
    const Db& db() const { return m_f->db(); }
    static VouchDefValues saleLike();

    std::unique_ptr<CompanyFixture> m_f;
};

void TestVouchDefWriter::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
}

void TestVouchDefWriter::cleanup()
{
    m_f.reset();
}

VouchDefValues TestVouchDefWriter::saleLike()
{
    VouchDefValues v;
    v.vouch_type = QStringLiteral("CSALE");
    v.vouch_name = QStringLiteral("Counter Sale");
    v.father = 6;
    v.vouchno = 1;
    v.nolen = 4;
    v.numbering = QStringLiteral("Automatic");
    v.siVGrp = 2;
    v.DefQty = 1;
    v.bActive = true;
    v.bInventory = true;
    v.vdCap0 = QStringLiteral("Bill No");
    v.vdCap1 = QStringLiteral("Order No");
    return v;
}

void TestVouchDefWriter::newTypeTakesTheNextUserCode_data()
{
    QTest::addColumn<QList<int>>("existing");  // empty: the table holds no type at all
    QTest::addColumn<int>("code");
    QTest::newRow("no types") << QList<int>{} << 1001;
    QTest::newRow("built-in types only") << QList<int>{1, 6, 46} << 1001;
    QTest::newRow("highest 1000") << QList<int>{6, 1000} << 1001;
    QTest::newRow("highest 1005") << QList<int>{6, 1001, 1005} << 1006;
}

void TestVouchDefWriter::newTypeTakesTheNextUserCode()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, code);
    db().exec(QStringLiteral("DELETE FROM VouchDef"));
    for (int c : existing)
        db().exec(QStringLiteral("INSERT INTO VouchDef (DefCode, Father) VALUES (?, ?)"), {c, c % 1000});

    qint32 defCode = 0;
    QCOMPARE(SaveVouchDef(db(), defCode, saleLike()), code);
    QCOMPARE(defCode, code);
    QCOMPARE(db().scalar(QStringLiteral("SELECT Vouch_Name FROM VouchDef WHERE DefCode = ?"), {code}).toString(),
             QStringLiteral("Counter Sale"));
}

void TestVouchDefWriter::updateOfAMissingCodeChangesNothing()
{
    const int before = db().scalar(QStringLiteral("SELECT COUNT(*) FROM VouchDef")).toInt();
    qint32 defCode = 4321;
    QCOMPARE(SaveVouchDef(db(), defCode, saleLike()), 4321);
    QCOMPARE(defCode, 4321);
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM VouchDef")).toInt(), before);
    QVERIFY(!db().exists(QStringLiteral("SELECT 1 FROM VouchDef WHERE Vouch_Name = 'Counter Sale'")));
}

void TestVouchDefWriter::captionsAreSetByAnUpdateOnly()
{
    qint32 defCode = 0;
    SaveVouchDef(db(), defCode, saleLike());
    DbQuery fresh = db().query(QStringLiteral("SELECT VDCap0, VDCap1 FROM VouchDef WHERE DefCode = ?"), {defCode});
    QVERIFY(fresh.next());
    QVERIFY(fresh.isNull(0));
    QVERIFY(fresh.isNull(1));

    SaveVouchDef(db(), defCode, saleLike());
    DbQuery updated = db().query(QStringLiteral("SELECT VDCap0, VDCap1 FROM VouchDef WHERE DefCode = ?"), {defCode});
    QVERIFY(updated.next());
    QCOMPARE(updated.text(0), QStringLiteral("Bill No"));
    QCOMPARE(updated.text(1), QStringLiteral("Order No"));
}

void TestVouchDefWriter::valuesAreStoredAsGiven()
{
    // The built-in job-work issue is written over with these settings, as the upgrade does.
    VouchDefValues v = saleLike();
    v.vouch_name = QStringLiteral("Ravi's Issue");
    v.Prefix = QStringLiteral("R'");
    v.DefQty = 0.1f;
    v.VNoDate = QDate(2024, 4, 1);
    v.sendSMS = true;
    v.bDozen = true;
    v.toAc2 = -7;
    qint32 defCode = 23;
    QCOMPARE(SaveVouchDef(db(), defCode, v), 23);

    const QString select = QStringLiteral("SELECT Vouch_Name, Prefix, DefQty, VNoDate, SendSMS, bDozen, toAc2, Father "
                                          "FROM VouchDef WHERE DefCode = ?");
    DbQuery q = db().query(select, {23});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("Ravi's Issue"));
    QCOMPARE(q.text(1), QStringLiteral("R'"));
    QCOMPARE(q.value(2).toFloat(), 0.1f);
    QCOMPARE(q.value(3).toDate(), QDate(2024, 4, 1));
    QCOMPARE(q.value(4).toInt(), 1);
    QCOMPARE(q.value(5).toInt(), 1);
    QCOMPARE(q.value(6).toInt(), -7);
    QCOMPARE(q.value(7).toInt(), 6);

    // A new type without a restart date gets day 0 of the calendar, and half a unit stays half.
    v.VNoDate = QDate();
    v.DefQty = 0.5f;
    v.bDozen = false;
    defCode = 0;
    SaveVouchDef(db(), defCode, v);
    DbQuery n = db().query(select, {defCode});
    QVERIFY(n.next());
    QCOMPARE(n.value(2).toDouble(), 0.5);
    QCOMPARE(n.value(3).toDate(), QDate(1899, 12, 30));
    QCOMPARE(n.value(5).toInt(), 0);
}

VELTO_DB_TEST_MAIN(TestVouchDefWriter)
#include "tst_vouchdefwriter.moc"
