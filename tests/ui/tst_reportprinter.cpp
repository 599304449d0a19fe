#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportLayoutParser.h"
#include "support/PdfText.h"
#include "support/TestMain.h"
#include "ui/common/ReportPrinter.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace {

// Twelve rows of 10 mm on A5 landscape: eleven fit above the first page's footer.
ReportDocument twoPages()
{
    const ReportLayout layout = ReportLayoutParser::parse(QStringLiteral(R"(report "Day Book"
paper A5
orientation landscape
margins 15 12 10 10
data rows
  SELECT 1
end
band detail height 10
  field 0 0 60 10 Name
  field 60 0 40 10 Amount align right
end
band pagefooter height 8
  text 0 0 full 8 "Page {page} of {pages}" align right
end
)"),
                                                          QStringLiteral("DayBook.vrl"));
    ReportDataSet rows;
    rows.name = QStringLiteral("rows");
    rows.columns = QStringList{QStringLiteral("Name"), QStringLiteral("Amount")};
    for (int i = 1; i <= 12; ++i)
        rows.rows.push_back({QStringLiteral("Voucher %1").arg(i), QStringLiteral("%1.00").arg(i * 100)});
    ReportData data;
    data.add(rows);
    ReportPageSetup page = layout.page;
    page.printers = {QStringLiteral("No Such Printer Anywhere")};
    return ReportBuilder::build(layout, data, page);
}

} // namespace

// A report's pages on the printer and in the preview window.
class TestReportPrinter : public QObject {
    Q_OBJECT

private slots:
    void printerTakesTheReportsPaperAndMargins();
    void printedPagesHoldTheReport();
    void previewShowsEveryPage();
};

void TestReportPrinter::printerTakesTheReportsPaperAndMargins()
{
    const ReportDocument doc = twoPages();
    QPrinter printer(QPrinter::HighResolution);
    const QString defaultPrinter = printer.printerName();
    ReportPrinter::prepare(printer, doc);
    // A printer that is not installed leaves the default one.
    QCOMPARE(printer.printerName(), defaultPrinter);
    QCOMPARE(printer.docName(), QStringLiteral("Day Book"));
    const QPageLayout layout = printer.pageLayout();
    QCOMPARE(layout.pageSize().id(), QPageSize::A5);
    QCOMPARE(layout.orientation(), QPageLayout::Landscape);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    QCOMPARE(qRound(margins.left()), 15);
    QCOMPARE(qRound(margins.top()), 12);
}

void TestReportPrinter::printedPagesHoldTheReport()
{
    const ReportDocument doc = twoPages();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    ReportPrinter::prepare(printer, doc);
    QVERIFY(ReportPrinter::print(printer, doc));
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    QCOMPARE(PdfText::pageCount(pdf), 2);
    QStringList expected;
    for (int i = 1; i <= 11; ++i)
        expected << QStringLiteral("Voucher %1 %2.00").arg(i).arg(i * 100);
    expected << QStringLiteral("Page 1 of 2");
    QCOMPARE(PdfText::lines(PdfText::read(pdf, 1)), expected);
}

void TestReportPrinter::previewShowsEveryPage()
{
    const ReportDocument doc = twoPages();
    QPrinter printer(QPrinter::HighResolution);
    ReportPrinter::prepare(printer, doc);
    std::unique_ptr<QPrintPreviewDialog> dialog(ReportPrinter::previewDialog(printer, doc, QStringLiteral("Preview"), nullptr));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Preview"));
    auto* view = dialog->findChild<QPrintPreviewWidget*>();
    QVERIFY(view);
    QTRY_COMPARE(view->pageCount(), 2);
}

VELTO_GUI_TEST_MAIN(TestReportPrinter)
#include "tst_reportprinter.moc"
