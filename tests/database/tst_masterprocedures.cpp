#include "database/MasterProcedures.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

// The master procedures' answers as the master windows read them: keys, the duplicate
// outputs and what is (and is not) written.
class TestMasterProcedures : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void accountDuplicateAnswers_data();
    void accountDuplicateAnswers();
    void groupDuplicateAnswers_data();
    void groupDuplicateAnswers();
    void billOfMaterialDuplicateAnswers();
    void tariffDuplicateAnswers();
    void quickItemAlwaysInserts();
    void fullItemSave();
    void keyedSavesInsertAndUpdate();
    void entryInUse_data();
    void entryInUse();

private:
    const Db& db() const { return m_f->db(); }
    QString text(const QString& sql, const QVariantList& values) const { return db().scalar(sql, values).toString(); }
    int count(const QString& table) const
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    }
    std::unique_ptr<CompanyFixture> m_f;
};

void TestMasterProcedures::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
}

void TestMasterProcedures::cleanup()
{
    m_f.reset();
}

void TestMasterProcedures::accountDuplicateAnswers_data()
{
    QTest::addColumn<bool>("existing");    // the party's own code, else a new account
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    QTest::newRow("new, free name") << false << QStringLiteral("Mohan & Sons") << true;
    QTest::newRow("new, name taken in other letters") << false << QStringLiteral("RAVI TRADERS") << false;
    QTest::newRow("own name kept") << true << QStringLiteral("Ravi Traders") << true;
    QTest::newRow("renamed to a free name") << true << QStringLiteral("Ravi Traders & Co") << true;
    QTest::newRow("renamed to another's name") << true << QStringLiteral("goods account") << false;
}

void TestMasterProcedures::accountDuplicateAnswers()
{
    QFETCH(bool, existing);
    QFETCH(QString, name);
    QFETCH(bool, saved);
    CompanyFixture& f = *m_f;
    // A deactivated account stays deactivated whatever its save changes.
    db().exec(QStringLiteral("UPDATE Accounts SET iStatus = 3 WHERE Acct_Code = ?"), {f.party});
    const int accounts = count(QStringLiteral("Accounts"));

    up_SaveMasterAccountsParams p;
    p.Acct_Code = existing ? f.party : 0;
    p.Acct_Name = name;
    p.GrCode = 25;
    p.Open_Bal = Currency::parse(u"-1250.75").value();
    p.CrDays = 30;
    int isDuplicate = -1;
    const int result = up_SaveMasterAccounts(db(), isDuplicate, p);

    QCOMPARE(isDuplicate, saved ? 128 : 0);
    if (!saved) {
        QCOMPARE(result, 0);
        QCOMPARE(count(QStringLiteral("Accounts")), accounts);
        QCOMPARE(text(QStringLiteral("SELECT Acct_Name FROM Accounts WHERE Acct_Code = ?"), {f.party}),
                 QStringLiteral("Ravi Traders"));
        return;
    }
    QVERIFY(result > 0);
    if (existing)
        QCOMPARE(result, f.party);
    else
        QCOMPARE(count(QStringLiteral("Accounts")), accounts + 1);
    DbQuery q = db().query(QStringLiteral("SELECT Acct_Name, Open_Bal, CrDays, iStatus FROM Accounts WHERE Acct_Code = ?"),
                           {result});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), name);
    QCOMPARE(q.currency(1), p.Open_Bal);
    QCOMPARE(q.value(2).toInt(), 30);
    QCOMPARE(q.value(3).toInt(), existing ? 3 : 12);
}

void TestMasterProcedures::groupDuplicateAnswers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("duplicate");
    QTest::newRow("new code, free name") << 1002 << QStringLiteral("Wholesalers") << 1002 << false;
    QTest::newRow("new code, taken name") << 1002 << QStringLiteral("HAWKERS") << -1 << true;
    QTest::newRow("own name kept") << 1001 << QStringLiteral("Hawkers") << 1001 << false;
    QTest::newRow("renamed to another's name") << 1001 << QStringLiteral("retailers") << -1 << true;
}

