#include "common/GridToRepTable.h"
#include "common/PrnSetupRow.h"
#include "common/ReportLaunch.h"
#include "core/Session.h"
#include "database/BuiltinSchema.h"
#include "database/SchemaUpgrader.h"
#include "platform/Grid.h"
#include "support/PdfText.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>

using namespace Modulemetro;

Q_DECLARE_METATYPE(PrnSetupRow)

namespace {

// A layout that prints the first cells of gRep under the company name.
const char* const kListLayout = R"(report "List"
paper A4
margins 10 10 10 10
data rows
  SELECT a1, a2 FROM gRep ORDER BY intr_link
end
data head
  SELECT Cap0 FROM Caption
end
band reportheader height 10
  field 0 0 full 8 head.Cap0 bold
end
band detail height 6
  field 0 0 80 6 a1
  field 80 0 40 6 a2 align right
end
band reportfooter height 6
  text 80 0 40 6 "{sum(a2)}" decimals 2 grouped align right
end
)";

} // namespace

// Printouts made from layout files in the reports folder and the scratch file, on both engines.
class TestReportLaunch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusalsShowTheirMessages_data();
    void refusalsShowTheirMessages();
    void emptyNameIsTakenFromTheRowAndHandedBack();
    void printSetupAppliesAsTheRowSays_data();
    void printSetupAppliesAsTheRowSays();
    void layoutErrorsAreShownWithTheirLine();
    void openedReportGoesToPreviewAndPrinter();
    void pdfIsWrittenIntoThePdfFolder();
    void pdfRefusals_data();
    void pdfRefusals();
    void pdfNeedsAFolderAndTheScratchFile();
    void reportGridPrintsToPdfInGridOrder();
    void wideReportGridPrintsEveryFigureWhole();

private:
    void writeLayout(const QString& name, const QByteArray& text);
    void fillList(const QList<QPair<QString, QString>>& rows);

    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<QTemporaryDir> m_dir;
    Session m_session;
    ScriptedUi m_ui;
};

void TestReportLaunch::init()
{
    m_db = std::make_unique<TestDatabase>();
    SchemaUpgrader(m_db->db(), BuiltinSchema::database(SchemaModel::DatabaseKind::Scratch)).apply();
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = Session();
    m_session.LocalConnection = m_db->db();
    m_session.ReportsFolder = m_dir->filePath(QStringLiteral("Reports"));
    m_session.PdfFolder = m_dir->filePath(QStringLiteral("Pdf"));
    QDir().mkpath(m_session.ReportsFolder);
    writeLayout(QStringLiteral("List.vrl"), kListLayout);
    m_ui.clear();
}

void TestReportLaunch::cleanup()
{
    m_session = Session();
    m_db.reset();
    m_dir.reset();
}

void TestReportLaunch::writeLayout(const QString& name, const QByteArray& text)
{
    QFile f(QDir(m_session.ReportsFolder).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void TestReportLaunch::fillList(const QList<QPair<QString, QString>>& rows)
{
    m_db->db().exec(QStringLiteral("UPDATE Caption SET Cap0 = ?"), {QStringLiteral("Shree Traders")});
    int serial = 1;
    for (const auto& [name, amount] : rows)
        m_db->db().exec(QStringLiteral("INSERT INTO gRep (intr_link, a1, a2) VALUES (?, ?, ?)"),
                        {serial++, name, amount});
}

void TestReportLaunch::refusalsShowTheirMessages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    const QString invalid = QStringLiteral("Invalid Report file!");
    const QString missing = QStringLiteral("Report file doesn't exist!");
    auto outside = [](const QString& n) {
        return QStringLiteral("Invalid Report file!\nThe name %1 leads outside the reports folder.").arg(n);
    };
    QTest::newRow("three characters") << "abc" << invalid << "";
    QTest::newRow("missing file") << "\\Nothing.rpt" << missing << "\\Nothing.rpt";
    QTest::newRow("up and out") << "\\..\\Secret.rpt" << outside("\\..\\Secret.rpt") << "\\..\\Secret.rpt";
    QTest::newRow("up inside a name") << "Sub/../../x.rpt" << outside("Sub/../../x.rpt") << "Sub/../../x.rpt";
    QTest::newRow("absolute path") << "//etc/List.rpt" << outside("//etc/List.rpt") << "//etc/List.rpt";
    QTest::newRow("drive") << "C:\\List.rpt" << outside("C:\\List.rpt") << "C:\\List.rpt";
}

void TestReportLaunch::refusalsShowTheirMessages()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, title);
    // A file of that very name would be found if the name were taken as it stands.
    writeLayout(QStringLiteral("abc"), kListLayout);
    ReportDocument report;
    QVERIFY(!OpenCrystalRep(PrnSetupRow(), name, false, m_session, m_ui, report));
    QCOMPARE(m_ui.messages(), QStringList(message));
    QCOMPARE(m_ui.shown().front().icon, Ui::Icon::Information);
    QCOMPARE(m_ui.shown().front().title, title);
    QCOMPARE(report.pageCount(), 0);
    QCOMPARE(m_ui.busyDepth(), 0);
}

