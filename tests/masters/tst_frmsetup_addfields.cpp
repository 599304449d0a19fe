#include "MastersWindowWorld.h"

#include "core/InstallationSettings.h"
#include "support/TestMain.h"

namespace {

constexpr qint32 kConfigure = 2058;
constexpr qint32 kItems = -64;
constexpr qint32 kAccounts = -32;

QStringList rows(const Db& db, const QString& sql, const QVariantList& params = {})
{
    QStringList out;
    DbQuery q = db.query(sql, params);
    while (q.next()) {
        QStringList cells;
        for (int c = 0; c < q.columnCount(); ++c)
            cells << (q.isNull(c) ? QStringLiteral("<null>") : q.text(c));
        out << cells.join(u'|');
    }
    return out;
}

const QString kFields = QStringLiteral(
    "SELECT FCode, DefCode, SNo, FCaption, FLink, Display, RefNo, LSNo, FF1, FF2 FROM AddFields ORDER BY FCode");

} // namespace

// The additional fields of an owner: the field-list page, the values page and the Detail
// frame of the master forms. A field's values stay in its own column whatever happens to the
// fields around it, and a page saved as shown stores nothing new.
class TestFrmSetupAddFields : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldListSavedUnchangedChangesNothing_data();
    void fieldListSavedUnchangedChangesNothing();
    void removingAFieldLeavesTheOthersValuesInPlace();
    void aNewFieldTakesAFreeColumnAndStartsEmpty();
    void enterAddsTheNextSlotUpToTheOwnersLast_data();
    void enterAddsTheNextSlotUpToTheOwnersLast();
    void onlyTheLastSlotCanBeUnticked();
    void labelLayoutsKeepTheirSerialNumbers();
    void savingTheListNeedsTheRight();

    void valuesSplitIntoLinkAndSettings_data();
    void valuesSplitIntoLinkAndSettings();
    void valuesPageSavedUnchangedChangesNothing();
    void twoFieldsOfOneCaptionKeepTheirOwnValues();

    void detailFrameTiesEachBoxToItsFieldsColumn();
    void detailFrameOfThirteenFieldsHasTwoColumns();
    void anOwnerWithoutFieldsHasNoDetailButton();

private:
    FrmSetup& w() { return m_w->w(); }
    const Db& db() { return m_w->db(); }
    qint32 field(qint32 owner, const QString& caption, int sNo, int refNo, const QString& link = {},
                 const QString& ff1 = {}, const QString& ff2 = {});
    void openList(const QString& menu, const QString& entry);

    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupAddFields::init()
{
    InstallationSettings::setDefaultServerPassword(QString());
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
    m_w->grant(kConfigure, QStringLiteral("YYYYY"));
}

void TestFrmSetupAddFields::cleanup()
{
    m_w.reset();
}

qint32 TestFrmSetupAddFields::field(qint32 owner, const QString& caption, int sNo, int refNo, const QString& link,
                                    const QString& ff1, const QString& ff2)
{
    db().exec(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, SNo, RefNo, FLink, FF1, FF2, Display) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, 0)"),
              {owner, caption, sNo, refNo, link, ff1, ff2});
    return db().scalar(QStringLiteral("SELECT MAX(FCode) FROM AddFields")).toInt();
}

void TestFrmSetupAddFields::openList(const QString& menu, const QString& entry)
{
    m_w->open(QString(), QStringLiteral("Configure"), QString(), kConfigure);
    w().cmdMenu_Click(menu == u"Additional Info." ? 4 : 5);
    QCOMPARE(w().Caption(), menu);
    for (size_t i = 0; i < w().cmdMenu.size(); ++i) {
        if (w().cmdMenu[i].Caption == entry) {
            w().cmdMenu_Click(int(i));
            break;
        }
    }
    QCOMPARE(w().Frame1.Caption, entry);
    QVERIFY(w().Frame1.Visible);
}

void TestFrmSetupAddFields::fieldListSavedUnchangedChangesNothing_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<qint32>("owner");
    QTest::newRow("items") << "Item Info" << kItems;
    QTest::newRow("accounts") << "Account Info." << kAccounts;
    QTest::newRow("a report") << "Stock Value" << -19;
}

