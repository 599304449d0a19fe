#include "platform/report/ReportError.h"
#include "platform/report/ReportFiles.h"
#include "platform/report/ReportLayoutParser.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>

// Layout files: what parses, what each mistake says, and which names stay in their folder.
class TestReportLayout : public QObject {
    Q_OBJECT

private slots:
    void fullLayoutParses();
    void mistakesNameTheirLine_data();
    void mistakesNameTheirLine();
    void storedNamesFindLayoutFiles_data();
    void storedNamesFindLayoutFiles();
    void linksCannotLeadOutOfTheFolder();
    void layoutFileMustBeUtf8();
};

void TestReportLayout::fullLayoutParses()
{
    const QString text = QStringLiteral(R"(# a ledger
report "Ledger ""A"""
paper letter
orientation landscape
margins 5 6 7 8
font "DejaVu Serif" 10 bold
printer "Office Laser"
data head
  SELECT Cap0 FROM Caption   # SQL is kept as written
end
data lines
  SELECT * FROM gRep
  ORDER BY intr_link
end
detail lines
table t data lines cells a1-a3,a7 headings head Cap3-Cap5 width 150 shrink 6 landscape
band groupheader a49 height 6 newpage
  field 0 0 full 6 a49 bold
end
band detail height 5
  text 0 0 50 5 "{a1} of {head.Cap0}: {{ {sum(a2)} {count} }}" align right valign bottom decimals 2 grouped
  line 0 5 full 5 width 0.3 color "#808080"
  box 1 1 2 2 fill lightgray
  picture 0 0 10 10 file "Logos\firm.png" stretch
  picture 0 0 10 10 field ImgFld
  cells t 0 5
end
band groupfooter a49 height 6
end
band groupheader a48 height 4
end
)");
    const ReportLayout l = ReportLayoutParser::parse(text, QStringLiteral("Ledger.vrl"), QStringLiteral("/r"));
    QCOMPARE(l.title, QStringLiteral("Ledger \"A\""));
    QCOMPARE(l.page.pageSize.id(), QPageSize::Letter);
    QCOMPARE(l.page.orientation, QPageLayout::Landscape);
    QCOMPARE(l.page.marginsMm, QMarginsF(5, 6, 7, 8));
    QCOMPARE(l.font.family, QStringLiteral("DejaVu Serif"));
    QVERIFY(l.font.bold);
    QCOMPARE(l.page.printers, QStringList(QStringLiteral("Office Laser")));
    QCOMPARE(l.data.size(), size_t(2));
    QCOMPARE(l.data[0].sql, QStringLiteral("SELECT Cap0 FROM Caption   # SQL is kept as written"));
    QCOMPARE(l.detailData, QStringLiteral("lines"));
    QCOMPARE(l.groupKeys(), QStringList({"a49", "a48"}));

    const ReportTable* t = l.table(QStringLiteral("T"));
    QVERIFY(t);
    QCOMPARE(t->cells, QStringList({"a1", "a2", "a3", "a7"}));
    QCOMPARE(t->headings, QStringList({"Cap3", "Cap4", "Cap5"}));
    QCOMPARE(t->width.mm, 150.0);
    QCOMPARE(t->shrinkTo, 6.0);
    QVERIFY(t->landscape);

    const ReportBand* header = l.band(ReportBandKind::GroupHeader, QStringLiteral("A49"));
    QVERIFY(header && header->newPage);
    QVERIFY(header->elements.front().width.full);

    const ReportBand* detail = l.band(ReportBandKind::Detail);
    QVERIFY(detail);
    QCOMPARE(detail->elements.size(), size_t(6));
    const ReportElement& text0 = detail->elements[0];
    QCOMPARE(text0.line, 21);
    using K = ReportToken::Kind;
    QList<QPair<K, QString>> tokens;
    for (const ReportToken& tk : text0.tokens)
        tokens << qMakePair(tk.kind, tk.dataSet.isEmpty() ? tk.text : tk.dataSet + QLatin1Char('.') + tk.text);
    const QList<QPair<K, QString>> expected = {{K::Value, "a1"},     {K::Literal, " of "}, {K::Value, "head.Cap0"},
                                               {K::Literal, ": { "}, {K::Sum, "a2"},     {K::Literal, " "},
                                               {K::Count, ""},       {K::Literal, " }"}};
    QCOMPARE(tokens, expected);
    QCOMPARE(text0.horizontal, Qt::AlignRight);
    QCOMPARE(*text0.vertical, Qt::AlignBottom);
    QCOMPARE(text0.decimals, 2);
    QVERIFY(text0.grouped);
    QVERIFY(detail->elements[1].x2.full);
    QCOMPARE(detail->elements[1].color, QColor(0x80, 0x80, 0x80));
    QCOMPARE(detail->elements[3].pictureFile, QStringLiteral("Logos/firm.png"));
    QVERIFY(detail->elements[3].stretch);
    QCOMPARE(detail->elements[4].pictureValue->text, QStringLiteral("ImgFld"));
}

