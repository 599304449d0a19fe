#include "MastersWindowWorld.h"

#include "support/TestMain.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

constexpr qint32 kMenu = 2000;
using Mode = FrmSetup::PageMode;
using Origin = FrmSetup::Origin;

} // namespace

// The window's keys (Escape one view back, F2 to edit under the update right, the address
// book's keys, Ctrl+A to the web service) and the sub-frame buttons beside a page's fields.
class TestFrmSetupKeys : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void escapeStepsBackOneView_data();
    void escapeStepsBackOneView();
    void escapeStopsTheCameraFirst();
    void editNeedsTheUpdateRight_data();
    void editNeedsTheUpdateRight();
    void editOnAPageOfOptionsOnlyArmsItsButton();
    void editOfAnItemKeepsItsComputedFields();
    void addressBookKeys();
    void postingToTheWebService_data();
    void postingToTheWebService();

    void subFramesOpenAndClose();
    void theFourGridsShareOneFrame();
    void openingBillsLeaveTheRemainder_data();
    void openingBillsLeaveTheRemainder();
    void stockValueBesideTheButton();
    void itemDocumentsFolder();
    void gstinCheck();
    void featuresPage_data();
    void featuresPage();
    void optionAndFieldListPages_data();
    void optionAndFieldListPages();
    void keysOnASubFrameButton();

private:
    FrmSetup& w() { return m_w->w(); }
    void page(const QString& tag, Mode mode, Origin origin = Origin::Pop, const QString& rights = QStringLiteral("YYYYY"));
    SubFrameButton& subButton(int index, SubFrame purpose, const QString& caption = QStringLiteral("Button"));
    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupKeys::init()
{
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
}

void TestFrmSetupKeys::cleanup()
{
    m_w.reset();
}

void TestFrmSetupKeys::page(const QString& tag, Mode mode, Origin origin, const QString& rights)
{
    m_w->grant(kMenu, rights);
    m_w->open(tag, QStringLiteral("Master"), QString(), kMenu);
    FrmSetup& f = w();
    f.HideAllFrames();
    f.Frame1.Visible = true;
    f.Frame1.Width = 9000;
    f.Frame1.Caption = mode == Mode::Edit ? QStringLiteral("Edit")
        : mode == Mode::Create            ? QStringLiteral("Create")
                                          : QString();
    f.Mode = mode;
    f.RecordOrigin = origin;
    for (int i = 0; i < 6; ++i) {
        f.txtSet(i).Locked = true;
        f.lbl(i);
    }
    f.cmd(0).Set(mode == Mode::None ? Command::Exit : Command::Save);
    m_w->calls.clear();
}

SubFrameButton& TestFrmSetupKeys::subButton(int index, SubFrame purpose, const QString& caption)
{
    SubFrameButton& b = w().cmdF(index);
    b.Purpose = purpose;
    b.Set(Command::Other, caption);
    b.Move(6000, 4000, 1000, 300);
    return b;
}

