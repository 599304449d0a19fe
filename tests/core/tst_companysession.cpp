#include "core/App.h"
#include "core/CompanySession.h"
#include "database/clsDBMS.h"
#include "platform/DbTransaction.h"
#include "platform/PasswordHash.h"
#include "shell/MDI.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

#include <functional>
#include <optional>

// The company session load on a company database made by the schema upgrade, on both
// engines. Each test changes the options it needs inside a unit of work that is rolled back
// after it, and starts from a fresh session with RAVI logged in.
class TestCompanySession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void login_data();
    void login();
    void switches_data();
    void switches();
    void itemColumns_data();
    void itemColumns();
    void particulars_data();
    void particulars();
    void aMissingOptionRow_data();
    void aMissingOptionRow();
    void aSecondLoadGivesTheSameSession();
    void colourScheme_data();
    void colourScheme();
    void tasks_data();
    void tasks();
    void defaultFromDate();
    void multiCompanyReports();
    void gstKinds_data();
    void gstKinds();
    void dashboardTilePlaces();

private:
    bool load() { return Modulemetro::LoadCompanySession(*m_app); }
    const Db& db() const { return m_test->db(); }
    // "F22=Lot" switches feature 22 on with the caption Lot, "F22" on keeping its caption;
    // "C6=3,2,2" switches option 6 on with that value, "C67" on; a small letter ("f", "c")
    // switches it off.
    void apply(const QStringList& setup);

    std::unique_ptr<TestDatabase> m_test;
    std::optional<DbTransaction> m_work;
    Session m_session;
    ScriptedUi m_ui;
    std::unique_ptr<FormRegistry> m_forms;
    MDI m_mdi;
    std::unique_ptr<App> m_app;
};