void TestReportLaunch::emptyNameIsTakenFromTheRowAndHandedBack()
{
    fillList({{QStringLiteral("Rice"), QStringLiteral("100")}});
    PrnSetupRow row;
    row.Rep = QStringLiteral("\\List.rpt");
    QString name;
    ReportDocument report;
    QVERIFY(OpenCrystalRep(row, name, false, m_session, m_ui, report));
    QCOMPARE(name, QStringLiteral("\\List.rpt"));
    QCOMPARE(m_ui.messages(), QStringList());
    QCOMPARE(report.pageCount(), 1);
    QCOMPARE(report.texts(0), QStringList({"Shree Traders", "Rice", "100", "100.00"}));
}

void TestReportLaunch::printSetupAppliesAsTheRowSays_data()
{
    QTest::addColumn<bool>("marginsOnly");
    QTest::addColumn<bool>("defaultRep");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QMarginsF>("margins");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QStringList>("printers");
    const QMarginsF layoutMargins(10, 10, 10, 10);
    const int a4 = QPageSize::A4;
    QTest::newRow("own printer, no left margin: nothing changes")
        << false << true << 0.0 << 2.0 << "11" << layoutMargins << a4 << QStringList();
    QTest::newRow("own printer: margins only")
        << false << true << 1.5 << 2.0 << "11" << QMarginsF(15, 20, 10, 10) << a4 << QStringList();
    QTest::newRow("margins-only switch wins over the row")
        << true << false << 1.5 << 0.5 << "11" << QMarginsF(15, 5, 10, 10) << a4 << QStringList();
    QTest::newRow("row's printer: margins even when 0, paper by number")
        << false << false << 0.0 << 2.0 << "11" << QMarginsF(0, 20, 10, 10) << int(QPageSize::A5)
        << QStringList({"Office Laser"});
    QTest::newRow("row's printer: paper 0 keeps the layout's")
        << false << false << 1.0 << 1.0 << "0" << QMarginsF(10, 10, 10, 10) << a4 << QStringList({"Office Laser"});
    QTest::newRow("row's printer: unknown paper number keeps the layout's")
        << false << false << 1.0 << 1.0 << "9999" << QMarginsF(10, 10, 10, 10) << a4 << QStringList({"Office Laser"});
}

void TestReportLaunch::printSetupAppliesAsTheRowSays()
{
    QFETCH(bool, marginsOnly);
    QFETCH(bool, defaultRep);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(QString, paper);
    QFETCH(QMarginsF, margins);
    QFETCH(int, pageSize);
    QFETCH(QStringList, printers);
    PrnSetupRow row;
    row.Rep = QStringLiteral("\\List.rpt");
    row.DefaultRep = defaultRep;
    row.LeftMargin = left;
    row.TopMargin = top;
    row.PaperSz = paper;
    row.PrnName = QStringLiteral("Office Laser");
    QString name;
    ReportDocument report;
    QVERIFY(OpenCrystalRep(row, name, marginsOnly, m_session, m_ui, report));
    QCOMPARE(report.page.marginsMm, margins);
    QCOMPARE(int(report.page.pageSize.id()), pageSize);
    QCOMPARE(report.page.printers, printers);
}

