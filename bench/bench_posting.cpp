// Prints what posting costs on the volumes of a busy firm: a company of 1,000 items and 500
// parties filled with 5-row GST sale invoices (numbers, godown lines, stock movements and a
// bill each) through the batch writer, then invoices saved one at a time as the voucher
// window saves them, each in its own transaction, with the books at their full size.
// SQLite always; PostgreSQL when VELTO_TEST_PG names a server. Not a test; run it by hand:
//   velto_bench_posting [vouchers in the books, 100000] [one-at-a-time saves timed, 2000]
#include "common/ClassVouch.h"
#include "common/VoucherNumber.h"
#include "database/MasterProcedures.h"
#include "database/clsDBMS.h"
#include "platform/DbTransaction.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"
#include "ScriptedUiStub.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kItems = 1000;
constexpr int kParties = 500;
constexpr int kSale = 6;
constexpr int kBatchSize = 500;

struct Company {
    std::vector<int> items;
    std::vector<int> parties;
    int sales = 0;
    int cgst = 0;
    int sgst = 0;
};

// The peak resident memory of this process so far, in MiB.
double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

Company makeMasters(const Db& db)
{
    Company c;
    DbTransaction t(db);
    int flag = 0;
    up_SaveMasterAccountsParams a;
    a.GrCode = 31;
    a.Acct_Name = QStringLiteral("Sales");
    c.sales = up_SaveMasterAccounts(db, flag, a);
    a.GrCode = 30;
    a.Acct_Name = QStringLiteral("CGST Output");
    a.AcType = 45;
    c.cgst = up_SaveMasterAccounts(db, flag, a);
    a.Acct_Name = QStringLiteral("SGST Output");
    a.AcType = 46;
    c.sgst = up_SaveMasterAccounts(db, flag, a);
    a.AcType = 0;
    a.GrCode = 25;
    for (int i = 0; i < kParties; ++i) {
        a.Acct_Name = QStringLiteral("Party %1").arg(i + 1);
        c.parties.push_back(up_SaveMasterAccounts(db, flag, a));
    }
    up_SaveMasterItems_NParams item;
    for (int i = 0; i < kItems; ++i) {
        item.Items = QStringLiteral("Item %1").arg(i + 1);
        item.ItemCode = QStringLiteral("I%1").arg(i + 1);
        c.items.push_back(up_SaveMasterItems_N(db, item));
    }
    t.commit();
    return c;
}

// The n-th invoice: five rows of items spread over the catalogue, 9 per cent CGST and
// SGST, numbered GST/<n>, a bill for the party due in 30 days.
VoucherBatch::Voucher invoice(const Company& c, int n)
{
    const QDate day = QDate(2024, 4, 1).addDays(n % 365);
    QString prefix = QStringLiteral("GST/");
    QString suffix;
    qint32 counter = n - 1;
    VoucherBatch::Voucher v;
    v.header.DefCode = kSale;
    v.header.Vouch_Date = day;
    v.header.MVouch_Num = Modulemetro::NextVouchNo(counter, 6, prefix, suffix, day, {});
    v.header.Vouch_Num = counter;
    v.header.UVNO = QStringLiteral("SALE-") + v.header.MVouch_Num;
    v.header.pmt_Mode = QStringLiteral("3");
    const int party = c.parties[std::size_t(n) % c.parties.size()];
    v.header.Acct_code = party;
    v.header.lUser = QStringLiteral("BENCH");
    v.header.MC2 = c.sales;
    v.header.TransType = 2001;

    Currency total;
    for (int i = 0; i < 5; ++i) {
        const int itemId = c.items[std::size_t(n * 7 + i * 191) % c.items.size()];
        const double qty = 1 + (n + i) % 9;
        const Currency amount = Currency::fromInteger(qint64(qty) * (40 + (n + i) % 300)) ;
        total += amount;
        VoucherBatch::Item it;
        it.line.LedISN = i + 1;
        it.line.V_Date = day;
        it.line.Acct_code = c.sales;
        it.line.ItemID = itemId;
        it.line.Qty = -qty;
        it.line.Rate = amount.toDouble() / qty;
        it.line.Amount = -amount;
        it.line.ActAmount = -amount;
        it.line.TaI = QStringLiteral("I");
        it.line.cGST = amount.multipliedBy(0.09);
        it.line.SGST = it.line.cGST;
        it.line.CGSTRate = 9;
        it.line.SGSTRate = 9;
        VoucherBatch::Godown g;
        g.line.GDLSn = 1;
        g.line.GdID = 1;
        g.line.ItemID = itemId;
        g.line.GdQty = -qty;
        g.line.GDAmount = -amount;
        g.line.DefCode = kSale;
        g.line.Father = kSale;
        g.line.VDate = day;
        g.line.lAcCode = party;
        it.godowns.push_back(g);
        v.items.push_back(it);
    }
    const Currency halfTax = total.multipliedBy(0.09);
    v.header.BAmt = total + halfTax + halfTax;
    v.header.cGST = halfTax;
    v.header.SGST = halfTax;
    auto ledger = [&](int sn, int account, Currency amount) {
        LedgerLine l;
        l.LedSN = sn;
        l.V_Date = day;
        l.Acct_code = account;
        l.Amount = amount;
        return l;
    };
    v.ledgers = {ledger(1, party, v.header.BAmt), ledger(2, c.sales, -total), ledger(3, c.cgst, -halfTax),
                 ledger(4, c.sgst, -halfTax)};
    v.bills.push_back({party, QStringLiteral("New Ref"), v.header.MVouch_Num, 30, v.header.BAmt});
    return v;
}

