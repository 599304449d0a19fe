#include "database/BuiltinSchema.h"
#include "database/SchemaSnapshot.h"
#include "database/SetupCatalogue.h"
#include "support/OwnerOnly.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

// The setup catalogue: a file in the data folder on the embedded engine, a database on a
// server, created once with its first user and brought up to date on every login.
class TestSetupCatalogue : public QObject {
    Q_OBJECT

private slots:
    void createdOnceWithItsFirstUser();
    void aDeletedFirstUserDoesNotComeBack();

private:
    struct Place {
        DbConnectionParams server;
        QString name;
    };
    Place place(const QString& dataFolder) const;
    void dropOnServer(const Place& p) const;
};

TestSetupCatalogue::Place TestSetupCatalogue::place(const QString&) const
{
    Place p;
    p.name = QStringLiteral("Zurez2I8_%1").arg(QCoreApplication::applicationPid());
    if (TestDatabase::backend() == DbKind::PostgreSQL)
        p.server = DbConnectionParams::fromPostgresKeywords(qEnvironmentVariable("VELTO_TEST_PG"));
    return p;
}

void TestSetupCatalogue::dropOnServer(const Place& p) const
{
    if (TestDatabase::backend() != DbKind::PostgreSQL)
        return;
    const Db admin = Db::open(p.server);
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(admin.dialect().quoteIdentifier(p.name)));
}

void TestSetupCatalogue::createdOnceWithItsFirstUser()
{
    QTemporaryDir data;
    const Place p = place(data.path());
    ScriptedUi ui;
    {
        const auto catalogue = SetupCatalogue::CreateSetupCatalogue(p.server, p.name, data.path(), ui);
        QVERIFY2(catalogue.has_value(), qPrintable(ui.lastMessage()));
        QCOMPARE(SchemaSnapshot::missing(*catalogue, BuiltinSchema::database(SchemaModel::DatabaseKind::Catalogue)),
                 QStringList());
        QCOMPARE(catalogue->scalar(QStringLiteral("SELECT UserName FROM QelUsers")).toString(), SetupCatalogue::kFirstUser);
        if (TestDatabase::backend() == DbKind::SQLite) {
            // The books are the operator's alone: no other user of the computer reads them.
            QVERIFY(QFileInfo::exists(data.filePath(QStringLiteral("Data/%1.db").arg(p.name))));
            QVERIFY(ownerOnly(data.filePath(QStringLiteral("Data/%1.db").arg(p.name))));
            QVERIFY(ownerOnly(data.filePath(QStringLiteral("Data"))));
        }
        catalogue->exec(QStringLiteral("INSERT INTO QelUsers (UserName) VALUES ('RAVI')"));
    }
    // The next login finds it and keeps what it holds.
    const auto again = SetupCatalogue::CreateSetupCatalogue(p.server, p.name, data.path(), ui);
    QVERIFY(again.has_value());
    QCOMPARE(again->scalar(QStringLiteral("SELECT COUNT(*) FROM QelUsers")).toInt(), 2);
    QCOMPARE(ui.messages(), QStringList());
    dropOnServer(p);
}

void TestSetupCatalogue::aDeletedFirstUserDoesNotComeBack()
{
    QTemporaryDir data;
    const Place p = place(data.path());
    ScriptedUi ui;
    {
        const auto catalogue = SetupCatalogue::CreateSetupCatalogue(p.server, p.name, data.path(), ui);
        QVERIFY(catalogue.has_value());
        catalogue->exec(QStringLiteral("INSERT INTO QelUsers (UserName) VALUES ('RAVI')"));
        catalogue->exec(QStringLiteral("DELETE FROM QelUsers WHERE UserName = ?"), {SetupCatalogue::kFirstUser});
    }
    const auto again = SetupCatalogue::CreateSetupCatalogue(p.server, p.name, data.path(), ui);
    QVERIFY(again.has_value());
    QVERIFY(!again->exists(QStringLiteral("SELECT 1 FROM QelUsers WHERE UserName = ?"), {SetupCatalogue::kFirstUser}));
    dropOnServer(p);
}

VELTO_DB_TEST_MAIN(TestSetupCatalogue)
#include "tst_setupcatalogue.moc"
