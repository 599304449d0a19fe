#pragma once

#include <QString>

struct App;

// Deleting a stock item, a list of stock items, or a ledger account, for every window that
// offers a delete. Each asks the user first and checks the delete right; then, in one
// transaction on the company connection, it looks in every table that may still use the
// master and, only when none does, deletes the master with the rows that belong to it. A
// refusal is shown once and changes nothing; a database error rolls everything back and
// reaches the caller. A delete sets DataUpdated.
namespace Modulemetro {

// One item (`itemList` empty), or the items of `itemList`, "(12,15,17)" as the master list
// builds it, all or none; `itemID` and `itemName` are not used then. True when deleted. A
// list that is not a list of item numbers throws DbError and deletes nothing.
bool DeleteItems(App& app, qint32 itemID, const QString& itemName, const QString& itemList);

// One ledger account; the system's own accounts (code 12 and below) are never deleted.
bool DeleteAccount(App& app, qint32 acctCode, const QString& accountName);

} // namespace Modulemetro
