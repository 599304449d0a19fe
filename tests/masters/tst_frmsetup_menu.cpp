#include "MastersWindowWorld.h"

#include "core/InstallationSettings.h"
#include "platform/SecretBox.h"
#include "support/TestMain.h"

namespace {

constexpr qint32 kAccountsMenu = 108;
constexpr qint32 kConfigureMenu = 2058;

QStringList captions(const FrmSetup& w, bool visibleOnly = true)
{
    QStringList list;
    for (const ActionButton& b : w.cmdMenu)
        if (b.Visible || !visibleOnly)
            list << b.Caption;
    return list;
}

} // namespace

// The masters window opened for a master: the action menu under the user's rights on the
// master's menu entry, the configuration menus, and what each action button opens.
class TestFrmSetupMenu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rightsOfTheOpening_data();
    void rightsOfTheOpening();
    void returnToTheMenuKeepsTheOpeningsRights();
    void windowFitsItsMenu();
    void referenceKindStaysUnlessReplaced();
    void configurationMenuByUser_data();
    void configurationMenuByUser();
    void additionalInfoMenu_data();
    void additionalInfoMenu();
    void additionalInfoValueMenuOffersTheListsInUse();
    void masterSetupList_data();
    void masterSetupList();
    void escapeOnAnActionPressesExit();

    void createOpensTheMastersEntryForm_data();
    void createOpensTheMastersEntryForm();
    void displayOpensThePopUp_data();
    void displayOpensThePopUp();
    void refusedActions_data();
    void refusedActions();
    void configurationPages_data();
    void configurationPages();
    void exitGoesBackToTheConfigurationMenu();
    void exitElsewhereClosesTheWindow();
    void pageNotThereYetLeavesTheMenu();
    void companyWindowIsWhiteWhileTheWindowShows();

private:
    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupMenu::init()
{
    InstallationSettings::setDefaultServerPassword(QString());
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
}

void TestFrmSetupMenu::cleanup()
{
    m_w.reset();
}

void TestFrmSetupMenu::rightsOfTheOpening_data()
{
    QTest::addColumn<QString>("rights");  // save, update, delete, print, view; empty: no row
    QTest::addColumn<qint32>("menuId");
    QTest::addColumn<QString>("permission");
    QTest::addColumn<bool>("menuShown");
    QTest::addColumn<bool>("createEnabled");

    QTest::newRow("every right") << "YYYYY" << kAccountsMenu << "YYYYY" << true << true;
    // A delete right comes only with the rights to save and update.
    QTest::newRow("no save right: Create disabled") << "NYYYY" << kAccountsMenu << "NYNYY" << true << false;
    QTest::newRow("view only") << "NNNNY" << kAccountsMenu << "NNNYN" << true << false;
    QTest::newRow("no right at all") << "NNNNN" << kAccountsMenu << "NNNNN" << false << false;
    QTest::newRow("no rights row") << "" << kAccountsMenu << "NNNNN" << false << false;
    // Without a menu id nothing says what the user may do: he may do nothing, never all.
    QTest::newRow("no menu id") << "YYYYY" << 0 << "NNNNN" << false << false;
}

void TestFrmSetupMenu::rightsOfTheOpening()
{
    QFETCH(QString, rights);
    QFETCH(qint32, menuId);
    QFETCH(QString, permission);
    QFETCH(bool, menuShown);
    QFETCH(bool, createEnabled);
    if (!rights.isEmpty())
        m_w->grant(kAccountsMenu, rights);
    m_w->open(QStringLiteral("LedgerAccounts"), QStringLiteral("Ledger Accounts"), QString(), menuId);
    FrmSetup& w = m_w->w();
    QCOMPARE(w.sPermission, permission);
    QCOMPARE(w.FrameSelect.Visible, menuShown);
    if (menuShown) {
        QCOMPARE(captions(w), (QStringList{"&Create", "&Display", "E&xit"}));
        QCOMPARE(w.cmdMenu[0].Enabled, createEnabled);
        QCOMPARE(w.Caption(), QStringLiteral("Ledger Accounts"));
        QVERIFY(m_w->ui().messages().isEmpty());
    } else {
        QCOMPARE(m_w->ui().messages(), QStringList{"No Permission."});
        QCOMPARE(m_w->ui().shown().first().icon, Ui::Icon::Critical);
    }
}

