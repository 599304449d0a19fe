#include "common/ClassVouch.h"

#include "common/VoucherParams.h"
#include "database/CompanyTriggers.h"
#include "database/MultiRowInsert.h"
#include "database/PostingProcedures.h"
#include "database/ProcedureSupport.h"

#include <QMap>

#include <cmath>
#include <map>

// The batch does, once per account, stock row and settled line, what the insert triggers
// of account lines, godown lines and stock movements do for every row (CompanyTriggers keeps
// them from firing meanwhile). Every change is a difference added to what the row holds, as
// the triggers add theirs, so the result does not depend on the order of the rows. Stock
// rows, item totals, reservations and everything else keep their triggers.

namespace {

const QString kNewRef = QStringLiteral("New Ref");
const QString kAdvance = QStringLiteral("Advance");
const QString kOnAccount = QStringLiteral("On Account");

[[noreturn]] void refuse(const QString& text)
{
    throw ClassVouchError(ClassVouchError::Kind::Refused, text);
}

QString text(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// Only new vouchers, and only references that settle nothing, are batch work.
void checkBatch(const VoucherBatch& batch)
{
    for (const VoucherBatch::Voucher& v : batch.vouchers) {
        if (v.header.Intr_Link != 0)
            refuse(QStringLiteral("A batch stores new vouchers only."));
        for (const LedgerLine& l : v.ledgers)
            if (l.lLedID != 0)
                refuse(QStringLiteral("A batch stores new vouchers only."));
        for (const VoucherBatch::Item& i : v.items) {
            if (i.line.lLedID != 0)
                refuse(QStringLiteral("A batch stores new vouchers only."));
            for (const VoucherBatch::Godown& g : i.godowns)
                if (g.line.GID != 0)
                    refuse(QStringLiteral("A batch stores new vouchers only."));
        }
        for (const VoucherBillRef& b : v.bills)
            if (b.Ref != kNewRef && b.Ref != kAdvance && b.Ref != kOnAccount)
                refuse(QStringLiteral("A batch cannot store the reference \"%1\".").arg(b.Ref));
    }
}

// Takes the batched triggers away for the batch and brings them back on every way out; a
// rollback that follows a failure restores them too.
class SuspendedTriggers {
public:
    explicit SuspendedTriggers(const Db& db) : m_db(db) { CompanyTriggers::suspendForBatch(db); }
    SuspendedTriggers(const SuspendedTriggers&) = delete;
    SuspendedTriggers& operator=(const SuspendedTriggers&) = delete;
    void resume()
    {
        m_suspended = false;
        CompanyTriggers::resumeAfterBatch(m_db);
    }
    ~SuspendedTriggers()
    {
        if (!m_suspended)
            return;
        try {
            CompanyTriggers::resumeAfterBatch(m_db);
        } catch (const DbError&) {
            // The failed transaction cannot run more statements; its rollback restores them.
        }
    }

private:
    const Db& m_db;
    bool m_suspended = true;
};

void insertHeaders(const Db& db, VoucherBatch& batch)
{
    std::vector<QVariantList> rows;
    QString columns;
    for (const VoucherBatch::Voucher& v : batch.vouchers) {
        PostingRow row = up_SaveVoucherNewRow(VoucherParams::header(v.header));
        columns = row.columns;
        rows.push_back(std::move(row.values));
    }
    QList<int> keys;
    try {
        keys = insertRowsReturningKeys(db, QStringLiteral("Vouchers"), columns, QStringLiteral("Intr_Link"), rows);
    } catch (const DbError& e) {
        if (e.kind() == DbError::Kind::UniqueViolation)
            throw ClassVouchError(ClassVouchError::Kind::VoucherNumberTaken, QStringLiteral("Duplicate Voucher No."));
        throw;
    }
    for (std::size_t i = 0; i < batch.vouchers.size(); ++i) {
        VoucherBatch::Voucher& v = batch.vouchers[i];
        v.header.Intr_Link = keys[qsizetype(i)];
        for (LedgerLine& l : v.ledgers)
            l.Intr_Link = v.header.Intr_Link;
        for (VoucherBatch::Item& item : v.items)
            item.line.Intr_Link = v.header.Intr_Link;
    }
}

void insertLedgerLines(const Db& db, VoucherBatch& batch)
{
    std::vector<QVariantList> rows;
    std::vector<LedgerLine*> lines;
    QString columns;
    // Ordered by account, so two batches lock the accounts they share in the same order.
    std::map<int, Currency> moved;
    for (VoucherBatch::Voucher& v : batch.vouchers) {
        for (LedgerLine& l : v.ledgers) {
            PostingRow row = up_SaveLedgerNewRow(VoucherParams::ledger(l));
            columns = row.columns;
            rows.push_back(std::move(row.values));
            lines.push_back(&l);
            moved[l.Acct_code] += l.Amount;
        }
    }
    if (rows.empty())
        return;
    const QList<int> keys = insertRowsReturningKeys(db, QStringLiteral("Ledger"), columns, QStringLiteral("LedgerID"), rows);
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i]->lLedID = keys[qsizetype(i)];

    // What the account line's insert trigger adds, once per account; SQLite keeps the sum
    // to the column's four places as the trigger does.
    const QString sum = db.dialect().isSQLite() ? QStringLiteral("ROUND(Balance + ?, 4)") : QStringLiteral("Balance + ?");
    for (const auto& [account, amount] : moved)
        db.reusedQuery(QStringLiteral("UPDATE Accounts SET Balance = %1 WHERE Acct_Code = ?").arg(sum),
                       {amount.toVariant(), account})
            .finish();
}

void insertItemLines(const Db& db, VoucherBatch& batch)
{
    std::vector<QVariantList> rows;
    std::vector<VoucherBatch::Item*> items;
    QString columns;
    for (VoucherBatch::Voucher& v : batch.vouchers) {
        for (VoucherBatch::Item& item : v.items) {
            PostingRow row = up_SaveLedgerInvNewRow(VoucherParams::inventory(item.line));
            columns = row.columns;
            rows.push_back(std::move(row.values));
            items.push_back(&item);
        }
    }
    if (rows.empty())
        return;
    const QList<int> keys = insertRowsReturningKeys(db, QStringLiteral("LedgerInv"), columns, QStringLiteral("LedgerID"), rows);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->line.lLedID = keys[qsizetype(i)];
        for (VoucherBatch::Godown& g : items[i]->godowns)
            g.line.LedId = keys[qsizetype(i)];
    }
}

