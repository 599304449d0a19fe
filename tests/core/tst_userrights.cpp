#include "core/App.h"
#include "core/UserRights.h"
#include "database/clsDBMS.h"
#include "shell/MDI.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

// The rights test on a company database, on both engines: user RAVI holds rows on three
// menu entries.
class TestUserRights : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rights_data();
    void rights();
    void aBrokenViewRefusesWithItsError();

private:
    std::unique_ptr<TestDatabase> m_test;
    Session m_session;
    ScriptedUi m_ui;
    std::unique_ptr<FormRegistry> m_forms;
    MDI m_mdi;
    std::unique_ptr<App> m_app;
};

void TestUserRights::initTestCase()
{
    m_test = std::make_unique<TestDatabase>();
    clsDBMS dbms(m_ui);
    dbms.setCountryCodeFetch([] { return QByteArray(); });
    QVERIFY(dbms.Check_DB_Updates(m_test->db()));
    const Db& db = m_test->db();
    db.exec(QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp) VALUES (7, 'Ravi', 6)"));
    // entry, save, update, delete, print, view, shown
    const QList<QVariantList> rows = {
        {2013, "Y", "Y", "Y", "N", "Y", 1},   // full but print
        {2057, "Y", "N", "Y", "Y", "Y", 1},   // delete without edit
        {110, "Y", "Y", "Y", "Y", "Y", 0},    // hidden entry
    };
    for (const QVariantList& r : rows)
        db.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_Print, Is_View, Dsp) "
                               "VALUES (7, ?, ?, ?, ?, ?, ?, ?)"),
                r);
    m_session.CompanyConnection = db;
    m_session.CurrentUserName = QStringLiteral("RAVI");
    m_forms = std::make_unique<FormRegistry>(m_ui);
    m_app = std::make_unique<App>(App{m_session, m_ui, *m_forms, m_mdi});
}

void TestUserRights::cleanupTestCase()
{
    m_app.reset();
    m_session = Session();
    m_test.reset();
}

void TestUserRights::rights_data()
{
    QTest::addColumn<int>("mmid");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("granted");
    QTest::newRow("view granted") << 2013 << "is_View" << true;
    QTest::newRow("any case of the name") << 2013 << "IS_VIEW" << true;
    QTest::newRow("print refused") << 2013 << "Is_Print" << false;
    QTest::newRow("delete with save and edit") << 2013 << "is_Delete" << true;
    QTest::newRow("delete without edit") << 2057 << "is_Delete" << false;
    QTest::newRow("delete without edit, as the column is spelled") << 2057 << "Is_Delete" << false;
    QTest::newRow("delete without edit, in capitals") << 2057 << "IS_DELETE" << false;
    QTest::newRow("save alone") << 2057 << "is_Save" << true;
    QTest::newRow("features key stands for 2057") << 5001 << "is_View" << true;
    QTest::newRow("hidden entry refuses all") << 110 << "is_View" << false;
    QTest::newRow("no row refuses") << 2058 << "is_View" << false;
    QTest::newRow("panel ids need no row") << 5003 << "is_Save" << true;
    QTest::newRow("last panel id") << 9999 << "is_Delete" << true;
    QTest::newRow("negative ids need no row") << -1 << "is_View" << true;
    QTest::newRow("10000 is looked up") << 10000 << "is_View" << false;
    QTest::newRow("unknown right") << 2013 << "Is_Anything" << false;
}

void TestUserRights::rights()
{
    QFETCH(int, mmid);
    QFETCH(QString, right);
    QFETCH(bool, granted);
    QCOMPARE(Modulemetro::ChkUserRight(*m_app, mmid, right), granted);
    QCOMPARE(m_ui.messages(), QStringList());
}

void TestUserRights::aBrokenViewRefusesWithItsError()
{
    m_test->db().exec(QStringLiteral("DROP VIEW get_UserRights"));
    QVERIFY(!Modulemetro::ChkUserRight(*m_app, 2013, QStringLiteral("is_View")));
    QCOMPARE(m_ui.messages().size(), 1);
    Modulemetro::CreateRightsView(*m_app);
    m_ui.clear();
    QVERIFY(Modulemetro::ChkUserRight(*m_app, 2013, QStringLiteral("is_View")));
}

VELTO_DB_TEST_MAIN(TestUserRights)
#include "tst_userrights.moc"
