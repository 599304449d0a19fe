#include "MastersWindowWorld.h"
#include "support/TestMain.h"

namespace {

constexpr qint32 kDisplayInBook = 5006;
constexpr qint32 kBatches = 5007;
constexpr qint32 kColourList = 111001005;  // voucher type 1001, column 5
constexpr qint32 kTransportList = 101001003;  // voucher type 1001, field 3

QStringList values(const Grid& g)
{
    QStringList out;
    for (int r = 1; r < g.Rows() - 1; ++r)
        out << g.TextMatrix(r, 1);
    return out;
}

} // namespace

// The Display in Book value lists: the list codes, the screen that shows one list, and the
// editor that adds, changes and deletes its values under the rights of the menu entry.
class TestFrmSetupDspInBook : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ownerOfAListCode_data();
    void ownerOfAListCode();
    void columnListValues();
    void rightsOfTheEditor_data();
    void rightsOfTheEditor();
    void unchangedValueRoundTrips();
    void deleteRefusesAValueInUse();
    void onlyTheListsOwnRowsAreShownAndChanged();
    void batchesListStandsAlone();
    void changeKeepsACodeNeverShown();
    void importAddsTheSheetAsOneUnit();

private:
    void openList(qint32 menuId, const QString& caption, qint32 code);
    int row(const QString& value) const;
    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupDspInBook::init()
{
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
    const Db& db = m_w->db();
    // The value lists as entries of the menu, so that rights can be given on them.
    for (const qint32 id : {kDisplayInBook, kBatches})
        db.exec(QStringLiteral("INSERT INTO _MConfig (MMID, MCap, MType) VALUES (?, 'Display In Book', 'SET')"), {id});
    db.exec(QStringLiteral("INSERT INTO AddCols (DefCode, CCaption, CRefNo, CDisplay, CSNo) VALUES (1001, 'Colour', 5, 1, 1)"));
    db.exec(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, FLink, SNo, RefNo, Display) "
                           "VALUES (1001, 'Transport', '', 1, 3, 1)"));
}

void TestFrmSetupDspInBook::cleanup()
{
    m_w.reset();
}

void TestFrmSetupDspInBook::openList(qint32 menuId, const QString& caption, qint32 code)
{
    FrmSetup& w = m_w->w();
    w.Tag = QStringLiteral("DisplayInBook");
    w.setCaption(QStringLiteral("Display In Book"));
    w.SetMenuID(menuId);
    w.InitDspInBook(caption, code);
}

int TestFrmSetupDspInBook::row(const QString& value) const
{
    const Grid& g = m_w->w().MSFList.grid;
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 1) == value)
            return r;
    return -1;
}

void TestFrmSetupDspInBook::ownerOfAListCode_data()
{
    QTest::addColumn<qint32>("code");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<qint32>("owner");
    QTest::newRow("column") << 111001005 << "5*C" << 1001;
    QTest::newRow("field") << 101001005 << "5" << 1001;
    QTest::newRow("item particular") << 99994012 << "12" << -6;
    QTest::newRow("column of a small owner") << 110009005 << "5*C" << 9;
    QTest::newRow("batches") << 5007 << "" << 5007;
    QTest::newRow("stages") << -9 << "" << -9;
}

void TestFrmSetupDspInBook::ownerOfAListCode()
{
    QFETCH(qint32, code);
    QFETCH(QString, marker);
    QFETCH(qint32, owner);
    QCOMPARE(FrmSetup::GetCodeSerial(code, marker), owner);
    if (code != 5007 && code != -9)
        QCOMPARE(FrmSetup::MakeFieldCode(owner, QString::number(code).right(3).toInt(), marker), code);
}

