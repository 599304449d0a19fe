#include "shell/MenuTestCompany.h"
#include "shell/VoucherOpener.h"
#include "support/TestMain.h"

// The voucher window openers on a company database, on both engines, with the four voucher
// windows and the voucher-type chooser stood in for by windows that record their calls.
class TestVoucherOpener : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void byType_data();
    void byType();
    void byGroup_data();
    void byGroup();
    void byFamily_data();
    void byFamily();
    void severalTypesOfAFamilyGoThroughTheChooser();
    void accountsWindowSetUpInPlace();
    void inventoryReplacesTheAccountsWindow();
    void accountsHidesTheInventoryWindow();
    void productionKeepsTheCallerOpen();
    void functionKeysOpenOnlyTheirFamilies();
    void listActiveVouchTypes();
    void savedVoucher_data();
    void savedVoucher();
    void savedVoucherReturnsToItsCaller();
    void savedVoucherRefusals_data();
    void savedVoucherRefusals();

private:
    // What the request opened: the window's help topic and the session's type and state,
    // or "nothing".
    QString opened() const
    {
        for (const char* name : {"frmVouchers", "frmVSale", "frmvSTrans", "frmVPModule"}) {
            const FormModel* f = m_c->forms->find(QString::fromLatin1(name));
            if (f && f->Visible())
                return QStringLiteral("%1 help=%2 type=%3 state=%4")
                    .arg(f->Name())
                    .arg(f->HelpContextID)
                    .arg(m_c->session.CurVouchType)
                    .arg(m_c->session.VouchEntryState);
        }
        return QStringLiteral("nothing");
    }
    void makeActive(const QString& window, qint32 defCode)
    {
        Modulemetro::OpenVouchForm(*m_c->app, 0, defCode, 0);
        QVERIFY(m_c->forms->find(window) && m_c->forms->find(window)->Visible());
        m_c->forms->CurrentForm = window;
        m_c->log.clear();
        m_c->ui->clear();
    }
    int addVoucher(int defCode)
    {
        m_c->db().exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date) VALUES (?, ?)"),
                       {defCode, QDateTime(m_c->session.FYFrom, QTime(0, 0))});
        return m_c->db().scalar(QStringLiteral("SELECT MAX(Intr_Link) FROM Vouchers")).toInt();
    }

    std::unique_ptr<MenuTestCompany> m_c;
};

Q_DECLARE_METATYPE(Ui::Icon)

namespace {

// A type of family 10 with a menu entry of its family that the user may use.
const QString kFamily10 =
    "INSERT INTO VouchDef (DefCode, Father, Vouch_Name, Vouch_Type, siVGrp, bActive) "
    "VALUES (1010, 10, 'Transfer', 'TRF', 2, 1);"
    "INSERT INTO _MConfig (MMID, MCap, DefCode) VALUES (10010, 'Transfer', 10);"
    "INSERT INTO USER_RIGHTS (UserID, MMID, Is_View, Dsp) VALUES (7, 10010, 'Y', 1)";

} // namespace

void TestVoucherOpener::initTestCase()
{
    m_c = std::make_unique<MenuTestCompany>();
    QVERIFY(m_c->ready());
}

void TestVoucherOpener::init()
{
    m_c->begin();
    m_c->addVoucherWindows();
    m_c->addWindows({QStringLiteral("frmVouchDef"), QStringLiteral("frmBookAcct"), QStringLiteral("frmBookRep")});
}

void TestVoucherOpener::cleanup()
{
    m_c->end();
}

