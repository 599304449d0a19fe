#include "database/PostingProcedures.h"
#include "platform/DbTransaction.h"
#include "support/BooksInvariants.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

// Vouchers posted, edited and deleted through the posting procedures, with the books'
// invariants checked after every step.
class TestPostingProcedures : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void purchaseAndSaleMoveStockAndBalances();
    void challansSettleTheOrderTheyName();
    void editPostsAgainUnderTheSameVoucher();
    void deletedVoucherTakesItsStockAndBalancesAlong();
    void takenVoucherNumberIsRefusedAndNothingKept();
    void headerUpdateKeepsCreatorAndClearsSyncMark();
    void ledgerLineDebitFlag_data();
    void ledgerLineDebitFlag();
    void godownLineFillsWhatTheCallerLeftOut();
    void logRowsAreAddedNeverReplaced();

private:
    const Db& db() const { return m_f->db(); }
    std::unique_ptr<CompanyFixture> m_f;
};

namespace {

CompanyFixture::Voucher voucher(int family, const QString& number, QDate date, QList<CompanyFixture::Line> lines)
{
    return {family, number, date, std::move(lines)};
}

Currency money(qint64 units)
{
    return Currency::fromInteger(units);
}

int count(const Db& db, const QString& sql, const QVariantList& values = {})
{
    return db.scalar(sql, values).toInt();
}

} // namespace

void TestPostingProcedures::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
    VERIFY_BOOKS(db());
}

void TestPostingProcedures::cleanup()
{
    m_f.reset();
}

void TestPostingProcedures::purchaseAndSaleMoveStockAndBalances()
{
    CompanyFixture& f = *m_f;
    f.post(voucher(CompanyFixture::kPurchaseFamily, QStringLiteral("1"), QDate(2024, 4, 1),
                   {{f.tea, 10, money(100)}, {f.sugar, 5.5, money(55), f.backStore, QStringLiteral("LOT-7")}}));
    VERIFY_BOOKS(db());
    QCOMPARE(f.onHand(f.tea), 10.0);
    QCOMPARE(f.onHand(f.sugar, f.backStore, QStringLiteral("LOT-7")), 5.5);
    QCOMPARE(f.itemOnHand(f.sugar), 5.5);
    QCOMPARE(f.balance(f.party), money(-155));
    QCOMPARE(f.balance(f.goods), money(155));

    f.post(voucher(CompanyFixture::kSaleFamily, QStringLiteral("1"), QDate(2024, 4, 2),
                   {{f.tea, 4, money(60)}, {f.sugar, 0.5, Currency::parse(u"7.25").value(), f.backStore,
                                            QStringLiteral("lot-7")}}));
    VERIFY_BOOKS(db());
    QCOMPARE(f.onHand(f.tea), 6.0);
    // The batch is the same one whatever its letter case.
    QCOMPARE(f.onHand(f.sugar, f.backStore, QStringLiteral("LOT-7")), 5.0);
    QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM GodownItems WHERE ItemID = ?"), {f.sugar}), 1);
    QCOMPARE(f.balance(f.party), Currency::parse(u"-87.75").value());
}