void TestFrmSetupMenu::returnToTheMenuKeepsTheOpeningsRights()
{
    m_w->grant(kAccountsMenu, QStringLiteral("NYYYY"));
    m_w->open(QStringLiteral("LedgerAccounts"), QStringLiteral("Ledger Accounts"), QString(), kAccountsMenu);
    FrmSetup& w = m_w->w();
    w.cmdMenu_Click(1);
    QVERIFY(w.FramePop.Visible);
    int escape = 27;
    w.TxtFind_KeyDown(escape, 0);
    QVERIFY(w.FrameSelect.Visible);
    QCOMPARE(w.MenuID, kAccountsMenu);
    QVERIFY(!w.cmdMenu[0].Enabled);
    // The focus is back on the button that opened the pop-up.
    QCOMPARE(w.focusedControl(), QStringLiteral("cmdMenu(1)"));
    QCOMPARE(w.cmdMenu[1].BackColor, QColor(Qt::white));
    QCOMPARE(w.cmdMenu[0].BackColor, w.cmdMenu[0].MaskColor);
}

void TestFrmSetupMenu::windowFitsItsMenu()
{
    m_w->grant(kAccountsMenu, QStringLiteral("YYYYY"));
    m_w->open(QStringLiteral("LedgerAccounts"), QStringLiteral("Ledger Accounts"), QString(), kAccountsMenu);
    const FrmSetup& w = m_w->w();
    QCOMPARE(w.Height, w.FrameSelect.Height + 350);
    QCOMPARE(w.Width, w.FrameSelect.Width + 100);
    QCOMPARE(w.Left, 1980);
    QCOMPARE(w.Top, 990);
    // Stacked 10 twips apart, the exit button 90 below the button before it.
    QCOMPARE(w.cmdMenu[1].Top, w.cmdMenu[0].Top + w.cmdMenu[0].Height + 10);
    QCOMPARE(w.cmdMenu[2].Top, w.cmdMenu[1].Top + w.cmdMenu[1].Height + 90);
    QCOMPARE(w.cmdMenu[2].Left, w.cmdMenu[0].Left);
}

void TestFrmSetupMenu::referenceKindStaysUnlessReplaced()
{
    m_w->grant(127, QStringLiteral("YYYYY"));
    m_w->grant(kConfigureMenu, QStringLiteral("YYYYY"));
    FrmSetup& w = m_w->w();
    m_w->open(QStringLiteral("Reference"), QStringLiteral("Store"), QStringLiteral("Godown"), 127);
    QCOMPARE(w.RefKind, QStringLiteral("Godown"));
    w.ReturnToMenu(QStringLiteral("Store"));
    QCOMPARE(w.RefKind, QStringLiteral("Godown"));
    m_w->open(QString(), QStringLiteral("Configure"), QString(), kConfigureMenu);
    QCOMPARE(w.RefKind, QString());
    QCOMPARE(w.Tag, QStringLiteral("Configure"));
}

void TestFrmSetupMenu::configurationMenuByUser_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("buttons");
    const QStringList pages{"General", "Account/ Inventory", "Vouchers Entry", "Reports", "Additional Info.",
                            "Additional Info. Value"};
    QTest::newRow("group 15") << "RAVI" << 15 << pages + QStringList{"E&xit"};
    QTest::newRow("administrators") << "RAVI" << 16 << pages + QStringList{"Terminals", "E&xit"};
    QTest::newRow("super user, group 15") << "SA" << 15 << pages + QStringList{"Terminals", "Item Master", "E&xit"};
    QTest::newRow("super user, group 16")
        << "SA" << 16 << pages + QStringList{"Terminals", "Item Master", "Account Master", "E&xit"};
}

