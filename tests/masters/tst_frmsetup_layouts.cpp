#include "core/InstallationSettings.h"
#include "core/LayoutAccessCode.h"
#include "masters/FieldGridRows.h"
#include "MastersWindowWorld.h"
#include "platform/Registry.h"
#include "platform/SecretBox.h"
#include "support/TestMain.h"

namespace {

constexpr qint32 kConfigureMenu = 2058;
constexpr int kCtrl = 2;

QStringList gridRows(const Grid& g)
{
    QStringList rows;
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(r, c);
        rows << cells.join(u'|') + u'#' + QString::number(g.RowData(r));
    }
    return rows;
}

} // namespace

// The master layouts and the list columns in the "Fields" frame: filled from the stored rows
// (or the starting catalogue), edited from the keyboard and the caption list, and saved as a
// whole by the super user or with the administrator's code, keeping each row's code.
class TestFrmSetupLayouts : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void neverStoredLayoutOffersTheCatalogue();
    void unchangedLayoutRoundTrips_data();
    void unchangedLayoutRoundTrips();
    void accessToTheLayoutSave_data();
    void accessToTheLayoutSave();
    void onlyTheSuperUserOpensALayout();
    void dropDownAndUserGroupCells_data();
    void dropDownAndUserGroupCells();
    void renamedListFieldKeepsItsValues();
    void editorKeysAndCaptionList();
    void listColumnsOfferPairedFields();
    void listColumnsNeedAHigherGroup();

private:
    void beSuperUser();
    void openLayout(qint32 code);
    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupLayouts::init()
{
    InstallationSettings::setDefaultServerPassword(QString());
    LayoutAccessCode::set(QString());
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
    m_w->grant(kConfigureMenu, QStringLiteral("YYYYY"));
}

void TestFrmSetupLayouts::cleanup()
{
    m_w.reset();
    LayoutAccessCode::set(QString());
}

void TestFrmSetupLayouts::beSuperUser()
{
    InstallationSettings::setDefaultServerPassword(QStringLiteral("Adm!n"));
    m_w->session.ServerPwd = SecretBox::seal(QStringLiteral("Adm!n"));
    m_w->session.CurrentUserName = QStringLiteral("SA");
    m_w->session.CurrentUserGroup = 16;
    m_w->db().exec(QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp) VALUES (8, 'SA', 16)"));
    m_w->db().exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_Print, "
                                  "Is_View, Dsp) VALUES (8, ?, 'Y', 'Y', 'Y', 'Y', 'Y', 1)"),
                   {kConfigureMenu});
}

// The Configure menu's button of the layout, pressed as the user does.
void TestFrmSetupLayouts::openLayout(qint32 code)
{
    m_w->open(QString(), QStringLiteral("Configure"), QString(), kConfigureMenu);
    FrmSetup& w = m_w->w();
    for (size_t i = 0; i < w.cmdMenu.size(); ++i)
        if (w.cmdMenu[i].Code == code)
            w.cmdMenu_Click(int(i));
}

void TestFrmSetupLayouts::neverStoredLayoutOffersTheCatalogue()
{
    beSuperUser();
    openLayout(-6);
    const FrmSetup& w = m_w->w();
    QCOMPARE(w.Caption(), QStringLiteral("Configure Item Master"));
    QVERIFY(w.FrameField.Visible);
    const Grid& g = w.MSFField.grid;
    QCOMPARE(g.Rows(), 13);
    QCOMPARE(g.TextMatrix(0, 3), QStringLiteral("Drop Down"));
    QCOMPARE(g.TextMatrix(4, 1), QStringLiteral("MRP"));
    QCOMPARE(g.TextMatrix(4, 2), QStringLiteral("SalPrice"));
    QCOMPARE(g.TextMatrix(11, 0), QStringLiteral("11"));
    QCOMPARE(g.TextMatrix(11, 3), QString());
    QCOMPARE(g.TextMatrix(12, 1), QString());
    const int cat = w.lstField.Items.indexOf(QStringLiteral("CatID"));
    QVERIFY(cat >= 0);
    QCOMPARE(w.lstcaption.List(cat), QStringLiteral("Stock Category"));
    QCOMPARE(w.lstField.Items.first(), QStringLiteral("ItemID"));
    QVERIFY(!w.cmdField[0].Enabled);
    QCOMPARE(w.cmdField[1].Caption, QStringLiteral("Exit"));
}