void TestMasterProcedures::groupDuplicateAnswers()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(int, result);
    QFETCH(bool, duplicate);
    bool isDuplicate = true;
    QCOMPARE(up_SaveMasterAcctGroup(db(), isDuplicate, 1001, QStringLiteral("Hawkers"), 9, 3, 1, 1, QStringLiteral("Assets")), 1001);
    QCOMPARE(up_SaveMasterAcctGroup(db(), isDuplicate, 1003, QStringLiteral("Retailers"), 9, 3, 1, 1, QStringLiteral("Assets")), 1003);
    const int groups = count(QStringLiteral("AcctGroup"));

    isDuplicate = !duplicate;
    QCOMPARE(up_SaveMasterAcctGroup(db(), isDuplicate, code, name, 10, 6, 2, 1001, QStringLiteral("Sundry")), result);
    QCOMPARE(isDuplicate, duplicate);
    QCOMPARE(count(QStringLiteral("AcctGroup")), groups + (code == 1002 && !duplicate ? 1 : 0));
    if (!duplicate) {
        DbQuery q = db().query(QStringLiteral("SELECT Gr_Name, Acct_type, Matrix, Father, Act_Father, Particular "
                                              "FROM AcctGroup WHERE GrCode = ?"),
                               {code});
        QVERIFY(q.next());
        QCOMPARE(q.text(0), name);
        QCOMPARE(q.value(1).toInt(), 10);
        QCOMPARE(q.value(2).toInt(), 6);
        QCOMPARE(q.value(3).toInt(), 2);
        QCOMPARE(q.value(4).toInt(), 1001);
        QCOMPARE(q.text(5), QStringLiteral("Sundry"));
    }
    QCOMPARE(text(QStringLiteral("SELECT Gr_Name FROM AcctGroup WHERE GrCode = 1001"), {}),
             code == 1001 && !duplicate ? name : QStringLiteral("Hawkers"));
}

void TestMasterProcedures::billOfMaterialDuplicateAnswers()
{
    up_SaveMasterBOMParams p;
    p.BomName = QStringLiteral("Chair");
    p.BomDate = QDateTime(QDate(2024, 4, 1), QTime(0, 0));
    p.PItemID = m_f->tea;
    p.BoMQty = 2.5;
    std::optional<int> isDuplicate = 7;
    const int chair = up_SaveMasterBOM(db(), isDuplicate, p);
    QVERIFY(chair > 0);
    // A saved bill leaves the flag without a value; the window reads that as no duplicate.
    QCOMPARE(isDuplicate, std::optional<int>());

    p.BomName = QStringLiteral("CHAIR");
    QCOMPARE(up_SaveMasterBOM(db(), isDuplicate, p), 0);
    QCOMPARE(isDuplicate, std::optional<int>(1));
    QCOMPARE(count(QStringLiteral("BoM")), 1);

    p.BomName = QStringLiteral("Table");
    const int table = up_SaveMasterBOM(db(), isDuplicate, p);
    QVERIFY(table > chair);

    p.BoMID = chair;
    p.BomName = QStringLiteral("table");
    QCOMPARE(up_SaveMasterBOM(db(), isDuplicate, p), 0);
    QCOMPARE(isDuplicate, std::optional<int>(1));
    p.BomName = QStringLiteral("Chair");
    p.BoMQty = 4;
    QCOMPARE(up_SaveMasterBOM(db(), isDuplicate, p), chair);
    QCOMPARE(isDuplicate, std::optional<int>());
    QCOMPARE(db().scalar(QStringLiteral("SELECT BoMQty FROM BoM WHERE BoMID = ?"), {chair}).toDouble(), 4.0);
}

