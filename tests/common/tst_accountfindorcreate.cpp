#include "MasterTestCompany.h"

#include "common/AccountFindOrCreate.h"
#include "platform/DbTransaction.h"
#include "support/TestMain.h"

#include <QCryptographicHash>

using namespace Modulemetro;

// The account of an imported voucher in the open company: found by name, or made as a copy of
// the source's account with every key of the source turned into the company's, on both engines.
class TestAccountFindOrCreate : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void foundByNameWritesNothing();
    void missingWithoutCreateIsZero();
    void copyCarriesEveryKeyOver();
    void groupStep_data();
    void groupStep();
    void newGroupStandsUnderItsOwnParent();
    void accountWithoutDetailsGetsNone();
    void refusedSaveLeavesNothingBehind();
    void unreadableTransporterListLeavesNothingBehind();
    void refusedTransporterCopyLeavesNothingBehind();
    void runsInsideTheCallersWork();

private:
    const Db& target() const { return m_company->db(); }
    const Db& source() const { return m_source->db(); }
    QSqlRecord sourceAccount(const QString& name) const;
    int account(const Db& db, const QString& name, int group, int acType = 9) const;
    int entry(const Db& db, const QString& kind, const QString& name) const;
    void group(const Db& db, int code, const QString& name, int parent, int matrix, int type = 9) const;
    int count(const QString& sql, const QVariantList& params = {}) const { return m_company->count(sql, params); }
    QList<int> tableCounts() const;

    std::unique_ptr<MasterTestCompany> m_company;
    std::unique_ptr<CompanyFixture> m_source;
};

void TestAccountFindOrCreate::init()
{
    m_company = std::make_unique<MasterTestCompany>();
    m_source = std::make_unique<CompanyFixture>();
    QVERIFY(m_company->ready());
    QVERIFY(m_source->ready());
}

void TestAccountFindOrCreate::cleanup()
{
    m_company.reset();
    m_source.reset();
}

QSqlRecord TestAccountFindOrCreate::sourceAccount(const QString& name) const
{
    DbQuery q = source().query(QStringLiteral("SELECT * FROM Accounts WHERE Acct_Name = ?"), {name});
    return q.next() ? q.record() : QSqlRecord();
}

int TestAccountFindOrCreate::account(const Db& db, const QString& name, int group, int acType) const
{
    db.exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode, AcType, Open_Bal, crDays, Budget) "
                           "VALUES (?, ?, ?, 1234.5678, 30, -5000)"),
            {name, group, acType});
    return db.scalar(QStringLiteral("SELECT Acct_Code FROM Accounts WHERE Acct_Name = ?"), {name}).toInt();
}

int TestAccountFindOrCreate::entry(const Db& db, const QString& kind, const QString& name) const
{
    db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, RF1) VALUES (?, ?, ?, 'GSTIN of it')"),
            {kind, name, kind + name});
    return db.scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE UniField = ?"), {kind + name}).toInt();
}

void TestAccountFindOrCreate::group(const Db& db, int code, const QString& name, int parent, int matrix, int type) const
{
    db.exec(QStringLiteral("INSERT INTO AcctGroup (GrCode, Gr_Name, Father, Act_Father, Matrix, Acct_type) "
                           "VALUES (?, ?, 1, ?, ?, ?)"),
            {code, name, parent, matrix, type});
}

