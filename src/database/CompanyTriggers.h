#pragma once

#include "platform/Db.h"

// The triggers of the company database that keep stock and balances in step with the
// posting tables, written per engine. install() drops and creates them all, so it can run
// on every upgrade.
namespace CompanyTriggers {

QStringList names();
void install(const Db& db);

} // namespace CompanyTriggers