void TestReportLayout::mistakesNameTheirLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString data = QStringLiteral("data rows\n  SELECT * FROM gRep\nend\n");
    QTest::newRow("unknown keyword") << "\n\nbands detail" << "L.vrl, line 3: \"bands\" is not a keyword of a layout "
                                        "(report, paper, orientation, margins, font, printer, data, detail, table, band)";
    QTest::newRow("band left open") << data + "band detail height 5\n  field 0 0 5 5 a1\n"
                                    << "L.vrl, line 4: band is not closed with \"end\"";
    QTest::newRow("data left open") << "data rows\n  SELECT 1\n" << "L.vrl, line 1: data rows is not closed with \"end\"";
    QTest::newRow("misspelt element") << data + "band detail height 5\n  feild 0 0 5 5 a1\nend"
                                      << "L.vrl, line 5: \"feild\" is not an element of a band (text, field, line, box, "
                                         "picture, headings, cells), or the band above misses its \"end\"";
    QTest::newRow("text without quotes") << data + "band detail height 5\n  text 0 0 5 5 Total\nend"
                                         << "L.vrl, line 5: the text of \"text\" is written in quotes";
    QTest::newRow("quote not closed") << "report \"Ledger" << "L.vrl, line 1: a quoted text is not closed";
    QTest::newRow("not a number") << data + "band detail height 5\n  field 0 O 5 5 a1\nend"
                                  << "L.vrl, line 5: y must be a number in millimetres, not \"O\"";
    QTest::newRow("position missing") << data + "band detail height 5\n  box 0 0 5\nend"
                                      << "L.vrl, line 5: \"box\" needs the height";
    QTest::newRow("option of another element") << data + "band detail height 5\n  line 0 0 5 5 bold\nend"
                                                << "L.vrl, line 5: \"bold\" does not apply to line";
    QTest::newRow("unknown option") << data + "band detail height 5\n  field 0 0 5 5 a1 centre\nend"
                                    << "L.vrl, line 5: \"centre\" is not an option of field";
    QTest::newRow("brace not closed") << data + "band detail height 5\n  text 0 0 5 5 \"Page {page\"\nend"
                                      << "L.vrl, line 5: a \"{\" without its \"}\" (write {{ for the character itself)";
    QTest::newRow("total written wrongly") << data + "band detail height 5\n  text 0 0 5 5 \"{sum a2}\"\nend"
                                           << "L.vrl, line 5: \"{sum a2}\": a total is written {sum(column)}";
    QTest::newRow("band twice") << data + "band detail height 5\nend\nband detail height 6\nend"
                                << "L.vrl, line 6: band detail is given twice";
    QTest::newRow("band without height") << data + "band detail\nend" << "L.vrl, line 4: band detail needs its height (height 10)";
    QTest::newRow("group band without key") << data + "band groupheader\nend"
                                            << "L.vrl, line 4: \"band\" needs the column that forms the groups";
    QTest::newRow("data that writes") << "data rows\n  DELETE FROM gRep\nend"
                                      << "L.vrl, line 1: data rows must be a SELECT";
    QTest::newRow("detail without data") << "band detail height 5\nend"
                                         << "L.vrl, line 1: this band needs a data block to run over";
    QTest::newRow("unknown data") << data + "band detail height 5\n  field 0 0 5 5 heading.Cap0\nend"
                                  << "L.vrl, line 5: \"heading\" is not a data block of this layout";
    QTest::newRow("unknown table") << data + "band detail height 5\n  cells grid 0 5\nend"
                                   << "L.vrl, line 5: \"grid\" is not a table of this layout";
    QTest::newRow("headings of a table without") << data + "table t cells a1-a3\nband detail height 5\n  headings t 0 5\nend"
                                                 << "L.vrl, line 6: table t has no headings";
    QTest::newRow("backward range") << data + "table t cells a9-a3" << "L.vrl, line 4: the range \"a9-a3\" is not a range of columns";
    QTest::newRow("picture outside the folder") << data + "band detail height 5\n  picture 0 0 5 5 file \"..\\logo.png\"\nend"
                                                << "L.vrl, line 5: the picture file \"..\\logo.png\" must be a name inside "
                                                   "the reports folder";
    QTest::newRow("unknown paper") << "paper A19" << "L.vrl, line 1: \"A19\" is not a paper (A4, A5, Letter, Legal, or "
                                                     "width x height in mm as 210x297)";
    QTest::newRow("not a colour") << data + "band detail height 5\n  box 0 0 5 5 fill greyish\nend"
                                  << "L.vrl, line 5: \"greyish\" is not a colour (a name such as gray, or six hex digits)";
    QTest::newRow("stray end") << "end" << "L.vrl, line 1: \"end\" without a band or data block to end";
}

