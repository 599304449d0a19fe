#include "core/App.h"
#include "database/clsDBMS.h"
#include "platform/DbTransaction.h"
#include "shell/MDI.h"
#include "shell/UserRightsPresets.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

// Group presets on a small menu, on both engines. User 1 holds a row on every entry and one
// on an entry that no longer exists (999); user 2 holds one row that no preset of user 1 may
// touch. Every row starts as "?????" (save, update, delete, print, view) and shown, so a
// row a preset leaves alone is plain to see.
class TestUserRightsPresets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void presets_data();
    void presets();
    void aFailingStatementLeavesEveryRowAsItWas();

private:
    // "MMID:rights+Dsp" of each of user 1's rows in entry order, e.g. "4:YNNNY1".
    QStringList rightsOf(int userId) const;
    void installRefusingTrigger(int mmid);
    void dropRefusingTrigger();

    std::unique_ptr<TestDatabase> m_test;
    Session m_session;
    ScriptedUi m_ui;
    std::unique_ptr<FormRegistry> m_forms;
    MDI m_mdi;
    std::unique_ptr<App> m_app;
};

namespace {
// Entry, type, feature level (NULL when invalid).
struct MenuEntry {
    int mmid;
    const char* type;
    QVariant level;
};
const QList<MenuEntry> kMenu = {
    {4, "SET", 2},           // hidden by the accounts-only preset
    {10, "AV", 4},           // level 4, also hidden by the accounts-only preset
    {100, "SET", 8},
    {110, "AV", 3},
    {120, "IV", 5},
    {130, "IV", 7},
    {140, "ORD", QVariant()},  // no feature level
    {2013, "AV", QVariant()},  // the main menu's "Print"; no feature level
};
const QList<int> kUserOneRows = {4, 10, 100, 110, 120, 130, 140, 999, 2013};
} // namespace

void TestUserRightsPresets::initTestCase()
{
    m_test = std::make_unique<TestDatabase>();
    clsDBMS dbms(m_ui);
    dbms.setCountryCodeFetch([] { return QByteArray(); });
    QVERIFY(dbms.Check_DB_Updates(m_test->db()));
    const Db& db = m_test->db();
    db.exec(QStringLiteral("DELETE FROM _MConfig"));
    for (const MenuEntry& e : kMenu)
        db.exec(QStringLiteral("INSERT INTO _MConfig (MMID, MType, iMaintain) VALUES (?, ?, ?)"),
                {e.mmid, QString::fromLatin1(e.type), e.level.isValid() ? e.level : QVariant(QMetaType(QMetaType::Int))});
    db.exec(QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp) VALUES (1, 'Ravi', 0), (2, 'Mohan', 0)"));
    m_session.CompanyConnection = db;
    m_forms = std::make_unique<FormRegistry>(m_ui);
    m_app = std::make_unique<App>(App{m_session, m_ui, *m_forms, m_mdi});
}

void TestUserRightsPresets::init()
{
    const Db& db = m_test->db();
    db.exec(QStringLiteral("DELETE FROM USER_RIGHTS"));
    const QString insert = QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_Print, "
                                          "Is_View, Dsp) VALUES (?, ?, '?', '?', '?', '?', '?', 1)");
    for (int mmid : kUserOneRows)
        db.exec(insert, {1, mmid});
    db.exec(insert, {2, 100});
}

void TestUserRightsPresets::cleanupTestCase()
{
    m_app.reset();
    m_session = Session();
    m_test.reset();
}

QStringList TestUserRightsPresets::rightsOf(int userId) const
{
    QStringList rows;
    DbQuery q = m_test->db().query(QStringLiteral("SELECT MMID, Is_Save, Is_Update, Is_Delete, Is_Print, Is_View, Dsp "
                                                  "FROM USER_RIGHTS WHERE UserID = ? ORDER BY MMID"),
                                   {userId});
    while (q.next())
        rows << QStringLiteral("%1:%2%3%4%5%6%7")
                    .arg(q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6));
    return rows;
}