void TestMasterProcedures::tariffDuplicateAnswers()
{
    up_SaveMasterTariffHeadingParams p;
    p.TH = QStringLiteral("Tea, black");
    p.TNo = QStringLiteral("0902.30");
    p.RateOfDuty = 12.5f;
    bool isDuplicate = true;
    const int black = up_SaveMasterTariffHeading(db(), isDuplicate, p);
    QVERIFY(black > 0);
    QVERIFY(!isDuplicate);

    p.TH = QStringLiteral("Tea, again");
    QCOMPARE(up_SaveMasterTariffHeading(db(), isDuplicate, p), 0);
    QVERIFY(isDuplicate);

    p.TNo = QStringLiteral("0902.10");
    const int green = up_SaveMasterTariffHeading(db(), isDuplicate, p);
    QVERIFY(green > black);
    p.TariffID = green;
    p.TNo = QStringLiteral("0902.30");
    QCOMPARE(up_SaveMasterTariffHeading(db(), isDuplicate, p), 0);
    QVERIFY(isDuplicate);
    p.TNo = QStringLiteral("0902.10");
    p.Cess = 1.5f;
    QCOMPARE(up_SaveMasterTariffHeading(db(), isDuplicate, p), green);
    QVERIFY(!isDuplicate);
    QCOMPARE(db().scalar(QStringLiteral("SELECT Cess FROM Tariff WHERE TariffID = ?"), {green}).toFloat(), 1.5f);
    QCOMPARE(count(QStringLiteral("Tariff")), 2);
}

void TestMasterProcedures::quickItemAlwaysInserts()
{
    up_SaveMasterItemsParams p;
    p.sICode = QStringLiteral("C1");
    p.sItems = QStringLiteral("Coffee");
    p.SalPrice = Currency::parse(u"245.5").value();
    p.MaintainStock = true;
    p.CreateBy = QStringLiteral("ASHA");
    int itemId = 0;
    const int result = up_SaveMasterItems(db(), itemId, p);
    QCOMPARE(result, itemId);
    QVERIFY(itemId > m_f->sugar);
    DbQuery q = db().query(QStringLiteral("SELECT Items, SalPrice, MaintainStock, CreateBy, EditBy, iStatus, ResvQty "
                                          "FROM Items WHERE ItemID = ?"),
                           {itemId});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("Coffee"));
    QCOMPARE(q.currency(1), p.SalPrice);
    QCOMPARE(q.value(2).toInt(), 1);
    QCOMPARE(q.text(3), QStringLiteral("ASHA"));
    QCOMPARE(q.text(4), QString());
    QCOMPARE(q.value(5).toInt(), 12);
    QCOMPARE(q.value(6).toDouble(), 0.0);

    // The same name again is refused by the database, not written twice.
    int again = 0;
    p.sICode = QStringLiteral("C2");
    QVERIFY_THROWS_EXCEPTION(DbError, up_SaveMasterItems(db(), again, p));
}

void TestMasterProcedures::fullItemSave()
{
    up_SaveMasterItems_NParams p;
    p.Items = QStringLiteral("Coffee");
    p.LUser = QStringLiteral("ASHA");
    p.BarCodeNo = QStringLiteral(" 000123 ");
    p.MRP = 99.5f;
    p.Qtyper = 12;
    const int coffee = up_SaveMasterItems_N(db(), p);
    QVERIFY(coffee > 0);
    // A new item without a code is coded after the highest item key.
    QCOMPARE(text(QStringLiteral("SELECT ItemCode FROM Items WHERE ItemID = ?"), {coffee}), QString::number(m_f->sugar + 1));

    p.ItemID = coffee;
    p.ItemCode.clear();
    p.Items = QStringLiteral("Coffee beans");
    p.LUser = QStringLiteral("RAVI");
    p.BarCodeNo.clear();
    QCOMPARE(up_SaveMasterItems_N(db(), p), coffee);
    DbQuery q = db().query(QStringLiteral("SELECT ItemCode, Items, CreateBy, EditBy, BarcodeNo, MRP, QtyPerUnit, ItemType, iStatus "
                                          "FROM Items WHERE ItemID = ?"),
                           {coffee});
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QString::number(m_f->sugar + 1));
    QCOMPARE(q.text(1), QStringLiteral("Coffee beans"));
    QCOMPARE(q.text(2), QStringLiteral("ASHA"));
    QCOMPARE(q.text(3), QStringLiteral("RAVI"));
    QVERIFY(q.isNull(4));
    QCOMPARE(q.value(5).toFloat(), 99.5f);
    QCOMPARE(q.value(6).toDouble(), 12.0);
    QCOMPARE(q.text(7), QStringLiteral("GOODS"));
    QCOMPARE(q.value(8).toInt(), 12);

    p.BarCodeNo = QStringLiteral("12A");
    QVERIFY_THROWS_EXCEPTION(DbError, up_SaveMasterItems_N(db(), p));
    p.BarCodeNo = QStringLiteral("4711");
    QCOMPARE(up_SaveMasterItems_N(db(), p), coffee);
    QCOMPARE(db().scalar(QStringLiteral("SELECT BarcodeNo FROM Items WHERE ItemID = ?"), {coffee}).toLongLong(), 4711LL);
}