void TestFrmSetupDspInBook::columnListValues()
{
    m_w->grant(kDisplayInBook, QStringLiteral("YYYYY"));
    openList(kDisplayInBook, QStringLiteral("Colour"), kColourList);
    FrmSetup& w = m_w->w();
    QCOMPARE(w.FrameList.Caption, QStringLiteral("All Colour"));
    QCOMPARE(w.DspListMarker, QStringLiteral("5*C"));
    w.cmdAdd_Click();
    QVERIFY(w.frameAcct.Visible);
    QCOMPARE(w.cmdEdit.Caption, QStringLiteral("&Save"));
    w.txtAcct.Text = QStringLiteral(" red ");
    w.txtAcct_KeyDown(13, 0);
    QVERIFY(!w.frameAcct.Visible);
    DbQuery q = m_w->db().query(QStringLiteral("SELECT Ref, Particular, RF1, UniField FROM Reference WHERE Ref = 'C1001~COLOUR'"));
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("C1001~COLOUR"));
    QCOMPARE(q.text(1), QStringLiteral("RED"));
    QCOMPARE(q.text(2), QStringLiteral("0"));
    QCOMPARE(q.text(3), QStringLiteral("C1001~COLOURRED"));
    q.finish();
    QCOMPARE(values(w.MSFList.grid), QStringList{"RED"});
    QCOMPARE(w.MSFList.grid.TextMatrix(1, 2), QStringLiteral("True"));
    w.MSFList.grid.setRow(1);
    w.cmdedit_Click();
    w.txtAcct.Text = QStringLiteral("Red");
    w.cmdedit_Click();
    QCOMPARE(values(w.MSFList.grid), QStringList{"Red"});
    QCOMPARE(m_w->db().scalar(QStringLiteral("SELECT UniField FROM Reference WHERE Ref = 'C1001~COLOUR'")).toString(),
             QStringLiteral("C1001~COLOURRED"));
    // The same value again, in other letters: refused, and what was typed stays.
    w.cmdAdd_Click();
    w.txtAcct.Text = QStringLiteral("RED");
    w.cmdedit_Click();
    QVERIFY(w.frameAcct.Visible);
    QCOMPARE(w.txtAcct.Text, QStringLiteral("RED"));
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = 'C1001~COLOUR'")), 1);
    w.txtAcct_KeyDown(27, 0);
    QVERIFY(!w.frameAcct.Visible);
    QCOMPARE(w.cmdDelete.Caption, QStringLiteral("Dele&te"));
}

void TestFrmSetupDspInBook::rightsOfTheEditor_data()
{
    QTest::addColumn<QString>("rights");  // save, update, delete, print, view; empty: no row
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("adds");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<bool>("deletes");
    QTest::newRow("no rights row") << QString() << false << false << false << false;
    QTest::newRow("view only") << "NNNNY" << true << false << false << false;
    QTest::newRow("save") << "YNNNY" << true << true << false << false;
    QTest::newRow("update") << "NYNNY" << true << false << true << false;
    QTest::newRow("delete without save and update") << "NNYNY" << true << false << false << false;
    QTest::newRow("every right") << "YYYNY" << true << true << true << true;
}

void TestFrmSetupDspInBook::rightsOfTheEditor()
{
    QFETCH(QString, rights);
    QFETCH(bool, opens);
    QFETCH(bool, adds);
    QFETCH(bool, changes);
    QFETCH(bool, deletes);
    if (!rights.isEmpty())
        m_w->grant(kDisplayInBook, rights);
    m_w->db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField) VALUES ('1001~TRANSPORT', "
                                  "'By Road', '1001~TRANSPORTBY ROAD')"));
    FrmSetup& w = m_w->w();
    openList(kDisplayInBook, QStringLiteral("Transport"), kTransportList);
    QCOMPARE(w.FrameList.Visible, opens);
    if (!opens) {
        // Whatever reaches the buttons still finds no right behind them.
        w.DspListCode = kTransportList;
        w.DspListCaption = QStringLiteral("Transport");
        w.DspListMarker = QStringLiteral("3");
        w.MSFList.grid.setRows(3);
        w.MSFList.grid.setRowData(1, m_w->db().scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Ref = '1001~TRANSPORT'")).toInt());
        w.MSFList.grid.setTextMatrix(1, 1, QStringLiteral("By Road"));
    }
    w.cmdAdd_Click();
    w.txtAcct.Text = QStringLiteral("By Air");
    w.cmdedit_Click();
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Particular = 'By Air'")), adds ? 1 : 0);
    if (w.frameAcct.Visible)
        w.CmdDelete_Click();
    w.MSFList.grid.setRow(row(QStringLiteral("By Road")));
    w.cmdedit_Click();
    w.txtAcct.Text = QStringLiteral("By Rail");
    w.cmdedit_Click();
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Particular = 'By Rail'")), changes ? 1 : 0);
    if (w.frameAcct.Visible)
        w.CmdDelete_Click();
    const QString road = changes ? QStringLiteral("By Rail") : QStringLiteral("By Road");
    w.MSFList.grid.setRow(row(road));
    if (deletes)
        m_w->ui().answer(Ui::Answer::Yes);
    w.CmdDelete_Click();
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Particular = ?"), {road}), deletes ? 0 : 1);
    QVERIFY(m_w->ui().allAnswersUsed());
}

