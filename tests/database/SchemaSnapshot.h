#pragma once

#include "database/LiveSchema.h"
#include "database/SchemaDdl.h"
#include "database/SchemaModel.h"
#include "database/SchemaUpgrader.h"
#include "platform/Db.h"

#include <QStringList>

// What a live database holds, as sorted lines, so two databases (or one before and after a
// run) compare with one QCOMPARE; and the differences between a live database and its
// description.
namespace SchemaSnapshot {

// The type name the engine reports for a described column.
inline QString liveType(const SchemaModel::Column& c, const SqlDialect& d)
{
    QString t = SchemaDdl::columnType(c, d).toLower();
    const qsizetype paren = t.indexOf(u'(');
    if (paren > 0)
        t = t.left(paren);
    if (d.isSQLite())
        return t.section(u' ', 0, 0);
    if (t == u"timestamp")
        return QStringLiteral("timestamp without time zone");
    return t;
}

inline QStringList structure(const Db& db)
{
    LiveSchema live(db);
    QStringList lines;
    for (const QString& t : live.tables()) {
        const auto cols = live.columns(t);
        for (auto it = cols.begin(); it != cols.end(); ++it)
            lines << QStringLiteral("column %1.%2 %3").arg(t, it.key(), it.value());
        for (const QString& ix : live.indexes(t))
            if (!ix.startsWith(QStringLiteral("sqlite_autoindex")))
                lines << QStringLiteral("index %1.%2").arg(t, ix);
        for (const QString& fk : live.foreignKeys(t))
            lines << QStringLiteral("foreign key %1.%2").arg(t, fk);
    }
    for (const QString& v : live.views())
        lines << QStringLiteral("view ") + v;
    for (const QString& tr : live.triggers())
        lines << QStringLiteral("trigger ") + tr;
    lines.sort();
    return lines;
}

inline QStringList rowCounts(const Db& db)
{
    QStringList lines;
    LiveSchema live(db);
    for (const QString& t : live.tables())
        lines << QStringLiteral("%1 %2").arg(t).arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + t).toLongLong());
    lines.sort();
    return lines;
}

// Every described table, column (with its type), index, view and seed row that the live
// database lacks; empty when it holds them all.
inline QStringList missing(const Db& db, const SchemaModel::Database& description)
{
    LiveSchema live(db);
    const SqlDialect& d = db.dialect();
    QStringList out;
    const QSet<QString> tables = live.tables();
    for (const SchemaModel::Table& t : description.tables) {
        if (!tables.contains(t.name.toLower())) {
            out << QStringLiteral("table ") + t.name;
            continue;
        }
        const auto cols = live.columns(t.name);
        for (const SchemaModel::Column& c : t.columns) {
            const QString have = cols.value(c.name.toLower());
            if (have.isEmpty())
                out << QStringLiteral("column %1.%2").arg(t.name, c.name);
            else if (have != liveType(c, d))
                out << QStringLiteral("column %1.%2 is %3, not %4").arg(t.name, c.name, have, liveType(c, d));
        }
        const QSet<QString> indexes = live.indexes(t.name);
        for (const SchemaModel::Index& ix : t.indexes)
            if (!indexes.contains(ix.name.toLower()))
                out << QStringLiteral("index %1.%2").arg(t.name, ix.name);
    }
    const QSet<QString> views = live.views();
    for (const SchemaModel::View& v : description.views) {
        if (!views.contains(v.name.toLower()))
            out << QStringLiteral("view ") + v.name;
        else
            db.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(v.name));
    }
    for (const SchemaModel::Seed& s : description.seeds) {
        const SchemaModel::Table* t = description.table(s.table);
        QStringList tests;
        for (const QString& k : s.keyColumns)
            tests << k + QStringLiteral(" = ?");
        for (const auto& row : s.rows) {
            QVariantList key;
            for (const QString& k : s.keyColumns)
                for (int i = 0; i < s.columns.size(); ++i)
                    if (s.columns[i].compare(k, Qt::CaseInsensitive) == 0)
                        key << seedVariant(row[size_t(i)], *t->column(k));
            if (!db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(s.table, tests.join(QStringLiteral(" AND "))), key))
                out << QStringLiteral("seed row of %1 with key %2").arg(s.table, key.first().toString());
        }
    }
    return out;
}

} // namespace SchemaSnapshot
