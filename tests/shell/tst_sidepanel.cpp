#include "core/App.h"
#include "core/InstallationSettings.h"
#include "database/clsDBMS.h"
#include "platform/SecretBox.h"
#include "shell/FakeCompanyWindow.h"
#include "shell/MDI.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

#include <algorithm>
#include <map>

// The side command panel of the main window, filled for each screen from the menu of a real
// company database on both engines. Users: 7 RAVI sees the built-in voucher types and the
// features and option pages; 8 MOHAN's features entry is hidden but his options entry is
// shown; 9 GITA has no rights rows; 10 LATA has four more inventory types of her own.
class TestSidePanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void panelForEachScreen_data();
    void panelForEachScreen();
    void aLaterFillLeavesNothingOfTheEarlierOne();
    void labelsAreMadeOnceAndNeverMoved();
    void mainMenuRefreshesTheTaskPanel();
    void aFailedLookUpKeepsWhatWasWritten();
    void reportPanel_data();
    void reportPanel();
    void reportCommandsGoOverTheCommonOnes();

private:
    // "index=Caption|Tag" for every label with a caption, in label order.
    QStringList shown() const;
    void setOptions(const QStringList& options);

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<Session> m_session;
    ScriptedUi m_ui;
    std::unique_ptr<FormRegistry> m_forms;
    std::unique_ptr<MDI> m_mdi;
    std::unique_ptr<App> m_app;
};

namespace {

const QList<int> kAccountsTypes = {11, 12, 13, 14, 19, 20};
const QList<int> kInventoryTypes = {15, 16, 17, 18, 22, 23, 21, 24, 174, 175, 176, 2168, 38};
const QList<int> kOrderTypes = {170, 171, 172, 173};

// The commands every voucher screen offers.
const QStringList kVoucherCommands = {
    "0=F1: Help",       "2=F2: Date",        "3=F3: Refresh",          "20=&F10: SetPrint",
    "21=F10: Print",    "22=&PREVIEW|RED",   "23=F11: Find",           "24=F12: CalC",
    "25=Exp&ort to Excel", "26=Delete",      "27=Master Setup",        "28=Exit|RED"};

int labelIndex(const QString& entry)
{
    return entry.section(u'=', 0, 0).toInt();
}

QStringList inLabelOrder(QStringList entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString& a, const QString& b) { return labelIndex(a) < labelIndex(b); });
    return entries;
}

QStringList voucherScreen(const QStringList& own)
{
    return inLabelOrder(kVoucherCommands + own);
}

void grant(const Db& db, int user, int mmid, int shown = 1)
{
    db.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_Print, Is_View, Dsp) "
                           "VALUES (?, ?, 'Y', 'Y', 'Y', 'Y', 'Y', ?)"),
            {user, mmid, shown});
}

} // namespace

void TestSidePanel::initTestCase()
{
    m_test = std::make_unique<TestDatabase>();
    clsDBMS dbms(m_ui);
    dbms.setCountryCodeFetch([] { return QByteArray(); });
    QVERIFY(dbms.Check_DB_Updates(m_test->db()));
    const Db& db = m_test->db();

    for (const auto& [id, name] : std::map<int, QString>{{7, "Ravi"}, {8, "Mohan"}, {9, "Gita"}, {10, "Lata"}})
        db.exec(QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp) VALUES (?, ?, 8)"), {id, name});
    for (int user : {7, 10}) {
        for (int mmid : kAccountsTypes)
            grant(db, user, mmid, mmid == 20 ? 0 : 1);  // the debit note is hidden
        for (int mmid : kInventoryTypes + kOrderTypes)
            grant(db, user, mmid);
    }
    grant(db, 7, 2057);
    grant(db, 7, 2058);
    grant(db, 8, 2057, 0);
    grant(db, 8, 2058, 1);
    for (int n = 1; n <= 4; ++n) {
        db.exec(QStringLiteral("INSERT INTO _MConfig (MMID, SubMID, Grp, MType, MCap, DefCode, sMInd, vFather) "
                               "VALUES (?, 4, 8, 'IV', ?, ?, ?, ?)"),
                {9000 + n, QStringLiteral("Extra %1").arg(n), 500 + n, 29 + n, 500 + n});
        grant(db, 10, 9000 + n);
    }

    db.exec(QStringLiteral("DELETE FROM CInfo"));
    db.exec(QStringLiteral("INSERT INTO CInfo (CName) VALUES ('Sharma Traders')"));
    const QList<QStringList> layouts = {{"Sale Labels", "<lblName>Shelf<PrinterName>Zebra ZD220"},
                                        {"Plain Labels", "<lblName>Shelf"},
                                        {"Bin Labels", "<lblName>Bin<printername>TSC"},
                                        {"Invoice", "Goods once sold will not be taken back"}};
    for (const QStringList& l : layouts)
        db.exec(QStringLiteral("INSERT INTO PrnSetup (RepName, TermsText) VALUES (?, ?)"), {l[0], l[1]});
}

