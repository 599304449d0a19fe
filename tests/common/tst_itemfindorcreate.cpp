#include "MasterTestCompany.h"

#include "common/ItemFindOrCreate.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// The item of an imported voucher line in the open company: found by code or by name, its
// MRP brought up to date, or made from the source's fields with the entries it points to
// carried over by name, on both engines.
class TestItemFindOrCreate : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void foundByTheCompanysKey_data();
    void foundByTheCompanysKey();
    void mrpOfAFoundItem_data();
    void mrpOfAFoundItem();
    void missingWithoutCreateIsZero();
    void otherKeyOfAnotherItemIsADuplicate();
    void newItemCarriesItsFieldsAndEntriesByName();
    void itemsOfOneImportShareTheEntriesMade();
    void refusedCopyLeavesNothingBehind();
    void emptyCodeTakesTheNextNumber();
    void sourceRowWithoutAColumnIsAFailure();

private:
    const Db& target() const { return m_company->db(); }
    const Db& source() const { return m_source->db(); }
    QSqlRecord sourceItem(int itemID) const;
    int sourceItemNamed(const QString& code, const QString& name) const;
    int entry(const Db& db, const QString& kind, const QString& name, int father = 0, int groupCode = 0) const;
    int count(const QString& sql, const QVariantList& params = {}) const { return m_company->count(sql, params); }
    QList<int> tableCounts() const;

    std::unique_ptr<MasterTestCompany> m_company;
    std::unique_ptr<CompanyFixture> m_source;
};

void TestItemFindOrCreate::init()
{
    m_company = std::make_unique<MasterTestCompany>();
    m_source = std::make_unique<CompanyFixture>();
    QVERIFY(m_company->ready());
    QVERIFY(m_source->ready());
    m_company->session.PopItemsByCode = true;
}

void TestItemFindOrCreate::cleanup()
{
    m_company.reset();
    m_source.reset();
}

QSqlRecord TestItemFindOrCreate::sourceItem(int itemID) const
{
    DbQuery q = source().query(QStringLiteral("SELECT * FROM Items WHERE ItemID = ?"), {itemID});
    return q.next() ? q.record() : QSqlRecord();
}

int TestItemFindOrCreate::sourceItemNamed(const QString& code, const QString& name) const
{
    source().exec(QStringLiteral("INSERT INTO Items (ItemCode, Items, ItemType) VALUES (?, ?, 'GOODS')"), {code, name});
    return source().scalar(QStringLiteral("SELECT ItemID FROM Items WHERE Items = ?"), {name}).toInt();
}

int TestItemFindOrCreate::entry(const Db& db, const QString& kind, const QString& name, int father, int groupCode) const
{
    db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, Father, UniField, GroupCode) VALUES (?, ?, ?, ?, ?)"),
            {kind, name, father, kind + name, groupCode});
    return db.scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE UniField = ?"), {kind + name}).toInt();
}

QList<int> TestItemFindOrCreate::tableCounts() const
{
    QList<int> counts;
    for (const char* table : {"Items", "Reference", "LookupQel"})
        counts << count(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
    return counts;
}

void TestItemFindOrCreate::foundByTheCompanysKey_data()
{
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("by code, whatever the name") << true << "T1" << "Assam Tea";
    QTest::newRow("by code, any case") << true << "t1" << "Assam Tea";
    QTest::newRow("by name, whatever the code") << false << "TX-9" << "Tea";
}

void TestItemFindOrCreate::foundByTheCompanysKey()
{
    QFETCH(bool, byCode);
    QFETCH(QString, code);
    QFETCH(QString, name);
    m_company->session.PopItemsByCode = byCode;
    source().exec(QStringLiteral("UPDATE Items SET ItemCode = ?, Items = ? WHERE ItemID = ?"), {code, name, m_source->tea});
    const QList<int> before = tableCounts();
    QCOMPARE(GetOrCreateItem(m_company->app, target(), source(), sourceItem(m_source->tea), true, false),
             std::optional<qint32>(m_company->fixture.tea));
    QCOMPARE(tableCounts(), before);
    QCOMPARE(m_company->ui().messages(), QStringList());
}

void TestItemFindOrCreate::mrpOfAFoundItem_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<QVariant>("sourceMRP");
    QTest::addColumn<double>("mrp");
    QTest::addColumn<bool>("written");
    QTest::newRow("differs") << true << QVariant(12.3) << 12.3 << true;
    QTest::newRow("equal") << true << QVariant(10.1) << 10.1 << false;
    QTest::newRow("source has none") << true << QVariant() << 10.1 << false;
    QTest::newRow("not asked for") << false << QVariant(12.3) << 10.1 << false;
}