QList<int> TestAccountFindOrCreate::tableCounts() const
{
    QList<int> counts;
    for (const char* table : {"Accounts", "AccountsDetail", "AcctGroup", "Reference"})
        counts << count(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
    return counts;
}

void TestAccountFindOrCreate::foundByNameWritesNothing()
{
    source().exec(QStringLiteral("INSERT INTO AccountsDetail (Acct_Code, Address) VALUES (?, 'Elsewhere')"), {m_source->party});
    const QList<int> before = tableCounts();
    QCOMPARE(GetOrCreateAccount(m_company->ui(), target(), source(), sourceAccount(QStringLiteral("Ravi Traders")), true),
             m_company->fixture.party);
    QCOMPARE(tableCounts(), before);
}

void TestAccountFindOrCreate::missingWithoutCreateIsZero()
{
    account(source(), QStringLiteral("Mehta Textiles"), 9);
    const QList<int> before = tableCounts();
    QCOMPARE(GetOrCreateAccount(m_company->ui(), target(), source(), sourceAccount(QStringLiteral("Mehta Textiles")), false), 0);
    QCOMPARE(tableCounts(), before);
}

void TestAccountFindOrCreate::copyCarriesEveryKeyOver()
{
    // The source's keys differ from the company's: entries the company made earlier push its
    // own keys along.
    entry(target(), QStringLiteral("TPT"), QStringLiteral("Padding"));
    const int agent = account(source(), QStringLiteral("Agent Ram"), 44, 44);
    const int targetAgent = account(target(), QStringLiteral("Agent Ram"), 44, 44);
    const int shipTo = account(source(), QStringLiteral("Mehta Godown"), 9);
    const int targetShipTo = account(target(), QStringLiteral("Mehta Godown"), 9);
    const int known = entry(source(), QStringLiteral("TPT"), QStringLiteral("Speed Cargo"));
    const int targetKnown = entry(target(), QStringLiteral("TPT"), QStringLiteral("Speed Cargo"));
    entry(source(), QStringLiteral("TPT"), QStringLiteral("Padding in the source"));
    const int fresh = entry(source(), QStringLiteral("TPT"), QStringLiteral("Roadways of Gujarat"));

    const QString name = QStringLiteral("Mehta's Textiles");
    const int code = account(source(), name, 9);
    source().exec(QStringLiteral("UPDATE Accounts SET AgID = ?, RefID1 = 4, BillbyBill = 1, bTCS = 1, HSN = 9983, CostCenter = 'N' "
                                 "WHERE Acct_Code = ?"),
                  {agent, code});
    source().exec(QStringLiteral("INSERT INTO AccountsDetail (Acct_Code, ClientCode, Address, State, PIN, ShipAcCode, ContactP, "
                                 "ADF13, GSTIN, StateCode, AcctType, Transporter, Distance, Upwd, sRMN, iStatus) "
                                 "VALUES (?, 'C-7', 'Ring Road', 'Gujarat', '395003', ?, 'Mr. Mehta', 'last', '24AAPFU0939F1ZV', "
                                 "24, 1, ?, 312.5, 'ABCDEF', '9825012345', 3)"),
                  {code, shipTo, QStringLiteral("%1,%2,4242").arg(known).arg(fresh)});

    const qint32 made = GetOrCreateAccount(m_company->ui(), target(), source(), sourceAccount(name), true);
    QVERIFY(made > 0);
    DbQuery a = target().query(QStringLiteral("SELECT Acct_Name, GrCode, AcType, Open_Bal, crDays, Budget, AgID, RefID1, BillbyBill, "
                                              "bTCS, HSN, CostCenter, BSSetID FROM Accounts WHERE Acct_Code = ?"),
                               {made});
    QVERIFY(a.next());
    QCOMPARE(a.text(0), name);
    QCOMPARE(a.value(1).toInt(), 9);
    QCOMPARE(a.value(2).toInt(), 9);
    QCOMPARE(a.currency(3), Currency::parse(u"1234.5678"));
    QCOMPARE(a.value(4).toInt(), 30);
    QCOMPARE(a.currency(5), Currency::fromInteger(-5000));
    QCOMPARE(a.value(6).toInt(), targetAgent);
    QCOMPARE(a.value(7).toInt(), 4);  // the GST type of the same unique text
    QCOMPARE(a.value(8).toInt(), 1);
    QCOMPARE(a.value(9).toInt(), 1);
    QCOMPARE(a.value(10).toInt(), 9983);
    QCOMPARE(a.text(11), QStringLiteral("N"));
    QCOMPARE(a.value(12).toInt(), 0);

    DbQuery d = target().query(QStringLiteral("SELECT ClientCode, Address, ShipAcCode, ContactP, ADF13, GSTIN, StateCode, AcctType, "
                                              "Transporter, Distance, UName, Upwd, sRMN, iStatus, BankName FROM AccountsDetail "
                                              "WHERE Acct_Code = ?"),
                               {made});
    QVERIFY(d.next());
    QCOMPARE(d.text(0), QStringLiteral("C-7"));
    QCOMPARE(d.text(1), QStringLiteral("Ring Road"));
    QCOMPARE(d.value(2).toInt(), targetShipTo);
    QCOMPARE(d.text(3), QStringLiteral("Mr. Mehta"));
    QCOMPARE(d.text(4), QStringLiteral("last"));
    QCOMPARE(d.text(5), QStringLiteral("24AAPFU0939F1ZV"));
    QCOMPARE(d.value(6).toInt(), 24);
    QCOMPARE(d.value(7).toInt(), 1);
    // The known transporter is the company's own entry; the other is copied; an entry the
    // source no longer has is left out.
    const int copied = target().scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Ref = 'TPT' AND Particular = ?"),
                                       {QStringLiteral("Roadways of Gujarat")}).toInt();
    QVERIFY(copied > 0);
    QCOMPARE(d.text(8), QStringLiteral("%1,%2").arg(targetKnown).arg(copied));
    QCOMPARE(d.value(9).toDouble(), 312.5);
    const QString login = QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
    QCOMPARE(d.text(10), login);
    QCOMPARE(d.text(11), QStringLiteral("ABCDEF"));
    QCOMPARE(d.text(12), QStringLiteral("9825012345"));
    QCOMPARE(d.value(13).toInt(), 3);
    QVERIFY(!d.isNull(14));  // an empty text, never NULL
    DbQuery t = target().query(QStringLiteral("SELECT RF1, Father, wefDate FROM Reference WHERE Ref_ID = ?"), {copied});
    QVERIFY(t.next());
    QCOMPARE(t.text(0), QStringLiteral("GSTIN of it"));
    QCOMPARE(t.value(1).toInt(), 0);
    QVERIFY(t.text(2).startsWith(QStringLiteral("1899-12-30")));
}

