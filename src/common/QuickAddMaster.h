#pragma once

#include "platform/ListBox.h"

#include <QString>

struct App;

namespace Modulemetro {

// Creates a unit, stock group, stock category, colour, size, HSN code or transporter on the
// spot, from the field of a master form that lacks it: the field's caption says which (the
// first of those words it contains, in that order, in any case). The user types the name;
// the new entry joins the list, carrying its key. Answers the key, or 0 when nothing was
// made: a caption naming none of them, an empty answer or Cancel, or a unit shorter than 3
// characters (which is refused with a message). An entry that exists already is refused by
// the database: its DbError reaches the caller, as every other database error does.
qint32 QuickAddMaster(App& app, const QString& caption, ListBox& list, const QString& defaultText);

} // namespace Modulemetro
