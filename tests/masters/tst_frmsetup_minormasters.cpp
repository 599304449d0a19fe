#include "MastersWindowWorld.h"

#include "support/TestMain.h"

namespace {

constexpr qint32 kMenu = 2000;

} // namespace

// The minor masters' pages: sales-tax forms, unit conversions, tariff headings, cheque
// layouts and standard narrations, each created, listed, opened, changed, reloaded and
// deleted through the window. On both engines.
class TestFrmSetupMinorMasters : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void salesTaxFormRoundTrip();
    void unitConversionRoundTrip();
    void unitConversionRefusals_data();
    void unitConversionRefusals();
    void unitListIsOneJoinedRead();
    void tariffPageStoresNothing();
    void chequeLayoutRoundTrip();
    void chequeLayoutRefusals_data();
    void chequeLayoutRefusals();
    void narrationRoundTrip();
    void savesNeedTheirRight_data();
    void savesNeedTheirRight();

private:
    FrmSetup& w() { return m_w->w(); }
    const Db& db() { return m_w->db(); }
    void open(const QString& tag, const QString& title, const QString& rights = QStringLiteral("YYYYY"))
    {
        m_w->grant(kMenu, rights);
        m_w->open(tag, title, QString(), kMenu);
    }
    qint32 unit(const QString& name)
    {
        db().exec(QStringLiteral("INSERT INTO Reference (Ref, Particular) VALUES ('Unit', ?)"), {name});
        return db().scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Ref = 'Unit' AND Particular = ?"), {name}).toInt();
    }
    void pickUnits(qint32 main, const QString& mainName, const QString& factor, qint32 aux, const QString& auxName)
    {
        w().txtSet(1).Text = mainName;
        w().txtSet(1).Tag = main == 0 ? QString() : QString::number(main);
        w().txtSet(2).Text = factor;
        w().txtSet(3).Text = auxName;
        w().txtSet(3).Tag = aux == 0 ? QString() : QString::number(aux);
    }
    // Deletes the list's row `row` through its delete key, answering Yes.
    void deleteRow(int row)
    {
        w().MSFList.grid.setRow(row);
        m_w->ui().answer(Ui::Answer::Yes);
        w().DeleteListRow(0);
    }
    std::unique_ptr<MastersWindowWorld> m_w;
};

void TestFrmSetupMinorMasters::init()
{
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
}

void TestFrmSetupMinorMasters::cleanup()
{
    m_w.reset();
}

void TestFrmSetupMinorMasters::salesTaxFormRoundTrip()
{
    open(QStringLiteral("STForm"), QStringLiteral("ST Forms"));
    db().exec(QStringLiteral("INSERT INTO Form (RF, RF_Name) VALUES ('T', 'Form C')"));
    w().cmdMenu_Click(0);
    QCOMPARE(w().lbl(1).Caption, QStringLiteral("ST Form Name*:"));
    // A bill sundry of the same name is no duplicate.
    w().txtSet(1).Text = QStringLiteral("Form C");
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{});
    QCOMPARE(w().txtSet(1).Text, QString());
    w().txtSet(1).Text = QStringLiteral("form c");
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{"ST Form 'form c' Alredy Exists."});
    w().txtSet(1).Text = QStringLiteral("Form H's");
    w().Cmd_Click(0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Form WHERE RF = 'F'")), 2);

    w().STForm_Display(0, QStringLiteral("All"), false);
    Grid& g = w().MSFList.grid;
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("ST Forms"));
    QCOMPARE(g.Rows(), 3);
    const qint32 key = qint32(g.RowData(2));
    QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("Form H's"));
    m_w->ui().clear();
    w().FrameList.Caption += QStringLiteral(" (Edit)");
    g.setRow(2);
    w().MSFList_DblClick(0);
    QCOMPARE(w().Frame1.Caption, QStringLiteral("Edit"));
    QCOMPARE(w().txtSet(0).Tag, QString::number(key));
    w().txtSet(1).Text = QStringLiteral("Form C");
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{"Duplicate STForm 'Form C'"});
    w().txtSet(1).Text = QStringLiteral("Form H");
    w().Cmd_Click(0);
    QCOMPARE(db().scalar(QStringLiteral("SELECT RF_Name FROM Form WHERE RF_Code = ?"), {key}).toString(),
             QStringLiteral("Form H"));
    // Back on the list it came from.
    QVERIFY(w().ListShown());
    deleteRow(2);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Form WHERE RF = 'F'")), 1);
}

