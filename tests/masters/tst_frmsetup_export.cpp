#include "MastersWindowWorld.h"

#include "database/BuiltinSchema.h"
#include "database/SchemaUpgrader.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

constexpr qint32 kMenu = 2000;

QString readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

// The list page's export and preview, the bill-sundry set configurations the window saves
// itself, and the bills of material given to items by article, on both engines.
class TestFrmSetupExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportNeedsThePrintRight();
    void listToCsv_data();
    void listToCsv();
    void listToExcel_data();
    void listToExcel();
    void billOfMaterialToCsv();
    void previewOfTheList();

    void configurationSetWithItsLines_data();
    void configurationSetWithItsLines();
    void itemsTakeTheBillOfTheirArticle_data();
    void itemsTakeTheBillOfTheirArticle();

private:
    FrmSetup& w() { return m_w->w(); }
    // The list of all stock items on show: code, name and a narrow column.
    void itemList(const QString& rights = QStringLiteral("YYYYY"));
    QString exportFolder() const { return QDir(m_data->path()).filePath(QStringLiteral("Export")); }
    std::unique_ptr<MastersWindowWorld> m_w;
    std::unique_ptr<QTemporaryDir> m_data;
};

void TestFrmSetupExport::init()
{
    m_w = std::make_unique<MastersWindowWorld>();
    QVERIFY(m_w->ready());
    m_data = std::make_unique<QTemporaryDir>();
    m_w->session.DataFolder = m_data->path();
    m_w->session.CompanyDBName = QStringLiteral("Velto_Kirana");
    m_w->session.CompanyName = QStringLiteral("Kirana Stores");
}

void TestFrmSetupExport::cleanup()
{
    m_w.reset();
    m_data.reset();
}

void TestFrmSetupExport::itemList(const QString& rights)
{
    m_w->grant(kMenu, rights);
    m_w->open(QStringLiteral("StockItems"), QStringLiteral("Stock/Items\\All"), QString(), kMenu);
    FrmSetup& f = w();
    f.HideAllFrames();
    f.FrameList.Visible = true;
    f.lblListCap.Caption = QStringLiteral("List of Items");
    Grid& g = f.MSFList.grid;
    g.setCols(3);
    g.setRows(3);
    g.setColWidth(2, 0);
    const QStringList cells{"Code", "Item", "Key", "T1", "Tea", "17", "S1", "Sugar", "18"};
    for (int i = 0; i < cells.size(); ++i)
        g.setTextMatrix(i / 3, i % 3, cells[i]);
    f.cmd(0).Set(Command::Display);
    f.cmd(1).Set(Command::ExportExcel);
    f.cmd(2).Set(Command::Preview);
}

void TestFrmSetupExport::exportNeedsThePrintRight()
{
    itemList(QStringLiteral("YYYNY"));
    w().Cmd_Click(1);
    QCOMPARE(m_w->ui().messages(), QStringList{"No Print Permission."});
    QVERIFY(m_w->ui().questions().isEmpty());
    QVERIFY(!QDir(exportFolder()).exists());
}

void TestFrmSetupExport::listToCsv_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("written");
    QTest::newRow("CSV") << "CSV" << true << true;
    QTest::newRow("answers in any case") << "csv" << true << true;
    QTest::newRow("the file not chosen") << "CSV" << false << false;
    QTest::newRow("an answer that only begins right") << "CSVX" << true << false;
    QTest::newRow("no answer") << "" << true << false;
}

