#include "ui/common/ReportPrinter.h"

#include "platform/report/ReportDocument.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace ReportPrinter {

void prepare(QPrinter& printer, const ReportDocument& report)
{
    for (const QString& name : report.page.printers) {
        if (!QPrinterInfo::printerInfo(name).isNull()) {
            printer.setPrinterName(name);
            break;
        }
    }
    printer.setDocName(report.title);
    printer.setFullPage(false);
    printer.setPageLayout(report.page.pageLayout());
}

bool print(QPrinter& printer, const ReportDocument& report)
{
    return report.paint(printer);
}

QPrintPreviewDialog* previewDialog(QPrinter& printer, const ReportDocument& report, const QString& title,
                                   QWidget* parent)
{
    auto* dialog = new QPrintPreviewDialog(&printer, parent);
    dialog->setWindowTitle(title);
    // The dialog asks again whenever it redraws or prints; the pages are already made, so
    // each request paints the same report. It keeps its own copy, so it may outlive the caller's.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [report](QPrinter* p) { report.paint(*p); });
    return dialog;
}

} // namespace ReportPrinter