namespace {

const QDate kYearStart(2024, 4, 1);
const QString kFiveCharacters = QStringLiteral("\t\n\r\"'");

QString onOff(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// The session values a test names, as text.
QVariant field(const Session& s, const QString& name)
{
    static const QMap<QString, std::function<QVariant(const Session&)>> fields = {
        {"decimals", [](const Session& s) { return QStringLiteral("%1,%2,%3").arg(s.RateDecimals).arg(s.QtyDecimals).arg(s.AmtDecimals); }},
        {"WebAppURL", [](const Session& s) { return s.WebAppURL; }},
        // link, API, media API, web API post, provider
        {"messaging", [](const Session& s) {
             return onOff(s.WhatsAppLink) + onOff(s.WhatsAppAPI) + onOff(s.WhatsAppMediaAPI) + onOff(s.WebApiPost)
                 + u' ' + s.WhatsAppProvider;
         }},
        {"NewExcelExport", [](const Session& s) { return s.NewExcelExport; }},
        {"ItemSearchMinChars", [](const Session& s) { return s.ItemSearchMinChars; }},
        {"ItemCatSelInVouch", [](const Session& s) { return s.ItemCatSelInVouch; }},
        {"StockReserveFather", [](const Session& s) { return int(s.StockReserveFather); }},
        {"MarkdownByGroup", [](const Session& s) { return s.MarkdownByGroup; }},
        {"POSal", [](const Session& s) { return QStringLiteral("%1 x%2").arg(onOff(s.POSalPrinting)).arg(s.POSalPrintCopies); }},
        {"SplChars", [](const Session& s) { return s.SplChars; }},
        {"ItemPicNameField", [](const Session& s) { return s.ItemPicNameField; }},
        {"RoundItemAmount", [](const Session& s) { return s.RoundItemAmount; }},
        {"UseClientCode", [](const Session& s) { return s.UseClientCode; }},
        {"BoMDetail1", [](const Session& s) { return s.BoMDetail1; }},
        {"BatchTerm", [](const Session& s) { return s.BatchTerm; }},
        {"GodownTerm", [](const Session& s) { return s.GodownTerm; }},
        {"PktTerm", [](const Session& s) { return s.PktTerm; }},
        {"StockGroup2Term", [](const Session& s) { return s.StockGroup2Term; }},
        {"UniqueBarcode", [](const Session& s) { return s.UniqueBarcode; }},
        {"UseBarcode", [](const Session& s) { return s.UseBarcode; }},
        {"MaintainLevel", [](const Session& s) { return s.MaintainLevel; }},
        {"UseMfgExpiryDates", [](const Session& s) { return s.UseMfgExpiryDates; }},
        {"dashboardVisible", [](const Session& s) { return s.CompanyWindow.dashboardVisible; }},
        {"HasAgents", [](const Session& s) { return s.HasAgents; }},
        {"ItemRepExpr", [](const Session& s) { return s.ItemRepExpr; }},
    };
    Q_ASSERT(fields.contains(name));
    return fields.value(name)(s);
}

QString text(const QColor& c) { return c.isValid() ? c.name() : QStringLiteral("none"); }

// Most of what a load sets, as "name=value" lines: enough to see a second load differ.
QStringList snapshot(const Session& s)
{
    QStringList out;
    auto add = [&out](const char* name, const QVariant& v) { out << QStringLiteral("%1=%2").arg(QLatin1String(name), v.toString()); };
#define SNAP(member) add(#member, QVariant::fromValue(s.member))
    SNAP(CurrentUserID); SNAP(CurrentUserGroup); SNAP(StockValuation); SNAP(StateTaxName);
    SNAP(SplChars); SNAP(MaintainLevel); SNAP(RateDecimals); SNAP(QtyDecimals); SNAP(AmtDecimals);
    SNAP(BatchTerm); SNAP(PktTerm); SNAP(GodownTerm); SNAP(StockGroup2Term); SNAP(StockGroup3Term);
    SNAP(UseBatch); SNAP(UseMfgExpiryDates); SNAP(UseGodowns); SNAP(UseMultiMRP); SNAP(UseTasks);
    SNAP(UseDashboard); SNAP(UniqueBarcode); SNAP(UseBarcode); SNAP(StockFromInventory);
    SNAP(HasAgents); SNAP(HasCustomRegColumns); SNAP(MultiCompOn);
    SNAP(RoundItemAmount); SNAP(UseBoM); SNAP(BoMItemParty); SNAP(WebAppURL); SNAP(MarkdownByGroup);
    SNAP(ItemNameExpr); SNAP(ItemRepExpr); SNAP(POSalPrinting); SNAP(POSalPrintCopies);
    SNAP(ItemCatSelInVouch); SNAP(ItemSearchMinChars); SNAP(ItemPicNameField); SNAP(StockReserveFather);
    SNAP(WhatsAppLink); SNAP(WhatsAppAPI); SNAP(WhatsAppMediaAPI); SNAP(WebApiPost); SNAP(WhatsAppProvider);
    SNAP(NewExcelExport); SNAP(LakhFormat); SNAP(UseClientCode);
#undef SNAP
    for (const QStringList& list : {s.QtyExprOperators, s.PartyGSTRegTypes, s.TallyGSTRegTypes})
        out << QStringLiteral("list=") + list.join(u'|');
    for (const GSTKind& k : s.CompanyGSTKinds)
        out << QStringLiteral("kind=%1:%2").arg(k.name).arg(k.code);
    for (const QColor& c : {s.SchemeBackColor, s.SchemeForeColor, s.VouchGridColour1, s.VouchBackColour20})
        out << QStringLiteral("colour=") + text(c);
    const CompanyWindowData& w = s.CompanyWindow;
    out << QStringLiteral("window=%1%2%3%4%5 %6").arg(onOff(w.lightScheme), onOff(w.dashboardVisible),
                                                       onOff(w.taskPanelVisible), onOff(w.refreshImageVisible),
                                                       onOff(w.timerBackupEnabled), text(w.menuMaskColor));
    for (const CompanyTask& t : w.tasks)
        out << QStringLiteral("task=%1:%2:%3").arg(t.caption).arg(t.tag).arg(t.countTag);
    return out;
}

QStringList kindTexts(const QList<GSTKind>& kinds)
{
    QStringList out;
    for (const GSTKind& k : kinds)
        out << QStringLiteral("%1:%2").arg(k.name).arg(k.code);
    return out;
}

} // namespace

void TestCompanySession::initTestCase()
{
    m_test = std::make_unique<TestDatabase>();
    clsDBMS dbms(m_ui);
    dbms.setCountryCodeFetch([] { return QByteArray(); });
    QVERIFY(dbms.Check_DB_Updates(db()));
    const QString insertUser = QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp, Password) VALUES (?, ?, ?, ?)");
    const QVariant noPassword;
    // RAVI, whom most tests log in as, has no company password: checking a hash takes a
    // noticeable time, which only the login test needs to spend.
    db().exec(insertUser, {1, QStringLiteral("Ravi"), 6, noPassword});
    db().exec(insertUser, {2, QStringLiteral("Mohan"), 3, PasswordHash::hash(QStringLiteral("secret"))});
    db().exec(insertUser, {3, QStringLiteral("EmptyPass"), 2, QStringLiteral("")});
    db().exec(insertUser, {4, QStringLiteral("SA"), 16, PasswordHash::hash(QStringLiteral("other"))});
    // A password kept in an older, scrambled form: no hash, so nothing typed matches it.
    db().exec(insertUser, {5, QStringLiteral("Old"), 4, QStringLiteral("xyz")});
    db().exec(QStringLiteral("INSERT INTO CInfo (CName, InvEvaluation, StateCode, GSTOpt) VALUES ('Ravi Traders', '', 27, '')"));
    db().exec(QStringLiteral("INSERT INTO Items (Items, ItemCode) VALUES ('Tea', 'T01')"));
    m_forms = std::make_unique<FormRegistry>(m_ui);
    m_app = std::make_unique<App>(App{m_session, m_ui, *m_forms, m_mdi});
}