void TestFrmSetupDspInBook::unchangedValueRoundTrips()
{
    m_w->grant(kDisplayInBook, QStringLiteral("YYYYY"));
    m_w->db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, RF1, UniField, Father, LID1) VALUES "
                                  "('1001~TRANSPORT', 'By O''Road', 'X1', '1001~TRANSPORTBY O''ROAD', 0, 0)"));
    const auto stored = [&] {
        DbQuery q = m_w->db().query(QStringLiteral("SELECT Ref_ID, Ref, Particular, RF1, UniField, Father, LID1 FROM Reference ORDER BY Ref_ID"));
        QStringList all;
        while (q.next())
            for (int c = 0; c < 7; ++c)
                all << q.text(c);
        return all;
    };
    const QStringList before = stored();
    openList(kDisplayInBook, QStringLiteral("Transport"), kTransportList);
    FrmSetup& w = m_w->w();
    const QStringList shown = values(w.MSFList.grid);
    QCOMPARE(shown, QStringList{"By O'Road"});
    w.MSFList.grid.setRow(1);
    w.cmdedit_Click();
    w.cmdedit_Click();
    QCOMPARE(stored(), before);
    openList(kDisplayInBook, QStringLiteral("Transport"), kTransportList);
    QCOMPARE(values(w.MSFList.grid), shown);
}

void TestFrmSetupDspInBook::deleteRefusesAValueInUse()
{
    m_w->grant(kDisplayInBook, QStringLiteral("YYYYY"));
    const Db& db = m_w->db();
    db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField) VALUES ('1001~TRANSPORT', 'By Road', "
                           "'1001~TRANSPORTBY ROAD'), ('1001~TRANSPORT', 'By Air', '1001~TRANSPORTBY AIR')"));
    db.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, Vouch_Num) VALUES (1001, '2024-04-01', 1)"));
    const int voucher = db.scalar(QStringLiteral("SELECT MAX(Intr_Link) FROM Vouchers")).toInt();
    db.exec(QStringLiteral("INSERT INTO InvoiceDetail (Intr_Link, F3) VALUES (?, 'by road')"), {voucher});
    openList(kDisplayInBook, QStringLiteral("Transport"), kTransportList);
    FrmSetup& w = m_w->w();
    w.MSFList.grid.setRow(row(QStringLiteral("By Road")));
    m_w->ui().answer(Ui::Answer::Yes);
    w.CmdDelete_Click();
    QVERIFY(m_w->ui().saw(QStringLiteral("'By Road' is in use and cannot be deleted.")));
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = '1001~TRANSPORT'")), 2);
    w.MSFList.grid.setRow(row(QStringLiteral("By Air")));
    m_w->ui().answer(Ui::Answer::No);
    w.CmdDelete_Click();
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = '1001~TRANSPORT'")), 2);
    m_w->ui().answer(Ui::Answer::Yes);
    w.CmdDelete_Click();
    QVERIFY(m_w->ui().saw(QStringLiteral("Are You Sure to Delete 'By Air' ?")));
    QCOMPARE(values(w.MSFList.grid), QStringList{"By Road"});
}

