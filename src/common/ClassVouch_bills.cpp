#include "common/ClassVouch.h"

#include "common/NumberFormat.h"
#include "platform/Db.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"

#include <QSet>

#include <cstdlib>
#include <limits>

// Bills move only by relative updates (Balance = Balance + x) inside the caller's
// transaction, so two operators settling one bill both count and no balance is ever written
// from a value read earlier. After every operation each bill's Balance equals its Amount plus
// the amounts of the settlements that name it.

namespace {

const QString kNewRef = QStringLiteral("New Ref");
const QString kAgstRef = QStringLiteral("Agst Ref");
const QString kAdvance = QStringLiteral("Advance");

// Text columns of the table are never NULL.
QString text(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

bool isBill(const QString& ref)
{
    return ref == kNewRef || ref == kAdvance;
}

// The grid's columns.
enum { kColRef = 0, kColDescription = 1, kColCreditDays = 2, kColAmount = 3, kColDrCr = 4 };

// Credit days as the operator typed them, without sign, halves to the even neighbour; a
// number beyond a small integer is refused as it always was.
int creditDays(const QString& text)
{
    const std::optional<qint64> days =
        Modulemetro::ReadNumber(text).toScaled(0, RoundingMode::HalfEven);
    if (!days || std::llabs(*days) > 32767)
        throw DbError(QStringLiteral("6"), QStringLiteral("Overflow"));
    return int(std::llabs(*days));
}

// The settled bill's ByBID from the link list; 0 when the item is empty or no number.
qint32 linkOf(const ListBox& links, int row)
{
    const std::optional<qint64> id =
        Modulemetro::ReadNumber(links.List(row)).toScaled(0, RoundingMode::TowardZero);
    return id && *id > 0 && *id <= std::numeric_limits<qint32>::max() ? qint32(*id) : 0;
}

struct StoredRef {
    qint32 id = 0;
    QString ref;
    qint32 link = 0;
    Currency amount;
};

QList<StoredRef> storedRefs(const Db& db, qint32 intrLink, qint32 acctCode)
{
    QList<StoredRef> refs;
    DbQuery q = db.query(acctCode == 0
                             ? QStringLiteral("SELECT ByBID, Ref, Link_ID, Amount FROM BillbyBill "
                                              "WHERE Intr_Link = ? ORDER BY ByBID")
                             : QStringLiteral("SELECT ByBID, Ref, Link_ID, Amount FROM BillbyBill "
                                              "WHERE Intr_Link = ? AND Acct_Code = ? ORDER BY ByBID"),
                         acctCode == 0 ? QVariantList{intrLink} : QVariantList{intrLink, acctCode});
    while (q.next())
        refs.append({q.value(0).toInt(), q.text(1), q.value(2).toInt(), q.currency(3)});
    return refs;
}

// The reference as it stands now in this transaction (an earlier step may have turned a
// settlement into a bill of its own).
StoredRef currentRef(const Db& db, qint32 byBid)
{
    DbQuery& q = db.reusedQuery(QStringLiteral("SELECT ByBID, Ref, Link_ID, Amount FROM BillbyBill WHERE ByBID = ?"),
                                {byBid});
    StoredRef r;
    if (q.next())
        r = {q.value(0).toInt(), q.text(1), q.value(2).toInt(), q.currency(3)};
    q.finish();
    return r;
}

void deleteRefs(const Db& db, const QList<qint32>& ids)
{
    if (ids.isEmpty())
        return;
    QStringList marks;
    QVariantList values;
    for (qint32 id : ids) {
        marks << QStringLiteral("?");
        values << id;
    }
    db.exec(QStringLiteral("DELETE FROM BillbyBill WHERE ByBID IN (%1)").arg(marks.join(u',')), values);
}

// What one grid row writes.
struct RefRow {
    QString ref;
    QString description;
    QDate dueDate;
    qint32 link = 0;
    Currency amount;
    Currency balance;
    Currency pdcAmount;
};

void insertRef(const Db& db, const ClassVouch::BillAllocation& a, const RefRow& r)
{
    db.reusedQuery(QStringLiteral("INSERT INTO BillbyBill (Acct_Code, Intr_Link, Vouch_Date, DefCode, F1, Ref, "
                                  "Description, DueDate, Link_ID, Amount, Balance, PDCAmt) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {a.AcctCode, a.IntrLink, a.VDate, a.DefCode, text(a.VNo), r.ref, text(r.description), r.dueDate, r.link,
                    r.amount.toVariant(), r.balance.toVariant(), r.pdcAmount.toVariant()});
}

// A kept bill keeps what was settled of it: its Balance moves by the change of its Amount,
// computed by the database from the row as it stands.
void updateKeptBill(const Db& db, const ClassVouch::BillAllocation& a, qint32 byBid, const RefRow& r)
{
    db.reusedQuery(QStringLiteral("UPDATE BillbyBill SET Acct_Code = ?, Vouch_Date = ?, DefCode = ?, F1 = ?, Ref = ?, "
                                  "Description = ?, DueDate = ?, Link_ID = 0, Balance = Balance + ? - Amount, "
                                  "Amount = ?, PDCAmt = 0 WHERE ByBID = ?"),
                   {a.AcctCode, a.VDate, a.DefCode, text(a.VNo), r.ref, text(r.description), r.dueDate, r.amount.toVariant(),
                    r.amount.toVariant(), byBid});
}

void updateKeptRef(const Db& db, const ClassVouch::BillAllocation& a, qint32 byBid, const RefRow& r)
{
    db.reusedQuery(QStringLiteral("UPDATE BillbyBill SET Acct_Code = ?, Vouch_Date = ?, DefCode = ?, F1 = ?, Ref = ?, "
                                  "Description = ?, DueDate = ?, Link_ID = ?, Balance = ?, Amount = ?, PDCAmt = 0 "
                                  "WHERE ByBID = ?"),
                   {a.AcctCode, a.VDate, a.DefCode, text(a.VNo), r.ref, text(r.description), r.dueDate, r.link,
                    r.balance.toVariant(), r.amount.toVariant(), byBid});
}

// The first data row loaded from the stored reference `byBid`, or 0.
int rowOf(const Grid& grid, qint32 byBid)
{
    for (int row = 1; row < grid.Rows(); ++row) {
        if (grid.RowData(row) == byBid)
            return row;
    }
    return 0;
}

} // namespace

void ClassVouch::SaveBillByBill(const Db& lCon, Grid& CMSF, const ListBox& ClstLink, const BillAllocation& alloc)
{
    // Stored references whose row left the grid or changed kind are undone and deleted; the
    // others are kept and rewritten below. A post-dated save rewrites every one.
    QSet<qint32> kept;
    QList<qint32> gone;
    for (const StoredRef& s : storedRefs(lCon, alloc.IntrLink, alloc.AcctCode)) {
        const int row = alloc.PDC ? 0 : rowOf(CMSF, s.id);
        if (row == 0 || CMSF.TextMatrix(row, kColRef) != s.ref) {
            UpdBillByBillRecord(lCon, s.id, s.link, s.ref, s.amount);
            gone.append(s.id);
        } else {
            kept.insert(s.id);
        }
    }
    deleteRefs(lCon, gone);

    for (int i = 1; i < CMSF.Rows(); ++i) {
        const QString kind = CMSF.TextMatrix(i, kColRef);
        if (kind.isEmpty())
            continue;
        // Only this voucher's own references of this account are written over; a row naming
        // any other ByBID is stored as a new reference.
        const qint32 target = CMSF.RowData(i) >= 1 && kept.contains(qint32(CMSF.RowData(i))) ? qint32(CMSF.RowData(i)) : 0;

        if (kind == kNewRef && !alloc.OldVNo.isEmpty() && alloc.VNo != alloc.OldVNo
            && CMSF.TextMatrix(i, kColDescription) == alloc.OldVNo)
            CMSF.setTextMatrix(i, kColDescription, alloc.VNo);

        RefRow r;
        r.ref = kind;
        r.description = CMSF.TextMatrix(i, kColDescription);
        r.dueDate = alloc.VDate;
        const int days = creditDays(CMSF.TextMatrix(i, kColCreditDays));
        Currency a = Modulemetro::ValNoCommaAmt(CMSF.TextMatrix(i, kColAmount));
        if (CMSF.TextMatrix(i, kColDrCr) == QStringLiteral("Cr"))
            a = -a;

        if (alloc.PDC) {
            if (isBill(kind)) {
                r.dueDate = alloc.VDate.addDays(days);
            } else if (kind == kAgstRef) {
                r.link = linkOf(ClstLink, i);
                if (r.link == 0)
                    r.ref = kNewRef;
                if (alloc.ChequeDate.isValid() && alloc.ChequeDate > alloc.VDate)
                    r.dueDate = alloc.ChequeDate;
            } else {
                r.link = -1;
            }
            r.pdcAmount = a;
            insertRef(lCon, alloc, r);
            continue;
        }

        r.amount = a;
        if (isBill(kind)) {
            r.dueDate = alloc.VDate.addDays(days);
            r.balance = a;
            if (target != 0) {
                updateKeptBill(lCon, alloc, target, r);
                continue;
            }
        } else if (kind == kAgstRef) {
            const qint32 wanted = linkOf(ClstLink, i);
            const StoredRef now = target != 0 ? currentRef(lCon, target) : StoredRef{};
            const bool unchanged = target != 0 && now.ref == kAgstRef && now.link == wanted && now.amount == a;
            if (unchanged) {
                r.link = now.link;
            } else {
                if (target != 0)
                    UpdBillByBillRecord(lCon, now.id, now.link, now.ref, now.amount);
                r.link = AddBackBillBalance(lCon, wanted, a, alloc.AcctCode);
                if (r.link == 0) {
                    r.ref = kNewRef;
                    r.balance = a;
                }
            }
        } else {
            r.link = -1;
        }
        if (target != 0)
            updateKeptRef(lCon, alloc, target, r);
        else
            insertRef(lCon, alloc, r);
    }
}

void ClassVouch::SaveBillbyBillDefault(const Db& lCon, const DefaultBillRef& ref)
{
    if (ref.IntrLink != 0) {
        const QList<StoredRef> old = storedRefs(lCon, ref.IntrLink, ref.AcctCode);
        for (const StoredRef& s : old)
            UpdBillByBillRecord(lCon, s.id, s.link, s.ref, s.amount);
        QList<qint32> ids;
        for (const StoredRef& s : old)
            ids.append(s.id);
        deleteRefs(lCon, ids);
    }
    if (ref.Amount.isZero())
        return;
    const Currency amount = ref.PDC ? Currency() : ref.Amount;
    const Currency pdc = ref.PDC ? ref.Amount : Currency();
    lCon.reusedQuery(QStringLiteral("INSERT INTO BillbyBill (Acct_Code, Intr_Link, Vouch_Date, DefCode, F1, Ref, "
                                    "Description, DueDate, Link_ID, Amount, Balance, PDCAmt) "
                                    "VALUES (?, ?, ?, ?, ?, 'On Account', '', ?, -1, ?, 0, ?)"),
                     {ref.AcctCode, ref.IntrLink, ref.VDate, ref.DefCode, text(ref.VNo), ref.DueDate, amount.toVariant(),
                      pdc.toVariant()});
}

void ClassVouch::UpdBillByBillRecord(const Db& lCon, qint32 lByBID, qint32 lLnkID, const QString& sRef, Currency cBAmt)
{
    if (isBill(sRef)) {
        // Its settlements become bills of their own, open for what they were.
        lCon.reusedQuery(QStringLiteral("UPDATE BillbyBill SET Balance = Amount, Link_ID = 0, Ref = 'New Ref' "
                                        "WHERE Link_ID = ? AND Ref = 'Agst Ref'"),
                         {lByBID});
    } else if (sRef == kAgstRef && lLnkID > 0) {
        lCon.reusedQuery(QStringLiteral("UPDATE BillbyBill SET Balance = Balance - ? WHERE ByBID = ?"),
                         {cBAmt.toVariant(), lLnkID});
    }
}

qint32 ClassVouch::AddBackBillBalance(const Db& lCon, qint32 byBid, Currency amount, qint32 acctCode)
{
    if (byBid <= 0)
        return 0;
    // Only a bill takes a settlement: one made against another settlement or an unallocated
    // amount would leave a Balance where none belongs.
    const int changed =
        acctCode == 0
            ? lCon.exec(QStringLiteral("UPDATE BillbyBill SET Balance = Balance + ? "
                                       "WHERE ByBID = ? AND Ref IN ('New Ref', 'Advance')"),
                        {amount.toVariant(), byBid})
            : lCon.exec(QStringLiteral("UPDATE BillbyBill SET Balance = Balance + ? "
                                       "WHERE ByBID = ? AND Acct_Code = ? AND Ref IN ('New Ref', 'Advance')"),
                        {amount.toVariant(), byBid, acctCode});
    return changed > 0 ? byBid : 0;
}

void ClassVouch::DeleteBillbyBill(const Db& lCon, qint32 lintr_link, qint32 lAcct_Code)
{
    // Neither a voucher nor an account would mean every opening reference of every account.
    if (lintr_link == 0 && lAcct_Code == 0)
        return;
    QList<qint32> ids;
    for (const StoredRef& s : storedRefs(lCon, lintr_link, lAcct_Code)) {
        if (s.link != 0) {
            if (s.link > 0)
                lCon.reusedQuery(QStringLiteral("UPDATE BillbyBill SET Balance = Balance - ? WHERE ByBID = ?"),
                                 {s.amount.toVariant(), s.link});
        } else if (isBill(s.ref)) {
            // Freed whatever its Balance says: settlements that cancel each other out leave
            // Balance equal to Amount and would otherwise point at a bill that is gone.
            UpdBillByBillRecord(lCon, s.id, 0, s.ref, s.amount);
        }
        ids.append(s.id);
    }
    deleteRefs(lCon, ids);
}