void TestVoucherOpener::byType_data()
{
    QTest::addColumn<int>("defCode");
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Ui::Icon>("icon");
    const auto none = Ui::Icon::None;
    QTest::newRow("inventory") << 8 << "" << "frmVSale help=608 type=8 state=1" << "" << none;
    QTest::newRow("accounts") << 2 << "" << "frmVouchers help=602 type=2 state=1" << "" << none;
    QTest::newRow("stock") << 14 << "" << "frmvSTrans help=614 type=14 state=1" << "" << none;
    QTest::newRow("physical stock") << 15 << "" << "frmvSTrans help=615 type=15 state=1" << "" << none;
    QTest::newRow("production") << 41 << "UPDATE VouchDef SET bActive = 1 WHERE DefCode = 41"
                                << "frmVPModule help=641 type=41 state=1" << "" << none;
    QTest::newRow("a type of family 10 by its code")
        << 1010 << kFamily10 << "frmvSTrans help=610 type=1010 state=1" << "" << none;
    QTest::newRow("an empty active flag counts as active")
        << 8 << "UPDATE VouchDef SET bActive = NULL WHERE DefCode = 8" << "frmVSale help=608 type=8 state=1" << ""
        << none;
    QTest::newRow("inactive") << 45 << "" << "nothing" << "Stock Note is not Active!" << Ui::Icon::Information;
    QTest::newRow("family refused") << 8 << "UPDATE USER_RIGHTS SET Dsp = 0 WHERE MMID = 16" << "nothing"
                                    << "Permission Denied!" << Ui::Icon::Critical;
    QTest::newRow("no rights row for the family") << 8 << "DELETE FROM USER_RIGHTS WHERE MMID = 16" << "nothing"
                                                  << "Permission Denied!" << Ui::Icon::Critical;
    QTest::newRow("a family without a window") << 1005 << "INSERT INTO VouchDef (DefCode, Father, Vouch_Name, "
                                                          "Vouch_Type, siVGrp, bActive) VALUES (1005, 5, 'Odd', 'OD', 2, 1);"
                                                          "INSERT INTO _MConfig (MMID, MCap, DefCode) VALUES (10005, 'Odd', 5);"
                                                          "INSERT INTO USER_RIGHTS (UserID, MMID, Is_View, Dsp) "
                                                          "VALUES (7, 10005, 'Y', 1)"
                                               << "nothing" << "" << none;
}

