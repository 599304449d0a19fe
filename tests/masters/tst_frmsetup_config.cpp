#include "MastersWindowWorld.h"

#include "core/CompanySession.h"
#include "core/InstallationSettings.h"
#include "support/TestMain.h"

namespace {

constexpr qint32 kFeatures = 2057;
constexpr qint32 kConfigure = 2058;
constexpr int kF2 = 113;

// Every row of a table, each as its columns joined, in key order: what a page must leave as
// it was when it is saved unchanged.
QStringList snapshot(const Db& db, const QString& sql)
{
    QStringList rows;
    DbQuery q = db.query(sql);
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < q.columnCount(); ++c)
            cells << (q.isNull(c) ? QStringLiteral("<null>") : q.text(c));
        rows << cells.join(u'|');
    }
    return rows;
}

const QString kAllOptions = QStringLiteral(
    "SELECT ConfID, Grp, ConfCode, ConfName, ConfEnabled, ConfValue, iMaintain, RefID FROM _Config ORDER BY ConfID");
const QString kAllFeatures =
    QStringLiteral("SELECT FeatID, FeatEnabled, FeatCaption, iMaintain FROM _Features ORDER BY FeatID");

} // namespace

// The option pages and the feature switches page: what they list for whom, their save under
// the user's rights in one unit of work, and the session following what was saved.
class TestFrmSetupConfig : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void optionPageSavedUnchangedChangesNothing_data();
    void optionPageSavedUnchangedChangesNothing();
    void optionsListedByUserGroup_data();
    void optionsListedByUserGroup();
    void theSessionFollowsASavedOption();
    void savingNeedsTheSaveOrUpdateRight_data();
    void savingNeedsTheSaveOrUpdateRight();
    void aValueTooLongStoresNothingOfThePage();

    void featuresSavedUnchangedChangeNothing_data();
    void featuresSavedUnchangedChangeNothing();
    void featureBlocksByUserGroup_data();
    void featureBlocksByUserGroup();
    void theSessionFollowsSavedFeatures();
    void multiMrpTakesTheMrpsButNeverRealBatchNumbers_data();
    void multiMrpTakesTheMrpsButNeverRealBatchNumbers();
    void productionVoucherTypesFollowTheProductionSwitch();
    void tickingAFeatureShowsItsWordAndLocksItsPartner();

private:
    FrmSetup& w() { return m_w->w(); }
    void openOptionPage(const QString& page);
    void openFeatures();
    CheckField* box(int id);
    int indexOf(int id);
    void saveWithF2();

    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupConfig::init()
{
    InstallationSettings::setDefaultServerPassword(QString());
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
    m_w->db().exec(QStringLiteral("UPDATE _QelUsers SET UserGrp = 16 WHERE UserID = ?"), {MastersWindowWorld::kUser});
    m_w->session.CurrentUserGroup = 16;
    m_w->grant(kFeatures, QStringLiteral("YYYYY"));
    m_w->grant(kConfigure, QStringLiteral("YYYYY"));
}

void TestFrmSetupConfig::cleanup()
{
    m_w.reset();
}

void TestFrmSetupConfig::openOptionPage(const QString& page)
{
    m_w->open(QString(), QStringLiteral("Configure"), QString(), kConfigure);
    for (size_t i = 0; i < w().cmdMenu.size(); ++i)
        if (w().cmdMenu[i].Caption == page)
            w().cmdMenu_Click(int(i));
    QCOMPARE(w().Frame1.Caption, page);
}

void TestFrmSetupConfig::openFeatures()
{
    w().SetMenuID(kFeatures);
    w().Features(0);
}

CheckField* TestFrmSetupConfig::box(int id)
{
    for (CheckField& c : w().Chk)
        if (c.Tag.toInt() == id)
            return &c;
    return nullptr;
}

int TestFrmSetupConfig::indexOf(int id)
{
    for (size_t i = 0; i < w().Chk.size(); ++i)
        if (w().Chk[i].Tag.toInt() == id)
            return int(i);
    return -1;
}

void TestFrmSetupConfig::saveWithF2()
{
    w().PressKey(kF2, 0);
    QCOMPARE(w().CmdF[0].Caption, QStringLiteral("&Save"));
    w().CmdF_Click(0);
}

void TestFrmSetupConfig::optionPageSavedUnchangedChangesNothing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("switches");  // a feature switched on before the page opens
    QTest::newRow("General") << "General" << "";
    QTest::newRow("Account/ Inventory") << "Account/ Inventory" << "";
    QTest::newRow("Vouchers Entry") << "Vouchers Entry" << "";
    QTest::newRow("Reports") << "Reports" << "";
    // Options a rule greys out and unticks keep what is stored.
    QTest::newRow("greyed and unticked by a rule") << "Vouchers Entry" << "negative stock";
}