void TestReportLaunch::layoutErrorsAreShownWithTheirLine()
{
    writeLayout(QStringLiteral("Broken.vrl"), "data rows\n  SELECT a1 FROM gRep\nend\nband detail height 5\n"
                                              "  field 0 0 50 5 a9\nend\n");
    ReportDocument report;
    QString name = QStringLiteral("\\List.rpt");
    QVERIFY(OpenCrystalRep(PrnSetupRow(), name, false, m_session, m_ui, report));
    name = QStringLiteral("\\Broken.rpt");
    QVERIFY(!OpenCrystalRep(PrnSetupRow(), name, false, m_session, m_ui, report));
    QCOMPARE(m_ui.messages(), QStringList(QStringLiteral("Broken.vrl, line 5: the data \"rows\" has no column \"a9\"")));
    QCOMPARE(m_ui.shown().front().icon, Ui::Icon::Exclamation);
    // The list made before is not left to be printed in the broken one's place.
    QCOMPARE(report.pageCount(), 0);

    writeLayout(QStringLiteral("Broken.vrl"), "data rows\n  SELECT nothing FROM NoTable\nend\n");
    m_ui.clear();
    QVERIFY(!OpenCrystalRep(PrnSetupRow(), name, false, m_session, m_ui, report));
    QVERIFY2(m_ui.lastMessage().startsWith(QStringLiteral("The data of the report cannot be read: ")),
             qPrintable(m_ui.lastMessage()));
}

void TestReportLaunch::openedReportGoesToPreviewAndPrinter()
{
    fillList({{QStringLiteral("Rice"), QStringLiteral("1,200.50")}, {QStringLiteral("Salt"), QStringLiteral("25")}});
    PrnSetupRow row;
    row.Rep = QStringLiteral("\\List.rpt");
    QString name;
    ReportDocument report;
    QVERIFY(OpenCrystalRep(row, name, true, m_session, m_ui, report));
    Ui& ui = m_ui;  // forms reach it as a Ui, with its default title
    QVERIFY(ui.PreviewReport(report));
    QVERIFY(ui.PrintReport(report));
    QCOMPARE(m_ui.reports().size(), 2);
    QCOMPARE(m_ui.reports()[0].kind, ScriptedUi::Kind::Preview);
    QCOMPARE(m_ui.reports()[0].title, QStringLiteral("Preview"));
    QCOMPARE(m_ui.reports()[1].kind, ScriptedUi::Kind::Print);
    QCOMPARE(m_ui.reports()[1].report.texts(0).last(), QStringLiteral("1,225.50"));
}

void TestReportLaunch::pdfIsWrittenIntoThePdfFolder()
{
    fillList({{QStringLiteral("Rice"), QStringLiteral("100")}, {QStringLiteral("Salt"), QStringLiteral("25.5")}});
    QVERIFY(!QDir(m_session.PdfFolder).exists());
    const QString path = ExportRepPDF(m_session.ReportsFolder + QStringLiteral("\\") + QStringLiteral("\\List.rpt"),
                                      QStringLiteral("List240401 101500.pdf"), 0, QString(), m_session, m_ui);
    QCOMPARE(m_ui.messages(), QStringList());
    QCOMPARE(path, QDir(m_session.PdfFolder).filePath(QStringLiteral("List240401 101500.pdf")));
    QCOMPARE(PdfText::lines(PdfText::read(path)),
             QStringList({"Shree Traders", "Rice 100", "Salt 25.5", "125.50"}));

    // A folder of the caller's own is used as it is.
    const QString own = m_dir->filePath(QStringLiteral("Mail/Out"));
    QCOMPARE(ExportRepPDF(QDir(m_session.ReportsFolder).filePath(QStringLiteral("List.vrl")),
                          QStringLiteral("x.pdf"), 0, own, m_session, m_ui),
             QDir(own).filePath(QStringLiteral("x.pdf")));
}

void TestReportLaunch::pdfRefusals_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing report") << "Gone.rpt" << "a.pdf" << "" << "Report file doesn't exist: %R/Gone.rpt";
    QTest::newRow("report outside the folder") << "../List.vrl" << "a.pdf" << ""
                                               << "The report file %R/../List.vrl is not in the reports folder.";
    QTest::newRow("pdf name with a folder") << "List.vrl" << "../a.pdf" << ""
                                            << "\"../a.pdf\" is not a name for a PDF file.";
    QTest::newRow("folder that cannot be made") << "List.vrl" << "a.pdf" << "%D/blocker/sub"
                                                << "The folder %D/blocker/sub cannot be made.";
    QTest::newRow("pdf file that cannot be written") << "List.vrl" << "taken.pdf" << ""
                                                     << "The PDF file %P/taken.pdf cannot be written: ";
    QTest::newRow("layout that does not parse") << "Bad.vrl" << "a.pdf" << ""
                                                << "Bad.vrl, line 1: \"bands\" is not a keyword of a layout (report, "
                                                   "paper, orientation, margins, font, printer, data, detail, table, band)";
}