void TestFrmSetupExport::listToCsv()
{
    QFETCH(QString, answer);
    QFETCH(bool, chosen);
    QFETCH(bool, written);
    itemList();
    ScriptedUi& ui = m_w->ui();
    const QString path = QDir(m_data->path()).filePath(QStringLiteral("items.csv"));
    ui.answer(Ui::Answer::Yes).answerText(answer);
    const bool dialog = answer.compare(QStringLiteral("CSV"), Qt::CaseInsensitive) == 0;
    if (dialog)
        ui.answerPath(chosen ? path : QString());
    if (written)
        ui.answer(Ui::Answer::No);
    w().Cmd_Click(1);
    QVERIFY(QDir(exportFolder()).exists());
    QCOMPARE(ui.questions().first(), QStringLiteral("Are you Sure to Exoprt to Excel/CSV ?"));
    QCOMPARE(ui.questionDefaults().first(), Ui::Answer::Yes);
    QCOMPARE(ui.inputDefaults(), QStringList{"CSV"});
    if (dialog) {
        // The company's database, the window's caption without path separators, the time.
        const QString start = QDir(exportFolder()).filePath(QStringLiteral("Velto_Kirana_StockItemsAll"));
        const QRegularExpression proposed(QRegularExpression::escape(start) + QStringLiteral("-\\d{6}-\\d{6}\\.CSV"));
        QVERIFY2(proposed.match(ui.suggestedPaths().value(0)).hasMatch(), qPrintable(ui.suggestedPaths().value(0)));
    }
    QCOMPARE(QFile::exists(path), written);
    if (written)
        QVERIFY2(readFile(path).contains(QStringLiteral("\"T1\",\"Tea\"")), qPrintable(readFile(path)));
    QVERIFY(ui.allAnswersUsed());
}

void TestFrmSetupExport::listToExcel_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("E") << "e";
    QTest::newRow("X") << "X";
    QTest::newRow("XLS") << "xls";
    QTest::newRow("XLSX") << "XLSX";
    QTest::newRow("EXCEL") << "Excel";
}

void TestFrmSetupExport::listToExcel()
{
    QFETCH(QString, answer);
    itemList();
    m_w->session.NewExcelExport = 2;
    m_w->ui().answer(Ui::Answer::Yes).answerText(answer).answer(Ui::Answer::No);
    w().Cmd_Click(1);
    QCOMPARE(m_w->ui().questions().last(), QStringLiteral("Data Exported to Excel..\nDo you want to Open?"));
    QVERIFY(QFile::exists(QDir(m_data->path()).filePath(QStringLiteral("EXLvelto.xlsx"))));
    QCOMPARE(m_w->ui().busyDepth(), 0);
}

void TestFrmSetupExport::billOfMaterialToCsv()
{
    m_w->grant(kMenu, QStringLiteral("YYYYY"));
    m_w->open(QStringLiteral("BOM"), QStringLiteral("Bill of Material"), QString(), kMenu);
    FrmSetup& f = w();
    f.HideAllFrames();
    f.Frame1.Visible = true;
    f.txtSet(1).Text = QStringLiteral("Chair/Wood");
    f.txtSet(3).Text = QStringLiteral("Chair");
    f.txtSet(4).Text = QStringLiteral("2");
    f.CMSF[0].Visible = true;
    Grid& g = f.CMSF[0].grid;
    g.setRows(2);
    g.setTextMatrix(0, 1, QStringLiteral("Material"));
    g.setTextMatrix(1, 1, QStringLiteral("Plank"));
    f.cmd(1).Set(Command::ExportExcel);
    const QString path = QDir(m_data->path()).filePath(QStringLiteral("bom.csv"));
    m_w->ui().answer(Ui::Answer::Yes).answerPath(path).answer(Ui::Answer::No);
    f.Cmd_Click(1);
    const QString proposed = QDir(exportFolder()).filePath(QStringLiteral("Velto_Kirana_BoM_ChairWood.CSV"));
    QCOMPARE(m_w->ui().suggestedPaths(), QStringList{proposed});
    QVERIFY(m_w->ui().inputDefaults().isEmpty());
    QVERIFY2(readFile(path).section(u'\n', 0, 0).contains(QStringLiteral("Item:Chair,BoM Qty:2")), qPrintable(readFile(path)));
    QVERIFY(readFile(path).contains(QStringLiteral("\"Plank\"")));
}