void TestSidePanel::cleanupTestCase()
{
    m_test.reset();
}

void TestSidePanel::init()
{
    m_session = std::make_unique<Session>();
    m_session->CompanyConnection = m_test->db();
    m_ui.clear();
    m_forms = std::make_unique<FormRegistry>(m_ui);
    m_mdi = std::make_unique<MDI>();
    m_app = std::make_unique<App>(App{*m_session, m_ui, *m_forms, *m_mdi});
    m_mdi->setApp(*m_app);
    m_mdi->MDIForm_Load();
    InstallationSettings::setDefaultServerPassword(QString());
}

void TestSidePanel::cleanup()
{
    m_app.reset();
    m_mdi.reset();
    m_forms.reset();
    m_session.reset();
}

QStringList TestSidePanel::shown() const
{
    QStringList result;
    for (int i = 0; i < m_mdi->Lbl.size(); ++i) {
        const SideLabel& l = m_mdi->Lbl.at(i);
        if (!l.Caption.isEmpty())
            result << QStringLiteral("%1=%2").arg(i).arg(l.Caption) + (l.Tag.isEmpty() ? QString() : u'|' + l.Tag);
    }
    return result;
}

void TestSidePanel::setOptions(const QStringList& options)
{
    static const std::map<QString, bool Session::*> switches = {
        {"UseDashboard", &Session::UseDashboard},       {"UseGodowns", &Session::UseGodowns},
        {"UseSaleOrders", &Session::UseSaleOrders},     {"UsePurchaseOrders", &Session::UsePurchaseOrders},
        {"UseDispatchAdvice", &Session::UseDispatchAdvice}, {"AttachOrderPIV", &Session::AttachOrderPIV},
        {"UseStockCategory", &Session::UseStockCategory}, {"UseEInvoice", &Session::UseEInvoice},
        {"UseTasks", &Session::UseTasks},               {"UseEWayBillAPI", &Session::UseEWayBillAPI},
        {"PreviewByCategory", &Session::PreviewByCategory}};
    for (const QString& option : options) {
        const QString name = option.section(u'=', 0, 0);
        const QString value = option.section(u'=', 1);
        if (const auto s = switches.find(name); s != switches.end())
            m_session.get()->*(s->second) = true;
        else if (name == u"MsgAccount")
            m_session->MsgAccount = QStringLiteral("SHARMA");
        else if (name == u"PrnRepName")
            m_session->PrnRepName = value;
        else if (name == u"MaintainLevel")
            m_session->MaintainLevel = value.toInt();
        else if (name == u"NoShowMenu")
            m_mdi->flgShowMenu = false;
        else if (name == u"SuperAdmin") {
            InstallationSettings::setDefaultServerPassword(QStringLiteral("Kx7-Server"));
            m_session->CurrentUserName = QStringLiteral("sa");
            m_session->ServerPwd = SecretBox::seal(QStringLiteral("Kx7-Server"));
        } else
            QFAIL(qPrintable(QStringLiteral("unknown option ") + option));
    }
}