void TestFrmSetupLayouts::unchangedLayoutRoundTrips_data()
{
    QTest::addColumn<qint32>("code");
    QTest::newRow("item layout") << -6;
    QTest::newRow("account layout") << -34;
}

void TestFrmSetupLayouts::unchangedLayoutRoundTrips()
{
    QFETCH(qint32, code);
    beSuperUser();
    m_w->db().exec(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, FLink, SNo, Display, RefNo) VALUES "
                                  "(?, 'Buyer''s Code', 'IF1', 5, 1, 800), (?, 'Size', 'ItemSz', 10, 0, 0), "
                                  "(?, 'Colour', 'ColorID', 20, 0, 3)"),
                   {code, code, code});
    openLayout(code);
    FrmSetup& w = m_w->w();
    const QStringList loaded = gridRows(w.MSFField.grid);
    QCOMPARE(w.MSFField.grid.TextMatrix(1, 1), QStringLiteral("Buyer's Code"));
    QCOMPARE(w.MSFField.grid.TextMatrix(3, 0), QStringLiteral("3"));
    if (code == -6) {
        QCOMPARE(w.MSFField.grid.TextMatrix(1, 3), QStringLiteral("1"));
        QCOMPARE(w.MSFField.grid.TextMatrix(1, 4), QStringLiteral("800"));
    } else {
        QCOMPARE(w.MSFField.grid.Cols(), 3);
    }
    w.cmdField_Click(0);
    QVERIFY(m_w->closed());
    // The rows were renumbered 1 to 3 by the first save; the second changes nothing at all.
    const QList<FieldGridRows::Row> stored = FieldGridRows::read(m_w->db(), code);
    QCOMPARE(stored.size(), 3);
    QCOMPARE(FieldGridRows::replace(m_w->db(), code, stored, code == -6), 0);
    openLayout(code);
    QCOMPARE(gridRows(w.MSFField.grid), loaded);
}

void TestFrmSetupLayouts::accessToTheLayoutSave_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no code set") << QString() << QStringList{} << false;
    QTest::newRow("the old built-in code") << QStringLiteral("QPLM") << QStringList{"WXKD"} << false;
    QTest::newRow("other case") << QStringLiteral("QPLM") << QStringList{"qplm"} << false;
    QTest::newRow("cancelled") << QStringLiteral("QPLM") << QStringList{QString()} << false;
    QTest::newRow("the code") << QStringLiteral("QPLM") << QStringList{"QPLM"} << true;
}

