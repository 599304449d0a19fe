#include "common/ClassPop.h"
#include "common/PickListCompany.h"
#include "core/GSTKind.h"
#include "platform/DbTransaction.h"
#include "support/TestMain.h"

#include <QFileInfo>

// The pick lists of the smaller masters and the generic list, on a company with a few
// Reference entries of several kinds, bill sundries, narrations, print layouts and units.
class TestClassPopMasters : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void chequesAndNarrationsUseTheCallersConnection();
    void referenceEntries_data();
    void referenceEntries();
    void billSundriesBySide_data();
    void billSundriesBySide();
    void billSundryFailureIsShownAndTheListKeepsItsEntries();
    void billSundriesAfterALostConnectionReconnect();
    void printLayoutsOncePerUser();
    void genericList_data();
    void genericList();
    void genericListRefusesUnknownNames_data();
    void genericListRefusesUnknownNames();
    void genericListFailurePassedOnLeavesTheListAlone();
    void unitConversions();
    void gstKinds_data();
    void gstKinds();
    void gstKindsNeedAnOpenCompany();

private:
    // Every entry's key is the Reference row whose `column` is the entry's text.
    void checkReferenceKeys(const ListBox& list, const QString& column);

    std::unique_ptr<PickListCompany> m_c;
};

void TestClassPopMasters::initTestCase()
{
    m_c = std::make_unique<PickListCompany>();
    QVERIFY(m_c->ready());
    PickListCompany& c = *m_c;
    const Db& db = c.db();

    // Stock groups three deep, one outside the tree, and a system-defined GST rate of 0 %.
    const int beverages = c.reference(QStringLiteral("Stock Groups"), QStringLiteral("Beverages"), -1);
    const int tea = c.reference(QStringLiteral("Stock Groups"), QStringLiteral("Tea Leaves"), beverages);
    c.reference(QStringLiteral("Stock Groups"), QStringLiteral("Coffee"), beverages);
    c.reference(QStringLiteral("Stock Groups"), QStringLiteral("Green Tea"), tea);
    c.reference(QStringLiteral("Stock Groups"), QStringLiteral("Snacks"));
    c.reference(QStringLiteral("GSTRATE"), QStringLiteral("Special 7%"), 5, QString(), 7);
    c.reference(QStringLiteral("Brand's"), QStringLiteral("Rao's Own"));
    c.reference(QStringLiteral("TASK"), QStringLiteral("Call parties"), 0, QStringLiteral("Zeta reminder"));
    c.reference(QStringLiteral("TASK"), QStringLiteral("Check stock"), 0, QStringLiteral("Alpha count"));
    c.reference(QStringLiteral("Currency"), QStringLiteral("O'Brien's Pound"));

    const struct {
        const char* rf;
        const char* name;
        int sale;
        int purchase;
        int type;
    } sundries[] = {
        {"T", "Freight", 5, 5, 199},     {"T", "Discount", 0, -1, 199},   {"T", "Cartage", -1, 0, 199},
        {"T", "Packing Cost", 0, 0, 204}, {"T", "Round Off", 0, 0, 200}, {"T", "Round Up", 0, 0, 201},
        {"F", "Form C", 0, 0, 199},
    };
    for (const auto& s : sundries)
        db.exec(QStringLiteral("INSERT INTO Form (RF, RF_Name, SalAccount, PurAccount, BSType) VALUES (?, ?, ?, ?, ?)"),
                {QString::fromLatin1(s.rf), QString::fromLatin1(s.name), s.sale, s.purchase, s.type});

    db.exec(QStringLiteral("INSERT INTO Cheque (chqName) VALUES ('HDFC Bank')"));
    for (const auto& [defCode, text] : {std::pair{6, "Being goods sold"}, std::pair{6, "Against order"},
                                        std::pair{1, "Being adjusted"}})
        db.exec(QStringLiteral("INSERT INTO NarrationMaster (DefCode, Narration) VALUES (?, ?)"),
                {defCode, QString::fromLatin1(text)});
    for (const auto& [name, user] : {std::pair{"Sale Invoice", 1}, std::pair{"Sale Invoice", 2}, std::pair{"Ledger", 0}})
        db.exec(QStringLiteral("INSERT INTO PrnSetup (RepName, UserID) VALUES (?, ?)"), {QString::fromLatin1(name), user});

    for (const auto& [name, rf1] : {std::pair{"Wholesale", " "}, std::pair{"Retail", ""}, std::pair{"BillSundry", "sysRate"}})
        db.exec(QStringLiteral("INSERT INTO RateMaster (RateName, RF1) VALUES (?, ?)"),
                {QString::fromLatin1(name), QString::fromLatin1(rf1)});
    for (const auto& [name, code, user] : {std::tuple{"Set Twelve", 12, 3}, std::tuple{"Set Other User", 12, 4},
                                           std::tuple{"Set Zero", 0, 3}})
        db.exec(QStringLiteral("INSERT INTO BSSet (BSSetName, CodeNo, UserID) VALUES (?, ?, ?)"),
                {QString::fromLatin1(name), code, user});
    db.exec(QStringLiteral("INSERT INTO LookupQel (LupCode, LupSource) VALUES ('COLOR', '  Red  '), ('COLOR', 'Blue')"));
    db.exec(QStringLiteral("INSERT INTO Tariff (TariffHeading) VALUES ('Tea, green')"));

    const int kg = c.reference(QStringLiteral("Unit"), QStringLiteral("Kg"));
    const int gm = c.reference(QStringLiteral("Unit"), QStringLiteral("Gm"));
    const int box = c.reference(QStringLiteral("Unit"), QStringLiteral("Box"));
    const int pcs = c.reference(QStringLiteral("Unit"), QStringLiteral("Pcs"));
    db.exec(QStringLiteral("INSERT INTO Units (MainUnit, CF, AUnit) VALUES (?, 1000, ?), (?, 12, ?)"), {kg, gm, box, pcs});
}

