#include "common/ExportFiles.h"
#include "common/GridExcelExport.h"
#include "core/Session.h"
#include "support/PdfText.h"
#include "support/ScriptedUi.h"
#include "support/TestLibreOffice.h"
#include "support/TestMain.h"
#include "support/TestWorkbook.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace Modulemetro;
using namespace TestWorkbook;

// The grid export to Excel, in its current and its older form: where the workbook goes,
// what lands in which cell, and what the user is told.
class TestGridExcelExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void exportFolderFromPathConfig_data();
    void exportFolderFromPathConfig();
    void fileNameStaysInItsFolder_data();
    void fileNameStaysInItsFolder();
    void libreOfficeShowsTheGrid();
    void lakhGroupingShownForEverySizeAndSign();
    void columnsShowWhatTheyHold();
    void dateColumnsKeepFourDigitYears_data();
    void dateColumnsKeepFourDigitYears();
    void hiddenSizesDifferBetweenTheExports();
    void phoneColumnStaysText();
    void picturesStayInTheItemsFolder();
    void fileInUseIsReportedAndNothingWritten();
    void olderExportLeavesAReadOnlyScratchCopy();

private:
    QString exportNew(const Grid& grid, const QString& title = {}, QString fileName = {}, bool pictures = false,
                      const Grid* append = nullptr);
    std::unique_ptr<QTemporaryDir> m_dir;
    Session m_session;
    ScriptedUi m_ui;
    QObject m_owner;
};

void TestGridExcelExport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = Session{};
    m_session.DataFolder = m_dir->filePath(QStringLiteral("data"));
    m_session.NewExcelExport = 2;
    QDir().mkpath(m_session.DataFolder);
    m_ui.clear();
}

QString TestGridExcelExport::exportNew(const Grid& grid, const QString& title, QString fileName, bool pictures,
                                       const Grid* append)
{
    m_ui.answer(Ui::Answer::No);
    MSF_ExportExcel(m_session, m_ui, grid, title, fileName, pictures, append != nullptr, append);
    return fileName;
}

void TestGridExcelExport::exportFolderFromPathConfig_data()
{
    QTest::addColumn<QByteArray>("pathConfig");
    QTest::addColumn<QString>("folder");
    QTest::newRow("XLS line") << QByteArray("DBT=LOCALDB\r\nXLS=D:\\Exports \r\nLBL=x\r\n") << "D:\\Exports";
    QTest::newRow("any case, last one wins") << QByteArray("xls=/a\nXls:/srv/exports\n") << "/srv/exports";
    QTest::newRow("three characters are no setting") << QByteArray("XLS\r\n") << "";
    QTest::newRow("none") << QByteArray("DBT=LOCALDB\r\n") << "";
}