void TestSidePanel::panelForEachScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("user");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("labels");

    const QStringList mainMenu = {"0=F1: Help", "2=List of Shortcuts", "3=Select Cmp.|RED", "4=F2: Date", "28=Exit"};
    const QStringList features = {"16=F11: Features|RED", "17=F12: Configure|RED"};
    auto menu = [&](const QStringList& own) { return inLabelOrder(mainMenu + own); };

    QTest::newRow("group 3: the short main menu") << "MainMenu" << 0 << 7 << 3
                                                 << QStringList{"UseDashboard", "MsgAccount"}
                                                 << menu({"1=Dashboard"});
    QTest::newRow("group 3 without the dashboard") << "MainMenu" << 0 << 7 << 3 << QStringList() << menu({});
    QTest::newRow("group 8: features, options and messages")
        << "MainMenu" << 0 << 7 << 8 << QStringList{"MsgAccount"} << menu(QStringList{"6=SMS"} + features);
    QTest::newRow("hidden features entry hides the options too")
        << "MainMenu" << 0 << 8 << 8 << QStringList{"MsgAccount"} << menu({"6=SMS"});
    QTest::newRow("no messaging account, no SMS") << "MainMenu" << 0 << 7 << 8 << QStringList() << menu(features);
    QTest::newRow("SMS needs group 8") << "MainMenu" << 0 << 7 << 4 << QStringList{"MsgAccount"} << menu(features);
    QTest::newRow("no rights rows") << "MainMenu" << 0 << 9 << 16 << QStringList() << menu({});
    QTest::newRow("the super-user configures servers")
        << "MainMenu" << 0 << 7 << 16 << QStringList{"SuperAdmin"} << menu(features + QStringList{"19=Server Config."});

    QTest::newRow("company selection") << "SelectCo" << 0 << 7 << 16 << QStringList{"UseDashboard"}
                                       << QStringList{"0=F1: Help", "28=Exit"};

    const QStringList accounts = {"4=F4: Contra Voucher|4", "5=F5: Payment Voucher|3", "6=F6: Receipt Voucher|2",
                                  "7=F7: Journal Voucher|1", "8=&F8: Credit Note|19"};
    QTest::newRow("payment: types, then the cheque")
        << "Vouchers" << 3 << 7 << 8 << QStringList() << voucherScreen(accounts + QStringList{"9=PRINT CHEQUE"});
    QTest::newRow("below group 8: a permission request")
        << "Vouchers" << 3 << 7 << 6 << QStringList() << voucherScreen(accounts + QStringList{"9=Request Permission"});
    QTest::newRow("sale: e-Way Bill and e-Invoice")
        << "Vouchers" << 6 << 7 << 8 << QStringList{"UseEWayBillAPI", "UseEInvoice"}
        << voucherScreen(accounts + QStringList{"9=eWayBill", "10=e-INVOICE"});
    QTest::newRow("purchase: preview by category, no e-Invoice")
        << "Vouchers" << 8 << 7 << 8 << QStringList{"UseStockCategory", "PreviewByCategory", "UseEInvoice"}
        << voucherScreen(accounts + QStringList{"9=Prev. CATEGORY Wise|1022"});
    QTest::newRow("e-Way Bill before the category preview")
        << "Vouchers" << 7 << 7 << 8 << QStringList{"UseEWayBillAPI", "UseStockCategory", "PreviewByCategory"}
        << voucherScreen(accounts + QStringList{"9=eWayBill"});
    QTest::newRow("journal: types alone") << "Vouchers" << 1 << 7 << 8 << QStringList() << voucherScreen(accounts);
    QTest::newRow("label layout of the print set-up")
        << "Vouchers" << 1 << 7 << 8 << QStringList{"PrnRepName=Sale Labels"}
        << voucherScreen(accounts + QStringList{"16=Shelf|1004"});
    QTest::newRow("printer marker in another case")
        << "Vouchers" << 1 << 7 << 8 << QStringList{"PrnRepName=Bin Labels"}
        << voucherScreen(accounts + QStringList{"16=Bin|1004"});
    QTest::newRow("label layout without a printer")
        << "Vouchers" << 1 << 7 << 8 << QStringList{"PrnRepName=Plain Labels"} << voucherScreen(accounts);
    QTest::newRow("print set-up of no label layout")
        << "Vouchers" << 1 << 7 << 8 << QStringList{"PrnRepName=Invoice"} << voucherScreen(accounts);

    const QStringList stock = {"5=F8: Sale Voucher|6",  "6=F9: Purchase Voucher|8", "7=&F8: Sale Return|7",
                               "8=&F9: Purchase Return|9", "9=Delivery Challan|11",  "10=Receive Challan|12"};
    const QStringList stockTail = {"Physical Stock|15", "Production|14", "Production Adjustment|44", "Costing|22",
                                   "Stock Summary|999"};
    auto from = [](int first, const QStringList& captions) {
        QStringList result;
        for (const QString& c : captions)
            result << QStringLiteral("%1=%2").arg(first++).arg(c);
        return result;
    };
    const QStringList noGodowns = stock + from(11, QStringList{"Stock Note|45"} + stockTail);
    const QStringList withGodowns = stock + from(11, QStringList{"Stock Note|45", "Stock Transfer|21"} + stockTail);
    QTest::newRow("inventory types without godowns")
        << "InvVouchers" << 6 << 7 << 8 << QStringList{"MaintainLevel=3"} << voucherScreen(noGodowns);
    QTest::newRow("godowns add the transfer, orders follow")
        << "InvVouchers" << 6 << 7 << 8
        << QStringList{"MaintainLevel=3", "UseGodowns", "UseSaleOrders", "UsePurchaseOrders"}
        << voucherScreen(withGodowns + QStringList{"18=Sale Order|16", "19=Purchase Order|17"});
    QTest::newRow("delivery challan offers the e-Way Bill")
        << "InvVouchers" << 11 << 7 << 8 << QStringList{"MaintainLevel=3", "UseEWayBillAPI"}
        << voucherScreen(noGodowns + QStringList{"17=eWayBill"});
    QTest::newRow("e-Way Bill needs group 8")
        << "InvVouchers" << 11 << 7 << 6 << QStringList{"MaintainLevel=3", "UseEWayBillAPI"}
        << voucherScreen(noGodowns);
    QTest::newRow("more than 15 types: the first 15, no orders")
        << "InvVouchers" << 6 << 10 << 8 << QStringList{"MaintainLevel=3", "UseGodowns", "UseSaleOrders"}
        << voucherScreen(withGodowns + QStringList{"18=Extra 1|501", "19=Extra 2|502"});
    QTest::newRow("accounts only") << "InvVouchers" << 6 << 7 << 8 << QStringList{"MaintainLevel=2"}
                                   << voucherScreen({});
    QTest::newRow("inventory commands switched off")
        << "InvVouchers" << 6 << 7 << 8 << QStringList{"MaintainLevel=3", "NoShowMenu"} << voucherScreen({});

    const QStringList ledTo = {"F8: Sale Voucher|6",    "F5: Payment Voucher|3", "F9: Purchase Voucher|8",
                               "F6: Receipt Voucher|2", "&F8: Sale Return|7",    "&F9: Purchase Return|9"};
    QTest::newRow("sale orders with dispatch advice")
        << "Order" << 16 << 7 << 8 << QStringList{"UseSaleOrders", "UseDispatchAdvice", "AttachOrderPIV"}
        << voucherScreen(QStringList{"5=Sale Order|16", "6=Dispatch Advice|43"} + from(7, ledTo));
    QTest::newRow("sale orders with proforma invoices")
        << "Order" << 16 << 7 << 8 << QStringList{"UseSaleOrders", "AttachOrderPIV"}
        << voucherScreen(QStringList{"5=Sale Order|16", "6=Proforma Invoice|18"} + from(7, ledTo));
    QTest::newRow("both kinds of order")
        << "Order" << 16 << 7 << 8 << QStringList{"UseSaleOrders", "UsePurchaseOrders", "AttachOrderPIV"}
        << voucherScreen(QStringList{"5=Sale Order|16", "6=Purchase Order|17"} + from(7, ledTo));
    QTest::newRow("purchase orders only") << "Order" << 17 << 7 << 8 << QStringList{"UsePurchaseOrders"}
                                          << voucherScreen(QStringList{"5=Purchase Order|17"} + from(6, ledTo));
    QTest::newRow("no orders in use") << "Order" << 16 << 7 << 8 << QStringList() << voucherScreen({});

    const QStringList production = {"5=MAO|40",
                                    "6=Job Card|41",
                                    "7=-",
                                    "8=RM ISSUE to Prod.|25",
                                    "9=RM ISSUE to JobWork.|23",
                                    "10=RM Return from Prod.|29",
                                    "11=RM Return from JobWork.|24",
                                    "12=FM Receive|26",
                                    "13=Altration Outward|27",
                                    "14=Altration Inward|28",
                                    "15=REJECTION|30"};
    QTest::newRow("production") << "PModule" << 0 << 7 << 8 << QStringList() << voucherScreen(production);
    QTest::newRow("production switched off") << "PModule" << 0 << 7 << 8 << QStringList{"NoShowMenu"}
                                             << voucherScreen({});
    QTest::newRow("a screen of its own") << "StockJournal" << 0 << 7 << 8 << QStringList() << voucherScreen({});
}

