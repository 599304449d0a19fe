#include "MastersWindowWorld.h"

#include "support/TestMain.h"

namespace {

constexpr qint32 kMenu = 2000;
using Mode = FrmSetup::PageMode;
using Origin = FrmSetup::Origin;

} // namespace

// The command buttons under a master's page: the master's save under the right it needs,
// where the window goes afterwards, the hand-back of what was saved to the window that asked
// for it, the address book's steps, the stock item's mandatory fields and the bills of
// material's own commands. On both engines.
class TestFrmSetupButtons : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveThenBackToWhereTheRecordCameFrom_data();
    void saveThenBackToWhereTheRecordCameFrom();
    void saveNeedsItsRight_data();
    void saveNeedsItsRight();
    void displayAndExit_data();
    void displayAndExit();

    void accountMadeForAVoucherWindowGoesBackToIt();
    void openerWithoutTheRightGetsNothing_data();
    void openerWithoutTheRightGetsNothing();
    void memberMadeForAVoucherWindowIsSelected_data();
    void memberMadeForAVoucherWindowIsSelected();
    void memberSavedFromTheMenu_data();
    void memberSavedFromTheMenu();

    void mandatoryItemFields_data();
    void mandatoryItemFields();
    void billOfMaterialCommands();
    void additionalInfoSavedByThePagesCaption_data();
    void additionalInfoSavedByThePagesCaption();
    void backspaceGoesBackIntoThePage_data();
    void backspaceGoesBackIntoThePage();
    void focusOnAButtonHidesTheFloatingLists();

private:
    FrmSetup& w() { return m_w->w(); }
    // A master's page as its routines leave it: a record created or edited, with the list of
    // all records (header included) it may go back to.
    void page(const QString& tag, Mode mode, Origin origin = Origin::Pop, int listRows = 0,
              const QString& rights = QStringLiteral("YYYYY"));
    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupButtons::init()
{
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
}

void TestFrmSetupButtons::cleanup()
{
    m_w.reset();
}

void TestFrmSetupButtons::page(const QString& tag, Mode mode, Origin origin, int listRows, const QString& rights)
{
    m_w->grant(kMenu, rights);
    m_w->open(tag, QStringLiteral("Master"), QString(), kMenu);
    FrmSetup& f = w();
    f.HideAllFrames();
    f.Frame1.Visible = true;
    f.Frame1.Caption = mode == Mode::Edit ? QStringLiteral("Edit") : QStringLiteral("Create");
    f.Mode = mode;
    f.RecordOrigin = origin;
    f.MSFList.grid.setRows(qMax(1, listRows));
    f.txtSet(0);
    f.txtSet(1);
    f.cmd(0).Set(Command::Save);
    f.cmd(0).SetFocus();
    m_w->calls.clear();
}

