#pragma once

#include "database/SchemaModel.h"

#include <map>

// The schema description built into the program (the .schema files of the schema folder,
// compiled in as resources), parsed once.
namespace BuiltinSchema {

struct Description {
    std::map<SchemaModel::DatabaseKind, SchemaModel::Database> databases;
    QStringList errors;  // empty unless the description itself is broken
};

const Description& get();
const SchemaModel::Database& database(SchemaModel::DatabaseKind kind);

// Parses and checks description files from anywhere (the built-in set, or files being
// written); used by the checker tool.
Description parseFiles(const QStringList& paths);

} // namespace BuiltinSchema
