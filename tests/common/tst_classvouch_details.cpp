#include "common/ClassVouch.h"
#include "database/BuiltinSchema.h"
#include "database/SchemaUpgrader.h"
#include "platform/DbTransaction.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

// Additional field and column values, the print tables, linked-field values, the edit log,
// the removal of a voucher's detail and the small services around them.
class TestClassVouchDetails : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void columnValuesStoredAndLoaded();
    void fieldValuesStoredAndLoaded();
    void termsWithoutFields();
    void printTablesTakeTheFieldsAndLines();
    void linkedValues_data();
    void linkedValues();
    void linkedValuesForManyRowsAtOnce();
    void linkNamesOutsideTheSchemaAreRefused();
    void logTakesTheHeaderAsStored();
    void detailRemovalTakesAccountLinesAndDetail();
    void godownRowsGoWithTheirStock();
    void creditLimit_data();
    void creditLimit();
    void lastVoucherTypePerGroup();

private:
    const Db& db() const { return m_f->db(); }
    int count(const QString& sql, const QVariantList& v = {}) const { return db().scalar(sql, v).toInt(); }
    int postPurchase();

    std::unique_ptr<CompanyFixture> m_f;
};

namespace {

constexpr qint32 kType = CompanyFixture::kPurchaseFamily;

struct Boxes {
    explicit Boxes(int n)
    {
        for (int i = 0; i < n; ++i)
            owned.push_back(std::make_unique<TextBox>());
        for (auto& b : owned)
            frm.TxtInvoice.push_back(b.get());
        frm.txtTnC = &terms;
    }
    TextBox& operator[](int i) { return *owned[std::size_t(i)]; }
    std::vector<std::unique_ptr<TextBox>> owned;
    TextBox terms;
    ClassVouch::DetailBoxes frm;
};

} // namespace

void TestClassVouchDetails::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
}

void TestClassVouchDetails::cleanup()
{
    m_f.reset();
}

int TestClassVouchDetails::postPurchase()
{
    return m_f->post({kType, QStringLiteral("9"), QDate(2024, 4, 1), {{m_f->tea, 2, Currency::fromInteger(20)}}});
}

void TestClassVouchDetails::columnValuesStoredAndLoaded()
{
    const int link = postPurchase();
    db().exec(QStringLiteral("INSERT INTO AddCols (CCaption, CSNo, CRefNo, DefCode) VALUES ('A', 1, 3, ?), ('B', 2, 1, ?)"),
              {kType, kType});
    Grid items;
    items.setCols(5);
    items.setRows(5);
    items.setTextMatrix(1, 3, QStringLiteral("O'Neil "));
    items.setTextMatrix(1, 4, QStringLiteral("  x"));
    items.setTextMatrix(3, 3, QStringLiteral("third"));
    {
        DbTransaction t(db());
        ClassVouch::SaveColsDetail(db(), items, {link, 1, 3, m_f->tea, kType, 11});
        ClassVouch::SaveColsDetail(db(), items, {link, 3, 3, m_f->tea, kType, 12});
        t.commit();
    }
    DbQuery q = db().query(QStringLiteral("SELECT Col3, Col1, ItemID FROM LedgerSub WHERE Intr_Link = ? AND LedSsn = 1"), {link});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("O Neil "));
    QCOMPARE(q.text(1), QStringLiteral("  x"));
    QCOMPARE(q.value(2).toInt(), m_f->tea);
    q.finish();

    // Lines load into rows 1, 2... whatever gaps their stored rows have.
    db().exec(QStringLiteral("UPDATE LedgerSub SET Col1 = NULL WHERE LedSsn = 3"));
    Grid shown;
    shown.setCols(5);
    shown.setRows(4);
    shown.setTextMatrix(2, 4, QStringLiteral("kept"));
    ClassVouch::DisplayColsDetail(db(), shown, link, 3, kType, 0, 0, 3, 0);
    QCOMPARE(shown.TextMatrix(1, 3), QStringLiteral("O Neil "));
    QCOMPARE(shown.TextMatrix(2, 3), QStringLiteral("third"));
    QCOMPARE(shown.TextMatrix(2, 4), QStringLiteral("kept"));  // a NULL leaves the cell

    // With an HSN column the item line's own columns are skipped.
    Grid withHsn;
    withHsn.setCols(5);
    withHsn.setRows(3);
    withHsn.setTextMatrix(1, 3, QStringLiteral("from item"));
    ClassVouch::DisplayColsDetail(db(), withHsn, link, 3, kType, 3, 0, 0, 0);
    QCOMPARE(withHsn.TextMatrix(1, 3), QStringLiteral("from item"));
    QCOMPARE(withHsn.TextMatrix(1, 4), QStringLiteral("  x"));
}