void TestFrmSetupMenu::configurationMenuByUser()
{
    QFETCH(QString, user);
    QFETCH(int, group);
    QFETCH(QStringList, buttons);
    InstallationSettings::setDefaultServerPassword(QStringLiteral("Adm!n"));
    m_w->session.ServerPwd = SecretBox::seal(QStringLiteral("Adm!n"));
    m_w->db().exec(QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp) VALUES (8, 'SA', 16)"));
    m_w->db().exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_Print, "
                                  "Is_View, Dsp) VALUES (8, ?, 'Y', 'Y', 'Y', 'Y', 'Y', 1)"),
                   {kConfigureMenu});
    m_w->grant(kConfigureMenu, QStringLiteral("YYYYY"));
    m_w->session.CurrentUserName = user;
    m_w->session.CurrentUserGroup = group;
    m_w->open(QString(), QStringLiteral("Configure"), QString(), kConfigureMenu);
    const FrmSetup& w = m_w->w();
    QCOMPARE(captions(w), buttons);
    QCOMPARE(w.FrameSelect.Height, w.cmdMenu[w.cmdMenu.size() - 2].Top + w.cmdMenu[w.cmdMenu.size() - 2].Height + 10 + 900);
    if (buttons.contains(QStringLiteral("Terminals")))
        QCOMPARE(w.cmdMenu[6].Code, -513);
}

void TestFrmSetupMenu::additionalInfoMenu_data()
{
    QTest::addColumn<bool>("orders");
    QTest::addColumn<QStringList>("buttons");
    const QStringList lists{"Address Info.", "Account Info.", "Item Info", "Print Label", "Account Ledger",
                            "Account Registers", "Sale/Purc. Register", "Stock Value", "Stock Summary"};
    QTest::newRow("no orders") << false << lists + QStringList{"E&xit"};
    QTest::newRow("orders and dispatch advice")
        << true << lists + QStringList{"Sale Order", "Purchase Order", "Dispatch Advice", "E&xit"};
}

void TestFrmSetupMenu::additionalInfoMenu()
{
    QFETCH(bool, orders);
    QFETCH(QStringList, buttons);
    m_w->session.UseSaleOrders = m_w->session.UsePurchaseOrders = m_w->session.UseDispatchAdvice = orders;
    m_w->grant(kConfigureMenu, QStringLiteral("YYYYY"));
    m_w->open(QString(), QStringLiteral("Configure"), QString(), kConfigureMenu);
    FrmSetup& w = m_w->w();
    w.cmdMenu_Click(4);
    QCOMPARE(w.Caption(), QStringLiteral("Additional Info."));
    QCOMPARE(captions(w), buttons);
    QCOMPARE(int(w.cmdMenu.size()), 13);
    QCOMPARE(w.cmdMenu[12].Top, w.cmdMenu[11].Top + w.cmdMenu[11].Height + 90);
    QCOMPARE(w.cmdMenu[1].Code, -32);
    QCOMPARE(w.MenuID, kConfigureMenu);
}

void TestFrmSetupMenu::additionalInfoValueMenuOffersTheListsInUse()
{
    for (int code : {-6, -34, -16})
        m_w->db().exec(QStringLiteral("INSERT INTO AddFields (FCaption, DefCode) VALUES ('F', ?)"), {code});
    m_w->grant(kConfigureMenu, QStringLiteral("YYYYY"));
    m_w->open(QString(), QStringLiteral("Configure"), QString(), kConfigureMenu);
    FrmSetup& w = m_w->w();
    const int before = w.FrameSelect.Height;
    w.cmdMenu_Click(5);
    QCOMPARE(captions(w), (QStringList{"Address Info. Val", "E&xit"}));
    QCOMPARE(w.cmdMenu[0].Code, -16);
    QCOMPARE(w.FrameSelect.Height, int(before * 0.9));
}

void TestFrmSetupMenu::masterSetupList_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("level 8") << 8 << QStringList{"Batch Setup", "Item Sizes"};
    QTest::newRow("level 4") << 4 << QStringList{"Item Sizes"};
    QTest::newRow("another level lists nothing") << 3 << QStringList{};
}