void TestFrmSetupLayouts::accessToTheLayoutSave()
{
    QFETCH(QString, code);
    QFETCH(QStringList, answers);
    QFETCH(bool, saved);
    LayoutAccessCode::set(code);
    if (!code.isEmpty()) {
        const QString stored = Registry::GetSetting(Registry::kApplication, QStringLiteral("Settings"),
                                                    QStringLiteral("LayoutAccessCode"));
        QVERIFY(!stored.contains(code));
    }
    // Not the super user: the page is reached here directly, as no menu offers it to him.
    FrmSetup& w = m_w->w();
    w.setCaption(QStringLiteral("Configure Item Master"));
    w.MasterItemConfig(-6, w.MSFField.grid);
    w.cmdField[1].Set(Command::Exit, QStringLiteral("Exit"));
    w.FrameField.Visible = true;
    w.MSFField.grid.setRow(1);
    w.MSFField.grid.setCol(1);
    w.MSFField_KeyDown(46, kCtrl);
    const QStringList edited = gridRows(w.MSFField.grid);
    for (const QString& a : answers)
        m_w->ui().answerText(a.isNull() ? std::nullopt : std::optional<QString>(a));
    w.cmdField_Click(0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM AddFields WHERE DefCode = -6")), saved ? 10 : 0);
    QCOMPARE(m_w->closed(), saved);
    QCOMPARE(m_w->ui().saw(QStringLiteral("Invalid Code!")), !saved);
    QCOMPARE(m_w->ui().inputDefaults().size(), answers.size());
    if (!saved) {
        QVERIFY(w.FrameField.Visible);
        QCOMPARE(gridRows(w.MSFField.grid), edited);
    }
}

void TestFrmSetupLayouts::onlyTheSuperUserOpensALayout()
{
    m_w->session.CurrentUserGroup = 16;
    m_w->open(QString(), QStringLiteral("Configure"), QString(), kConfigureMenu);
    FrmSetup& w = m_w->w();
    // A button of the layout, whatever made it appear.
    ActionButton& b = w.cmdMenu[6];
    b.Code = -34;
    w.cmdMenu_Click(6);
    QVERIFY(m_w->ui().saw(QStringLiteral("Permission Denied!")));
    QVERIFY(!w.FrameField.Visible);
}

void TestFrmSetupLayouts::dropDownAndUserGroupCells_data()
{
    QTest::addColumn<QString>("dropDown");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("display");
    QTest::addColumn<int>("refNo");
    QTest::newRow("1") << "1" << "800" << 1 << 800;
    QTest::newRow("1.5 to even") << "1.5" << "" << 2 << 0;
    QTest::newRow("2.5 to even") << "2.5" << "12abc" << 2 << 12;
    QTest::newRow("not a number") << "abc" << "" << 0 << 0;
    QTest::newRow("empty") << "" << "" << 0 << 0;
    QTest::newRow("too large") << "40000" << "" << -1 << -1;
}

void TestFrmSetupLayouts::dropDownAndUserGroupCells()
{
    QFETCH(QString, dropDown);
    QFETCH(QString, group);
    QFETCH(int, display);
    QFETCH(int, refNo);
    beSuperUser();
    m_w->db().exec(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, FLink, SNo, Display, RefNo) "
                                  "VALUES (-6, 'Old', 'IF2', 1, 0, 7)"));
    openLayout(-6);
    FrmSetup& w = m_w->w();
    w.MSFField.grid.setTextMatrix(1, 3, dropDown);
    w.MSFField.grid.setTextMatrix(1, 4, group);
    w.cmdField_Click(0);
    DbQuery q = m_w->db().query(QStringLiteral("SELECT Display, RefNo FROM AddFields WHERE DefCode = -6"));
    QVERIFY(q.next());
    if (display < 0) {
        QVERIFY(m_w->ui().saw(QStringLiteral("Overflow")));
        QCOMPARE(q.value(1).toInt(), 7);
        QVERIFY(!m_w->closed());
    } else {
        QCOMPARE(q.value(0).toInt(), display);
        QCOMPARE(q.value(1).toInt(), refNo);
    }
}

void TestFrmSetupLayouts::renamedListFieldKeepsItsValues()
{
    beSuperUser();
    m_w->db().exec(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, FLink, SNo, Display, RefNo) "
                                  "VALUES (-6, 'Shade', 'IF1', 1, 1, 1)"));
    m_w->db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField) VALUES ('-6~SHADE', 'Blue', "
                                  "'-6~SHADEBLUE'), ('Unit', 'Box', 'UnitBOX')"));
    openLayout(-6);
    FrmSetup& w = m_w->w();
    const qint64 fcode = w.MSFField.grid.RowData(1);
    w.MSFField.grid.setRow(1);
    w.MSFField.grid.setCol(1);
    w.MSFField_KeyDown('T', 0);
    QVERIFY(w.txtField.Visible);
    w.txtField.Text = QStringLiteral(" Tint ");
    w.txtField_KeyDown(13, 0);
    QVERIFY(w.cmdField[0].Enabled);
    w.cmdField_Click(0);
    QCOMPARE(m_w->db().scalar(QStringLiteral("SELECT FCode FROM AddFields WHERE DefCode = -6 AND FCaption = 'Tint'")).toLongLong(),
             fcode);
    QCOMPARE(m_w->db().scalar(QStringLiteral("SELECT UniField FROM Reference WHERE Particular = 'Blue'")).toString(),
             QStringLiteral("-6~TINTBLUE"));
    QCOMPARE(m_w->db().scalar(QStringLiteral("SELECT Ref FROM Reference WHERE Particular = 'Box'")).toString(),
             QStringLiteral("Unit"));
}