// One invoice as the voucher window saves it: the number checked before the transaction,
// then the writers one row at a time, the bill through the allocation grid, the commit.
void saveInteractively(const Db& db, VoucherBatch::Voucher& v)
{
    if (ClassVouch::VoucherNumberTaken(db, v.header))
        throw ClassVouchError(ClassVouchError::Kind::VoucherNumberTaken, QStringLiteral("Duplicate Voucher No."));
    DbTransaction t(db);
    v.header.Intr_Link = ClassVouch::SaveVoucher(db, v.header);
    for (LedgerLine& l : v.ledgers) {
        l.Intr_Link = v.header.Intr_Link;
        ClassVouch::SaveLedger(db, l);
    }
    for (VoucherBatch::Item& i : v.items) {
        i.line.Intr_Link = v.header.Intr_Link;
        const int ledId = ClassVouch::SaveLedgerInv(db, i.line);
        for (VoucherBatch::Godown& g : i.godowns) {
            g.line.LedId = ledId;
            const int gid = ClassVouch::SaveGDLedger(db, g.line);
            db.reusedQuery(QStringLiteral("INSERT INTO GDLedgerInv (GID, GDQty, GdPkt) VALUES (?, ?, ?)"),
                           {gid, g.line.GdQty, g.line.Pkt})
                .finish();
        }
    }
    const VoucherBillRef& b = v.bills.front();
    Grid grid;
    grid.setCols(5);
    grid.setRows(3);
    grid.setTextMatrix(1, 0, b.Ref);
    grid.setTextMatrix(1, 1, b.Description);
    grid.setTextMatrix(1, 2, QString::number(b.CreditDays));
    grid.setTextMatrix(1, 3, b.Amount.toString());
    grid.setTextMatrix(1, 4, QStringLiteral("Dr"));
    ListBox links;
    ClassVouch::BillAllocation a;
    a.AcctCode = b.AcctCode;
    a.IntrLink = v.header.Intr_Link;
    a.VDate = v.header.Vouch_Date;
    a.DefCode = v.header.DefCode;
    a.VNo = v.header.MVouch_Num;
    ClassVouch::SaveBillByBill(db, grid, links, a);
    t.commit();
}

double percentile(std::vector<double> ms, double p)
{
    if (ms.empty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, std::size_t(p * double(ms.size() - 1) + 0.5))];
}

void run(const char* engine, const Db& db, int books, int samples)
{
    SilentUi ui;
    clsDBMS dbms(ui);
    dbms.setCountryCodeFetch([] { return QByteArray(); });
    if (!dbms.Check_DB_Updates(db)) {
        std::printf("%s: the company could not be made\n", engine);
        return;
    }
    const Company c = makeMasters(db);

    // The books filled through the batch writer, timed.
    QElapsedTimer t;
    t.start();
    int n = 0;
    while (n < books) {
        VoucherBatch batch;
        for (int i = 0; i < kBatchSize && n < books; ++i)
            batch.vouchers.push_back(invoice(c, ++n));
        DbTransaction tx(db);
        ClassVouch::SaveVoucherBatch(db, batch);
        tx.commit();
    }
    const double bulkSeconds = double(t.nsecsElapsed()) / 1e9;
    std::printf("%-10s batch writer   %7d invoices in %7.2f s  %9.0f invoices/s  (batches of %d)\n", engine, books,
                bulkSeconds, books / std::max(bulkSeconds, 1e-9), kBatchSize);

    // One at a time, on top of the full books.
    std::vector<double> ms;
    ms.reserve(std::size_t(samples));
    t.restart();
    for (int i = 0; i < samples; ++i) {
        VoucherBatch::Voucher v = invoice(c, ++n);
        QElapsedTimer one;
        one.start();
        saveInteractively(db, v);
        ms.push_back(double(one.nsecsElapsed()) / 1e6);
    }
    const double oneSeconds = double(t.nsecsElapsed()) / 1e9;
    std::printf("%-10s one at a time  %7d invoices in %7.2f s  %9.0f invoices/s  p50 %6.2f ms  p99 %6.2f ms"
                "  (books of %d)\n",
                engine, samples, oneSeconds, samples / std::max(oneSeconds, 1e-9), percentile(ms, 0.50),
                percentile(ms, 0.99), books);
    std::printf("%-10s peak memory    %.1f MiB\n", engine, peakMemoryMiB());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int books = args.size() > 1 ? args[1].toInt() : 100000;
    const int samples = args.size() > 2 ? args[2].toInt() : 2000;

    {
        QTemporaryDir dir;
        run("SQLite", Db::open(DbConnectionParams::sqlite(dir.filePath(QStringLiteral("c.db")))), books, samples);
    }
    const QString pg = qEnvironmentVariable("VELTO_TEST_PG");
    if (pg.isEmpty()) {
        std::printf("PostgreSQL skipped: VELTO_TEST_PG names no server\n");
        return 0;
    }
    const DbConnectionParams admin = DbConnectionParams::fromPostgresKeywords(pg);
    const QString name = QStringLiteral("velto_bench_posting_%1").arg(QCoreApplication::applicationPid());
    {
        const Db a = Db::open(admin);
        a.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + name);
        a.exec(QStringLiteral("CREATE DATABASE ") + name);
    }
    DbConnectionParams p = admin;
    p.database = name;
    {
        const Db db = Db::open(p);
        db.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
        run("PostgreSQL", db, books, samples);
    }
    Db::open(admin).exec(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
    return 0;
}