void TestMasterProcedures::keyedSavesInsertAndUpdate()
{
    int setId = -1;
    const int set = up_SaveBSSet(db(), setId, 0, QStringLiteral("Retail sundries"), 3, 0);
    QVERIFY(set > 0);
    QCOMPARE(setId, set);
    // Set names may repeat.
    QVERIFY(up_SaveBSSet(db(), setId, 0, QStringLiteral("Retail sundries"), 3, 0) > set);
    QCOMPARE(up_SaveBSSet(db(), setId, set, QStringLiteral("Trade sundries"), 4, 2), set);
    QCOMPARE(setId, set);
    QCOMPARE(text(QStringLiteral("SELECT BSSetName FROM BSSet WHERE BSSetID = ?"), {set}), QStringLiteral("Trade sundries"));
    QCOMPARE(db().scalar(QStringLiteral("SELECT CodeNo FROM BSSet WHERE BSSetID = ?"), {set}).toInt(), 2);

    up_SaveRateMasterParams rate;
    rate.RateName = QStringLiteral("Festival");
    rate.FromDate = QDateTime(QDate(2024, 10, 1), QTime(0, 0));
    rate.RType = 1;
    const int list = up_SaveRateMaster(db(), rate);
    QVERIFY(list > 0);
    rate.RateID = list;
    rate.Appfor = 2;
    QCOMPARE(up_SaveRateMaster(db(), rate), list);
    DbQuery r = db().query(QStringLiteral("SELECT FromDate, ToDate, Appfor, RType FROM RateMaster WHERE RateID = ?"), {list});
    QVERIFY(r.next());
    QCOMPARE(r.value(0).toDateTime(), rate.FromDate);
    QCOMPARE(r.value(1).toDate(), QDate(1900, 1, 1));
    QCOMPARE(r.value(2).toInt(), 2);
    QCOMPARE(r.value(3).toInt(), 1);

    const int ip = up_Save_Interest_Parameters(db(), 0, m_f->party, true, false, true, QStringLiteral("one"), QStringLiteral("two"));
    QVERIFY(ip > 0);
    QCOMPARE(up_Save_Interest_Parameters(db(), ip, m_f->party, false, true, true, QStringLiteral("uno"), QStringLiteral("dos")), ip);
    DbQuery i = db().query(QStringLiteral("SELECT TransByTrans, OverP_EachT, IPF1, IPF2 FROM Interest_Parameters WHERE IPID = ?"), {ip});
    QVERIFY(i.next());
    QCOMPARE(i.value(0).toInt(), 0);
    QCOMPARE(i.value(1).toInt(), 1);
    QCOMPARE(i.text(2), QStringLiteral("uno"));
    QCOMPARE(i.text(3), QStringLiteral("dos"));

    up_SaveMasterReferenceParams entry;
    entry.Ref = QStringLiteral("GSTRATE");
    entry.Particular = QStringLiteral("40%");
    entry.UniField = QStringLiteral("GSTRATE40%");
    entry.D1 = 40;
    entry.D2 = 20.125;
    entry.wefDate = QDateTime(QDate(2025, 9, 22), QTime(0, 0));
    const int ref = up_SaveMasterReference(db(), entry);
    QVERIFY(ref > m_f->backStore);
    entry.Ref_ID = ref;
    entry.D3 = 20.125;
    QCOMPARE(up_SaveMasterReference(db(), entry), ref);
    DbQuery e = db().query(QStringLiteral("SELECT Particular, D2, D3, wefDate FROM Reference WHERE Ref_ID = ?"), {ref});
    QVERIFY(e.next());
    QCOMPARE(e.text(0), QStringLiteral("40%"));
    QCOMPARE(e.value(1).toDouble(), 20.125);
    QCOMPARE(e.value(2).toDouble(), 20.125);
    QCOMPARE(e.value(3).toDateTime(), entry.wefDate);
}