void TestUserRightsPresets::presets_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("rows");  // user 1's rows in entry order

    const QString untouched = QStringLiteral("?????1");
    auto rows = [](std::initializer_list<const char*> rights) {
        QStringList out;
        qsizetype i = 0;
        for (const char* r : rights)
            out << QStringLiteral("%1:%2").arg(kUserOneRows[i++]).arg(QLatin1String(r));
        return out;
    };
    //                                        4         10        100       110       120       130       140       999       2013
    QTest::newRow("2 guest: settings hidden") << 2
        << rows({"NNNNN0", "YNNNY1", "NNNNN0", "YNNNY1", "YNNNY1", "YNNNY1", "YNNNY1", "?????1", "YNNNY1"});
    QTest::newRow("3 retail: level 3 and below") << 3
        << rows({"YNNNY1", "YNNYN0", "YNNYN0", "YNNNY1", "YNNYN0", "YNNYN0", "?????1", "?????1", "?????1"});
    QTest::newRow("6 accounts and inventory: level 6 and below") << 6
        << rows({"YNNNY1", "YNNNY1", "YNNYN0", "YNNNY1", "YNNNY1", "YNNYN0", "?????1", "?????1", "?????1"});
    QTest::newRow("4 advance: settings without edit") << 4
        << rows({"YNNYY1", "YYYYY1", "YNNYY1", "YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1", "?????1", "YYYYY1"});
    QTest::newRow("5 accounts only: level 4 kept, five entries hidden") << 5
        << rows({"YYYYN0", "????N0", "YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1", "?????1", "?????1", "????N0"});
    QTest::newRow("8 admin: every row, deleted entries too") << 8
        << rows({"YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1"});
    QTest::newRow("16 super admin") << 16
        << rows({"YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1", "YYYYY1"});
    QStringList unchanged;
    for (int mmid : kUserOneRows)
        unchanged << QStringLiteral("%1:%2").arg(mmid).arg(untouched);
    for (int group : {0, 1, 7, 9, 15, 17, 255})
        QTest::addRow("%d has no preset", group) << group << unchanged;
}

void TestUserRightsPresets::presets()
{
    QFETCH(int, group);
    QFETCH(QStringList, rows);
    Modulemetro::SetUserRights(*m_app, quint8(group), 1);
    QCOMPARE(rightsOf(1), rows);
    QCOMPARE(rightsOf(2), QStringList{QStringLiteral("100:?????1")});
    QCOMPARE(m_test->db().transactionDepth(), 0);
}

void TestUserRightsPresets::installRefusingTrigger(int mmid)
{
    const Db& db = m_test->db();
    if (db.kind() == DbKind::SQLite) {
        db.exec(QStringLiteral("CREATE TRIGGER Trig_TestRefuse BEFORE UPDATE ON USER_RIGHTS WHEN NEW.MMID = %1 "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(mmid));
    } else {
        db.exec(QStringLiteral("CREATE FUNCTION test_refuse() RETURNS trigger LANGUAGE plpgsql AS "
                               "$f$BEGIN RAISE EXCEPTION 'refused'; END$f$"));
        db.exec(QStringLiteral("CREATE TRIGGER trig_testrefuse BEFORE UPDATE ON USER_RIGHTS FOR EACH ROW "
                               "WHEN (NEW.MMID = %1) EXECUTE FUNCTION test_refuse()")
                    .arg(mmid));
    }
}

void TestUserRightsPresets::dropRefusingTrigger()
{
    const Db& db = m_test->db();
    if (db.kind() == DbKind::SQLite) {
        db.exec(QStringLiteral("DROP TRIGGER Trig_TestRefuse"));
    } else {
        db.exec(QStringLiteral("DROP TRIGGER trig_testrefuse ON USER_RIGHTS"));
        db.exec(QStringLiteral("DROP FUNCTION test_refuse()"));
    }
}

void TestUserRightsPresets::aFailingStatementLeavesEveryRowAsItWas()
{
    // The guest preset's first statement changes the settings entries; its second fails on
    // entry 140, after the first has run.
    const QStringList before = rightsOf(1);
    installRefusingTrigger(140);
    bool threw = false;
    try {
        Modulemetro::SetUserRights(*m_app, 2, 1);
    } catch (const DbError&) {
        threw = true;
    }
    dropRefusingTrigger();
    QVERIFY(threw);
    QCOMPARE(rightsOf(1), before);
    QCOMPARE(m_test->db().transactionDepth(), 0);

    // The connection is fit for the next preset.
    Modulemetro::SetUserRights(*m_app, 8, 1);
    QCOMPARE(rightsOf(1).first(), QStringLiteral("4:YYYYY1"));
}

VELTO_DB_TEST_MAIN(TestUserRightsPresets)
#include "tst_userrightspresets.moc"