void TestFrmSetupConfig::optionPageSavedUnchangedChangesNothing()
{
    QFETCH(QString, page);
    QFETCH(QString, switches);
    m_w->db().exec(QStringLiteral("UPDATE _Config SET ConfEnabled = 1 WHERE ConfID IN (26, 115, 123)"));
    if (!switches.isEmpty()) {
        m_w->db().exec(QStringLiteral("UPDATE _Config SET ConfEnabled = 1 WHERE ConfID = 24"));
        QVERIFY(Modulemetro::LoadCompanySession(m_w->app));
    }
    const QStringList before = snapshot(m_w->db(), kAllOptions);
    openOptionPage(page);
    QVERIFY(!w().Chk.empty());
    saveWithF2();
    QCOMPARE(snapshot(m_w->db(), kAllOptions), before);
    QVERIFY(m_w->session.DataUpdated);
    QVERIFY(w().FrameSelect.Visible);
    QCOMPARE(m_w->ui().messages(), QStringList{});
}

void TestFrmSetupConfig::optionsListedByUserGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("bound");
    QTest::newRow("administrator") << 16 << 64;
    QTest::newRow("group 8") << 8 << 8;
    QTest::newRow("group 5") << 5 << 5;
}

void TestFrmSetupConfig::optionsListedByUserGroup()
{
    QFETCH(int, group);
    QFETCH(int, bound);
    m_w->db().exec(QStringLiteral("UPDATE _Config SET iMaintain = 6 WHERE ConfID = 13"));
    m_w->db().exec(QStringLiteral("UPDATE _Config SET iMaintain = 0 WHERE ConfID = 24"));
    m_w->session.CurrentUserGroup = group;
    openOptionPage(QStringLiteral("Vouchers Entry"));
    QStringList shown;
    for (const CheckField& c : w().Chk)
        if (c.Visible)
            shown << c.Tag;
    QStringList expected;
    DbQuery q = m_w->db().query(
        QStringLiteral("SELECT ConfID FROM _Config WHERE Grp = 'VENT' AND iMaintain > 0 AND iMaintain <= ? ORDER BY ConfID"),
        {bound});
    while (q.next())
        expected << q.text(0);
    QCOMPARE(shown, expected);
    QCOMPARE(shown.contains(QStringLiteral("13")), group != 5);
    QVERIFY(!shown.contains(QStringLiteral("24")));
}

void TestFrmSetupConfig::theSessionFollowsASavedOption()
{
    QVERIFY(!m_w->session.ItemSearch);
    openOptionPage(QStringLiteral("General"));
    // Option 75 shows only while item search is on.
    const auto searchMinimumShown = [this] {
        for (const FieldBox& f : w().TxtSet)
            if (f.Tag == u"75")
                return f.Visible;
        return false;
    };
    QVERIFY(!searchMinimumShown());
    CheckField* search = box(67);
    QVERIFY(search);
    search->Value = true;
    saveWithF2();
    QVERIFY(m_w->session.ItemSearch);
    openOptionPage(QStringLiteral("General"));
    QVERIFY(searchMinimumShown());
}

void TestFrmSetupConfig::savingNeedsTheSaveOrUpdateRight_data()
{
    QTest::addColumn<qint32>("menu");
    QTest::addColumn<QString>("rights");  // save, update, delete, print, view; empty: no row
    QTest::addColumn<bool>("stored");
    for (const qint32 menu : {kConfigure, kFeatures}) {
        const QByteArray page = menu == kConfigure ? "options" : "features";
        QTest::newRow(page + " every right") << menu << "YYYYY" << true;
        QTest::newRow(page + " save only") << menu << "YNNNY" << true;
        QTest::newRow(page + " update only") << menu << "NYNNY" << true;
        QTest::newRow(page + " view only") << menu << "NNNNY" << false;
        QTest::newRow(page + " no rights row") << menu << "" << false;
    }
}