void TestPostingProcedures::challansSettleTheOrderTheyName()
{
    CompanyFixture& f = *m_f;
    const int order = f.post(voucher(CompanyFixture::kOrderFamily, QStringLiteral("1"), QDate(2024, 4, 1),
                                     {{f.tea, 10, money(100)}, {f.sugar, 3, money(30)}}));
    const QList<int> orderLines = f.gids(order);
    QCOMPARE(orderLines.size(), 2);
    // An order is open for all of its quantity and moves no stock.
    QCOMPARE(f.openBalance(orderLines[0]), 10.0);
    QCOMPARE(f.itemOnHand(f.tea), 0.0);

    const int first = f.post(voucher(CompanyFixture::kChallanFamily, QStringLiteral("1"), QDate(2024, 4, 2),
                                     {{f.tea, 4, money(40), CompanyFixture::kMainGodown, {}, orderLines[0]}}));
    VERIFY_BOOKS(db());
    QCOMPARE(f.openBalance(orderLines[0]), 6.0);
    QCOMPARE(f.openBalance(orderLines[1]), 3.0);
    QCOMPARE(f.onHand(f.tea), -4.0);

    const int second = f.post(voucher(CompanyFixture::kChallanFamily, QStringLiteral("2"), QDate(2024, 4, 3),
                                      {{f.tea, 7, money(70), CompanyFixture::kMainGodown, {}, orderLines[0]},
                                       {f.sugar, 3, money(30), CompanyFixture::kMainGodown, {}, orderLines[1]}}));
    VERIFY_BOOKS(db());
    // Delivering more than was ordered leaves the order line below zero.
    QCOMPARE(f.openBalance(orderLines[0]), -1.0);
    QCOMPARE(f.openBalance(orderLines[1]), 0.0);

    f.remove(first);
    VERIFY_BOOKS(db());
    QCOMPARE(f.openBalance(orderLines[0]), 3.0);
    QCOMPARE(f.onHand(f.tea), -7.0);

    // Deleting the order frees the challan lines that settled it.
    f.remove(order);
    VERIFY_BOOKS(db());
    QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM GDLedger WHERE LinkGID <> 0 OR ChPONo <> ''")), 0);
    QCOMPARE(f.gids(second).size(), 2);
}

void TestPostingProcedures::editPostsAgainUnderTheSameVoucher()
{
    CompanyFixture& f = *m_f;
    const CompanyFixture::Voucher original =
        voucher(CompanyFixture::kPurchaseFamily, QStringLiteral("5"), QDate(2024, 4, 1),
                {{f.tea, 10, money(100)}, {f.sugar, 2, money(20)}});
    const int link = f.post(original);

    // The edit logs the header as it was, takes the posting rows away and posts again.
    {
        DbTransaction t(db());
        DbQuery h = db().query(QStringLiteral("SELECT DefCode, Vouch_Date, Vouch_Num, MVouch_Num, UVNo, Ac_Code, LUser, "
                                              "BAmt, TotQty FROM Vouchers WHERE Intr_Link = ?"),
                               {link});
        QVERIFY(h.next());
        up_SaveLogVoucherParams log;
        log.Intr_Link = link;
        log.DefCode = h.value(0).toInt();
        log.Vouch_Date = h.value(1).toDateTime();
        log.Vouch_num = h.value(2).toInt();
        log.MVouch_Num = h.text(3);
        log.UVNo = h.text(4);
        log.Ac_Code = h.value(5).toInt();
        log.LUser = h.text(6);
        log.BAmt = h.value(7).toDouble();
        log.TotQty = h.value(8).toDouble();
        log.EditUser = QStringLiteral("ASHA");
        log.EditDel = QStringLiteral("EDT");
        QVERIFY(up_SaveLogVoucher(db(), log) > 0);
        t.commit();
    }
    f.unpost(link);
    VERIFY_BOOKS(db());
    QCOMPARE(f.itemOnHand(f.tea), 0.0);
    QCOMPARE(f.balance(f.party), Currency());

    CompanyFixture::Voucher edited = original;
    edited.lines = {{f.tea, 7, money(77)}};
    QCOMPARE(f.post(edited, link), link);
    VERIFY_BOOKS(db());
    QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM Vouchers")), 1);
    QCOMPARE(f.itemOnHand(f.tea), 7.0);
    QCOMPARE(f.itemOnHand(f.sugar), 0.0);
    QCOMPARE(f.balance(f.party), money(-77));
    QCOMPARE(db().scalar(QStringLiteral("SELECT Edit_Del FROM LogVouchers WHERE Intr_Link = ?"), {link}).toString(),
             QStringLiteral("EDT"));
    QCOMPARE(db().scalar(QStringLiteral("SELECT TotQty FROM LogVouchers WHERE Intr_Link = ?"), {link}).toDouble(), 12.0);
}

