// The main menu: its levels, built from the menu tree and the user's rights, and the
// favourites that the popup over its buttons marks.
#include "shell/frmcname.h"

#include "core/App.h"
#include "core/UserRights.h"
#include "shell/MainMenuLayout.h"
#include "shell/MainMenuVisibility.h"
#include "shell/MDI.h"
#include "shell/RunMenuCommand.h"

#include <algorithm>

namespace {

constexpr qint32 kMainMenu = 0;
constexpr qint32 kFavourites = -101;
constexpr qint32 kItemFields = -6;  // AddFields of the configured stock item form

// Entries that open a voucher window straight away, whatever lies below them in the tree.
bool opensVoucherWindow(qint32 id)
{
    return id == 3 || id == 4 || id == 156 || id == 2110 || id == 2168;
}

// The "Print to Text" entries and the voucher family each prints; 0 for any other entry.
qint16 textFileFamily(qint32 id)
{
    switch (id) {
    case 2046: return 6;
    case 2047: return 7;
    case 2048: return 8;
    case 2049: return 9;
    case 2050: return 12;
    case 2051: return 11;
    default: return 0;
    }
}

// A caption with the company's own words for godowns, batches and the stock groupings. A
// grouping the company has no word for keeps the caption's.
QString withCompanyWords(QString caption, const Session& s)
{
    const auto put = [&caption](const QString& word, const QString& own) {
        if (!own.isEmpty())
            caption.replace(word, own, Qt::CaseSensitive);
    };
    put(QStringLiteral("Godown"), s.GodownTerm);
    put(QStringLiteral("Batch No"), s.BatchTerm);
    put(QStringLiteral("Stock Group-2"), s.StockGroup2Term);
    put(QStringLiteral("Stock Group-3"), s.StockGroup3Term);
    return caption;
}

Modulemetro::MenuVoucherTypes readVoucherTypes(const Db& con)
{
    Modulemetro::MenuVoucherTypes types;
    DbQuery q = con.query(QStringLiteral("SELECT DefCode, bActive FROM VouchDef WHERE DefCode IN (?, ?)"), {45, 46});
    while (q.next()) {
        const bool active = q.value(1).toInt() != 0;
        (q.value(0).toInt() == 45 ? types.stockNote : types.indent) = active;
    }
    return types;
}

MenuButton extraEntry(const QString& caption, qint32 tag, qint32 helpContext = 0)
{
    MenuButton b;
    b.Caption = caption;
    b.Tag = QString::number(tag);
    b.HelpContextID = helpContext;
    return b;
}

} // namespace

QList<frmcname::MenuRow> frmcname::readMenuLevel(qint32 lMenuID) const
{
    const Session& s = m_app.session;
    // The entries shown to everyone, that the user's rights show him with the view right,
    // and that his group reaches; the favourites of every level, or the children of one.
    const QString shown = QStringLiteral(
        "SELECT MMID, MCap, FuncCode FROM get_UserRights WHERE MDsp = 1 AND Dsp = 1 AND Is_View = 'Y' "
        "AND UserID = ? AND iMaintain <= ? AND ");
    DbQuery q = lMenuID == kFavourites
        ? s.CompanyConnection.query(shown + QStringLiteral("lCustDsp <> 0 ORDER BY sMInd, MMID"),
                                    {s.CurrentUserID, s.CurrentUserGroup})
        : s.CompanyConnection.query(shown + QStringLiteral("SubMID = ? ORDER BY sMInd, MMID"),
                                    {s.CurrentUserID, s.CurrentUserGroup, lMenuID});
    QList<MenuRow> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.text(1), q.value(2).toInt()});
    return rows;
}

QList<MenuButton> frmcname::menuExtras(qint32 lMenuID) const
{
    const Session& s = m_app.session;
    const Db& con = s.CompanyConnection;
    QList<MenuButton> extras;
    // User-defined fields and columns that may show in the books.
    const auto bookColumns = [&con](bool itemFieldsToo) {
        return (itemFieldsToo ? con.exists(QStringLiteral("SELECT 1 FROM AddFields WHERE Display = 1"))
                              : con.exists(QStringLiteral("SELECT 1 FROM AddFields WHERE DefCode <> ? AND Display = 1"),
                                           {kItemFields}))
            || con.exists(QStringLiteral("SELECT 1 FROM AddCols WHERE CDisplay = 1"));
    };
    switch (lMenuID) {
    case kMainMenu: {
        // "Enable My Favourite Option": its value is the favourites entry's caption.
        DbQuery q = con.query(QStringLiteral("SELECT ConfEnabled, ConfValue FROM _Config WHERE ConfID = ?"), {101});
        if (q.next() && q.value(0).toInt() != 0)
            extras << extraEntry(q.text(1), kFavourites);
        break;
    }
    case 1:
        if (bookColumns(false))
            extras << extraEntry(QStringLiteral("Display In Book"), 5006);
        break;
    case 6:
        if (bookColumns(true))
            extras << extraEntry(QStringLiteral("Display In Book"), 5005);
        break;
    case 2055:
        if (con.exists(QStringLiteral("SELECT 1 FROM AddFields WHERE DefCode = ? AND Display = 1"), {kItemFields}))
            extras << extraEntry(QStringLiteral("Item Particulars"), 5008);
        if (s.UseBatch && s.PredefinedBatches)
            extras << extraEntry(s.BatchTerm, 5007);
        if (s.ProdStages)
            extras << extraEntry(QStringLiteral("Prod. Stages"), -9, 504);
        break;
    default:
        break;
    }
    return extras;
}