void TestItemFindOrCreate::mrpOfAFoundItem()
{
    QFETCH(bool, update);
    QFETCH(QVariant, sourceMRP);
    QFETCH(double, mrp);
    QFETCH(bool, written);
    const int tea = m_company->fixture.tea;
    target().exec(QStringLiteral("UPDATE Items SET MRP = ? WHERE ItemID = ?"), {float(10.1), tea});
    target().exec(QStringLiteral("UPDATE Items SET EditDate = '1900-01-01 00:00:00' WHERE ItemID = ?"), {tea});
    const QString editedBefore = target().scalar(QStringLiteral("SELECT EditDate FROM Items WHERE ItemID = ?"), {tea}).toString();
    source().exec(QStringLiteral("UPDATE Items SET MRP = ? WHERE ItemID = ?"),
                  {sourceMRP.isValid() ? QVariant(float(sourceMRP.toDouble())) : QVariant(), m_source->tea});
    QCOMPARE(GetOrCreateItem(m_company->app, target(), source(), sourceItem(m_source->tea), false, update),
             std::optional<qint32>(tea));
    QCOMPARE(float(target().scalar(QStringLiteral("SELECT MRP FROM Items WHERE ItemID = ?"), {tea}).toDouble()), float(mrp));
    // An MRP that is the same as a single is not written again.
    QCOMPARE(target().scalar(QStringLiteral("SELECT EditDate FROM Items WHERE ItemID = ?"), {tea}).toString() != editedBefore,
             written);
}

void TestItemFindOrCreate::missingWithoutCreateIsZero()
{
    const int item = sourceItemNamed(QStringLiteral("C1"), QStringLiteral("Coffee"));
    const QList<int> before = tableCounts();
    QCOMPARE(GetOrCreateItem(m_company->app, target(), source(), sourceItem(item), false, true), std::optional<qint32>(0));
    QCOMPARE(tableCounts(), before);
    QCOMPARE(m_company->ui().messages(), QStringList());
}

void TestItemFindOrCreate::otherKeyOfAnotherItemIsADuplicate()
{
    const int item = m_source->tea;
    source().exec(QStringLiteral("UPDATE Items SET ItemCode = 'C1', GrID = ? WHERE ItemID = ?"),
                  {entry(source(), QStringLiteral("Stock Groups"), QStringLiteral("Beverages")), item});
    const QList<int> before = tableCounts();
    QCOMPARE(GetOrCreateItem(m_company->app, target(), source(), sourceItem(item), true, false), std::optional<qint32>(0));
    QCOMPARE(m_company->ui().messages(),
             QStringList{QStringLiteral("\rExisting ItemCode=T1, ItemName=Tea\rNew ItemCode=C1, ItemName=Tea")});
    QCOMPARE(m_company->ui().shown().last().title, QStringLiteral("Duplicate!"));
    QCOMPARE(m_company->ui().shown().last().icon, Ui::Icon::Information);
    QCOMPARE(tableCounts(), before);  // refused before any entry was copied
}