void TestFrmSetupDspInBook::onlyTheListsOwnRowsAreShownAndChanged()
{
    m_w->grant(kDisplayInBook, QStringLiteral("YYYYY"));
    const Db& db = m_w->db();
    db.exec(QStringLiteral("INSERT INTO Accounts (acct_name, GrCode) VALUES ('Ram Traders', 1)"));
    const int account = db.scalar(QStringLiteral("SELECT acct_code FROM Accounts WHERE acct_name = 'Ram Traders'")).toInt();
    db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField, LID1) VALUES "
                           "('1001~TRANSPORT', 'By Road', '1001~TRANSPORTBY ROAD', ?), ('TESTKIND', 'Five', 'TESTKINDFIVE', ?)"),
            {account, account});
    openList(kDisplayInBook, QStringLiteral("Transport"), kTransportList);
    FrmSetup& w = m_w->w();
    QCOMPARE(w.FrameList.Caption, QStringLiteral("<F8> Acct wise"));
    // F8 of the list grid turns the combo to the accounts.
    w.CmbList.Visible = true;
    w.CmbList.Tag = QStringLiteral("ACCT");
    w.CmbList.ListIndex = w.CmbList.IndexOfData(account);
    QVERIFY(w.CmbList.HasChoice());
    w.CmbList_Click();
    QCOMPARE(values(w.MSFList.grid), QStringList{"By Road"});
    // A row key of another list, however it got into the grid, changes nothing.
    w.MSFList.grid.setRowData(1, db.scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Ref = 'TESTKIND'")).toInt());
    w.MSFList.grid.setRow(1);
    w.cmdedit_Click();
    w.txtAcct.Text = QStringLiteral("Hijacked");
    w.cmdedit_Click();
    m_w->ui().answer(Ui::Answer::Yes);
    w.MSFList.grid.setRowData(1, db.scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Ref = 'TESTKIND'")).toInt());
    w.MSFList.grid.setRow(1);
    w.CmdDelete_Click();
    QCOMPARE(db.scalar(QStringLiteral("SELECT Particular FROM Reference WHERE Ref = 'TESTKIND'")).toString(),
             QStringLiteral("Five"));
    // A new value chosen for the account carries it.
    openList(kDisplayInBook, QStringLiteral("Transport"), kTransportList);
    w.CmbList.Visible = true;
    w.CmbList.Tag = QStringLiteral("ACCT");
    w.CmbList.ListIndex = w.CmbList.IndexOfData(account);
    w.cmdAdd_Click();
    w.txtAcct.Text = QStringLiteral("By Sea");
    w.cmdedit_Click();
    QCOMPARE(db.scalar(QStringLiteral("SELECT LID1 FROM Reference WHERE Particular = 'By Sea'")).toInt(), account);
}

void TestFrmSetupDspInBook::batchesListStandsAlone()
{
    m_w->grant(kBatches, QStringLiteral("YYYYY"));
    FrmSetup& w = m_w->w();
    w.Tag = QStringLiteral("DisplayInBook");
    w.setCaption(QStringLiteral("Pre Define Batches/ Specification"));
    w.SetMenuID(kBatches);
    w.InitDspInBook(QStringLiteral("Pre Define Batches/ Specification"), kBatches);
    QCOMPARE(w.FrameList.Caption, QStringLiteral("Pre Define Batches/ Specification"));
    QCOMPARE(w.DspListMarker, QString());
    QVERIFY(!w.chkInventory.Visible);
    w.cmdAdd_Click();
    w.txtAcct.Text = QStringLiteral("B-12");
    w.cmdedit_Click();
    DbQuery q = m_w->db().query(QStringLiteral("SELECT Ref, UniField FROM Reference WHERE Ref = '5007'"));
    QVERIFY(q.next());
    QCOMPARE(q.text(0), QStringLiteral("5007"));
    QCOMPARE(q.text(1), QStringLiteral("5007~PRE DEFINE BATCHES/ SPECIFICATIONB-12"));
    q.finish();
    QCOMPARE(w.MSFList.grid.TextMatrix(1, 3), QStringLiteral("5007"));
    w.CmdExit_Click();
    QVERIFY(m_w->closed());
}

void TestFrmSetupDspInBook::changeKeepsACodeNeverShown()
{
    m_w->grant(kDisplayInBook, QStringLiteral("YYYYY"));
    m_w->db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, RF1, UniField) VALUES ('1001~TRANSPORT', "
                                  "'By Road', 'R7', '1001~TRANSPORTBY ROAD')"));
    openList(kDisplayInBook, QStringLiteral("Transport"), kTransportList);
    FrmSetup& w = m_w->w();
    w.MSFList.grid.setRow(1);
    w.cmdedit_Click();
    QVERIFY(!w.txtCode.Visible);
    w.txtAcct.Text = QStringLiteral("By road");
    w.cmdedit_Click();
    QCOMPARE(m_w->db().scalar(QStringLiteral("SELECT RF1 FROM Reference WHERE Ref = '1001~TRANSPORT'")).toString(), QStringLiteral("R7"));
}

void TestFrmSetupDspInBook::importAddsTheSheetAsOneUnit()
{
    m_w->grant(kDisplayInBook, QStringLiteral("YYYYY"));
    m_w->db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField) VALUES ('C1001~COLOUR', 'RED', "
                                  "'C1001~COLOURRED')"));
    openList(kDisplayInBook, QStringLiteral("Colour"), kColourList);
    Grid sheet;
    sheet.setCols(2);
    sheet.setRows(4);
    sheet.setTextMatrix(0, 1, QStringLiteral("Colour"));
    sheet.setTextMatrix(1, 1, QStringLiteral("Blue"));
    sheet.setTextMatrix(2, 1, QStringLiteral("red"));
    FrmSetup& w = m_w->w();
    QVERIFY(!w.ImportDspInBookValues(sheet));
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Reference WHERE Ref = 'C1001~COLOUR'")), 1);
    sheet.setTextMatrix(2, 1, QStringLiteral("Green"));
    QVERIFY(w.ImportDspInBookValues(sheet));
    QVERIFY(m_w->ui().saw(QStringLiteral("Data Imported!")));
    QCOMPARE(values(w.MSFList.grid), (QStringList{"Blue", "Green", "RED"}));
    QCOMPARE(m_w->db().scalar(QStringLiteral("SELECT UniField FROM Reference WHERE Particular = 'Blue'")).toString(),
             QStringLiteral("C1001~COLOURBLUE"));
}

VELTO_DB_TEST_MAIN(TestFrmSetupDspInBook)
#include "tst_frmsetup_dspinbook.moc"