void TestVoucherOpener::byType()
{
    QFETCH(int, defCode);
    QFETCH(QString, prepare);
    QFETCH(QString, result);
    QFETCH(QString, message);
    QFETCH(Ui::Icon, icon);
    for (const QString& sql : prepare.split(u';', Qt::SkipEmptyParts))
        m_c->db().exec(sql);
    Modulemetro::OpenVouchForm(*m_c->app, 0, defCode, 0);
    QCOMPARE(opened(), result);
    QCOMPARE(m_c->ui->messages(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(m_c->ui->shown().value(0).icon, icon);
}

void TestVoucherOpener::byGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("useGodowns");
    QTest::addColumn<QString>("result");
    const QString saleForTerminals = "UPDATE VouchDef SET Vouch_Type = 'SALE~2' WHERE DefCode = 6;"
                                     "INSERT INTO VouchDef (DefCode, Father, Vouch_Name, Vouch_Type, siVGrp, bActive) "
                                     "VALUES (1001, 6, 'Counter Sale', 'CS~3', 2, 1)";
    const QString noAccountsDefault = "UPDATE VouchDef SET LastVouch = 0 WHERE DefCode = 3;";
    QTest::newRow("the group's default") << 2 << "" << 1 << false << "frmVSale help=606 type=6 state=1";
    QTest::newRow("accounts default") << 1 << "" << 1 << false << "frmVouchers help=603 type=3 state=1";
    QTest::newRow("production: the group's first, active or not")
        << 4 << "" << 1 << false << "frmVPModule help=640 type=40 state=1";
    QTest::newRow("sale default bound to terminals: this terminal's type")
        << 2 << saleForTerminals << 3 << false << "frmVSale help=606 type=1001 state=1";
    QTest::newRow("no type for this terminal: the group's first")
        << 2 << saleForTerminals << 5 << false << "frmVSale help=606 type=6 state=1";
    QTest::newRow("the user's own default")
        << 1 << noAccountsDefault + "UPDATE _QelUsers SET DefCode1 = 2 WHERE UserID = 7" << 1 << false
        << "frmVouchers help=602 type=2 state=1";
    QTest::newRow("his own stock transfer without godowns: a challan")
        << 2 << "UPDATE VouchDef SET LastVouch = 0 WHERE DefCode = 6; UPDATE _QelUsers SET DefCode2 = 21 WHERE UserID = 7"
        << 1 << false << "frmVSale help=611 type=11 state=1";
    QTest::newRow("and with godowns")
        << 2 << "UPDATE VouchDef SET LastVouch = 0 WHERE DefCode = 6; UPDATE _QelUsers SET DefCode2 = 21 WHERE UserID = 7"
        << 1 << true << "frmVSale help=621 type=21 state=1";
    QTest::newRow("his own purchase order without purchase orders: a sale order")
        << 3 << "UPDATE VouchDef SET LastVouch = 0 WHERE DefCode = 16; UPDATE _QelUsers SET DefCode3 = 17 WHERE UserID = 7"
        << 1 << false << "frmVSale help=616 type=16 state=1";
    QTest::newRow("no default at all: the group's first") << 1 << noAccountsDefault << 1 << false
                                                          << "frmVouchers help=601 type=1 state=1";
    QTest::newRow("his own default refused to him: the group's first")
        << 1 << noAccountsDefault + "UPDATE _QelUsers SET DefCode1 = 2 WHERE UserID = 7; "
                                    "UPDATE USER_RIGHTS SET Dsp = 0 WHERE MMID = 13"
        << 1 << false << "frmVouchers help=601 type=1 state=1";
    QTest::newRow("a default refused to him is passed over")
        << 1 << "UPDATE USER_RIGHTS SET Dsp = 0 WHERE MMID IN (12, 14)" << 1 << false
        << "frmVouchers help=602 type=2 state=1";
}

void TestVoucherOpener::byGroup()
{
    QFETCH(int, group);
    QFETCH(QString, prepare);
    QFETCH(int, terminal);
    QFETCH(bool, useGodowns);
    QFETCH(QString, result);
    for (const QString& sql : prepare.split(u';', Qt::SkipEmptyParts))
        m_c->db().exec(sql);
    m_c->session.CurrentTerminalID = static_cast<qint16>(terminal);
    m_c->session.UseGodowns = useGodowns;
    Modulemetro::OpenVouchForm(*m_c->app, 0, 0, static_cast<qint16>(group));
    QCOMPARE(opened(), result);
    QCOMPARE(m_c->ui->messages(), QStringList());
}

void TestVoucherOpener::byFamily_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("useGodowns");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
    const QString twoSaleTypes = "UPDATE VouchDef SET Vouch_Type = 'SALE~2' WHERE DefCode = 6;"
                                 "INSERT INTO VouchDef (DefCode, Father, Vouch_Name, Vouch_Type, siVGrp, bActive) "
                                 "VALUES (1001, 6, 'Counter Sale', 'CS~3', 2, 1)";
    QTest::newRow("one active type") << 8 << "" << 1 << false << "frmVSale help=608 type=8 state=1" << "";
    QTest::newRow("bound to terminals: this terminal's type")
        << 6 << twoSaleTypes << 3 << false << "frmVSale help=606 type=1001 state=1" << "";
    QTest::newRow("bound to terminals: none for this one")
        << 6 << twoSaleTypes << 4 << false << "nothing" << "";
    QTest::newRow("stock transfer without godowns")
        << 21 << "" << 1 << false << "nothing" << "This Voucher Applicable only for Multi-Material Center/ Godowns";
    QTest::newRow("stock transfer with godowns") << 21 << "" << 1 << true << "frmVSale help=621 type=21 state=1" << "";
    QTest::newRow("family 10 never by family") << 10 << kFamily10 << 1 << false << "nothing" << "";
    QTest::newRow("the only type refused: nothing, and no message")
        << 8 << "UPDATE USER_RIGHTS SET Dsp = 0 WHERE MMID = 16" << 1 << false << "nothing" << "";
    QTest::newRow("inactive types do not count") << 45 << "" << 1 << false << "nothing" << "";
    QTest::newRow("a family without a window") << 5 << "" << 1 << false << "nothing" << "";
}