void TestFrmSetupButtons::saveThenBackToWhereTheRecordCameFrom_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("listRows");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("then");  // closed, pop-up, field 1, page, disabled
    QTest::addColumn<bool>("dataUpdated");

    const int edit = int(Mode::Edit);
    const int create = int(Mode::Create);
    const int pop = int(Origin::Pop);
    const int list = int(Origin::List);
    QTest::newRow("account edited, no list to go back to")
        << "LedgerAccounts" << edit << pop << 2 << 1 << QStringList{"Account_Save()"} << "closed" << true;
    QTest::newRow("account edited, its list again")
        << "LedgerAccounts" << edit << pop << 3 << 1 << QStringList{"Account_Save()"} << "page" << true;
    QTest::newRow("new account, then the next one")
        << "LedgerAccounts" << create << pop << 0 << 1 << QStringList{"Account_Save()"} << "field 1" << true;
    QTest::newRow("an account save answering 2 is refused")
        << "LedgerAccounts" << edit << pop << 3 << 2 << QStringList{"Account_Save()"} << "page" << false;
    QTest::newRow("reference entry edited, its list") << "Reference" << edit << pop << 5 << 1
                                                      << QStringList{"Ref_Save()"} << "page" << true;
    QTest::newRow("terminal edited, no list: the pop-up") << "Configure" << edit << pop << 1 << 1
                                                           << QStringList{"Ref_Save()"} << "pop-up" << false;
    QTest::newRow("bill sundry edited, no list: the pop-up") << "BillSundry" << edit << pop << 2 << 1
                                                             << QStringList{"BillSundry_Save()"} << "pop-up" << true;
    QTest::newRow("party rate edited") << "RateNDiscount" << edit << list << 3 << 1
                                       << QStringList{"RateNDiscount_Save()"} << "page" << true;
    QTest::newRow("coupon edited: saved under its key") << "COUPONS" << edit << pop << 0 << 1
                                                        << QStringList{"Coupons_Save(41)"} << "pop-up" << true;
    QTest::newRow("article-wise items") << "StockItemsMSz" << create << pop << 0 << 1
                                        << QStringList{"ItemArticle_Save()"} << "disabled" << true;
    QTest::newRow("several items at once") << "StockItemsMulti" << create << pop << 0 << 1
                                           << QStringList{"Item_MultiSave()"} << "closed" << true;
    QTest::newRow("an unknown page saves nothing") << "Whatever" << create << pop << 0 << 1 << QStringList{} << "page"
                                                   << true;
}

void TestFrmSetupButtons::saveThenBackToWhereTheRecordCameFrom()
{
    QFETCH(QString, tag);
    QFETCH(int, mode);
    QFETCH(int, origin);
    QFETCH(int, listRows);
    QFETCH(int, result);
    QFETCH(QStringList, calls);
    QFETCH(QString, then);
    QFETCH(bool, dataUpdated);
    page(tag, Mode(mode), Origin(origin), listRows);
    w().RecordKey = 41;
    for (const QString& routine : calls)
        m_w->saves[routine.section(u'(', 0, 0)] = SavedRecord{result, 41, QStringLiteral("Saved")};
    w().Cmd_Click(0);
    QCOMPARE(m_w->calls, calls);
    QCOMPARE(m_w->closed(), then == u"closed");
    QCOMPARE(w().FramePop.Visible, then == u"pop-up");
    if (then == u"field 1")
        QCOMPARE(w().focusedControl(), QStringLiteral("TxtSet(1)"));
    QCOMPARE(w().Cmd[0].Enabled, then != u"disabled");
    QCOMPARE(m_w->session.DataUpdated, dataUpdated);
    QVERIFY(m_w->ui().messages().isEmpty());
}

void TestFrmSetupButtons::saveNeedsItsRight_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QString>("message");
    QTest::newRow("edited without the update right") << "LedgerAccounts" << int(Mode::Edit) << "YNYYY"
                                                     << "No Permission to Modify.";
    QTest::newRow("created without the save right") << "Narration" << int(Mode::Create) << "NYYYY" << "No Permission.";
    QTest::newRow("a member without the save right") << "AddressBook" << int(Mode::Create) << "NYYYY" << "No Permission.";
    QTest::newRow("several items without the save right") << "StockItemsMulti" << int(Mode::Create) << "NNNYY"
                                                           << "No Permission.";
    QTest::newRow("a bill of material edited") << "BOM" << int(Mode::Edit) << "YNYYY" << "No Permission to Modify.";
}

void TestFrmSetupButtons::saveNeedsItsRight()
{
    QFETCH(QString, tag);
    QFETCH(int, mode);
    QFETCH(QString, rights);
    QFETCH(QString, message);
    page(tag, Mode(mode), Origin::Pop, 3, QStringLiteral("YYYYY"));
    // The button was offered when the window opened; the right is gone by the time it is pressed.
    m_w->grant(kMenu, rights);
    w().Cmd_Click(0);
    QVERIFY(m_w->calls.isEmpty());
    QCOMPARE(m_w->ui().messages(), QStringList{message});
    QCOMPARE(m_w->ui().shown().first().icon, Ui::Icon::Critical);
    QVERIFY(!m_w->session.DataUpdated);
    QVERIFY(!m_w->closed());
}

