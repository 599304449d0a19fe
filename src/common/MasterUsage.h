#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class Db;

// What the master deletes share: where a master may still be used, and how its rows are
// held while the delete decides.
namespace MasterUsage {

// One place where a master may be used: rows of `from` (a table and the condition on the
// master's key, with "%1" standing for the bound keys) and what the user is told then.
struct Check {
    QString from;
    QString message;
    QString title;  // empty: the application's own title
};

struct Refusal {
    QString message;
    QString title;
};

// "?, ?, ?" for the keys, and the keys as values to bind.
QString placeholders(const QList<qint32>& keys);
QVariantList values(const QList<qint32>& keys);

// Holds the master rows against other writers until the work ends. SQLite's write lock does
// that for the whole file already; on PostgreSQL a posting that moves the item's stock or the
// account's balance waits for it.
void holdRows(const Db& db, const QString& table, const QString& keyColumn, const QList<qint32>& keys);

// The first check that finds a row using one of `keys`.
std::optional<Refusal> firstUse(const Db& db, const QList<Check>& checks, const QList<qint32>& keys);

} // namespace MasterUsage