void TestAccountFindOrCreate::groupStep_data()
{
    QTest::addColumn<int>("sourceCode");
    QTest::addColumn<bool>("nameKnown");  // the company has the group under the code 1500
    QTest::addColumn<int>("highest");     // the company's highest group besides its own first ones, 0 none
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("acType");
    QTest::addColumn<int>("groupsMade");
    // 45 is one of the company's own groups (CGST).
    QTest::newRow("name known under another code") << 1010 << true << 0 << 1500 << 9 << 0;
    QTest::newRow("code free, kept") << 1010 << false << 0 << 1010 << 9 << 1;
    QTest::newRow("code taken, highest 1005") << 45 << false << 1005 << 1006 << 10 << 1;
    QTest::newRow("code taken, highest below 1000") << 45 << false << 900 << 1001 << 10 << 1;
    QTest::newRow("code taken, highest 999") << 45 << false << 999 << 1001 << 10 << 1;
}

void TestAccountFindOrCreate::groupStep()
{
    QFETCH(int, sourceCode);
    QFETCH(bool, nameKnown);
    QFETCH(int, highest);
    QFETCH(int, code);
    QFETCH(int, acType);
    QFETCH(int, groupsMade);
    source().exec(QStringLiteral("DELETE FROM AcctGroup WHERE GrCode = ?"), {sourceCode});
    group(source(), sourceCode, QStringLiteral("Surat Parties"), 9, 6, 10);
    if (nameKnown)
        group(target(), 1500, QStringLiteral("Surat Parties"), 9, 6);
    if (highest > 0)
        group(target(), highest, QStringLiteral("Highest"), 9, 6);
    account(source(), QStringLiteral("Mehta Textiles"), sourceCode, 9);
    const int groups = count(QStringLiteral("SELECT COUNT(*) FROM AcctGroup"));

    const qint32 made = GetOrCreateAccount(m_company->ui(), target(), source(), sourceAccount(QStringLiteral("Mehta Textiles")), true);
    QCOMPARE(count(QStringLiteral("SELECT GrCode FROM Accounts WHERE Acct_Code = ?"), {made}), code);
    QCOMPARE(count(QStringLiteral("SELECT AcType FROM Accounts WHERE Acct_Code = ?"), {made}), acType);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM AcctGroup")), groups + groupsMade);
    QCOMPARE(target().scalar(QStringLiteral("SELECT Gr_Name FROM AcctGroup WHERE GrCode = ?"), {code}).toString(),
             QStringLiteral("Surat Parties"));
}