void TestFrmSetupButtons::displayAndExit_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("closed");
    QTest::newRow("display opens the row") << "Reference" << int(Command::Display) << QStringList{}
                                           << false;
    QTest::newRow("exit steps back as Escape") << "Reference" << int(Command::Exit) << QStringList{} << true;
    QTest::newRow("a narration's other button is Escape") << "Narration" << int(Command::Other) << QStringList{} << true;
    QTest::newRow("the address book has no list row") << "AddressBook" << int(Command::Display) << QStringList{} << false;
}

void TestFrmSetupButtons::displayAndExit()
{
    QFETCH(QString, tag);
    QFETCH(int, command);
    QFETCH(QStringList, calls);
    QFETCH(bool, closed);
    // A record shown read-only that came from nowhere in particular: Escape closes.
    page(tag, Mode::None);
    w().Frame1.Caption = QStringLiteral("Record");
    w().cmd(0).Set(Command::Exit);
    w().cmd(1).Set(Command(command), QStringLiteral("Other"));
    w().Cmd_Click(command == int(Command::Exit) ? 0 : 1);
    QCOMPARE(m_w->calls, calls);
    QCOMPARE(m_w->closed(), closed);
    if (!calls.isEmpty())
        QCOMPARE(w().RecordOrigin, Origin::List);
}

void TestFrmSetupButtons::accountMadeForAVoucherWindowGoesBackToIt()
{
    m_w->grant(108, QStringLiteral("YYYYY"));
    FakeOpener voucher;
    MastersWindow::Request request;
    request.masterType = QStringLiteral("LedgerAccounts");
    request.title = QStringLiteral("Ledger Accounts");
    request.menuId = 108;
    request.accountType = 9;
    QVERIFY(w().OpenFor(voucher, request));
    QCOMPARE(m_w->calls, QStringList{"Account_Init(\"Create\", true, 9)"});
    QVERIFY(w().FromOtherForm);
    m_w->saves[QStringLiteral("Account_Save")] = SavedRecord{1, 55, QStringLiteral(" Sharma & Sons ")};
    w().txtSet(1);
    w().cmd(0).Set(Command::Save);
    w().Cmd_Click(0);
    QCOMPARE(voucher.handedBack.size(), 1);
    const MasterHandBack& account = voucher.handedBack.first();
    QCOMPARE(account.masterType, QStringLiteral("LedgerAccounts"));
    QCOMPARE(account.key, 55);
    QCOMPARE(account.name, QStringLiteral("Sharma & Sons"));
    QVERIFY(account.created);
    // Escape then goes back to the voucher window.
    w().PressKey(27, 0);
    QVERIFY(m_w->closed());
    QVERIFY(!w().FromOtherForm);
    QVERIFY(!w().Opener());
}

void TestFrmSetupButtons::openerWithoutTheRightGetsNothing_data()
{
    QTest::addColumn<qint32>("menuId");
    QTest::addColumn<QString>("rights");
    QTest::newRow("no save right") << qint32(108) << "NYYYY";
    QTest::newRow("no menu id") << qint32(0) << "YYYYY";
}

void TestFrmSetupButtons::openerWithoutTheRightGetsNothing()
{
    QFETCH(qint32, menuId);
    QFETCH(QString, rights);
    m_w->grant(108, rights);
    FakeOpener voucher;
    MastersWindow::Request request{QStringLiteral("LedgerAccounts"), QStringLiteral("Ledger Accounts"), menuId, true, 0};
    QVERIFY(!w().OpenFor(voucher, request));
    QVERIFY(m_w->calls.isEmpty());
    QCOMPARE(m_w->ui().messages(), QStringList{"No Permission."});
    QVERIFY(!w().Opener());
}