void TestFrmSetupKeys::escapeStepsBackOneView_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("view");    // list, page
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("origin");
    QTest::addColumn<int>("command");     // of Cmd(0)
    QTest::addColumn<QString>("then");    // closed, pop-up, list, menu, stays, members
    QTest::addColumn<QStringList>("calls");

    const int none = int(Mode::None);
    const int edit = int(Mode::Edit);
    const int create = int(Mode::Create);
    const int pop = int(Origin::Pop);
    const int list = int(Origin::List);
    const int ret = int(Origin::Return);
    const int save = int(Command::Save);
    const int exit = int(Command::Exit);
    const int display = int(Command::Display);
    QTest::newRow("list of all items closes") << "StockItems" << "list" << none << pop << display << "closed" << QStringList{};
    QTest::newRow("list of bill sundries: the pop-up") << "BillSundry" << "list" << none << list << display << "pop-up"
                                                       << QStringList{};
    QTest::newRow("a list opened for another window closes") << "BillSundry" << "list" << none << ret << display << "closed"
                                                             << QStringList{};
    QTest::newRow("an account opened from the pop-up") << "LedgerAccounts" << "page" << edit << pop << save << "pop-up"
                                                       << QStringList{};
    QTest::newRow("an account opened from the list") << "LedgerAccounts" << "page" << edit << list << save << "list"
                                                     << QStringList{};
    QTest::newRow("a new record: the action menu") << "Narration" << "page" << create << pop << save << "menu"
                                                   << QStringList{};
    QTest::newRow("read-only, neither new nor opened") << "Narration" << "page" << none << pop << exit << "closed"
                                                       << QStringList{};
    QTest::newRow("edit mode, neither new nor opened") << "Narration" << "page" << none << pop << save << "stays"
                                                       << QStringList{};
    QTest::newRow("opened for another window") << "Narration" << "page" << edit << ret << save << "closed" << QStringList{};
    QTest::newRow("a member shown from the menu") << "AddressBook" << "page" << none << ret << exit << "members"
                                                  << QStringList{};
    QTest::newRow("a member opened from the list") << "AddressBook" << "page" << edit << list << save << "members"
                                                   << QStringList{};
    QTest::newRow("a member opened from a short pop-up") << "AddressBook" << "page" << edit << pop << save << "menu"
                                                         << QStringList{};
    QTest::newRow("no page command closes") << "Narration" << "page" << none << pop << int(Command::Other) << "closed"
                                            << QStringList{};
}

void TestFrmSetupKeys::escapeStepsBackOneView()
{
    QFETCH(QString, tag);
    QFETCH(QString, view);
    QFETCH(int, mode);
    QFETCH(int, origin);
    QFETCH(int, command);
    QFETCH(QString, then);
    QFETCH(QStringList, calls);
    page(tag, Mode(mode), Origin(origin));
    FrmSetup& f = w();
    f.FrameList.Width = 8000;
    if (view == u"list") {
        f.Frame1.Visible = false;
        f.FrameList.Visible = true;
        f.MSFList.Visible = true;
        f.cmd(2).Set(Command::Preview);
    }
    f.Cmd[0].Set(Command(command));
    f.PressKey(27, 0);
    QCOMPARE(m_w->calls, calls);
    QCOMPARE(m_w->closed(), then == u"closed");
    QCOMPARE(f.FramePop.Visible, then == u"pop-up");
    QCOMPARE(f.FrameSelect.Visible, then == u"menu");
    QCOMPARE(f.FrameList.Visible, then == u"members" || then == u"list");
    if (then == u"pop-up" && view == u"list") {
        QCOMPARE(int(f.Cmd.size()), 1);
        QCOMPARE(f.RecordOrigin, Origin::Pop);
    }
    if (then == u"members" && origin == int(Origin::List))
        QCOMPARE(f.Width, 8800);
    if (then == u"stays")
        QVERIFY(f.Frame1.Visible);
}

void TestFrmSetupKeys::escapeStopsTheCameraFirst()
{
    page(QStringLiteral("StockItems"), Mode::Create);
    m_w->session.UseItemPictures = true;
    w().lblWebCam.Caption = QStringLiteral("Save Pic.");
    w().CapWnd = 5;
    w().LstSorted.Visible = true;
    w().PressKey(27, 0);
    QCOMPARE(m_w->calls, QStringList{"WebCamStop()"});
    QVERIFY(!w().LstSorted.Visible);
    QVERIFY(w().FrameSelect.Visible);
}

void TestFrmSetupKeys::editNeedsTheUpdateRight_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<qint32>("menu");
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("editable");
    QTest::newRow("account") << "LedgerAccounts" << qint32(108) << "YYYYY" << true;
    QTest::newRow("account without the update right") << "LedgerAccounts" << qint32(108) << "YNYYY" << false;
    QTest::newRow("item without the update right") << "StockItems" << qint32(110) << "YNYYY" << false;
    QTest::newRow("any other master") << "Narration" << qint32(0) << "" << true;
}