void TestSidePanel::panelForEachScreen()
{
    QFETCH(QString, screen);
    QFETCH(int, family);
    QFETCH(int, user);
    QFETCH(int, group);
    QFETCH(QStringList, options);
    QFETCH(QStringList, labels);
    m_session->CurrentUserID = user;
    m_session->CurrentUserGroup = group;
    setOptions(options);

    QVERIFY(m_mdi->RefreshToolBar(screen, qint16(family)));

    QCOMPARE(shown(), labels);
    QCOMPARE(m_mdi->Lbl.size(), MDI::kPanelLastLabel + 1);
    QCOMPARE(m_ui.messages(), QStringList());
    // Highlighted commands in their colour, all others in that of the first label.
    for (int i = 1; i < m_mdi->Lbl.size(); ++i) {
        const SideLabel& l = m_mdi->Lbl.at(i);
        QCOMPARE(l.ForeColor, l.Tag == u"RED" ? SideLabel::kHighlightColor : m_mdi->Lbl.first().ForeColor);
    }
}

void TestSidePanel::aLaterFillLeavesNothingOfTheEarlierOne()
{
    m_session->CurrentUserID = 7;
    m_session->CurrentUserGroup = 8;
    m_mdi->ShowSubMenu({QStringLiteral("Generate e-Invoice")});
    QVERIFY(m_mdi->RefreshToolBar(QStringLiteral("Vouchers"), 3));
    QVERIFY(!m_mdi->FrameMenuVisible);
    QCOMPARE(m_mdi->Lbl.at(3).Caption, QStringLiteral("F3: Refresh"));
    QVERIFY(m_mdi->RefreshToolBar(QStringLiteral("MainMenu"), 0));
    // Label 3 now says "Select Cmp." and is highlighted; label 22 was "&PREVIEW".
    QCOMPARE(m_mdi->Lbl.at(3).ForeColor, SideLabel::kHighlightColor);
    QCOMPARE(m_mdi->Lbl.at(22).ForeColor, SideLabel::kTextColor);
    QVERIFY(m_mdi->RefreshToolBar(QStringLiteral("SelectCo"), 0));
    QCOMPARE(shown(), (QStringList{"0=F1: Help", "28=Exit"}));
    for (int i = 1; i < m_mdi->Lbl.size(); ++i)
        QCOMPARE(m_mdi->Lbl.at(i).ForeColor, SideLabel::kTextColor);
}

