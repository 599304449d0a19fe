#pragma once

#include "database/SchemaModel.h"
#include "platform/Db.h"

// Brings a database to the description: creates missing tables, adds missing columns,
// foreign keys and indexes, creates the views anew and inserts missing seed rows. Every step
// looks before it acts, so running it again changes nothing. It runs on the caller's
// connection and inside the caller's transaction, if any.
class SchemaUpgrader final {
public:
    SchemaUpgrader(const Db& db, const SchemaModel::Database& schema);

    void apply(int version = SchemaModel::kCurrentVersion);

    // The DDL statements the last apply() ran, in order.
    const QStringList& executed() const { return m_executed; }

private:
    void run(const QString& sql);
    void ensureExtensions();
    void ensureTables(int version);
    void ensureIndexes(int version);
    void ensureViews(int version);
    void ensureSeeds(int version);
    void insertSeed(const SchemaModel::Seed& seed, const SchemaModel::Table& table);

    Db m_db;
    const SchemaModel::Database& m_schema;
    QStringList m_executed;
};

// A seed value as the engine should get it for a column of this type.
QVariant seedVariant(const std::optional<QString>& value, const SchemaModel::Column& column);
