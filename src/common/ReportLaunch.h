#pragma once

#include <QString>

class ReportDocument;
class Ui;
struct PrnSetupRow;
struct Session;

// Printouts: a print routine fills the report tables of the scratch file, then one of these
// makes the report from its layout file in the reports folder.
namespace Modulemetro {

// Makes the report of one print set-up row, ready for the caller to preview or print
// (Ui::PreviewReport, Ui::PrintReport). `reportFile` is the layout's name relative to the
// reports folder; when empty it is taken from the row's `Rep` and handed back. A stored name
// ending in ".rpt" finds the layout file of the same base name (".vrl").
// With `marginsOnly`, or a row that keeps the layout's printer (`DefaultRep`), only the left
// and top margins change, and only when the left one is above 0; otherwise the row's printer
// (when installed), both margins and its paper (when above 0) apply.
// Refusals, each shown with an information icon and giving false: a name of 3 characters or
// fewer ("Invalid Report file!"), a name that leads outside the reports folder, a missing
// file ("Report file doesn't exist!", titled with the name). A layout that does not parse
// or data that cannot be read are shown with their reason and give false too.
bool OpenCrystalRep(const PrnSetupRow& layoutRow, QString& reportFile, bool marginsOnly, Session& session,
                    Ui& ui, ReportDocument& report);

// Writes the report of the layout at `reportPath` (in the reports folder) as the PDF file
// `pdfFileName` in `folder`, or in `PdfFolder` when `folder` is empty; the folder is made
// when missing. The third argument is not read; callers pass 0. Returns the written file's
// path, or an empty text after showing why nothing was written (OK button only). The path
// is returned only when the file was written whole.
QString ExportRepPDF(const QString& reportPath, const QString& pdfFileName, int notRead, const QString& folder,
                     Session& session, Ui& ui);

} // namespace Modulemetro
