#include "common/MasterLookups.h"
#include "core/Session.h"
#include "database/MasterProcedures.h"
#include "platform/DbTransaction.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// The shared look-ups on a small company: what they find, what "not found" reads as, and that
// names which are not the company's tables and columns, and dead connections, are failures.
class TestMasterLookups : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void idByText_data();
    void idByText();
    void fieldValue_data();
    void fieldValue();
    void namesThatAreNotTheDatabasesAreRefused_data();
    void namesThatAreNotTheDatabasesAreRefused();
    void refusalsSayWhatIsWrong();
    void closedConnectionIsAFailureNotZero();
    void referenceEntries();
    void activeReferences_data();
    void activeReferences();

private:
    const Db& db() const { return m_f->db(); }
    int reference(const QString& kind, const QString& name, int father = 0);

    std::unique_ptr<CompanyFixture> m_f;
    Session m_session;
};

void TestMasterLookups::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
    m_session = Session();
    m_session.CompanyConnection = db();
}

void TestMasterLookups::cleanup()
{
    m_session = Session();
    m_f.reset();
}

int TestMasterLookups::reference(const QString& kind, const QString& name, int father)
{
    up_SaveMasterReferenceParams p;
    p.Ref = kind;
    p.Particular = name;
    p.UniField = kind + name;
    p.Father = father;
    return up_SaveMasterReference(db(), p);
}

void TestMasterLookups::idByText_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column2");
    QTest::addColumn<QString>("value2");
    QTest::addColumn<QString>("found");  // "party", "store", "shop" or "none"
    QTest::newRow("account by name") << "Acct_Name" << "Ravi Traders" << "Accounts" << "" << "" << "party";
    QTest::newRow("in other letters") << "acct_name" << "RAVI TRADERS" << "accounts" << "" << "" << "party";
    QTest::newRow("no such account") << "Acct_Name" << "Ravi" << "Accounts" << "" << "" << "none";
    QTest::newRow("second condition") << "Particular" << "D'Souza Store" << "Reference" << "Ref" << "Godown" << "store";
    QTest::newRow("second condition not met") << "Particular" << "D'Souza Store" << "Reference" << "Ref" << "Unit"
                                              << "none";
    QTest::newRow("no second column, its value unused") << "Particular" << "D'Souza Store" << "Reference" << ""
                                                        << "Unit" << "store";
    QTest::newRow("lowest key of several") << "Particular" << "Shop" << "Reference" << "" << "" << "shop";
}

void TestMasterLookups::idByText()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, table);
    QFETCH(QString, column2);
    QFETCH(QString, value2);
    QFETCH(QString, found);
    const int store = reference(QStringLiteral("Godown"), QStringLiteral("D'Souza Store"));
    const int shop = reference(QStringLiteral("Godown"), QStringLiteral("Shop"));
    reference(QStringLiteral("Unit"), QStringLiteral("Shop"));
    const QHash<QString, int> ids{{"party", m_f->party}, {"store", store}, {"shop", shop}, {"none", 0}};
    QCOMPARE(GetIDByText(m_session, column, value, table, column2, value2), ids.value(found));
}

void TestMasterLookups::fieldValue_data()
{
    QTest::addColumn<QString>("keyColumn");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("text");
    QTest::newRow("text") << "ItemID" << "Items" << "Items" << true << "Tea";
    QTest::newRow("money") << "ItemID" << "Items" << "SalPrice" << true << "12.5";
    QTest::newRow("whole number") << "ItemID" << "Items" << "HSN" << true << "902";
    QTest::newRow("fraction") << "ItemID" << "Items" << "ItemWt" << true << "0.25";
    QTest::newRow("null") << "ItemID" << "Items" << "PicName" << true << "";
    QTest::newRow("no such item") << "ItemID" << "Items" << "Items" << false << "";
}

void TestMasterLookups::fieldValue()
{
    QFETCH(QString, keyColumn);
    QFETCH(QString, table);
    QFETCH(QString, wanted);
    QFETCH(bool, existing);
    QFETCH(QString, text);
    db().exec(QStringLiteral("UPDATE Items SET SalPrice = 12.5, HSN = 902, ItemWt = 0.25, PicName = NULL WHERE ItemID = ?"),
              {m_f->tea});
    QCOMPARE(GetFieldValue(db(), existing ? m_f->tea : 99999, keyColumn, table, wanted), text);
}

void TestMasterLookups::namesThatAreNotTheDatabasesAreRefused_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("no such table") << "Acounts" << "Acct_Name";
    QTest::newRow("no such column") << "Accounts" << "AcctName";
    QTest::newRow("a column of another table") << "Accounts" << "Items";
    QTest::newRow("SQL for a table") << "Accounts; DELETE FROM Accounts" << "Acct_Name";
    QTest::newRow("SQL for a column") << "Accounts" << "1 = 1 OR Acct_Name";
    QTest::newRow("quoted name") << "Accounts" << "\"Acct_Name\"";
    QTest::newRow("empty") << "Accounts" << "";
}

void TestMasterLookups::namesThatAreNotTheDatabasesAreRefused()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    auto refused = [](auto&& lookUp) {
        try {
            lookUp();
        } catch (const DbError& e) {
            return e.kind() == DbError::Kind::BadIdentifier;
        }
        return false;
    };
    const QVariant accounts = db().scalar(QStringLiteral("SELECT COUNT(*) FROM Accounts"));
    QVERIFY(refused([&] { GetIDByText(m_session, column, QStringLiteral("Ravi Traders"), table); }));
    if (!column.isEmpty())  // an empty second column is no second condition
        QVERIFY(refused([&] { GetIDByText(m_session, QStringLiteral("Acct_Name"), QStringLiteral("x"), table, column, {}); }));
    QVERIFY(refused([&] { GetFieldValue(db(), m_f->party, column, table, QStringLiteral("Acct_Name")); }));
    QVERIFY(refused([&] { GetFieldValue(db(), m_f->party, QStringLiteral("Acct_Code"), table, column); }));
    QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Accounts")), accounts);
}