void TestFrmSetupAddFields::fieldListSavedUnchangedChangesNothing()
{
    QFETCH(QString, entry);
    QFETCH(qint32, owner);
    field(owner, QStringLiteral("Colour"), 1, 1, QStringLiteral("x"), QStringLiteral("a"));
    field(owner, QStringLiteral("Maker's Name"), 2, 2);
    field(owner, QStringLiteral("Shade"), 3, 3);
    const QStringList before = rows(db(), kFields);
    openList(QStringLiteral("Additional Info."), entry);
    QCOMPARE(w().Chk.size(), size_t(3));
    QCOMPARE(w().TxtSet[1].Text, QStringLiteral("Maker's Name"));
    QCOMPARE(w().Chk[2].Caption, QStringLiteral("Field3 :"));
    w().CmdF_Click(0);
    QCOMPARE(rows(db(), kFields), before);
    QVERIFY(m_w->session.DataUpdated);
    QCOMPARE(w().Caption(), QStringLiteral("Additional Info."));
    QVERIFY(w().FrameSelect.Visible);
}

void TestFrmSetupAddFields::removingAFieldLeavesTheOthersValuesInPlace()
{
    field(kItems, QStringLiteral("Colour"), 1, 1);
    field(kItems, QStringLiteral("Size"), 2, 2);
    field(kItems, QStringLiteral("Shade"), 3, 3);
    db().exec(QStringLiteral("INSERT INTO ItemDetails (ItemID, Field1, Field2, Field3) VALUES (1, 'Red', 'XL', 'Dark')"));
    openList(QStringLiteral("Additional Info."), QStringLiteral("Item Info"));
    w().Chk[0].Value = false;
    w().AddInfoUnchecked(0);
    w().CmdF_Click(0);
    QCOMPARE(rows(db(), QStringLiteral("SELECT FCaption, SNo, RefNo FROM AddFields WHERE DefCode = ? ORDER BY SNo"),
                  {kItems}),
             (QStringList{"Size|2|2", "Shade|3|3"}));
    QCOMPARE(rows(db(), QStringLiteral("SELECT Field1, Field2, Field3 FROM ItemDetails")), QStringList{"|XL|Dark"});

    w().InitAddFields(db(), kItems, 0);
    QCOMPARE(w().AddFieldColumns, (QStringList{"Field2", "Field3"}));
    QCOMPARE(w().LblS[0].Caption, QStringLiteral("Size"));
}

void TestFrmSetupAddFields::aNewFieldTakesAFreeColumnAndStartsEmpty()
{
    field(kItems, QStringLiteral("Size"), 1, 2);
    field(kItems, QStringLiteral("Shade"), 2, 3);
    db().exec(QStringLiteral("INSERT INTO ItemDetails (ItemID, Field1, Field2, Field3) VALUES (1, 'Old', 'XL', 'Dark')"));
    openList(QStringLiteral("Additional Info."), QStringLiteral("Item Info"));
    w().ProcessAddInfoEntry(1);
    QCOMPARE(w().Chk.size(), size_t(3));
    w().Chk[2].Value = true;
    w().TxtSet[2].Text = QStringLiteral("Brand");
    w().CmdF_Click(0);
    QCOMPARE(rows(db(), QStringLiteral("SELECT FCaption, SNo, RefNo FROM AddFields WHERE DefCode = ? ORDER BY SNo"),
                  {kItems}),
             (QStringList{"Size|1|2", "Shade|2|3", "Brand|3|1"}));
    // Column 1 held nothing of a field: the new field does not inherit what was left there.
    w().InitAddFields(db(), kItems, 0);
    QCOMPARE(w().AddFieldColumns, (QStringList{"Field2", "Field3", "Field1"}));
}

void TestFrmSetupAddFields::enterAddsTheNextSlotUpToTheOwnersLast_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("slotCount");
    QTest::newRow("items: twenty") << "Item Info" << 20;
    QTest::newRow("members: twenty") << "Address Info." << 20;
    QTest::newRow("accounts: twelve") << "Account Info." << 12;
}

void TestFrmSetupAddFields::enterAddsTheNextSlotUpToTheOwnersLast()
{
    QFETCH(QString, entry);
    QFETCH(int, slotCount);
    openList(QStringLiteral("Additional Info."), entry);
    QCOMPARE(w().Chk.size(), size_t(1));
    QCOMPARE(w().Chk[0].Caption, QStringLiteral("Field1 :"));
    w().ProcessAddInfoEntry(0);  // unticked: nothing
    QCOMPARE(w().Chk.size(), size_t(1));
    w().Chk[0].Value = true;
    w().ProcessAddInfoEntry(0);  // ticked, no caption: a beep
    QCOMPARE(m_w->ui().beeps(), 1);
    QCOMPARE(w().Chk.size(), size_t(1));
    for (int k = 0; k < 25; ++k) {
        const size_t last = w().Chk.size() - 1;
        w().Chk[last].Value = true;
        w().TxtSet[last].Text = QStringLiteral("F%1").arg(k);
        w().ProcessAddInfoEntry(int(last));
    }
    QCOMPARE(int(w().Chk.size()), slotCount);
    QCOMPARE(w().Chk[1].Caption, QStringLiteral("Field2 :"));
    // The thirteenth slot starts the second column beside the first.
    if (slotCount > 12) {
        QCOMPARE(w().Chk[12].Top, w().Chk[0].Top);
        QVERIFY(w().Chk[12].Left > w().TxtSet[0].Left + w().TxtSet[0].Width);
    }
    w().CmdF_Click(0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(DISTINCT RefNo) FROM AddFields WHERE DefCode = ?"),
                        {w().CmdF[0].FieldList}),
             slotCount);
}

