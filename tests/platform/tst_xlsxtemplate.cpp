#include "platform/SheetData.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxTemplate.h"
#include "support/TestLibreOffice.h"
#include "support/TestMain.h"
#include "support/TestWorkbook.h"
#include "support/TestZip.h"

#include <QTemporaryDir>

using namespace TestWorkbook;

// Cells written into copies of workbooks that other programs wrote, in the forms their
// worksheet parts come in; what stays of the template and what the copy shows.
class TestXlsxTemplate : public QObject {
    Q_OBJECT

private slots:
    void cellsLandInAnyFormOfSheet_data();
    void cellsLandInAnyFormOfSheet();
    void numbersKeepTheTemplatesLook();
    void templateTypeBecomesAWorkbook();
    void brokenTemplateIsRefusedAndNothingWritten();

private:
    QString package(const QByteArray& sheetXml, const QByteArray& styles = {},
                    const QByteArray& bookType = "spreadsheetml.sheet.main+xml");
    QTemporaryDir m_dir;
    int m_packages = 0;
};

namespace {

const QByteArray kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

QByteArray sheet(const QByteArray& sheetData)
{
    return R"(<worksheet xmlns=")" + kMain + R"(">)" + sheetData + "</worksheet>";
}

} // namespace

// A workbook of one sheet "Data" with the given worksheet part, and styles when given.
QString TestXlsxTemplate::package(const QByteArray& sheetXml, const QByteArray& styles, const QByteArray& bookType)
{
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    QByteArray types = R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
                       R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
                       R"(<Default Extension="xml" ContentType="application/xml"/>)"
                       R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.)"
                       + bookType + R"("/>)"
                       R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)";
    QByteArray bookRels = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                          R"(<Relationship Id="rId1" Type=")" + rel + R"(/worksheet" Target="worksheets/sheet1.xml"/>)";
    if (!styles.isEmpty()) {
        types += R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)";
        bookRels += R"(<Relationship Id="rId2" Type=")" + rel + R"(/styles" Target="styles.xml"/>)";
    }
    QList<QPair<QString, QByteArray>> parts{
        {"[Content_Types].xml", types + "</Types>"},
        {"_rels/.rels", R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                        R"(<Relationship Id="rId1" Type=")" + rel + R"(/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml", R"(<workbook xmlns=")" + kMain + R"(" xmlns:r=")" + rel + R"(">)"
                            R"(<sheets><sheet name="Data" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels", bookRels + "</Relationships>"},
        {"xl/worksheets/sheet1.xml", sheetXml}};
    if (!styles.isEmpty())
        parts.append({"xl/styles.xml", styles});
    const QString path = m_dir.filePath(QStringLiteral("template%1.xlsx").arg(++m_packages));
    return writeTestZip(path, parts) ? path : QString();
}

void TestXlsxTemplate::cellsLandInAnyFormOfSheet_data()
{
    QTest::addColumn<QByteArray>("sheetXml");
    QTest::addColumn<Rows>("cells");
    QTest::newRow("no cells at all") << sheet("<sheetData/>") << Rows{{"", "new", "5"}};
    QTest::newRow("cells and rows without addresses")
        << sheet("<sheetData><row><c><v>1</v></c><c><v>2</v></c><c><v>3</v></c></row></sheetData>")
        << Rows{{"1", "new", "5"}};
    QTest::newRow("elements with a prefix")
        << QByteArray(R"(<x:worksheet xmlns:x=")" + kMain + R"("><x:dimension ref="A1"/><x:sheetData>)"
                      R"(<x:row r="1" spans="1:1"><x:c r="A1" t="inlineStr"><x:is><x:t>kept</x:t></x:is></x:c></x:row>)"
                      R"(</x:sheetData></x:worksheet>)")
        << Rows{{"kept", "new", "5"}};
    QTest::newRow("a formula written over")
        << sheet(R"(<sheetData><row r="1"><c r="B1"><f>A1*2</f><v>0</v></c><c r="C1" t="str"><f>"x"</f><v>x</v></c>)"
                 R"(<c r="D1"><f>C1</f><v>x</v></c></row></sheetData>)")
        << Rows{{"", "new", "5"}};
    QTest::newRow("rows on both sides")
        << sheet(R"(<sheetData><row r="2"><c r="A2" t="inlineStr"><is><t>below</t></is></c></row>)"
                 R"(<row r="1"><c r="D1" t="inlineStr"><is><t>beside</t></is></c></row></sheetData>)")
        << Rows{{"", "new", "5", "beside"}, {"below"}};
}