void TestPostingProcedures::deletedVoucherTakesItsStockAndBalancesAlong()
{
    CompanyFixture& f = *m_f;
    const int purchase = f.post(voucher(CompanyFixture::kPurchaseFamily, QStringLiteral("1"), QDate(2024, 4, 1),
                                        {{f.tea, 10, money(100)}, {f.tea, 2, money(20), f.backStore}}));
    const int sale = f.post(voucher(CompanyFixture::kSaleFamily, QStringLiteral("1"), QDate(2024, 4, 2),
                                    {{f.tea, 4, money(48)}}));

    f.remove(purchase);
    VERIFY_BOOKS(db());
    QCOMPARE(f.onHand(f.tea), -4.0);
    QCOMPARE(f.onHand(f.tea, f.backStore), 0.0);
    QCOMPARE(f.balance(f.party), money(48));

    f.remove(sale);
    VERIFY_BOOKS(db());
    QCOMPARE(f.itemOnHand(f.tea), 0.0);
    QCOMPARE(f.balance(f.party), Currency());
    QCOMPARE(f.balance(f.goods), Currency());
    for (const char* table : {"Ledger", "LedgerInv", "GDLedger", "GDLedgerInv"})
        QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0);
}

void TestPostingProcedures::takenVoucherNumberIsRefusedAndNothingKept()
{
    CompanyFixture& f = *m_f;
    f.post(voucher(CompanyFixture::kPurchaseFamily, QStringLiteral("1"), QDate(2024, 4, 1), {{f.tea, 10, money(100)}}));
    try {
        f.post(voucher(CompanyFixture::kPurchaseFamily, QStringLiteral("1"), QDate(2024, 4, 2), {{f.tea, 3, money(30)}}));
        QFAIL("a second voucher with the same number was stored");
    } catch (const DbError& e) {
        QCOMPARE(e.kind(), DbError::Kind::UniqueViolation);
    }
    VERIFY_BOOKS(db());
    QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM Vouchers")), 1);
    QCOMPARE(f.itemOnHand(f.tea), 10.0);
}

void TestPostingProcedures::headerUpdateKeepsCreatorAndClearsSyncMark()
{
    up_SaveVoucherParams p;
    p.DefCode = CompanyFixture::kSaleFamily;
    p.Vouch_Date = QDateTime(QDate(2024, 4, 1), QTime(10, 30));
    p.UVNo = QStringLiteral("S-1");
    p.LUser = QStringLiteral("ASHA");
    p.Narr = QString(300, u'n');
    p.ExchRate = 1.5f;
    p.ROffAmt = Currency::parse(u"-0.25").value();
    const int link = up_SaveVoucher(db(), p);
    QVERIFY(link > 0);
    db().exec(QStringLiteral("UPDATE Vouchers SET SyncStatus = 1 WHERE Intr_Link = ?"), {link});

    p.Intr_Link = link;
    p.LUser = QStringLiteral("RAVI");
    p.MVouch_Num = QStringLiteral("S/0001");
    QCOMPARE(up_SaveVoucher(db(), p), link);
    DbQuery q = db().query(QStringLiteral("SELECT CreateBy, EditBy, SyncStatus, MVouch_Num, Narr, Vouch_Date, ExchRate, "
                                          "ROffAmt FROM Vouchers WHERE Intr_Link = ?"),
                           {link});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("ASHA"));
    QCOMPARE(q.text(1), QStringLiteral("RAVI"));
    QCOMPARE(q.value(2).toInt(), 0);
    QCOMPARE(q.text(3), QStringLiteral("S/0001"));
    QCOMPARE(q.text(4).size(), 250);
    QCOMPARE(q.value(5).toDateTime(), p.Vouch_Date);
    QCOMPARE(q.value(6).toFloat(), 1.5f);
    QCOMPARE(q.value(7).toFloat(), -0.25f);
}

void TestPostingProcedures::ledgerLineDebitFlag_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("drAmt");
    QTest::newRow("debit") << QStringLiteral("10.5") << 1;
    QTest::newRow("nothing") << QStringLiteral("0") << 0;
    QTest::newRow("credit") << QStringLiteral("-0.0001") << 0;
}