void TestFrmSetupMinorMasters::unitConversionRoundTrip()
{
    const qint32 box = unit(QStringLiteral("Box"));
    const qint32 pcs = unit(QStringLiteral("Pcs"));
    const qint32 dozen = unit(QStringLiteral("Dozen"));
    open(QStringLiteral("UnitConversion"), QStringLiteral("Unit Conversion"));
    w().cmdMenu_Click(0);
    QCOMPARE(w().lst(0).ListCount(), 3);
    QCOMPARE(w().lst(1).Tag, QStringLiteral("3"));
    pickUnits(box, QStringLiteral("Box"), QStringLiteral("12"), pcs, QStringLiteral("Pcs"));
    w().Cmd_Click(0);
    pickUnits(pcs, QStringLiteral("Pcs"), QStringLiteral("0.5abc"), box, QStringLiteral("Box"));
    w().Cmd_Click(0);
    pickUnits(box, QStringLiteral("Box"), QStringLiteral("-2"), dozen, QStringLiteral("Dozen"));
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{});
    QCOMPARE(db().scalar(QStringLiteral("SELECT CF FROM Units WHERE MainUnit = ? AND AUnit = ?"), {pcs, box}).toDouble(), 0.5);
    QCOMPARE(db().scalar(QStringLiteral("SELECT UID FROM Units WHERE MainUnit = ? AND AUnit = ?"), {box, pcs}).toString(),
             QString::number(box) + QString::number(pcs));
    pickUnits(box, QStringLiteral("Box"), QStringLiteral("10"), pcs, QStringLiteral("Pcs"));
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{"Unit Converion \"Box To Pcs\" Already Exist."});

    const qint32 key = db().scalar(QStringLiteral("SELECT UCID FROM Units WHERE MainUnit = ? AND AUnit = ?"), {box, dozen}).toInt();
    w().UnitConversion_Display(key, QString(), true);
    QCOMPARE(w().txtSet(1).Text, QStringLiteral("Box"));
    QCOMPARE(w().txtSet(2).Text, QStringLiteral("-2"));
    QCOMPARE(w().txtSet(3).Tag, QString::number(dozen));
    w().txtSet(2).Text = QStringLiteral("24");
    QVERIFY(w().UnitConversion_Save());
    w().UnitConversion_Display(key, QString(), false);
    QCOMPARE(w().txtSet(2).Text, QStringLiteral("24"));
    QVERIFY(w().txtSet(2).Locked);

    w().UnitConversion_Display(0, QStringLiteral("All"), false);
    Grid& g = w().MSFList.grid;
    QCOMPARE(g.Rows(), 4);
    int row = 1;
    while (g.RowData(row) != key)
        ++row;
    QCOMPARE(g.TextMatrix(row, 3), QStringLiteral("Dozen"));
    deleteRow(row);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Units WHERE UCID = ?"), {key}), 0);
}

void TestFrmSetupMinorMasters::unitConversionRefusals_data()
{
    QTest::addColumn<bool>("main");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<bool>("aux");
    QTest::addColumn<QString>("auxName");
    QTest::addColumn<QString>("message");
    QTest::newRow("no main unit") << false << "2" << true << "Pcs" << "Please Select MainUnit.";
    QTest::newRow("no factor") << true << "" << true << "Pcs" << "Conversion Factor cannot be blank.";
    QTest::newRow("factor 0") << true << "0" << true << "Pcs" << "Invalid Conversion Factor.";
    QTest::newRow("factor of letters") << true << "abc" << true << "Pcs" << "Invalid Conversion Factor.";
    QTest::newRow("no auxiliary unit") << true << "2" << false << "Pcs" << "Please Select Auxiliary Unit.";
    QTest::newRow("the same unit twice") << true << "2" << true << "Box" << "Main Unit and Auxiliary Unit are same.";
}