void TestFrmSetupExport::previewOfTheList()
{
    TestDatabase scratch;
    SchemaUpgrader(scratch.db(), BuiltinSchema::database(SchemaModel::DatabaseKind::Scratch)).apply();
    Session& s = m_w->session;
    s.LocalConnection = scratch.db();
    s.ReportsFolder = QStringLiteral(VELTO_REPORTS_DIR);
    // Headings of an earlier print do not stay behind.
    scratch.db().exec(QStringLiteral("UPDATE Caption SET Cap5 = 'Old heading'"));
    itemList();
    w().Cmd_Click(2);
    QCOMPARE(m_w->ui().messages(), QStringList{});
    // The list's print set-up is made on first use, shared by every user.
    DbQuery row = m_w->db().query(
        QStringLiteral("SELECT Rep, TopMargin, LeftMargin, UserID FROM PrnSetup WHERE RepName = 'Accounts_All'"));
    QVERIFY(row.next());
    QCOMPARE(row.text(0), QStringLiteral("\\Accounts_All.rpt"));
    QCOMPARE(row.value(1).toDouble(), 0.5);
    QCOMPARE(row.value(2).toDouble(), 0.5);
    QCOMPARE(row.value(3).toInt(), 0);
    DbQuery caption = scratch.db().query(QStringLiteral("SELECT HID, Cap0, Cap1, Cap2, Cap3, Cap5 FROM Caption"));
    QVERIFY(caption.next());
    QCOMPARE(caption.value(0).toInt(), 1);
    QCOMPARE(caption.text(1), QStringLiteral("Kirana Stores"));
    QCOMPARE(caption.text(2), QStringLiteral("Code"));
    QCOMPARE(caption.text(3), QStringLiteral("Item"));
    QCOMPARE(caption.text(4), QString());
    QCOMPARE(caption.text(5), QString());
    QCOMPARE(scratch.db().scalar(QStringLiteral("SELECT COUNT(*) FROM gRep")).toInt(), 2);
    QCOMPARE(m_w->ui().reports().size(), 1);
    const QStringList page = m_w->ui().reports().first().report.texts(0);
    for (const char* text : {"Kirana Stores", "Code", "Item", "T1", "Tea", "S1", "Sugar"})
        QVERIFY2(page.contains(QString::fromLatin1(text)), qPrintable(page.join(u'|')));
    QVERIFY(s.LocalConnection.isOpen());
    // The second preview uses the row the first one made.
    w().Cmd_Click(2);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM PrnSetup WHERE RepName = 'Accounts_All'")), 1);
}

void TestFrmSetupExport::configurationSetWithItsLines_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("stages");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QStringList>("rows");  // SNo|Particular|RF_Code|Grp1|Grp2|Grp3|Grp4

    QTest::newRow("bill sundries") << "ConfigBillSundry" << false << 2 << QStringList{"1||31|0|0|0|0", "2||32|0|0|0|0"};
    QTest::newRow("raw-material categories") << "ConfigRMCategory" << false << 2
                                             << QStringList{"1|Cloth|31|0|0|0|0", "2|Thread|32|0|0|0|0"};
    QTest::newRow("production, with stages")
        << "ConfigProduction" << true << 2 << QStringList{"1|Cloth|0|{g1}|0|{g2}|{st}", "2|Thread|0|0|0|0|0"};
    QTest::newRow("production, stages off") << "ConfigProduction" << false << 2
                                            << QStringList{"1|Cloth|0|{g1}|0|{g2}|0", "2|Thread|0|0|0|0|0"};
    QTest::newRow("no lines") << "ConfigBillSundry" << false << 0 << QStringList{};
}