void TestReportLayout::mistakesNameTheirLine()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        ReportLayoutParser::parse(text, QStringLiteral("L.vrl"));
        QFAIL("the layout parsed");
    } catch (const ReportError& e) {
        QCOMPARE(e.message(), message);
    }
}

void TestReportLayout::storedNamesFindLayoutFiles_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("layout");  // empty: refused
    QTest::newRow("stored with a leading backslash") << "\\STTR.rpt" << "STTR.vrl";
    QTest::newRow("extension in capitals") << "Ledger.RPT" << "Ledger.vrl";
    QTest::newRow("sub-folder") << "\\Vouchers\\Sale.rpt" << "Vouchers/Sale.vrl";
    QTest::newRow("our own name") << "GridPrint.vrl" << "GridPrint.vrl";
    QTest::newRow("parent step") << "\\..\\Other\\x.rpt" << "";
    QTest::newRow("parent step later") << "Sub\\..\\..\\x.rpt" << "";
    QTest::newRow("current folder step") << "Sub\\.\\x.rpt" << "";
    QTest::newRow("drive") << "C:\\Reports\\x.rpt" << "";
    QTest::newRow("drive without separator") << "D:x.rpt" << "";
    QTest::newRow("network share") << "\\\\server\\share\\x.rpt" << "";
    QTest::newRow("absolute after the leading separator") << "//etc/x.rpt" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("separator alone") << "\\" << "";
}

void TestReportLayout::storedNamesFindLayoutFiles()
{
    QFETCH(QString, stored);
    QFETCH(QString, layout);
    QCOMPARE(ReportFiles::layoutNameFor(stored), layout);
    QCOMPARE(ReportFiles::isSafeRelativeName(stored), !layout.isEmpty());
}

void TestReportLayout::linksCannotLeadOutOfTheFolder()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("Reports")));
    QDir().mkpath(dir.filePath(QStringLiteral("Private")));
    QFile secret(dir.filePath(QStringLiteral("Private/x.vrl")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.close();
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("Private")), dir.filePath(QStringLiteral("Reports/Shared"))));
    const QString reports = dir.filePath(QStringLiteral("Reports"));
    QCOMPARE(ReportFiles::pathInside(reports, QStringLiteral("Shared/x.vrl")), QString());
    QCOMPARE(ReportFiles::pathInside(reports, QStringLiteral("\\Sale.vrl")), QDir(reports).filePath(QStringLiteral("Sale.vrl")));
    QCOMPARE(ReportFiles::relativeInside(reports, reports + QStringLiteral("\\\\Sale.rpt")), QStringLiteral("Sale.rpt"));
    QCOMPARE(ReportFiles::relativeInside(reports, dir.filePath(QStringLiteral("Private/x.vrl"))), QString());
}

void TestReportLayout::layoutFileMustBeUtf8()
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Old.vrl")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("report \"Caf\xe9\"\n");  // Windows-1252, not UTF-8
    f.close();
    try {
        ReportLayoutParser::load(f.fileName());
        QFAIL("the layout loaded");
    } catch (const ReportError& e) {
        QCOMPARE(e.message(), QStringLiteral("Old.vrl: the layout file is not UTF-8 text"));
    }
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\xef\xbb\xbfreport \"Caf\xc3\xa9\"\n");  // with a byte-order mark
    f.close();
    QCOMPARE(ReportLayoutParser::load(f.fileName()).title, QStringLiteral("Caf\u00e9"));
}

VELTO_TEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
