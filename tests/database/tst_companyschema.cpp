#include "database/BuiltinSchema.h"
#include "database/clsDBMS.h"
#include "database/CompanyTriggers.h"
#include "database/SchemaSnapshot.h"
#include "database/SchemaUpgrader.h"
#include "platform/Registry.h"
#include "platform/SealedSetting.h"
#include "platform/SecretBox.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

using namespace SchemaModel;

// The company database as the program creates and upgrades it, on both engines.
class TestCompanySchema : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void descriptionIsWellFormed();
    void newDatabaseHoldsEverythingDescribed();
    void secondUpgradeChangesNothing();
    void olderDatabaseUpgradesToTheCurrentVersion();
    void missingIndexesComeBackAndRebuiltOnesStay();
    void countryList_data();
    void countryList();
    void theCountryServiceKeyIsKeptSealed();

private:
    bool upgrade(const QByteArray& countryAnswer = {});
    std::unique_ptr<TestDatabase> m_test;
    ScriptedUi m_ui;
};

void TestCompanySchema::init()
{
    m_test = std::make_unique<TestDatabase>();
    m_ui.clear();
}

void TestCompanySchema::cleanup()
{
    m_test.reset();
}

bool TestCompanySchema::upgrade(const QByteArray& countryAnswer)
{
    clsDBMS dbms(m_ui);
    dbms.setCountryCodeFetch([countryAnswer] { return countryAnswer; });
    return dbms.Check_DB_Updates(m_test->db());
}

void TestCompanySchema::descriptionIsWellFormed()
{
    QCOMPARE(BuiltinSchema::get().errors, QStringList());
    QVERIFY(BuiltinSchema::database(DatabaseKind::Company).tables.size() > 50);
}

void TestCompanySchema::newDatabaseHoldsEverythingDescribed()
{
    QVERIFY(upgrade());
    QCOMPARE(m_ui.messages(), QStringList());
    QCOMPARE(SchemaSnapshot::missing(m_test->db(), BuiltinSchema::database(DatabaseKind::Company)), QStringList());
    const QSet<QString> triggers = LiveSchema(m_test->db()).triggers();
    for (const QString& t : CompanyTriggers::names())
        QVERIFY2(triggers.contains(t.toLower()), qPrintable(t));
    QCOMPARE(clsDBMS::schemaVersion(m_test->db()), kCurrentVersion);
    QCOMPARE(m_ui.statusText(), QStringLiteral("Done"));
}

void TestCompanySchema::secondUpgradeChangesNothing()
{
    QVERIFY(upgrade());
    const QStringList structure = SchemaSnapshot::structure(m_test->db());
    const QStringList rows = SchemaSnapshot::rowCounts(m_test->db());
    QVERIFY(upgrade());
    QCOMPARE(SchemaSnapshot::structure(m_test->db()), structure);
    QCOMPARE(SchemaSnapshot::rowCounts(m_test->db()), rows);
}

void TestCompanySchema::olderDatabaseUpgradesToTheCurrentVersion()
{
    // A database as an earlier release left it: only what arrived by version 99.
    SchemaUpgrader(m_test->db(), BuiltinSchema::database(DatabaseKind::Company)).apply(99);
    QVERIFY(clsDBMS::schemaVersion(m_test->db()) < kCurrentVersion);
    QVERIFY2(upgrade(), qPrintable(m_ui.messages().join(u'\n')));

    TestDatabase fresh;
    clsDBMS dbms(m_ui);
    dbms.setCountryCodeFetch([] { return QByteArray(); });
    QVERIFY(dbms.Check_DB_Updates(fresh.db()));
    QCOMPARE(SchemaSnapshot::structure(m_test->db()), SchemaSnapshot::structure(fresh.db()));
    QCOMPARE(clsDBMS::schemaVersion(m_test->db()), kCurrentVersion);
}