void TestFrmSetupMinorMasters::unitConversionRefusals()
{
    QFETCH(bool, main);
    QFETCH(QString, factor);
    QFETCH(bool, aux);
    QFETCH(QString, auxName);
    QFETCH(QString, message);
    const qint32 box = unit(QStringLiteral("Box"));
    const qint32 pcs = unit(QStringLiteral("Pcs"));
    open(QStringLiteral("UnitConversion"), QStringLiteral("Unit Conversion"));
    w().cmdMenu_Click(0);
    pickUnits(main ? box : 0, QStringLiteral("Box"), factor, aux ? pcs : 0, auxName);
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{message});
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Units")), 0);
}

void TestFrmSetupMinorMasters::unitListIsOneJoinedRead()
{
    // Units listed in the order of the main unit's key, with both names, whatever their count.
    const qint32 kg = unit(QStringLiteral("Kg"));
    const qint32 gm = unit(QStringLiteral("Gm"));
    QList<qint32> mains;
    for (int i = 0; i < 30; ++i)
        mains << unit(QStringLiteral("U%1").arg(i));
    for (qint32 m : mains)
        db().exec(QStringLiteral("INSERT INTO Units (MainUnit, CF, AUnit, UID) VALUES (?, 2, ?, '')"), {m, gm});
    db().exec(QStringLiteral("INSERT INTO Units (MainUnit, CF, AUnit, UID) VALUES (?, 1000, ?, '')"), {kg, gm});
    open(QStringLiteral("UnitConversion"), QStringLiteral("Unit Conversion"));
    w().UnitConversion_Display(0, QStringLiteral(" All"), false);
    const Grid& g = w().MSFList.grid;
    QCOMPARE(g.Rows(), 32);
    QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("Kg"));
    QCOMPARE(g.TextMatrix(1, 2), QStringLiteral("1000"));
    QCOMPARE(g.TextMatrix(1, 3), QStringLiteral("Gm"));
    QCOMPARE(g.TextMatrix(31, 1), QStringLiteral("U29"));
}

void TestFrmSetupMinorMasters::tariffPageStoresNothing()
{
    db().exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode, AcType, iStatus) VALUES ('Old Supplier', 10, 10, 3)"));
    open(QStringLiteral("Tariff"), QStringLiteral("Tariff Heading"));
    w().cmdMenu_Click(0);
    QCOMPARE(w().lbl(5).Caption, QStringLiteral("Supplier :"));
    QVERIFY(w().lst(0).Items.contains(QStringLiteral("Old Supplier")));
    for (int i = 1; i <= 5; ++i)
        w().txtSet(i).Text = QStringLiteral("5");
    w().Cmd_Click(0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Tariff")), 0);
    QCOMPARE(w().txtSet(1).Text, QStringLiteral("5"));
}

