#pragma once

#include "database/SchemaModel.h"
#include "platform/SqlDialect.h"

// The statements that create the described objects on one engine. Names are written
// unquoted: the description only holds plain identifiers that neither engine reserves.
namespace SchemaDdl {

QString columnType(const SchemaModel::Column& column, const SqlDialect& dialect);
// "Name TYPE [NOT NULL] [DEFAULT x]"; for an added column SQLite needs a constant default.
QString columnDefinition(const SchemaModel::Column& column, const SqlDialect& dialect, bool added);
// The table with the columns that arrived by `version`. On SQLite its foreign keys go with
// it (the engine cannot add them later); on PostgreSQL they follow as constraints.
QString createTable(const SchemaModel::Table& table, const SqlDialect& dialect, int version);
QString addColumn(const SchemaModel::Table& table, const SchemaModel::Column& column, const SqlDialect& dialect);
QString addForeignKey(const SchemaModel::Table& table, const SchemaModel::ForeignKey& fk);
QString createIndex(const SchemaModel::Table& table, const SchemaModel::Index& index, const SqlDialect& dialect);
QString dropIndex(const QString& table, const QString& index, const SqlDialect& dialect);
QString viewSql(const SchemaModel::View& view, const SqlDialect& dialect);
QString createView(const SchemaModel::View& view, const SqlDialect& dialect);
QString dropView(const QString& name, const SqlDialect& dialect);

} // namespace SchemaDdl
