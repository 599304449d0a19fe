#pragma once

#include "platform/Db.h"

#include <QList>
#include <QVariantList>

#include <vector>

// Inserts rows of `columns` (a comma-separated list of constant names) into `table`, many
// rows per statement, and returns the new keys of `keyColumn` in the order of `rows`. The
// statements come in a few fixed sizes, so each is prepared once per connection and run
// again; no statement comes near either engine's limit of bound values.
QList<int> insertRowsReturningKeys(const Db& db, const QString& table, const QString& columns,
                                   const QString& keyColumn, const std::vector<QVariantList>& rows);

// The same without keys (tables whose rows nothing refers to).
void insertRows(const Db& db, const QString& table, const QString& columns, const std::vector<QVariantList>& rows);
