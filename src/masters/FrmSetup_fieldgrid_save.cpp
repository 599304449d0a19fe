// The "Fields" frame's two buttons: the grid stored as the owner's rows, and the way out.
// A master layout changes every configured form of the company, so its save needs the
// super user or the code an administrator has set; a refused code or a failed save leaves
// the frame open with the grid as the user made it.
#include "masters/FrmSetup.h"

#include "common/NumberFormat.h"
#include "core/App.h"
#include "core/Connections.h"
#include "core/LayoutAccessCode.h"
#include "masters/FieldGridRows.h"
#include "platform/DbError.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

bool holds(const QString& text, const char* part) { return text.contains(QLatin1String(part), Qt::CaseInsensitive); }

// The number a cell starts with, 0 when it starts with none, rounded to a whole number with
// halves going to the even neighbour; nothing when it does not fit a 16-bit number.
std::optional<qint32> wholeNumber(const QString& cell, bool sixteenBit)
{
    double v = 0;
    try {
        v = Modulemetro::Val(cell);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    const double r = std::nearbyint(v);
    const double low = sixteenBit ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint32>::min();
    const double high = sixteenBit ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
    if (r < low || r > high)
        return std::nullopt;
    return qint32(r);
}

} // namespace

void FrmSetup::cmdField_Click(int index)
{
    const int last = int(cmdField.size()) - 1;
    guarded([&] {
        if (index == last) {
            if (holds(Caption(), "Configure")) {
                const int opener = LastAction;
                ReturnToMenu(QStringLiteral("Configure"));
                focusMenuButton([&](const ActionButton& b) { return b.Name() == cmdMenuName(opener); });
                FrameField.Visible = false;
                return;
            }
        } else if (index == 0) {
            if (!SaveDspField())
                return;
        } else {
            return;
        }
        if (cmdField[size_t(last)].Caption.toUpper() == u"EXIT") {
            CloseWindow();
            return;
        }
        FrameField.Visible = false;
        txtField.Visible = false;
        if (ListShown())
            MSFList.SetFocus();
    });
}

bool FrmSetup::layoutSaveAllowed()
{
    Session& s = m_app.session;
    QString ownPassword;
    if (Modulemetro::IsSuperAdmin(s, s.CurrentUserName, ownPassword))
        return true;
    if (LayoutAccessCode::isSet()) {
        const std::optional<QString> typed =
            m_app.ui.InputText(QStringLiteral("Enter Code to Update"), QStringLiteral("CRITICAL UPDATES"), {}, true);
        if (typed && LayoutAccessCode::matches(*typed))
            return true;
    }
    m_app.ui.Message(QStringLiteral("Invalid Code!"), Ui::Icon::None);
    return false;
}

bool FrmSetup::SaveDspField()
{
    qint32 defCode = 0;
    if (holds(Tag, "LedgerAccounts"))
        defCode = -512;
    else if (holds(Tag, "StockItems"))
        defCode = -256;
    else if (holds(Caption(), "Configure Item Master"))
        defCode = -6;
    else if (holds(Caption(), "Configure Account Master"))
        defCode = -34;
    else
        return false;

    Session& s = m_app.session;
    if (defCode == -512 || defCode == -256) {
        // The column choice belongs to the higher user groups, whoever reaches its frame.
        if (s.CurrentUserGroup < 8) {
            m_app.ui.Beep();
            return false;
        }
    } else if (!layoutSaveAllowed()) {
        return false;
    }

    const Grid& g = MSFField.grid;
    const int c = g.Cols();
    QList<FieldGridRows::Row> rows;
    for (int i = 1; i <= g.Rows() - 2; ++i) {
        FieldGridRows::Row r;
        r.fcode = qint32(g.RowData(i));
        r.caption = g.TextMatrix(i, 1);
        r.link = g.TextMatrix(i, 2);
        r.refNo = i;
        if (defCode == -6) {
            const std::optional<qint32> display = wholeNumber(g.TextMatrix(i, c - 2), true);
            const std::optional<qint32> group = wholeNumber(g.TextMatrix(i, c - 1), false);
            if (!display || !group) {
                m_app.ui.Message(QStringLiteral("Overflow"), Ui::Icon::None);
                return false;
            }
            r.display = *display;
            r.refNo = *group;
        }
        rows << r;
    }
    try {
        FieldGridRows::replace(s.CompanyConnection, defCode, rows, defCode == -6);
    } catch (const DbError& e) {
        m_app.ui.Message(e.text(), Ui::Icon::None);
        return false;
    }
    s.DataUpdated = true;
    // The rows now stored carry codes of their own: a second save must update them.
    const QList<FieldGridRows::Row> stored = FieldGridRows::read(s.CompanyConnection, defCode);
    for (int i = 1; i <= g.Rows() - 2 && i - 1 < stored.size(); ++i)
        MSFField.grid.setRowData(i, stored[i - 1].fcode);
    return true;
}
