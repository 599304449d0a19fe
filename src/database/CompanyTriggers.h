#pragma once

#include "platform/Db.h"

// The triggers of the company database that keep stock and balances in step with the
// posting tables, written per engine. install() drops and creates them all, so it can run
// on every upgrade.
namespace CompanyTriggers {

QStringList names();
void install(const Db& db);

// Inside the caller's transaction: the insert triggers of account lines, godown lines and
// stock movements stop firing until resumeAfterBatch, so a batch writer can do their work
// once per account and stock row. Everything else (the stock rows' totals on the items,
// reservations, updates and deletes) keeps firing. The caller resumes before its
// transaction ends; a rollback also restores them.
void suspendForBatch(const Db& db);
void resumeAfterBatch(const Db& db);

} // namespace CompanyTriggers
