#include "BillInvariants.h"
#include "common/ClassVouch.h"
#include "database/MasterProcedures.h"
#include "platform/DbTransaction.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"
#include "support/BooksInvariants.h"
#include "support/CompanyFixture.h"
#include "support/DatabaseContents.h"
#include "support/TestMain.h"

// The batch writer stores what the one-voucher writers store: the same vouchers (sales,
// a purchase, a journal, a stock transfer, with godowns, batches, an order settled and
// bill-by-bill references) written once each way into two companies leave the two
// databases equal row for row, with the books' and the bills' invariants holding.
class TestClassVouchBulk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void batchStoresWhatTheOneVoucherWritersStore();
    void faultInTheBatchLeavesTheDatabaseAsItWas_data();
    void faultInTheBatchLeavesTheDatabaseAsItWas();
    void takenNumberFailsTheBatch();
    void editsAndSettlementsAreRefused();

private:
    // A company with the masters the vouchers name, made alike each time so that keys agree.
    struct Company {
        std::unique_ptr<CompanyFixture> f;
        QList<int> items;
        int cgst = 0;
        int sgst = 0;
        int orderGid = 0;
    };
    static std::unique_ptr<Company> makeCompany();
    static VoucherBatch sampleBatch(const Company& c, int firstNumber);
    std::unique_ptr<Company> m_single;
    std::unique_ptr<Company> m_bulk;
};

namespace {

Currency money(const char* text)
{
    return Currency::parse(QString::fromLatin1(text)).value();
}

// Clock times the rows take when written.
const QStringList kClockColumns{QStringLiteral("CreateDate"), QStringLiteral("EditDate"), QStringLiteral("Edit_Date"),
                                QStringLiteral("ImportDate"), QStringLiteral("SMSDate")};

constexpr int kJournalFamily = 4;
constexpr int kTransferFamily = 13;

VoucherHeader header(int family, int number, const QDate& day, int account, Currency amount)
{
    VoucherHeader h;
    h.DefCode = family;
    h.Vouch_Date = day;
    h.Vouch_Num = number;
    h.MVouch_Num = QStringLiteral("B/%1").arg(number);
    h.UVNO = QStringLiteral("B-%1-%2").arg(family).arg(number);
    h.pmt_Mode = QStringLiteral("3");
    h.Acct_code = account;
    h.lUser = QStringLiteral("ASHA");
    h.BAmt = amount;
    return h;
}

LedgerLine ledger(int sn, const QDate& day, int account, Currency amount)
{
    LedgerLine l;
    l.LedSN = sn;
    l.V_Date = day;
    l.Acct_code = account;
    l.Amount = amount;
    return l;
}

VoucherBatch::Item item(int sn, const QDate& day, int account, int itemId, double qty, Currency amount)
{
    VoucherBatch::Item i;
    i.line.LedISN = sn;
    i.line.V_Date = day;
    i.line.Acct_code = account;
    i.line.ItemID = itemId;
    i.line.Qty = qty;
    i.line.Rate = qty == 0 ? 0 : std::abs(amount.toDouble() / qty);
    i.line.Amount = amount;
    i.line.ActAmount = amount;
    i.line.TaI = QStringLiteral("I");
    return i;
}

VoucherBatch::Godown godown(int sn, int family, const QDate& day, int account, int itemId, int gd, double qty,
                            Currency amount, const QString& batch = {}, int linkGid = 0, double pkt = 0)
{
    VoucherBatch::Godown g;
    g.line.GDLSn = sn;
    g.line.GdID = gd;
    g.line.ItemID = itemId;
    g.line.GdQty = qty;
    g.line.GDAmount = amount;
    g.line.BatchNo = batch;
    g.line.LinkGID = linkGid;
    g.line.Pkt = pkt;
    g.line.DefCode = family;
    g.line.Father = family;
    g.line.VDate = day;
    g.line.lAcCode = account;
    return g;
}

// The allocation grid of one account's references, as the voucher window fills it.
void saveBills(const Db& db, const VoucherBatch::Voucher& v, int account)
{
    Grid grid;
    grid.setCols(5);
    QList<VoucherBillRef> refs;
    for (const VoucherBillRef& b : v.bills)
        if (b.AcctCode == account)
            refs << b;
    grid.setRows(int(refs.size()) + 2);
    for (int r = 0; r < refs.size(); ++r) {
        grid.setTextMatrix(r + 1, 0, refs[r].Ref);
        grid.setTextMatrix(r + 1, 1, refs[r].Description);
        grid.setTextMatrix(r + 1, 2, QString::number(refs[r].CreditDays));
        grid.setTextMatrix(r + 1, 3, refs[r].Amount.abs().toString());
        grid.setTextMatrix(r + 1, 4, refs[r].Amount < Currency() ? QStringLiteral("Cr") : QStringLiteral("Dr"));
    }
    ListBox links;
    ClassVouch::BillAllocation a;
    a.AcctCode = account;
    a.IntrLink = v.header.Intr_Link;
    a.VDate = v.header.Vouch_Date;
    a.DefCode = v.header.DefCode;
    a.VNo = v.header.MVouch_Num;
    ClassVouch::SaveBillByBill(db, grid, links, a);
}

// The vouchers stored one at a time, the way the voucher windows store them.
void saveOneByOne(const Db& db, VoucherBatch& batch)
{
    for (VoucherBatch::Voucher& v : batch.vouchers) {
        v.header.Intr_Link = ClassVouch::SaveVoucher(db, v.header);
        for (LedgerLine& l : v.ledgers) {
            l.Intr_Link = v.header.Intr_Link;
            l.lLedID = ClassVouch::SaveLedger(db, l);
        }
        for (VoucherBatch::Item& i : v.items) {
            i.line.Intr_Link = v.header.Intr_Link;
            i.line.lLedID = ClassVouch::SaveLedgerInv(db, i.line);
            for (VoucherBatch::Godown& g : i.godowns) {
                g.line.LedId = i.line.lLedID;
                g.line.GID = ClassVouch::SaveGDLedger(db, g.line);
                if (g.moveStock)
                    db.exec(QStringLiteral("INSERT INTO GDLedgerInv (GID, GDQty, GdPkt) VALUES (?, ?, ?)"),
                            {g.line.GID, g.line.GdQty, g.line.Pkt});
            }
        }
        QList<int> accounts;
        for (const VoucherBillRef& b : v.bills)
            if (!accounts.contains(b.AcctCode))
                accounts << b.AcctCode;
        for (int account : accounts)
            saveBills(db, v, account);
    }
}

} // namespace

