#include "database/CompanyTriggers.h"
#include "support/BooksInvariants.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

// The company database's triggers, driven by plain statements the way repairs, imports and
// direct inserts reach the tables: several rows per statement, rows without their godown
// row, lines moved between godowns.
class TestCompanyTriggers : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void godownRowsRollIntoItemTotals();
    void everyRowOfAStatementMovesStock_data();
    void everyRowOfAStatementMovesStock();
    void movementWithoutGodownRowCreatesIt();
    void lineMovedToAnotherGodownTakesItsStock();
    void reservationFollowsTheOpenBalance();
    void ledgerLinesMoveAccountBalances();
    void deletingVoucherTypesRemovesTheirFieldsAndColumns();
    void barcodeLineGivesItsCountBack();
    void editDateMarksChangesAndKeepsCreateDate_data();
    void editDateMarksChangesAndKeepsCreateDate();
    void stockMovementIsNoItemEdit();
    void installingAgainCountsEveryMovementOnce();

private:
    const Db& db() const { return m_f->db(); }
    double item(const char* column, int itemId) const;
    int stockRow(int itemId, int godown) const;
    std::unique_ptr<CompanyFixture> m_f;
};

namespace {

using Line = CompanyFixture::Line;

Currency money(const char* text)
{
    return Currency::parse(QString::fromLatin1(text)).value();
}

CompanyFixture::Voucher voucher(int family, const QString& number, QList<Line> lines)
{
    return {family, number, QDate(2024, 4, 1), std::move(lines)};
}

} // namespace

void TestCompanyTriggers::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
}

void TestCompanyTriggers::cleanup()
{
    m_f.reset();
}

double TestCompanyTriggers::item(const char* column, int itemId) const
{
    return db().scalar(QStringLiteral("SELECT %1 FROM Items WHERE ItemID = ?").arg(QLatin1String(column)), {itemId}).toDouble();
}

int TestCompanyTriggers::stockRow(int itemId, int godown) const
{
    return db().scalar(QStringLiteral("SELECT MIN(GIID) FROM GodownItems WHERE ItemID = ? AND GdID = ?"), {itemId, godown}).toInt();
}

void TestCompanyTriggers::godownRowsRollIntoItemTotals()
{
    CompanyFixture& f = *m_f;
    // Opening stock as the item master writes it; on-hand and reserved quantities reach
    // these rows only through movements and reservations, which the other tests drive.
    db().exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, BatchNo, Open_Stock, Open_S_Value, Pkt_Op) "
                             "VALUES (?, ?, 'PRIMARY', 5, ?, 2), (?, ?, NULL, 3, ?, 1)"),
              {CompanyFixture::kMainGodown, f.tea, money("12.3456").toVariant(), f.backStore, f.tea,
               money("0.0001").toVariant()});
    VERIFY_BOOKS(db());
    QCOMPARE(item("Open_Stock", f.tea), 8.0);
    QCOMPARE(item("Pkt_Op", f.tea), 3.0);
    DbQuery value = db().query(QStringLiteral("SELECT Open_S_Value FROM Items WHERE ItemID = ?"), {f.tea});
    QVERIFY(value.next());
    QCOMPARE(value.currency(0), money("12.3457"));

    // One statement, two rows: both count.
    db().exec(QStringLiteral("UPDATE GodownItems SET Open_Stock = Open_Stock + 1 WHERE ItemID = ?"), {f.tea});
    QCOMPARE(item("Open_Stock", f.tea), 10.0);

    // A row moved to another item takes its values along.
    db().exec(QStringLiteral("UPDATE GodownItems SET ItemID = ? WHERE GdID = ?"), {f.sugar, f.backStore});
    VERIFY_BOOKS(db());
    QCOMPARE(item("Open_Stock", f.tea), 6.0);
    QCOMPARE(item("Open_Stock", f.sugar), 4.0);
    QCOMPARE(item("Pkt_Op", f.sugar), 1.0);

    db().exec(QStringLiteral("DELETE FROM GodownItems"));
    VERIFY_BOOKS(db());
    for (const char* column : {"Open_Stock", "Open_S_Value", "Pkt_Op"})
        QCOMPARE(item(column, f.tea), 0.0);
}