void TestFrmSetupMinorMasters::chequeLayoutRoundTrip()
{
    db().exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode, AcType) VALUES ('State Bank', 7, 7)"));
    const qint32 bank = db().scalar(QStringLiteral("SELECT Acct_Code FROM Accounts WHERE Acct_Name = 'State Bank'")).toInt();
    open(QStringLiteral("ChequeMargin"), QStringLiteral("Cheque Margin"));
    w().cmdMenu_Click(0);
    QVERIFY(w().lst(0).Items.contains(QStringLiteral("State Bank")));
    const QStringList positions{"16", "0.5", "3", "1.2", "3.5", "2", "15.8", "2.7"};
    w().txtSet(1).Text = QStringLiteral(" State Bank ");
    for (int i = 0; i < 8; ++i)
        w().txtSet(3 + i).Text = positions[i];
    w().txtSet(11).Text = QStringLiteral("M/s ");
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{});
    QCOMPARE(w().txtSet(11).Text, QString());
    const qint32 key = db().scalar(QStringLiteral("SELECT ChequeID FROM Cheque WHERE F1L = ?"), {bank}).toInt();
    QVERIFY(key != 0);
    QCOMPARE(db().scalar(QStringLiteral("SELECT chqName FROM Cheque WHERE ChequeID = ?"), {key}).toString(),
             QStringLiteral("State Bank"));

    // "&Display" of the action menu lists every layout at once; a row opens for editing.
    open(QStringLiteral("ChequeMargin"), QStringLiteral("Cheque Margin"));
    w().cmdMenu_Click(1);
    QVERIFY(w().ListShown());
    Grid& g = w().MSFList.grid;
    QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("Cheque Book Name "));
    int row = 1;
    while (g.RowData(row) != key)
        ++row;
    g.setRow(row);
    w().MSFList_DblClick(0);
    QCOMPARE(w().Frame1.Caption, QStringLiteral("Edit"));
    QCOMPARE(w().txtSet(4).Text, QStringLiteral("0.5"));
    QCOMPARE(w().txtSet(11).Text, QStringLiteral("M/s "));
    w().txtSet(4).Text = QStringLiteral("0.75");
    w().Cmd_Click(0);
    QCOMPARE(db().scalar(QStringLiteral("SELECT dtTop FROM Cheque WHERE ChequeID = ?"), {key}).toDouble(), 0.75);
    QVERIFY(w().ListShown());
    // A second layout for the same bank is refused.
    w().Cheque_Init(QStringLiteral("Create"));
    w().txtSet(1).Text = QStringLiteral("State Bank");
    for (int i = 0; i < 8; ++i)
        w().txtSet(3 + i).Text = positions[i];
    QVERIFY(!w().Cheque_Save());
    QCOMPARE(m_w->ui().messages(), QStringList{"Cheque Book State Bank Already Exist."});
    // The DEFAULT layout keeps its name.
    const qint32 fallback = db().scalar(QStringLiteral("SELECT ChequeID FROM Cheque WHERE chqName = 'DEFAULT'")).toInt();
    w().Cheque_Display(fallback, QStringLiteral("DEFAULT"));
    QVERIFY(!w().txtSet(1).Enabled);
    w().Cheque_Display(0, QStringLiteral("All"));
    row = 1;
    while (g.RowData(row) != key)
        ++row;
    deleteRow(row);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Cheque WHERE ChequeID = ?"), {key}), 0);
}

void TestFrmSetupMinorMasters::chequeLayoutRefusals_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("no name") << 1 << "" << "Cheque book Name cannot be Blank.";
    QTest::newRow("date left empty") << 3 << "" << "Please Fill Date Left Value.";
    QTest::newRow("a unit after the number") << 3 << "2.5 cm" << "Invalid Date Left Value.";
    QTest::newRow("amount top not a number") << 10 << "x" << "Invalid Amount Top Value.";
}

void TestFrmSetupMinorMasters::chequeLayoutRefusals()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    open(QStringLiteral("ChequeMargin"), QStringLiteral("Cheque Margin"));
    w().cmdMenu_Click(0);
    const int before = m_w->count(QStringLiteral("SELECT COUNT(*) FROM Cheque"));
    w().txtSet(1).Text = QStringLiteral("Some Book");
    for (int i = 3; i <= 10; ++i)
        w().txtSet(i).Text = QStringLiteral("1");
    w().txtSet(field).Text = text;
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{message});
    QCOMPARE(w().focusedControl(), QStringLiteral("TxtSet(%1)").arg(field));
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Cheque")), before);
}

