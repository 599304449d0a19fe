// The dashboard's and the task panel's counts, the web orders taken in before the dashboard
// counts, and the window's one-minute timer that keeps both current.
#include "shell/frmcname.h"

#include "common/NumberFormat.h"
#include "common/VoucherCounts.h"
#include "common/WebOrderImport.h"
#include "common/WebOrderServer.h"
#include "core/App.h"
#include "platform/KeyCodes.h"
#include "shell/MDI.h"
#include "shell/RunMenuCommand.h"

#include <cstdlib>

namespace {

// The dashboard tiles that count vouchers: type and status, within the financial year.
struct VoucherTile {
    qint32 defCode;
    int status;
};
constexpr std::array<VoucherTile, 4> kVoucherTiles{{{16, 1}, {16, 12}, {18, 12}, {18, 13}}};
constexpr size_t kTicketsTile = 4;
constexpr int kOpenTicket = 1;
// The dashboard refreshes on every fourth tick of the minute timer.
constexpr int kTicksPerRefresh = 4;

QString descriptionOf(const std::exception& failure)
{
    if (const auto* db = dynamic_cast<const DbError*>(&failure))
        return db->text();
    return QString::fromUtf8(failure.what());
}

} // namespace

void frmcname::SetTimerBackupEnabled(bool enabled)
{
    if (m_timerBackup == enabled)
        return;
    m_timerBackup = enabled;
    emit changed();
}

void frmcname::showDashboardAtOpen()
{
    // The session load chose the dashboard, and the main menu's first build hid it again, as
    // every build of a level does: it shows once that build is done, placed beside the menu,
    // counted and kept current by the minute timer, as the main window's dashboard command
    // shows it. Only the main window's own company window answers that command.
    if (!m_app.session.CompanyWindow.dashboardVisible || m_app.forms.find(CompanyWindow::kFormName) != this)
        return;
    m_frameDashB.Visible = false;
    m_app.mdi.ToggleDashB();
}

void frmcname::Dashboard_Refresh()
{
    try {
        refreshDashboard();
        m_refreshFailureTold = false;
    } catch (const std::exception& e) {
        tellRefreshFailure(e, false);
    }
    emit changed();
}

void frmcname::refreshDashboard()
{
    const Session& s = m_app.session;
    importWebOrders();
    const Db& con = s.CompanyConnection;
    // The first tile counts even while hidden: the new orders are what the dashboard is for.
    for (size_t i = 0; i < kVoucherTiles.size(); ++i)
        if (i == 0 || FrameDBItem[i].Visible)
            lblDBNo[i].Caption = QString::number(
                Modulemetro::CountVouchByStatus(con, kVoucherTiles[i].defCode, kVoucherTiles[i].status, s.FYFrom, s.FYTo));
    if (FrameDBItem[kTicketsTile].Visible)
        lblDBNo[kTicketsTile].Caption = QString::number(
            con.scalar(QStringLiteral("SELECT COUNT(TicketID) FROM Tickets WHERE iStatus = ?"), {kOpenTicket}).toInt());
}

void frmcname::importWebOrders()
{
    Session& s = m_app.session;
    const std::optional<WebOrderServer> server = WebOrderServer::read(s.CompanyConnection);
    // Without the voucher save there is nothing to take the orders in with.
    if (!server || !SaveWebOrderHeader)
        return;
    BusyPointer busy(m_app.ui);
    const DbConnectionParams params = server->params(s);
    const Db web = OpenWebOrderDatabase ? OpenWebOrderDatabase(params) : Db::open(params);
    WebOrderImport{web, s.CompanyConnection, server->server, SaveWebOrderHeader, false, s.CurrentLocationCode,
                   s.CurrentTerminalID}
        .run();
}

void frmcname::RefreshTaskCounts()
{
    const Session& s = m_app.session;
    const QList<CompanyTask>& tasks = s.CompanyWindow.tasks;
    // A tile whose status is 0 is never counted; the others over every date.
    for (qsizetype i = 0; i < tasks.size() && i < qsizetype(lblTskNo.size()); ++i) {
        if (tasks[i].countTag == 0)
            continue;
        lblTskNo[size_t(i)].Caption = QString::number(
            Modulemetro::CountVouchByStatus(s.CompanyConnection, std::abs(tasks[i].tag), tasks[i].countTag));
    }
    emit changed();
}

void frmcname::TimerBackup_Timer()
{
    const QList<CompanyTask>& tasks = m_app.session.CompanyWindow.tasks;
    try {
        if (m_frameDashB.Visible) {
            const int ticks = int(Modulemetro::Val(m_timerBackupTag));
            if (ticks < kTicksPerRefresh - 1) {
                m_timerBackupTag = QString::number(ticks + 1);
                return;
            }
            refreshDashboard();
            m_timerBackupTag = QStringLiteral("0");
        } else if (m_frameTask.Visible && !tasks.isEmpty() && tasks.first().tag < 0) {
            RefreshTaskCounts();
            m_timerBackupTag = QStringLiteral("0");
        } else {
            // Nothing on screen needs the timer until the dashboard or a session load starts it.
            SetTimerBackupEnabled(false);
            return;
        }
        m_refreshFailureTold = false;
    } catch (const std::exception& e) {
        // The count of ticks stays: the next tick tries again.
        tellRefreshFailure(e, true);
    }
    emit changed();
}

void frmcname::tellRefreshFailure(const std::exception& failure, bool fromTimer)
{
    Ui& ui = m_app.ui;
    ui.HideProgress();
    if (fromTimer && m_refreshFailureTold)
        return;
    m_refreshFailureTold = true;
    ui.Message(descriptionOf(failure));
}

void frmcname::ImgRefresh_Click()
{
    // A recount is under way.
    if (ImgRefreshBorder)
        return;
    ImgRefreshBorder = true;
    emit changed();
    {
        BusyPointer busy(m_app.ui);
        try {
            RefreshTaskCounts();
            m_refreshFailureTold = false;
        } catch (const std::exception& e) {
            tellRefreshFailure(e, false);
        }
    }
    ImgRefreshBorder = false;
    emit changed();
}

void frmcname::lblTsk_Click(int index)
{
    const QList<CompanyTask>& tasks = m_app.session.CompanyWindow.tasks;
    if (index < 0 || index >= tasks.size())
        return;
    const CompanyTask& task = tasks[index];
    if (task.tag == 0)
        return;
    if (task.tag < 0) {
        // A task that counts vouchers opens them in the voucher finder.
        if (OpenVoucherFinder)
            OpenVoucherFinder(-task.tag, QString::number(task.countTag), task.caption);
        return;
    }
    m_frameTask.Tag = QString::number(index);
    if (m_frameSelAcct.Visible)
        PressKey(KeyCodes::vbKeyEscape, 0);
    bFromTask = true;
    try {
        Modulemetro::RunMenuCommand(m_app, QString::number(task.tag), 0, 0, task.caption);
    } catch (const DbError& e) {
        m_app.ui.Message(e.message());
    }
    emit changed();
}
