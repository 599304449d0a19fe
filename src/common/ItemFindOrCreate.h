#pragma once

#include <QSqlRecord>

#include <optional>

struct App;
class Db;

namespace Modulemetro {

// Which item of a target database is the item of a source row (the source's Items columns),
// for the importers and the carrying of balances. It is found by item code or by name, as the
// company picks its items (PopItemsByCode); found, with `bUpdMRP` its MRP becomes the
// source's where both have one and they differ. Missing, it is 0 without `bCreate`; with it,
// the item is made from the source's fields, its stock groups, category, unit, duty rate and
// colour carried over by name and its HSN entry copied when the target lacks it, unless its
// other key (the name when items go by code, else the code) belongs to another item: that is
// refused with "Duplicate!" and gives 0.
//
// One call is one unit of work on the target connection (a savepoint inside the caller's
// transaction), written whole or not at all. nullopt after a failure, which has been shown.
std::optional<qint32> GetOrCreateItem(App& app, const Db& dstCon, const Db& srcCon, const QSqlRecord& rsSrcItem,
                                      bool bCreate, bool bUpdMRP);

} // namespace Modulemetro