void TestXlsxTemplate::cellsLandInAnyFormOfSheet()
{
    QFETCH(QByteArray, sheetXml);
    QFETCH(Rows, cells);
    XlsxTemplate copy;
    QString error;
    QVERIFY2(copy.open(package(sheetXml), error), qPrintable(error));
    copy.setText(0, 1, QStringLiteral("new"));
    copy.setNumber(0, 2, QStringLiteral("5"), QStringLiteral("0.00"));
    const QString path = m_dir.filePath(QStringLiteral("filled.xlsx"));
    QVERIFY2(copy.saveAs(path, error), qPrintable(error));
    QCOMPARE(cellsOf(path), cells);
    const QString written = QString::fromUtf8(part(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    QVERIFY(!written.contains(QStringLiteral("<f>A1*2</f>")));
    QVERIFY(!written.contains(QStringLiteral("spans=")));
    QVERIFY(!written.contains(QStringLiteral("<v>x</v>")));  // results of formulas left are worked out anew
}

void TestXlsxTemplate::numbersKeepTheTemplatesLook()
{
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    // Style 1 bold, style 2 bold with two decimals; column C bold.
    const QByteArray styles =
        R"(<styleSheet xmlns=")" + kMain + R"(">)"
        R"(<fonts count="2"><font><sz val="11"/><name val="Calibri"/></font><font><b/><sz val="11"/><name val="Calibri"/></font></fonts>)"
        R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
        R"(<borders count="1"><border/></borders><cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
        R"(<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
        R"(<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>)"
        R"(<xf numFmtId="2" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1" applyNumberFormat="1"/></cellXfs></styleSheet>)";
    const QByteArray xml = sheet(R"(<cols><col min="3" max="3" width="20" style="1" customWidth="1"/></cols>)"
                                 R"(<sheetData><row r="1"><c r="A1" s="1"/><c r="B1" s="2"/></row></sheetData>)");
    XlsxTemplate copy;
    QString error;
    QVERIFY2(copy.open(package(xml, styles), error), qPrintable(error));
    const QString lakh = QStringLiteral("#\\,##\\,##0.00");
    for (int col = 0; col < 4; ++col)
        copy.setNumber(0, col, QStringLiteral("-123456.5"), lakh);
    const QString path = m_dir.filePath(QStringLiteral("looks.xlsx"));
    QVERIFY2(copy.saveAs(path, error), qPrintable(error));

    const Rows shown = TestLibreOffice::shownCells(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A: bold and lakhs; B: the template's own two decimals; C: the column's bold and lakhs.
    QCOMPARE(shown, (Rows{{"-1,23,456.50", "-123456.50", "-1,23,456.50", "-1,23,456.50"}}));
    const QString stylesOut = QString::fromUtf8(part(path, QStringLiteral("xl/styles.xml")));
    QCOMPARE(stylesOut.count(QStringLiteral("fontId=\"1\"")), 3);  // two of the template's, one made for A and C
    QVERIFY(stylesOut.contains(QStringLiteral("<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"")));
}

void TestXlsxTemplate::templateTypeBecomesAWorkbook()
{
    XlsxTemplate copy;
    QString error;
    QVERIFY2(copy.open(package(sheet("<sheetData/>"), {}, "spreadsheetml.template.main+xml"), error), qPrintable(error));
    copy.setText(0, 0, QStringLiteral("x"));
    const QString path = m_dir.filePath(QStringLiteral("fromTemplate.xlsx"));
    QVERIFY2(copy.saveAs(path, error), qPrintable(error));
    const QByteArray types = part(path, QStringLiteral("[Content_Types].xml"));
    QVERIFY(types.contains("spreadsheetml.sheet.main+xml"));
    QVERIFY(!types.contains("template"));
}

void TestXlsxTemplate::brokenTemplateIsRefusedAndNothingWritten()
{
    const QString path = m_dir.filePath(QStringLiteral("never.xlsx"));
    XlsxTemplate copy;
    QString error;
    QVERIFY(copy.open(package(sheet("<sheetData><row r=\"1\">")), error));
    copy.setText(0, 0, QStringLiteral("x"));
    QVERIFY(!copy.saveAs(path, error));
    QVERIFY2(error.startsWith(QStringLiteral("The workbook is damaged: xl/worksheets/sheet1.xml")), qPrintable(error));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(m_dir.path()).entryList(QStringList{QStringLiteral(".~*")}, QDir::Files | QDir::Hidden), QStringList());
}

VELTO_TEST_MAIN(TestXlsxTemplate)
#include "tst_xlsxtemplate.moc"
