#include "MasterTestCompany.h"

#include "common/AltUnits.h"
#include "common/QuickAddMaster.h"
#include "common/SysRepGroups.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// The small master services: the units of an item line, the group lists of group reports,
// and masters made on the spot from a form's field, on both engines.
class TestSmallMasters : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unitListsItsConversions();
    void groupListHoldsTheWholeTreeDepthFirst();
    void groupListIsTheConnectionsOwn();
    void unknownGroupLeavesTheList();
    void builderWritesTheTopGroupItself();
    void quickAddMakesTheEntry_data();
    void quickAddMakesTheEntry();
    void quickAddRefusesOrSkips_data();
    void quickAddRefusesOrSkips();
    void quickAddOfAnExistingEntryIsTheDatabasesRefusal();

private:
    const Db& db() const { return m_company->db(); }
    int reference(const QString& kind, const QString& name);
    void group(int code, const QString& name, int parent, int matrix);
    QList<int> sysRep(const Db& db) const;

    std::unique_ptr<MasterTestCompany> m_company;
};

void TestSmallMasters::init()
{
    m_company = std::make_unique<MasterTestCompany>();
    QVERIFY(m_company->ready());
}

void TestSmallMasters::cleanup()
{
    m_company.reset();
}

int TestSmallMasters::reference(const QString& kind, const QString& name)
{
    db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField) VALUES (?, ?, ?)"), {kind, name, kind + name});
    return db().scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE UniField = ?"), {kind + name}).toInt();
}

void TestSmallMasters::group(int code, const QString& name, int parent, int matrix)
{
    db().exec(QStringLiteral("INSERT INTO AcctGroup (GrCode, Gr_Name, Father, Act_Father, Matrix, Acct_type) "
                             "VALUES (?, ?, 1, ?, ?, 9)"),
              {code, name, parent, matrix});
}

QList<int> TestSmallMasters::sysRep(const Db& db) const
{
    QList<int> codes;
    DbQuery q = db.query(QStringLiteral("SELECT FCode FROM _SysRep ORDER BY SysRepID"));
    while (q.next())
        codes << q.value(0).toInt();
    return codes;
}

void TestSmallMasters::unitListsItsConversions()
{
    const int pcs = reference(QStringLiteral("Unit"), QStringLiteral("PCS"));
    const int box = reference(QStringLiteral("Unit"), QStringLiteral("BOX"));
    const int doz = reference(QStringLiteral("Unit"), QStringLiteral("DOZ"));
    db().exec(QStringLiteral("INSERT INTO Units (MainUnit, CF, AUnit) VALUES (?, 12, ?), (?, 100, ?), (?, 0.1, ?)"),
              {pcs, doz, pcs, box, box, pcs});
    ListBox list;
    list.AddItem(QStringLiteral("left over"));
    FillAltUnits(db(), pcs, list);
    QCOMPARE(list.Items, (QStringList{QStringLiteral("PCS"), QStringLiteral("DOZ"), QStringLiteral("BOX")}));
    FillAltUnits(db(), doz, list);
    QCOMPARE(list.Items, QStringList{QStringLiteral("DOZ")});
}

void TestSmallMasters::groupListHoldsTheWholeTreeDepthFirst()
{
    // Under Sundry Debtors (level 3): regions, two of them, a city below the first, and a
    // group that names the region as its parent at a level that is not the next one.
    group(1000, QStringLiteral("Regions"), 9, 6);
    group(1001, QStringLiteral("North"), 1000, 9);
    group(1002, QStringLiteral("South"), 1000, 9);
    group(1003, QStringLiteral("Delhi"), 1001, 12);
    group(1004, QStringLiteral("Stray"), 1001, 18);
    group(1005, QStringLiteral("Karol Bagh"), 1003, 15);
    FillSysRepGroup(db(), 1000);
    QCOMPARE(sysRep(db()), (QList<int>{1000, 1001, 1003, 1005, 1002}));
    // A second fill starts afresh.
    FillSysRepGroup(db(), 1001);
    QCOMPARE(sysRep(db()), (QList<int>{1001, 1003, 1005}));
}