void TestFrmSetupMenu::masterSetupList()
{
    QFETCH(int, level);
    QFETCH(QStringList, entries);
    const Db& db = m_w->db();
    // The user's group has these set-up commands; another group has its own.
    const QString insert =
        QStringLiteral("INSERT INTO _MConfig (MMID, MType, Grp, MCap, iMaintain, sMInd) VALUES (?, 'SET', ?, ?, ?, ?)");
    db.exec(insert, {9901, 77, QStringLiteral("&Item Sizes"), 6, 1});
    db.exec(insert, {9902, 77, QStringLiteral("-"), 6, 2});
    db.exec(insert, {9903, 77, QStringLiteral("Batch &Setup"), 2, 3});
    db.exec(insert, {9904, 76, QStringLiteral("Other group"), 6, 4});
    m_w->session.CurrentUserGroup = 77;
    m_w->session.MaintainLevel = level;
    FrmSetup& w = m_w->w();
    w.InitMasterSetup();
    QCOMPARE(w.Caption(), QStringLiteral("Master Setup"));
    QCOMPARE(m_w->popEntries(), entries);
    QVERIFY(w.PopListsSetup);
    if (!entries.isEmpty())
        QCOMPARE(w.LstPop.ItemData(w.LstPop.IndexOfText(QStringLiteral("Item Sizes"))), 9901);
}

void TestFrmSetupMenu::escapeOnAnActionPressesExit()
{
    m_w->grant(kAccountsMenu, QStringLiteral("YYYYY"));
    m_w->open(QStringLiteral("LedgerAccounts"), QStringLiteral("Ledger Accounts"), QString(), kAccountsMenu);
    m_w->w().cmdMenu_KeyDown(0, 27, 0);
    QVERIFY(m_w->closed());
}

void TestFrmSetupMenu::createOpensTheMastersEntryForm_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("refKind");
    QTest::addColumn<bool>("customItemLayout");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("ledger account") << "LedgerAccounts" << "" << false
                                    << QStringList{"Account_Init(\"Create\", false, 0)"};
    QTest::newRow("member") << "AddressBook" << "" << false
                            << QStringList{"AddBook_Display(0, \"\", no date, no date)"};
    QTest::newRow("account group") << "AccountsGroup" << "" << false << QStringList{};
    QTest::newRow("article-wise items") << "StockItemsMSz" << "" << false
                                        << QStringList{"ItemArticle_Init(\"Create\", false)"};
    QTest::newRow("item, configured layout") << "StockItems" << "" << true
                                             << QStringList{"Item_InitCustom(\"Create\", false)"};
    QTest::newRow("item, standard layout")
        << "StockItems" << "" << false
        << QStringList{"Item_InitCustom(\"Create\", false)", "Item_Init(\"Create\", false)"};
    QTest::newRow("GST rate") << "Reference" << "GSTRATE" << false
                              << QStringList{"Ref_InitGSTRATE(\"Create\", \"GSTRATE\", 0, false)"};
    QTest::newRow("e-mail") << "Reference" << "EMAIL" << false
                            << QStringList{"Ref_InitEmail(\"Create\", \"EMAIL\", 0, false)"};
    QTest::newRow("godown") << "Reference" << "Godown" << false << QStringList{"Ref_Init(\"Create\", \"Godown\")"};
    QTest::newRow("unit conversion") << "UnitConversion" << "" << false
                                     << QStringList{};
    QTest::newRow("narration") << "Narration" << "" << false << QStringList{};
    QTest::newRow("bill sundry set") << "ConfigBillSundry" << "ConfigProduction" << false
                                     << QStringList{"BillSundryConfig_Init(\"Create\")"};
    QTest::newRow("bill sundry") << "BillSundry" << "" << false << QStringList{"BillSundry_Init(\"Create\", false)"};
    QTest::newRow("cheque") << "ChequeMargin" << "" << false << QStringList{};
    QTest::newRow("bill of material") << "BOM" << "" << false << QStringList{"BOM_Init(\"Create\")"};
    QTest::newRow("coupon") << "COUPONS" << "" << false << QStringList{"Coupons_Init(\"Create\")"};
    QTest::newRow("party rates are not made here") << "RateNDiscount" << "" << false << QStringList{};
    QTest::newRow("unknown master") << "Whatever" << "" << false << QStringList{};
}