void TestItemFindOrCreate::newItemCarriesItsFieldsAndEntriesByName()
{
    // Keys of the company run apart from the source's.
    entry(target(), QStringLiteral("Padding"), QStringLiteral("One"));
    entry(target(), QStringLiteral("Padding"), QStringLiteral("Two"));
    const int garments = entry(source(), QStringLiteral("Stock Groups"), QStringLiteral("Garments"));
    const int shirts = entry(source(), QStringLiteral("Stock Groups"), QStringLiteral("MEN'S WEAR"), garments);
    const int pcs = entry(source(), QStringLiteral("Unit"), QStringLiteral("PCS"));
    const int targetPcs = entry(target(), QStringLiteral("Unit"), QStringLiteral("PCS"));
    const int cotton = entry(source(), QStringLiteral("StockGroup-2"), QStringLiteral("Cotton"));
    entry(target(), QStringLiteral("Stock Groups"), QStringLiteral("Cotton"));  // the same name in another list
    entry(source(), QStringLiteral("Tasks"), QStringLiteral("Task numbered like the HSN"), 0, 6205);
    entry(source(), QStringLiteral("HSN"), QStringLiteral("6205"), 0, 6205);
    target().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, GroupCode) VALUES ('Orders', 'No. 6205', 'O6205', 6205)"));
    source().exec(QStringLiteral("INSERT INTO LookupQel (LupCode, LupSource, LupResult) VALUES ('COLOR', 'Blue', 'BL')"));
    const int blue = source().scalar(QStringLiteral("SELECT LookupID FROM LookupQel WHERE LupCode = 'COLOR' AND LupSource = 'Blue'")).toInt();
    target().exec(QStringLiteral("INSERT INTO LookupQel (LupCode, LupSource, LupResult) VALUES ('SIZE', 'Blue', 'B')"));

    const int item = sourceItemNamed(QStringLiteral("SH-1"), QStringLiteral("Shirt, MEN'S WEAR"));
    source().exec(QStringLiteral(
        "UPDATE Items SET PurItem = 1, SalItem = 1, PurPrice = 123.4567, SalPrice = 199.99, GrID = ?, CatID = 4242, UnitID = ?, "
        "TariffID = 77, MaintainStock = 1, BatchNo = 1, ROL = 5, AltItemID = 3, QtyPerUnit = 12, TQty = 2, DutyAcctSale = 5, "
        "DutyAcctPurchase = 5, SalAcct = 5, PurAcct = 5, Description = 'Full sleeve', BarCode = 'B-1', Article = 'A-7', ColorID = ?, "
        "ItemSz = 'XL', BoMID = 9, ItemType = 'SERVICES', HSN = 6205, ItemSzRange = 'S-XXL', MinQty = 1, MaxQty = 9, MRP2 = 250, "
        "IF1 = 'one', IF9 = 'nine', DutyRateID = 4, MRP = 299.5, CreateBy = '', PUnitID = 3, PConvPerUnit = 1.5, BarcodeNo = 8901234, "
        "ItemWt = 0.25, PicName = 'shirt.jpg', GrID2 = ?, GrID3 = NULL, MinSalPrice = 150, DGdID = 1, DVendorID = 5 WHERE ItemID = ?"),
                  {shirts, pcs, blue, cotton, item});

    const std::optional<qint32> made = GetOrCreateItem(m_company->app, target(), source(), sourceItem(item), true, false);
    QVERIFY(made && *made > 0);
    QCOMPARE(m_company->ui().messages(), QStringList());
    DbQuery i = target().query(QStringLiteral(
        "SELECT ItemCode, Items, PurPrice, SalPrice, GrID, CatID, UnitID, TariffID, ColorID, DutyRateID, GrID2, GrID3, HSN, "
        "ItemType, MRP, MRP2, ROL, QtyPerUnit, Description, IF1, IF9, CreateBy, BarcodeNo, PicName, PurItem, MaintainStock, "
        "AltItemID + DutyAcctSale + DutyAcctPurchase + SalAcct + PurAcct + BoMID + PUnitID + MinQty + MaxQty + DGdID + DVendorID, "
        "MinSalPrice, ItemSzRange FROM Items WHERE ItemID = ?"),
                               {*made});
    QVERIFY(i.next());
    QCOMPARE(i.text(0), QStringLiteral("SH-1"));
    QCOMPARE(i.text(1), QStringLiteral("Shirt, MEN'S WEAR"));
    QCOMPARE(i.currency(2), Currency::parse(u"123.4567"));
    QCOMPARE(i.currency(3), Currency::parse(u"199.99"));
    const int targetShirts = target().scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Ref = 'Stock Groups' AND Particular = ?"),
                                             {QStringLiteral("MEN'S WEAR")}).toInt();
    QVERIFY(targetShirts > 0);
    QCOMPARE(i.value(4).toInt(), targetShirts);
    QCOMPARE(i.value(5).toInt(), 0);  // a category the source does not have
    QCOMPARE(i.value(6).toInt(), targetPcs);
    QCOMPARE(i.value(7).toInt(), 77);
    // A colour is found in the colour list only: the same text as a size makes a new colour.
    const int targetBlue = target().scalar(QStringLiteral("SELECT LookupID FROM LookupQel WHERE LupCode = 'COLOR' AND LupSource = 'Blue'")).toInt();
    QVERIFY(targetBlue > 0);
    QCOMPARE(i.value(8).toInt(), targetBlue);
    QCOMPARE(i.value(9).toInt(), 4);
    const int targetCotton = target().scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Ref = 'StockGroup-2' AND Particular = 'Cotton'")).toInt();
    QVERIFY(targetCotton > 0);
    QCOMPARE(i.value(10).toInt(), targetCotton);
    QCOMPARE(i.value(11).toInt(), 0);
    QCOMPARE(i.value(12).toInt(), 6205);
    QCOMPARE(i.text(13), QStringLiteral("SERVICES"));
    QCOMPARE(float(i.value(14).toDouble()), 299.5f);
    QCOMPARE(float(i.value(15).toDouble()), 250.0f);
    QCOMPARE(float(i.value(16).toDouble()), 5.0f);
    QCOMPARE(i.value(17).toDouble(), 12.0);
    QCOMPARE(i.text(18), QStringLiteral("Full sleeve"));
    QCOMPARE(i.text(19), QStringLiteral("one"));
    QCOMPARE(i.text(20), QStringLiteral("nine"));
    QCOMPARE(i.text(21), QStringLiteral("RAVI"));
    QCOMPARE(i.value(22).toLongLong(), 8901234LL);
    QCOMPARE(i.text(23), QStringLiteral("shirt.jpg"));
    QCOMPARE(i.value(24).toInt(), 1);
    QCOMPARE(i.value(25).toInt(), 1);
    QCOMPARE(i.value(26).toDouble(), 0.0);
    QVERIFY(i.currency(27).isZero());
    QCOMPARE(i.text(28), QString());

    // The stock group stands under the company's copy of its parent; a copied entry has 0 in
    // the numbers and day zero in the date the source left empty.
    DbQuery g = target().query(QStringLiteral("SELECT p.Particular, c.D1, c.D8, c.wefDate FROM Reference c "
                                              "INNER JOIN Reference p ON p.Ref_ID = c.Father WHERE c.Ref_ID = ?"),
                               {targetShirts});
    QVERIFY(g.next());
    QCOMPARE(g.text(0), QStringLiteral("Garments"));
    QVERIFY(!g.isNull(1) && g.value(1).toDouble() == 0);
    QVERIFY(!g.isNull(2) && g.value(2).toDouble() == 0);
    QVERIFY(g.text(3).startsWith(QStringLiteral("1899-12-30")));
    // The HSN entry is copied from the source's HSN list, not from another list that has the
    // same number; an entry of another list with that number in the company does not stand
    // in for it.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = 'HSN' AND GroupCode = 6205 AND Particular = '6205'")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = 'Tasks'")), 0);
}

