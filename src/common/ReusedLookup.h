#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>

class Db;

// Statements that run once for every entry, line or item of an import, through the ones a
// connection keeps prepared (Db::reusedQuery). Each answer is read and let go at once, so the
// same statement may run again while the caller still uses it (an entry that looks up its
// parent with the statement that found it).
namespace ReusedLookup {

// The first row; nullopt when there is none.
std::optional<QSqlRecord> firstRow(const Db& db, const QString& sql, const QVariantList& params = {});
// The first column of the first row; an invalid QVariant when there is no row.
QVariant firstValue(const Db& db, const QString& sql, const QVariantList& params = {});
// A statement without rows to read.
void run(const Db& db, const QString& sql, const QVariantList& params = {});

} // namespace ReusedLookup
