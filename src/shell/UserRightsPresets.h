#pragma once

#include <QtGlobal>

struct App;

namespace Modulemetro {

// Rewrites the rights rows of user `userId` to the preset of user group `group`: 2 Guest,
// 3 Retail and 6 AcctInv (entries up to the group's own feature level), 4 Advance, 5
// AcctOnly, 8 Admin and 16 Super Admin (everything). Any other group changes nothing.
//
// Only the user's existing rows change: a menu entry he has no row for stays refused. The
// statements run as one unit of work on the company connection (a savepoint when the caller
// has work open there), so a failure throws DbError and leaves every row as it was.
void SetUserRights(App& app, quint8 group, qint32 userId);

} // namespace Modulemetro