void TestMasterLookups::refusalsSayWhatIsWrong()
{
    auto error = [](auto&& lookUp) {
        try {
            lookUp();
        } catch (const DbError& e) {
            return e.text();
        }
        return QString();
    };
    QCOMPARE(error([&] { GetIDByText(m_session, QStringLiteral("Acct_Name"), QStringLiteral("x"), QStringLiteral("Acounts")); }),
             QStringLiteral("The table Acounts doesn't exist."));
    QCOMPARE(error([&] { GetFieldValue(db(), 1, QStringLiteral("Acct_Code"), QStringLiteral("Accounts"), QStringLiteral("Name")); }),
             QStringLiteral("The column Name of Accounts doesn't exist."));
    // A table whose first column is no key cannot answer with an id.
    db().exec(QStringLiteral("CREATE TABLE Notes (Word TEXT, Meaning TEXT)"));
    db().exec(QStringLiteral("INSERT INTO Notes (Word, Meaning) VALUES ('chai', 'tea')"));
    QCOMPARE(error([&] { GetIDByText(m_session, QStringLiteral("Meaning"), QStringLiteral("tea"), QStringLiteral("Notes")); }),
             QStringLiteral("The first column of Notes holds no key for Meaning = tea."));
}

void TestMasterLookups::closedConnectionIsAFailureNotZero()
{
    Session closed;
    QVERIFY_THROWS_EXCEPTION(DbError, GetIDByText(closed, QStringLiteral("Acct_Name"), QStringLiteral("Ravi Traders"),
                                                  QStringLiteral("Accounts")));
    QVERIFY_THROWS_EXCEPTION(DbError, GetFieldValue(Db(), m_f->party, QStringLiteral("Acct_Code"),
                                                    QStringLiteral("Accounts"), QStringLiteral("Acct_Name")));
    QVERIFY_THROWS_EXCEPTION(DbError, GetRefParticular(closed, m_f->backStore));
    QVERIFY_THROWS_EXCEPTION(DbError, IsActiveRef(closed, m_f->backStore, QStringLiteral("Godown")));
}

void TestMasterLookups::referenceEntries()
{
    const int store = reference(QStringLiteral("Godown"), QStringLiteral("D'Souza Store"));
    const int unit = reference(QStringLiteral("Unit"), QStringLiteral("D'Souza Store"));
    QCOMPARE(GetRefID(QStringLiteral("D'Souza Store"), QStringLiteral("Godown"), db()), store);
    QCOMPARE(GetRefID(QStringLiteral("d'souza store"), QStringLiteral("unit"), db()), unit);
    QCOMPARE(GetRefID(QStringLiteral("D'Souza Store"), QStringLiteral("Stock Group"), db()), 0);
    QVERIFY_THROWS_EXCEPTION(DbError, GetRefID(QStringLiteral("x"), QStringLiteral("Godown"), Db()));

    QCOMPARE(GetRefParticular(m_session, store), QStringLiteral("D'Souza Store"));
    QCOMPARE(GetRefParticular(m_session, 99999), QString());
    // Id 0 is answered without a database.
    QCOMPARE(GetRefParticular(Session(), 0), QString());

    // An entry written in the caller's open transaction is found there.
    DbTransaction work(db());
    const int fresh = reference(QStringLiteral("Godown"), QStringLiteral("Annexe"));
    QCOMPARE(GetRefParticular(m_session, fresh), QStringLiteral("Annexe"));
}

void TestMasterLookups::activeReferences_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("use");  // what uses the entry
    QTest::addColumn<bool>("active");
    QTest::newRow("free godown") << "Godown" << "" << false;
    QTest::newRow("godown with stock") << "Godown" << "stock" << true;
    QTest::newRow("godown with a godown under it") << "Godown" << "child" << true;
    QTest::newRow("free stock group") << "Stock Group" << "" << false;
    QTest::newRow("stock group of an item") << "Stock Group" << "item group" << true;
    QTest::newRow("free stock category") << "Stock Category" << "" << false;
    QTest::newRow("stock category of an item") << "Stock Category" << "item category" << true;
    QTest::newRow("any other kind") << "Unit" << "" << true;
}

void TestMasterLookups::activeReferences()
{
    QFETCH(QString, kind);
    QFETCH(QString, use);
    QFETCH(bool, active);
    const int entry = reference(kind, QStringLiteral("Entry"));
    if (use == u"stock")
        db().exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, Open_Stock) VALUES (?, ?, 1)"), {entry, m_f->tea});
    else if (use == u"child")
        reference(kind, QStringLiteral("Under it"), entry);
    else if (use == u"item group")
        db().exec(QStringLiteral("UPDATE Items SET GrID = ? WHERE ItemID = ?"), {entry, m_f->tea});
    else if (use == u"item category")
        db().exec(QStringLiteral("UPDATE Items SET CatID = ? WHERE ItemID = ?"), {entry, m_f->tea});
    QCOMPARE(IsActiveRef(m_session, entry, kind), active);
}

VELTO_DB_TEST_MAIN(TestMasterLookups)
#include "tst_masterlookups.moc"
