#include "platform/SpreadsheetReader.h"
#include "platform/XlsReader.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWriter.h"
#include "support/TestLibreOffice.h"
#include "support/TestMain.h"
#include "support/TestZip.h"

#include <QFile>
#include <QTemporaryDir>

using Rows = QList<QStringList>;
using Parts = QList<QPair<QString, QByteArray>>;

// Workbooks written with libxlsxwriter and read back by our own readers and by LibreOffice,
// workbooks of other writers, and files that are no workbooks at all.
class TestSpreadsheetFiles : public QObject {
    Q_OBJECT

private slots:
    void readerGetsWhatWriterWrote();
    void libreOfficeShowsWrittenCells();
    void readsWhatLibreOfficeWrites_data();
    void readsWhatLibreOfficeWrites();
    void readsInlineTextsDatesAndNamedSheets();
    void escapedCharactersAreRead_data();
    void escapedCharactersAreRead();
    void awkwardTextsComeBackAsWritten();
    void damagedFilesAreRefusedWithAReason_data();
    void damagedFilesAreRefusedWithAReason();
    void failedSaveLeavesNoFile();

private:
    static QString writeSample(const QString& path);
    static Rows cellsOf(const SheetData& sheet);
    static Parts minimalPackage(const QByteArray& workbookBody, const QByteArray& sheetXml);
    QTemporaryDir m_dir;
};

// The sheet's cells as rows, empty cells at the end of each row dropped.
Rows TestSpreadsheetFiles::cellsOf(const SheetData& sheet)
{
    Rows rows;
    for (int r = 0; r < sheet.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < sheet.columnCount(); ++c)
            cells.append(sheet.cell(r, c));
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows.append(cells);
    }
    return rows;
}

QString TestSpreadsheetFiles::writeSample(const QString& path)
{
    XlsxWriter w(path);
    const int s = w.addSheet(QStringLiteral("Stock/April"));
    XlsxFormat grouped;
    grouped.numberFormat = QStringLiteral("#,##0.00");
    XlsxFormat band;
    band.bold = true;
    band.fill = Qt::black;
    band.fontColor = Qt::white;
    w.writeText(s, 0, 0, QStringLiteral("Item"));
    w.writeText(s, 0, 1, QStringLiteral("Amount"));
    w.writeText(s, 0, 2, QStringLiteral("Date"));
    w.writeText(s, 1, 0, QStringLiteral("Chai \u20B9 masala"));
    w.writeNumber(s, 1, 1, 1234567.5, grouped);
    w.writeDate(s, 1, 2, QDate(2035, 3, 31));
    w.writeText(s, 2, 0, QStringLiteral("0123"));
    w.writeNumber(s, 2, 1, -0.25);
    w.writeDate(s, 2, 2, QDate(1947, 8, 15));
    w.mergeCells(s, 3, 0, 3, 2, QStringLiteral("Group, one"), band);
    QString error;
    return w.save(error) ? QString() : error;
}

void TestSpreadsheetFiles::readerGetsWhatWriterWrote()
{
    const QString path = m_dir.filePath(QStringLiteral("sample.xlsx"));
    QCOMPARE(writeSample(path), QString());
    SheetData sheet;
    QString error;
    QVERIFY2(XlsxReader::readSheet(path, {}, sheet, error), qPrintable(error));
    QCOMPARE(sheet.name, QStringLiteral("Stock_April"));
    QCOMPARE(cellsOf(sheet), (Rows{{"Item", "Amount", "Date"},
                                   {"Chai \u20B9 masala", "1234567.5", "31/03/2035"},
                                   {"0123", "-0.25", "15/08/1947"},
                                   {"Group, one"}}));
}

void TestSpreadsheetFiles::libreOfficeShowsWrittenCells()
{
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    const QString path = m_dir.filePath(QStringLiteral("shown.xlsx"));
    QCOMPARE(writeSample(path), QString());
    QString error;
    const Rows shown = TestLibreOffice::shownCells(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(shown, (Rows{{"Item", "Amount", "Date"},
                          {"Chai \u20B9 masala", "1,234,567.50", "31/03/2035"},
                          {"0123", "-0.25", "15/08/1947"},
                          {"Group, one"}}));
}

void TestSpreadsheetFiles::readsWhatLibreOfficeWrites_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("Excel 97-2003") << "xls";
    QTest::newRow("Office Open XML") << "xlsx";
}