void TestCompanyTriggers::everyRowOfAStatementMovesStock_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<double>("tea");
    QTest::addColumn<double>("sugar");
    QTest::newRow("stock movements deleted") << QStringLiteral("DELETE FROM GDLedgerInv") << 0.0 << 0.0;
    QTest::newRow("godown lines deleted") << QStringLiteral("DELETE FROM GDLedger") << 0.0 << 0.0;
    QTest::newRow("item lines deleted") << QStringLiteral("DELETE FROM LedgerInv") << 0.0 << 0.0;
    QTest::newRow("vouchers deleted") << QStringLiteral("DELETE FROM Vouchers") << 0.0 << 0.0;
    QTest::newRow("movements doubled") << QStringLiteral("UPDATE GDLedgerInv SET GDQty = GDQty * 2") << 30.0 << 8.0;
    QTest::newRow("movements moved to one line")
        << QStringLiteral("UPDATE GDLedgerInv SET GID = (SELECT MIN(GID) FROM GDLedger)") << 19.0 << 0.0;
}

void TestCompanyTriggers::everyRowOfAStatementMovesStock()
{
    QFETCH(QString, statement);
    QFETCH(double, tea);
    QFETCH(double, sugar);
    CompanyFixture& f = *m_f;
    f.post(voucher(CompanyFixture::kPurchaseFamily, QStringLiteral("1"),
                   {Line(f.tea, 10, money("100")), Line(f.sugar, 4, money("40"), f.backStore)}));
    f.post(voucher(CompanyFixture::kPurchaseFamily, QStringLiteral("2"), {Line(f.tea, 5, money("50"))}));
    QCOMPARE(f.itemOnHand(f.tea), 15.0);

    db().exec(statement);
    VERIFY_BOOKS(db());
    QCOMPARE(f.itemOnHand(f.tea), tea);
    QCOMPARE(f.itemOnHand(f.sugar), sugar);
}

void TestCompanyTriggers::movementWithoutGodownRowCreatesIt()
{
    CompanyFixture& f = *m_f;
    const int order = f.post(voucher(CompanyFixture::kOrderFamily, QStringLiteral("1"), {Line(f.sugar, 1, money("1"))}));
    const int ledId = db().scalar(QStringLiteral("SELECT LedgerID FROM LedgerInv WHERE Intr_Link = ?"), {order}).toInt();
    // Written past the godown line writer, as imports and repairs do: no godown row yet.
    const int gid = db().scalar(QStringLiteral("INSERT INTO GDLedger (LedID, GDID, ItemID, GdQty, GdPkt, BatchNo) "
                                               "VALUES (?, ?, ?, 3, 1, 'NEW-LOT') RETURNING GID"),
                                {ledId, f.backStore, f.sugar})
                        .toInt();
    QCOMPARE(f.onHand(f.sugar, f.backStore, QStringLiteral("NEW-LOT")), 0.0);
    db().exec(QStringLiteral("INSERT INTO GDLedgerInv (GID, GDQty, GdPkt) VALUES (?, 3, 1)"), {gid});
    VERIFY_BOOKS(db());
    QCOMPARE(f.onHand(f.sugar, f.backStore, QStringLiteral("new-lot")), 3.0);
    QCOMPARE(item("Pkt_QoH", f.sugar), 1.0);
}

void TestCompanyTriggers::lineMovedToAnotherGodownTakesItsStock()
{
    CompanyFixture& f = *m_f;
    const int purchase = f.post(voucher(CompanyFixture::kPurchaseFamily, QStringLiteral("1"), {Line(f.tea, 10, money("100"))}));
    const int gid = f.gids(purchase).value(0);
    db().exec(QStringLiteral("UPDATE GDLedger SET GDID = ?, BatchNo = 'B7' WHERE GID = ?"), {f.backStore, gid});
    VERIFY_BOOKS(db());
    QCOMPARE(f.onHand(f.tea), 0.0);
    QCOMPARE(f.onHand(f.tea, f.backStore, QStringLiteral("B7")), 10.0);
    QCOMPARE(f.itemOnHand(f.tea), 10.0);

    // And the movement comes off where the line now is.
    f.remove(purchase);
    VERIFY_BOOKS(db());
    QCOMPARE(f.onHand(f.tea, f.backStore, QStringLiteral("B7")), 0.0);
}