// A godown line's item, godown and batch as the line stores them.
struct StockKey {
    int godown = 0;
    int item = 0;
    QString batch;
    bool operator<(const StockKey& o) const
    {
        return std::tie(godown, item, batch) < std::tie(o.godown, o.item, o.batch);
    }
};

StockKey stockKeyOf(const up_SaveGDLedgerParams& p)
{
    return {p.GDID == 0 ? 1 : p.GDID, p.ItemID, ProcedureSupport::fit(p.Batchno, 30)};
}

// The GodownItems row (lowest GIID) a stock movement of `key` lands on, as the triggers
// find it: a NULL batch is the empty one, letter case as the column compares it.
int stockRowOf(const Db& db, const StockKey& key)
{
    DbQuery& q = db.reusedQuery(QStringLiteral("SELECT MIN(GIID) FROM GodownItems WHERE GdID = ? AND ItemID = ? AND ")
                                    + ProcedureSupport::sameBatch(QStringLiteral("BatchNo"), QStringLiteral("?")),
                                {key.godown, key.item, key.batch, key.batch});
    const QVariant giid = q.next() ? q.value(0) : QVariant();
    q.finish();
    return giid.isNull() ? 0 : giid.toInt();
}

void insertGodownLines(const Db& db, VoucherBatch& batch)
{
    struct Line {
        VoucherBatch::Godown* godown;
        up_SaveGDLedgerParams params;
    };
    std::vector<Line> lines;
    for (VoucherBatch::Voucher& v : batch.vouchers)
        for (VoucherBatch::Item& item : v.items)
            for (VoucherBatch::Godown& g : item.godowns) {
                if (g.line.GdID == 0)
                    g.line.GdID = 1;
                lines.push_back({&g, VoucherParams::godown(g.line)});
            }
    if (lines.empty())
        return;

    // The stock rows the lines need, made in the order the one-voucher writer would make
    // them: for the first line of each item, godown and batch that finds none.
    std::map<StockKey, int> stockRows;
    for (const Line& l : lines) {
        const StockKey key = stockKeyOf(l.params);
        if (stockRows.count(key))
            continue;
        int giid = stockRowOf(db, key);
        if (giid == 0) {
            db.reusedQuery(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, BatchNo, MfgDate, ExpDate, ResvQty, "
                                          "ResvPkt) VALUES (?, ?, ?, ?, ?, 0, 0)"),
                           up_SaveGDLedgerStockRowValues(l.params))
                .finish();
            giid = stockRowOf(db, key);
        }
        stockRows[key] = giid;
    }

    std::vector<QVariantList> rows;
    QString columns;
    for (const Line& l : lines) {
        PostingRow row = up_SaveGDLedgerNewRow(l.params);
        columns = row.columns;
        rows.push_back(std::move(row.values));
    }
    const QList<int> keys = insertRowsReturningKeys(db, QStringLiteral("GDLedger"), columns, QStringLiteral("GID"), rows);
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].godown->line.GID = keys[qsizetype(i)];

    // A new line settles the line it links to: its open balance goes down by the line's
    // quantity and packets, once per settled line. Its own open balance was written with it,
    // and a new line reserves nothing.
    struct Settled {
        double qty = 0;
        double pkt = 0;
    };
    std::map<int, Settled> settled;
    for (const Line& l : lines) {
        if (l.params.LinkGID == 0)
            continue;
        Settled& s = settled[l.params.LinkGID];
        s.qty += std::abs(l.params.GdQty);
        s.pkt += std::abs(l.params.Pkt);
    }
    for (const auto& [gid, s] : settled)
        db.reusedQuery(QStringLiteral("UPDATE GDLedger SET BGdQty = BGdQty - ?, BGdPkt = BGdPkt - ? WHERE GID = ?"),
                       {s.qty, s.pkt, gid})
            .finish();

    // The stock movements, and what they add to each stock row (whose update trigger
    // carries it on to the item).
    std::vector<QVariantList> movements;
    std::map<int, Settled> onHand;
    for (const Line& l : lines) {
        if (!l.godown->moveStock)
            continue;
        movements.push_back({l.godown->line.GID, l.params.GdQty, l.params.Pkt});
        Settled& s = onHand[stockRows.at(stockKeyOf(l.params))];
        s.qty += l.params.GdQty;
        s.pkt += l.params.Pkt;
    }
    if (movements.empty())
        return;
    insertRows(db, QStringLiteral("GDLedgerInv"), QStringLiteral("GID, GDQty, GdPkt"), movements);
    for (const auto& [giid, s] : onHand)
        db.reusedQuery(QStringLiteral("UPDATE GodownItems SET QOH = QOH + ?, Pkt_QoH = Pkt_QoH + ? WHERE GIID = ?"),
                       {s.qty, s.pkt, giid})
            .finish();
}