void TestClassVouchDetails::fieldValuesStoredAndLoaded()
{
    const int link = postPurchase();
    db().exec(QStringLiteral("INSERT INTO AddFields (FCaption, SNo, RefNo, DefCode) VALUES ('A', 1, 2, ?), ('B', 2, 31, ?)"),
              {kType, kType});
    Boxes typed(2);
    typed[0].Text = QStringLiteral("  Ram's van ");
    typed[1].Text = QStringLiteral("lost to the terms");
    {
        DbTransaction t(db());
        ClassVouch::SaveFieldsDetail(db(), typed.frm, link, kType, QString());
        t.commit();
    }
    DbQuery q = db().query(QStringLiteral("SELECT F2, F31 FROM InvoiceDetail WHERE Intr_Link = ?"), {link});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("Rams van"));
    QCOMPARE(q.text(1), QString());
    q.finish();

    Boxes shown(2);
    shown[0].Text = QStringLiteral("old");
    shown.terms.Text = QStringLiteral("old terms");
    ClassVouch::DisplayFieldsDetail(db(), shown.frm, link, kType, true);
    QCOMPARE(shown[0].Text, QStringLiteral("Rams van"));
    QCOMPARE(shown[1].Text, QString());
    QCOMPARE(shown.terms.Text, QString());
    QVERIFY(!shown[0].Enabled && !shown[1].Enabled);

    // A voucher without a row keeps what the boxes showed, read-only all the same.
    Boxes none(2);
    none[0].Text = QStringLiteral("as it was");
    ClassVouch::DisplayFieldsDetail(db(), none.frm, link + 1000, kType, true);
    QCOMPARE(none[0].Text, QStringLiteral("as it was"));
    QVERIFY(!none[0].Enabled);
    ClassVouch::InvoiceDetailEnableDisable(true, none.frm);
    ClassVouch::RefreshDetail(none.frm);
    QVERIFY(none[0].Enabled);
    QCOMPARE(none[0].Text, QString());
}

void TestClassVouchDetails::termsWithoutFields()
{
    const int link = postPurchase();
    Boxes none(0);
    {
        DbTransaction t(db());
        ClassVouch::SaveFieldsDetail(db(), none.frm, link, kType, QString());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM InvoiceDetail")), 0);
        ClassVouch::SaveFieldsDetail(db(), none.frm, link, kType, QStringLiteral(" Goods once sold "));
        t.commit();
    }
    QCOMPARE(db().scalar(QStringLiteral("SELECT F31 FROM InvoiceDetail WHERE Intr_Link = ? AND F1 IS NULL"), {link}).toString(),
             QStringLiteral(" Goods once sold "));
}

void TestClassVouchDetails::printTablesTakeTheFieldsAndLines()
{
    TestDatabase scratch;
    SchemaUpgrader(scratch.db(), BuiltinSchema::database(SchemaModel::DatabaseKind::Scratch)).apply();
    const Db& local = scratch.db();
    local.exec(QStringLiteral("UPDATE FieldsRep SET Field3 = 'earlier print'"));
    local.exec(QStringLiteral("INSERT INTO ColsRep (Intr_Link, Col0) VALUES (9, 'earlier')"));
    Boxes fields(2);
    fields[0].Text = QStringLiteral("Truck");
    fields[1].Text = QStringLiteral("Seal 4");
    Grid lines;
    lines.setCols(5);
    lines.setRows(5);  // three lines and the entry row
    for (int r = 1; r <= 3; ++r) {
        lines.setTextMatrix(r, 3, QStringLiteral("c%1").arg(r));
        lines.setTextMatrix(r, 4, QStringLiteral("d%1").arg(r));
    }

    for (int lastRow : {0, 2, 99}) {
        ClassVouch::PrintDataColField(local, fields.frm, lines, 3, lastRow);
        DbQuery f = local.query(QStringLiteral("SELECT Field1, Field2, Field3 FROM FieldsRep"));
        QVERIFY(f.next());
        QCOMPARE(QStringList({f.text(0), f.text(1), f.text(2)}), QStringList({"Truck", "Seal 4", ""}));
        QVERIFY(!f.next());
        QStringList printed;
        DbQuery c = local.query(QStringLiteral("SELECT Intr_Link, Col0, Col1 FROM ColsRep ORDER BY Intr_Link"));
        while (c.next())
            printed << QStringLiteral("%1:%2:%3").arg(c.text(0), c.text(1), c.text(2));
        QCOMPARE(printed, lastRow == 2 ? QStringList({"1:c1:d1", "2:c2:d2"})
                                       : QStringList({"1:c1:d1", "2:c2:d2", "3:c3:d3"}));
    }
}

