#pragma once

#include <QString>

class Db;

namespace Modulemetro {

// The print set-up row a printout gets when it has none yet, for the printouts that come
// with a layout of their own ("Accounts_All", the print of every master list): inserted,
// shared by every user, with margins of 0.5. False, inserting nothing, for any other name.
bool AddDefaultPrnSetup(const Db& company, const QString& repName);

} // namespace Modulemetro
