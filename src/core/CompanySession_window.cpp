#include "core/CompanySessionSteps.h"
#include "core/Session.h"
#include "platform/DecimalDigits.h"

#include <algorithm>

namespace Modulemetro::CompanyLoad {

namespace {

// The light scheme's back colour stands for the desktop's inactive-border colour.
const QColor kInactiveBorder(244, 247, 252);

// A task is the operator's when his user id is one of the numbers of its comma-separated
// list of users.
bool listsUser(const QString& users, qint32 userId)
{
    const QStringList ids = users.split(u',');
    return std::any_of(ids.begin(), ids.end(), [userId](const QString& id) {
        const auto number = DecimalDigits::readLeading(id);
        return !id.trimmed().isEmpty() && number && number->toDouble() == userId;
    });
}

} // namespace

void ApplyColourScheme(Session& s, const QString& background)
{
    CompanyWindowData& w = s.CompanyWindow;
    w.lightScheme = background == u"LC";
    if (w.lightScheme) {
        s.SchemeBackColor = kInactiveBorder;
        s.SchemeForeColor = QColor(64, 64, 64);
        w.menuMaskColor = QColor();  // the main window's side panel colour
    } else {
        s.SchemeBackColor = QColor(0, 128, 128);
        s.SchemeForeColor = QColor(255, 255, 255);
        w.menuMaskColor = QColor(128, 255, 128);
    }
}

void LayOutCompanyWindow(Session& s, const Db& db)
{
    CompanyWindowData& w = s.CompanyWindow;
    w.dashboardVisible = s.UseDashboard;

    w.taskPanelVisible = false;
    w.tasks.clear();
    if (!s.UseTasks)
        return;
    DbQuery q = db.query(QStringLiteral("SELECT RF2, LID1, SzRange, GroupCode FROM Reference WHERE Ref = ? ORDER BY Ref_ID"),
                         {QStringLiteral("TASK")});
    // The window has six tiles; tasks beyond them are not shown.
    while (q.next() && w.tasks.size() < CompanyWindowData::kMaxTasks) {
        if (listsUser(q.text(2), s.CurrentUserID))
            w.tasks << CompanyTask{q.text(0), q.value(1).toInt(), q.value(3).toInt()};
    }
    if (w.tasks.isEmpty())
        return;
    w.taskPanelVisible = true;
    // A first task counted by the window's timer (a negative tag) starts the timer and shows
    // the refresh picture after the tiles.
    if (w.tasks.first().tag >= 0) {
        w.refreshImageVisible = false;
    } else {
        w.timerBackupEnabled = true;
        w.refreshImageVisible = true;
    }
}

} // namespace Modulemetro::CompanyLoad
