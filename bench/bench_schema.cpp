// Prints how long a new company database takes to make: the schema upgrade on SQLite and,
// when VELTO_TEST_PG names a server, on PostgreSQL. Not a test; run it by hand.
#include "database/clsDBMS.h"
#include "platform/Db.h"
#include "ScriptedUiStub.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void timeUpgrade(const char* what, const Db& db)
{
    SilentUi ui;
    clsDBMS dbms(ui);
    dbms.setCountryCodeFetch([] { return QByteArray(); });
    QElapsedTimer t;
    t.start();
    const bool ok = dbms.Check_DB_Updates(db);
    std::printf("%-30s %s in %8.1f ms\n", what, ok ? "done" : "FAILED", double(t.nsecsElapsed()) / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    timeUpgrade("new company, SQLite", Db::open(DbConnectionParams::sqlite(dir.filePath(QStringLiteral("c.db")))));
    const QString pg = qEnvironmentVariable("VELTO_TEST_PG");
    if (!pg.isEmpty()) {
        const DbConnectionParams admin = DbConnectionParams::fromPostgresKeywords(pg);
        {
            const Db a = Db::open(admin);
            a.exec(QStringLiteral("DROP DATABASE IF EXISTS velto_bench"));
            a.exec(QStringLiteral("CREATE DATABASE velto_bench"));
        }
        DbConnectionParams p = admin;
        p.database = QStringLiteral("velto_bench");
        {
            const Db db = Db::open(p);
            timeUpgrade("new company, PostgreSQL", db);
            timeUpgrade("second run, PostgreSQL", db);
        }
        Db::open(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS velto_bench WITH (FORCE)"));
    }
    return 0;
}
