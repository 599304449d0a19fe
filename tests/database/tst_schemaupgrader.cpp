#include "database/LiveSchema.h"
#include "database/SchemaParser.h"
#include "database/SchemaUpgrader.h"
#include "platform/DbTransaction.h"
#include "support/TestMain.h"

using namespace SchemaModel;

// The upgrade engine on a small description, on both engines.
class TestSchemaUpgrader : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createsEverythingDescribed();
    void secondRunChangesNothing();
    void olderDatabaseCatchesUp();
    void seedsNeverOverwriteTheOperatorsRows();
    void failedUpgradeLeavesTheDatabaseAsItWas();

private:
    static const Database& description();
    std::unique_ptr<TestDatabase> m_test;
};

const Database& TestSchemaUpgrader::description()
{
    static SchemaParser parser;
    static bool parsed = false;
    if (!parsed) {
        parser.parse(QStringLiteral(R"(
database company
table Groups
  GrCode    int primary key
  Gr_Name   text(50) not null default ''
  unique Groups_Name (Gr_Name)
end
table Items
  ItemID    identity
  Items     text(100) not null default ''
  GrID      int not null default 0
  Rate      money not null default 0
  Added     datetime default now
  Weight    float not null default 0 since 150
  index IX_Items_Gr (GrID, ItemID) include (Rate)
  index IX_Items_Weight (Weight) since 150
  foreign key FK_Items_Groups (GrID) references Groups (GrCode) on delete cascade
end
table Later since 160
  ID identity
  Note memo
end
view QItems
  SELECT i.ItemID, i.Items, g.Gr_Name FROM Items i JOIN Groups g ON g.GrCode = i.GrID
end
seed Groups key (GrCode)
  GrCode | Gr_Name
  1      | Capital Account
  2      | "Sundry Debtors"
end
seed Items key (ItemID)
  ItemID | Items | GrID | Rate
  7      | Tea   | 1    | 12.5
end
)"), QStringLiteral("t.schema"));
        parser.validate();
        parsed = true;
    }
    return parser.databases()[DatabaseKind::Company];
}

void TestSchemaUpgrader::init()
{
    m_test = std::make_unique<TestDatabase>();
}

void TestSchemaUpgrader::cleanup()
{
    m_test.reset();
}

void TestSchemaUpgrader::createsEverythingDescribed()
{
    const Db& db = m_test->db();
    SchemaUpgrader(db, description()).apply();
    LiveSchema live(db);
    QVERIFY(live.tables().contains(QStringLiteral("items")));
    QVERIFY(live.tables().contains(QStringLiteral("later")));
    QVERIFY(live.views().contains(QStringLiteral("qitems")));
    QVERIFY(live.indexes(QStringLiteral("Items")).contains(QStringLiteral("ix_items_gr")));
    QVERIFY(live.indexes(QStringLiteral("Groups")).contains(QStringLiteral("groups_name")));
    QCOMPARE(live.columns(QStringLiteral("Items")).value(QStringLiteral("rate")), QStringLiteral("numeric"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT Gr_Name FROM QItems WHERE ItemID = 7")).toString(),
             QStringLiteral("Capital Account"));
    // The seeded key does not stop the numbering of new rows.
    db.exec(QStringLiteral("INSERT INTO Items (Items, GrID, Weight) VALUES ('Coffee', 2, 1)"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT ItemID FROM Items WHERE Items = 'coffee'")).toInt(), 8);
    // Defaults, case-insensitive text and cascades work as declared.
    QVERIFY(db.scalar(QStringLiteral("SELECT Added FROM Items WHERE ItemID = 8")).toDateTime().isValid());
    QVERIFY_THROWS_EXCEPTION(DbError, db.exec(QStringLiteral("INSERT INTO Groups (GrCode, Gr_Name) VALUES (3, 'CAPITAL ACCOUNT')")));
    db.exec(QStringLiteral("DELETE FROM Groups WHERE GrCode = 2"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt(), 1);
}

void TestSchemaUpgrader::secondRunChangesNothing()
{
    const Db& db = m_test->db();
    SchemaUpgrader(db, description()).apply();
    SchemaUpgrader again(db, description());
    again.apply();
    // Only the views are made anew.
    for (const QString& sql : again.executed())
        QVERIFY2(sql.contains(QStringLiteral("VIEW")), qPrintable(sql));
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Groups")).toInt(), 2);
}

void TestSchemaUpgrader::olderDatabaseCatchesUp()
{
    const Db& db = m_test->db();
    SchemaUpgrader(db, description()).apply(140);
    LiveSchema live(db);
    QVERIFY(!live.tables().contains(QStringLiteral("later")));
    QVERIFY(!live.columns(QStringLiteral("Items")).contains(QStringLiteral("weight")));
    db.exec(QStringLiteral("INSERT INTO Items (Items, GrID) VALUES ('Sugar', 1)"));

    SchemaUpgrader(db, description()).apply();
    QVERIFY(live.tables().contains(QStringLiteral("later")));
    QVERIFY(live.columns(QStringLiteral("Items")).contains(QStringLiteral("weight")));
    QVERIFY(live.indexes(QStringLiteral("Items")).contains(QStringLiteral("ix_items_weight")));
    // The existing row got the new NOT NULL column's value.
    QCOMPARE(db.scalar(QStringLiteral("SELECT Weight FROM Items WHERE Items = 'Sugar'")).toDouble(), 0.0);
}

void TestSchemaUpgrader::seedsNeverOverwriteTheOperatorsRows()
{
    const Db& db = m_test->db();
    SchemaUpgrader(db, description()).apply();
    db.exec(QStringLiteral("UPDATE Groups SET Gr_Name = 'Owners Capital' WHERE GrCode = 1"));
    db.exec(QStringLiteral("DELETE FROM Items WHERE ItemID = 7"));
    SchemaUpgrader(db, description()).apply();
    QCOMPARE(db.scalar(QStringLiteral("SELECT Gr_Name FROM Groups WHERE GrCode = 1")).toString(),
             QStringLiteral("Owners Capital"));
    // A seed row the operator deleted comes back: the program relies on it.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ItemID = 7")).toInt(), 1);
}

void TestSchemaUpgrader::failedUpgradeLeavesTheDatabaseAsItWas()
{
    const Db& db = m_test->db();
    SchemaUpgrader(db, description()).apply(140);
    // A row that takes the unique name a seed row needs makes the upgrade fail half-way.
    db.exec(QStringLiteral("DELETE FROM Groups WHERE GrCode = 2"));
    db.exec(QStringLiteral("INSERT INTO Groups (GrCode, Gr_Name) VALUES (9, 'sundry debtors')"));
    try {
        DbTransaction t(db);
        SchemaUpgrader(db, description()).apply();
        t.commit();
        QFAIL("the upgrade did not fail");
    } catch (const DbError&) {
    }
    LiveSchema live(db);
    QVERIFY(!live.tables().contains(QStringLiteral("later")));
    QVERIFY(!live.columns(QStringLiteral("Items")).contains(QStringLiteral("weight")));
}

VELTO_DB_TEST_MAIN(TestSchemaUpgrader)
#include "tst_schemaupgrader.moc"