void TestSidePanel::labelsAreMadeOnceAndNeverMoved()
{
    m_session->CurrentUserGroup = 8;
    QVERIFY(m_mdi->RefreshToolBar(QStringLiteral("PModule"), 0));
    const QVector<SideLabel> first = m_mdi->Lbl;
    QCOMPARE(first.at(0).Left, 100);
    QCOMPARE(first.at(0).Top, 150);
    QCOMPARE(first.at(0).Width, int(0.98 * MDI::kPicSideWidth));
    for (int i = 1; i < first.size(); ++i) {
        QCOMPARE(first.at(i).Left, 100);
        QCOMPARE(first.at(i).Top, first.at(i - 1).Top + first.at(i - 1).Height + 80);
        QVERIFY(first.at(i).Visible);
    }
    // A report panel filled later neither adds nor moves any.
    QVERIFY(m_mdi->RefreshReportToolBar(QStringLiteral("DspDayBook"), 0));
    QCOMPARE(m_mdi->Lbl.size(), first.size());
    for (int i = 0; i < first.size(); ++i)
        QCOMPARE(m_mdi->Lbl.at(i).Top, first.at(i).Top);
}

void TestSidePanel::mainMenuRefreshesTheTaskPanel()
{
    m_forms->registerForm(CompanyWindow::kFormName, [] { return std::make_unique<FakeCompanyWindow>(); });
    auto* co = dynamic_cast<FakeCompanyWindow*>(m_forms->load(CompanyWindow::kFormName));
    QVERIFY(co);
    m_session->CurrentUserID = 7;
    m_session->CurrentUserGroup = 8;
    m_session->UseTasks = true;
    QVERIFY(m_mdi->RefreshToolBar(QStringLiteral("MainMenu"), 0));
    QCOMPARE(co->refreshClicks, 0);  // nothing to refresh while the picture is hidden
    co->refreshPictureShown = true;
    QVERIFY(m_mdi->RefreshToolBar(QStringLiteral("MainMenu"), 0));
    QCOMPARE(co->refreshClicks, 1);
    // Not below group 4, nor without tasks.
    m_session->CurrentUserGroup = 3;
    QVERIFY(m_mdi->RefreshToolBar(QStringLiteral("MainMenu"), 0));
    m_session->CurrentUserGroup = 8;
    m_session->UseTasks = false;
    QVERIFY(m_mdi->RefreshToolBar(QStringLiteral("MainMenu"), 0));
    QCOMPARE(co->refreshClicks, 1);
}