void TestCompanySession::init()
{
    m_work.emplace(db());
    m_session = Session();
    m_session.CompanyConnection = db();
    m_session.CurrentUserName = QStringLiteral("RAVI");
    m_session.FYFrom = kYearStart;
    m_ui.clear();
}

void TestCompanySession::cleanup()
{
    m_work.reset();
}

void TestCompanySession::cleanupTestCase()
{
    m_app.reset();
    m_session = Session();
    m_test.reset();
}

void TestCompanySession::apply(const QStringList& setup)
{
    for (const QString& item : setup) {
        const bool feature = item.at(0).toUpper() == u'F';
        const bool on = item.at(0).isUpper();
        const qsizetype eq = item.indexOf(u'=');
        const int id = item.mid(1, eq < 0 ? -1 : eq - 1).toInt();
        const QString table = feature ? QStringLiteral("_Features") : QStringLiteral("_Config");
        const QString key = feature ? QStringLiteral("FeatID") : QStringLiteral("ConfID");
        const QString flag = feature ? QStringLiteral("FeatEnabled") : QStringLiteral("ConfEnabled");
        const QString value = feature ? QStringLiteral("FeatCaption") : QStringLiteral("ConfValue");
        if (eq < 0)
            db().exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, flag, key), {on ? 1 : 0, id});
        else  // an empty value stays a text: the columns take no NULL
            db().exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?").arg(table, flag, value, key),
                      {on ? 1 : 0, QStringLiteral("") + item.mid(eq + 1), id});
    }
}

void TestCompanySession::login_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("userId");  // known once the user is found, refused or not

    const int none = int(Ui::Icon::None);
    const int critical = int(Ui::Icon::Critical);
    QTest::newRow("right password, name stored in other case") << "MOHAN" << "secret" << true << "" << none << 2;
    QTest::newRow("wrong password") << "MOHAN" << "Secret" << false << "Password Mismatch!" << critical << 2;
    QTest::newRow("no password typed") << "MOHAN" << "" << false << "Password Mismatch!" << critical << 2;
    QTest::newRow("NULL password is not refused") << "RAVI" << "anything" << true << "" << none << 1;
    QTest::newRow("empty password is not refused") << "EMPTYPASS" << "x" << true << "" << none << 3;
    QTest::newRow("SA is not asked") << "SA" << "" << true << "" << none << 4;
    QTest::newRow("sa in small letters is not asked") << "sa" << "wrong" << true << "" << none << 4;
    QTest::newRow("a scrambled password matches nothing") << "OLD" << "xyz" << false << "Password Mismatch!" << critical << 5;
    QTest::newRow("no such user") << "GHOST" << "secret" << false << "User doesn't exist!" << int(Ui::Icon::Information) << 0;
}

