#pragma once

#include <QSqlRecord>

class Db;
class Ui;

namespace Modulemetro {

// Which account of a target database is the account of a source row (the source's Accounts
// columns), for the import of vouchers from another database: the account of that name; else
// 0 without `bCreate`; else a new account made as a copy of the source's, with its account
// group, agent, GST type, transporters and detail row, every key of the source turned into
// the target's. A group the target lacks is made under the target's group of its parent's
// name (made first when missing too); an agent or a shipping account the target lacks is
// left out, never made.
//
// One call is one unit of work on the target connection (a savepoint inside the caller's
// transaction), written whole or not at all. Database errors reach the caller (DbError), as
// does a copy the target refuses, after the Reference saver has shown why.
qint32 GetOrCreateAccount(Ui& ui, const Db& dstCon, const Db& srcCon, const QSqlRecord& rsSrcAcct, bool bCreate);

} // namespace Modulemetro