void TestCompanySchema::missingIndexesComeBackAndRebuiltOnesStay()
{
    QVERIFY(upgrade());
    const Db& db = m_test->db();
    db.exec(QStringLiteral("DROP INDEX IX_Vouchers_DefCode_VouchDate"));
    db.exec(QStringLiteral("DROP INDEX _index_LedgerInv_Intr_linkItemID"));
    clsDBMS(m_ui).Check_DB_CreateIndexs(db);
    QVERIFY(LiveSchema(db).indexes(QStringLiteral("Vouchers")).contains(QStringLiteral("ix_vouchers_defcode_vouchdate")));
    QVERIFY(LiveSchema(db).indexes(QStringLiteral("Vouchers")).contains(QStringLiteral("_index_vouchers_defcodevouchdate")));
    QVERIFY(LiveSchema(db).indexes(QStringLiteral("LedgerInv")).contains(QStringLiteral("_index_ledgerinv_intr_linkitemid")));
    QCOMPARE(m_ui.messages(), QStringList());
}

void TestCompanySchema::countryList_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("countries");  // what LookupQel holds after the upgrade
    QTest::newRow("a list") << QByteArray(R"({"status":true,"cntCodesList":[{"countryName":"India","countryCode":"IN"},{"countryName":"Cote d'Ivoire","countryCode":"CI"}]})")
                            << QStringList{"CI Cote d'Ivoire", "IN India"};
    QTest::newRow("status false") << QByteArray(R"({"status":false,"cntCodesList":[{"countryName":"India","countryCode":"IN"}]})")
                                  << QStringList();
    QTest::newRow("error anywhere") << QByteArray(R"({"status":true,"cntCodesList":[{"countryName":"Errorland","countryCode":"ER"}]})")
                                    << QStringList();
    QTest::newRow("not json") << QByteArray("<html>busy</html>") << QStringList();
    QTest::newRow("long name cut") << QByteArray(R"({"status":true,"cntCodesList":[{"countryName":")" + QByteArray(60, 'A') + R"(","countryCode":"AA"}]})")
                                   << QStringList{QStringLiteral("AA ") + QString(50, u'A')};
}

void TestCompanySchema::countryList()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, countries);
    QVERIFY(upgrade(answer));
    QStringList have;
    DbQuery q = m_test->db().query(QStringLiteral("SELECT LupResult, LupSource FROM LookupQel WHERE LupCode = 'CNTCODE' ORDER BY LupResult"));
    while (q.next())
        have << q.text(0) + u' ' + q.text(1);
    QCOMPARE(have, countries);
}

void TestCompanySchema::theCountryServiceKeyIsKeptSealed()
{
    // An administrator writes the service's key into the settings file by hand; the first
    // time the program asks the service (here a place where nothing answers), the key is
    // sealed there and no longer readable.
    const QString section = QStringLiteral("WebServices");
    Registry::SaveSetting(Registry::kApplication, section, QStringLiteral("CountryCodeHost"), QStringLiteral("127.0.0.1"));
    Registry::SaveSetting(Registry::kApplication, section, QStringLiteral("CountryCodeKey"), QStringLiteral("k3y-in-clear"));
    clsDBMS(m_ui).DownloadCountryCodes(m_test->db());
    const QString stored = Registry::GetSetting(Registry::kApplication, section, QStringLiteral("CountryCodeKey"));
    QVERIFY(SecretBox::isSealed(stored));
    QVERIFY(!stored.contains(QStringLiteral("k3y")));
    QCOMPARE(SealedSetting::get(section, QStringLiteral("CountryCodeKey")), QStringLiteral("k3y-in-clear"));
    Registry::DeleteSetting(Registry::kApplication, section, QStringLiteral("CountryCodeHost"));
    Registry::DeleteSetting(Registry::kApplication, section, QStringLiteral("CountryCodeKey"));
}

VELTO_DB_TEST_MAIN(TestCompanySchema)
#include "tst_companyschema.moc"