void TestCompanyTriggers::reservationFollowsTheOpenBalance()
{
    CompanyFixture& f = *m_f;
    const int order = f.post(voucher(CompanyFixture::kOrderFamily, QStringLiteral("1"), {Line(f.tea, 10, money("100"))}));
    const int orderLine = f.gids(order).value(0);
    auto reserved = [&] { return item("ResvQty", f.tea); };

    db().exec(QStringLiteral("UPDATE GDLedger SET bStResv = 1 WHERE GID = ?"), {orderLine});
    VERIFY_BOOKS(db());
    QCOMPARE(reserved(), 10.0);

    const int challan = f.post(voucher(CompanyFixture::kChallanFamily, QStringLiteral("1"),
                                       {Line(f.tea, 4, money("40"), CompanyFixture::kMainGodown, {}, orderLine)}));
    VERIFY_BOOKS(db());
    QCOMPARE(reserved(), 6.0);

    db().exec(QStringLiteral("UPDATE GDLedger SET GdQty = 12 WHERE GID = ?"), {orderLine});
    VERIFY_BOOKS(db());
    QCOMPARE(f.openBalance(orderLine), 8.0);
    QCOMPARE(reserved(), 8.0);

    f.remove(challan);
    VERIFY_BOOKS(db());
    QCOMPARE(reserved(), 12.0);

    // A line written reserved reserves its open balance once, whatever BGdQty it came with.
    const int ledId = db().scalar(QStringLiteral("SELECT LedgerID FROM LedgerInv WHERE Intr_Link = ?"), {order}).toInt();
    db().exec(QStringLiteral("INSERT INTO GDLedger (LedID, GDID, ItemID, GdQty, BatchNo, bStResv, BGdQty) "
                             "VALUES (?, ?, ?, 7, '', 1, 99)"),
              {ledId, CompanyFixture::kMainGodown, f.tea});
    VERIFY_BOOKS(db());
    QCOMPARE(reserved(), 19.0);

    db().exec(QStringLiteral("UPDATE GDLedger SET bStResv = 0"));
    VERIFY_BOOKS(db());
    QCOMPARE(reserved(), 0.0);
}

void TestCompanyTriggers::ledgerLinesMoveAccountBalances()
{
    CompanyFixture& f = *m_f;
    const int link = f.post(voucher(CompanyFixture::kOrderFamily, QStringLiteral("1"), {}));
    // Direct inserts, as the bill-sundry and import writers make them, several in one statement.
    db().exec(QStringLiteral("INSERT INTO Ledger (Intr_Link, Acct_Code, Amount) VALUES (?, ?, ?), (?, ?, ?), (?, ?, ?), (?, ?, ?)"),
              {link, f.party, money("10.5").toVariant(), link, f.goods, money("-10.5").toVariant(),
               link, f.party, money("2.2501").toVariant(), link, f.goods, money("-2.2501").toVariant()});
    VERIFY_BOOKS(db());
    QCOMPARE(f.balance(f.party), money("12.7501"));

    db().exec(QStringLiteral("UPDATE Ledger SET Amount = Amount * 2"));
    VERIFY_BOOKS(db());
    QCOMPARE(f.balance(f.goods), money("-25.5002"));

    db().exec(QStringLiteral("UPDATE Ledger SET Acct_Code = ? WHERE Acct_Code = ?"), {f.goods, f.party});
    VERIFY_BOOKS(db());
    QCOMPARE(f.balance(f.party), Currency());
    QCOMPARE(f.balance(f.goods), Currency());

    db().exec(QStringLiteral("UPDATE Ledger SET Acct_Code = ? WHERE Amount > 0"), {f.party});
    db().exec(QStringLiteral("DELETE FROM Ledger WHERE Amount < 0"));
    QCOMPARE(f.balance(f.party), money("25.5002"));
    QCOMPARE(f.balance(f.goods), Currency());
}

