#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportLayoutParser.h"
#include "support/PdfText.h"
#include "support/TestMain.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

namespace {

ReportDataSet dataSet(const QString& name, const QStringList& columns, const QList<QVariantList>& rows)
{
    ReportDataSet set;
    set.name = name;
    set.columns = columns;
    for (const QVariantList& r : rows)
        set.rows.push_back(r);
    return set;
}

// Sales rows by party; every detail band is 10 mm high.
ReportData sales(int rowsPerParty = 3)
{
    QList<QVariantList> rows;
    for (const QString& party : {QStringLiteral("Asha"), QStringLiteral("Bharat")})
        for (int i = 1; i <= rowsPerParty; ++i)
            rows << QVariantList{party, QStringLiteral("Bill %1").arg(i), QStringLiteral("1,000.50")};
    ReportData data;
    data.add(dataSet(QStringLiteral("rows"), {"Party", "Bill", "Amount"}, rows));
    data.add(dataSet(QStringLiteral("head"), {"Cap0"}, {{QStringLiteral("Shree Traders")}}));
    return data;
}

ReportLayout layout(const QString& bands, const QString& folder = {})
{
    return ReportLayoutParser::parse(QStringLiteral("paper 100x100\nmargins 10 10 10 10\n"
                                                    "data rows\n  SELECT 1\nend\ndata head\n  SELECT 1\nend\n")
                                         + bands,
                                     QStringLiteral("T.vrl"), folder);
}

QList<QStringList> pageTexts(const ReportDocument& doc)
{
    QList<QStringList> out;
    for (int p = 0; p < doc.pageCount(); ++p)
        out << doc.texts(p);
    return out;
}

const ReportDocument::Text* textItem(const ReportDocument& doc, int page, const QString& text)
{
    for (const ReportDocument::Item& item : doc.items(page))
        if (const auto* t = std::get_if<ReportDocument::Text>(&item); t && t->text == text)
            return t;
    return nullptr;
}

} // namespace

// Reports made into pages: bands, groups, totals, page breaks, tables, pictures, PDF files.
class TestReportBuilder : public QObject {
    Q_OBJECT

private slots:
    void bandsBreakIntoPagesWithTheirTotals();
    void groupsHaveTheirOwnTotals();
    void newPageGroupsStartAPage();
    void groupsKeepTheirHeadersAndFootersWithTheirRows_data();
    void groupsKeepTheirHeadersAndFootersWithTheirRows();
    void totalsReadFiguresAsGridsWriteThem_data();
    void totalsReadFiguresAsGridsWriteThem();
    void namesTheDataLacksStopTheReport_data();
    void namesTheDataLacksStopTheReport();
    void tableShowsColumnsWithTextSizedToTheirTexts();
    void tableShrinksItsFontToFit();
    void tableCutsTextsNeverFigures_data();
    void tableCutsTextsNeverFigures();
    void figureWiderThanItsBoxPrintsSmaller();
    void picturesComeFromFilesAndColumns();
    void pdfHoldsThePagesInOrder();
    void pdfIsNotLeftHalfWritten();
    void lineBreaksOfEveryKindBreakWrappedFields_data();
    void lineBreaksOfEveryKindBreakWrappedFields();
    void indianScriptsPrintInFontsThatHaveThem();
};