void TestItemFindOrCreate::itemsOfOneImportShareTheEntriesMade()
{
    const int group = entry(source(), QStringLiteral("Stock Groups"), QStringLiteral("Beverages"));
    const int coffee = sourceItemNamed(QStringLiteral("C1"), QStringLiteral("Coffee"));
    const int cocoa = sourceItemNamed(QStringLiteral("C2"), QStringLiteral("Cocoa"));
    source().exec(QStringLiteral("UPDATE Items SET GrID = ? WHERE ItemID IN (?, ?)"), {group, coffee, cocoa});
    const std::optional<qint32> first = GetOrCreateItem(m_company->app, target(), source(), sourceItem(coffee), true, false);
    const std::optional<qint32> second = GetOrCreateItem(m_company->app, target(), source(), sourceItem(cocoa), true, false);
    QVERIFY(first && second && *first != *second);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Particular = 'Beverages'")), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(DISTINCT GrID) FROM Items WHERE ItemID IN (?, ?)"), {*first, *second}), 1);
    QCOMPARE(GetOrCreateItem(m_company->app, target(), source(), sourceItem(coffee), true, false), first);
}

void TestItemFindOrCreate::refusedCopyLeavesNothingBehind()
{
    const int garments = entry(source(), QStringLiteral("Stock Groups"), QStringLiteral("Garments"));
    const int shirts = entry(source(), QStringLiteral("Stock Groups"), QStringLiteral("Shirts"), garments);
    // The company has the unique text of the shirts' group under another entry.
    target().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField) VALUES ('Old', 'Kept', 'Stock GroupsShirts')"));
    const int item = sourceItemNamed(QStringLiteral("SH-1"), QStringLiteral("Shirt"));
    source().exec(QStringLiteral("UPDATE Items SET GrID = ? WHERE ItemID = ?"), {shirts, item});
    const QList<int> before = tableCounts();
    QCOMPARE(GetOrCreateItem(m_company->app, target(), source(), sourceItem(item), true, false), std::nullopt);
    QCOMPARE(m_company->ui().messages().size(), 1);
    QCOMPARE(m_company->ui().shown().last().title, QString());
    QCOMPARE(m_company->ui().shown().last().icon, Ui::Icon::None);
    // Neither the item nor the parent group copied before the refusal remains.
    QCOMPARE(tableCounts(), before);
    QVERIFY(!target().inTransaction());
}