void TestSpreadsheetFiles::readsWhatLibreOfficeWrites()
{
    QFETCH(QString, target);
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    const QString source = m_dir.filePath(QStringLiteral("mine.xlsx"));
    QCOMPARE(writeSample(source), QString());
    QTemporaryDir out;
    QString error;
    const QString converted = TestLibreOffice::convert(source, target, out.path(), error);
    QVERIFY2(!converted.isEmpty(), qPrintable(error));
    SheetData sheet;
    QVERIFY2(SpreadsheetReader::readSheet(converted, {}, sheet, error), qPrintable(error));
    QCOMPARE(cellsOf(sheet), (Rows{{"Item", "Amount", "Date"},
                                   {"Chai \u20B9 masala", "1234567.5", "31/03/2035"},
                                   {"0123", "-0.25", "15/08/1947"},
                                   {"Group, one"}}));
}

Parts TestSpreadsheetFiles::minimalPackage(const QByteArray& workbookBody, const QByteArray& sheetXml)
{
    const QByteArray rootRels =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
        R"(</Relationships>)";
    const QByteArray bookRels =
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
        R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>)"
        R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
        R"(</Relationships>)";
    const QByteArray styles =
        R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<numFmts count="2"><numFmt numFmtId="164" formatCode="d\-mmm\-yy"/><numFmt numFmtId="165" formatCode="#,##0.00 &quot;Dr&quot;"/></numFmts>)"
        R"(<cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="22"/></cellXfs>)"
        R"(</styleSheet>)";
    const QByteArray book =
        R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)" + workbookBody + "</workbook>";
    const QByteArray notes = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
                             R"(<row r="1"><c r="A1" t="inlineStr"><is><t>first sheet</t></is></c></row></sheetData></worksheet>)";
    return Parts{{"_rels/.rels", rootRels},
                 {"xl/workbook.xml", book},
                 {"xl/_rels/workbook.xml.rels", bookRels},
                 {"xl/styles.xml", styles},
                 {"xl/worksheets/sheet1.xml", notes},
                 {"xl/worksheets/sheet2.xml", sheetXml}};
}

void TestSpreadsheetFiles::readsInlineTextsDatesAndNamedSheets()
{
    // Written the way other programs write: texts inline and in runs with a phonetic
    // guide, cells without addresses, the 1904 date system, formula results.
    const QByteArray sheet2 =
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
        R"(<row r="2"><c r="A2" t="inlineStr"><is><r><t>Ra</t></r><r><t xml:space="preserve">te </t></r><rPh><t>x</t></rPh></is></c>)"
        R"(<c t="inlineStr"><is><t>Qty</t></is></c></row>)"
        R"(<row><c s="1"><v>0</v></c><c s="2"><v>1234.5</v></c><c t="b"><v>1</v></c><c t="str"><v>from formula</v></c>)"
        R"(<c s="3"><v>44000.5</v></c><c><v>0.10000000000000001</v></c></row>)"
        R"(</sheetData></worksheet>)";
    const QString path = m_dir.filePath(QStringLiteral("other.xlsx"));
    const QByteArray body = R"(<workbookPr date1904="1"/><sheets><sheet name="Notes" sheetId="1" r:id="rId1"/>)"
                            R"(<sheet name="Rates" sheetId="2" r:id="rId2"/></sheets>)";
    QVERIFY(writeTestZip(path, minimalPackage(body, sheet2)));

    QStringList names;
    QString error;
    QVERIFY2(XlsxReader::sheetNames(path, names, error), qPrintable(error));
    QCOMPARE(names, (QStringList{"Notes", "Rates"}));
    SheetData sheet;
    QVERIFY2(XlsxReader::readSheet(path, QStringLiteral("RATES"), sheet, error), qPrintable(error));
    QCOMPARE(cellsOf(sheet), (Rows{{}, {"Rate ", "Qty"},
                                   {"01/01/1904", "1234.5", "TRUE", "from formula", "19/06/2024 12:00:00", "0.1"}}));
    QVERIFY(XlsxReader::readSheet(path, {}, sheet, error));
    QCOMPARE(cellsOf(sheet), Rows{{"first sheet"}});
}