void TestClassVouchDetails::linkedValues_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("key");       // "tea", "sugar", "party" or "goods"
    QTest::addColumn<QString>("expected");  // "@group" stands for the party's group name

    QTest::newRow("no LinkTables row") << "Godowns" << "GdName" << "tea" << "";
    QTest::newRow("unit shows its name") << "Items" << "UnitID" << "tea" << "Kg";
    QTest::newRow("unit 0 shows nothing") << "Items" << "unitid" << "sugar" << "";
    QTest::newRow("group shows its name") << "Accounts" << "GrCode" << "party" << "@group";
    QTest::newRow("other column as text") << "Accounts" << "CrDays" << "party" << "30";
    QTest::newRow("other column 0 shows nothing") << "Accounts" << "CrDays" << "goods" << "";
    QTest::newRow("detail row as stored") << "AccountsDetail" << "Place" << "party" << "Pune";
    QTest::newRow("no detail row") << "AccountsDetail" << "Place" << "goods" << "";
}

void TestClassVouchDetails::linkedValues()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    CompanyFixture& f = *m_f;
    db().exec(QStringLiteral("INSERT INTO LinkTables (TableName, LinkTable, LinkField1, LinkField2) VALUES "
                             "('Items', 'Items', '0', '0'), ('Accounts', 'Accounts', '0', '0'), "
                             "('AccountsDetail', 'Accounts', '0', '0')"));
    db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular) VALUES ('Unit', 'Kg')"));
    const qint32 kg = db().scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Particular = 'Kg'")).toInt();
    db().exec(QStringLiteral("UPDATE Items SET UnitID = ? WHERE ItemID = ?"), {kg, f.tea});
    db().exec(QStringLiteral("UPDATE Items SET UnitID = 0 WHERE ItemID = ?"), {f.sugar});
    db().exec(QStringLiteral("UPDATE Accounts SET CrDays = 30 WHERE Acct_Code = ?"), {f.party});
    db().exec(QStringLiteral("UPDATE Accounts SET CrDays = 0 WHERE Acct_Code = ?"), {f.goods});
    db().exec(QStringLiteral("DELETE FROM AccountsDetail WHERE Acct_Code IN (?, ?)"), {f.party, f.goods});
    db().exec(QStringLiteral("INSERT INTO AccountsDetail (Acct_Code, Place) VALUES (?, 'Pune')"), {f.party});
    if (expected == u"@group")
        expected = db().scalar(QStringLiteral("SELECT g.Gr_Name FROM AcctGroup g JOIN Accounts a ON a.GrCode = g.GrCode "
                                              "WHERE a.Acct_Code = ?"),
                               {f.party})
                       .toString();
    const QHash<QString, qint32> keys{{QStringLiteral("tea"), f.tea}, {QStringLiteral("sugar"), f.sugar},
                                      {QStringLiteral("party"), f.party}, {QStringLiteral("goods"), f.goods}};
    QCOMPARE(ClassVouch::ToLinkGr(db(), table, column, keys.value(key)), expected);
}

void TestClassVouchDetails::linkedValuesForManyRowsAtOnce()
{
    CompanyFixture& f = *m_f;
    db().exec(QStringLiteral("INSERT INTO LinkTables (TableName, LinkTable, LinkField1, LinkField2) VALUES ('Items', 'Items', 0, 0)"));
    const QHash<qint32, QString> names = ClassVouch::ToLinkGr(db(), QStringLiteral("Items"), QStringLiteral("Items"),
                                                              QList<qint32>{f.tea, f.sugar, f.tea, 987654});
    QCOMPARE(names.size(), 2);  // the key with no item is left to its caller
    QCOMPARE(names.value(f.tea), QStringLiteral("Tea"));
    QCOMPARE(names.value(f.sugar), QStringLiteral("Sugar"));
    QVERIFY_THROWS_EXCEPTION(DbError, ClassVouch::ToLinkGr(db(), QStringLiteral("Items"), QStringLiteral("Items"), 987654));
}

