#pragma once

#include "database/SchemaModel.h"

#include <map>

// Reads the schema description files into SchemaModel structures, collecting every error
// with its file and line instead of stopping at the first.
class SchemaParser final {
public:
    void parse(const QString& text, const QString& fileName);
    // Checks what only the whole description can tell: seed columns that exist in their
    // table, foreign keys that point somewhere, names used twice across files.
    void validate();

    const QStringList& errors() const { return m_errors; }
    std::map<SchemaModel::DatabaseKind, SchemaModel::Database>& databases() { return m_databases; }

private:
    enum class Block { None, Table, View, Seed };

    void error(const QString& message);
    void startTable(const QStringList& tokens);
    void tableLine(const QStringList& tokens);
    void columnLine(const QStringList& tokens);
    void startView(const QStringList& tokens);
    void viewLine(const QString& raw);
    void startSeed(const QStringList& tokens);
    void seedLine(const QString& raw);
    void endBlock();
    std::optional<int> sinceOption(const QStringList& tokens, qsizetype& i);
    SchemaModel::Database& current();

    std::map<SchemaModel::DatabaseKind, SchemaModel::Database> m_databases;
    std::optional<SchemaModel::DatabaseKind> m_kind;
    QStringList m_errors;
    QString m_file;
    int m_line = 0;
    Block m_block = Block::None;
    SchemaModel::Table m_table;
    SchemaModel::View m_view;
    QString* m_viewTarget = nullptr;
    SchemaModel::Seed m_seed;
    bool m_seedHeaderRead = false;
};
