#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The parsed schema description (see schema/README.md): what tables, views and seed rows
// each of the program's databases holds, and the schema version each one arrived in.
namespace SchemaModel {

// The schema version this program brings every company database to.
constexpr int kCurrentVersion = 179;

enum class DatabaseKind { Company, Catalogue, Template, Scratch, Transfer };

enum class ColumnType {
    Identity, Int, SmallInt, TinyInt, BigInt, Bit, Money, Numeric, Float, Real, Text, Memo,
    Date, DateTime, Blob,
};

enum class DefaultKind { None, Number, Text, Today, Now, Null };

struct Column {
    QString name;
    ColumnType type = ColumnType::Int;
    int length = 0;     // text(n)
    int precision = 0;  // numeric(p,s)
    int scale = 0;
    bool notNull = false;
    bool primaryKey = false;  // a one-column key declared on the column itself
    DefaultKind defaultKind = DefaultKind::None;
    QString defaultValue;     // the number or the text of Number and Text defaults
    int since = 1;
    bool isNumeric() const;
    bool isText() const { return type == ColumnType::Text || type == ColumnType::Memo; }
};

struct Index {
    QString name;
    QStringList columns;
    QStringList included;  // carried in the index beside the key, for covering reads
    bool unique = false;
    int since = 1;
};

struct ForeignKey {
    QString name;
    QStringList columns;
    QString refTable;
    QStringList refColumns;
    bool cascadeDelete = false;
    int since = 1;
};

struct Table {
    QString name;
    int since = 1;
    std::vector<Column> columns;
    QStringList primaryKey;
    std::vector<Index> indexes;  // unique constraints are unique indexes of their name
    std::vector<ForeignKey> foreignKeys;
    QString file;
    int line = 0;

    const Column* column(const QString& name) const;
    const Column* identity() const;
};

struct View {
    QString name;
    int since = 1;
    QString sql;          // for both engines
    QString sqliteSql;    // engine-specific forms, when given
    QString postgresSql;
    QString file;
    int line = 0;
};

struct Seed {
    QString table;
    QStringList keyColumns;
    QStringList columns;
    // One entry per row; a value of std::nullopt is NULL.
    std::vector<std::vector<std::optional<QString>>> rows;
    int since = 1;
    QString file;
    int line = 0;
};

struct Database {
    DatabaseKind kind = DatabaseKind::Company;
    std::vector<Table> tables;
    std::vector<View> views;
    std::vector<Seed> seeds;

    const Table* table(const QString& name) const;
};

QString kindName(DatabaseKind kind);
std::optional<DatabaseKind> kindFromName(const QString& name);

} // namespace SchemaModel
