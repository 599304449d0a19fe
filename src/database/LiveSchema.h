#pragma once

#include "Db.h"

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

private:
    Db m_db;
};