void TestFrmSetupButtons::memberMadeForAVoucherWindowIsSelected_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("shown");
    QTest::newRow("with reward points") << 120 << "120";
    QTest::newRow("without") << 0 << "";
}

void TestFrmSetupButtons::memberMadeForAVoucherWindowIsSelected()
{
    QFETCH(int, points);
    QFETCH(QString, shown);
    m_w->db().exec(QStringLiteral("INSERT INTO AddressBook (FName, Mobile, RewardPoints) VALUES ('Ram', '9800000001', ?)"),
                   {points});
    const int member = m_w->count(QStringLiteral("SELECT AddID FROM AddressBook"));
    m_w->grant(2087, QStringLiteral("YYYYY"));
    FakeOpener voucher;
    QVERIFY(w().OpenFor(voucher, {QStringLiteral("AddressBook"), QStringLiteral("Address Book"), 2087, true, 0}));
    QCOMPARE(m_w->calls, QStringList{"AddBook_Display(0, \"\", no date, no date)"});
    w().txtSet2(1).Text = QStringLiteral("9800000001");
    w().txtSet2(2).Text = QStringLiteral("Ram");
    w().cmd(0).Set(Command::Save);
    m_w->saves[QStringLiteral("AddBook_Save")] = SavedRecord{1, member, {}};
    w().Cmd_Click(0);
    QCOMPARE(w().Cmd[0].Caption, QStringLiteral("&Select"));
    QCOMPARE(w().focusedControl(), QStringLiteral("TxtSet2(1)"));
    QVERIFY(!m_w->session.DataUpdated);
    QVERIFY(voucher.handedBack.isEmpty());
    w().Cmd_Click(0);
    QCOMPARE(voucher.handedBack.size(), 1);
    const MasterHandBack& m = voucher.handedBack.first();
    QCOMPARE(m.masterType, QStringLiteral("AddressBook"));
    QCOMPARE(m.key, member);
    QCOMPARE(m.mobile, QStringLiteral("9800000001"));
    QCOMPARE(m.name, QStringLiteral("Ram"));
    QCOMPARE(m.rewardPoints, shown);
    QVERIFY(m_w->closed());
}

void TestFrmSetupButtons::memberSavedFromTheMenu_data()
{
    QTest::addColumn<int>("keyAfterSave");
    QTest::addColumn<QList<Ui::Answer>>("answers");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("fieldsEmptied");
    QTest::newRow("a member with a key") << 9 << QList<Ui::Answer>{} << "E&xit" << false;
    QTest::newRow("no key: the next member") << 0 << QList<Ui::Answer>{Ui::Answer::Yes} << "&Save" << true;
    QTest::newRow("no key: done") << 0 << QList<Ui::Answer>{Ui::Answer::No} << "E&xit" << false;
}

void TestFrmSetupButtons::memberSavedFromTheMenu()
{
    QFETCH(int, keyAfterSave);
    QFETCH(QList<Ui::Answer>, answers);
    QFETCH(QString, caption);
    QFETCH(bool, fieldsEmptied);
    page(QStringLiteral("AddressBook"), Mode::Create);
    for (int i = 0; i < 4; ++i)
        w().txtSet2(i).Text = QStringLiteral("v%1").arg(i);
    m_w->saves[QStringLiteral("AddBook_Save")] = SavedRecord{1, keyAfterSave, {}};
    for (Ui::Answer a : answers)
        m_w->ui().answer(a);
    w().Cmd_Click(0);
    QCOMPARE(m_w->calls, QStringList{"AddBook_Save(0)"});
    QCOMPARE(w().MemberKey, keyAfterSave);
    QCOMPARE(w().Cmd[0].Caption, caption);
    if (!answers.isEmpty()) {
        QCOMPARE(m_w->ui().questions(), QStringList{"Saved!\rDo you want to Add next Member/Customer?"});
        QCOMPARE(m_w->ui().questionDefaults(), QList<Ui::Answer>{Ui::Answer::No});
    }
    QCOMPARE(w().TxtSet2[0].Text, QStringLiteral("v0"));
    QCOMPARE(w().TxtSet2[3].Text.isEmpty(), fieldsEmptied);
    QCOMPARE(w().focusedControl(), QStringLiteral("TxtSet2(1)"));
    QCOMPARE(m_w->session.DataUpdated, caption == u"&Save");
}

