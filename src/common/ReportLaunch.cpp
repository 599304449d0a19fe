#include "common/ReportLaunch.h"

#include "common/LocalConnection.h"
#include "common/NumberFormat.h"
#include "common/PrnSetupRow.h"
#include "core/Session.h"
#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFiles.h"
#include "platform/report/ReportLayoutParser.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFileInfo>

namespace Modulemetro {

namespace {

constexpr double kMmPerCm = 10;

// Lays the report out and reads its data; page set-up changes come in through `adjust`.
template <typename Adjust>
ReportDocument makeReport(const QString& layoutPath, Session& session, Adjust adjust)
{
    const ReportLayout layout = ReportLayoutParser::load(layoutPath);
    ReportPageSetup page = layout.page;
    adjust(page);
    const ReportData data = ReportData::fetch(layout, EnsureLocalConnection(session));
    return ReportBuilder::build(layout, data, page, ReportNumberFormat{session.LakhFormat});
}

void applyPrintSetup(const PrnSetupRow& row, bool marginsOnly, ReportPageSetup& page)
{
    if (marginsOnly || row.DefaultRep) {
        if (row.LeftMargin > 0) {
            page.marginsMm.setLeft(row.LeftMargin * kMmPerCm);
            page.marginsMm.setTop(std::max(0.0, row.TopMargin * kMmPerCm));
        }
        return;
    }
    // A printer that is not installed leaves the layout's own printer (or the default).
    if (!row.PrnName.trimmed().isEmpty())
        page.printers.prepend(row.PrnName.trimmed());
    page.marginsMm.setLeft(std::max(0.0, row.LeftMargin * kMmPerCm));
    page.marginsMm.setTop(std::max(0.0, row.TopMargin * kMmPerCm));
    const double paper = Val(row.PaperSz);
    if (paper > 0)
        if (const auto size = ReportPageSetup::paperFromCode(int(paper)))
            page.pageSize = *size;
}

bool isPlainFileName(const QString& name)
{
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1Char(':')) && name != QStringLiteral(".") && name != QStringLiteral("..");
}

} // namespace

bool OpenCrystalRep(const PrnSetupRow& layoutRow, QString& reportFile, bool marginsOnly, Session& session,
                    Ui& ui, ReportDocument& report)
{
    if (reportFile.isEmpty())
        reportFile = layoutRow.Rep;
    if (reportFile.size() <= 3) {
        ui.Message(QStringLiteral("Invalid Report file!"), Ui::Icon::Information);
        return false;
    }
    const QString layoutName = ReportFiles::layoutNameFor(reportFile);
    if (layoutName.isEmpty()) {
        ui.Message(QStringLiteral("Invalid Report file!\nThe name %1 leads outside the reports folder.").arg(reportFile),
                   Ui::Icon::Information, reportFile);
        return false;
    }
    const QString path = ReportFiles::pathInside(session.ReportsFolder, layoutName);
    if (path.isEmpty() && !session.ReportsFolder.isEmpty()) {
        ui.Message(QStringLiteral("Invalid Report file!\nThe name %1 leads outside the reports folder.").arg(reportFile),
                   Ui::Icon::Information, reportFile);
        return false;
    }
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ui.Message(QStringLiteral("Report file doesn't exist!"), Ui::Icon::Information, reportFile);
        return false;
    }
    // From here on the caller's earlier report is gone, so a failure can never leave it to
    // be printed in place of this one.
    report = ReportDocument();
    BusyPointer busy(ui);
    try {
        report = makeReport(path, session, [&](ReportPageSetup& page) { applyPrintSetup(layoutRow, marginsOnly, page); });
    } catch (const ReportError& e) {
        ui.Message(e.message(), Ui::Icon::Exclamation, reportFile);
        return false;
    } catch (const DbError& e) {
        ui.Message(QStringLiteral("The data of the report cannot be read: %1").arg(e.message()), Ui::Icon::Exclamation,
                   reportFile);
        return false;
    }
    return true;
}

QString ExportRepPDF(const QString& reportPath, const QString& pdfFileName, int notRead, const QString& folder,
                     Session& session, Ui& ui)
{
    (void)notRead;
    auto refuse = [&](const QString& why) {
        ui.Message(why, Ui::Icon::None);
        return QString();
    };
    const QString target = folder.isEmpty() ? session.PdfFolder : folder;
    if (target.trimmed().isEmpty())
        return refuse(QStringLiteral("No folder is set for PDF files."));
    if (!isPlainFileName(pdfFileName))
        return refuse(QStringLiteral("\"%1\" is not a name for a PDF file.").arg(pdfFileName));
    const QString relative = ReportFiles::relativeInside(session.ReportsFolder, reportPath);
    const QString layoutName = ReportFiles::layoutNameFor(relative);
    const QString path = ReportFiles::pathInside(session.ReportsFolder, layoutName);
    if (path.isEmpty())
        return refuse(QStringLiteral("The report file %1 is not in the reports folder.").arg(reportPath));
    if (!QFileInfo(path).isFile())
        return refuse(QStringLiteral("Report file doesn't exist: %1").arg(reportPath));
    if (!QDir().mkpath(target))
        return refuse(QStringLiteral("The folder %1 cannot be made.").arg(target));

    BusyPointer busy(ui);
    ReportDocument report;
    try {
        report = makeReport(path, session, [](ReportPageSetup&) {});
    } catch (const ReportError& e) {
        return refuse(e.message());
    } catch (const DbError& e) {
        return refuse(QStringLiteral("The data of the report cannot be read: %1").arg(e.message()));
    }
    const QString pdf = QDir(target).filePath(pdfFileName);
    QString error;
    if (!report.writePdf(pdf, error))
        return refuse(error);
    if (QFileInfo(pdf).size() <= 0)
        return refuse(QStringLiteral("The PDF file %1 was not written.").arg(pdf));
    return pdf;
}

} // namespace Modulemetro
