#include "database/SchemaModel.h"
#include "database/SchemaParser.h"
#include "support/TestMain.h"

using namespace SchemaModel;

class TestSchemaParser : public QObject {
    Q_OBJECT

private slots:
    void readsTablesViewsAndSeeds();
    void reportsMistakesWithTheirLine_data();
    void reportsMistakesWithTheirLine();
    void crossFileChecks();
};

void TestSchemaParser::readsTablesViewsAndSeeds()
{
    SchemaParser p;
    p.parse(QStringLiteral(R"(
database company
table Items   # stock items
  ItemID    identity
  Items     text(100) not null default ''   # the name
  Rate      money not null default 0
  DutyRate  numeric(9,6)
  Created   datetime default now
  Weight    float since 120
  unique Items_Items (Items)
  index IX_Items_Rate (Rate) include (Items) since 130
end
view QItems
sqlite:
  SELECT ItemID, Items FROM Items   # the names
postgres:
  SELECT ItemID, Items FROM Items
end
seed Items key (ItemID)
  ItemID | Items          | Rate
  1      | "  Tea | Leaf"  | 12.5
  2      | null           | 0
  3      | Member's Tea   | 1     # an apostrophe is part of the text
end
)"), QStringLiteral("a.schema"));
    p.validate();
    QCOMPARE(p.errors(), QStringList());
    const Database& db = p.databases()[DatabaseKind::Company];
    QCOMPARE(db.tables.size(), size_t(1));
    const Table& t = db.tables[0];
    QCOMPARE(t.primaryKey, QStringList{QStringLiteral("ItemID")});
    QCOMPARE(t.column(QStringLiteral("items"))->length, 100);
    QCOMPARE(t.column(QStringLiteral("Items"))->defaultKind, DefaultKind::Text);
    QCOMPARE(t.column(QStringLiteral("DutyRate"))->scale, 6);
    QCOMPARE(t.column(QStringLiteral("Created"))->defaultKind, DefaultKind::Now);
    QCOMPARE(t.column(QStringLiteral("Weight"))->since, 120);
    QCOMPARE(t.indexes[0].unique, true);
    QCOMPARE(t.indexes[1].included, QStringList{QStringLiteral("Items")});
    QCOMPARE(t.indexes[1].since, 130);
    QVERIFY(db.views[0].sqliteSql.contains(QStringLiteral("FROM Items")));
    QVERIFY(!db.views[0].sqliteSql.contains(u'#'));
    QCOMPARE(db.seeds[0].rows.size(), size_t(3));
    QCOMPARE(*db.seeds[0].rows[2][1], QStringLiteral("Member's Tea"));
    QCOMPARE(*db.seeds[0].rows[2][2], QStringLiteral("1"));
    QCOMPARE(*db.seeds[0].rows[0][1], QStringLiteral("  Tea | Leaf"));
    QVERIFY(!db.seeds[0].rows[1][1].has_value());
}

void TestSchemaParser::reportsMistakesWithTheirLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("no database line") << "table T\n  A identity\nend" << "a.schema:1: a \"database\" line must come first";
    QTest::newRow("unknown type") << "database company\ntable T\n  A identity\n  B varchar(10)\nend"
                                  << "a.schema:4: unknown type for B: varchar(10)";
    QTest::newRow("no key") << "database company\ntable T\n  A int\nend" << "a.schema:4: T has no primary key";
    QTest::newRow("reserved word") << "database company\ntable T\n  A identity\n  Order int\nend"
                                   << "a.schema:4: Order is a reserved word";
    QTest::newRow("column twice") << "database company\ntable T\n  A identity\n  a int\nend"
                                  << "a.schema:4: column a appears twice in T";
    QTest::newRow("index on nothing") << "database company\ntable T\n  A identity\n  index IX (B)\nend"
                                      << "a.schema:5: IX of T names no column B";
    QTest::newRow("bad default") << "database company\ntable T\n  A identity\n  B int default zero\nend"
                                 << "a.schema:4: default of B is no number, quoted text, today, now or null: zero";
    const QString beyond = QString::number(SchemaModel::kCurrentVersion + 1);
    QTest::newRow("version beyond") << QStringLiteral("database company\ntable T since %1\n  A identity\nend").arg(beyond)
                                    << QStringLiteral("a.schema:2: version must be 1 to %1: %2")
                                           .arg(SchemaModel::kCurrentVersion)
                                           .arg(beyond);
    QTest::newRow("seed row short") << "database company\ntable T\n  A identity\n  B int\nend\nseed T key (A)\n A | B\n 1\nend"
                                    << "a.schema:8: seed of T: 1 values for 2 columns";
    QTest::newRow("unclosed") << "database company\ntable T\n  A identity\n" << "a.schema:4: the file ends inside a block";
}

void TestSchemaParser::reportsMistakesWithTheirLine()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    SchemaParser p;
    p.parse(text, QStringLiteral("a.schema"));
    QVERIFY2(p.errors().contains(error), qPrintable(p.errors().join(u'\n')));
}

void TestSchemaParser::crossFileChecks()
{
    SchemaParser p;
    p.parse(QStringLiteral("database company\ntable A\n  ID identity\n  BID int\n"
                           "  foreign key FK_A_B (BID) references B (ID)\n  index IX_Same (BID)\nend\n"),
            QStringLiteral("a.schema"));
    p.parse(QStringLiteral("database company\ntable B\n  Code int primary key\n  index IX_Same (Code)\nend\n"
                           "seed B key (Code)\n  Code | Name\n  1 | x\nend\n"),
            QStringLiteral("b.schema"));
    p.validate();
    const QString all = p.errors().join(u'\n');
    QVERIFY2(all.contains(QStringLiteral("FK_A_B refers to no column B.ID")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("index name IX_Same is used twice")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("seed of B names no column Name")), qPrintable(all));
}

VELTO_TEST_MAIN(TestSchemaParser)
#include "tst_schemaparser.moc"