void TestFrmSetupKeys::editNeedsTheUpdateRight()
{
    QFETCH(QString, tag);
    QFETCH(qint32, menu);
    QFETCH(QString, rights);
    QFETCH(bool, editable);
    if (menu != 0)
        m_w->grant(menu, rights);
    page(tag, Mode::None);
    m_w->session.AcctAdvanceInfo = true;
    w().AcctLoginOn = true;
    w().cmdAdv = {Control(QStringLiteral("cmdAdv(0)")), Control(QStringLiteral("cmdAdv(1)"))};
    for (Control& c : w().cmdAdv)
        c.Enabled = false;
    w().cmdF(5).Enabled = false;
    w().CmbLogin.Enabled = false;
    w().PressKey(113, 0);
    QCOMPARE(m_w->ui().messages(), editable ? QStringList{} : QStringList{"Permission Denied!"});
    QCOMPARE(w().TxtSet[1].Locked, !editable);
    QCOMPARE(w().Cmd[0].Caption, editable ? QStringLiteral("&Save") : QStringLiteral("E&xit"));
    QCOMPARE(w().Frame1.Caption, editable ? QStringLiteral("Edit") : QString());
    QCOMPARE(w().Mode, editable ? Mode::Edit : Mode::None);
    const bool account = editable && tag == u"LedgerAccounts";
    QCOMPARE(w().cmdAdv[0].Enabled, account);
    QVERIFY(!w().cmdAdv[1].Enabled);
    QCOMPARE(w().CmbLogin.Enabled, account);
    QCOMPARE(w().CmdF[5].Enabled, account);
}

void TestFrmSetupKeys::editOnAPageOfOptionsOnlyArmsItsButton()
{
    page(QStringLiteral("Configure"), Mode::None);
    w().Cmd.clear();
    subButton(0, SubFrame::Features).Set(Command::Exit);
    w().PressKey(113, 0);
    QCOMPARE(w().CmdF[0].Caption, QStringLiteral("&Save"));
    QVERIFY(w().TxtSet[1].Locked);
}

void TestFrmSetupKeys::editOfAnItemKeepsItsComputedFields()
{
    m_w->grant(110, QStringLiteral("YYYYY"));
    page(QStringLiteral("StockItems"), Mode::None);
    FrmSetup& f = w();
    f.FieldCaptions = QStringList{QString(), QStringLiteral("=CODE"), QString(), QString(), QString(), QString()};
    f.FieldLinks = QStringList{QString(), QStringLiteral("ItemCode"), QString(), QStringLiteral("GrID"),
                               QStringLiteral("Items"), QStringLiteral("MRP")};
    f.AutoCodeOn = true;
    f.AutoCodeFormula = QStringLiteral("=left(grid,2)&left(items,3)");
    f.PressKey(113, 0);
    QVERIFY(f.TxtSet[1].Locked);
    QVERIFY(!f.TxtSet[2].Locked);
    QVERIFY(!f.TxtSet[3].Enabled);
    QVERIFY(!f.TxtSet[4].Enabled);
    QVERIFY(f.TxtSet[5].Enabled);
}