void TestPostingProcedures::ledgerLineDebitFlag()
{
    QFETCH(QString, amount);
    QFETCH(int, drAmt);
    up_SaveLedgerParams p;
    p.Intr_Link = m_f->post(voucher(CompanyFixture::kOrderFamily, QStringLiteral("1"), QDate(2024, 4, 1), {}));
    p.Acct_Code = m_f->goods;
    p.Amount = money(-5);
    const int line = up_SaveLedger(db(), p);
    QVERIFY(line > 0);
    // Rewriting the line keeps its key and sets the flag from the new amount.
    p.LedID = line;
    p.Amount = Currency::parse(amount).value();
    QCOMPARE(up_SaveLedger(db(), p), line);
    DbQuery q = db().query(QStringLiteral("SELECT DrAmt, Amount, ExchRate FROM Ledger WHERE LedgerID = ?"), {line});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), drAmt);
    QCOMPARE(q.currency(1), p.Amount);
    QCOMPARE(q.value(2).toDouble(), 1.0);
    QCOMPARE(m_f->balance(m_f->goods), p.Amount);
}

void TestPostingProcedures::godownLineFillsWhatTheCallerLeftOut()
{
    CompanyFixture& f = *m_f;
    const int order = f.post(voucher(CompanyFixture::kOrderFamily, QStringLiteral("1"), QDate(2024, 4, 1),
                                     {{f.tea, 1, money(10)}}));
    const int ledId = db().scalar(QStringLiteral("SELECT LedgerID FROM LedgerInv WHERE Intr_Link = ?"), {order}).toInt();

    up_SaveGDLedgerParams p;
    p.LedID = ledId;
    p.GDID = 0;
    p.ItemID = f.sugar;
    p.GdQty = 2;
    p.Batchno = QStringLiteral("B-2024");
    p.MfgDate = QDate(2024, 1, 15);
    p.ExpDate = QDate(2025, 1, 14);
    p.VDate = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
    const int gid = up_SaveGDLedger(db(), p);
    QVERIFY(gid > 0);
    // Godown 0 is the main godown, and the line's stock row exists before any stock moves.
    DbQuery row = db().query(QStringLiteral("SELECT GdID, QOH, ResvQty, MfgDate, ExpDate FROM GodownItems "
                                            "WHERE ItemID = ? AND BatchNo = ?"),
                             {f.sugar, QStringLiteral("B-2024")});
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toInt(), CompanyFixture::kMainGodown);
    QCOMPARE(row.value(1).toDouble(), 0.0);
    QCOMPARE(row.value(3).toDate(), p.MfgDate);
    QCOMPARE(row.value(4).toDate(), p.ExpDate);
    QVERIFY(!row.next());

    // tQty belongs to the purchase orders placed against the line: a rewrite leaves it.
    db().exec(QStringLiteral("UPDATE GDLedger SET tQty = 1.5 WHERE GID = ?"), {gid});
    p.GID = gid;
    p.GdQty = 3;
    QCOMPARE(up_SaveGDLedger(db(), p), gid);
    DbQuery line = db().query(QStringLiteral("SELECT GDID, GdQty, BGdQty, tQty FROM GDLedger WHERE GID = ?"), {gid});
    QVERIFY(line.next());
    QCOMPARE(line.value(0).toInt(), CompanyFixture::kMainGodown);
    QCOMPARE(line.value(1).toDouble(), 3.0);
    QCOMPARE(line.value(2).toDouble(), 3.0);
    QCOMPARE(line.value(3).toDouble(), 1.5);
    QCOMPARE(count(db(), QStringLiteral("SELECT COUNT(*) FROM GodownItems WHERE ItemID = ?"), {f.sugar}), 1);
    VERIFY_BOOKS(db());
}

void TestPostingProcedures::logRowsAreAddedNeverReplaced()
{
    up_SaveLogVoucherParams p;
    p.Intr_Link = 7;
    p.Vouch_Date = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
    p.Narr = QString(200, u'x');
    p.Reason = QString(80, u'r');
    p.EditDel = QStringLiteral("DEL");
    const int first = up_SaveLogVoucher(db(), p);
    const int second = up_SaveLogVoucher(db(), p);
    QVERIFY(first > 0);
    QVERIFY(second != first);
    DbQuery q = db().query(QStringLiteral("SELECT Narration, Reason FROM LogVouchers WHERE LogID = ?"), {second});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QString(150, u'x'));
    QCOMPARE(q.text(1), QString(50, u'r'));
}

VELTO_DB_TEST_MAIN(TestPostingProcedures)
#include "tst_postingprocedures.moc"
