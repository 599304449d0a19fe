#pragma once

#include "platform/ListBox.h"

class Db;

namespace Modulemetro {

// The units an item line may be entered in: the main unit's name, then the name of every unit
// that a unit conversion of the main unit leads to, in the order the conversions were made.
// A main unit without conversions lists itself alone. Database errors reach the caller.
void FillAltUnits(const Db& company, qint32 mainUnitID, ListBox& list);

} // namespace Modulemetro
