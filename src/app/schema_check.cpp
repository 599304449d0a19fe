// Checks schema description files: velto_schema_check [--sql sqlite|postgres] [FILE...].
// Without files it checks the description built into the program.
#include "database/BuiltinSchema.h"
#include "database/SchemaDdl.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString sqlFor;
    if (args.size() >= 2 && args[0] == u"--sql") {
        sqlFor = args[1];
        args = args.mid(2);
    }
    const BuiltinSchema::Description d = args.isEmpty() ? BuiltinSchema::get() : BuiltinSchema::parseFiles(args);
    for (const QString& e : d.errors)
        std::fprintf(stderr, "%s\n", qPrintable(e));

    int tables = 0, columns = 0, views = 0, seedRows = 0;
    for (const auto& [kind, db] : d.databases) {
        tables += int(db.tables.size());
        views += int(db.views.size());
        for (const auto& t : db.tables)
            columns += int(t.columns.size());
        for (const auto& s : db.seeds)
            seedRows += int(s.rows.size());
        if (!sqlFor.isEmpty()) {
            const SqlDialect dialect(sqlFor == u"postgres" ? DbKind::PostgreSQL : DbKind::SQLite);
            std::printf("-- %s\n", qPrintable(SchemaModel::kindName(kind)));
            for (const auto& t : db.tables) {
                std::printf("%s;\n", qPrintable(SchemaDdl::createTable(t, dialect, SchemaModel::kCurrentVersion)));
                for (const auto& ix : t.indexes)
                    std::printf("%s;\n", qPrintable(SchemaDdl::createIndex(t, ix, dialect)));
            }
            for (const auto& v : db.views)
                std::printf("%s;\n", qPrintable(SchemaDdl::createView(v, dialect)));
        }
    }
    std::fprintf(stderr, "%d tables, %d columns, %d views, %d seed rows, %lld errors\n", tables, columns, views,
                 seedRows, static_cast<long long>(d.errors.size()));
    return d.errors.isEmpty() ? 0 : 1;
}