void TestSmallMasters::groupListIsTheConnectionsOwn()
{
    group(1000, QStringLiteral("Regions"), 9, 6);
    group(1001, QStringLiteral("North"), 1000, 9);
    const Db other = Db::open(db().params());
    FillSysRepGroup(other, 1001);
    FillSysRepGroup(db(), 1000);
    QCOMPARE(sysRep(other), QList<int>{1001});
    QCOMPARE(sysRep(db()), (QList<int>{1000, 1001}));
    // The company's shared table is left alone: a third connection finds it empty.
    const Db third = Db::open(db().params());
    QCOMPARE(third.scalar(QStringLiteral("SELECT COUNT(*) FROM _SysRep")).toInt(), 0);
}

void TestSmallMasters::unknownGroupLeavesTheList()
{
    FillSysRepGroup(db(), 9);
    const QList<int> before = sysRep(db());
    QVERIFY(!before.isEmpty());
    FillSysRepGroup(db(), 4242);
    QCOMPARE(sysRep(db()), before);
}

void TestSmallMasters::builderWritesTheTopGroupItself()
{
    group(1000, QStringLiteral("Regions"), 9, 6);
    group(1001, QStringLiteral("North"), 1000, 9);
    OwnSysRep(db());
    db().exec(QStringLiteral("DELETE FROM _SysRep"));
    db().exec(QStringLiteral("INSERT INTO _SysRep (FCode) VALUES (1000)"));
    AddSysRepSubGroups(db(), 1000, 6);
    QCOMPARE(sysRep(db()), (QList<int>{1000, 1001}));
    const Db other = Db::open(db().params());
    QCOMPARE(other.scalar(QStringLiteral("SELECT COUNT(*) FROM _SysRep")).toInt(), 0);
}

void TestSmallMasters::quickAddMakesTheEntry_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("row");  // "Reference kind|name|unique field|group code" or "LookupQel code|source|result"
    QTest::newRow("unit, trimmed") << "Unit" << "  Box " << "ENTER UNIT" << "UNIT" << "Reference Unit|Box|UnitBox|0";
    QTest::newRow("unit comes first") << "Stock Group Unit" << "Box" << "ENTER UNIT" << "UNIT"
                                      << "Reference Unit|Box|UnitBox|0";
    QTest::newRow("stock group") << "stock group" << "Tea Leaves" << "ENTER Stock Groups" << "STOCK GROUP"
                                 << "Reference Stock Groups|Tea Leaves|Stock GroupsTea Leaves|0";
    QTest::newRow("stock category") << "Stock Category" << "Premium" << "ENTER Stock Category" << "STOCK CATEGORY"
                                    << "Reference Stock Category|Premium|Stock CategoryPremium|0";
    QTest::newRow("colour") << "Colour" << "Sea Green" << "ENTER COLOUR" << "CREATE" << "LookupQel COLOR|Sea Green|Sea Green";
    QTest::newRow("size") << "Item Size" << "XL" << "ENTER Item Size" << "CREATE" << "LookupQel SIZE|XL|XL";
    QTest::newRow("HSN typed as a number") << "HSN Code" << "61091000" << "ENTER HSN Code" << "CREATE"
                                           << "Reference HSN|61091000|HSN61091000|61091000";
    QTest::newRow("transporter by name") << "Transporter" << "Speed Cargo" << "ENTER Transporter" << "CREATE"
                                         << "Reference TPT|Speed Cargo|TPTSpeed Cargo|0";
    QTest::newRow("transporter beginning with digits") << "Transporter" << "27 Roadways" << "ENTER Transporter" << "CREATE"
                                                       << "Reference TPT|27 Roadways|TPT27 Roadways|27";
    QTest::newRow("quote in the name") << "Stock Group" << "MEN'S WEAR" << "ENTER Stock Groups" << "STOCK GROUP"
                                       << "Reference Stock Groups|MEN'S WEAR|Stock GroupsMEN'S WEAR|0";
}