std::unique_ptr<TestClassVouchBulk::Company> TestClassVouchBulk::makeCompany()
{
    auto c = std::make_unique<Company>();
    c->f = std::make_unique<CompanyFixture>();
    if (!c->f->ready())
        return nullptr;
    const Db& db = c->f->db();
    {
        DbTransaction t(db);
        c->items = {c->f->tea, c->f->sugar};
        up_SaveMasterItems_NParams item;
        for (const char* name : {"Rice", "Salt", "Dal"}) {
            item.Items = QLatin1String(name);
            item.ItemCode = QLatin1String(name).left(2);
            c->items << up_SaveMasterItems_N(db, item);
        }
        int flag = 0;
        up_SaveMasterAccountsParams account;
        account.GrCode = 30;
        account.Acct_Name = QStringLiteral("CGST Output");
        account.AcType = 45;
        c->cgst = up_SaveMasterAccounts(db, flag, account);
        account.Acct_Name = QStringLiteral("SGST Output");
        account.AcType = 46;
        c->sgst = up_SaveMasterAccounts(db, flag, account);
        t.commit();
    }
    const int order = c->f->post({CompanyFixture::kOrderFamily, QStringLiteral("31"), QDate(2024, 5, 1),
                                  {{c->f->tea, 10, Currency::fromInteger(150)}}});
    c->orderGid = c->f->gids(order).value(0);
    return c;
}