void TestAccountFindOrCreate::newGroupStandsUnderItsOwnParent()
{
    // In the source a city group stands under a state group; the company has neither, and
    // the state group's code is taken there by another group.
    group(source(), 1001, QStringLiteral("Gujarat Parties"), 9, 6);
    group(source(), 1002, QStringLiteral("Surat Parties"), 1001, 9);
    group(target(), 1001, QStringLiteral("Staff"), 9, 6);
    group(target(), 1002, QStringLiteral("Staff Advances"), 1001, 9);
    account(source(), QStringLiteral("Mehta Textiles"), 1002, 9);

    const qint32 made = GetOrCreateAccount(m_company->ui(), target(), source(), sourceAccount(QStringLiteral("Mehta Textiles")), true);
    DbQuery g = target().query(QStringLiteral("SELECT c.GrCode, c.Act_Father, c.Matrix, c.Father, p.Gr_Name, p.Act_Father, p.Matrix "
                                              "FROM Accounts a INNER JOIN AcctGroup c ON c.GrCode = a.GrCode "
                                              "INNER JOIN AcctGroup p ON p.GrCode = c.Act_Father WHERE a.Acct_Code = ?"),
                               {made});
    QVERIFY(g.next());
    QCOMPARE(g.value(0).toInt(), 1004);  // after its parent, which took 1003
    QCOMPARE(g.value(1).toInt(), 1003);
    QCOMPARE(g.value(2).toInt(), 9);
    QCOMPARE(g.value(3).toInt(), 1);
    QCOMPARE(g.text(4), QStringLiteral("Gujarat Parties"));
    QCOMPARE(g.value(5).toInt(), 9);
    QCOMPARE(g.value(6).toInt(), 6);
}

