#pragma once

#include <QtGlobal>

class Db;

// The account groups a group report adds up: a group and every group below it, one code a row
// in `_SysRep` (FCode), which the report's queries join against. Each connection keeps a list
// of its own (a temporary `_SysRep` that stands in for the company's shared table on that
// connection), so two operators running group reports never mix their groups. A builder runs
// its queries on the connection it filled the list on.
namespace Modulemetro {

// Makes this connection's own `_SysRep` when it has none yet. A builder that writes the top
// group itself calls it first.
void OwnSysRep(const Db& db);

// The list for group `grCode`: emptied, then the group and its whole tree. A group that does
// not exist leaves the list as it was. Database errors reach the caller.
void FillSysRepGroup(const Db& db, qint32 grCode);

// Adds every group below `grCode`, whose level code is `matrix`: a direct sub-group stands
// under it (Act_Father) one level down (its Matrix is the group's plus 3). Each group comes
// before its own sub-groups, and a whole branch before the next sibling.
void AddSysRepSubGroups(const Db& db, qint32 grCode, qint16 matrix);

} // namespace Modulemetro