void TestClassVouchDetails::linkNamesOutsideTheSchemaAreRefused()
{
    db().exec(QStringLiteral("INSERT INTO LinkTables (TableName, LinkTable, LinkField1, LinkField2) VALUES "
                             "('Items', 'Items', 0, 0), ('Ghost', 'Items', 0, 0), ('Accounts', 'Nowhere', 0, 0)"));
    // A table LinkTables does not describe is never read, whatever its name.
    QCOMPARE(ClassVouch::ToLinkGr(db(), QStringLiteral("Accounts; DELETE FROM Items"), QStringLiteral("Acct_Name"), m_f->party),
             QString());
    QVERIFY_THROWS_EXCEPTION(DbError, ClassVouch::ToLinkGr(db(), QStringLiteral("Items"),
                                                           QStringLiteral("Items FROM Items; DELETE FROM Items --"), m_f->tea));
    QVERIFY_THROWS_EXCEPTION(DbError, ClassVouch::ToLinkGr(db(), QStringLiteral("Ghost"), QStringLiteral("X"), m_f->tea));
    QVERIFY_THROWS_EXCEPTION(DbError, ClassVouch::ToLinkGr(db(), QStringLiteral("Accounts"), QStringLiteral("Acct_Name"), m_f->party));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Items")), 2);
}

void TestClassVouchDetails::logTakesTheHeaderAsStored()
{
    const int link = postPurchase();
    db().exec(QStringLiteral("UPDATE Vouchers SET BAmt = -1250.5, Narr = NULL, MVouch_Num = 'P/9', LUser = 'ASHA' "
                             "WHERE Intr_Link = ?"),
              {link});
    {
        DbTransaction t(db());
        ClassVouch::SaveLogFile(db(), {link, QStringLiteral("typo fixed"), QStringLiteral("EDT"), QStringLiteral("RAVI")});
        ClassVouch::SaveLogFile(db(), {link + 1000, QString(), QStringLiteral("DEL"), QStringLiteral("RAVI")});
        t.commit();
    }
    DbQuery q = db().query(QStringLiteral("SELECT Field1, BAmt, Narration, Reason, Edit_Del, EditUser, LUser, MVouch_Num, "
                                          "DefCode, Vouch_Date FROM LogVouchers"));
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("1250.5"));
    QCOMPARE(q.value(1).toDouble(), -1250.5);
    QCOMPARE(q.text(2), QString());
    QCOMPARE(q.text(3), QStringLiteral("typo fixed"));
    QCOMPARE(q.text(4), QStringLiteral("EDT"));
    QCOMPARE(q.text(5), QStringLiteral("RAVI"));
    QCOMPARE(q.text(6), QStringLiteral("ASHA"));
    QCOMPARE(q.text(7), QStringLiteral("P/9"));
    QCOMPARE(q.value(8).toInt(), kType);
    QCOMPARE(q.value(9).toDate(), QDate(2024, 4, 1));
    QVERIFY(!q.next());  // the key without a voucher logged nothing

    // A save that fails after logging takes its log row back with it.
    try {
        DbTransaction t(db());
        ClassVouch::SaveLogFile(db(), {link, QString(), QStringLiteral("EDT"), QStringLiteral("RAVI")});
        throw DbError(QStringLiteral("-1"), QStringLiteral("later writer failed"));
    } catch (const DbError&) {
    }
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM LogVouchers")), 1);
}