void TestAccountFindOrCreate::accountWithoutDetailsGetsNone()
{
    const int agent = account(source(), QStringLiteral("Agent Only Here"), 44, 44);
    const int code = account(source(), QStringLiteral("Mehta Textiles"), 4242);
    source().exec(QStringLiteral("UPDATE Accounts SET AgID = ? WHERE Acct_Code = ?"), {agent, code});
    const qint32 made = GetOrCreateAccount(m_company->ui(), target(), source(), sourceAccount(QStringLiteral("Mehta Textiles")), true);
    QVERIFY(made > 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM AccountsDetail WHERE Acct_Code = ?"), {made}), 0);
    // No group in the source: no group and no type; an agent the company lacks is no agent.
    QCOMPARE(count(QStringLiteral("SELECT GrCode + AcType + AgID FROM Accounts WHERE Acct_Code = ?"), {made}), 0);
}

void TestAccountFindOrCreate::refusedSaveLeavesNothingBehind()
{
    // A name longer than the column: not found under its whole length, but refused by the
    // saver once cut to it, where another account has it.
    const QString stored = QStringLiteral("M").repeated(100);
    account(target(), stored, 9);
    group(source(), 1010, QStringLiteral("Surat Parties"), 9, 6);
    account(source(), stored + QStringLiteral("X"), 1010);
    const QList<int> before = tableCounts();
    QVERIFY_THROWS_EXCEPTION(DbError, GetOrCreateAccount(m_company->ui(), target(), source(), sourceAccount(stored + QStringLiteral("X")), true));
    QCOMPARE(tableCounts(), before);
    QVERIFY(!target().inTransaction());
}

void TestAccountFindOrCreate::unreadableTransporterListLeavesNothingBehind()
{
    group(source(), 1010, QStringLiteral("Surat Parties"), 9, 6);
    const int code = account(source(), QStringLiteral("Mehta Textiles"), 1010);
    source().exec(QStringLiteral("INSERT INTO AccountsDetail (Acct_Code, Transporter) VALUES (?, '3) OR (1=1')"), {code});
    const QList<int> before = tableCounts();
    QVERIFY_THROWS_EXCEPTION(DbError, GetOrCreateAccount(m_company->ui(), target(), source(), sourceAccount(QStringLiteral("Mehta Textiles")), true));
    QCOMPARE(tableCounts(), before);
}

void TestAccountFindOrCreate::refusedTransporterCopyLeavesNothingBehind()
{
    group(source(), 1010, QStringLiteral("Surat Parties"), 9, 6);
    const int code = account(source(), QStringLiteral("Mehta Textiles"), 1010);
    const int roadways = entry(source(), QStringLiteral("TPT"), QStringLiteral("Roadways"));
    source().exec(QStringLiteral("INSERT INTO AccountsDetail (Acct_Code, Transporter) VALUES (?, ?)"), {code, QString::number(roadways)});
    // The company has the transporter's unique text under another name.
    target().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField) VALUES ('TPT', 'Old Roadways', 'TPTRoadways')"));
    const QList<int> before = tableCounts();
    QVERIFY_THROWS_EXCEPTION(DbError, GetOrCreateAccount(m_company->ui(), target(), source(),
                                                         sourceAccount(QStringLiteral("Mehta Textiles")), true));
    QCOMPARE(m_company->ui().messages().size(), 1);  // the saver's own word on it
    QCOMPARE(tableCounts(), before);
}

void TestAccountFindOrCreate::runsInsideTheCallersWork()
{
    account(source(), QStringLiteral("Mehta Textiles"), 9);
    const QString stored = QStringLiteral("M").repeated(100);
    account(target(), stored, 9);
    account(source(), stored + QStringLiteral("X"), 9);
    {
        DbTransaction import(target());
        const qint32 made = GetOrCreateAccount(m_company->ui(), target(), source(), sourceAccount(QStringLiteral("Mehta Textiles")), true);
        QVERIFY(made > 0);
        // A failing call takes back only its own work; the import goes on and decides.
        QVERIFY_THROWS_EXCEPTION(DbError, GetOrCreateAccount(m_company->ui(), target(), source(), sourceAccount(stored + QStringLiteral("X")), true));
        QCOMPARE(GetOrCreateAccount(m_company->ui(), target(), source(), sourceAccount(QStringLiteral("Mehta Textiles")), true), made);
        import.commit();
    }
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Accounts WHERE Acct_Name = 'Mehta Textiles'")), 1);
    {
        DbTransaction import(target());
        account(source(), QStringLiteral("Shah Brothers"), 9);
        QVERIFY(GetOrCreateAccount(m_company->ui(), target(), source(), sourceAccount(QStringLiteral("Shah Brothers")), true) > 0);
    }  // the import gave up: the account goes with it
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Accounts WHERE Acct_Name = 'Shah Brothers'")), 0);
}

VELTO_DB_TEST_MAIN(TestAccountFindOrCreate)
#include "tst_accountfindorcreate.moc"