void TestCompanySession::login()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, loaded);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(int, userId);
    m_session.CurrentUserName = user;
    m_session.CurrentUserPassword = password;

    QCOMPARE(load(), loaded);
    if (message.isEmpty()) {
        QCOMPARE(m_ui.messages(), QStringList());
        QCOMPARE(m_session.CompanyGSTKinds.size(), 20);  // the load went on to the end
    } else {
        QCOMPARE(m_ui.messages(), QStringList{message});
        QCOMPARE(int(m_ui.shown().first().icon), icon);
        QVERIFY(m_session.CompanyGSTKinds.isEmpty());  // refused before the lists
    }
    QCOMPARE(m_session.CurrentUserID, userId);
}

void TestCompanySession::switches_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");

    // Decimal places: rate, quantity, amount; the last two are one digit each.
    QTest::newRow("decimals 3") << QStringList{"c6=3"} << "decimals" << QVariant("3,2,2");
    QTest::newRow("decimals 0,0,0") << QStringList{"c6=0,0,0"} << "decimals" << QVariant("2,2,2");
    QTest::newRow("decimals 2,4") << QStringList{"c6=2,4"} << "decimals" << QVariant("2,4,2");
    QTest::newRow("decimals 2,10,2") << QStringList{"c6=2,10,2"} << "decimals" << QVariant("2,1,2");
    QTest::newRow("decimals with blanks") << QStringList{"c6= 4,3,1 "} << "decimals" << QVariant("4,3,1");

    QTest::newRow("URL of 7 characters") << QStringList{"c7=http://"} << "WebAppURL" << QVariant("");
    QTest::newRow("URL of 8 characters") << QStringList{"c7=http://a"} << "WebAppURL" << QVariant("http://a");

    QTest::newRow("messaging YES") << QStringList{"c98=YES"} << "messaging" << QVariant("1000 ");
    QTest::newRow("messaging api in small letters") << QStringList{"C98=api"} << "messaging" << QVariant("0000 ");
    QTest::newRow("messaging APIM") << QStringList{"c98=APIM"} << "messaging" << QVariant("0010 TaxPro");
    QTest::newRow("messaging API+OAPI") << QStringList{"c98=API+OAPI"} << "messaging" << QVariant("0101 ");
    QTest::newRow("messaging APIMD+OAPI") << QStringList{"c98=APIMD+OAPI"} << "messaging" << QVariant("0011 Dove");

    QTest::newRow("excel new in small letters") << QStringList{"c104=new"} << "NewExcelExport" << QVariant(2);
    QTest::newRow("excel Old") << QStringList{"C104=Old"} << "NewExcelExport" << QVariant(0);

    QTest::newRow("search chars without item search") << QStringList{"C75=5"} << "ItemSearchMinChars" << QVariant(3);
    QTest::newRow("search chars with item search") << QStringList{"C67", "c75=5"} << "ItemSearchMinChars" << QVariant(5);
    QTest::newRow("search chars with large item search") << QStringList{"F37", "c75=6"} << "ItemSearchMinChars" << QVariant(6);
    QTest::newRow("search chars 0") << QStringList{"C67", "c75=0"} << "ItemSearchMinChars" << QVariant(3);

    QTest::newRow("category selection without categories") << QStringList{"C57"} << "ItemCatSelInVouch" << QVariant(false);
    QTest::newRow("category selection with categories") << QStringList{"F20", "C57"} << "ItemCatSelInVouch" << QVariant(true);
    QTest::newRow("stock reserve POSal") << QStringList{"C90=POSal"} << "StockReserveFather" << QVariant(16);
    QTest::newRow("stock reserve PIV") << QStringList{"C90=PIV"} << "StockReserveFather" << QVariant(18);
    QTest::newRow("stock reserve off") << QStringList{"c90=PIV"} << "StockReserveFather" << QVariant(0);
    QTest::newRow("markdown by Category") << QStringList{"c8=Category"} << "MarkdownByGroup" << QVariant(false);
    QTest::newRow("markdown by Group") << QStringList{"c8=Group"} << "MarkdownByGroup" << QVariant(true);
    QTest::newRow("print copies 0 give 1") << QStringList{"C50=0"} << "POSal" << QVariant("1 x1");
    QTest::newRow("print copies read when off") << QStringList{"c50= 3"} << "POSal" << QVariant("0 x3");
    QTest::newRow("special characters added") << QStringList{"c108=#@"} << "SplChars" << QVariant(kFiveCharacters + "#@");
    QTest::newRow("BoM details need BoM") << QStringList{"C42"} << "BoMDetail1" << QVariant(false);
    QTest::newRow("BoM details with BoM") << QStringList{"C12", "C42"} << "BoMDetail1" << QVariant(true);

    QTest::newRow("batch word empty caption") << QStringList{"F22="} << "BatchTerm" << QVariant("");
    QTest::newRow("batch word when off") << QStringList{"f22=Lot"} << "BatchTerm" << QVariant("Batch No");
    QTest::newRow("batch word Lot") << QStringList{"F22=Lot"} << "BatchTerm" << QVariant("Lot");
    QTest::newRow("multi MRP overrides the batch word") << QStringList{"F22=Lot", "F42"} << "BatchTerm" << QVariant("MRP");
    QTest::newRow("godown word") << QStringList{"F24=Store"} << "GodownTerm" << QVariant("Store");
    QTest::newRow("packet word") << QStringList{"F28=Box"} << "PktTerm" << QVariant("Box");
    QTest::newRow("stock group 2 word") << QStringList{"F47=Brand"} << "StockGroup2Term" << QVariant("Brand");
    QTest::newRow("barcode unique in small letters") << QStringList{"F33=unique"} << "UniqueBarcode" << QVariant(false);
    QTest::newRow("barcode UNIQUE") << QStringList{"F33=UNIQUE"} << "UniqueBarcode" << QVariant(true);
    QTest::newRow("barcode UNIQUE when off") << QStringList{"f33=UNIQUE"} << "UniqueBarcode" << QVariant(false);
    QTest::newRow("inventory integration sets level 8") << QStringList{"F1"} << "MaintainLevel" << QVariant(8);
    QTest::newRow("expiry dates need batches") << QStringList{"F23"} << "UseMfgExpiryDates" << QVariant(false);
    QTest::newRow("expiry dates with batches") << QStringList{"F22", "F23"} << "UseMfgExpiryDates" << QVariant(true);
    QTest::newRow("dashboard shown") << QStringList{"F39"} << "dashboardVisible" << QVariant(true);
    QTest::newRow("dashboard hidden") << QStringList{} << "dashboardVisible" << QVariant(false);
}

