#pragma once

#include <QString>

struct App;

// What the logged-in user may do on a menu entry, from his rows of USER_RIGHTS as the view
// get_UserRights shows them with the user and the entry.
namespace Modulemetro {

// True when the current user holds `right` ("is_View", "is_Save", "is_Update", "is_Delete",
// "Is_Print"; any case) on menu entry `mmid`. Entries 5003-9999 and below 0 are open to all;
// 5001 and 5002 stand for 2057 and 2058. No rights row, a hidden entry (Dsp 0) or a right
// that is not "Y" refuses; a delete needs the save and edit rights too.
bool ChkUserRight(App& app, qint32 mmid, const QString& right);

// Makes the rights view when the company database lacks it; one that exists is left alone.
void CreateRightsView(App& app);

} // namespace Modulemetro
