#pragma once

#include <QString>

class Db;
struct Session;

// The small read-only questions that masters, vouchers and reports ask everywhere: a row's id
// by its text, one column of a row by its id, and the Reference entries by kind and name.
// Table and column names come from the calling code and must name a real table and column;
// values are always bound. "No such row" is an answer (0 or an empty text); a failure never
// is: a name that is not a table or column, a closed connection or any other database error
// throws DbError.
namespace Modulemetro {

// The first column (the key) of the row of `table` whose `column` equals `value` and, when
// `column2` is not empty, whose `column2` equals `value2`; the row with the lowest key when
// several match; 0 when none does. Values compare as the columns do, without regard to case.
// Runs on the company connection.
qint32 GetIDByText(const Session& session, const QString& column, const QString& value, const QString& table,
                   const QString& column2 = {}, const QString& value2 = {});

// `wanted` of the row of `table` whose `keyColumn` equals `key`, as text: numbers in their
// shortest decimal form, dates as yyyy-MM-dd (with " hh:mm:ss" for a date and time); empty
// when there is no such row or the value is NULL.
QString GetFieldValue(const Db& con, qint32 key, const QString& keyColumn, const QString& table,
                      const QString& wanted);

// The Ref_ID of the Reference entry of kind `ref` named `particular`; 0 when there is none.
qint32 GetRefID(const QString& particular, const QString& ref, const Db& con);

// The name of a Reference entry, on the company connection; empty for id 0 (without asking
// the database) and for an id no entry has.
QString GetRefParticular(const Session& session, qint32 refId);

// Whether a godown, stock group or stock category is still in use (by stock, vouchers, items
// or entries under it), on the company connection. Any other kind counts as in use.
bool IsActiveRef(const Session& session, qint32 refId, const QString& ref);

} // namespace Modulemetro