void TestCompanySession::switches()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    apply(setup);
    QVERIFY(load());
    QCOMPARE(field(m_session, name), expected);
}

void TestCompanySession::itemColumns_data()
{
    // Option 31 is also the row known by its code ITEMS_REP: its value gives both the item
    // column of item lists and, whether or not it is on, the expression of item reports.
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("reportShows");  // the expression read over the item Tea, T01

    QTest::newRow("code") << true << "code" << "ITEMCODE" << "T01";
    QTest::newRow("item_code") << true << "Item_Code" << "ITEMCODE" << "T01";
    QTest::newRow("Article") << true << "Article" << "Article" << "Tea";
    QTest::newRow("NAME") << true << "NAME" << "ITEMS" << "Tea";
    QTest::newRow("code when off") << false << "code" << "ITEMS" << "T01";
    QTest::newRow("name before code") << true << "Name [Code]" << "ITEMS" << "Tea [T01]";
    QTest::newRow("code before name") << false << "CODE-name" << "ITEMS" << "T01 [Tea]";
    QTest::newRow("empty") << true << "" << "ITEMS" << "Tea";
}

void TestCompanySession::itemColumns()
{
    QFETCH(bool, enabled);
    QFETCH(QString, value);
    QFETCH(QString, itemName);
    QFETCH(QString, reportShows);
    apply({(enabled ? QStringLiteral("C31=") : QStringLiteral("c31=")) + value});
    QVERIFY(load());
    QCOMPARE(m_session.ItemNameExpr, itemName);
    const QVariant shown = db().scalar(QStringLiteral("SELECT %1 FROM Items WHERE ItemCode = ?").arg(m_session.ItemRepExpr),
                                       {QStringLiteral("T01")});
    QCOMPARE(shown.toString(), reportShows);
}