void TestFrmSetupLayouts::editorKeysAndCaptionList()
{
    m_w->session.CurrentUserGroup = 8;
    m_w->db().exec(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, FLink, SNo, RefNo) VALUES "
                                  "(-256, 'A', 'Items', 1, 1), (-256, 'B', 'ItemCode', 2, 2), "
                                  "(-256, 'C', 'GrID', 3, 3), (-256, 'D', 'UnitID', 4, 4)"));
    FrmSetup& w = m_w->w();
    w.Tag = QStringLiteral("StockItems");
    w.poplstField(-256);
    Grid& g = w.MSFField.grid;
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("Field Name"));
    g.setRow(2);
    w.MSFField_KeyDown(46, kCtrl);
    QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("C"));
    QCOMPARE(g.TextMatrix(3, 0), QStringLiteral("3"));
    QCOMPARE(g.TextMatrix(4, 0), QString());
    // Header and empty last row: Ctrl+Delete does nothing there.
    g.setRow(4);
    w.MSFField_KeyDown(46, kCtrl);
    QCOMPARE(g.Rows(), 5);
    g.setRow(2);
    w.MSFField_KeyDown(45, kCtrl);
    QCOMPARE(g.TextMatrix(2, 0), QStringLiteral("2"));
    QCOMPARE(g.TextMatrix(2, 1), QString());
    QCOMPARE(g.TextMatrix(4, 1), QStringLiteral("D"));
    // An empty caption is filled only from the caption list.
    g.setCol(1);
    w.MSFField_KeyDown('X', 0);
    QVERIFY(!w.txtField.Visible);
    w.MSFField_KeyDown(116, 0);
    QVERIFY(!w.txtField.Visible);
    const int group = w.lstcaption.Items.indexOf(QStringLiteral("Stock Group"));
    w.lstcaption_DblClick(group);
    QCOMPARE(g.TextMatrix(2, 2), QStringLiteral("GrID"));
    QCOMPARE(g.Row(), 3);
    g.setRow(4);  // the last data row: a new row goes in after it
    w.lstcaption_DblClick(group);
    QCOMPARE(g.Rows(), 7);
    QCOMPARE(g.TextMatrix(4, 1), QStringLiteral("D"));
    QCOMPARE(g.TextMatrix(5, 1), QStringLiteral("Stock Group"));
    QCOMPARE(g.Row(), 5);
    w.cmdField_Click(0);
    QVERIFY(!w.FrameField.Visible);
    QCOMPARE(m_w->db()
                 .scalar(QStringLiteral("SELECT COUNT(*) FROM AddFields WHERE DefCode = -256 AND SNo = RefNo"))
                 .toInt(),
             5);
    QVERIFY(!m_w->ui().saw(QStringLiteral("Invalid Code!")));
}

void TestFrmSetupLayouts::listColumnsOfferPairedFields()
{
    m_w->session.CurrentUserGroup = 8;
    m_w->db().exec(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, SNo) VALUES (-32, 'Route', 1), "
                                  "(-32, 'Beat', 2), (-64, 'Fabric', 1)"));
    FrmSetup& w = m_w->w();
    w.poplstField(-512);
    QCOMPARE(w.lstcaption.ListCount(), w.lstField.ListCount());
    QVERIFY(!w.lstField.Items.contains(QStringLiteral("Acct_Code")));
    QCOMPARE(w.lstcaption.Items.mid(w.lstcaption.ListCount() - 2), (QStringList{"Route", "Beat"}));
    QCOMPARE(w.lstField.Items.mid(w.lstField.ListCount() - 2), (QStringList{"ADF1", "ADF2"}));
    QCOMPARE(w.lstField.Items.count(QStringLiteral("ADF1")), 2);
    QCOMPARE(w.lstcaption.List(w.lstField.Items.indexOf(QStringLiteral("ADF12"))), QStringLiteral("Agent"));
    m_w->session.UseItemPictures = true;
    w.poplstField(-256);
    QVERIFY(!w.lstField.Items.contains(QStringLiteral("ItemID")));
    QCOMPARE(w.lstcaption.Items.mid(w.lstcaption.ListCount() - 2), (QStringList{"Fabric", "Photo"}));
    QCOMPARE(w.lstField.Items.last(), QString());
    QCOMPARE(w.lstcaption.List(w.lstField.Items.indexOf(QStringLiteral("PUnitID"))), QStringLiteral("PUnit"));
}

void TestFrmSetupLayouts::listColumnsNeedAHigherGroup()
{
    m_w->session.CurrentUserGroup = 7;
    FrmSetup& w = m_w->w();
    w.Tag = QStringLiteral("StockItems");
    w.poplstField(-256);
    w.lstcaption_DblClick(0);
    w.FrameField.Visible = true;
    w.cmdField_Click(0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM AddFields WHERE DefCode = -256")), 0);
    QVERIFY(w.FrameField.Visible);
}

VELTO_DB_TEST_MAIN(TestFrmSetupLayouts)
#include "tst_frmsetup_layouts.moc"