void TestClassPopMasters::checkReferenceKeys(const ListBox& list, const QString& column)
{
    for (int i = 0; i < list.ListCount(); ++i) {
        const QVariant named = m_c->db().scalar(
            QStringLiteral("SELECT %1 FROM Reference WHERE Ref_ID = ?").arg(column), {list.ItemData(i)});
        QCOMPARE(named.toString(), list.List(i));
    }
}

void TestClassPopMasters::chequesAndNarrationsUseTheCallersConnection()
{
    // With the session's connection closed, only the caller's connection can answer.
    Session session;
    const Db& own = m_c->db();
    ClassPop pop(session, m_c->ui);
    ListBox cheques;
    pop.Popcheques(own, cheques);
    QCOMPARE(cheques.Items, (QStringList{"DEFAULT", "HDFC Bank"}));
    QCOMPARE(own.scalar(QStringLiteral("SELECT chqName FROM Cheque WHERE ChequeID = ?"), {cheques.ItemData(1)}).toString(),
             QStringLiteral("HDFC Bank"));

    ListBox narrations;
    pop.PopNarration(narrations, 6, own);
    QCOMPARE(PickListCompany::entries(narrations), (QStringList{"Being goods sold=0", "Against order=0"}));
    pop.PopNarration(narrations, 7, own);
    QCOMPARE(narrations.ListCount(), 0);
    // Quiet: a connection that is not there leaves the list empty and says nothing.
    pop.PopNarration(narrations, 6, own);
    pop.PopNarration(narrations, 6, Db());
    QCOMPARE(narrations.ListCount(), 0);
    QVERIFY(m_c->ui.messages().isEmpty());
    QVERIFY_THROWS_EXCEPTION(DbError, pop.Popcheques(Db(), cheques));
    QCOMPARE(cheques.ListCount(), 2);
}

void TestClassPopMasters::referenceEntries_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("father");
    QTest::addColumn<bool>("systemOnly");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("godowns") << "Godown" << QString() << false << QStringList{"Back Store", "Main"};
    // System-defined rates by rate (ties by name); all rates by name.
    QTest::newRow("system GST rates by rate")
        << "GSTRATE" << QString() << true
        << QStringList{"EXEMPT", "ZERO RATED", "01%", "03%", "05%", "12%", "18%", "28%"};
    QTest::newRow("every GST rate by name")
        << "GSTRATE" << QString() << false
        << QStringList{"01%", "03%", "05%", "12%", "18%", "28%", "EXEMPT", "Special 7%", "ZERO RATED"};
    // The kind is told exactly: in other letters it is an ordinary kind, listed by name.
    QTest::newRow("gst rates in other letters") << "gstrate" << QString() << true
                                                << QStringList{"01%", "03%", "05%", "12%", "18%", "28%", "EXEMPT",
                                                               "ZERO RATED"};
    QTest::newRow("direct children only") << "Stock Groups" << "Tea Leaves" << false << QStringList{"Green Tea"};
    // A system-defined entry is its own parent, so it stands among its children.
    QTest::newRow("children of a system-defined entry") << "Stock Groups" << "Beverages" << false
                                                        << QStringList{"Beverages", "Coffee", "Tea Leaves"};
    QTest::newRow("system-defined groups") << "Stock Groups" << QString() << true << QStringList{"Beverages"};
    QTest::newRow("all groups") << "Stock Groups" << QString() << false
                                << QStringList{"Beverages", "Coffee", "Green Tea", "Snacks", "Tea Leaves"};
    QTest::newRow("kind with a quote") << "Brand's" << QString() << false << QStringList{"Rao's Own"};
    QTest::newRow("tasks show their text") << "TASK" << QString() << false
                                           << QStringList{"Alpha count", "Zeta reminder"};
    QTest::newRow("kind without entries") << "Nothing" << QString() << false << QStringList{};
}