void TestFrmSetupAddFields::onlyTheLastSlotCanBeUnticked()
{
    for (int k = 1; k <= 5; ++k)
        field(kItems, QStringLiteral("F%1").arg(k), k, k);
    openList(QStringLiteral("Additional Info."), QStringLiteral("Item Info"));
    w().Chk[2].Value = false;
    w().AddInfoUnchecked(2);
    QCOMPARE(m_w->ui().beeps(), 1);
    QVERIFY(w().Chk[2].Value);
    w().Chk[4].Value = false;
    w().AddInfoUnchecked(4);
    QCOMPARE(w().Chk.size(), size_t(4));
    QCOMPARE(w().focusedControl(), QStringLiteral("Chk(3)"));
    w().CmdF_Click(0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM AddFields WHERE DefCode = ?"), {kItems}), 4);
}

void TestFrmSetupAddFields::labelLayoutsKeepTheirSerialNumbers()
{
    const qint32 layout = field(-8, QStringLiteral("Shelf"), 1, 1);
    db().exec(QStringLiteral("UPDATE AddFields SET LSNo = 41 WHERE FCode = ?"), {layout});
    openList(QStringLiteral("Additional Info."), QStringLiteral("Print Label"));
    QCOMPARE(w().TxtSet2[0].Text, QStringLiteral("41"));
    w().ProcessAddInfoEntry(0);
    QCOMPARE(w().TxtSet2[1].Text, QStringLiteral("2"));
    w().Chk[1].Value = true;
    w().TxtSet2[1].Text = QStringLiteral("abc");
    w().CmdF_Click(0);
    QCOMPARE(rows(db(), QStringLiteral("SELECT FCode, FCaption, LSNo FROM AddFields WHERE DefCode = -8 ORDER BY SNo")),
             (QStringList{QStringLiteral("%1|Shelf|41").arg(layout),
                          QStringLiteral("%1|Field2 :|0").arg(layout + 1)}));
}

void TestFrmSetupAddFields::savingTheListNeedsTheRight()
{
    field(kItems, QStringLiteral("Colour"), 1, 1);
    openList(QStringLiteral("Additional Info."), QStringLiteral("Item Info"));
    m_w->db().exec(QStringLiteral("DELETE FROM USER_RIGHTS WHERE MMID = ?"), {kConfigure});
    w().Chk[0].Value = false;
    w().CmdF_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{"No Permission to Modify."});
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM AddFields")), 1);
    QVERIFY(!w().AdditionalInfoValueSave(kItems));
}

void TestFrmSetupAddFields::valuesSplitIntoLinkAndSettings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");  // FLink|FF1|FF2
    QTest::newRow("link only") << " Path " << "Path||";
    QTest::newRow("one ';': the rest is FF2, as typed") << "P; 5 " << "P|| 5 ";
    QTest::newRow("';' at the end") << "P;" << "P||";
    QTest::newRow("two parts after the link") << "P; 1 ; 2 " << "P|1|2";
    QTest::newRow("second ';' at the end") << "P;1;" << "P|1|";
    QTest::newRow("four parts keep the third ';'") << "P;1;2;3" << "P|1|2;3";
}

void TestFrmSetupAddFields::valuesSplitIntoLinkAndSettings()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    const qint32 code = field(-8, QStringLiteral("Shelf"), 1, 1, QStringLiteral("old"), QStringLiteral("o1"));
    openList(QStringLiteral("Additional Info. Value"), QStringLiteral("Print Label"));
    w().TxtSet[0].Text = text;
    w().CmdF_Click(0);
    QCOMPARE(rows(db(), QStringLiteral("SELECT FLink, FF1, FF2 FROM AddFields WHERE FCode = ?"), {code}),
             QStringList{stored});
}

