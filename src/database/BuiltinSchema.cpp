#include "database/BuiltinSchema.h"

#include "database/SchemaParser.h"

#include <QDir>
#include <QFile>

namespace BuiltinSchema {

Description parseFiles(const QStringList& paths)
{
    SchemaParser parser;
    QStringList errors;
    for (const QString& path : paths) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            errors << QStringLiteral("%1: cannot be read").arg(path);
            continue;
        }
        parser.parse(QString::fromUtf8(f.readAll()), QFileInfo(path).fileName());
    }
    parser.validate();
    Description d;
    d.databases = std::move(parser.databases());
    d.errors = errors + parser.errors();
    return d;
}

const Description& get()
{
    static const Description description = [] {
        QStringList paths;
        const QDir dir(QStringLiteral(":/schema"));
        for (const QString& name : dir.entryList({QStringLiteral("*.schema")}, QDir::Files, QDir::Name))
            paths << dir.filePath(name);
        return parseFiles(paths);
    }();
    return description;
}

const SchemaModel::Database& database(SchemaModel::DatabaseKind kind)
{
    static const SchemaModel::Database empty;
    const auto& dbs = get().databases;
    const auto it = dbs.find(kind);
    return it == dbs.end() ? empty : it->second;
}

} // namespace BuiltinSchema