void TestClassPopMasters::referenceEntries()
{
    QFETCH(QString, kind);
    QFETCH(QString, father);
    QFETCH(bool, systemOnly);
    QFETCH(QStringList, expected);
    const int parent = father.isEmpty()
        ? 0
        : m_c->db().scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Particular = ?"), {father}).toInt();
    ListBox list;
    list.AddItem(QStringLiteral("left over"));
    ClassPop(m_c->session, m_c->ui).PopReference(list, kind, parent, systemOnly);
    QCOMPARE(list.Items, expected);
    checkReferenceKeys(list, kind == QLatin1String("TASK") ? QStringLiteral("RF1") : QStringLiteral("Particular"));
}

void TestClassPopMasters::billSundriesBySide_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("sale side") << "T" << "S"
                               << QStringList{"Discount", "Freight", "Round Off", "Round Up", "Total"};
    QTest::newRow("purchase side") << "T" << "P"
                                   << QStringList{"Cartage", "Freight", "Round Off", "Round Up", "Total"};
    QTest::newRow("costing") << "T" << "COST" << QStringList{"Packing Cost", "Round Off", "Round Up", "Total"};
    QTest::newRow("any other side") << "T" << "s"
                                    << QStringList{"Cartage", "Discount", "Freight", "Round Off", "Round Up", "Total"};
    QTest::newRow("forms have no total") << "F" << "S" << QStringList{"Form C"};
}

void TestClassPopMasters::billSundriesBySide()
{
    QFETCH(QString, kind);
    QFETCH(QString, side);
    QFETCH(QStringList, expected);
    ListBox list;
    ClassPop(m_c->session, m_c->ui).PopSTForms(list, kind, side);
    QCOMPARE(list.Items, expected);
    QCOMPARE(list.ItemData(list.ListCount() - 1),
             kind == QLatin1String("T") ? 0 : m_c->db().scalar(QStringLiteral("SELECT RF_Code FROM Form WHERE RF_Name = 'Form C'")).toInt());
    const int freight = int(list.Items.indexOf(QStringLiteral("Freight")));
    if (freight >= 0)
        QCOMPARE(list.ItemData(freight),
                 m_c->db().scalar(QStringLiteral("SELECT RF_Code FROM Form WHERE RF_Name = 'Freight'")).toInt());
}

void TestClassPopMasters::billSundryFailureIsShownAndTheListKeepsItsEntries()
{
    const Db& db = m_c->db();
    DbTransaction t(db);
    db.exec(QStringLiteral("ALTER TABLE Form RENAME TO FormAway"));
    m_c->ui.clear();
    ListBox list;
    list.AddItem(QStringLiteral("old"));
    ClassPop(m_c->session, m_c->ui).PopSTForms(list, QStringLiteral("T"), QStringLiteral("S"));
    QCOMPARE(list.ListCount(), 0);
    QCOMPARE(m_c->ui.messages().size(), 1);
    // The engine's code, then its text, with nothing between them.
    try {
        db.scalar(QStringLiteral("SELECT RF_Code FROM Form"));
        QFAIL("the table is there");
    } catch (const DbError& e) {
        // PostgreSQL quotes the statement after the first line.
        QCOMPARE(m_c->ui.lastMessage().section(u'\n', 0, 0), (e.code() + e.text()).section(u'\n', 0, 0));
    }
}

void TestClassPopMasters::billSundriesAfterALostConnectionReconnect()
{
    Session session;
    const DbConnectionParams params = m_c->db().params();
    session.CompanyConnStr = params;
    session.CompanyDBName = params.kind == DbKind::SQLite ? QFileInfo(params.database).completeBaseName() : params.database;
    ScriptedUi ui;
    ClassPop pop(session, ui);
    ListBox list;
    // The company connection went away: the user is told and it is opened again.
    pop.PopSTForms(list, QStringLiteral("T"), QStringLiteral("COST"));
    QVERIFY(ui.saw(QStringLiteral("Connection failed! \nMake sure your PC connected to server and press ok to try again")));
    QCOMPARE(list.ListCount(), 0);
    QVERIFY(session.CompanyConnection.isOpen());
    pop.PopSTForms(list, QStringLiteral("T"), QStringLiteral("COST"));
    QCOMPARE(list.Items, (QStringList{"Packing Cost", "Round Off", "Round Up", "Total"}));
    // The same statement again after the connection was opened anew.
    session.CompanyConnection = Db::open(params);
    pop.PopSTForms(list, QStringLiteral("T"), QStringLiteral("COST"));
    QCOMPARE(list.ListCount(), 4);
}