void TestItemFindOrCreate::emptyCodeTakesTheNextNumber()
{
    m_company->session.PopItemsByCode = false;
    const int item = sourceItemNamed(QString(""), QStringLiteral("Coffee"));
    const std::optional<qint32> made = GetOrCreateItem(m_company->app, target(), source(), sourceItem(item), true, false);
    QVERIFY(made && *made > 0);
    QCOMPARE(target().scalar(QStringLiteral("SELECT ItemCode FROM Items WHERE ItemID = ?"), {*made}).toString(),
             QString::number(*made));
}

void TestItemFindOrCreate::sourceRowWithoutAColumnIsAFailure()
{
    DbQuery q = source().query(QStringLiteral("SELECT ItemID, ItemCode, Items FROM Items WHERE ItemID = ?"), {m_source->tea});
    QVERIFY(q.next());
    // The MRP to compare is not in the row: a failure, shown, never an answer.
    QCOMPARE(GetOrCreateItem(m_company->app, target(), source(), q.record(), false, true), std::nullopt);
    QCOMPARE(m_company->ui().messages().size(), 1);
    QVERIFY(m_company->ui().lastMessage().contains(QStringLiteral("MRP")));
    // Without the comparison the row holds all that finding needs.
    QCOMPARE(GetOrCreateItem(m_company->app, target(), source(), q.record(), false, false),
             std::optional<qint32>(m_company->fixture.tea));
}

VELTO_DB_TEST_MAIN(TestItemFindOrCreate)
#include "tst_itemfindorcreate.moc"