void TestFrmSetupMenu::createOpensTheMastersEntryForm()
{
    QFETCH(QString, tag);
    QFETCH(QString, refKind);
    QFETCH(bool, customItemLayout);
    QFETCH(QStringList, calls);
    m_w->answers[QStringLiteral("Item_InitCustom")] = customItemLayout;
    m_w->grant(2000, QStringLiteral("YYYYY"));
    m_w->open(tag, QStringLiteral("Master"), refKind, 2000);
    FrmSetup& w = m_w->w();
    w.cmdMenu_Click(0);
    QCOMPARE(m_w->calls, calls);
    QCOMPARE(w.Mode, FrmSetup::PageMode::Create);
    QCOMPARE(w.cmd(0).Caption, QStringLiteral("&Save"));
    QVERIFY(m_w->ui().messages().isEmpty());
    if (refKind == u"ConfigProduction")
        QCOMPARE(w.ConfigSetKind(), 2);
}

void TestFrmSetupMenu::displayOpensThePopUp_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("refKind");
    QTest::addColumn<QString>("popCaption");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("reference list") << "Reference" << "GST Rate Config" << "GSTRATE" << "Display GSTRATE" << QStringList{};
    QTest::newRow("ledger accounts") << "LedgerAccounts" << "Ledger Accounts" << "" << "Display Ledger Accounts"
                                     << QStringList{};
}

void TestFrmSetupMenu::displayOpensThePopUp()
{
    QFETCH(QString, tag);
    QFETCH(QString, title);
    QFETCH(QString, refKind);
    QFETCH(QString, popCaption);
    QFETCH(QStringList, calls);
    m_w->grant(2000, QStringLiteral("YYYYY"));
    m_w->open(tag, title, refKind, 2000);
    FrmSetup& w = m_w->w();
    w.PopSubList = FrmSetup::SubList::Group;
    w.cmdMenu_Click(1);
    QCOMPARE(m_w->calls, calls);
    QCOMPARE(w.lblPopCap.Caption, popCaption);
    QCOMPARE(w.FramePop.Visible, calls.isEmpty());
    QCOMPARE(w.PopSubList, FrmSetup::SubList::None);
    QCOMPARE(w.LastAction, 1);
}

void TestFrmSetupMenu::refusedActions_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("rights");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("create without the save right") << "Narration" << "NYYYY" << 0 << "No Permission.";
    QTest::newRow("display without the view right") << "Narration" << "YYYYN" << 1 << "No Permission to View.";
    QTest::newRow("modify a page without the update right") << "Configure" << "YNYYY" << 2 << "No Permission to Modify.";
}

void TestFrmSetupMenu::refusedActions()
{
    QFETCH(QString, title);
    QFETCH(QString, rights);
    QFETCH(int, button);
    QFETCH(QString, message);
    m_w->grant(2000, rights);
    m_w->open(QStringLiteral("Narration"), title, QString(), 2000);
    FrmSetup& w = m_w->w();
    w.txtSet(1).Locked = true;
    w.cmdMenu_Click(button);
    QVERIFY(m_w->calls.isEmpty());
    QCOMPARE(m_w->ui().messages(), QStringList{message});
    QCOMPARE(m_w->ui().shown().first().icon, Ui::Icon::Critical);
    QVERIFY(w.FrameSelect.Visible);
    if (button == 0) {
        QVERIFY(!w.TxtSet[1].Locked);
        QCOMPARE(w.Cmd[0].Caption, QStringLiteral("&Save"));
    }
}

void TestFrmSetupMenu::configurationPages_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QStringList>("clicks");  // "title:index" or an index on the menu shown
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("page");  // the page frame's caption; empty: no page shows
    QTest::newRow("General") << 6 << QStringList{"0"} << QStringList{} << "Configure" << "General";
    QTest::newRow("Reports") << 6 << QStringList{"3"} << QStringList{} << "Configure" << "Reports";
    QTest::newRow("additional field list")
        << 6 << QStringList{"4", "1"} << QStringList{} << "Additional Info." << "Account Info.";
    QTest::newRow("new terminal") << 16 << QStringList{"6", "0"} << QStringList{"Ref_Init(\"Create\", \"-513\")"}
                                  << "Terminals" << "";
    QTest::newRow("terminals listed") << 16 << QStringList{"6", "1"} << QStringList{} << "Terminals" << "";
}