void TestClassPopMasters::printLayoutsOncePerUser()
{
    ListBox list;
    ClassPop(m_c->session, m_c->ui).PopReports(list);
    QCOMPARE(PickListCompany::entries(list), (QStringList{"Sale Invoice=0", "Sale Invoice=0", "Ledger=0"}));
}

void TestClassPopMasters::genericList_data()
{
    QTest::addColumn<QStringList>("args");  // shown, table, field 1, value 1, field 2, value 2
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("keyColumn");

    QTest::newRow("godowns") << QStringList{"Particular", "Reference", "Ref", "Godown", "", ""} << false
                             << QStringList{"Back Store", "Main"} << "Ref_ID";
    QTest::newRow("names in any case") << QStringList{"PARTICULAR", "reference", "REF", "godown", "", ""} << false
                                       << QStringList{"Back Store", "Main"} << "Ref_ID";
    QTest::newRow("a value with quotes") << QStringList{"Particular", "Reference", "Ref", "Currency", "", ""} << false
                                         << QStringList{"O'Brien's Pound"} << "Ref_ID";
    QTest::newRow("rate lists with a blank text") << QStringList{"RateName", "RateMaster", "LTRIM(RTRIM(RF1))", "", "", ""}
                                                  << false << QStringList{"Retail", "Wholesale"} << "RateID";
    QTest::newRow("statutory forms") << QStringList{"RF_Name", "Form", "rf", "F", "", ""} << false
                                     << QStringList{"Form C"} << "RF_Code";
    QTest::newRow("one number as passed") << QStringList{"BSSetName", "BSSet", "CodeNo", " 12", "", ""} << true
                                          << QStringList{"Set Other User", "Set Twelve"} << "BSSetID";
    // Two numbers: each the number the text begins with.
    QTest::newRow("two numbers read") << QStringList{"BSSetName", "BSSet", "CodeNo", "0012", "UserID", "3 users"} << true
                                      << QStringList{"Set Twelve"} << "BSSetID";
    QTest::newRow("an empty number reads 0") << QStringList{"BSSetName", "BSSet", "CodeNo", "", "UserID", "3"} << true
                                             << QStringList{"Set Zero"} << "BSSetID";
    // Ordered by the column as stored: the blanks in front of "Red" count there.
    QTest::newRow("shown trimmed") << QStringList{"LupSource", "LookupQel", "LupCode", "COLOR", "", ""} << false
                                   << QStringList{"Red", "Blue"} << "LookupID";
    QTest::newRow("no condition") << QStringList{"TariffHeading", "Tariff", "", "", "", ""} << false
                                  << QStringList{"Tea, green"} << "TariffID";
}

void TestClassPopMasters::genericList()
{
    QFETCH(QStringList, args);
    QFETCH(bool, numbers);
    QFETCH(QStringList, expected);
    QFETCH(QString, keyColumn);
    ListBox list;
    ClassPop(m_c->session, m_c->ui).Pop(list, args[0], args[1], args[2], args[3], args[4], args[5], numbers);
    QCOMPARE(list.Items, expected);
    for (int i = 0; i < list.ListCount(); ++i) {
        const QString shown = m_c->db()
                                  .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(args[0], args[1], keyColumn),
                                          {list.ItemData(i)})
                                  .toString();
        QCOMPARE(shown.trimmed(), list.List(i));
    }
}

void TestClassPopMasters::genericListRefusesUnknownNames_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("numbers");

    QTest::newRow("a table no list shows") << QStringList{"Acct_Name", "Accounts", "", "", "", ""} << false;
    QTest::newRow("statement in the table") << QStringList{"Particular", "Reference; DELETE FROM Items", "", "", "", ""}
                                            << false;
    QTest::newRow("statement in the column") << QStringList{"Particular FROM Items --", "Reference", "", "", "", ""}
                                             << false;
    QTest::newRow("another table's column") << QStringList{"Acct_Name", "Reference", "", "", "", ""} << false;
    QTest::newRow("condition that is always true") << QStringList{"Particular", "Reference", "1=1 OR Ref", "x", "", ""}
                                                   << false;
    QTest::newRow("second condition") << QStringList{"Particular", "Reference", "Ref", "Godown", "Ref_ID>0 OR Ref", "x"}
                                      << false;
    QTest::newRow("trimmed unknown column") << QStringList{"RateName", "RateMaster", "LTRIM(RTRIM(RateName))", "", "", ""}
                                            << false;
    QTest::newRow("a number that is a statement") << QStringList{"BSSetName", "BSSet", "CodeNo", "12 OR 1=1", "", ""}
                                                  << true;
}