void TestSpreadsheetFiles::escapedCharactersAreRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("control characters") << "A_x0001__x001F_B" << "A\u0001\u001FB";
    QTest::newRow("carriage return") << "one_x000D_\ntwo" << "one\r\ntwo";
    QTest::newRow("lower-case hex") << "_x001f_" << "\u001F";
    QTest::newRow("escaped underscore") << "_x005F_x0041_" << "_x0041_";
    QTest::newRow("any character") << "Caf_x00E9_" << "Caf\u00E9";
    QTest::newRow("not an escape") << "_x12_ _xZZZZ_ x0041_ _x0041" << "_x12_ _xZZZZ_ x0041_ _x0041";
}

void TestSpreadsheetFiles::escapedCharactersAreRead()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const QByteArray xml = stored.toUtf8();
    const QByteArray sheet2 = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
                              R"(<row r="1"><c r="A1" t="inlineStr"><is><t>)" + xml + R"(</t></is></c>)"
                              R"(<c r="B1" t="inlineStr"><is><r><t>)" + xml + R"(</t></r></is></c>)"
                              R"(<c r="C1" t="str"><f>A1</f><v>)" + xml + R"(</v></c></row></sheetData></worksheet>)";
    const QString path = m_dir.filePath(QStringLiteral("escaped.xlsx"));
    const QByteArray body = R"(<sheets><sheet name="Notes" sheetId="1" r:id="rId1"/><sheet name="Rates" sheetId="2" r:id="rId2"/></sheets>)";
    QVERIFY(writeTestZip(path, minimalPackage(body, sheet2)));
    SheetData sheet;
    QString error;
    QVERIFY2(XlsxReader::readSheet(path, QStringLiteral("Rates"), sheet, error), qPrintable(error));
    QCOMPARE(cellsOf(sheet), (Rows{{shown, shown, shown}}));
}