void TestSmallMasters::quickAddMakesTheEntry()
{
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QFETCH(QString, row);
    ScriptedUi& ui = m_company->ui();
    ui.answerText(typed);
    ListBox list;
    list.AddItemWithData(QStringLiteral("Existing"), 1);
    const qint32 key = QuickAddMaster(m_company->app, caption, list, QStringLiteral("offered"));
    QVERIFY(key > 0);
    QCOMPARE(ui.shown().first().text, prompt);
    QCOMPARE(ui.shown().first().title, title);
    QCOMPARE(ui.inputDefaults(), QStringList{QStringLiteral("offered")});
    QCOMPARE(ui.messages(), QStringList());

    const QString table = row.section(u' ', 0, 0);
    const QStringList fields = row.section(u' ', 1).split(u'|');
    QStringList stored;
    if (table == u"Reference") {
        DbQuery q = db().query(QStringLiteral("SELECT Ref, Particular, UniField, GroupCode FROM Reference WHERE Ref_ID = ?"), {key});
        QVERIFY(q.next());
        stored << q.text(0) << q.text(1) << q.text(2) << q.text(3);
    } else {
        DbQuery q = db().query(QStringLiteral("SELECT LupCode, LupSource, LupResult FROM LookupQel WHERE LookupID = ?"), {key});
        QVERIFY(q.next());
        stored << q.text(0) << q.text(1) << q.text(2);
    }
    QCOMPARE(stored, fields);
    QCOMPARE(list.Items, (QStringList{QStringLiteral("Existing"), fields[1]}));
    QCOMPARE(list.ItemData(0), 1);
    QCOMPARE(list.ItemData(1), key);
}

void TestSmallMasters::quickAddRefusesOrSkips_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("typed");  // "cancel" for Cancel
    QTest::addColumn<QString>("message");
    QTest::newRow("unit of two letters") << "Unit" << true << "KG" << "Invalid Unit! (Mini. Length 3 required)";
    QTest::newRow("unit of blanks around two letters") << "Unit" << true << "  KG  " << "Invalid Unit! (Mini. Length 3 required)";
    QTest::newRow("unit cancelled") << "Unit" << true << "cancel" << "Invalid Unit! (Mini. Length 3 required)";
    QTest::newRow("colour cancelled") << "Colour" << true << "cancel" << "";
    QTest::newRow("size left empty") << "Size" << true << "" << "";
    QTest::newRow("a caption of no such master") << "Narration" << false << "" << "";
}

void TestSmallMasters::quickAddRefusesOrSkips()
{
    QFETCH(QString, caption);
    QFETCH(bool, asked);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ScriptedUi& ui = m_company->ui();
    if (asked)
        ui.answerText(typed == u"cancel" ? std::nullopt : std::optional<QString>(typed));
    const int references = m_company->count(QStringLiteral("SELECT COUNT(*) FROM Reference"));
    const int lookups = m_company->count(QStringLiteral("SELECT COUNT(*) FROM LookupQel"));
    ListBox list;
    QCOMPARE(QuickAddMaster(m_company->app, caption, list, QString()), 0);
    QCOMPARE(ui.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(ui.shown().last().icon, Ui::Icon::Information);
    QVERIFY(ui.allAnswersUsed());
    QCOMPARE(ui.inputDefaults().size(), asked ? 1 : 0);
    QVERIFY(list.Items.isEmpty());
    QCOMPARE(m_company->count(QStringLiteral("SELECT COUNT(*) FROM Reference")), references);
    QCOMPARE(m_company->count(QStringLiteral("SELECT COUNT(*) FROM LookupQel")), lookups);
}

void TestSmallMasters::quickAddOfAnExistingEntryIsTheDatabasesRefusal()
{
    reference(QStringLiteral("Unit"), QStringLiteral("Box"));
    ScriptedUi& ui = m_company->ui();
    ui.answerText(QStringLiteral("BOX"));
    ListBox list;
    QVERIFY_THROWS_EXCEPTION(DbError, QuickAddMaster(m_company->app, QStringLiteral("Unit"), list, QString()));
    QVERIFY(list.Items.isEmpty());
    QCOMPARE(m_company->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = 'Unit' AND Particular = 'Box'")), 1);
}

VELTO_DB_TEST_MAIN(TestSmallMasters)
#include "tst_smallmasters.moc"
