#pragma once

#include <QString>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;
class ReportDocument;

// A report's pages on the desktop's printers and in the print preview.
namespace ReportPrinter {

// Sets the printer to the report's paper, orientation and margins, and to the first of the
// report's printers that is installed; with none of them installed the default printer stays.
void prepare(QPrinter& printer, const ReportDocument& report);

// Prints every page on a prepared printer; false when the printer cannot be painted on.
bool print(QPrinter& printer, const ReportDocument& report);

// The preview window of the report on a prepared printer; its print button offers the
// printer set-up. The caller shows it and owns it.
QPrintPreviewDialog* previewDialog(QPrinter& printer, const ReportDocument& report, const QString& title,
                                   QWidget* parent);

} // namespace ReportPrinter