void TestFrmSetupExport::configurationSetWithItsLines()
{
    QFETCH(QString, kind);
    QFETCH(bool, stages);
    QFETCH(int, lines);
    QFETCH(QStringList, rows);
    const Db& db = m_w->db();
    db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField) VALUES ('Stock Groups', 'Fabric', 'SGF'), "
                           "('Stock Groups', 'Trims', 'SGT'), ('-9', 'Cutting', 'ST1')"));
    const auto ref = [&](const char* name) {
        const QString sql = QStringLiteral("SELECT Ref_ID FROM Reference WHERE Particular = ?");
        return QString::number(m_w->count(sql, {QString::fromLatin1(name)}));
    };
    // An old set with a line that the save replaces.
    db.exec(QStringLiteral("INSERT INTO BSSet (BSSetName, CodeNo) VALUES ('Old', 2)"));
    const int old = m_w->count(QStringLiteral("SELECT BSSetID FROM BSSet WHERE BSSetName = 'Old'"));
    db.exec(QStringLiteral("INSERT INTO BSSetDet (BSSetID, SNo, Particular) VALUES (?, 1, 'gone')"), {old});
    m_w->session.ProdStages = stages;
    m_w->grant(kMenu, QStringLiteral("YYYYY"));
    m_w->open(QStringLiteral("ConfigBillSundry"), QStringLiteral("Config"), kind, kMenu);
    FrmSetup& f = w();
    f.Mode = FrmSetup::PageMode::Edit;
    f.txtSet(1).Text = QStringLiteral(" Summer set ");
    Grid& g = f.CMSF[0].grid;
    g.setTag(kind);
    g.setCols(6);
    g.setRows(lines + 2);
    g.setRowData(0, old);
    g.setColData(0, 2);
    const QStringList particulars{"Cloth", "Thread"};
    for (int r = 1; r <= lines; ++r) {
        g.setRowData(r, 30 + r);
        g.setTextMatrix(r, 1, particulars[r - 1]);
    }
    if (lines > 0) {
        g.setTextMatrix(1, 2, QStringLiteral("Fabric"));
        g.setTextMatrix(1, 4, QStringLiteral("Trims"));
        g.setTextMatrix(1, 5, QStringLiteral("Cutting"));
        g.setTextMatrix(2, 3, QStringLiteral("Unknown group"));
    }
    f.cmd(0).Set(Command::Save);
    f.Cmd_Click(0);
    QVERIFY(m_w->ui().messages().isEmpty());
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM BSSet WHERE BSSetID = ? AND BSSetName = 'Summer set' "
                                       "AND CodeNo = 2"),
                        {old}),
             1);
    DbQuery q = db.query(QStringLiteral("SELECT SNo, Particular, RF_Code, Grp1, Grp2, Grp3, Grp4 FROM BSSetDet "
                                        "WHERE BSSetID = ? ORDER BY SNo"),
                         {old});
    QStringList saved;
    while (q.next()) {
        QStringList row;
        for (int c = 0; c < 7; ++c)
            row << q.text(c);
        saved << row.join(u'|');
    }
    for (QString& r : rows)
        r.replace(QStringLiteral("{g1}"), ref("Fabric"))
            .replace(QStringLiteral("{g2}"), ref("Trims"))
            .replace(QStringLiteral("{st}"), ref("Cutting"));
    QCOMPARE(saved, rows);
    QVERIFY(!f.Cmd[0].Enabled);
    QCOMPARE(f.focusedControl(), QStringLiteral("CMSF(0)"));
    QVERIFY(m_w->session.DataUpdated);
}

void TestFrmSetupExport::itemsTakeTheBillOfTheirArticle_data()
{
    QTest::addColumn<bool>("matching");
    QTest::addColumn<Ui::Answer>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("linked");
    QTest::newRow("two items of one article") << true << Ui::Answer::Yes
                                              << QStringList{"Done.\r\nNo. of Records updated: 2"} << 2;
    QTest::newRow("not confirmed") << true << Ui::Answer::No << QStringList{} << 0;
    QTest::newRow("no article matches") << false << Ui::Answer::Yes << QStringList{"No Record Match to Update"} << 0;
}

void TestFrmSetupExport::itemsTakeTheBillOfTheirArticle()
{
    QFETCH(bool, matching);
    QFETCH(Ui::Answer, answer);
    QFETCH(QStringList, messages);
    QFETCH(int, linked);
    const Db& db = m_w->db();
    db.exec(QStringLiteral("INSERT INTO BoM (BoMName) VALUES ('Shirt A1')"));
    const QString article = matching ? QStringLiteral("shirt a1") : QStringLiteral("Trouser");
    db.exec(QStringLiteral("UPDATE Items SET Article = ?"), {article});
    m_w->grant(kMenu, QStringLiteral("YYYYY"));
    m_w->open(QStringLiteral("BOM"), QStringLiteral("Bill of Material"), QString(), kMenu);
    w().cmd(1).Set(Command::UpdateItemForBoM);
    m_w->ui().answer(answer);
    w().Cmd_Click(1);
    QCOMPARE(m_w->ui().questions(),
             QStringList{"Please Note: All Items having 'Article Name' match with 'BoM Name' will be updated.\r\n"
                         "Are you sure to update Item's BoM?"});
    QCOMPARE(m_w->ui().questionDefaults(), QList<Ui::Answer>{Ui::Answer::No});
    QCOMPARE(m_w->ui().messages(), messages);
    QCOMPARE(m_w->count(QStringLiteral("SELECT COUNT(*) FROM Items i INNER JOIN BoM b ON b.BoMID = i.BoMID")), linked);
    QVERIFY(!m_w->session.DataUpdated);
}

VELTO_DB_PAINT_TEST_MAIN(TestFrmSetupExport)
#include "tst_frmsetup_export.moc"