void TestFrmSetupKeys::addressBookKeys()
{
    page(QStringLiteral("AddressBook"), Mode::None, Origin::Return);
    FrmSetup& f = w();
    f.MemberKey = 14;
    f.Lbl2 = {Label(QStringLiteral("Lbl2(0)")), Label(QStringLiteral("Lbl2(1)"))};
    f.Lbl2[1].Caption = QStringLiteral("Member No. 14");
    for (int i = 0; i < 3; ++i) {
        f.txtSet2(i).Text = QStringLiteral("x");
        f.txtSet2(i).Locked = true;
    }
    // Ctrl+F2 while the upcoming birthdays are listed asks for their period.
    f.UpcomingList = QStringLiteral("Upcoming Birthdays");
    f.PressKey(113, 2);
    QCOMPARE(f.FramePeriod.Caption, QStringLiteral("Period (Upcoming Birthdays)"));
    QVERIFY(f.FramePeriod.Visible);
    QVERIFY(f.OptPeriod[0].Value);
    QCOMPARE(f.focusedControl(), QStringLiteral("TxtDate(0)"));
    // F11 finds, F4 starts a new member.
    f.PressKey(122, 0);
    QCOMPARE(f.Cmd[0].Caption, QStringLiteral("E&xit"));
    f.PressKey(115, 0);
    QCOMPARE(f.MemberKey, 0);
    QCOMPARE(f.Lbl2[1].Caption, QString());
    QCOMPARE(f.TxtSet2[2].Text, QString());
    QVERIFY(!f.TxtSet2[0].Locked);
    QCOMPARE(f.Cmd[0].Caption, QStringLiteral("&Save"));
    QCOMPARE(f.focusedControl(), QStringLiteral("TxtSet2(1)"));
}

void TestFrmSetupKeys::postingToTheWebService_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("an item") << "StockItems" << 57 << 2 << true << QStringList{"API_Post(\"StockItems\", 57)"};
    QTest::newRow("an account") << "LedgerAccounts" << 9 << 2 << true << QStringList{"API_Post(\"LedgerAccounts\", 9)"};
    QTest::newRow("Ctrl+Shift") << "StockItems" << 57 << 3 << true << QStringList{};
    QTest::newRow("a new record") << "StockItems" << 0 << 2 << true << QStringList{};
    QTest::newRow("the web post off") << "StockItems" << 57 << 2 << false << QStringList{};
    QTest::newRow("another master") << "Narration" << 57 << 2 << true << QStringList{};
}

void TestFrmSetupKeys::postingToTheWebService()
{
    QFETCH(QString, tag);
    QFETCH(int, id);
    QFETCH(int, shift);
    QFETCH(bool, switchOn);
    QFETCH(QStringList, calls);
    page(tag, Mode::None);
    m_w->session.WebApiPost = switchOn;
    w().RecordKey = id;
    w().PressKey(65, shift);
    QCOMPARE(m_w->calls, calls);
}

void TestFrmSetupKeys::subFramesOpenAndClose()
{
    page(QStringLiteral("StockItems"), Mode::Create);
    FrmSetup& f = w();
    subButton(0, SubFrame::Photo);
    f.FrameFileDoc.Visible = true;
    f.CmdF_Click(0);
    QVERIFY(f.FramePic.Visible);
    QVERIFY(!f.FrameFileDoc.Visible);
    f.CmdF_Click(0);
    QVERIFY(!f.FramePic.Visible);
    QCOMPARE(f.focusedControl(), QStringLiteral("Cmd(0)"));

    f.FrameS.Move(0, 0, 4000, 1500);
    subButton(1, SubFrame::Detail);
    f.CmdF_Click(1);
    QVERIFY(f.FrameS.Visible);
    QCOMPARE(f.FrameS.Left, 9000 - 4000);
    QCOMPARE(f.FrameS.Top, 4000 - 1500);
    QCOMPARE(f.focusedControl(), QStringLiteral("TxtSub(0)"));
    f.CmdF_Click(1);
    QVERIFY(!f.FrameS.Visible);

    f.FrameTPT.Height = 800;
    subButton(2, SubFrame::Transporter);
    f.CmdF_Click(2);
    QVERIFY(f.FrameTPT.Visible);
    QCOMPARE(f.FrameTPT.Left, 6000);
    QCOMPARE(f.FrameTPT.Top, 3200);

    subButton(3, SubFrame::AdvInfo);
    f.CmdF_Click(3);
    QVERIFY(f.FrameAdv.Visible && f.FrameAdvPic1.Visible && f.FrameAdvPic2.Visible);
    f.CmdF_Click(3);
    QVERIFY(!f.FrameAdv.Visible);

    subButton(4, SubFrame::LoginInfo);
    f.CmdF_Click(4);
    QVERIFY(f.FrameLogin.Visible);
    f.CmdF_Click(4);
    QVERIFY(!f.FrameLogin.Visible);
}