bool frmcname::InitMainMenu(qint32 lMenuID, qint32 iFocusID, const QString& sMenuTag, qint32 iFuncCode,
                            const QString& sMenuCaps)
{
    Session& s = m_app.session;
    if (opensVoucherWindow(lMenuID)) {
        runMenuLeaf(QString::number(lMenuID), 0, QString());
        return true;
    }
    if (const qint16 family = textFileFamily(lMenuID)) {
        InitTextFileFrame(family);
        return true;
    }

    // Everything the level needs is read before anything on screen changes: a level that
    // cannot be read leaves the menu as it was.
    QList<MenuRow> rows;
    Modulemetro::MenuVoucherTypes types;
    QList<MenuButton> extras;
    std::optional<QString> title;
    try {
        rows = readMenuLevel(lMenuID);
        // An entry with nothing below it is a command. The main menu is always a level: a
        // user who may see none of its entries still has its Exit to leave the company by.
        if (rows.isEmpty() && lMenuID != kMainMenu) {
            runMenuLeaf(sMenuTag, iFuncCode, sMenuCaps);
            return true;
        }
        if (std::any_of(rows.cbegin(), rows.cend(), [](const MenuRow& r) { return Modulemetro::MenuEntryNeedsVoucherTypes(r.mmid); }))
            types = readVoucherTypes(s.CompanyConnection);
        extras = menuExtras(lMenuID);
        if (lMenuID != kMainMenu && lMenuID != kFavourites) {
            const QVariant caption =
                s.CompanyConnection.scalar(QStringLiteral("SELECT MCap FROM _MConfig WHERE MMID = ?"), {lMenuID});
            if (caption.isValid())
                title = caption.toString();
        }
    } catch (const DbError& e) {
        m_app.ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
        return false;
    }

    // The title, while the buttons of the level being left are still there.
    if (lMenuID == kMainMenu) {
        m_frameMenu.Tag.clear();
        m_frameMenu.Caption = QStringLiteral("Main Menu");
    } else if (lMenuID == kFavourites) {
        m_frameMenu.Tag = QString::number(kFavourites);
        // The favourites entry, the last but one of the main menu, names its own level.
        if (cmdMenu.size() >= 2)
            m_frameMenu.Caption = cmdMenu[cmdMenu.size() - 2].Caption;
    } else if (title) {
        m_frameMenu.Tag = QString::number(lMenuID);
        m_frameMenu.Caption = *title;
    }

    // An indent type that exists but is switched off turns indents off for the session.
    const bool indentListed = std::any_of(rows.cbegin(), rows.cend(), [](const MenuRow& r) { return r.mmid == 2182; });
    if (indentListed && types.indent == false)
        s.UseIndent = false;

    MainMenuLayout layout(m_frameMenu, FrameMnuBtn, cmdMenu);
    layout.begin(Height);
    int shown = 0;
    // The first button shown is the window's first, in its own place; the others follow it.
    const auto next = [&](bool separator, bool extra) -> MenuButton& {
        if (shown++ == 0) {
            cmdMenu.first().Visible = true;
            return cmdMenu.first();
        }
        return extra ? layout.addExtra() : layout.addEntry(separator);
    };
    for (const MenuRow& row : rows) {
        if (!Modulemetro::MainMenuShows(row.mmid, s, types))
            continue;
        MenuButton& b = next(row.caption == u"-", false);
        b.Caption = withCompanyWords(row.caption, s);
        b.Tag = QString::number(row.mmid);
        b.HelpContextID = row.funcCode;
    }
    if (lMenuID == kMainMenu)
        bFavourites = false;
    for (const MenuButton& extra : extras) {
        MenuButton& b = next(false, true);
        b.Caption = extra.Caption;
        b.Tag = extra.Tag;
        b.HelpContextID = extra.HelpContextID;
        if (extra.Tag.toInt() == kFavourites)
            bFavourites = true;
    }
    MenuButton& exit = next(false, true);
    exit.Caption = QStringLiteral("E&xit");
    exit.Tag = QString::number(lMenuID);
    exit.HelpContextID = lMenuID;

    const Frame& info = m_frameInfo;
    layout.finish(Width, Height, info.Width, m_frameTask.Height);
    m_frameMenu.Visible = true;
    m_frameInfo.Visible = true;
    m_frameDashB.Visible = false;
    // The keys a user bound are read again at his next key: a new level may follow a change.
    m_menuShortcuts.reset();
    paintMenuButtons();
    focusMenuButton(iFocusID);
    // The button that had the keyboard may be gone with the level it belonged to.
    if (m_menuFocus >= cmdMenu.size() || (m_menuFocus >= 0 && !cmdMenu[m_menuFocus].Visible))
        setFocusedControl(cmdMenuControl(0));
    m_app.mdi.RefreshToolBar(QStringLiteral("MainMenu"), 0);
    emit changed();
    return true;
}

void frmcname::runMenuLeaf(const QString& text, qint32 funcCode, const QString& caption)
{
    BusyPointer busy(m_app.ui);
    Modulemetro::RunMenuCommand(m_app, text, 0, qint16(funcCode), caption);
}

void frmcname::mnuPopup_Click(int index)
{
    if (index != 0 && index != 1)
        return;
    const qint32 mmid = MenuButton(QString(), mnuRClick.Tag).menuId();
    // A favourite is marked for the whole company, and only on an entry the user may see.
    if (mmid <= 0 || !Modulemetro::ChkUserRight(m_app, mmid, QStringLiteral("is_View"))) {
        m_app.ui.Beep();
        return;
    }
    try {
        m_app.session.CompanyConnection.exec(QStringLiteral("UPDATE _MConfig SET lCustDsp = ? WHERE MMID = ?"),
                                             {index == 0 ? 1 : 0, mmid});
    } catch (const DbError& e) {
        m_app.ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
    }
}