void TestGridExcelExport::exportFolderFromPathConfig()
{
    QFETCH(QByteArray, pathConfig);
    QFETCH(QString, folder);
    const QString path = m_dir->filePath(QStringLiteral("path.config"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(pathConfig);
    f.close();
    QCOMPARE(ExportFiles::xlsFolderFromPathConfig(path), folder);
    QCOMPARE(ExportFiles::xlsFolderFromPathConfig(m_dir->filePath(QStringLiteral("missing.config"))), QString());
}

void TestGridExcelExport::fileNameStaysInItsFolder_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("xlsFolder");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");  // relative to the temporary folder
    QTest::newRow("tag in the data folder") << "SaleSummary" << false << "" << "data/SaleSummary.xlsx";
    QTest::newRow("no tag") << "" << false << "" << "data/EXLvelto.xlsx";
    QTest::newRow("XlsFolder set") << "SaleSummary" << true << "" << "xls/SaleSummary.xlsx";
    QTest::newRow("tag with folder steps") << "../../Ledger" << false << "" << "data/.._.._Ledger.xlsx";
    QTest::newRow("given .xls name") << "SaleSummary" << false << "mine/Report.xls" << "mine/Report.xlsx";
}

void TestGridExcelExport::fileNameStaysInItsFolder()
{
    QFETCH(QString, tag);
    QFETCH(bool, xlsFolder);
    QFETCH(QString, given);
    QFETCH(QString, expected);
    if (xlsFolder) {
        m_session.XlsFolder = m_dir->filePath(QStringLiteral("xls"));
        QDir().mkpath(m_session.XlsFolder);
    }
    QDir().mkpath(m_dir->filePath(QStringLiteral("mine")));
    Grid* g = gridOf(&m_owner, {{"Item", "Qty"}, {"Tea", "5"}}, tag);
    const QString written = exportNew(*g, {}, given.isEmpty() ? QString() : m_dir->filePath(given));
    QCOMPARE(written, m_dir->filePath(expected));
    QCOMPARE(cellsOf(written), (Rows{{}, {}, {"Item", "Qty"}, {"Tea", "5"}}));
    QCOMPARE(m_ui.questions(), QStringList{"Data Exported to Excel..\nDo you want to Open?"});
    QCOMPARE(m_ui.opened(), QStringList());
}

void TestGridExcelExport::libreOfficeShowsTheGrid()
{
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    Grid* g = gridOf(&m_owner, {{"Vouch Date", "Particulars", "hidden", "Amount", "Mobile", "Note"},
                                {"31/03/2024", "Tea, green", "x", "1,23,456.50", "09876543210", "=SUM(A1:A9)"},
                                {"hidden row", "", "", "", "", ""},
                                {"Opening", "Sugar \"S30\"", "x", "1,234.50", "", "(12)"},
                                {"15/08/47", "Rice", "x", "-2,500.00", "", "007"},
                                {"31/02/2024", "Dal", "x", "12.50", "", "123456789012"}});
    g->setColWidth(2, 0);
    g->setRowHeight(2, 0);
    Grid* extra = gridOf(&m_owner, {{"Summary", "ignored"}, {"Total", "1,37,191.00"}});
    m_ui.answer(Ui::Answer::Yes);
    QString fileName;
    MSF_ExportExcel(m_session, m_ui, *g, QStringLiteral("Day Book    01/04/2023 to 31/03/2024"), fileName, false,
                    true, extra);
    QCOMPARE(m_ui.opened(), QStringList{fileName});

    QString error;
    const Rows shown = TestLibreOffice::shownCells(fileName, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(shown, (Rows{{"Day Book    01/04/2023 to 31/03/2024"},
                          {},
                          {"Vouch Date", "Particulars", "Amount", "Mobile", "Note"},
                          {"31/03/2024", "Tea, green", "1,23,456.50", "09876543210", "=SUM(A1:A9)"},
                          {"Opening", "Sugar \"S30\"", "1,234.50", "", "(12)"},
                          {"15/08/1947", "Rice", "-2,500.00", "", "007"},
                          {"31/02/2024", "Dal", "12.50", "", "123456789012"},
                          {},
                          {},
                          {},
                          {"Summary"},  // six grid rows, hidden one counted: A11
                          {"Total", "1,37,191.00"}}));
    QVERIFY(isText(fileName, QStringLiteral("D4")));   // the phone number
    QVERIFY(isText(fileName, QStringLiteral("E4")));   // never a formula
    QVERIFY(!isText(fileName, QStringLiteral("C4")));  // the amount is a number
}

void TestGridExcelExport::lakhGroupingShownForEverySizeAndSign()
{
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    const QStringList amounts{"5.00",           "-5.00",          "99,999.00",         "-99,999.00",
                              "1,00,000",       "-1,23,456.50",   "12,34,567.50",      "-12,34,567.50",
                              "2,24,01,616.00", "22,40,16,16,000.00", "-22,40,16,16,000.00",
                              "-9,99,99,99,99,999.99"};
    Rows rows{{"Amount"}};
    for (const QString& a : amounts)
        rows.append({a});
    const QString path = exportNew(*gridOf(&m_owner, rows), {}, m_dir->filePath(QStringLiteral("lakh.xlsx")));

    QString error;
    const Rows shown = TestLibreOffice::shownCells(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (int i = 0; i < amounts.size(); ++i) {
        QCOMPARE(shown.value(3 + i), QStringList{amounts[i]});
        QVERIFY(!isText(path, QStringLiteral("A%1").arg(4 + i)));
    }
}

void TestGridExcelExport::columnsShowWhatTheyHold()
{
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    Grid* g = gridOf(&m_owner, {{"Party", "Amount", "Date", "Code"},
                                {"MEHTA RAO AND SONS TRADING COMPANY", "12,34,567.50", "31/03/2024", "T1"},
                                {"Mehta Rao and Sons Trading Company", "-1,23,456.50", "", ""}});
    g->setColWidth(3, 3000);  // wider on screen than its texts need
    const QString path = exportNew(*g, {}, m_dir->filePath(QStringLiteral("widths.xlsx")));

    QTemporaryDir out;
    QString error;
    const QString pdf = TestLibreOffice::convert(path, QStringLiteral("pdf"), out.path(), error);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));
    const QString shown = PdfText::lines(PdfText::read(pdf)).join(u'\n');
    QVERIFY2(shown.contains(QStringLiteral("MEHTA RAO AND SONS TRADING COMPANY 12,34,567.50 31/03/2024\n")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Mehta Rao and Sons Trading Company -1,23,456.50\n")), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("###")), qPrintable(shown));

    const QString sheet = QString::fromUtf8(part(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    const QRegularExpressionMatch code = QRegularExpression(QStringLiteral("<col min=\"4\" max=\"4\" width=\"([0-9.]+)\"")).match(sheet);
    QVERIFY2(code.captured(1).toDouble() >= 27, qPrintable(sheet));  // 3000 twips are 200 pixels
}

void TestGridExcelExport::dateColumnsKeepFourDigitYears_data()
{
    QTest::addColumn<int>("newExcelExport");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("converted");
    const QStringList four{"Date", "Due On", "Order Date", "Log Date"};
    QTest::newRow("current: first, second and last of four")
        << 2 << four << QStringList{"05/04/2024", "05/04/2024", "05-04-24", "05/04/2024"};
    QTest::newRow("older: first and last of four") << 0 << four << QStringList{"05/04/2024", "05-04-24", "05-04-24", "05/04/2024"};
    QTest::newRow("older: first and third of three")
        << 0 << QStringList{"DATE", "VOUCH DATE", "due on"} << QStringList{"05/04/2024", "05-04-24", "05/04/2024"};
    QTest::newRow("headers compared whole") << 2 << QStringList{" Date", "Dates", "Bill Date"}
                                            << QStringList{"05-04-24", "05-04-24", "05-04-24"};
}

void TestGridExcelExport::dateColumnsKeepFourDigitYears()
{
    QFETCH(int, newExcelExport);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, converted);
    m_session.NewExcelExport = newExcelExport;
    Grid* g = gridOf(&m_owner, {headers, QStringList(headers.size(), QStringLiteral("05-04-24"))});
    if (newExcelExport)
        m_ui.answer(Ui::Answer::No);
    QString fileName = m_dir->filePath(QStringLiteral("dates.xlsx"));
    MSF_ExportExcel(m_session, m_ui, *g, {}, fileName, false, false, nullptr);
    QCOMPARE(cellsOf(fileName).value(3), converted);
}

void TestGridExcelExport::hiddenSizesDifferBetweenTheExports()
{
    Grid* g = gridOf(&m_owner, {{"A", "B", "C"}, {"1", "2", "3"}, {"4", "5", "6"}});
    g->setColWidth(1, 15);
    g->setRowHeight(1, 30);
    const QString current = exportNew(*g, {}, m_dir->filePath(QStringLiteral("current.xlsx")));
    QCOMPARE(cellsOf(current), (Rows{{}, {}, {"A", "C"}, {"4", "6"}}));

    m_session.NewExcelExport = 0;
    QString older = m_dir->filePath(QStringLiteral("older.xlsx"));
    MSF_ExportExcel(m_session, m_ui, *g, {}, older, false, false, nullptr);
    QCOMPARE(cellsOf(older), (Rows{{}, {}, {"A", "B", "C"}, {"1", "2", "3"}, {"4", "5", "6"}}));
}

void TestGridExcelExport::phoneColumnStaysText()
{
    Grid* g = gridOf(&m_owner, {{"Telephone", "Mobile", "Qty"}, {"9876543210", "9876543211", "9876543212"}});
    const QString current = exportNew(*g, {}, m_dir->filePath(QStringLiteral("current.xlsx")));
    QVERIFY(!isText(current, QStringLiteral("A4")));  // only the last phone column
    QVERIFY(isText(current, QStringLiteral("B4")));
    QVERIFY(!isText(current, QStringLiteral("C4")));

    m_session.NewExcelExport = 0;
    QString older = m_dir->filePath(QStringLiteral("older.xlsx"));
    MSF_ExportExcel(m_session, m_ui, *g, {}, older, false, false, nullptr);
    QVERIFY(!isText(older, QStringLiteral("B4")));
    QCOMPARE(cellsOf(older).value(3), (QStringList{"9876543210", "9876543211", "9876543212"}));
}

void TestGridExcelExport::picturesStayInTheItemsFolder()
{
    m_session.DocFolder = m_dir->filePath(QStringLiteral("docs"));
    const QString items = QDir(m_session.DocFolder).filePath(QStringLiteral("Items"));
    QDir().mkpath(items);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(QDir(items).filePath(QStringLiteral("Green Tea.jpg"))));
    QVERIFY(picture.save(QDir(items).filePath(QStringLiteral("Rice.jpeg"))));
    QVERIFY(picture.save(QDir(m_session.DocFolder).filePath(QStringLiteral("Secret.jpg"))));

    Grid* g = gridOf(&m_owner, {{"Sr", "Particulars", "Qty", "ItemID"},
                                {"1", " Green Tea ", "5", "7"},
                                {"2", "Green Tea", "1", "0"},
                                {"3", "../Secret", "2", "9"},
                                {"4", "Rice", "3", "11"}});
    const QString path = exportNew(*g, {}, m_dir->filePath(QStringLiteral("pictures.xlsx")), true);
    QCOMPARE(cellsOf(path).value(2), (QStringList{"Sr", "Particulars", "Qty", "ItemID"}));

    // Pictures in column E (after the four visible columns), on sheet rows 4 and 7.
    const QString drawing = QString::fromUtf8(part(path, QStringLiteral("xl/drawings/drawing1.xml")));
    const QRegularExpression anchor(QStringLiteral("<xdr:from><xdr:col>(\\d+)</xdr:col>.*?<xdr:row>(\\d+)</xdr:row>"));
    QStringList places;
    for (auto it = anchor.globalMatch(drawing); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        places.append(m.captured(1) + u',' + m.captured(2));
    }
    QCOMPARE(places, (QStringList{"4,3", "4,6"}));
    QVERIFY(drawing.contains(QStringLiteral("<xdr:twoCellAnchor>")));  // moves and sizes with its cell
    // 100 by 80 points (12700 EMU each), to the pixel.
    const QRegularExpression extent(QStringLiteral("cx=\"(\\d+)\" cy=\"(\\d+)\""));
    int extents = 0;
    for (auto it = extent.globalMatch(drawing); it.hasNext(); ++extents) {
        const QRegularExpressionMatch m = it.next();
        QVERIFY(qAbs(m.captured(1).toInt() - 1270000) < 9525);
        QVERIFY(qAbs(m.captured(2).toInt() - 1016000) < 9525);
    }
    QVERIFY(extents >= 2);
    const QString sheet = QString::fromUtf8(part(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    QVERIFY(sheet.contains(QStringLiteral("<row r=\"4\" spans=\"1:4\" ht=\"80\" customHeight=\"1\">")));
    QVERIFY(sheet.contains(QStringLiteral("<col min=\"5\" max=\"5\" width=\"20.7109375\"")));
}

void TestGridExcelExport::fileInUseIsReportedAndNothingWritten()
{
    const QString target = QDir(m_session.DataFolder).filePath(QStringLiteral("Stock.xlsx"));
    QVERIFY(QDir().mkpath(QDir(target).filePath(QStringLiteral("held"))));  // cannot be removed
    Grid* g = gridOf(&m_owner, {{"Item"}, {"Tea"}}, QStringLiteral("Stock"));
    QString fileName;
    MSF_ExportExcel(m_session, m_ui, *g, {}, fileName, false, false, nullptr);
    QCOMPARE(m_ui.shown().size(), 1);
    QVERIFY(m_ui.lastMessage().startsWith(QStringLiteral("Excel file is Active/Open, please close it and try again!\n")));
    QCOMPARE(m_ui.shown().first().icon, Ui::Icon::Information);
    QCOMPARE(QDir(m_session.DataFolder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestGridExcelExport::olderExportLeavesAReadOnlyScratchCopy()
{
    m_session.NewExcelExport = 0;
    Grid* g = gridOf(&m_owner, {{"Item", "Qty"}, {"Tea", "5"}});
    const QString scratch = QDir(m_session.DataFolder).filePath(QStringLiteral("Myfile0.xlsx"));
    for (int run = 0; run < 2; ++run) {  // the second run replaces the read-only copy
        m_ui.clear();
        QString fileName;
        MSF_ExportExcel(m_session, m_ui, *g, QStringLiteral("Stock"), fileName, false, false, nullptr);
        QCOMPARE(fileName, scratch);
        QCOMPARE(m_ui.messages(), QStringList{"Data Exported to Excel.."});
        QCOMPARE(m_ui.opened(), QStringList{scratch});
        QVERIFY(!(QFile::permissions(scratch) & QFile::WriteOwner));
        QCOMPARE(cellsOf(scratch), (Rows{{"Stock"}, {}, {"Item", "Qty"}, {"Tea", "5"}}));
    }
    QString own = m_dir->filePath(QStringLiteral("own.xlsx"));
    MSF_ExportExcel(m_session, m_ui, *g, {}, own, false, false, nullptr);
    QVERIFY(!QFile::exists(scratch));
    QVERIFY(QFile::permissions(own) & QFile::WriteOwner);
}

VELTO_TEST_MAIN(TestGridExcelExport)
#include "tst_gridexcelexport.moc"