void TestCompanyTriggers::deletingVoucherTypesRemovesTheirFieldsAndColumns()
{
    for (int code : {1001, 1002, 1003}) {
        db().exec(QStringLiteral("INSERT INTO VouchDef (DefCode, Vouch_Name, Father) VALUES (?, ?, 6)"),
                  {code, QStringLiteral("Type %1").arg(code)});
        db().exec(QStringLiteral("INSERT INTO AddCols (DefCode, CCaption) VALUES (?, 'Colour'), (?, 'Size')"), {code, code});
        db().exec(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption) VALUES (?, 'Vehicle')"), {code});
    }
    // The voucher set-up deletes one type at a time; a statement that takes two must clean up after both.
    db().exec(QStringLiteral("DELETE FROM VouchDef WHERE DefCode IN (1001, 1002)"));
    for (const char* table : {"AddCols", "AddFields"}) {
        DbQuery q = db().query(QStringLiteral("SELECT DISTINCT DefCode FROM %1 WHERE DefCode > 1000").arg(QLatin1String(table)));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1003);
        QVERIFY(!q.next());
    }
}

void TestCompanyTriggers::barcodeLineGivesItsCountBack()
{
    CompanyFixture& f = *m_f;
    const int purchase = f.post(voucher(CompanyFixture::kPurchaseFamily, QStringLiteral("1"), {Line(f.tea, 2, money("20"))}));
    const int sale = f.post(voucher(CompanyFixture::kSaleFamily, QStringLiteral("1"), {Line(f.tea, 1, money("15"))}));
    const int in = f.gids(purchase).value(0);
    const int out = f.gids(sale).value(0);
    // The voucher save writes the units' counts together with their lines.
    db().exec(QStringLiteral("INSERT INTO GodownItemsL02 (GIID, sBCNo, sUBCNo, iBCNo, OQty, inQty, outQty) "
                             "VALUES (?, 'U1', 'U1', 1, 0, 1, 1), (?, 'U2', 'U2', 2, 0, 1, 0)"),
              {stockRow(f.tea, CompanyFixture::kMainGodown), stockRow(f.tea, CompanyFixture::kMainGodown)});
    db().exec(QStringLiteral("INSERT INTO GdLedgerL02 (GID, sBCNo, iBCNo, iBCQty) VALUES (?, 'U1', 1, 1), (?, 'U2', 2, 1), "
                             "(?, 'U1', 1, -1)"),
              {in, in, out});
    auto counts = [&](const char* unit) {
        DbQuery q = db().query(QStringLiteral("SELECT inQty, outQty FROM GodownItemsL02 WHERE sBCNo = ?"), {QLatin1String(unit)});
        return q.next() ? QPair<double, double>(q.value(0).toDouble(), q.value(1).toDouble()) : QPair<double, double>(-1, -1);
    };

    // The sale gave out the other unit after all.
    db().exec(QStringLiteral("UPDATE GdLedgerL02 SET sBCNo = 'U2', iBCNo = 2 WHERE GID = ?"), {out});
    QCOMPARE(counts("U1"), qMakePair(1.0, 0.0));
    QCOMPARE(counts("U2"), qMakePair(1.0, 1.0));

    f.remove(sale);
    QCOMPARE(counts("U2"), qMakePair(1.0, 0.0));

    db().exec(QStringLiteral("DELETE FROM GdLedgerL02"));
    QCOMPARE(counts("U1"), qMakePair(0.0, 0.0));
    QCOMPARE(counts("U2"), qMakePair(0.0, 0.0));
}

