#pragma once

#include <QString>

class Db;
class Grid;
class Ui;
struct Session;

// A user's own column widths of a list or report grid, kept in RepWidth under the report
// name and his login name: columns C0 to C39.
namespace Modulemetro {

// Gives every column that shows the width he saved; hidden columns stay hidden. True when
// he has saved widths for the report. A failing read changes nothing.
bool LoadRepWidth(const Session& session, const Db& con, Grid& grid, const QString& repName);

// Saves the grid's widths for him (a width of 30 twips or less as 0) and says "Setting
// Saved."; a failure is described instead.
void SaveRepWidth(const Session& session, Ui& ui, const Grid& grid, const QString& repName);

// Forgets his widths for the report and says "Setting Removed.".
void DelRepWidth(const Session& session, Ui& ui, const QString& repName);

} // namespace Modulemetro