void TestFrmSetupKeys::theFourGridsShareOneFrame()
{
    page(QStringLiteral("StockItems"), Mode::Create);
    FrmSetup& f = w();
    subButton(0, SubFrame::ItemPricing);
    subButton(1, SubFrame::BillByBill);
    subButton(2, SubFrame::Barcode);
    m_w->effects[QStringLiteral("InitDatePriceGrid")] = [&f] { f.FrameMSF.Visible = true; };
    f.CmdF_Click(0);
    QCOMPARE(m_w->calls, QStringList{"InitDatePriceGrid(0)"});
    f.Frame1.Enabled = false;
    // While the prices show, the opening bills' button only closes the shared frame.
    f.CmdF_Click(1);
    QVERIFY(!f.FrameMSF.Visible);
    QVERIFY(f.Frame1.Enabled);
    f.CmdF_Click(2);
    QCOMPARE(m_w->calls.last(), QStringLiteral("InitUniqueBarcodeGrid(0, \"\")"));
}

void TestFrmSetupKeys::openingBillsLeaveTheRemainder_data()
{
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QStringList>("bills");  // amount|side
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<QString>("side");
    QTest::newRow("part covered") << "1000" << QStringList{"300|Dr", "200|Cr"} << "900.00" << "Dr";
    QTest::newRow("over covered") << "1000" << QStringList{"800|Dr", "500|Dr"} << "300.00" << "Cr";
    QTest::newRow("covered") << "1000" << QStringList{"1000|Dr"} << "0" << "Dr";
    QTest::newRow("grouping comma") << "1,000" << QStringList{"200.50|Dr"} << "799.50" << "Dr";
    QTest::newRow("no opening balance") << "0" << QStringList{"200|Dr"} << "" << "";
    QTest::newRow("not a number") << "abc" << QStringList{} << "" << "";
}

void TestFrmSetupKeys::openingBillsLeaveTheRemainder()
{
    QFETCH(QString, opening);
    QFETCH(QStringList, bills);
    QFETCH(QString, remainder);
    QFETCH(QString, side);
    page(QStringLiteral("LedgerAccounts"), Mode::Create);
    FrmSetup& f = w();
    f.txtSet(3).Text = opening;
    f.txtSet(4).Text = QStringLiteral("Dr");
    Grid& g = f.CMSF[0].grid;
    g.setCols(4);
    g.setRows(1 + int(bills.size()));
    for (int r = 0; r < bills.size(); ++r) {
        g.setTextMatrix(r + 1, 2, bills[r].section(u'|', 0, 0));
        g.setTextMatrix(r + 1, 3, bills[r].section(u'|', 1, 1));
    }
    f.chkInterest[1].Visible = true;
    f.lblQty[0].Move(100, 100, 900, 200);
    SubFrameButton& button = subButton(0, SubFrame::BillByBill, QStringLiteral("&BillbyBill"));
    f.CmdF_Click(0);
    if (remainder.isEmpty()) {
        QVERIFY(m_w->calls.isEmpty());
        QCOMPARE(f.focusedControl(), QStringLiteral("Cmd(0)"));
        QVERIFY(!f.FrameMSF.Visible);
        return;
    }
    QCOMPARE(f.lblQty[0].Caption, remainder);
    QCOMPARE(f.lblQty[1].Caption, side);
    QCOMPARE(f.lblQty[1].Left, 100 + 900 + 30);
    QVERIFY(f.FrameMSF.Visible && f.CMSF[0].Visible && !f.CMSF[4].Visible);
    QVERIFY(!f.chkInterest[1].Visible);
    QVERIFY(f.LabelMSF[0].Visible);
    QCOMPARE(f.FrameMSF.Top, button.Top + button.Height);
    QCOMPARE(f.FrameMSF.Caption, QStringLiteral("&BillbyBill"));
    QCOMPARE(f.focusedControl(), QStringLiteral("CMSF(0)"));
}

