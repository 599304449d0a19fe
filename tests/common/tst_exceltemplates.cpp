#include "common/ExcelTemplates.h"
#include "core/Session.h"
#include "platform/Grid.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "support/ScriptedUi.h"
#include "support/TestLibreOffice.h"
#include "support/TestMain.h"
#include "support/TestWorkbook.h"
#include "support/TestZip.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Modulemetro;
using namespace TestWorkbook;

// Grids written into the data workbook of a label layout, and report columns written on a
// copy of a report's own template.
class TestExcelTemplates : public QObject {
    Q_OBJECT

private slots:
    void init();
    void labelDataTakesEveryCell();
    void labelDataSheetGoesBeforeTheActiveSheet_data();
    void labelDataSheetGoesBeforeTheActiveSheet();
    void labelDataFromAnExcel97Template();
    void labelDataNeedsItsTemplate();
    void templateNameIsChecked_data();
    void templateNameIsChecked();
    void reportColumnsLandOnTheTemplate_data();
    void reportColumnsLandOnTheTemplate();
    void shortGridWritesNoRow();
    void reportTemplateKeepsFormulasStylesAndWidths();

private:
    QString writeTemplate(const QString& name);
    static bool writeFormattedTemplate(const QString& path, int activeTab);
    Grid* reportGrid();
    std::unique_ptr<QTemporaryDir> m_dir;
    Session m_session;
    ScriptedUi m_ui;
    QObject m_owner;
};

void TestExcelTemplates::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = Session{};
    m_session.DataFolder = m_dir->filePath(QStringLiteral("data"));
    m_session.AddOnFolder = m_dir->filePath(QStringLiteral("addon"));
    QDir().mkpath(m_session.DataFolder);
    QDir().mkpath(m_session.AddOnFolder);
    m_ui.clear();
}

// A report template in the add-on folder: a title, a date and the column headings.
QString TestExcelTemplates::writeTemplate(const QString& name)
{
    const QString path = QDir(m_session.AddOnFolder).filePath(name);
    XlsxWriter w(path);
    const int s = w.addSheet(QStringLiteral("Stock"));
    w.writeText(s, 0, 0, QStringLiteral("Stock Statement"));
    w.writeDate(s, 0, 2, QDate(2035, 3, 31));
    w.writeText(s, 2, 0, QStringLiteral("Item"));
    w.writeText(s, 2, 2, QStringLiteral("Qty"));
    QString error;
    return w.save(error) ? path : QString();
}