void TestVoucherOpener::byFamily()
{
    QFETCH(int, family);
    QFETCH(QString, prepare);
    QFETCH(int, terminal);
    QFETCH(bool, useGodowns);
    QFETCH(QString, result);
    QFETCH(QString, message);
    for (const QString& sql : prepare.split(u';', Qt::SkipEmptyParts))
        m_c->db().exec(sql);
    m_c->session.CurrentTerminalID = static_cast<qint16>(terminal);
    m_c->session.UseGodowns = useGodowns;
    Modulemetro::OpenVouchForm(*m_c->app, family, 0, 0);
    QCOMPARE(opened(), result);
    QCOMPARE(m_c->ui->messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(!m_c->forms->isLoaded(QStringLiteral("frmVouchDef")));
}

// The chooser lists the family's types; the type picked there opens before the request returns.
void TestVoucherOpener::severalTypesOfAFamilyGoThroughTheChooser()
{
    m_c->addType(1001, 6, QStringLiteral("Counter Sale"), QStringLiteral("CS"), 2);
    int chooserHelp = 0;
    m_c->ui->onModal(QStringLiteral("frmVouchDef"), [&](FormModel& chooser) {
        chooserHelp = chooser.HelpContextID;
        Modulemetro::OpenVouchForm(*m_c->app, 6, 1001, 0);
    });
    Modulemetro::OpenVouchForm(*m_c->app, 6, 0, 0);
    QCOMPARE(chooserHelp, 606);
    QCOMPARE(m_c->log, (QStringList{"load frmVouchDef", "frmVouchDef.InitVouchers(6)", "load frmVSale"}));
    QCOMPARE(opened(), QStringLiteral("frmVSale help=606 type=1001 state=1"));
    QCOMPARE(m_c->forms->load<FakeWindow>(QStringLiteral("frmVSale"))->controls.value("Label1.Caption").toString(),
             QStringLiteral("Counter Sale"));
}

void TestVoucherOpener::accountsWindowSetUpInPlace()
{
    makeActive(QStringLiteral("frmVouchers"), 1);
    // The type it shows already: nothing changes.
    Modulemetro::OpenVouchForm(*m_c->app, 0, 1, 0);
    QCOMPARE(m_c->log, QStringList());
    // Another accounts type: set up again where it is.
    Modulemetro::OpenVouchForm(*m_c->app, 0, 2, 0);
    QCOMPARE(m_c->log, QStringList{"frmVouchers.InitJV(2)"});
    QCOMPARE(m_c->ui->formEvents(), QStringList());
    QCOMPARE(opened(), QStringLiteral("frmVouchers help=602 type=2 state=1"));
}

void TestVoucherOpener::inventoryReplacesTheAccountsWindow()
{
    makeActive(QStringLiteral("frmVouchers"), 1);
    Modulemetro::OpenVouchForm(*m_c->app, 0, 6, 0);
    QCOMPARE(m_c->ui->formEvents(), (QStringList{"show frmVSale", "front frmVSale", "close frmVouchers"}));
    QVERIFY(!m_c->forms->isLoaded(QStringLiteral("frmVouchers")));
    QCOMPARE(opened(), QStringLiteral("frmVSale help=606 type=6 state=1"));

    // From the inventory window, the type it shows changes nothing; another is set up in place.
    m_c->forms->CurrentForm = QStringLiteral("frmVSale");
    m_c->ui->clear();
    m_c->log.clear();
    Modulemetro::OpenVouchForm(*m_c->app, 0, 6, 0);
    QCOMPARE(m_c->log, QStringList());
    Modulemetro::OpenVouchForm(*m_c->app, 0, 8, 0);
    QCOMPARE(m_c->log, QStringList{"frmVSale.InitSnPVoucher(8)"});
    QCOMPARE(m_c->ui->formEvents(), QStringList{"front frmVSale"});
}

void TestVoucherOpener::accountsHidesTheInventoryWindow()
{
    makeActive(QStringLiteral("frmVSale"), 6);
    Modulemetro::OpenVouchForm(*m_c->app, 0, 2, 0);
    QCOMPARE(m_c->ui->formEvents(), (QStringList{"show frmVouchers", "front frmVouchers", "hide frmVSale"}));
    // Hidden, not unloaded: what was typed in it stays.
    QVERIFY(m_c->forms->isLoaded(QStringLiteral("frmVSale")));
    QCOMPARE(opened(), QStringLiteral("frmVouchers help=602 type=2 state=1"));
}

void TestVoucherOpener::productionKeepsTheCallerOpen()
{
    makeActive(QStringLiteral("frmVSale"), 6);
    Modulemetro::OpenVouchForm(*m_c->app, 0, 0, 4);
    QCOMPARE(m_c->log, (QStringList{"load frmVPModule", "frmVPModule.initPModule(40)"}));
    QCOMPARE(m_c->ui->formEvents(), (QStringList{"show frmVPModule", "front frmVPModule"}));
    QVERIFY(m_c->forms->find(QStringLiteral("frmVSale"))->Visible());
}

void TestVoucherOpener::functionKeysOpenOnlyTheirFamilies()
{
    m_c->session.VouchEntryState = 2;
    Modulemetro::OpenVouchFamily(*m_c->app, 13, QStringLiteral("F9: Stock Journal"));
    Modulemetro::OpenVouchFamily(*m_c->app, 19, QStringLiteral("&F8: Credit Note"));
    QCOMPARE(opened(), QStringLiteral("nothing"));
    QCOMPARE(m_c->session.VouchEntryState, 2);
    Modulemetro::OpenVouchFamily(*m_c->app, 8, QStringLiteral("F9: Purchase"));
    QCOMPARE(opened(), QStringLiteral("frmVSale help=608 type=8 state=1"));
}

void TestVoucherOpener::listActiveVouchTypes()
{
    const QList<VouchTypeEntry> untouched{{QStringLiteral("kept"), 99}};
    QList<VouchTypeEntry> list = untouched;
    QVERIFY(!Modulemetro::ListActiveVouchTypes(*m_c->app, 6, list));
    QCOMPARE(list, untouched);
    QVERIFY(!Modulemetro::ListActiveVouchTypes(*m_c->app, 45, list));  // its one type is inactive
    QCOMPARE(list, untouched);

    m_c->addType(1002, 6, QStringLiteral("cash sale"), QStringLiteral("CSH"), 2);
    m_c->addType(1001, 6, QStringLiteral("Counter Sale"), QStringLiteral("CS"), 2);
    m_c->addType(1003, 6, QStringLiteral("Old Sale"), QStringLiteral("OS"), 2, 0);
    QVERIFY(Modulemetro::ListActiveVouchTypes(*m_c->app, 6, list));
    QCOMPARE(list, (QList<VouchTypeEntry>{{"cash sale", 1002}, {"Counter Sale", 1001}, {"Sale", 6}}));
}

void TestVoucherOpener::savedVoucher_data()
{
    QTest::addColumn<int>("defCode");
    QTest::addColumn<QString>("calls");
    QTest::newRow("accounts")
        << 2 << "load frmVouchers|frmVouchers.FrameButton.Tag = \"frmBookAcct\"|frmVouchers.JVRVoucher({link})";
    QTest::newRow("inventory") << 8 << "load frmVSale|frmVSale.FrameBtn.Tag = \"frmBookAcct\"|frmVSale.SalVoucher({link})";
    QTest::newRow("stock") << 14 << "load frmvSTrans|frmvSTrans.InitStTrans(14)|frmvSTrans.DspSTrans({link})";
    QTest::newRow("physical stock")
        << 15 << "load frmvSTrans|frmvSTrans.InitPhyStVouch(15)|frmvSTrans.DspPhyST({link})";
    QTest::newRow("a type the operator defined: its family's rights decide")
        << 1001 << "load frmVSale|frmVSale.FrameBtn.Tag = \"frmBookAcct\"|frmVSale.SalVoucher({link})";
}

// Opened by its key alone, the voucher's type is found and handed back, and the window loads
// the voucher.
void TestVoucherOpener::savedVoucher()
{
    QFETCH(int, defCode);
    QFETCH(QString, calls);
    m_c->addType(1001, 6, QStringLiteral("Counter Sale"), QStringLiteral("CS"), 2);
    const int link = addVoucher(defCode);
    m_c->forms->load(QStringLiteral("frmBookAcct"));
    m_c->forms->CurrentForm = QStringLiteral("frmBookAcct");
    m_c->log.clear();

    qint32 type = 0;
    Modulemetro::OpenVoucherByLink(*m_c->app, type, QString(), link);
    QCOMPARE(type, defCode);
    QCOMPARE(m_c->log, calls.replace(QStringLiteral("{link}"), QString::number(link)).split(u'|'));
    const int family = m_c->db().scalar(QStringLiteral("SELECT Father FROM VouchDef WHERE DefCode = ?"), {defCode}).toInt();
    QCOMPARE(opened(), QStringLiteral("%1 help=%2 type=%3 state=5")
                           .arg(m_c->log.value(0).mid(5))
                           .arg(600 + family)
                           .arg(defCode));
    QCOMPARE(m_c->ui->messages(), QStringList());
}

void TestVoucherOpener::savedVoucherReturnsToItsCaller()
{
    const int link = addVoucher(8);
    // The inventory window is already loaded (hidden), and the second report window asks.
    Modulemetro::OpenVouchForm(*m_c->app, 0, 6, 0);
    m_c->forms->hide(QStringLiteral("frmVSale"));
    FormModel* caller = m_c->forms->show(QStringLiteral("frmBookRep"));
    m_c->forms->CurrentForm = QStringLiteral("frmBookRep");
    m_c->log.clear();
    m_c->ui->clear();

    qint32 type = 8;
    Modulemetro::OpenVoucherByLink(*m_c->app, type, QStringLiteral("MSFlexGrid1_0"), link);
    QCOMPARE(m_c->log, (QStringList{"frmVSale.InitSnPVoucher(8)", "frmVSale.FrameBtn.Tag = \"frmBookRep\"",
                                    QStringLiteral("frmVSale.SalVoucher(%1)").arg(link),
                                    "frmVSale.CmdExit.Caption = \"&Return\""}));
    QCOMPARE(m_c->ui->formEvents(), QStringList{"show frmVSale"});
    QVERIFY(caller->Visible());
    QCOMPARE(opened(), QStringLiteral("frmVSale help=608 type=8 state=5"));

    // A type with no voucher key opens the window for it without loading anything, and an
    // empty return tag leaves its Exit as it was.
    m_c->log.clear();
    type = 2;
    Modulemetro::OpenVoucherByLink(*m_c->app, type, QString(), 0);
    QCOMPARE(m_c->log, (QStringList{"load frmVouchers", "frmVouchers.FrameButton.Tag = \"frmBookRep\""}));

    // Production documents come with their own key.
    m_c->log.clear();
    type = 41;
    Modulemetro::OpenVoucherByLink(*m_c->app, type, QStringLiteral("x"), 55);
    QCOMPARE(m_c->log, (QStringList{"load frmVPModule", "frmVPModule.initPModule(41)", "frmVPModule.JRC_Display(55)"}));
    QVERIFY(caller->Visible());
}

void TestVoucherOpener::savedVoucherRefusals_data()
{
    QTest::addColumn<int>("defCode");
    QTest::addColumn<bool>("withVoucher");
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Ui::Icon>("icon");
    QTest::newRow("nothing asked for") << 0 << false << "" << "" << Ui::Icon::None;
    QTest::newRow("no such voucher") << 0 << false << "" << "Voucher doesn't exist!" << Ui::Icon::Information;
    QTest::newRow("no such type") << 999 << false << "" << "Voucher doesn't exist!" << Ui::Icon::Information;
    QTest::newRow("family hidden from the user") << 0 << true << "UPDATE USER_RIGHTS SET Dsp = 0 WHERE MMID = 16"
                                                 << "Permission Denied!" << Ui::Icon::Critical;
    QTest::newRow("no rights row at all") << 0 << true << "DELETE FROM USER_RIGHTS WHERE MMID = 16"
                                          << "Permission Denied!" << Ui::Icon::Critical;
}

void TestVoucherOpener::savedVoucherRefusals()
{
    QFETCH(int, defCode);
    QFETCH(bool, withVoucher);
    QFETCH(QString, prepare);
    QFETCH(QString, message);
    QFETCH(Ui::Icon, icon);
    if (!prepare.isEmpty())
        m_c->db().exec(prepare);
    const int link = withVoucher ? addVoucher(8) : (message.isEmpty() ? 0 : 987654);
    m_c->session.VouchEntryState = 2;
    m_c->session.CurVouchType = 3;
    qint32 type = defCode;
    Modulemetro::OpenVoucherByLink(*m_c->app, type, QStringLiteral("x"), link);
    QCOMPARE(m_c->ui->messages(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(m_c->ui->shown().value(0).icon, icon);
    QCOMPARE(m_c->log, QStringList());
    QCOMPARE(m_c->session.VouchEntryState, 2);
    QCOMPARE(m_c->session.CurVouchType, 3);
}

VELTO_DB_TEST_MAIN(TestVoucherOpener)
#include "tst_voucheropener.moc"