void TestClassPopMasters::genericListRefusesUnknownNames()
{
    QFETCH(QStringList, args);
    QFETCH(bool, numbers);
    const int items = m_c->db().scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt();
    ListBox list;
    list.AddItem(QStringLiteral("kept"));
    try {
        ClassPop(m_c->session, m_c->ui).Pop(list, args[0], args[1], args[2], args[3], args[4], args[5], numbers);
        QFAIL("the list was filled");
    } catch (const DbError& e) {
        QVERIFY2(e.text().startsWith(QStringLiteral("Invalid")), qPrintable(e.text()));
    }
    QCOMPARE(list.Items, (QStringList{"kept"}));
    QCOMPARE(m_c->db().scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt(), items);
}

void TestClassPopMasters::genericListFailurePassedOnLeavesTheListAlone()
{
    const Db& db = m_c->db();
    DbTransaction t(db);
    db.exec(QStringLiteral("ALTER TABLE Tariff RENAME TO TariffAway"));
    ListBox list;
    list.AddItem(QStringLiteral("kept"));
    QVERIFY_THROWS_EXCEPTION(DbError, ClassPop(m_c->session, m_c->ui).Pop(list, QStringLiteral("TariffHeading"),
                                                                          QStringLiteral("Tariff")));
    QCOMPARE(list.Items, (QStringList{"kept"}));
}

void TestClassPopMasters::unitConversions()
{
    ListBox list;
    ClassPop(m_c->session, m_c->ui).PopUnitConversion(list);
    QCOMPARE(list.Items, (QStringList{"Box To Pcs", "Kg To Gm"}));
    QCOMPARE(m_c->db().scalar(QStringLiteral("SELECT CF FROM Units WHERE UCID = ?"), {list.ItemData(1)}).toInt(), 1000);
}

void TestClassPopMasters::gstKinds_data()
{
    QTest::addColumn<QString>("companyKinds");  // CInfo.GSTOpt of the company; empty: all twenty
    QTest::addColumn<QString>("typeKinds");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<int>("others");

    QTest::newRow("in the company's order") << "" << "2101,2001" << QStringList{"L_GST=2001", "I_GST=2101"} << 18;
    QTest::newRow("zero") << "" << "0" << QStringList{} << 0;
    QTest::newRow("empty") << "" << "" << QStringList{} << 0;
    QTest::newRow("stops at an empty part") << "" << "2001,,2101" << QStringList{"L_GST=2001"} << 19;
    QTest::newRow("a code the company does not use") << "2001,2002" << "2001,2101"
                                                     << QStringList{"L_GST=2001"} << 1;
    QTest::newRow("no more codes than kinds") << "2002,2001" << "2002,2101,2001"
                                              << QStringList{"L_GST-StockTrf.=2002"} << 1;
}

void TestClassPopMasters::gstKinds()
{
    QFETCH(QString, companyKinds);
    QFETCH(QString, typeKinds);
    QFETCH(QStringList, chosen);
    QFETCH(int, others);
    Session session;
    session.CompanyGSTKinds = Modulemetro::ParseGSTOpt(companyKinds);
    ClassPop pop(session, m_c->ui);
    ListBox first;
    ListBox second;
    second.AddItem(QStringLiteral("old"));
    pop.PopGSTOpt(typeKinds, first, 2, &second);
    QCOMPARE(PickListCompany::entries(first), chosen);
    QCOMPARE(second.ListCount(), others);
    for (int i = 0; i < second.ListCount(); ++i)
        QVERIFY(!chosen.contains(second.List(i) + u'=' + QString::number(second.ItemData(i))));
    // Without list number 2 the second list is not touched.
    pop.PopGSTOpt(typeKinds, first, 0, &second);
    QCOMPARE(second.ListCount(), others);
}

void TestClassPopMasters::gstKindsNeedAnOpenCompany()
{
    Session session;
    ListBox list;
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, ClassPop(session, m_c->ui).PopGSTOpt(QStringLiteral("2001"), list));
}

VELTO_DB_TEST_MAIN(TestClassPopMasters)
#include "tst_classpop_masters.moc"