void TestReportLaunch::pdfRefusals()
{
    QFETCH(QString, report);
    QFETCH(QString, pdf);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    writeLayout(QStringLiteral("Bad.vrl"), "bands\n");
    QDir().mkpath(QDir(m_session.PdfFolder).filePath(QStringLiteral("taken.pdf")));  // a folder in the way
    QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto expand = [&](QString s) {
        return s.replace(QStringLiteral("%R"), m_session.ReportsFolder)
            .replace(QStringLiteral("%D"), m_dir->path())
            .replace(QStringLiteral("%P"), m_session.PdfFolder);
    };
    const QString path = ExportRepPDF(expand(QStringLiteral("%R/") + report), pdf, 0, expand(folder), m_session, m_ui);
    QCOMPARE(path, QString());
    QCOMPARE(m_ui.messages().size(), 1);
    // The system's own reason may follow a message that ends in ": ".
    if (message.endsWith(QStringLiteral(": ")))
        QVERIFY2(m_ui.lastMessage().startsWith(expand(message)), qPrintable(m_ui.lastMessage()));
    else
        QCOMPARE(m_ui.lastMessage(), expand(message));
    QCOMPARE(m_ui.shown().front().icon, Ui::Icon::None);
    QCOMPARE(QDir(m_session.PdfFolder).entryList(QDir::Files), QStringList());
}

void TestReportLaunch::pdfNeedsAFolderAndTheScratchFile()
{
    const QString report = QDir(m_session.ReportsFolder).filePath(QStringLiteral("List.vrl"));
    m_session.PdfFolder.clear();
    QCOMPARE(ExportRepPDF(report, QStringLiteral("a.pdf"), 0, QString(), m_session, m_ui), QString());
    m_session.PdfFolder = m_dir->filePath(QStringLiteral("Pdf"));
    m_session.LocalConnection = Db();
    m_session.RepDataFile = m_dir->filePath(QStringLiteral("gone.db"));
    QCOMPARE(ExportRepPDF(report, QStringLiteral("a.pdf"), 0, QString(), m_session, m_ui), QString());
    QCOMPARE(m_ui.messages(),
             QStringList({QStringLiteral("No folder is set for PDF files."),
                          QStringLiteral("The data of the report cannot be read: -1 : The session's scratch file %1 is "
                                         "missing.").arg(m_session.RepDataFile)}));
    QVERIFY(!QFile::exists(m_session.RepDataFile));
    QCOMPARE(QDir(m_session.PdfFolder).entryList(QDir::Files), QStringList());
}

// The grid print end to end: what a report grid shows is copied into the scratch file and
// printed by the shipped layout, and the PDF says it in the grid's order.
void TestReportLaunch::reportGridPrintsToPdfInGridOrder()
{
    m_session.ReportsFolder = QStringLiteral(VELTO_REPORTS_DIR);
    Grid grid;
    grid.setTag(QStringLiteral("DspStockSummary"));
    grid.setFixedCols(0);
    grid.setCols(5);
    grid.setRows(1);
    const QStringList headings = {"Particulars", "Unit", "Hidden", "Qty", "Amount"};
    for (int c = 0; c < headings.size(); ++c)
        grid.setTextMatrix(0, c, headings[c]);
    grid.setColWidth(2, 0);
    const int rows = 130;
    for (int r = 1; r <= rows; ++r)
        grid.AddItem(QStringLiteral("Item %1\tPcs\tx\t%2\t%3.00").arg(r).arg(r * 3).arg(r * 250));
    grid.AddItem(QStringLiteral("Total\t\t\t%1\t%2.00").arg(3 * rows * (rows + 1) / 2).arg(250 * rows * (rows + 1) / 2));

    QVERIFY(MSF_ToRepTable(grid, QStringLiteral("grep"), -1, -1, m_session, m_ui));
    // What the report window writes as the heading row of the print.
    m_db->db().exec(QStringLiteral("UPDATE Caption SET Cap0 = ?, Cap1 = ?, Cap2 = ?, Cap3 = ?, Cap4 = ?, Cap5 = ?, Cap6 = ?"),
                    {QStringLiteral("Shree Traders"), QStringLiteral("Stock Summary"),
                     QStringLiteral("01/04/2024 to 31/03/2025"), QStringLiteral("Particulars"), QStringLiteral("Unit"),
                     QStringLiteral("Qty"), QStringLiteral("Amount")});
    const QString pdf = ExportRepPDF(m_session.ReportsFolder + QStringLiteral("\\GridPrint.rpt"),
                                     QStringLiteral("StockSummary.pdf"), 0, QString(), m_session, m_ui);
    QCOMPARE(m_ui.messages(), QStringList());
    QVERIFY(!pdf.isEmpty());

    const int pages = PdfText::pageCount(pdf);
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    QStringList expected;
    for (int r = 1; r <= rows; ++r)
        expected << QStringLiteral("Item %1 Pcs %2 %3.00").arg(r).arg(r * 3).arg(r * 250);
    expected << QStringLiteral("Total %1 %2.00").arg(3 * rows * (rows + 1) / 2).arg(250 * rows * (rows + 1) / 2);

    QStringList printed;
    for (int p = 1; p <= pages; ++p) {
        const QStringList lines = PdfText::lines(PdfText::read(pdf, p));
        QVERIFY(lines.size() > 3);
        int first = 0;
        if (p == 1) {
            QCOMPARE(lines.mid(0, 3), QStringList({"Shree Traders", "Stock Summary", "01/04/2024 to 31/03/2025"}));
            first = 3;
        }
        QCOMPARE(lines[first], QStringLiteral("Particulars Unit Qty Amount"));
        QCOMPARE(lines.last(), QStringLiteral("Stock Summary Page %1 of %2").arg(p).arg(pages));
        printed << lines.mid(first + 1, lines.size() - first - 2);
    }
    QCOMPARE(printed, expected);
}