void TestFrmSetupButtons::mandatoryItemFields_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("itemType");
    QTest::addColumn<bool>("unitEnabled");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("message");
    QTest::newRow("a service needs no unit") << false << "SERVICES" << true << ""
                                             << QStringList{"Item_Save()"} << "";
    QTest::newRow("goods do") << false << "GOODS" << true << "" << QStringList{} << "Invalid Unit*";
    QTest::newRow("the configured layout knows no service exception")
        << true << "SERVICES" << true << "" << QStringList{} << "Invalid Unit*";
    QTest::newRow("a computed field is worked out")
        << true << "SERVICES" << false << "=MRP*2" << QStringList{"Item_SaveCustom()"} << "";
    QTest::newRow("a disabled field without a formula passes")
        << true << "SERVICES" << false << "" << QStringList{"Item_SaveCustom()"} << "";
}

void TestFrmSetupButtons::mandatoryItemFields()
{
    QFETCH(bool, configured);
    QFETCH(QString, itemType);
    QFETCH(bool, unitEnabled);
    QFETCH(QString, formula);
    QFETCH(QStringList, calls);
    QFETCH(QString, message);
    page(QStringLiteral("StockItems"), Mode::Create);
    FrmSetup& f = w();
    constexpr int kUnit = 4;
    constexpr int kType = 20;
    for (int i = 0; i <= kType; ++i) {
        f.txtSet(i).Text = QStringLiteral("x");
        f.lbl(i).Caption = QStringLiteral("Field");
    }
    f.lbl(kUnit).Caption = QStringLiteral("Unit*");
    f.txtSet(kUnit).Text.clear();
    f.txtSet(kUnit).Enabled = unitEnabled;
    f.txtSet(kType).Text = itemType;
    if (configured) {
        f.UnitFieldIndex = 0;
        f.FieldCaptions = QStringList(kType + 1);
        f.FieldCaptions[kUnit] = formula;
        f.FieldLinks = QStringList(kType + 1);
        f.FieldLinks[5] = QStringLiteral("MRP");
    } else {
        f.UnitFieldIndex = kUnit;
        f.ItemTypeFieldIndex = kType;
    }
    f.Cmd_Click(0);
    QCOMPARE(m_w->calls, calls);
    QCOMPARE(m_w->ui().messages(), message.isEmpty() ? QStringList{} : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(m_w->ui().beeps(), 1);
        QCOMPARE(f.focusedControl(), QStringLiteral("TxtSet(4)"));
    }
}

void TestFrmSetupButtons::billOfMaterialCommands()
{
    page(QStringLiteral("BOM"), Mode::Edit, Origin::List, 3);
    FrmSetup& f = w();
    f.RecordKey = 12;
    for (int i = 0; i < 5; ++i)
        f.txtSet(i).Locked = true;
    f.cmd(0).Set(Command::Exit);
    f.cmd(1).Set(Command::AddNew);
    f.Cmd_Click(1);
    QCOMPARE(f.Frame1.Caption, QStringLiteral("Create"));
    QCOMPARE(f.Mode, Mode::Create);
    QCOMPARE(f.RecordKey, 0);
    QCOMPARE(f.focusedControl(), QStringLiteral("TxtSet(1)"));
    QVERIFY(!f.TxtSet[4].Locked);
    QCOMPARE(f.Cmd[0].Caption, QStringLiteral("&Save"));
    QVERIFY(!m_w->session.DataUpdated);

    f.Mode = Mode::Edit;
    m_w->saves[QStringLiteral("BOM_Save")] = SavedRecord{1, 12, {}};
    f.Cmd_Click(0);
    QCOMPARE(m_w->calls, (QStringList{"BOM_Save()"}));
    QVERIFY(m_w->session.DataUpdated);
}