void TestCompanyTriggers::editDateMarksChangesAndKeepsCreateDate_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("insert");  // ? is CreateDate
    QTest::addColumn<QString>("change");
    QTest::newRow("item") << QStringLiteral("Items") << QStringLiteral("ItemID")
                          << QStringLiteral("INSERT INTO Items (ItemCode, Items, CreateDate) VALUES ('C9', 'Coffee', ?)")
                          << QStringLiteral("SalPrice = 12");
    QTest::newRow("daily production") << QStringLiteral("P_DPE") << QStringLiteral("DPEID")
                                      << QStringLiteral("INSERT INTO P_DPE (VDate, ProcDate, ProcDtIn, ProcDtOut, CreateDate) "
                                                        "VALUES ('2024-04-01', '2024-04-01', '2024-04-01 09:00:00', "
                                                        "'2024-04-01 17:00:00', ?)")
                                      << QStringLiteral("Qty = 40");
    QTest::newRow("job card") << QStringLiteral("P_JobCard") << QStringLiteral("JobID")
                              << QStringLiteral("INSERT INTO P_JobCard (mVNo, CreateDate) VALUES ('J1', ?)")
                              << QStringLiteral("Done = 1");
    QTest::newRow("demand slip") << QStringLiteral("P_MDS") << QStringLiteral("MDSID")
                                 << QStringLiteral("INSERT INTO P_MDS (mVNo, JobID, CreateDate) VALUES ('M1', 5, ?)")
                                 << QStringLiteral("Remark = 'urgent'");
    QTest::newRow("advice order") << QStringLiteral("P_MAO") << QStringLiteral("MAOID")
                                  << QStringLiteral("INSERT INTO P_MAO (mVNo, CreateDate) VALUES ('A1', ?)")
                                  << QStringLiteral("Narr = 'rush'");
}

void TestCompanyTriggers::editDateMarksChangesAndKeepsCreateDate()
{
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, insert);
    QFETCH(QString, change);
    const QDateTime created(QDate(2023, 5, 6), QTime(7, 8, 9));
    const int id = db().scalar(insert + QStringLiteral(" RETURNING ") + key, {created}).toInt();
    QVERIFY(id > 0);
    db().exec(QStringLiteral("UPDATE %1 SET EditDate = '1900-01-01 00:00:00' WHERE %2 = ?").arg(table, key), {id});

    // Even an update that tries to move CreateDate leaves it where the insert put it.
    db().exec(QStringLiteral("UPDATE %1 SET %2, CreateDate = ? WHERE %3 = ?").arg(table, change, key),
              {QDateTime(QDate(2001, 1, 1), QTime(0, 0)), id});
    DbQuery q = db().query(QStringLiteral("SELECT CreateDate, EditDate FROM %1 WHERE %2 = ?").arg(table, key), {id});
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toDateTime(), created);
    QVERIFY2(qAbs(q.value(1).toDateTime().daysTo(QDateTime::currentDateTime())) <= 1, qPrintable(q.text(1)));
}

void TestCompanyTriggers::stockMovementIsNoItemEdit()
{
    CompanyFixture& f = *m_f;
    db().exec(QStringLiteral("UPDATE Items SET EditDate = '1900-01-01 00:00:00' WHERE ItemID = ?"), {f.tea});
    f.post(voucher(CompanyFixture::kPurchaseFamily, QStringLiteral("1"), {Line(f.tea, 10, money("100"))}));
    QCOMPARE(f.itemOnHand(f.tea), 10.0);
    QCOMPARE(db().scalar(QStringLiteral("SELECT EditDate FROM Items WHERE ItemID = ?"), {f.tea}).toDateTime(),
             QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
}

void TestCompanyTriggers::installingAgainCountsEveryMovementOnce()
{
    CompanyFixture& f = *m_f;
    f.post(voucher(CompanyFixture::kPurchaseFamily, QStringLiteral("1"), {Line(f.tea, 10, money("100"))}));
    CompanyTriggers::install(db());
    CompanyTriggers::install(db());
    f.post(voucher(CompanyFixture::kSaleFamily, QStringLiteral("1"), {Line(f.tea, 3, money("45"))}));
    VERIFY_BOOKS(db());
    QCOMPARE(f.itemOnHand(f.tea), 7.0);
    QCOMPARE(f.balance(f.party), money("-55"));
}

VELTO_DB_TEST_MAIN(TestCompanyTriggers)
#include "tst_companytriggers.moc"