void TestFrmSetupMinorMasters::narrationRoundTrip()
{
    const qint32 sale = db().scalar(QStringLiteral("SELECT DefCode FROM VouchDef WHERE bActive = ? ORDER BY DefCode"), {true}).toInt();
    QVERIFY(sale != 0);
    open(QStringLiteral("Narration"), QStringLiteral("Narration"));
    w().cmdMenu_Click(0);
    QVERIFY(w().lst(0).ListCount() > 0);
    w().txtSet(1).Text = QStringLiteral("Sale");
    w().txtSet(2).Text = QStringLiteral("Cash sale");
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{"cannot Save."});
    m_w->ui().clear();
    w().txtSet(1).Tag = QString::number(sale);
    w().Cmd_Click(0);
    w().txtSet(1).Text = QStringLiteral("Sale");
    w().txtSet(1).Tag = QString::number(sale);
    w().txtSet(2).Text = QStringLiteral("Paid by cheque\nno. 'twelve'");
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{});
    w().txtSet(1).Text = QStringLiteral("Sale");
    w().txtSet(1).Tag = QString::number(sale);
    w().txtSet(2).Text = QStringLiteral("Cash sale");
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{"Narration Alredy Exists."});

    w().Narration_Display(0, QStringLiteral("All"), 0, false);
    Grid& g = w().MSFList.grid;
    QCOMPARE(g.Rows(), 3);
    QCOMPARE(g.TextMatrix(1, 2), QStringLiteral("Cash sale"));
    const qint32 key = g.TextMatrix(2, 3).toInt();
    g.setRow(2);
    w().FrameList.Caption += QStringLiteral(" (Edit)");
    w().MSFList_DblClick(0);
    QCOMPARE(w().txtSet(2).Text, QStringLiteral("Paid by cheque\nno. 'twelve'"));
    w().txtSet(2).Text = QStringLiteral("Cash sale");
    m_w->ui().clear();
    w().Cmd_Click(0);
    QCOMPARE(m_w->ui().messages(), QStringList{" Duplicate Narration Cash sale ."});
    w().txtSet(2).Text = QStringLiteral("By cheque");
    w().Cmd_Click(0);
    QCOMPARE(db().scalar(QStringLiteral("SELECT Narration FROM NarrationMaster WHERE NarrationID = ?"), {key}).toString(),
             QStringLiteral("By cheque"));
    QVERIFY(w().ListShown());
    // One voucher type's list, by text.
    w().Narration_Display(sale, QStringLiteral("Sale"), 0, false);
    QCOMPARE(g.TextMatrix(1, 2), QStringLiteral("By cheque"));
    QCOMPARE(g.ColWidth(1), 0);
    deleteRow(1);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM NarrationMaster")), 1);
}

void TestFrmSetupMinorMasters::savesNeedTheirRight_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("title");
    QTest::newRow("sales-tax form") << "STForm" << "ST Forms";
    QTest::newRow("narration") << "Narration" << "Narration";
    QTest::newRow("unit conversion") << "UnitConversion" << "Unit Conversion";
    QTest::newRow("cheque layout") << "ChequeMargin" << "Cheque Margin";
}

void TestFrmSetupMinorMasters::savesNeedTheirRight()
{
    QFETCH(QString, tag);
    QFETCH(QString, title);
    open(tag, title);
    w().cmdMenu_Click(0);
    // The right went after the page opened; the save itself refuses.
    db().exec(QStringLiteral("DELETE FROM USER_RIGHTS WHERE MMID = ?"), {kMenu});
    bool saved = true;
    if (tag == u"STForm") {
        w().txtSet(1).Text = QStringLiteral("Form X");
        saved = w().STForm_Save();
    } else if (tag == u"Narration") {
        w().txtSet(1).Text = QStringLiteral("Sale");
        w().txtSet(1).Tag = QStringLiteral("6");
        w().txtSet(2).Text = QStringLiteral("x");
        saved = w().Narration_Save();
    } else if (tag == u"UnitConversion") {
        pickUnits(unit(QStringLiteral("Box")), QStringLiteral("Box"), QStringLiteral("2"), unit(QStringLiteral("Pcs")),
                  QStringLiteral("Pcs"));
        saved = w().UnitConversion_Save();
    } else {
        w().txtSet(1).Text = QStringLiteral("Book");
        for (int i = 3; i <= 10; ++i)
            w().txtSet(i).Text = QStringLiteral("1");
        saved = w().Cheque_Save();
    }
    QVERIFY(!saved);
    QCOMPARE(m_w->ui().shown().last().icon, Ui::Icon::Critical);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Form WHERE RF = 'F'")), 0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM NarrationMaster")), 0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Units")), 0);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Cheque WHERE chqName = 'Book'")), 0);
}

VELTO_DB_TEST_MAIN(TestFrmSetupMinorMasters)
#include "tst_frmsetup_minormasters.moc"