void TestFrmSetupConfig::savingNeedsTheSaveOrUpdateRight()
{
    QFETCH(qint32, menu);
    QFETCH(QString, rights);
    QFETCH(bool, stored);
    if (menu == kConfigure)
        openOptionPage(QStringLiteral("General"));
    else
        openFeatures();
    if (rights.isEmpty())
        m_w->db().exec(QStringLiteral("DELETE FROM USER_RIGHTS WHERE MMID = ?"), {menu});
    else
        m_w->grant(menu, rights);
    const int id = menu == kConfigure ? 67 : 7;
    QVERIFY(box(id));
    box(id)->Value = true;
    const bool saved = menu == kConfigure ? w().Config_Save(QStringLiteral("General")) : w().Features_Save();
    QCOMPARE(saved, stored);
    const QString sql = menu == kConfigure ? QStringLiteral("SELECT ConfEnabled FROM _Config WHERE ConfID = ?")
                                           : QStringLiteral("SELECT FeatEnabled FROM _Features WHERE FeatID = ?");
    QCOMPARE(m_w->count(sql, {id}), stored ? 1 : 0);
    QCOMPARE(m_w->ui().messages(), stored ? QStringList{} : QStringList{"No Permission to Modify."});
    QCOMPARE(m_w->session.DataUpdated, stored);
}

void TestFrmSetupConfig::aValueTooLongStoresNothingOfThePage()
{
    const QStringList before = snapshot(m_w->db(), kAllOptions);
    openOptionPage(QStringLiteral("General"));
    box(67)->Value = true;
    QVERIFY(w().TxtSet.size() > 1);
    w().TxtSet.back().Text = QString(51, u'x');
    saveWithF2();
    QCOMPARE(m_w->ui().messages(), QStringList{"A value may hold at most 50 characters."});
    QCOMPARE(snapshot(m_w->db(), kAllOptions), before);
    QVERIFY(!m_w->session.DataUpdated);
}

void TestFrmSetupConfig::featuresSavedUnchangedChangeNothing_data()
{
    QTest::addColumn<int>("group");
    QTest::newRow("administrator") << 16;
    QTest::newRow("group 6") << 6;
}

void TestFrmSetupConfig::featuresSavedUnchangedChangeNothing()
{
    QFETCH(int, group);
    m_w->session.CurrentUserGroup = group;
    m_w->db().exec(QStringLiteral("UPDATE _Features SET FeatEnabled = 1, FeatCaption = 'Lot' WHERE FeatID = 22"));
    m_w->db().exec(QStringLiteral("UPDATE _Features SET FeatEnabled = 1 WHERE FeatID IN (7, 33, 42)"));
    const QStringList before = snapshot(m_w->db(), kAllFeatures);
    openFeatures();
    saveWithF2();
    QCOMPARE(snapshot(m_w->db(), kAllFeatures), before);
    QVERIFY(m_w->closed());
    QVERIFY(m_w->session.DataUpdated);
}

void TestFrmSetupConfig::featureBlocksByUserGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("limit");  // advanced rows: iMaintain from 6 up to this, not included
    QTest::newRow("administrator") << 16 << 64;
    QTest::newRow("group 8") << 8 << 8;
    QTest::newRow("group 7") << 7 << 7;
    QTest::newRow("group 5") << 5 << 3;
}

void TestFrmSetupConfig::featureBlocksByUserGroup()
{
    QFETCH(int, group);
    QFETCH(int, limit);
    m_w->db().exec(QStringLiteral("UPDATE _Features SET iMaintain = 6 WHERE FeatID = 27"));
    m_w->db().exec(QStringLiteral("UPDATE _Features SET iMaintain = 7 WHERE FeatID = 30"));
    m_w->session.CurrentUserGroup = group;
    openFeatures();
    QStringList shown;
    for (const CheckField& c : w().Chk)
        shown << c.Tag;
    // Advanced block first, then Accounting, then Inventory, each by number.
    QStringList expected;
    for (const QString& where : {QStringLiteral("iMaintain >= 6 AND iMaintain < ?"), QStringLiteral("iMaintain = 2"),
                                 QStringLiteral("iMaintain = 4")}) {
        DbQuery q = m_w->db().query(QStringLiteral("SELECT FeatID FROM _Features WHERE ") + where
                                        + QStringLiteral(" ORDER BY FeatID"),
                                    where.contains(u'?') ? QVariantList{limit} : QVariantList{});
        while (q.next())
            expected << q.text(0);
    }
    QCOMPARE(shown, expected);
    QCOMPARE(shown.contains(QStringLiteral("27")), group >= 7);
    QCOMPARE(shown.contains(QStringLiteral("30")), group >= 8);
    QCOMPARE(shown.contains(QStringLiteral("33")), group > 8);
    QVERIFY(!box(29));
    QVERIFY(!box(6));
    QCOMPARE(w().Caption(), QStringLiteral("Features"));
    QCOMPARE(w().Frame1.Caption, QStringLiteral("<F2> for Edit"));
    QCOMPARE(w().CmdF[0].Caption, QStringLiteral("E&xit"));
}