void TestFrmSetupKeys::stockValueBesideTheButton()
{
    page(QStringLiteral("LedgerAccounts"), Mode::Create);
    FrmSetup& f = w();
    f.FrameMSF.Move(0, 0, 3000, 2000);
    f.CMSF[4].Move(0, 0, 4000, 1000);
    f.CMSF[0].Visible = true;
    subButton(0, SubFrame::StockValue, QStringLiteral("Stock &Value"));
    f.CmdF_Click(0);
    QCOMPARE(f.CMSF[4].Left, 10);
    QCOMPARE(f.CMSF[4].Height, 2500);
    QVERIFY(f.CMSF[4].Visible && !f.CMSF[0].Visible);
    QCOMPARE(f.FrameMSF.Left, 9000 - 3000);
    QCOMPARE(f.FrameMSF.Top, 4300);
    QCOMPARE(f.FrameMSF.Width, 4200);
    QCOMPARE(f.FrameMSF.Height, 3125);
    QCOMPARE(f.FrameMSF.Caption, QStringLiteral("Stock &Value"));
    QCOMPARE(f.focusedControl(), QStringLiteral("CMSF(4)"));
}

void TestFrmSetupKeys::itemDocumentsFolder()
{
    QTemporaryDir docs;
    m_w->session.DocFolder = QDir(docs.path()).filePath(QStringLiteral("Docs"));
    page(QStringLiteral("StockItems"), Mode::Edit);
    w().txtSet(1).Text = QStringLiteral("Pen");
    subButton(0, SubFrame::ItemDocs);
    w().CmdF_Click(0);
    QVERIFY(QDir(QDir(m_w->session.DocFolder).filePath(QStringLiteral("Items"))).exists());
    QCOMPARE(w().FileDocPath, QDir(m_w->session.DocFolder).filePath(QStringLiteral("Items")));
    QCOMPARE(w().FileDocPattern, QStringLiteral("Pen_*.*"));
    QVERIFY(w().FrameFileDoc.Visible && w().FileDoc.Visible);
    w().CmdF_Click(0);
    QVERIFY(!w().FrameFileDoc.Visible);
}

void TestFrmSetupKeys::gstinCheck()
{
    page(QStringLiteral("LedgerAccounts"), Mode::Edit);
    w().GstinFieldIndex = 5;
    w().txtSet(5).Text = QStringLiteral("  ");
    subButton(0, SubFrame::GSTINVerify);
    w().CmdF_Click(0);
    QCOMPARE(m_w->ui().beeps(), 1);
    QCOMPARE(w().focusedControl(), QStringLiteral("TxtSet(5)"));
    QVERIFY(m_w->calls.isEmpty());
    w().txtSet(5).Text = QStringLiteral("24AAACR5055K1Z5");
    w().CmdF_Click(0);
    QCOMPARE(m_w->calls, QStringList{"VerifyGSTIN(\"24AAACR5055K1Z5\")"});
}

void TestFrmSetupKeys::featuresPage_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("read-only: closes") << int(Command::Exit) << "YYYYY" << false << QStringList{};
    QTest::newRow("after F2: saves, then closes") << int(Command::Save) << "YYYYY" << true << QStringList{};
    QTest::newRow("the update right alone") << int(Command::Save) << "NYYYY" << true << QStringList{};
    QTest::newRow("no right to change them") << int(Command::Save) << "NNYYY" << false
                                             << QStringList{"No Permission to Modify."};
}

