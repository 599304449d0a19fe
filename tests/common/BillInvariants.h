#pragma once

#include "platform/Currency.h"
#include "platform/Db.h"

#include <QHash>
#include <QStringList>
#include <QTest>

// What must hold of the bill-by-bill references after any save, edit or removal, recomputed
// from the rows as they stand: each bill's Balance is its Amount plus the amounts of the
// settlements that name it; every other reference keeps no Balance; a settlement that is not
// post-dated names a bill of its own account; an unallocated amount names nothing.
namespace BillInvariants {

inline QStringList check(const Db& db)
{
    struct Row {
        qint32 account;
        QString ref;
        qint32 link;
        Currency amount;
        Currency balance;
        Currency pdc;
    };
    QHash<qint32, Row> rows;
    DbQuery q = db.query(QStringLiteral("SELECT ByBID, Acct_Code, Ref, Link_ID, Amount, Balance, PDCAmt FROM BillbyBill"));
    while (q.next())
        rows.insert(q.value(0).toInt(),
                    {q.value(1).toInt(), q.text(2), q.value(3).toInt(), q.currency(4), q.currency(5), q.currency(6)});

    auto isBill = [](const QString& ref) { return ref == u"New Ref" || ref == u"Advance"; };
    QHash<qint32, Currency> settled;
    QStringList faults;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const Row& r = it.value();
        if (r.ref == u"Agst Ref") {
            if (r.pdc.isZero()) {
                const auto bill = rows.constFind(r.link);
                if (bill == rows.cend() || !isBill(bill->ref) || bill->account != r.account)
                    faults << QStringLiteral("settlement %1 names %2, which is no bill of its account")
                                  .arg(it.key())
                                  .arg(r.link);
            }
            settled[r.link] += r.amount;
        } else if (!isBill(r.ref) && r.link != -1) {
            faults << QStringLiteral("unallocated %1 links %2").arg(it.key()).arg(r.link);
        } else if (isBill(r.ref) && r.link != 0) {
            faults << QStringLiteral("bill %1 links %2").arg(it.key()).arg(r.link);
        }
    }
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const Row& r = it.value();
        const Currency expected = isBill(r.ref) ? r.amount + settled.value(it.key()) : Currency();
        if (r.balance != expected)
            faults << QStringLiteral("%1 %2: Balance %3, recomputed %4")
                          .arg(r.ref)
                          .arg(it.key())
                          .arg(r.balance.toString(), expected.toString());
    }
    return faults;
}

} // namespace BillInvariants

#define VERIFY_BILLS(db)                                                                   \
    do {                                                                                   \
        const QStringList billFaults_ = BillInvariants::check(db);                         \
        QVERIFY2(billFaults_.isEmpty(), qPrintable(billFaults_.join(QLatin1Char('\n'))));  \
    } while (false)