void TestFrmSetupMenu::configurationPages()
{
    QFETCH(int, group);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, calls);
    QFETCH(QString, caption);
    QFETCH(QString, page);
    m_w->session.CurrentUserGroup = group;
    m_w->grant(kConfigureMenu, QStringLiteral("YYYYY"));
    m_w->open(QString(), QStringLiteral("Configure"), QString(), kConfigureMenu);
    FrmSetup& w = m_w->w();
    for (const QString& click : clicks)
        w.cmdMenu_Click(click.toInt());
    QCOMPARE(m_w->calls, calls);
    QCOMPARE(w.Caption(), caption);
    QCOMPARE(w.Tag, QStringLiteral("Configure"));
    QCOMPARE(w.Frame1.Visible, !page.isEmpty());
    if (!page.isEmpty()) {
        QCOMPARE(w.Frame1.Caption, page);
        QVERIFY(!w.FrameSelect.Visible);
    }
    if (caption == u"Terminals" && calls.isEmpty()) {
        QCOMPARE(w.lblPopCap.Caption, QStringLiteral("Display Terminals"));
        QCOMPARE(w.RefKind, QStringLiteral("-513"));
    }
}

void TestFrmSetupMenu::exitGoesBackToTheConfigurationMenu()
{
    m_w->session.CurrentUserGroup = 16;
    m_w->grant(kConfigureMenu, QStringLiteral("YYYYY"));
    m_w->open(QString(), QStringLiteral("Configure"), QString(), kConfigureMenu);
    FrmSetup& w = m_w->w();
    w.cmdMenu_Click(6);
    QCOMPARE(w.Caption(), QStringLiteral("Terminals"));
    w.cmdMenu_Click(1);
    w.LstPop_KeyDown(27, 0);
    QCOMPARE(w.Caption(), QStringLiteral("Terminals"));
    w.cmdMenu_Click(int(w.cmdMenu.size()) - 1);
    QCOMPARE(w.Caption(), QStringLiteral("Configure"));
    QVERIFY(!m_w->closed());
    QCOMPARE(w.focusedControl(), QStringLiteral("cmdMenu(1)"));
    QCOMPARE(w.MenuID, kConfigureMenu);
    w.cmdMenu_Click(int(w.cmdMenu.size()) - 1);
    QVERIFY(m_w->closed());
}

void TestFrmSetupMenu::exitElsewhereClosesTheWindow()
{
    m_w->grant(2000, QStringLiteral("YYYYY"));
    m_w->open(QStringLiteral("BOM"), QStringLiteral("Bill of Material"), QString(), 2000);
    FrmSetup& w = m_w->w();
    w.cmdMenu_Click(2);
    QVERIFY(m_w->closed());
    // Closed, the window is as designed again for its next opening.
    QCOMPARE(w.Tag, QString());
    QCOMPARE(w.Caption(), QStringLiteral("Form1"));
    QCOMPARE(captions(w, false), QStringList{"&Create"});
}

void TestFrmSetupMenu::pageNotThereYetLeavesTheMenu()
{
    m_w->grant(2000, QStringLiteral("YYYYY"));
    m_w->open(QStringLiteral("BOM"), QStringLiteral("Bill of Material"), QString(), 2000);
    FrmSetup& w = m_w->w();
    w.Routines.BOM_Init = nullptr;
    w.cmdMenu_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{"Not available yet."});
    QVERIFY(w.FrameSelect.Visible);
}

void TestFrmSetupMenu::companyWindowIsWhiteWhileTheWindowShows()
{
    m_w->grant(2000, QStringLiteral("YYYYY"));
    FrmSetup& w = m_w->w();
    // Every showing of the window, not only the first: the window object outlives a closing.
    for (int opening = 0; opening < 2; ++opening) {
        m_w->open(QStringLiteral("BOM"), QStringLiteral("Bill of Material"), QString(), 2000);
        w.setVisible(true);
        w.cmdMenu_Click(2);
        w.setVisible(false);
    }
    QCOMPARE(m_w->window->companyWindowPaints, (QList<bool>{true, false, true, false}));
    QCOMPARE(w.Frame1.BackColor, QColor(250, 250, 160));
    QCOMPARE(w.TxtSet[0].BackColor, QColor(250, 250, 215));
}

VELTO_DB_TEST_MAIN(TestFrmSetupMenu)
#include "tst_frmsetup_menu.moc"