void TestMasterProcedures::entryInUse_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("use");
    QTest::addColumn<int>("answer");
    QTest::newRow("godown with stock rows") << QStringLiteral("Godown") << QStringLiteral("godown row") << 1;
    QTest::newRow("godown with lines") << QStringLiteral("Godown") << QStringLiteral("godown line") << 1;
    QTest::newRow("godown with a child") << QStringLiteral("godown") << QStringLiteral("child") << 1;
    QTest::newRow("unused godown") << QStringLiteral("Godown") << QString() << 128;
    QTest::newRow("its own parent is no child") << QStringLiteral("Godown") << QStringLiteral("itself") << 128;
    QTest::newRow("stock group of an item") << QStringLiteral("Stock Group") << QStringLiteral("item group") << 1;
    QTest::newRow("stock group with a child") << QStringLiteral("Stock Group") << QStringLiteral("child") << 1;
    QTest::newRow("unused stock group") << QStringLiteral("Stock Group") << QString() << 128;
    QTest::newRow("stock category of an item") << QStringLiteral("Stock Category") << QStringLiteral("item category") << 1;
    QTest::newRow("a category is no group") << QStringLiteral("Stock Group") << QStringLiteral("item category") << 128;
    QTest::newRow("unused stock category") << QStringLiteral("Stock Category") << QString() << 128;
    QTest::newRow("another kind") << QStringLiteral("Unit") << QStringLiteral("child") << 0;
}

void TestMasterProcedures::entryInUse()
{
    QFETCH(QString, kind);
    QFETCH(QString, use);
    QFETCH(int, answer);
    CompanyFixture& f = *m_f;
    up_SaveMasterReferenceParams entry;
    entry.Ref = kind;
    entry.Particular = QStringLiteral("Entry");
    entry.UniField = kind + QStringLiteral("Entry");
    const int id = up_SaveMasterReference(db(), entry);

    if (use == u"godown row") {
        db().exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID) VALUES (?, ?)"), {id, f.tea});
    } else if (use == u"godown line") {
        const int order = f.post({CompanyFixture::kOrderFamily, QStringLiteral("1"), QDate(2024, 4, 1),
                                  {CompanyFixture::Line(f.tea, 1, Currency(), id)}});
        db().exec(QStringLiteral("DELETE FROM GodownItems WHERE GdID = ?"), {id});
        QVERIFY(!f.gids(order).isEmpty());
    } else if (use == u"child") {
        entry.Particular = QStringLiteral("Child");
        entry.UniField = kind + QStringLiteral("Child");
        entry.Father = id;
        up_SaveMasterReference(db(), entry);
    } else if (use == u"itself") {
        db().exec(QStringLiteral("UPDATE Reference SET Father = Ref_ID WHERE Ref_ID = ?"), {id});
    } else if (use == u"item group") {
        db().exec(QStringLiteral("UPDATE Items SET GrID = ? WHERE ItemID = ?"), {id, f.tea});
    } else if (use == u"item category") {
        db().exec(QStringLiteral("UPDATE Items SET CatID = ? WHERE ItemID = ?"), {id, f.tea});
    }
    QCOMPARE(up_IsActiveRef(db(), id, kind), answer);
}

VELTO_DB_TEST_MAIN(TestMasterProcedures)
#include "tst_masterprocedures.moc"