void TestClassVouchDetails::detailRemovalTakesAccountLinesAndDetail()
{
    const int link = postPurchase();
    const int other = m_f->post({kType, QStringLiteral("10"), QDate(2024, 4, 2), {{m_f->tea, 1, Currency::fromInteger(10)}}});
    for (int v : {link, other}) {
        db().exec(QStringLiteral("INSERT INTO LedgerSub (SubLedID, Intr_Link, LedSsn) VALUES (1, ?, 1)"), {v});
        db().exec(QStringLiteral("INSERT INTO InvoiceDetail (Intr_Link, F1) VALUES (?, 'x')"), {v});
        db().exec(QStringLiteral("INSERT INTO InvoiceForm (Intr_Link) VALUES (?)"), {v});
    }
    const Currency partyBefore = m_f->balance(m_f->party);
    {
        DbTransaction t(db());
        ClassVouch::DelVouchDet(db(), link);
        ClassVouch::DelVouchDet(db(), 999999);
        t.commit();
    }
    for (const QString& table : {QStringLiteral("Ledger"), QStringLiteral("LedgerSub"), QStringLiteral("InvoiceDetail"),
                                 QStringLiteral("InvoiceForm")}) {
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Intr_Link = ?").arg(table), {link}), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Intr_Link = ?").arg(table), {other}) > 0, true);
    }
    // Item lines stay for the stock posting; balances follow the account lines out.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM LedgerInv WHERE Intr_Link = ?"), {link}), 1);
    QCOMPARE(m_f->balance(m_f->party), partyBefore + Currency::fromInteger(20));
}

void TestClassVouchDetails::godownRowsGoWithTheirStock()
{
    const int link = postPurchase();
    const qint32 ledId = db().scalar(QStringLiteral("SELECT LedgerID FROM LedgerInv WHERE Intr_Link = ?"), {link}).toInt();
    const qint32 gid = m_f->gids(link).value(0);
    const int otherGid = m_f->gids(m_f->post({kType, QStringLiteral("11"), QDate(2024, 4, 2), {{m_f->tea, 3, Currency::fromInteger(30)}}})).value(0);
    QCOMPARE(m_f->onHand(m_f->tea), 5.0);
    db().exec(QStringLiteral("DELETE FROM GDLedgerInv WHERE GID = ?"), {otherGid});
    {
        DbTransaction t(db());
        ClassVouch::DelGDItems(db(), ledId);
        t.commit();
    }
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM GDLedger WHERE GID = ?"), {gid}), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM GDLedgerInv WHERE GID = ?"), {gid}), 0);
    QCOMPARE(m_f->onHand(m_f->tea), 0.0);
    // A godown row without posted stock goes alone.
    const qint32 otherLed = db().scalar(QStringLiteral("SELECT LedID FROM GDLedger WHERE GID = ?"), {otherGid}).toInt();
    ClassVouch::DelGDItems(db(), otherLed);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM GDLedger WHERE GID = ?"), {otherGid}), 0);
}

void TestClassVouchDetails::creditLimit_data()
{
    QTest::addColumn<QString>("openBal");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("budget");
    QTest::addColumn<int>("within");
    QTest::newRow("debit limit reached") << "10000" << "40000" << "50000" << 1;
    QTest::newRow("debit limit passed") << "10000" << "40000.01" << "50000" << 0;
    QTest::newRow("credit limit reached") << "0" << "-20000" << "-20000" << 1;
    QTest::newRow("credit limit passed") << "-5000" << "-15000.01" << "-20000" << 0;
    QTest::newRow("debit balance under a credit limit") << "0" << "5" << "-20000" << 1;
    QTest::newRow("no limit") << "0" << "99999999" << "0" << 1;
}

void TestClassVouchDetails::creditLimit()
{
    QFETCH(QString, openBal);
    QFETCH(QString, balance);
    QFETCH(QString, budget);
    QFETCH(int, within);
    const ClassVouch::AccountLimit a{Currency::parse(openBal).value(), Currency::parse(balance).value(),
                                     Currency::parse(budget).value()};
    QCOMPARE(int(ClassVouch::CheckBudgetLimit(a)), within);
}

void TestClassVouchDetails::lastVoucherTypePerGroup()
{
    db().exec(QStringLiteral("INSERT INTO _QelUsers (UserName, UserGrp) VALUES ('Ravi', 6)"));
    DbTransaction t(db());
    ClassVouch::UpdateLastVouch(31, 2, db(), QStringLiteral("RAVI"));
    ClassVouch::UpdateLastVouch(44, 5, db(), QStringLiteral("RAVI"));  // no such group: nothing, no failure
    t.commit();
    DbQuery q = db().query(QStringLiteral("SELECT DefCode1, DefCode2, DefCode3, DefCode4 FROM _QelUsers WHERE UserName = 'Ravi'"));
    QVERIFY(q.next());
    QCOMPARE(QList<int>({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()}),
             QList<int>({0, 31, 0, 0}));
}

VELTO_DB_TEST_MAIN(TestClassVouchDetails)
#include "tst_classvouch_details.moc"