VoucherBatch TestClassVouchBulk::sampleBatch(const Company& c, int firstNumber)
{
    const CompanyFixture& f = *c.f;
    const int sale = CompanyFixture::kSaleFamily;
    const int purchase = CompanyFixture::kPurchaseFamily;
    const int main = CompanyFixture::kMainGodown;
    VoucherBatch batch;
    int number = firstNumber;

    // Sales: five rows over both godowns, batches that differ only in letter case and
    // spaces, one row settling the order, packets; a bill and an unallocated amount.
    for (int s = 0; s < 3; ++s) {
        const QDate day(2024, 5, 10 + s);
        const QString batches[] = {QString(), QStringLiteral("LOT-7"), QStringLiteral(" R1 "), QStringLiteral("lot-7"),
                                   QStringLiteral("S%1").arg(s)};
        const int godowns[] = {main, f.backStore, 0, f.backStore, main};
        VoucherBatch::Voucher v;
        Currency total;
        for (int i = 0; i < 5; ++i) {
            const double qty = -(i + 1) * 0.5 - s;
            const Currency amount = Currency::fromInteger(100 * (i + 1) + s) + money("0.25");
            total += amount;
            const int itemId = c.items[i == 3 ? 1 : i];
            VoucherBatch::Item it = item(i + 1, day, f.goods, itemId, qty, -amount);
            it.line.cGST = amount.multipliedBy(0.09);
            it.line.SGST = it.line.cGST;
            it.line.CGSTRate = 9;
            it.line.SGSTRate = 9;
            it.godowns.push_back(godown(1, sale, day, f.party, itemId, godowns[i], qty, -amount, batches[i],
                                        i == 0 && s < 2 ? c.orderGid : 0, i == 4 ? -2 : 0));
            v.items.push_back(it);
        }
        const Currency halfTax = total.multipliedBy(0.09);
        v.header = header(sale, number++, day, f.party, total + halfTax + halfTax);
        v.header.cGST = halfTax;
        v.header.SGST = halfTax;
        v.ledgers = {ledger(1, day, f.party, total + halfTax + halfTax), ledger(2, day, f.goods, -total),
                     ledger(3, day, c.cgst, -halfTax), ledger(4, day, c.sgst, -halfTax)};
        v.bills.push_back({f.party, QStringLiteral("New Ref"), v.header.MVouch_Num, 30, total});
        v.bills.push_back({f.party, QStringLiteral("On Account"), QString(), 0, halfTax + halfTax});
        batch.vouchers.push_back(v);
    }

    // A purchase into a new batch with its dates, and an advance.
    {
        const QDate day(2024, 5, 14);
        VoucherBatch::Voucher v;
        const Currency amount = money("1234.5");
        VoucherBatch::Item it = item(1, day, f.goods, c.items[3], 12, amount);
        VoucherBatch::Godown g = godown(1, purchase, day, f.party, c.items[3], f.backStore, 12, amount, QStringLiteral("P-9"));
        g.line.MfgDate = QDate(2024, 4, 1);
        g.line.ExpDate = QDate(2025, 3, 31);
        it.godowns.push_back(g);
        v.items.push_back(it);
        v.header = header(purchase, number++, day, f.party, amount);
        v.ledgers = {ledger(1, day, f.goods, amount), ledger(2, day, f.party, -amount)};
        v.bills.push_back({f.party, QStringLiteral("Advance"), QStringLiteral("P"), 15, -amount});
        batch.vouchers.push_back(v);
    }

    // A journal: accounts only.
    {
        const QDate day(2024, 5, 15);
        VoucherBatch::Voucher v;
        v.header = header(kJournalFamily, number++, day, f.party, money("75.5"));
        v.ledgers = {ledger(1, day, f.party, money("75.5")), ledger(2, day, c.cgst, money("-75.5"))};
        batch.vouchers.push_back(v);
    }

    // A stock transfer: out of the main godown's batch, into the back store's, and one line
    // that is written without moving stock.
    {
        const QDate day(2024, 5, 16);
        VoucherBatch::Voucher v;
        v.header = header(kTransferFamily, number++, day, 0, Currency());
        VoucherBatch::Item it = item(1, day, 0, c.items[2], 0, Currency());
        it.godowns.push_back(godown(1, kTransferFamily, day, 0, c.items[2], main, -4, Currency(), QStringLiteral("R1"), 0, -1));
        it.godowns.push_back(godown(2, kTransferFamily, day, 0, c.items[2], f.backStore, 4, Currency(), QStringLiteral("T-1"), 0, 1));
        VoucherBatch::Godown memo = godown(3, kTransferFamily, day, 0, c.items[2], f.backStore, 1, Currency(), QStringLiteral("T-1"));
        memo.moveStock = false;
        it.godowns.push_back(memo);
        v.items.push_back(it);
        batch.vouchers.push_back(v);
    }
    return batch;
}

void TestClassVouchBulk::initTestCase()
{
    m_single = makeCompany();
    m_bulk = makeCompany();
    QVERIFY(m_single && m_bulk);
}

void TestClassVouchBulk::cleanupTestCase()
{
    m_single.reset();
    m_bulk.reset();
}

void TestClassVouchBulk::batchStoresWhatTheOneVoucherWritersStore()
{
    QCOMPARE(DatabaseContents::snapshot(m_bulk->f->db(), kClockColumns),
             DatabaseContents::snapshot(m_single->f->db(), kClockColumns));

    // Twice, so that the second round meets the stock rows and balances of the first.
    for (int round = 0; round < 2; ++round) {
        VoucherBatch one = sampleBatch(*m_single, 100 * (round + 1));
        VoucherBatch many = sampleBatch(*m_bulk, 100 * (round + 1));
        {
            DbTransaction t(m_single->f->db());
            saveOneByOne(m_single->f->db(), one);
            t.commit();
        }
        {
            DbTransaction t(m_bulk->f->db());
            ClassVouch::SaveVoucherBatch(m_bulk->f->db(), many);
            t.commit();
        }
        for (std::size_t v = 0; v < one.vouchers.size(); ++v) {
            QCOMPARE(many.vouchers[v].header.Intr_Link, one.vouchers[v].header.Intr_Link);
            QCOMPARE(many.vouchers[v].ledgers.size() ? many.vouchers[v].ledgers.back().lLedID : 0,
                     one.vouchers[v].ledgers.size() ? one.vouchers[v].ledgers.back().lLedID : 0);
            for (std::size_t i = 0; i < one.vouchers[v].items.size(); ++i)
                QCOMPARE(many.vouchers[v].items[i].godowns.back().line.GID, one.vouchers[v].items[i].godowns.back().line.GID);
        }
        QCOMPARE(DatabaseContents::snapshot(m_bulk->f->db(), kClockColumns),
                 DatabaseContents::snapshot(m_single->f->db(), kClockColumns));
        VERIFY_BOOKS(m_bulk->f->db());
        VERIFY_BILLS(m_bulk->f->db());
    }
    VERIFY_BOOKS(m_single->f->db());
    QCOMPARE(m_bulk->f->openBalance(m_bulk->orderGid), 6.0);
    QCOMPARE(m_bulk->f->onHand(m_bulk->items[2], CompanyFixture::kMainGodown, QStringLiteral("r1")), -23.0);
}

