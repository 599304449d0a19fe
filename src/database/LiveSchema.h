#pragma once

#include "platform/Db.h"

#include <QMap>
#include <QSet>

// What a database holds now, read from the engine's own catalogue. Names come back in
// lower case, as PostgreSQL keeps them, so that both engines compare alike.
class LiveSchema final {
public:
    explicit LiveSchema(const Db& db);

    QSet<QString> tables() const;
    QSet<QString> views() const;
    // Column name -> the engine's type name, lower case ("integer", "numeric", "citext").
    QMap<QString, QString> columns(const QString& table) const;
    // Index names of one table (unique constraints included).
    QSet<QString> indexes(const QString& table) const;
    QSet<QString> triggers() const;
    // Foreign key names (PostgreSQL) or "table->referenced table" pairs (SQLite, which
    // keeps no names for them).
    QSet<QString> foreignKeys(const QString& table) const;

    // Reads every table's columns and indexes in one query each and answers columns() and
    // indexes() from that, for the upgrade, which asks about every table in turn. The
    // answers are as of this call.
    void preload();

private:
    Db m_db;
    bool m_preloaded = false;
    QMap<QString, QMap<QString, QString>> m_columns;
    QMap<QString, QSet<QString>> m_indexes;
};