void TestReportBuilder::bandsBreakIntoPagesWithTheirTotals()
{
    // 80 mm inside the margins: 10 header + 10 footer leave room for 6 rows of 10 mm.
    const ReportLayout l = layout(QStringLiteral(R"(
band reportheader height 10
  field 0 0 full 10 head.Cap0
end
band pageheader height 10
  text 0 0 full 10 "From {Bill}, {count} rows"
end
band detail height 10
  field 0 0 40 10 Bill
  text 40 0 40 10 "{sum(Amount)}" decimals 2
end
band pagefooter height 10
  text 0 0 full 10 "Page {page} of {pages}: {sum(Amount)}"
end
band reportfooter height 10
  text 0 0 full 10 "{count} bills, {sum(Amount)}" decimals 2 grouped
end
)"));
    const ReportDocument doc = ReportBuilder::build(l, sales(6), l.page);
    const QList<QStringList> expected = {
        {"Shree Traders", "From Bill 1, 5 rows", "Bill 1", "1000.50", "Bill 2", "2001.00", "Bill 3", "3001.50", "Bill 4",
         "4002.00", "Bill 5", "5002.50", "Page 1 of 3: 5002.5"},
        {"From Bill 6, 6 rows", "Bill 6", "6003.00", "Bill 1", "7003.50", "Bill 2", "8004.00", "Bill 3", "9004.50",
         "Bill 4", "10005.00", "Bill 5", "11005.50", "Page 2 of 3: 6003"},
        // The last row and the report footer no longer fit on page 2.
        {"From Bill 6, 1 rows", "Bill 6", "12006.00", "12 bills, 12,006.00", "Page 3 of 3: 1000.5"},
    };
    QCOMPARE(pageTexts(doc), expected);
    // The page footer sits at the foot of the page, whatever the page holds.
    QCOMPARE(textItem(doc, 2, QStringLiteral("Page 3 of 3: 1000.5"))->rect.top(), 70.0);
}

void TestReportBuilder::groupsHaveTheirOwnTotals()
{
    const ReportLayout l = layout(QStringLiteral(R"(
band groupheader Party height 5
  field 0 0 full 5 Party bold
end
band detail height 5
  field 0 0 40 5 Bill
end
band groupfooter Party height 5
  text 0 0 full 5 "{Party}: {count} bills, {sum(Amount)}" decimals 2
end
band reportfooter height 5
  text 0 0 full 5 "All: {sum(Amount)}" decimals 2 grouped
end
)"));
    const ReportDocument doc = ReportBuilder::build(l, sales(2), l.page);
    QCOMPARE(pageTexts(doc),
             QList<QStringList>({{"Asha", "Bill 1", "Bill 2", "Asha: 2 bills, 2001.00", "Bharat", "Bill 1", "Bill 2",
                                  "Bharat: 2 bills, 2001.00", "All: 4,002.00"}}));
}

void TestReportBuilder::newPageGroupsStartAPage()
{
    const ReportLayout l = layout(QStringLiteral(R"(
band groupheader Party height 5 newpage
  field 0 0 full 5 Party
end
band detail height 5
  field 0 0 40 5 Bill
end
)"));
    const ReportDocument doc = ReportBuilder::build(l, sales(1), l.page);
    QCOMPARE(pageTexts(doc), QList<QStringList>({{"Asha", "Bill 1"}, {"Bharat", "Bill 1"}}));
}

void TestReportBuilder::groupsKeepTheirHeadersAndFootersWithTheirRows_data()
{
    // Pages of 80 mm; every band is 10 mm high unless said.
    QTest::addColumn<int>("rowsPerParty");
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QList<QStringList>>("pages");
    const QString party = QStringLiteral("band groupheader Party height 10\n  field 0 0 full 10 Party bold\nend\n");
    const QString bill = QStringLiteral("band detail height 10\n  field 0 0 40 10 Bill\nend\n");
    auto footer = [](int height) {
        return QStringLiteral("band groupfooter Party height %1\n  text 0 0 full 10 \"{Party}: {count}\"\nend\n").arg(height);
    };
    const QStringList bills = {"Bill 1", "Bill 2", "Bill 3", "Bill 4", "Bill 5", "Bill 6", "Bill 7"};
    // Bharat's header would fit at the foot of page 1, its first row would not.
    QTest::newRow("a header goes over with its first row")
        << 4 << party + bill + footer(20)
        << QList<QStringList>{QStringList{"Asha"} + bills.mid(0, 4) + QStringList{"Asha: 4"},
                              QStringList{"Bharat"} + bills.mid(0, 4) + QStringList{"Bharat: 4"}};
    // Asha's seven rows fill page 1 and leave no room for her footer; Bharat runs on to page 3.
    QTest::newRow("a footer goes over with the last row, a group that runs on repeats its header")
        << 7 << party + bill + footer(10)
        << QList<QStringList>{QStringList{"Asha"} + bills.mid(0, 6),
                              QStringList{"Asha (continued)", "Bill 7", "Asha: 7", "Bharat"} + bills.mid(0, 4),
                              QStringList{"Bharat (continued)"} + bills.mid(4, 3) + QStringList{"Bharat: 7"}};
    QTest::newRow("the repeated header comes below the page header")
        << 7 << QStringLiteral("band pageheader height 10\n  text 0 0 full 10 \"Sales\"\nend\n") + party + bill + footer(10)
        << QList<QStringList>{QStringList{"Sales", "Asha"} + bills.mid(0, 6),
                              QStringList{"Sales", "Asha (continued)", "Bill 7", "Asha: 7", "Bharat"} + bills.mid(0, 3),
                              QStringList{"Sales", "Bharat (continued)"} + bills.mid(3, 4) + QStringList{"Bharat: 7"}};
    // Asha's fourth bill starts page 2 under her repeated header.
    const QString amount = QStringLiteral("1,000.50");
    QTest::newRow("a new inner group on a new page repeats the outer header")
        << 4
        << party + QStringLiteral("band groupheader Bill height 10\n  field 0 0 full 10 Bill\nend\n"
                                  "band detail height 10\n  field 0 0 40 10 Amount\nend\n")
        << QList<QStringList>{{"Asha", "Bill 1", amount, "Bill 2", amount, "Bill 3", amount},
                              {"Asha (continued)", "Bill 4", amount, "Bharat", "Bill 1", amount, "Bill 2", amount},
                              {"Bharat (continued)", "Bill 3", amount, "Bill 4", amount}};
}

void TestReportBuilder::groupsKeepTheirHeadersAndFootersWithTheirRows()
{
    QFETCH(int, rowsPerParty);
    QFETCH(QString, bands);
    QFETCH(QList<QStringList>, pages);
    const ReportLayout l = layout(bands);
    QCOMPARE(pageTexts(ReportBuilder::build(l, sales(rowsPerParty), l.page)), pages);
}

void TestReportBuilder::totalsReadFiguresAsGridsWriteThem_data()
{
    QTest::addColumn<QVariantList>("cells");
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("lakh");
    QTest::addColumn<QString>("total");
    QTest::newRow("grouped texts") << QVariantList{"1,200.50", "3,00,000.25"} << "" << false << "301200.75";
    QTest::newRow("balances with Dr and Cr") << QVariantList{"100.00 Dr", "50.00 Cr"} << "" << false << "150";
    QTest::newRow("empty and words count as nothing") << QVariantList{"", "Total", QVariant(), "7"} << "" << false << "7";
    QTest::newRow("numbers and negatives") << QVariantList{2.5, -1, "-0.25"} << "decimals 2" << false << "1.25";
    QTest::newRow("halves away from zero") << QVariantList{"0.125", "0"} << "decimals 2" << false << "0.13";
    QTest::newRow("thousands") << QVariantList{"1234567.5"} << "decimals 2 grouped" << false << "1,234,567.50";
    QTest::newRow("lakhs") << QVariantList{"1234567.5"} << "decimals 2 grouped" << true << "12,34,567.50";
    QTest::newRow("below a thousand") << QVariantList{"-999"} << "grouped" << true << "-999";
}

void TestReportBuilder::totalsReadFiguresAsGridsWriteThem()
{
    QFETCH(QVariantList, cells);
    QFETCH(QString, options);
    QFETCH(bool, lakh);
    QFETCH(QString, total);
    const ReportLayout l = layout(QStringLiteral("band reportfooter height 5\n  text 0 0 50 5 \"{sum(Amount)}\" %1\nend\n")
                                      .arg(options));
    QList<QVariantList> rows;
    for (const QVariant& c : cells)
        rows << QVariantList{c};
    ReportData data;
    data.add(dataSet(QStringLiteral("rows"), {"Amount"}, rows));
    data.add(dataSet(QStringLiteral("head"), {"Cap0"}, {}));
    const ReportDocument doc = ReportBuilder::build(l, data, l.page, ReportNumberFormat{lakh});
    QCOMPARE(doc.texts(0), QStringList(total));
}

void TestReportBuilder::namesTheDataLacksStopTheReport_data()
{
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("message");
    QTest::newRow("field") << "band detail height 5\n  field 0 0 5 5 Amont\nend"
                           << "T.vrl, line 10: the data \"rows\" has no column \"Amont\"";
    QTest::newRow("total") << "band reportfooter height 5\n  text 0 0 5 5 \"{sum(Qty)}\"\nend"
                           << "T.vrl, line 10: the data \"rows\" has no column \"Qty\"";
    QTest::newRow("other data") << "band reportheader height 5\n  field 0 0 5 5 head.Cap9\nend"
                                << "T.vrl, line 10: the data \"head\" has no column \"Cap9\"";
    QTest::newRow("group key") << "band groupfooter Agent height 5\nend"
                               << "T.vrl, line 9: the data \"rows\" has no column \"Agent\"";
    QTest::newRow("table cells") << "table t cells Party,Bill,Qty\nband detail height 5\n  cells t 0 5\nend"
                                 << "T.vrl, line 9: the data \"rows\" has no column \"Qty\"";
    QTest::newRow("picture file") << "band reportheader height 5\n  picture 0 0 5 5 file \"logo.png\"\nend"
                                  << "T.vrl, line 10: the picture file \"logo.png\" is missing or is not a picture";
}

void TestReportBuilder::namesTheDataLacksStopTheReport()
{
    QFETCH(QString, bands);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const ReportLayout l = layout(bands, dir.path());
    try {
        ReportBuilder::build(l, sales(), l.page);
        QFAIL("the report was made");
    } catch (const ReportError& e) {
        QCOMPARE(e.message(), message);
    }
}

void TestReportBuilder::tableShowsColumnsWithTextSizedToTheirTexts()
{
    const ReportLayout l = layout(QStringLiteral(R"(
table t cells a1-a4 headings head Cap1-Cap4 x 5 width 70 padding 1 border 0.1
band pageheader height 5
  headings t 0 5 bold
end
band detail height 5
  cells t 0 5
end
)"));
    ReportData data;
    data.add(dataSet(QStringLiteral("rows"), {"a1", "a2", "a3", "a4"},
                     {{"Rice basmati long grain", "", "1,200.00", "Pcs"}, {"Salt", QVariant(), "25.00 Dr", "Kg"}}));
    data.add(dataSet(QStringLiteral("head"), {"Cap1", "Cap2", "Cap3", "Cap4"}, {{"Particulars", "", "Amount", "Unit"}}));
    const ReportDocument doc = ReportBuilder::build(l, data, l.page);
    QCOMPARE(doc.texts(0), QStringList({"Particulars", "Amount", "Unit", "Rice basmati long grain", "1,200.00", "Pcs",
                                        "Salt", "25.00 Dr", "Kg"}));
    const auto* name = textItem(doc, 0, QStringLiteral("Particulars"));
    const auto* amount = textItem(doc, 0, QStringLiteral("Amount"));
    const auto* unit = textItem(doc, 0, QStringLiteral("Unit"));
    // The empty column is left out; the rest fill the table's width, the longest text the widest.
    QCOMPARE(name->rect.left(), 6.0);
    QVERIFY(qAbs(unit->rect.right() + 1 - 75.0) < 1e-6);
    QVERIFY(name->rect.width() > amount->rect.width());
    QVERIFY(amount->rect.width() > unit->rect.width());
    QVERIFY(name->font.bold);
    QCOMPARE(name->alignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    QCOMPARE(amount->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(textItem(doc, 0, QStringLiteral("25.00 Dr"))->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(textItem(doc, 0, QStringLiteral("Kg"))->alignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

void TestReportBuilder::tableShrinksItsFontToFit()
{
    QStringList columns;
    QVariantList row;
    for (int i = 1; i <= 12; ++i) {
        columns << QStringLiteral("a%1").arg(i);
        row << QStringLiteral("Column text %1").arg(i);
    }
    ReportData data;
    data.add(dataSet(QStringLiteral("rows"), columns, {row}));
    data.add(dataSet(QStringLiteral("head"), {"Cap0"}, {}));
    auto widestFont = [&](const QString& shrink) {
        const ReportLayout l = layout(QStringLiteral("table t cells a1-a12 %1\nband detail height 5\n  cells t 0 5\nend\n")
                                          .arg(shrink));
        const ReportDocument doc = ReportBuilder::build(l, data, l.page);
        return textItem(doc, 0, QStringLiteral("Column text 1"))->font.pointSize;
    };
    QCOMPARE(widestFont(QString()), 9.0);
    const double shrunk = widestFont(QStringLiteral("shrink 4"));
    QVERIFY2(shrunk < 9.0 && shrunk >= 4.0, qPrintable(QString::number(shrunk)));
    QCOMPARE(widestFont(QStringLiteral("shrink 8.5")), 8.5);
}

void TestReportBuilder::tableCutsTextsNeverFigures_data()
{
    // The table is 80 mm wide; the report's font is 9 points.
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<double>("largestSize");
    QTest::addColumn<double>("smallestSize");
    QTest::addColumn<bool>("nameCut");
    QTest::newRow("everything fits") << "" << QStringList({"1,200.00"}) << 9.0 << 9.0 << false;
    QTest::newRow("the name gives way, the figures keep their size")
        << "" << QStringList({"12,34,567.00", "-9,87,654.50"}) << 9.0 << 9.0 << true;
    QTest::newRow("figures print below the smallest size rather than be cut")
        << "shrink 8" << QStringList({"12,34,567.00", "23,45,678.00", "34,56,789.00", "45,67,890.00", "56,78,901.00"})
        << 7.99 << 3.0 << true;
    // Measured at 9 points three figures would fit; they print at 12.
    QTest::newRow("measured in the size the cells print in")
        << "size 12" << QStringList({"12,34,567.00", "23,45,678.00", "34,56,789.00"}) << 11.99 << 3.0 << true;
}

void TestReportBuilder::tableCutsTextsNeverFigures()
{
    QFETCH(QString, options);
    QFETCH(QStringList, figures);
    QFETCH(double, largestSize);
    QFETCH(double, smallestSize);
    QFETCH(bool, nameCut);
    const QString name = QStringLiteral("Shree Ganesh Textile Mills, Surat");
    QStringList columns{QStringLiteral("a0")};
    QVariantList row{name};
    for (int i = 1; i <= figures.size(); ++i) {
        columns << QStringLiteral("a%1").arg(i);
        row << figures[i - 1];
    }
    const QString shrink = options.startsWith(QStringLiteral("shrink")) ? options : QString();
    const QString cellOptions = shrink.isEmpty() ? options : QString();
    const ReportLayout l = layout(QStringLiteral("table t cells a0-a%1 %2\nband detail height 8\n  cells t 0 8 %3\nend\n")
                                      .arg(figures.size())
                                      .arg(shrink, cellOptions));
    ReportData data;
    data.add(dataSet(QStringLiteral("rows"), columns, {row}));
    data.add(dataSet(QStringLiteral("head"), {"Cap0"}, {}));
    const ReportDocument doc = ReportBuilder::build(l, data, l.page);
    const double size = textItem(doc, 0, figures.front())->font.pointSize;
    QVERIFY2(size <= largestSize && size >= smallestSize, qPrintable(QString::number(size)));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    QString error;
    QVERIFY2(doc.writePdf(path, error), qPrintable(error));
    const QStringList lines = PdfText::lines(PdfText::read(path));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].endsWith(QLatin1Char(' ') + figures.join(QLatin1Char(' '))), qPrintable(lines[0]));
    QCOMPARE(lines[0].startsWith(name + QLatin1Char(' ')), !nameCut);
    QCOMPARE(lines[0].contains(QStringLiteral("…")), nameCut);
}

// A printer may measure a figure a little wider than the report did: it prints smaller
// there, where a text would end in an ellipsis.
void TestReportBuilder::figureWiderThanItsBoxPrintsSmaller()
{
    ReportDocument doc;
    doc.page.pageSize = QPageSize(QSizeF(100, 100), QPageSize::Millimeter);
    const int page = doc.addPage();
    for (bool whole : {true, false}) {
        ReportDocument::Text t;
        t.rect = QRectF(0, whole ? 0 : 10, 12, 8);
        t.text = QStringLiteral("12,34,567.00");
        t.whole = whole;
        doc.add(page, t);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("figure.pdf"));
    QString error;
    QVERIFY2(doc.writePdf(path, error), qPrintable(error));
    const QStringList lines = PdfText::lines(PdfText::read(path));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("12,34,567.00"));
    QVERIFY2(lines[1].endsWith(QStringLiteral("…")), qPrintable(lines[1]));
}

void TestReportBuilder::picturesComeFromFilesAndColumns()
{
    QTemporaryDir dir;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(dir.filePath(QStringLiteral("logo.png"))));
    QImage qr(10, 10, QImage::Format_RGB32);
    qr.fill(Qt::black);
    QByteArray qrBytes;
    QBuffer buffer(&qrBytes);
    QVERIFY(qr.save(&buffer, "PNG"));

    const ReportLayout l = layout(QStringLiteral(R"(
band reportheader height 20
  picture 0 0 40 40 file "logo.png"
  picture 50 0 10 10 field head.Cap0 stretch
end
band detail height 5
  picture 0 0 5 5 field Amount
end
)"), dir.path());
    ReportData data;
    data.add(dataSet(QStringLiteral("rows"), {"Amount"}, {{QVariant(QByteArray())}, {QVariant(qrBytes)}}));
    data.add(dataSet(QStringLiteral("head"), {"Cap0"}, {{QVariant(qrBytes)}}));
    const ReportDocument doc = ReportBuilder::build(l, data, l.page);
    QList<QRectF> rects;
    for (const ReportDocument::Item& item : doc.items(0))
        if (const auto* p = std::get_if<ReportDocument::Picture>(&item))
            rects << p->rect;
    // The first detail row has no picture and prints none.
    QCOMPARE(rects, QList<QRectF>({{0, 0, 40, 40}, {50, 0, 10, 10}, {0, 25, 5, 5}}));
    QCOMPARE(std::get<ReportDocument::Picture>(doc.items(0).front()).image.pixelColor(0, 0), QColor(Qt::red));
}

void TestReportBuilder::pdfHoldsThePagesInOrder()
{
    const ReportLayout l = layout(QStringLiteral(R"(
band pageheader height 10
  text 0 0 full 10 "Sales of {head.Cap0}" align center size 12
end
band detail height 10
  field 0 0 30 10 Party
  field 30 0 20 10 Bill
  field 50 0 30 10 Amount align right
end
band pagefooter height 10
  text 0 0 full 10 "Page {page} of {pages}" align right
end
)"));
    // Six rows of 10 mm fill a page between its header and footer.
    const ReportDocument doc = ReportBuilder::build(l, sales(4), l.page);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sales.pdf"));
    QString error;
    QVERIFY2(doc.writePdf(path, error), qPrintable(error));
    QCOMPARE(PdfText::pageCount(path), 2);
    QCOMPARE(PdfText::lines(PdfText::read(path, 1)),
             QStringList({"Sales of Shree Traders", "Asha Bill 1 1,000.50", "Asha Bill 2 1,000.50", "Asha Bill 3 1,000.50",
                          "Asha Bill 4 1,000.50", "Bharat Bill 1 1,000.50", "Bharat Bill 2 1,000.50", "Page 1 of 2"}));
    QCOMPARE(PdfText::lines(PdfText::read(path, 2)),
             QStringList({"Sales of Shree Traders", "Bharat Bill 3 1,000.50", "Bharat Bill 4 1,000.50", "Page 2 of 2"}));
}

void TestReportBuilder::pdfIsNotLeftHalfWritten()
{
    const ReportLayout l = layout(QString());
    const ReportDocument doc = ReportBuilder::build(l, sales(), l.page);
    QTemporaryDir dir;
    QString error;
    const QString missingFolder = dir.filePath(QStringLiteral("none/x.pdf"));
    QVERIFY(!doc.writePdf(missingFolder, error));
    QVERIFY2(error.startsWith(QStringLiteral("The PDF file %1 cannot be written: ").arg(missingFolder)), qPrintable(error));
    QVERIFY(!QFile::exists(missingFolder));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

void TestReportBuilder::lineBreaksOfEveryKindBreakWrappedFields_data()
{
    QTest::addColumn<QString>("lineBreak");
    QTest::newRow("line feed") << "\n";
    QTest::newRow("carriage return and line feed") << "\r\n";
    // Addresses saved by older windows end their lines with a carriage return alone.
    QTest::newRow("carriage return alone") << "\r";
}

void TestReportBuilder::lineBreaksOfEveryKindBreakWrappedFields()
{
    QFETCH(QString, lineBreak);
    const ReportLayout l = layout(QStringLiteral(R"(
band detail height 20
  field 0 0 full 20 Address wrap
end
)"));
    const QString address = QStringList({"Shop 4, MG Road", "Surat", "Gujarat 395003"}).join(lineBreak);
    ReportData data;
    data.add(dataSet(QStringLiteral("rows"), {"Address"}, {{address}}));
    data.add(dataSet(QStringLiteral("head"), {"Cap0"}, {}));
    const ReportDocument doc = ReportBuilder::build(l, data, l.page);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("address.pdf"));
    QString error;
    QVERIFY2(doc.writePdf(path, error), qPrintable(error));
    QCOMPARE(PdfText::lines(PdfText::read(path)), QStringList({"Shop 4, MG Road", "Surat", "Gujarat 395003"}));
}

void TestReportBuilder::indianScriptsPrintInFontsThatHaveThem()
{
    // Each character falls back to the first family that has it, the sans faces that suit
    // the report's font, and none is left without its glyph.
    QTextLayout line(QStringLiteral("Rice चावल ચોખા அரிசி"), ReportFont().toQFont());
    line.beginLayout();
    line.createLine();
    line.endLayout();
    QStringList families;
    for (const QGlyphRun& run : line.glyphRuns()) {
        families << run.rawFont().familyName();
        QVERIFY2(!run.glyphIndexes().contains(0), qPrintable(run.rawFont().familyName()));
    }
    families.sort();
    families.removeDuplicates();
    QCOMPARE(families, QStringList({"DejaVu Sans", "Noto Sans Devanagari", "Noto Sans Gujarati", "Noto Sans Tamil"}));

    const ReportLayout l = layout(QStringLiteral(R"(
band detail height 8
  field 0 0 full 8 Party size 12
end
)"));
    const QStringList parties = {QStringLiteral("मालवा कपास बाजार"), QStringLiteral("ભારત સરકાર")};
    ReportData data;
    data.add(dataSet(QStringLiteral("rows"), {"Party"}, {{parties[0]}, {parties[1]}}));
    data.add(dataSet(QStringLiteral("head"), {"Cap0"}, {}));
    const ReportDocument doc = ReportBuilder::build(l, data, l.page);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parties.pdf"));
    QString error;
    QVERIFY2(doc.writePdf(path, error), qPrintable(error));
    QCOMPARE(PdfText::lines(PdfText::read(path)), parties);
}

VELTO_PAINT_TEST_MAIN(TestReportBuilder)
#include "tst_reportbuilder.moc"