void TestFrmSetupKeys::featuresPage()
{
    QFETCH(int, command);
    QFETCH(QString, rights);
    QFETCH(bool, saved);
    QFETCH(QStringList, messages);
    page(QString(), Mode::None);
    m_w->grant(2057, rights);
    w().chk(0).Tag = QStringLiteral("7");
    w().chk(0).Value = true;
    subButton(0, SubFrame::Features).Set(Command(command));
    w().CmdF_Click(0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT FeatEnabled FROM _Features WHERE FeatID = 7")), saved ? 1 : 0);
    QCOMPARE(m_w->ui().messages(), messages);
    QVERIFY(m_w->closed());
}

void TestFrmSetupKeys::optionAndFieldListPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("windowCaption");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("then");  // menu, printing
    const int options = int(FrmSetup::PageKind::Options);
    const int fields = int(FrmSetup::PageKind::AdditionalInfo);
    QTest::newRow("an option page saved") << options << int(Command::Save) << "Configure" << true << "menu";
    QTest::newRow("an option page left") << options << int(Command::Exit) << "Configure" << false << "menu";
    QTest::newRow("a field list") << fields << int(Command::Save) << "Additional Info." << true << "menu";
    QTest::newRow("a field list's values") << fields << int(Command::Save) << "Additional Info. Value" << true
                                           << "menu";
    QTest::newRow("a printing page") << int(FrmSetup::PageKind::Printing) << int(Command::Exit) << "Configure"
                                     << false << "printing";
}

void TestFrmSetupKeys::optionAndFieldListPages()
{
    QFETCH(int, page);
    QFETCH(int, command);
    QFETCH(QString, windowCaption);
    QFETCH(bool, saved);
    QFETCH(QString, then);
    m_w->grant(2058, QStringLiteral("YYYYY"));
    m_w->open(QString(), QStringLiteral("Configure"), QString(), 2058);
    FrmSetup& f = w();
    f.setCaption(windowCaption);
    f.Page = FrmSetup::PageKind(page);
    f.Frame1.Visible = true;
    f.Frame1.Caption = QStringLiteral("General");
    SubFrameButton& b = subButton(0, page == int(FrmSetup::PageKind::AdditionalInfo) ? SubFrame::FieldList : SubFrame::None);
    b.Set(Command(command));
    b.FieldList = -32;
    m_w->session.DataUpdated = false;
    f.CmdF_Click(0);
    QCOMPARE(m_w->session.DataUpdated, saved);
    QVERIFY(!f.Frame1.Visible);
    if (then == u"menu") {
        QCOMPARE(f.Caption(), windowCaption);
        QVERIFY(f.FrameSelect.Visible);
        if (windowCaption == u"Configure")
            QCOMPARE(f.focusedControl(), QStringLiteral("cmdMenu(0)"));
    } else {
        QVERIFY(f.FramePop.Visible);
        QCOMPARE(f.lblPopCap.Caption, QStringLiteral("Printing"));
    }
}

void TestFrmSetupKeys::keysOnASubFrameButton()
{
    page(QStringLiteral("StockItems"), Mode::Edit, Origin::Return);
    FrmSetup& f = w();
    subButton(0, SubFrame::Photo);
    QSignalSpy focus(&f, &FrmSetup::moveFocus);
    // Escape first closes the additional information, then the window opened for another.
    f.FrameS.Visible = true;
    f.CmdF_KeyDown(0, 27, 0);
    QVERIFY(!f.FrameS.Visible);
    QVERIFY(!m_w->closed());
    f.CmdF_KeyDown(0, 8, 0);
    QCOMPARE(focus.size(), 1);
    QCOMPARE(focus.last().value(0).toBool(), false);
    // Enter on the photo button: the picture first, then on to the next control.
    f.CmdF_KeyDown(0, 13, 0);
    QVERIFY(f.FramePic.Visible);
    f.CmdF_KeyDown(0, 13, 0);
    QCOMPARE(focus.size(), 2);
    QCOMPARE(focus.last().value(0).toBool(), true);
    f.CmdF_KeyDown(0, 27, 0);
    QVERIFY(m_w->closed());
}

VELTO_DB_TEST_MAIN(TestFrmSetupKeys)
#include "tst_frmsetup_keys.moc"