// A workbook as a spreadsheet program saves one: sheet "Stock" with a title merged over A1
// to C1 in bold, wide columns A and C, the quantities C4 to C6 shown with two decimals and
// their total in C7 (held as 0, worked out when the file was last saved); sheet "Notes"
// repeating that total, with a print area of its own; the chain of formula cells.
bool TestExcelTemplates::writeFormattedTemplate(const QString& path, int activeTab)
{
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QByteArray types =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
        R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
        R"(<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
        R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
        R"(<Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/>)"
        R"(</Types>)";
    const QByteArray rootRels =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type=")" + rel + R"(/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    const QByteArray bookRels =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type=")" + rel + R"(/worksheet" Target="worksheets/sheet1.xml"/>)"
        R"(<Relationship Id="rId2" Type=")" + rel + R"(/worksheet" Target="worksheets/sheet2.xml"/>)"
        R"(<Relationship Id="rId3" Type=")" + rel + R"(/styles" Target="styles.xml"/>)"
        R"(<Relationship Id="rId4" Type=")" + rel + R"(/calcChain" Target="calcChain.xml"/></Relationships>)";
    const QByteArray book =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<workbook xmlns=")" + main + R"(" xmlns:r=")" + rel + R"(">)"
        R"(<bookViews><workbookView activeTab=")" + QByteArray::number(activeTab) + R"("/></bookViews>)"
        R"(<sheets><sheet name="Stock" sheetId="1" r:id="rId1"/><sheet name="Notes" sheetId="2" r:id="rId2"/></sheets>)"
        R"(<definedNames><definedName name="_xlnm.Print_Area" localSheetId="1">Notes!$A$1:$B$2</definedName></definedNames>)"
        R"(<calcPr calcId="191029"/></workbook>)";
    const QByteArray styles =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<styleSheet xmlns=")" + main + R"(">)"
        R"(<fonts count="2"><font><sz val="11"/><name val="Calibri"/></font><font><b/><sz val="11"/><name val="Calibri"/></font></fonts>)"
        R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
        R"(<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border>)"
        R"(<border><left style="thin"/><right style="thin"/><top style="thin"/><bottom style="thin"/><diagonal/></border></borders>)"
        R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
        R"(<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
        R"(<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>)"
        R"(<xf numFmtId="2" fontId="0" fillId="0" borderId="1" xfId="0" applyNumberFormat="1" applyBorder="1"/></cellXfs>)"
        R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles></styleSheet>)";
    const QByteArray stock =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<worksheet xmlns=")" + main + R"(" xmlns:r=")" + rel + R"("><dimension ref="A1:C7"/>)"
        R"(<cols><col min="1" max="1" width="30" customWidth="1"/><col min="3" max="3" width="14" customWidth="1"/></cols>)"
        R"(<sheetData><row r="1" spans="1:3"><c r="A1" s="1" t="inlineStr"><is><t>Stock Statement</t></is></c></row>)"
        R"(<row r="3" spans="1:3"><c r="A3" t="inlineStr"><is><t>Item</t></is></c><c r="C3" t="inlineStr"><is><t>Qty</t></is></c></row>)"
        R"(<row r="4" spans="1:3"><c r="C4" s="2"/></row><row r="5" spans="1:3"><c r="C5" s="2"/></row>)"
        R"(<row r="6" spans="1:3"><c r="C6" s="2"/></row>)"
        R"(<row r="7" spans="1:3"><c r="B7" t="inlineStr"><is><t>Total</t></is></c><c r="C7" s="2"><f>SUM(C4:C6)</f><v>0</v></c></row>)"
        R"(</sheetData><mergeCells count="1"><mergeCell ref="A1:C1"/></mergeCells></worksheet>)";
    const QByteArray notes =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        R"(<worksheet xmlns=")" + main + R"("><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Total</t></is></c>)"
        R"(<c r="B1"><f>Stock!C7</f><v>0</v></c></row></sheetData></worksheet>)";
    const QByteArray chain = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                             R"(<calcChain xmlns=")" + main + R"("><c r="C7" i="1"/><c r="B1" i="2"/></calcChain>)";
    return writeTestZip(path, {{"[Content_Types].xml", types},
                               {"_rels/.rels", rootRels},
                               {"xl/workbook.xml", book},
                               {"xl/_rels/workbook.xml.rels", bookRels},
                               {"xl/styles.xml", styles},
                               {"xl/worksheets/sheet1.xml", stock},
                               {"xl/worksheets/sheet2.xml", notes},
                               {"xl/calcChain.xml", chain}});
}

Grid* TestExcelTemplates::reportGrid()
{
    Grid* g = gridOf(&m_owner, {{"Sr", "Code", "Item", "Hidden", "Qty", "Value"},
                                {"1", "T1", "Tea", "x", "5", "60.00"},
                                {"2", "R1", "Rice", "x", "2", "80.00"},
                                {"", "", "Total", "", "7", "140.00"}});
    g->setColWidth(3, 0);
    return g;
}