void TestCompanySession::particulars_data()
{
    QTest::addColumn<QString>("valuation");
    QTest::addColumn<int>("stateCode");
    QTest::addColumn<QString>("gstOpt");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("stateTax");
    QTest::addColumn<QStringList>("kinds");  // empty: all twenty

    QTest::newRow("empty valuation is the default method") << "" << 35 << "" << 4 << "UTGST" << QStringList();
    QTest::newRow("FIFO, state 34") << "FIFO" << 34 << "2101,2001" << 2 << "SGST"
                                    << QStringList{"I_GST:2101", "L_GST:2001"};
    QTest::newRow("fifo in small letters is unknown") << "fifo" << 4 << "0" << 1 << "UTGST" << QStringList();
    QTest::newRow("MRP with blanks") << "  MRP " << 26 << "2001,9999" << 3 << "UTGST"
                                     << QStringList{"L_GST:2001", ":0"};
    QTest::newRow("sale price") << "Std. Sale Price" << 0 << "" << 5 << "SGST" << QStringList();
}

void TestCompanySession::particulars()
{
    QFETCH(QString, valuation);
    QFETCH(int, stateCode);
    QFETCH(QString, gstOpt);
    QFETCH(int, method);
    QFETCH(QString, stateTax);
    QFETCH(QStringList, kinds);
    db().exec(QStringLiteral("UPDATE CInfo SET InvEvaluation = ?, StateCode = ?, GSTOpt = ?"), {valuation, stateCode, gstOpt});
    QVERIFY(load());
    QCOMPARE(m_session.StockValuation, method);
    QCOMPARE(m_session.StateTaxName, stateTax);
    QCOMPARE(kindTexts(m_session.CompanyGSTKinds), kinds.isEmpty() ? kindTexts(Modulemetro::GSTKindTable()) : kinds);
    QCOMPARE(m_session.PartyGSTRegTypes.size(), 10);
    QCOMPARE(m_session.TallyGSTRegTypes.value(9), QStringLiteral("Embassy/UN Body"));
}

void TestCompanySession::aMissingOptionRow_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("afterSecondLoad");

    QTest::newRow("a plain switch keeps its value") << QStringList{"C1"} << 1 << "RoundItemAmount" << QVariant(true);
    QTest::newRow("the photo name keeps its value") << QStringList{"c76=Barcode"} << 76 << "ItemPicNameField" << QVariant("Barcode");
    QTest::newRow("the excel choice keeps its value") << QStringList{"c104=OLD"} << 104 << "NewExcelExport" << QVariant(0);
    QTest::newRow("the report item column keeps its value") << QStringList{"c31=Code"} << 31 << "ItemRepExpr" << QVariant("ItemCode");
    QTest::newRow("client codes are cleared first") << QStringList{"C33"} << 33 << "UseClientCode" << QVariant(false);
    QTest::newRow("decimals start from 2") << QStringList{"c6=3,4,3"} << 6 << "decimals" << QVariant("2,2,2");
    QTest::newRow("messaging is cleared first") << QStringList{"c98=APIMD+OAPI"} << 98 << "messaging" << QVariant("0000 ");
}

void TestCompanySession::aMissingOptionRow()
{
    QFETCH(QStringList, setup);
    QFETCH(int, removed);
    QFETCH(QString, name);
    QFETCH(QVariant, afterSecondLoad);
    apply(setup);
    QVERIFY(load());
    db().exec(QStringLiteral("DELETE FROM _Config WHERE ConfID = ?"), {removed});
    QVERIFY(load());
    QCOMPARE(field(m_session, name), afterSecondLoad);
}

