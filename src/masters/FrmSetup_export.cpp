// The list page's export to a CSV file or an Excel workbook (and the bill of material's grid
// to CSV), and its preview through the print layout of every master list.
#include "masters/FrmSetup.h"

#include "common/DefaultPrnSetup.h"
#include "common/GridCsv.h"
#include "common/GridExcelExport.h"
#include "common/GridToRepTable.h"
#include "common/LocalConnection.h"
#include "common/PrnSetupRow.h"
#include "common/ReportLaunch.h"
#include "core/App.h"
#include "platform/report/ReportDocument.h"

#include <QDateTime>
#include <QDir>
#include <QSqlRecord>

namespace {

const QString kCsvFilter = QStringLiteral("Export Data File (*.CSV)");
const QString kListLayout = QStringLiteral("Accounts_All");

// A window caption or a bill's name as part of a file name: without path separators.
QString fileNamePart(QString text)
{
    return text.remove(u'/').remove(u'\\');
}

} // namespace

void FrmSetup::exportList()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    if (!Permits(Right::Print)) {
        ui.Message(QStringLiteral("No Print Permission."), Ui::Icon::Critical);
        return;
    }
    const QString folder = QDir(s.DataFolder).filePath(QStringLiteral("Export"));
    QDir().mkpath(folder);
    if (!ui.AskYesNo(QStringLiteral("Are you Sure to Exoprt to Excel/CSV ?"), true))
        return;
    const QString prefix = QDir(folder).filePath(s.CompanyDBName + u'_');
    if (ListShown()) {
        const std::optional<QString> answer =
            ui.InputText(QStringLiteral("Export to Excel/CSV?"), QStringLiteral("CSV/Excel"), QStringLiteral("CSV"));
        const QString kind = answer.value_or(QString()).toUpper();
        if (kind == u"CSV") {
            const QString proposed = prefix + fileNamePart(Caption())
                + QDateTime::currentDateTime().toString(QStringLiteral("-yyMMdd-hhmmss")) + QStringLiteral(".CSV");
            const QString path = ui.ChooseSaveFile(QString(), proposed, kCsvFilter);
            if (!path.isEmpty())
                Modulemetro::MSF_ExportCSV(ui, path, MSFList.grid, QString(), false);
        } else if (QStringList{QStringLiteral("EXCEL"), QStringLiteral("E"), QStringLiteral("X"), QStringLiteral("XLS"),
                               QStringLiteral("XLSX")}
                       .contains(kind)) {
            BusyPointer busy(ui);
            QString workbook;
            Modulemetro::MSF_ExportExcel(s, ui, MSFList.grid, lblListCap.Caption, workbook, false, false, nullptr);
        }
    } else if (CMSF[0].Visible) {
        // The bill of material's lines, always as CSV, headed by its product and quantity.
        const QString proposed =
            prefix + QStringLiteral("BoM_") + fileNamePart(txtSet(1).Text) + QStringLiteral(".CSV");
        const QString path = ui.ChooseSaveFile(QString(), proposed, kCsvFilter);
        if (!path.isEmpty())
            Modulemetro::MSF_ExportCSV(ui, path, CMSF[0].grid,
                                       QStringLiteral("Item:") + txtSet(3).Text + u',' + QStringLiteral("BoM Qty:")
                                           + txtSet(4).Text,
                                       false);
    }
}

void FrmSetup::previewList()
{
    if (!ListShown())
        return;
    Session& s = m_app.session;
    std::optional<PrnSetupRow> layout = PrnSetupRow::find(s.CompanyConnection, kListLayout);
    if (!layout && Modulemetro::AddDefaultPrnSetup(s.CompanyConnection, kListLayout))
        layout = PrnSetupRow::find(s.CompanyConnection, kListLayout);
    if (!layout)
        return;

    // The heading: the company's name, then the captions of the columns the list shows.
    const Db& local = Modulemetro::EnsureLocalConnection(s);
    const QSqlRecord fields = local.query(QStringLiteral("SELECT * FROM Caption")).record();
    const int first =
        fields.count() > 0 && fields.fieldName(0).compare(QStringLiteral("HID"), Qt::CaseInsensitive) == 0;
    QStringList names;
    QVariantList values;
    const auto put = [&](int field, const QString& text) {
        names << local.dialect().quoteIdentifier(fields.fieldName(field)) + QStringLiteral(" = ?");
        values << text;
    };
    put(first, s.CompanyName);
    int next = first + 1;
    const Grid& list = MSFList.grid;
    for (int c = 0; c < list.Cols() && c < fields.count() - 3; ++c)
        if (list.ColWidth(c) > 50 && next < fields.count())
            put(next++, list.TextMatrix(0, c));
    // The places of captions an earlier print wrote are emptied.
    for (; next < fields.count() - 3; ++next)
        put(next, QString());
    local.exec(QStringLiteral("UPDATE Caption SET ") + names.join(QStringLiteral(", ")), values);

    if (!Modulemetro::MSF_ToRepTable(list, QStringLiteral("gRep"), list.Cols() - 1, -1, s, m_app.ui))
        return;
    QString file;
    ReportDocument report;
    if (Modulemetro::OpenCrystalRep(*layout, file, false, s, m_app.ui, report))
        m_app.ui.PreviewReport(report);
}
