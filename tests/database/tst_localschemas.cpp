#include "database/BuiltinSchema.h"
#include "database/clsDBMS.h"
#include "database/SchemaSnapshot.h"
#include "platform/DbTransaction.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

using namespace SchemaModel;

// The local files: the template every scratch file is copied from, and the transfer file.
class TestLocalSchemas : public QObject {
    Q_OBJECT

private slots:
    void templateHoldsServerListAndScratchTables();
    void transferFileHoldsItsTables();
};

void TestLocalSchemas::templateHoldsServerListAndScratchTables()
{
    QTemporaryDir dir;
    const Db db = Db::open(DbConnectionParams::sqlite(dir.filePath(QStringLiteral("repdb2.db"))));
    ScriptedUi ui;
    clsDBMS dbms(ui);
    QVERIFY(dbms.Check_RepDB_Updates(db));
    QVERIFY(dbms.Check_RepDB_Updates(db));
    QCOMPARE(ui.messages(), QStringList());
    QCOMPARE(SchemaSnapshot::missing(db, BuiltinSchema::database(DatabaseKind::Template)), QStringList());
    QCOMPARE(SchemaSnapshot::missing(db, BuiltinSchema::database(DatabaseKind::Scratch)), QStringList());
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM server")).toInt(), 1);
    QVERIFY(db.scalar(QStringLiteral("SELECT sName FROM server")).toString().endsWith(QStringLiteral("\\SQLExpress")));
    QCOMPARE(db.scalar(QStringLiteral("SELECT sPwd FROM server")).toString(), QString());
}

void TestLocalSchemas::transferFileHoldsItsTables()
{
    QTemporaryDir dir;
    const Db db = Db::open(DbConnectionParams::sqlite(dir.filePath(QStringLiteral("Vouch2.db"))));
    SchemaUpgrader(db, BuiltinSchema::database(DatabaseKind::Transfer)).apply();
    QCOMPARE(SchemaSnapshot::missing(db, BuiltinSchema::database(DatabaseKind::Transfer)), QStringList());
}

VELTO_TEST_MAIN(TestLocalSchemas)
#include "tst_localschemas.moc"
