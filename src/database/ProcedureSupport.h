#pragma once

#include "platform/Db.h"

#include <QDate>
#include <QDateTime>

// Small helpers shared by the company procedures (PostingProcedures, MasterProcedures,
// StockProcedures) and triggers: how a missing date is bound, how a text is fitted to its
// column, how batches compare, and how an insert hands back its new key.
namespace ProcedureSupport {

// A date the caller left empty goes to the database as NULL.
inline QVariant dateOrNull(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

inline QVariant dateOrNull(const QDateTime& dateTime)
{
    return dateTime.isValid() ? QVariant(dateTime) : QVariant();
}

// Texts are cut to the width of the column they are stored in, as a declared parameter of
// that width always did; the engines here would otherwise keep any length. A text the caller
// left alone is stored empty, never as NULL: many text columns take no NULL.
inline QString fit(const QString& text, int width)
{
    return text.isNull() ? QStringLiteral("") : text.left(width);
}

// A batch as stock rows compare it: a NULL batch counts as empty and letter case does not
// count. SQLite loses the column's NOCASE through COALESCE, so it is said again there.
inline QString batchOf(const QString& column, const SqlDialect& dialect)
{
    return QStringLiteral("COALESCE(%1, '')%2").arg(column, dialect.isSQLite() ? QStringLiteral(" COLLATE NOCASE") : QString());
}

// The same comparison written so that an index ending in the batch column serves it whole:
// the column compared as it stands (its own collation keeps letter case out), a NULL batch
// matching only the empty one. `value` is an expression that is never NULL.
inline QString sameBatch(const QString& column, const QString& value)
{
    return QStringLiteral("(%1 = %2 OR (%1 IS NULL AND %2 = ''))").arg(column, value);
}

// Runs an INSERT ... RETURNING <key> and gives back the new key.
int insertReturningKey(const Db& db, const QString& insert, const QString& keyColumn,
                       const QVariantList& values);

// The shape of every saving procedure: key 0 inserts a row of `columns` (a comma-separated
// list of constant names) with `values` and returns the new key; any other key updates the
// row with that key and returns it. The extras are written on insert only, or on update only.
struct RowExtras {
    QString insertColumns;
    QVariantList insertValues;
    QString updateAssignments;  // "EditBy = ?, SyncStatus = 0"
    QVariantList updateValues;
};
int saveRow(const Db& db, const QString& table, const QString& keyColumn, int key,
            const QString& columns, const QVariantList& values, const RowExtras& extras = {});

} // namespace ProcedureSupport
