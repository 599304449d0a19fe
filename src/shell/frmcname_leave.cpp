// Leaving a company: the automatic backup, the day's report mail, the outgoing branch
// packets and the scratch files, then back to the company selection.
#include "shell/frmcname.h"

#include "core/App.h"
#include "core/Connections.h"
#include "core/SessionBackupSettings.h"
#include "database/DatabaseBackup.h"
#include "shell/MDI.h"

#include <QTime>

namespace {

// Windows that stay when a company is left: the company window and the main window.
bool staysOpen(const QString& name)
{
    return name.compare(CompanyWindow::kFormName, Qt::CaseInsensitive) == 0
        || name.compare(MDI::kFormName, Qt::CaseInsensitive) == 0;
}

} // namespace

void frmcname::ExitCompany()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    Db own;
    try {
        // A connection of the routine's own for its reads and the backup; the company
        // connection stays as it is until the next company is opened.
        own = Db::open(Modulemetro::DatabaseParams(s.CompanyConnStr, s.CompanyDBName));

        for (const QString& name : m_app.forms.loadedNames())
            if (!staysOpen(name))
                m_app.forms.unload(name);
        m_frameDashB.Visible = false;
        m_frameTask.Visible = false;
        ui.ShowStatusBar(true);

        DbQuery info = own.query(QStringLiteral("SELECT BakPeriod, BakNo, BakPath FROM CInfo"));
        if (info.next()) {
            const QString period = info.text(0);
            if (!period.isEmpty()) {
                BusyPointer busy(ui);
                const QString kept = Caption();
                setCaption(QStringLiteral("Taking Backup.....") + s.CompanyDBName);
                ui.SetStatusText(QStringLiteral("Taking Backup.."));
                Modulemetro::ChkAutoBackup(qint16(info.value(1).toInt()), period, own, s.CompanyDBName, info.text(2),
                                           Modulemetro::SessionBackupSettings(s), ui);
                setCaption(kept);
                ui.SetStatusText(QString());
            } else if (s.ServerUser.compare(QStringLiteral("sa"), Qt::CaseInsensitive) == 0) {
                ui.Message(QStringLiteral("AutoBackup not set for this Company!\rPlease set AutoBackup Option."),
                           Ui::Icon::Critical);
            }

            if (s.AutoEmail && DailyReportMailer)
                offerDailyReport(own);

            if (!s.SyncOutFolder.isEmpty() && ExportVouchToMDB) {
                const QString kept = Caption();
                setCaption(QStringLiteral("Sync. Out Vouchers...."));
                const QString kind = own.scalar(QStringLiteral("SELECT ConfValue FROM _Config WHERE ConfID = 77")).toString();
                DbQuery unsent = own.query(QStringLiteral(
                    "SELECT d.Vouch_Type, v.MVouch_Num, v.Intr_Link FROM Vouchers v JOIN VouchDef d ON d.DefCode = v.DefCode "
                    "WHERE v.SyncStatus = 0 AND d.SyncStatus <> 0 ORDER BY v.Intr_Link"));
                QList<std::tuple<QString, qint32>> packets;
                while (unsent.next())
                    packets.append({unsent.text(0) + unsent.text(1), unsent.value(2).toInt()});
                if (!packets.isEmpty()) {
                    ui.SetStatusText(QStringLiteral("Checking Sync. Status"));
                    BusyPointer busy(ui);
                    for (const auto& [packet, intrLink] : packets)
                        ExportVouchToMDB(packet, s.SyncOutFolder, intrLink, kind);
                    ui.SetStatusText(QString());
                }
                setCaption(kept);
            }
        }
        if (!RemoveScratchFiles())
            return;
    } catch (const DbError& e) {
        ui.Message(e.text());
        return;
    } catch (const std::runtime_error& e) {
        ui.Message(QString::fromUtf8(e.what()));
        return;
    }
    m_companyOpen = false;
    InitSelectCompany();
}

void frmcname::cmdMenuExit_Click()
{
    if (m_app.ui.Ask(QStringLiteral("Are you sure to Quit?"), Ui::Buttons::YesNo, Ui::Answer::No) == Ui::Answer::Yes)
        ExitCompany();
    emit changed();
}

void frmcname::offerDailyReport(const Db& own)
{
    Ui& ui = m_app.ui;
    DbQuery rows = own.query(QStringLiteral("SELECT Particular, SzRange, D1 FROM Reference WHERE Ref = ? ORDER BY Ref_ID"),
                             {QStringLiteral("EMAIL")});
    QList<std::tuple<QString, QString, double>> due;
    while (rows.next())
        due.append({rows.text(0), rows.text(1), rows.value(2).toDouble()});
    if (due.isEmpty())
        return;
    const QTime now = QTime::currentTime();
    // The time of day as hours with the minutes as a fraction, two decimals: 18:30 is 18.5.
    const double hours = qRound((now.hour() + now.minute() / 60.0) * 100.0) / 100.0;
    ui.SetStatusText(QStringLiteral("Email.."));
    BusyPointer busy(ui);
    for (const auto& [kind, recipients, from] : due) {
        if (from > hours || !recipients.contains(u'@'))
            continue;
        const bool dsr = kind.compare(QStringLiteral("DSR"), Qt::CaseInsensitive) == 0;
        const bool summary = kind.compare(QStringLiteral("SaleSummary"), Qt::CaseInsensitive) == 0;
        if (!dsr && !summary)
            continue;
        // At most one report each time a company is left, whatever the answer.
        const QDate today = QDate::currentDate();
        const qint64 sales = own.scalar(QStringLiteral("SELECT COUNT(*) FROM GDLedger WHERE Father = 6 AND VDate >= ? AND VDate < ?"),
                                        {today.startOfDay(), today.addDays(1).startOfDay()})
                                 .toLongLong();
        if (sales > 0
            && ui.Ask(dsr ? QStringLiteral("Send Today's DSR?") : QStringLiteral("Send Today's Sale Summary?"),
                      Ui::Buttons::YesNo, Ui::Answer::Yes, Ui::Icon::None)
                == Ui::Answer::Yes)
            DailyReportMailer(dsr ? QStringLiteral("DSR") : QStringLiteral("SaleSummary"), recipients);
        break;
    }
    ui.SetStatusText(QString());
}