void TestFrmSetupButtons::additionalInfoSavedByThePagesCaption_data()
{
    QTest::addColumn<QString>("pageCaption");
    QTest::addColumn<qint32>("owner");  // 0: nothing saved
    QTest::newRow("account fields") << "Account Info." << -32;
    QTest::newRow("account before item") << "Account and Item" << -32;
    QTest::newRow("item fields") << "Item Info" << -64;
    QTest::newRow("address fields") << "Address Info." << -16;
    QTest::newRow("label fields") << "Print Label" << -8;
    QTest::newRow("other lists save nothing") << "Stock Value" << 0;
}

void TestFrmSetupButtons::additionalInfoSavedByThePagesCaption()
{
    QFETCH(QString, pageCaption);
    QFETCH(qint32, owner);
    m_w->grant(2058, QStringLiteral("YYYYY"));
    for (const qint32 code : {-32, -64, -16, -8})
        m_w->db().exec(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, SNo, RefNo) VALUES (?, 'Old', 1, 1)"),
                       {code});
    m_w->open(QString(), QStringLiteral("Configure"), QString(), 2058);
    w().cmdMenu_Click(4);
    w().Tag = QStringLiteral("Additional info");
    w().Frame1.Visible = true;
    w().Frame1.Caption = pageCaption;
    w().cmd(0).Set(Command::Other, QStringLiteral("Ok"));
    w().Cmd_Click(0);
    // The page shows no slot, so the list saved is empty: only its owner's field goes.
    for (const qint32 code : {-32, -64, -16, -8})
        QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM AddFields WHERE DefCode = ?"), {code}),
                 code == owner ? 0 : 1);
    QCOMPARE(w().Caption(), QStringLiteral("Additional Info."));
    QVERIFY(w().FrameSelect.Visible);
    QVERIFY(!w().Frame1.Visible);
    for (const ActionButton& b : w().cmdMenu)
        if (b.Caption == pageCaption)
            QCOMPARE(w().focusedControl(), b.Name());
}

void TestFrmSetupButtons::backspaceGoesBackIntoThePage_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("fieldsShown");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("a member's last field") << "AddressBook" << true << "TxtSet2(3)" << QStringList{};
    QTest::newRow("the account's field order") << "LedgerAccounts" << true << "Cmd(0)" << QStringList{};
    QTest::newRow("the last field shown") << "Narration" << true << "TxtSet(2)" << QStringList{};
    QTest::newRow("no field shown") << "Narration" << false << "Cmd(0)" << QStringList{};
}

void TestFrmSetupButtons::backspaceGoesBackIntoThePage()
{
    QFETCH(QString, tag);
    QFETCH(bool, fieldsShown);
    QFETCH(QString, focus);
    QFETCH(QStringList, calls);
    page(tag, Mode::Edit);
    for (int i = 0; i < 4; ++i) {
        w().txtSet(i).Visible = fieldsShown && i < 3;
        w().txtSet2(i);
    }
    w().Cmd_KeyDown(0, 8, 0);
    QCOMPARE(w().focusedControl(), focus);
    QCOMPARE(m_w->calls, calls);
}

void TestFrmSetupButtons::focusOnAButtonHidesTheFloatingLists()
{
    page(QStringLiteral("Narration"), Mode::Edit);
    w().lst(2).Visible = true;
    w().LstSorted.Visible = true;
    w().txtEditI.Visible = true;
    w().cmd(1).SetFocus();
    QVERIFY(!w().Lst[2].Visible);
    QVERIFY(!w().LstSorted.Visible);
    QVERIFY(!w().txtEditI.Visible);
}

VELTO_DB_TEST_MAIN(TestFrmSetupButtons)
#include "tst_frmsetup_buttons.moc"