void TestCompanySession::aSecondLoadGivesTheSameSession()
{
    apply({"c6=3,4,1", "c108=#", "C98=APIMD+OAPI", "F22=Lot", "F23", "F42", "F43", "F39", "C12", "C41", "c91=LC",
           "C67", "c75=4"});
    db().exec(QStringLiteral("UPDATE CInfo SET InvEvaluation = 'FIFO', StateCode = 35, GSTOpt = '2001,2101'"));
    db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, RF2, LID1, SzRange, GroupCode) "
                             "VALUES ('TASK', 'Bills', 'TASKBills', 'Bills', -1, '1', 7)"));
    db().exec(QStringLiteral("DROP VIEW get_UserRights"));

    QVERIFY(load());
    const QStringList first = snapshot(m_session);
    QVERIFY(load());
    QCOMPARE(snapshot(m_session), first);
    QCOMPARE(m_session.SplChars, kFiveCharacters + u'#');
    QCOMPARE(m_session.CompanyWindow.tasks.size(), 1);
    // The rights view the load found missing is there again.
    QVERIFY(db().tableExists(QStringLiteral("get_UserRights")));
}

void TestCompanySession::colourScheme_data()
{
    QTest::addColumn<QString>("background");  // "-" for no row at all
    QTest::addColumn<bool>("light");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("fore");
    QTest::addColumn<QString>("mask");

    QTest::newRow("LC: light") << "LC" << true << "#f4f7fc" << "#404040" << "none";
    QTest::newRow("lc in small letters: teal") << "lc" << false << "#008080" << "#ffffff" << "#80ff80";
    QTest::newRow("the seed's DC: teal") << "DC" << false << "#008080" << "#ffffff" << "#80ff80";
    QTest::newRow("no row: teal") << "-" << false << "#008080" << "#ffffff" << "#80ff80";
}

void TestCompanySession::colourScheme()
{
    QFETCH(QString, background);
    QFETCH(bool, light);
    QFETCH(QString, back);
    QFETCH(QString, fore);
    QFETCH(QString, mask);
    if (background == u"-")
        db().exec(QStringLiteral("DELETE FROM _Config WHERE ConfID = 91"));
    else
        apply({QStringLiteral("c91=") + background});
    QVERIFY(load());
    QCOMPARE(m_session.CompanyWindow.lightScheme, light);
    QCOMPARE(text(m_session.SchemeBackColor), back);
    QCOMPARE(text(m_session.SchemeForeColor), fore);
    QCOMPARE(text(m_session.CompanyWindow.menuMaskColor), mask);
    QCOMPARE(text(m_session.VouchGridColour1), QStringLiteral("#fac8c8"));  // RGB(250, 200, 200)
}

void TestCompanySession::tasks_data()
{
    QTest::addColumn<bool>("tasksOn");
    QTest::addColumn<QStringList>("rows");      // caption|LID1|users|GroupCode, RAVI being user 1
    QTest::addColumn<QStringList>("shown");     // caption:tag:countTag
    QTest::addColumn<bool>("timer");

    QTest::newRow("his own id alone") << true << QStringList{"Bills|-5|1|7"} << QStringList{"Bills:-5:7"} << true;
    QTest::newRow("11 is not 1") << true << QStringList{"Calls|3|11,12|0"} << QStringList() << false;
    QTest::newRow("among others, first tag 0") << true << QStringList{"A|0|3, 1|2", "B|-4|11|0", "C|-1|1|0"}
                                               << QStringList{"A:0:2", "C:-1:0"} << false;
    QTest::newRow("tasks switched off") << false << QStringList{"Bills|-5|1|7"} << QStringList() << false;
    QStringList eight;
    QStringList six;
    for (int i = 1; i <= 8; ++i) {
        eight << QStringLiteral("T%1|1|1|0").arg(i);
        if (i <= 6)
            six << QStringLiteral("T%1:1:0").arg(i);
    }
    QTest::newRow("six tiles at most") << true << eight << six << false;
}