void TestExcelTemplates::labelDataTakesEveryCell()
{
    const QString tpl = m_dir->filePath(QStringLiteral("Shelftemp.xls"));
    QVERIFY(writeFormattedTemplate(tpl, 0));
    const QString target = m_dir->filePath(QStringLiteral("Shelf.xls"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("last run");
    old.close();
    Grid* g = gridOf(&m_owner, {{"Code", "Name", "Price"}, {"T1", "Tea", "(12)"}, {"R1", "hidden", "40"}});
    g->setRowHeight(2, 0);
    g->setColWidth(1, 0);
    QVERIFY(MSF_FillExcelTemplate(m_ui, *g, tpl, target));
    QCOMPARE(m_ui.shown().size(), 0);
    QCOMPARE(cellsOf(target), (Rows{{"Code", "Name", "Price"}, {"T1", "Tea", "(12)"}, {"R1", "hidden", "40"}}));
    QVERIFY(isText(target, QStringLiteral("C2")));
    QVERIFY(!isText(target, QStringLiteral("C3")));
}

void TestExcelTemplates::labelDataSheetGoesBeforeTheActiveSheet_data()
{
    QTest::addColumn<int>("activeTab");
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<QString>("printAreaSheet");  // the sheet its own print area stays with
    QTest::newRow("first sheet active: the new sheet takes the cells") << 0 << QStringList{"Sheet3", "Stock", "Notes"} << "2";
    QTest::newRow("second sheet active: the template's first sheet does")
        << 1 << QStringList{"Stock", "Sheet3", "Notes"} << "2";
}

void TestExcelTemplates::labelDataSheetGoesBeforeTheActiveSheet()
{
    QFETCH(int, activeTab);
    QFETCH(QStringList, sheets);
    QFETCH(QString, printAreaSheet);
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    const QString tpl = m_dir->filePath(QStringLiteral("Shelftemp.xlsx"));
    QVERIFY(writeFormattedTemplate(tpl, activeTab));
    const QString target = m_dir->filePath(QStringLiteral("Shelf.xlsx"));
    Grid* g = gridOf(&m_owner, {{"Code", "Name", "Price"}, {"T1", "Tea", "(12)"}, {"R1", "Rice", "40"}});
    QVERIFY(MSF_FillExcelTemplate(m_ui, *g, tpl, target));
    QCOMPARE(m_ui.shown().size(), 0);

    QStringList names;
    QString error;
    QVERIFY2(XlsxReader::sheetNames(target, names, error), qPrintable(error));
    QCOMPARE(names, sheets);
    const QString book = QString::fromUtf8(part(target, QStringLiteral("xl/workbook.xml")));
    QVERIFY2(book.contains(QStringLiteral("localSheetId=\"%1\"").arg(printAreaSheet)), qPrintable(book));
    QVERIFY2(book.contains(QStringLiteral("activeTab=\"%1\"").arg(activeTab + 1)), qPrintable(book));

    // The template's sheets keep what they hold; its first sheet's cells as LibreOffice shows
    // them, the grid's cells over them when they go there.
    const Rows shown = TestLibreOffice::shownCells(target, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const Rows grid{{"Code", "Name", "Price"}, {"T1", "Tea", "(12)"}, {"R1", "Rice", "40"}};
    if (activeTab == 0) {
        QCOMPARE(shown, grid);
        QCOMPARE(cellsOf(target), grid);
    } else {
        QCOMPARE(shown, (Rows{{"Code", "Name", "Price"}, {"T1", "Tea", "(12)"}, {"R1", "Rice", "40"}, {},
                              {}, {}, {"", "Total", "0.00"}}));
    }
    SheetData stock;
    QVERIFY2(XlsxReader::readSheet(target, QStringLiteral("Stock"), stock, error), qPrintable(error));
    QCOMPARE(stock.cell(6, 1), QStringLiteral("Total"));
    SheetData notes;
    QVERIFY2(XlsxReader::readSheet(target, QStringLiteral("Notes"), notes, error), qPrintable(error));
    QCOMPARE(notes.cell(0, 0), QStringLiteral("Total"));
}

void TestExcelTemplates::labelDataFromAnExcel97Template()
{
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    QTemporaryDir made;
    const QString xlsx = QDir(made.path()).filePath(QStringLiteral("Shelftemp.xlsx"));
    QVERIFY(writeFormattedTemplate(xlsx, 0));
    QString error;
    const QString tpl = TestLibreOffice::convert(xlsx, QStringLiteral("xls"), m_dir->path(), error);
    QVERIFY2(!tpl.isEmpty(), qPrintable(error));
    const QString target = m_dir->filePath(QStringLiteral("Shelf.xls"));
    Grid* g = gridOf(&m_owner, {{"Code", "Price"}, {"T1", "40"}});
    QVERIFY(MSF_FillExcelTemplate(m_ui, *g, tpl, target));
    QCOMPARE(cellsOf(target), (Rows{{"Code", "Price"}, {"T1", "40"}}));
    QStringList names;
    QVERIFY2(XlsxReader::sheetNames(target, names, error), qPrintable(error));
    QCOMPARE(names, (QStringList{"Sheet1", "Stock"}));  // the template's texts kept on a sheet after the cells
    SheetData stock;
    QVERIFY(XlsxReader::readSheet(target, QStringLiteral("Stock"), stock, error));
    QCOMPARE(stock.cell(0, 0), QStringLiteral("Stock Statement"));
}

void TestExcelTemplates::labelDataNeedsItsTemplate()
{
    const QString target = m_dir->filePath(QStringLiteral("Shelf.xls"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("last run");
    old.close();
    Grid* g = gridOf(&m_owner, {{"Code"}, {"T1"}});
    QVERIFY(!MSF_FillExcelTemplate(m_ui, *g, m_dir->filePath(QStringLiteral("Shelftemp.xls")), target));
    QCOMPARE(m_ui.messages(), QStringList{"Template File missing!"});
    QCOMPARE(m_ui.shown().first().icon, Ui::Icon::Information);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("last run"));
}

void TestExcelTemplates::templateNameIsChecked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("three characters") << "Stk" << "Invalid Excel file template!";
    QTest::newRow("outside the add-on folder") << "../data/Stock.xlsx" << "Invalid Excel file template!";
    QTest::newRow("not there") << "Missing.xlsx" << "Template File missing!";
}

void TestExcelTemplates::templateNameIsChecked()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFile(QDir(m_session.DataFolder).filePath(QStringLiteral("Stock.xlsx"))).open(QIODevice::WriteOnly);
    MSF_ExportExcelTpl(m_session, m_ui, *reportGrid(), name, 4, 2, 4, 0);
    QCOMPARE(m_ui.messages(), QStringList{message});
    QCOMPARE(m_ui.shown().first().icon, Ui::Icon::Information);
    QCOMPARE(m_ui.opened(), QStringList());
    QVERIFY(!QDir(m_session.DataFolder).exists(QStringLiteral("Export")));
}

void TestExcelTemplates::reportColumnsLandOnTheTemplate_data()
{
    QTest::addColumn<QString>("templateKind");
    QTest::newRow("xlsx template") << "xlsx";
    QTest::newRow("Excel 97 template") << "xls";
}

void TestExcelTemplates::reportColumnsLandOnTheTemplate()
{
    QFETCH(QString, templateKind);
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    QString error;
    QString name = QStringLiteral("Stock.xlsx");
    const QString xlsx = writeTemplate(name);
    if (templateKind == u"xls") {
        const QString xls = TestLibreOffice::convert(xlsx, QStringLiteral("xls"), m_session.AddOnFolder, error);
        QVERIFY2(!xls.isEmpty(), qPrintable(error));
        QFile::remove(xlsx);
        name = QStringLiteral("Stock.xls");
    }
    // Columns 2 (Item), 3 (hidden, never written) and 4 (Qty) chosen; Value left out.
    for (int run = 0; run < 2; ++run)  // the second run of the day replaces the first copy
        MSF_ExportExcelTpl(m_session, m_ui, *reportGrid(), name, 4, 2, 3, 4, QDate(2024, 4, 5));
    const QString target = QDir(m_session.DataFolder).filePath(QStringLiteral("Export/Stock240405.xlsx"));
    QCOMPARE(m_ui.messages(), QStringList());
    QCOMPARE(m_ui.opened(), (QStringList{target, target}));
    const Rows shown = TestLibreOffice::shownCells(target, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(shown, (Rows{{"Stock Statement", "", "31/03/2035"}, {}, {"Item", "", "Qty"}, {"Tea", "", "5"}, {"Rice", "", "2"}}));
}

void TestExcelTemplates::shortGridWritesNoRow()
{
    writeTemplate(QStringLiteral("Stock.xlsx"));
    Grid* g = gridOf(&m_owner, {{"Sr", "Code", "Item"}, {"", "", "Total"}});
    MSF_ExportExcelTpl(m_session, m_ui, *g, QStringLiteral("Stock.xlsx"), 0, 2, 0, 0, QDate(2024, 4, 5));
    const QString target = QDir(m_session.DataFolder).filePath(QStringLiteral("Export/Stock240405.xlsx"));
    QCOMPARE(cellsOf(target), (Rows{{"Stock Statement", "", "31/03/2035"}, {}, {"Item", "", "Qty"}}));
}

void TestExcelTemplates::reportTemplateKeepsFormulasStylesAndWidths()
{
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    QVERIFY(writeFormattedTemplate(QDir(m_session.AddOnFolder).filePath(QStringLiteral("Stock.xlsx")), 0));
    Grid* g = gridOf(&m_owner, {{"Sr", "Code", "Item", "Hidden", "Qty", "Value"},
                                {"1", "T1", "Tea", "x", "5", "60.00"},
                                {"2", "R1", "Rice", "x", "12,34,567.5", "80.00"},
                                {"", "", "Total", "", "", "140.00"}});
    MSF_ExportExcelTpl(m_session, m_ui, *g, QStringLiteral("Stock.xlsx"), 4, 2, 4, 0, QDate(2024, 4, 5));
    const QString target = QDir(m_session.DataFolder).filePath(QStringLiteral("Export/Stock240405.xlsx"));
    QCOMPARE(m_ui.messages(), QStringList());
    QCOMPARE(m_ui.opened(), QStringList{target});

    // The total is worked out anew from the quantities written; the quantities take the
    // template's two decimals.
    QString error;
    const Rows shown = TestLibreOffice::shownCells(target, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(shown, (Rows{{"Stock Statement"}, {}, {"Item", "", "Qty"}, {"Tea", "", "5.00"}, {"Rice", "", "1234567.50"},
                          {}, {"", "Total", "1234572.50"}}));

    const QString sheet = QString::fromUtf8(part(target, QStringLiteral("xl/worksheets/sheet1.xml")));
    QVERIFY(sheet.contains(QStringLiteral("<col min=\"1\" max=\"1\" width=\"30\" customWidth=\"1\"/>")));
    QVERIFY(sheet.contains(QStringLiteral("<mergeCell ref=\"A1:C1\"/>")));
    QVERIFY(sheet.contains(QStringLiteral("<c r=\"A1\" s=\"1\" t=\"inlineStr\">")));  // still bold
    QVERIFY(sheet.contains(QStringLiteral("<f>SUM(C4:C6)</f>")));
    QVERIFY(QString::fromUtf8(part(target, QStringLiteral("xl/worksheets/sheet2.xml"))).contains(QStringLiteral("<f>Stock!C7</f>")));
    QVERIFY(part(target, QStringLiteral("xl/calcChain.xml")).isEmpty());
    QVERIFY(!part(target, QStringLiteral("[Content_Types].xml")).contains("calcChain"));
}

VELTO_TEST_MAIN(TestExcelTemplates)
#include "tst_exceltemplates.moc"
