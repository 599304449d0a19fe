#pragma once

#include "platform/Db.h"

#include <QStringList>
#include <QTest>

// What the readers of the account-group tree rely on, checked against the stored rows: a top
// group (Matrix 0) heads its own class and has no parent; every other group of a class lies
// under a group that exists, carries that group's Father, its Matrix + 3 and its Acct_type
// (or its own code, when it defines a type); no group is its own ancestor; and every account
// in a group carries the group's Acct_type. One line per violation.
namespace AccountGroupTreeCheck {

QStringList check(const Db& db);

} // namespace AccountGroupTreeCheck

#define VERIFY_GROUP_TREE(db)                                                              \
    do {                                                                                   \
        const QStringList violations_ = AccountGroupTreeCheck::check(db);                  \
        QVERIFY2(violations_.isEmpty(), qPrintable(violations_.join(QLatin1Char('\n')))); \
    } while (false)