// As the allocation grid stores a new voucher's references.
void insertBills(const Db& db, const VoucherBatch& batch)
{
    std::vector<QVariantList> rows;
    for (const VoucherBatch::Voucher& v : batch.vouchers) {
        const VoucherHeader& h = v.header;
        for (const VoucherBillRef& b : v.bills) {
            const bool bill = b.Ref == kNewRef || b.Ref == kAdvance;
            const QDate due = bill ? h.Vouch_Date.addDays(std::abs(b.CreditDays)) : h.Vouch_Date;
            rows.push_back({b.AcctCode, h.Intr_Link, h.Vouch_Date, h.DefCode, text(h.MVouch_Num), b.Ref,
                            text(b.Description), due, bill ? 0 : -1, b.Amount.toVariant(),
                            (bill ? b.Amount : Currency()).toVariant(), Currency().toVariant()});
        }
    }
    if (!rows.empty())
        insertRows(db, QStringLiteral("BillbyBill"),
                   QStringLiteral("Acct_Code, Intr_Link, Vouch_Date, DefCode, F1, Ref, Description, DueDate, Link_ID, "
                                  "Amount, Balance, PDCAmt"),
                   rows);
}

} // namespace

void ClassVouch::SaveVoucherBatch(const Db& lCon, VoucherBatch& batch)
{
    checkBatch(batch);
    if (batch.vouchers.empty())
        return;
    SuspendedTriggers triggers(lCon);
    insertHeaders(lCon, batch);
    insertLedgerLines(lCon, batch);
    insertItemLines(lCon, batch);
    insertGodownLines(lCon, batch);
    insertBills(lCon, batch);
    triggers.resume();
}