// Fifteen columns do not fit across a portrait page: the names give way, the figures never.
void TestReportLaunch::wideReportGridPrintsEveryFigureWhole()
{
    m_session.ReportsFolder = QStringLiteral(VELTO_REPORTS_DIR);
    const QStringList months = {"Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan", "Feb", "Mar"};
    const QStringList headings = QStringList{"Particulars", "Opening"} + months + QStringList{"Closing"};
    Grid grid;
    grid.setTag(QStringLiteral("MonthlySummary"));
    grid.setFixedCols(0);
    grid.setCols(int(headings.size()));
    grid.setRows(1);
    for (int c = 0; c < headings.size(); ++c)
        grid.setTextMatrix(0, c, headings[c]);
    QList<QStringList> figures;
    for (int r = 1; r <= 12; ++r) {
        QStringList row;
        for (int c = 1; c < headings.size(); ++c)
            row << QStringLiteral("7,919,%1.%2").arg(100 + 37 * r + c).arg(c % 10 * 11, 2, 10, QLatin1Char('0'));
        figures << row;
        grid.AddItem(QStringLiteral("Shree Ganesh Textile Mills Private Limited, Surat %1\t").arg(r) + row.join(QLatin1Char('\t')));
    }
    QVERIFY(MSF_ToRepTable(grid, QStringLiteral("grep"), -1, -1, m_session, m_ui));
    QStringList captions = {QStringLiteral("Shree Traders"), QStringLiteral("Monthly Summary"), QStringLiteral("2024-25")};
    captions << headings;
    QString assignments;
    for (int c = 0; c < captions.size(); ++c)
        assignments += QStringLiteral("%1Cap%2 = ?").arg(c ? QStringLiteral(", ") : QString()).arg(c);
    QVariantList values(captions.begin(), captions.end());
    m_db->db().exec(QStringLiteral("UPDATE Caption SET ") + assignments, values);

    const QString pdf = ExportRepPDF(m_session.ReportsFolder + QStringLiteral("\\GridPrint.rpt"),
                                     QStringLiteral("MonthlySummary.pdf"), 0, QString(), m_session, m_ui);
    QCOMPARE(m_ui.messages(), QStringList());
    QCOMPARE(PdfText::pageCount(pdf), 1);
    // Turned to landscape: the page is wider than it is high.
    const QSizeF page = PdfText::pageSize(pdf);
    QVERIFY2(page.width() > page.height(), qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    const QStringList lines = PdfText::lines(PdfText::read(pdf));
    QCOMPARE(lines.mid(0, 4), QStringList({"Shree Traders", "Monthly Summary", "2024-25", headings.join(QLatin1Char(' '))}));
    for (int r = 1; r <= figures.size(); ++r) {
        const QString line = lines.value(3 + r);
        QVERIFY2(line.endsWith(QLatin1Char(' ') + figures[r - 1].join(QLatin1Char(' '))), qPrintable(line));
    }
}

VELTO_DB_PAINT_TEST_MAIN(TestReportLaunch)
#include "tst_reportlaunch.moc"
