#include "database/SchemaModel.h"

namespace SchemaModel {

bool Column::isNumeric() const
{
    switch (type) {
    case ColumnType::Identity:
    case ColumnType::Int:
    case ColumnType::SmallInt:
    case ColumnType::TinyInt:
    case ColumnType::BigInt:
    case ColumnType::Bit:
    case ColumnType::Money:
    case ColumnType::Numeric:
    case ColumnType::Float:
    case ColumnType::Real:
        return true;
    default:
        return false;
    }
}

const Column* Table::column(const QString& n) const
{
    for (const Column& c : columns)
        if (c.name.compare(n, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const Column* Table::identity() const
{
    for (const Column& c : columns)
        if (c.type == ColumnType::Identity)
            return &c;
    return nullptr;
}

const Table* Database::table(const QString& n) const
{
    for (const Table& t : tables)
        if (t.name.compare(n, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString kindName(DatabaseKind kind)
{
    switch (kind) {
    case DatabaseKind::Company: return QStringLiteral("company");
    case DatabaseKind::Catalogue: return QStringLiteral("catalogue");
    case DatabaseKind::Template: return QStringLiteral("template");
    case DatabaseKind::Scratch: return QStringLiteral("scratch");
    case DatabaseKind::Transfer: return QStringLiteral("transfer");
    }
    return QString();
}

std::optional<DatabaseKind> kindFromName(const QString& name)
{
    for (DatabaseKind k : {DatabaseKind::Company, DatabaseKind::Catalogue, DatabaseKind::Template,
                           DatabaseKind::Scratch, DatabaseKind::Transfer})
        if (kindName(k) == name)
            return k;
    return std::nullopt;
}

} // namespace SchemaModel
