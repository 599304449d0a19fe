#pragma once

#include "platform/Db.h"

#include <QStringList>
#include <QTest>

// What must hold in a company's books after any posting, edit or deletion, checked against
// the database as it stands. Each check returns one line per violation, so a failing test
// shows what is out of step (VERIFY_BOOKS below prints them).
namespace BooksInvariants {

// Every check below.
QStringList check(const Db& db);

// Every voucher's ledger lines sum to zero.
QStringList unbalancedVouchers(const Db& db);
// Each godown row's on-hand quantity and packets equal the movements (GDLedgerInv through
// GDLedger) of its item, godown and batch; each item's totals equal the sums of its godown
// rows.
QStringList stockOutOfStep(const Db& db);
// Each account's Balance equals the sum of its ledger lines.
QStringList accountBalancesOutOfStep(const Db& db);
// Each godown line's open balance is its absolute quantity less what the lines settling it
// took; each godown row reserves the open balance of its reserving lines.
QStringList openBalancesOutOfStep(const Db& db);
// No unique voucher number is used twice.
QStringList repeatedVoucherNumbers(const Db& db);

} // namespace BooksInvariants

// Fails the running test with every violation listed.
#define VERIFY_BOOKS(db)                                                                  \
    do {                                                                                  \
        const QStringList violations_ = BooksInvariants::check(db);                       \
        QVERIFY2(violations_.isEmpty(), qPrintable(violations_.join(QLatin1Char('\n')))); \
    } while (false)