void TestCompanySession::tasks()
{
    QFETCH(bool, tasksOn);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, shown);
    QFETCH(bool, timer);
    apply({tasksOn ? QStringLiteral("F43") : QStringLiteral("f43")});
    for (const QString& row : rows) {
        const QStringList f = row.split(u'|');
        db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, RF2, LID1, SzRange, GroupCode) "
                                 "VALUES ('TASK', ?, ?, ?, ?, ?, ?)"),
                  {f[0], QStringLiteral("TASK") + f[0], f[0], f[1].toInt(), f[2], f[3].toInt()});
    }
    QVERIFY(load());
    QStringList tiles;
    for (const CompanyTask& t : m_session.CompanyWindow.tasks)
        tiles << QStringLiteral("%1:%2:%3").arg(t.caption).arg(t.tag).arg(t.countTag);
    QCOMPARE(tiles, shown);
    QCOMPARE(m_session.CompanyWindow.taskPanelVisible, !shown.isEmpty());
    QCOMPARE(m_session.CompanyWindow.timerBackupEnabled, timer);
    QCOMPARE(m_session.CompanyWindow.refreshImageVisible, timer);
}

void TestCompanySession::defaultFromDate()
{
    QVERIFY(load());
    QCOMPARE(m_session.DefaultFromDate, kYearStart);
    const QDate chosen(2024, 6, 15);
    m_session.DefaultFromDate = chosen;
    QVERIFY(load());
    QCOMPARE(m_session.DefaultFromDate, chosen);
}

void TestCompanySession::multiCompanyReports()
{
    QVERIFY(load());
    QVERIFY(!m_session.MultiCompOn);
    db().exec(QStringLiteral("INSERT INTO MultiComp (DbName, CName) VALUES ('Ravi2024', 'Ravi Traders')"));
    QVERIFY(load());
    QVERIFY(m_session.MultiCompOn);
    db().exec(QStringLiteral("DROP TABLE MultiComp"));
    QVERIFY(load());
    QVERIFY(!m_session.MultiCompOn);
}

void TestCompanySession::gstKinds_data()
{
    QTest::addColumn<QString>("gstOpt");
    QTest::addColumn<QStringList>("kinds");  // empty: all twenty

    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("0") << "0" << QStringList();
    QTest::newRow("not a number") << "abc" << QStringList();
    QTest::newRow("company's order") << "2101,2001" << QStringList{"I_GST:2101", "L_GST:2001"};
    QTest::newRow("a later piece that is no number") << "2001,2002,abc,2003"
                                                     << QStringList{"L_GST:2001", "L_GST-StockTrf.:2002", ":0", "L_GST-TaxIncl.:2003"};
    QTest::newRow("second piece no number") << "2001,abc,2002" << QStringList{"L_GST:2001"};
    QTest::newRow("second piece empty") << "2001,,2002" << QStringList{"L_GST:2001"};
    QTest::newRow("unknown code") << "2001,9999" << QStringList{"L_GST:2001", ":0"};
    QTest::newRow("a code twice") << "2001,2001" << QStringList{"L_GST:2001", ":0"};
    QTest::newRow("trailing comma") << "2001,2112," << QStringList{"L_GST:2001", "I_GST-SEZ-ItemWise:2112"};
    QTest::newRow("blanks") << " 2108 , 2107" << QStringList{"Delivery Challan:2108", "OTHER:2107"};
}

void TestCompanySession::gstKinds()
{
    QFETCH(QString, gstOpt);
    QFETCH(QStringList, kinds);
    const QList<GSTKind>& all = Modulemetro::GSTKindTable();
    QCOMPARE(all.size(), 20);
    QCOMPARE(kindTexts(Modulemetro::ParseGSTOpt(gstOpt)), kinds.isEmpty() ? kindTexts(all) : kinds);
}

void TestCompanySession::dashboardTilePlaces()
{
    // Four tiles to a row, 800 twips apart; the fifth starts the next row one and a half
    // times the fourth tile's height lower.
    const QList<QSize> sizes = {{1000, 600}, {1200, 600}, {1000, 600}, {1000, 800}, {1000, 600}};
    const QList<QPoint> expected = {{800, 1500}, {2600, 1500}, {4600, 1500}, {6400, 1500}, {800, 2700}};
    QCOMPARE(Modulemetro::DashboardTilePositions(sizes), expected);
    QCOMPARE(Modulemetro::TaskTilePositions({1500, 1200}), (QList<QPoint>{{0, -90}, {1500, -90}}));
    QCOMPARE(Modulemetro::TaskRefreshImagePosition({1500, 1200}), QPoint(2700, -30));
}

VELTO_DB_TEST_MAIN(TestCompanySession)
#include "tst_companysession.moc"