void TestFrmSetupConfig::theSessionFollowsSavedFeatures()
{
    openFeatures();
    box(22)->Value = true;
    const int batch = indexOf(22);
    QVERIFY(batch >= 0);
    w().TxtSet[size_t(batch)].Text = QStringLiteral("Lot's No");
    saveWithF2();
    QVERIFY(m_w->session.UseBatch);
    QCOMPARE(m_w->session.BatchTerm, QStringLiteral("Lot's No"));
    QCOMPARE(m_w->db().scalar(QStringLiteral("SELECT FeatCaption FROM _Features WHERE FeatID = 22")).toString(),
             QStringLiteral("Lot's No"));
}

void TestFrmSetupConfig::multiMrpTakesTheMrpsButNeverRealBatchNumbers_data()
{
    QTest::addColumn<bool>("batches");
    QTest::addColumn<bool>("alreadyOn");
    QTest::addColumn<QStringList>("batchNumbers");  // rows with "" and "B7", items of MRP 125.5 and -40
    QTest::newRow("without batches") << false << false << QStringList{"125.50", "40.00"};
    QTest::newRow("beside batches: only empty ones") << true << false << QStringList{"125.50", "B7"};
    QTest::newRow("already on: left alone") << false << true << QStringList{"", "B7"};
}

void TestFrmSetupConfig::multiMrpTakesTheMrpsButNeverRealBatchNumbers()
{
    QFETCH(bool, batches);
    QFETCH(bool, alreadyOn);
    QFETCH(QStringList, batchNumbers);
    const Db& db = m_w->db();
    db.exec(QStringLiteral("INSERT INTO Items (ItemID, Items, MRP) VALUES (901, 'Tea Leaf', 125.5), (902, 'Rice Bran', -40)"));
    db.exec(QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, BatchNo) VALUES (1, 901, ''), (1, 902, 'B7')"));
    db.exec(QStringLiteral("UPDATE _Features SET FeatEnabled = ? WHERE FeatID = 22"), {batches ? 1 : 0});
    db.exec(QStringLiteral("UPDATE _Features SET FeatEnabled = ? WHERE FeatID = 42"), {alreadyOn ? 1 : 0});
    QVERIFY(Modulemetro::LoadCompanySession(m_w->app));
    openFeatures();
    box(42)->Value = true;
    saveWithF2();
    QStringList stored;
    DbQuery q = db.query(QStringLiteral("SELECT BatchNo FROM GodownItems WHERE ItemID > 900 ORDER BY ItemID"));
    while (q.next())
        stored << q.text(0);
    QCOMPARE(stored, batchNumbers);
    QVERIFY(m_w->session.UseMultiMRP);
}

void TestFrmSetupConfig::productionVoucherTypesFollowTheProductionSwitch()
{
    const QString active = QStringLiteral("SELECT COUNT(*) FROM VouchDef WHERE bActive = 1 AND DefCode IN "
                                          "(23, 24, 25, 26, 27, 28, 29, 30, 40, 41, 42)");
    const int types = m_w->count(QStringLiteral("SELECT COUNT(*) FROM VouchDef WHERE DefCode IN "
                                                "(23, 24, 25, 26, 27, 28, 29, 30, 40, 41, 42)"));
    QVERIFY(types > 0);
    openFeatures();
    box(36)->Value = true;
    saveWithF2();
    QCOMPARE(m_w->count(active), types);
    QVERIFY(m_w->session.UseProduction);
    openFeatures();
    box(36)->Value = false;
    saveWithF2();
    QCOMPARE(m_w->count(active), 0);
}

void TestFrmSetupConfig::tickingAFeatureShowsItsWordAndLocksItsPartner()
{
    openFeatures();
    CheckField* batch = box(22);
    CheckField* multi = box(42);
    QVERIFY(batch && multi);
    const size_t at = size_t(indexOf(22));
    QVERIFY(!w().TxtSet[at].Visible);
    batch->Value = true;
    w().FeatureChecked(int(at));
    QVERIFY(w().TxtSet[at].Visible);
    QCOMPARE(w().TxtSet[at].Text, QStringLiteral("Batch No"));
    QVERIFY(!multi->Enabled);
    batch->Value = false;
    w().FeatureChecked(int(at));
    QVERIFY(!w().TxtSet[at].Visible);
    QVERIFY(!multi->Enabled);
}

VELTO_DB_TEST_MAIN(TestFrmSetupConfig)
#include "tst_frmsetup_config.moc"