void TestSidePanel::aFailedLookUpKeepsWhatWasWritten()
{
    // A company without the rights view: the types cannot be read.
    TestDatabase broken;
    m_session->CompanyConnection = broken.db();
    m_session->CurrentUserID = 7;
    m_session->CurrentUserGroup = 8;
    QVERIFY(!m_mdi->RefreshToolBar(QStringLiteral("Vouchers"), 3));
    QCOMPARE(m_ui.messages().size(), 1);
    QCOMPARE(shown(), voucherScreen({}));
    QCOMPARE(m_mdi->Lbl.at(22).ForeColor, SideLabel::kHighlightColor);
}

void TestSidePanel::reportPanel_data()
{
    QTest::addColumn<int>("maintainLevel");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("labels");
    const QStringList common = {"0=F1: Help|DspLedger", "1=&F1: Detailed",    "2=F2: Date",         "3=F3: Refresh",
                                "4=Acct. Vouch",  "18=Print to PDF",    "19=&F10: SetPrint",  "20=F10: Print",
                                "21=PREVIEW|RED", "22=Exp&ort to Excel", "23=F12: CalC",      "24=&F12: Range",
                                "28=Exit"};
    QTest::newRow("inventory kept, set-up allowed")
        << 4 << 8 << inLabelOrder(common + QStringList{"5=Invt. Vouch", "25=Master Setup|RED"});
    QTest::newRow("accounts only") << 3 << 8 << inLabelOrder(common + QStringList{"25=Master Setup|RED"});
    QTest::newRow("guest users set nothing up") << 4 << 2 << inLabelOrder(common + QStringList{"5=Invt. Vouch"});
}

void TestSidePanel::reportPanel()
{
    QFETCH(int, maintainLevel);
    QFETCH(int, group);
    QFETCH(QStringList, labels);
    m_session->MaintainLevel = maintainLevel;
    m_session->CurrentUserGroup = group;
    m_mdi->SideCommand = QStringLiteral("F5: Columnar");
    QVERIFY(m_mdi->RefreshReportToolBar(QStringLiteral("DspLedger"), 0));
    QCOMPARE(shown(), labels);
    QCOMPARE(m_mdi->Lbl.first().Tag, QStringLiteral("DspLedger"));
    QCOMPARE(m_mdi->SideCommand, QString());
    // The report panel spaces its labels wider when it makes them.
    QCOMPARE(m_mdi->Lbl.at(1).Top, 150 + 210 + 100);
    QCOMPARE(m_mdi->Lbl.at(25).ForeColor, group == 2 ? SideLabel::kTextColor : SideLabel::kHighlightColor);
}

void TestSidePanel::reportCommandsGoOverTheCommonOnes()
{
    m_session->CurrentUserGroup = 8;
    QString seenCode;
    m_mdi->ReportCommands = [&](MDI& mdi, const QString& code, qint32 criteria, const Db& con) {
        seenCode = code + QString::number(criteria);
        if (code == u"DspDayBook")
            mdi.Lbl[1].Caption = QStringLiteral("&F1: Condensed");
        if (code == u"Broken")
            con.query(QStringLiteral("SELECT Nothing FROM NoSuchTable"));
    };
    QVERIFY(m_mdi->RefreshReportToolBar(QStringLiteral("DspDayBook"), 4));
    QCOMPARE(seenCode, QStringLiteral("DspDayBook4"));
    QCOMPARE(m_mdi->Lbl.at(1).Caption, QStringLiteral("&F1: Condensed"));

    // A failing look-up of the report's own commands leaves the common ones.
    QVERIFY(!m_mdi->RefreshReportToolBar(QStringLiteral("Broken"), 0));
    QCOMPARE(m_ui.messages().size(), 1);
    QCOMPARE(m_mdi->Lbl.at(1).Caption, QStringLiteral("&F1: Detailed"));
    QCOMPARE(m_mdi->Lbl.first().Tag, QStringLiteral("Broken"));
    QCOMPARE(m_mdi->Lbl.at(21).ForeColor, SideLabel::kHighlightColor);
}

VELTO_DB_TEST_MAIN(TestSidePanel)
#include "tst_sidepanel.moc"