void TestFrmSetupAddFields::valuesPageSavedUnchangedChangesNothing()
{
    field(kItems, QStringLiteral("Colour"), 1, 1, QStringLiteral("L"), QStringLiteral("only FF1"));
    field(kItems, QStringLiteral("Size"), 2, 2, QStringLiteral("L"), QString(), QStringLiteral(" only FF2"));
    field(kItems, QStringLiteral("Shade"), 3, 3, QStringLiteral("L; with ;"), QStringLiteral("a "), QStringLiteral("b"));
    const QStringList before = rows(db(), kFields);
    openList(QStringLiteral("Additional Info. Value"), QStringLiteral("Item Info"));
    QCOMPARE(w().Lbl[0].Caption, QStringLiteral("Colour"));
    QCOMPARE(w().TxtSet[0].Text, QStringLiteral("L;only FF1;"));
    QCOMPARE(w().TxtSet[1].Text, QStringLiteral("L; only FF2"));
    w().CmdF_Click(0);
    QCOMPARE(rows(db(), kFields), before);
    QVERIFY(m_w->session.DataUpdated);
    // Read back as shown, FF1 stays FF1.
    w().cmdMenu_Click(0);
    w().TxtSet[0].Text = w().TxtSet[0].Text + QStringLiteral("x");
    w().CmdF_Click(0);
    QCOMPARE(rows(db(), QStringLiteral("SELECT FLink, FF1, FF2 FROM AddFields WHERE SNo = 1")),
             QStringList{"L|only FF1|x"});
}

void TestFrmSetupAddFields::twoFieldsOfOneCaptionKeepTheirOwnValues()
{
    const qint32 first = field(kItems, QStringLiteral("Note"), 1, 1, QStringLiteral("a"));
    const qint32 second = field(kItems, QStringLiteral("Note"), 2, 2, QStringLiteral("b"));
    openList(QStringLiteral("Additional Info. Value"), QStringLiteral("Item Info"));
    w().TxtSet[0].Text = QStringLiteral("one");
    w().TxtSet[1].Text = QStringLiteral("two");
    w().CmdF_Click(0);
    QCOMPARE(db().scalar(QStringLiteral("SELECT FLink FROM AddFields WHERE FCode = ?"), {first}).toString(),
             QStringLiteral("one"));
    QCOMPARE(db().scalar(QStringLiteral("SELECT FLink FROM AddFields WHERE FCode = ?"), {second}).toString(),
             QStringLiteral("two"));
}

void TestFrmSetupAddFields::detailFrameTiesEachBoxToItsFieldsColumn()
{
    field(kAccounts, QStringLiteral("Agent"), 1, 12);
    field(kAccounts, QStringLiteral("Anniversary Date "), 2, 3);
    field(kAccounts, QStringLiteral("Beyond"), 3, 14);
    w().Frame1.Width = 9000;
    w().Frame1.Height = 8000;
    w().InitAddFields(db(), kAccounts, 2);
    QCOMPARE(w().AddFieldColumns, (QStringList{"ADF12", "ADF3", ""}));
    QCOMPARE(w().CmdF[2].Caption, QStringLiteral("De&tail"));
    QCOMPARE(w().CmdF[2].Purpose, SubFrame::Detail);
    QVERIFY(!w().FrameS.Visible);
    QCOMPARE(w().FrameS.Width, 4500);
    QVERIFY(!w().TxtSub[0].Locked);
    QVERIFY(w().TxtSub[2].Locked);
    QCOMPARE(w().TxtSub[1].Top, w().LblS[1].Top);
    QVERIFY(w().TxtSub[1].Top > w().TxtSub[0].Top);
}

void TestFrmSetupAddFields::detailFrameOfThirteenFieldsHasTwoColumns()
{
    for (int k = 1; k <= 13; ++k)
        field(kAccounts, QStringLiteral("F%1").arg(k), k, k);
    w().Frame1.Width = 9000;
    w().Frame1.Height = 8000;
    w().InitAddFields(db(), kAccounts, 2);
    QCOMPARE(w().TxtSub.size(), size_t(13));
    QCOMPARE(w().FrameS.Width, 9000);
    QCOMPARE(w().FrameS.Height, 6400);
    QCOMPARE(w().TxtSub[12].Top, w().TxtSub[0].Top);
    QVERIFY(w().LblS[12].Left > w().TxtSub[0].Left + w().TxtSub[0].Width);
    QCOMPARE(w().AddFieldColumns.back(), QStringLiteral("ADF13"));
}

void TestFrmSetupAddFields::anOwnerWithoutFieldsHasNoDetailButton()
{
    w().InitAddFields(db(), kItems, 0);
    QVERIFY(w().TxtSub.empty());
    QVERIFY(w().AddFieldColumns.isEmpty());
    QVERIFY(w().CmdF.empty() || w().CmdF[0].Purpose != SubFrame::Detail);
}

VELTO_DB_TEST_MAIN(TestFrmSetupAddFields)
#include "tst_frmsetup_addfields.moc"