void TestClassVouchBulk::faultInTheBatchLeavesTheDatabaseAsItWas_data()
{
    QTest::addColumn<QString>("faultTable");
    QTest::newRow("header") << "Vouchers";
    QTest::newRow("account line") << "Ledger";
    QTest::newRow("item line") << "LedgerInv";
    QTest::newRow("stock row of a new batch") << "GodownItems";
    QTest::newRow("godown line") << "GDLedger";
    QTest::newRow("stock movement") << "GDLedgerInv";
    QTest::newRow("bill") << "BillbyBill";
}

void TestClassVouchBulk::faultInTheBatchLeavesTheDatabaseAsItWas()
{
    QFETCH(QString, faultTable);
    const Db& db = m_bulk->f->db();
    const QStringList before = DatabaseContents::snapshot(db);
    DatabaseContents::injectFault(db, faultTable);
    VoucherBatch batch = sampleBatch(*m_bulk, 500);
    // Batches no stock row has seen yet, so that the batch has stock rows to make.
    for (VoucherBatch::Voucher& v : batch.vouchers)
        for (VoucherBatch::Item& i : v.items)
            for (VoucherBatch::Godown& g : i.godowns)
                g.line.BatchNo += QStringLiteral("-F");
    bool failed = false;
    try {
        DbTransaction t(db);
        ClassVouch::SaveVoucherBatch(db, batch);
        t.commit();
    } catch (const DbError&) {
        failed = true;
    }
    DatabaseContents::clearFault(db, faultTable);
    QVERIFY(failed);
    QCOMPARE(DatabaseContents::snapshot(db), before);

    // The triggers the batch set aside are all back: a voucher stored one at a time keeps
    // the books.
    static int round = 0;
    VoucherBatch after = sampleBatch(*m_bulk, 600 + 10 * ++round);
    after.vouchers.resize(1);
    {
        DbTransaction t(db);
        saveOneByOne(db, after);
        t.commit();
    }
    VERIFY_BOOKS(db);
}

void TestClassVouchBulk::takenNumberFailsTheBatch()
{
    const Db& db = m_bulk->f->db();
    VoucherBatch first = sampleBatch(*m_bulk, 700);
    first.vouchers.resize(1);
    {
        DbTransaction t(db);
        ClassVouch::SaveVoucherBatch(db, first);
        t.commit();
    }
    const QStringList before = DatabaseContents::snapshot(db);
    VoucherBatch again = sampleBatch(*m_bulk, 699);
    try {
        DbTransaction t(db);
        ClassVouch::SaveVoucherBatch(db, again);
        t.commit();
        QFAIL("the batch took a number already taken");
    } catch (const ClassVouchError& e) {
        QCOMPARE(e.kind(), ClassVouchError::Kind::VoucherNumberTaken);
    }
    QCOMPARE(DatabaseContents::snapshot(db), before);
    VERIFY_BOOKS(db);
}

void TestClassVouchBulk::editsAndSettlementsAreRefused()
{
    const Db& db = m_bulk->f->db();
    const QStringList before = DatabaseContents::snapshot(db);
    VoucherBatch edit = sampleBatch(*m_bulk, 800);
    edit.vouchers.back().header.Intr_Link = 1;
    VoucherBatch settle = sampleBatch(*m_bulk, 810);
    settle.vouchers.front().bills.push_back({m_bulk->f->party, QStringLiteral("Agst Ref"), QString(), 0, money("-1")});
    for (VoucherBatch* batch : {&edit, &settle}) {
        try {
            DbTransaction t(db);
            ClassVouch::SaveVoucherBatch(db, *batch);
            t.commit();
            QFAIL("the batch was stored");
        } catch (const ClassVouchError& e) {
            QCOMPARE(e.kind(), ClassVouchError::Kind::Refused);
        }
    }
    QCOMPARE(DatabaseContents::snapshot(db), before);
}

VELTO_DB_TEST_MAIN(TestClassVouchBulk)
#include "tst_classvouch_bulk.moc"