void TestSpreadsheetFiles::awkwardTextsComeBackAsWritten()
{
    const QStringList texts{"A\u0001\u001FB", "a\rb", "lit _x0041_ here", "_x005F_", "tab\there"};
    const QString path = m_dir.filePath(QStringLiteral("awkward.xlsx"));
    {
        XlsxWriter w(path);
        const int s = w.addSheet();
        for (int r = 0; r < texts.size(); ++r)
            w.writeText(s, r, 0, texts[r]);
        w.mergeCells(s, 0, 1, 0, 2, texts[2], {});
        QString error;
        QVERIFY2(w.save(error), qPrintable(error));
    }
    Rows expected;
    for (const QString& t : texts)
        expected.append({t});
    expected[0].append(texts[2]);
    SheetData sheet;
    QString error;
    QVERIFY2(XlsxReader::readSheet(path, {}, sheet, error), qPrintable(error));
    QCOMPARE(cellsOf(sheet), expected);

    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    const Rows shown = TestLibreOffice::shownCells(path, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(shown.mid(2), expected.mid(2));
}

void TestSpreadsheetFiles::damagedFilesAreRefusedWithAReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sheetName");
    QTest::addColumn<QString>("reason");

    const QByteArray twoSheets = R"(<sheets><sheet name="Notes" sheetId="1" r:id="rId1"/><sheet name="Rates" sheetId="2" r:id="rId2"/></sheets>)";
    const QByteArray okSheet = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData/></worksheet>)";
    auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    auto zip = [this](const QString& name, const Parts& parts) { QVERIFY(writeTestZip(m_dir.filePath(name), parts)); };

    write(QStringLiteral("empty.xlsx"), {});
    QTest::newRow("empty file") << "empty.xlsx" << "" << "is empty.";
    write(QStringLiteral("text.xlsx"), "Item,Rate\r\nTea,5\r\n");
    QTest::newRow("text named xlsx") << "text.xlsx" << "" << "is not an Excel workbook.";

    const QString good = m_dir.filePath(QStringLiteral("good.xlsx"));
    QCOMPARE(writeSample(good), QString());
    QFile goodFile(good);
    QVERIFY(goodFile.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = goodFile.readAll();
    write(QStringLiteral("truncated.xlsx"), goodBytes.left(goodBytes.size() / 2));
    QTest::newRow("truncated") << "truncated.xlsx" << "" << "is not an Excel workbook (.xlsx) or is damaged";

    zip(QStringLiteral("noworkbook.xlsx"), Parts{{"readme.txt", "hello"}});
    QTest::newRow("zip without a workbook") << "noworkbook.xlsx" << "" << "it has no workbook part.";
    Parts broken = minimalPackage(twoSheets, okSheet);
    broken[1].second = "<workbook><sheets><sheet name=\"A\"";
    zip(QStringLiteral("brokenxml.xlsx"), broken);
    QTest::newRow("workbook part cut short") << "brokenxml.xlsx" << "" << "The workbook is damaged: xl/workbook.xml, line 1";
    zip(QStringLiteral("nosheets.xlsx"), minimalPackage("<sheets/>", okSheet));
    QTest::newRow("no worksheet") << "nosheets.xlsx" << "" << "has no worksheet.";
    zip(QStringLiteral("named.xlsx"), minimalPackage(twoSheets, okSheet));
    QTest::newRow("no sheet of that name") << "named.xlsx" << "Prices" << "has no worksheet named \"Prices\".";
    zip(QStringLiteral("nostring.xlsx"),
        minimalPackage(twoSheets, R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>5</v></c></row></sheetData></worksheet>)"));
    QTest::newRow("shared text missing") << "nostring.xlsx" << "Rates" << "refers to a text that is missing.";
    zip(QStringLiteral("badref.xlsx"),
        minimalPackage(twoSheets, R"(<worksheet><sheetData><row r="1"><c r="1A"><v>5</v></c></row></sheetData></worksheet>)"));
    QTest::newRow("cell address garbled") << "badref.xlsx" << "Rates" << "has a cell named \"1A\".";
    write(QStringLiteral("garbage.xls"), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 'x'));
    QTest::newRow("Excel 97 header, nothing behind") << "garbage.xls" << "" << "is not an Excel 97-2003 workbook (.xls) or is damaged";
}

void TestSpreadsheetFiles::damagedFilesAreRefusedWithAReason()
{
    QFETCH(QString, name);
    QFETCH(QString, sheetName);
    QFETCH(QString, reason);
    SheetData sheet;
    sheet.name = QStringLiteral("before");
    sheet.setCell(0, 0, QStringLiteral("kept"));
    QString error;
    QVERIFY(!SpreadsheetReader::readSheet(m_dir.filePath(name), sheetName, sheet, error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(sheet.name, QStringLiteral("before"));
    QCOMPARE(cellsOf(sheet), Rows{{"kept"}});
}

void TestSpreadsheetFiles::failedSaveLeavesNoFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.xlsx"));
    {
        XlsxWriter w(path);
        const int s = w.addSheet();
        w.writeText(s, 0, 0, QString(40000, u'x'));
        w.writeText(s, 1048576, 0, QStringLiteral("below the last row"));
        QString error;
        QVERIFY(!w.save(error));
        QCOMPARE(error, QStringLiteral("A cell holds more text than a worksheet cell can hold (32,767 characters)."));
    }
    {
        XlsxWriter w(dir.filePath(QStringLiteral("unsaved.xlsx")));
        w.writeText(w.addSheet(), 0, 0, QStringLiteral("never saved"));
    }
    {
        XlsxWriter w(dir.filePath(QStringLiteral("no/such/folder.xlsx")));
        QString error;
        QVERIFY(!w.save(error));
        QVERIFY2(error.startsWith(QStringLiteral("Cannot write in ")), qPrintable(error));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

VELTO_TEST_MAIN(TestSpreadsheetFiles)
#include "tst_spreadsheetfiles.moc"
