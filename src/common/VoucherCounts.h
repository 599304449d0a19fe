#pragma once

#include <QDate>

class Db;

// How many vouchers of a type stand in a status: the counts of the company window's
// dashboard and task tiles.
namespace Modulemetro {

// The vouchers of type `defCode` with status `status` dated within the financial year: from
// the start of `fyFrom` to the end of `fyTo`, a voucher that carries a time of day on the
// year's last day included. A failing query throws DbError to the caller.
qint32 CountVouchByStatus(const Db& con, qint32 defCode, int status, const QDate& fyFrom, const QDate& fyTo);

// The same over every date the company database holds.
qint32 CountVouchByStatus(const Db& con, qint32 defCode, int status);

} // namespace Modulemetro
