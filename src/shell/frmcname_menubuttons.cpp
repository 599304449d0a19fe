// The main menu's buttons: a click opens the entry's level or runs its command, the last
// button of a level goes back or leaves the company, a user's own shortcut key opens its
// entry, the right mouse button offers the favourites, and the focused button is white.
#include "shell/frmcname.h"

#include "core/App.h"

#include <QRegularExpression>

namespace {

constexpr int kRightButton = 2;

// The index of the menu button a control name stands for; -1 for any other control.
int menuButtonIndex(const QString& control)
{
    static const QRegularExpression name(QStringLiteral("^cmdMenu\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = name.match(control);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

void frmcname::cmdMenu_Click(int index)
{
    if (index < 0 || index >= cmdMenu.size())
        return;
    bFromTask = false;
    m_app.forms.CurrentForm = Name();
    FrameTxtFile.Visible = false;
    TxtLAcctSel.Tag.clear();
    // A copy: the level it opens replaces the buttons.
    const MenuButton button = cmdMenu[index];
    const qint32 id = button.menuId();
    if (index < cmdMenu.size() - 1) {
        FrameMnuBtn.Tag = QString::number(index);
        QString caption = button.Caption;
        caption.remove(u'&');
        InitMainMenu(id, 0, button.Tag, button.HelpContextID, caption);
        return;
    }
    // The last button is the level's way back: from the favourites to the main menu, from a
    // sub-menu to its parent with the entry just left in focus, and from the main menu out of
    // the company.
    if (id < 0) {
        InitMainMenu(0, id);
    } else if (id > 0) {
        try {
            DbQuery q = m_app.session.CompanyConnection.query(
                QStringLiteral("SELECT SubMID, MMID FROM _MConfig WHERE MMID = ?"), {id});
            if (q.next())
                InitMainMenu(q.value(0).toInt(), q.value(1).toInt());
        } catch (const DbError& e) {
            m_app.ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
        }
    } else {
        cmdMenuExit_Click();
    }
}

void frmcname::cmdMenu_KeyUp(int index, int keyCode, int shift)
{
    if (shift == 0 || index < 0 || index >= cmdMenu.size())
        return;
    try {
        if (!m_menuShortcuts) {
            const Session& s = m_app.session;
            // Only a key on an entry the user may still see opens anything.
            DbQuery q = s.CompanyConnection.query(
                QStringLiteral("SELECT u.iKey, u.iShift, u.MMID, m.FuncCode FROM USER_RIGHTS u "
                               "INNER JOIN _MConfig m ON m.MMID = u.MMID "
                               "WHERE u.UserID = ? AND u.iKey <> 0 AND u.Dsp = 1 AND u.Is_View = 'Y' "
                               "AND m.MDsp = 1 AND m.iMaintain <= ?"),
                {s.CurrentUserID, s.CurrentUserGroup});
            QHash<int, MenuShortcut> keys;
            while (q.next())
                keys.insert(q.value(0).toInt() * 8 + q.value(1).toInt(), {q.value(2).toInt(), q.value(3).toInt()});
            m_menuShortcuts = keys;
        }
        const auto it = m_menuShortcuts->constFind(keyCode * 8 + shift);
        if (it == m_menuShortcuts->constEnd())
            return;
        const MenuShortcut entry = *it;
        FrameMnuBtn.Tag = QString::number(index);
        InitMainMenu(entry.mmid, 0, QString::number(entry.mmid), entry.funcCode, QString());
    } catch (const DbError& e) {
        m_app.ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
    }
}

bool frmcname::cmdMenu_MouseDown(int index, int button, int shift)
{
    Q_UNUSED(shift);
    const int last = int(cmdMenu.size()) - 1;
    // Favourites are offered on the entries of a sub-menu or of the favourites menu, never
    // on the main menu's own and never on a level's way back.
    if (button != kRightButton || !bFavourites || index < 0 || index >= last)
        return false;
    if (MenuButton::TagNumber(cmdMenu[index].Tag) <= 0 || MenuButton::TagNumber(cmdMenu[last].Tag) == 0)
        return false;
    setFocusedControl(cmdMenuControl(index));
    mnuRClick.Tag = cmdMenu[index].Tag;
    emit changed();
    return true;
}

void frmcname::cmdMenu_GotFocus(int index)
{
    const Session& s = m_app.session;
    m_frameMenu.ForeColor = s.SchemeForeColor;
    for (Label& l : lblInfo)
        l.ForeColor = s.SchemeForeColor;
    for (Label& l : lblInfoVal)
        l.ForeColor = s.SchemeForeColor;
    if (index >= 0 && index < cmdMenu.size())
        cmdMenu[index].BackColor = QColor(Qt::white);
    CurMenuBtn = index;
    // The query-value frame and the shortcut keys frame go away as the menu takes the keyboard.
    FrameQr.Visible = false;
    securitySetup.HideShortcutKeys();
    FrameMnuBtn.Tag = QString::number(index);
    emit changed();
}

void frmcname::cmdMenu_LostFocus(int index)
{
    if (index < 0 || index >= cmdMenu.size())
        return;
    cmdMenu[index].BackColor = m_app.session.CompanyWindow.menuMaskColor;
    emit changed();
}

void frmcname::menuFocusMoved(const QString& name)
{
    // Whoever moves the focus, the form or the user, the buttons' focus handlers run.
    const int was = m_menuFocus;
    m_menuFocus = menuButtonIndex(name);
    if (was >= 0 && was != m_menuFocus)
        cmdMenu_LostFocus(was);
    if (m_menuFocus >= 0)
        cmdMenu_GotFocus(m_menuFocus);
}

void frmcname::menuShortcutsHidden()
{
    const SecuritySetup& keys = securitySetup;
    const QString focused = focusedControl();
    if (focused != keys.txtSKeys.Name() && focused != keys.cmdSKeys.Name() && focused != QStringLiteral("MSFSKeys"))
        return;
    setFocusedControl(cmdMenuControl(menuButtonLastUsed()));
}

int frmcname::menuButtonLastUsed() const
{
    const int last = int(cmdMenu.size()) - 1;
    const double index = MenuButton::TagNumber(FrameMnuBtn.Tag);
    return index >= 0 && index <= last ? int(index) : last;
}

void frmcname::focusMenuButton(qint32 tagValue)
{
    for (int i = 0; i < cmdMenu.size(); ++i) {
        if (!cmdMenu[i].Visible || MenuButton::TagNumber(cmdMenu[i].Tag) != tagValue)
            continue;
        if (focusedControl() == cmdMenuControl(i))
            cmdMenu_GotFocus(i);
        else
            setFocusedControl(cmdMenuControl(i));
        return;
    }
}

void frmcname::moveMenuFocus(int index, int step)
{
    const int count = int(cmdMenu.size());
    for (int i = 1; i <= count; ++i) {
        const int next = ((index + step * i) % count + count) % count;
        if (cmdMenu[next].Visible) {
            setFocusedControl(cmdMenuControl(next));
            return;
        }
    }
}

void frmcname::paintMenuButtons()
{
    const QColor mask = m_app.session.CompanyWindow.menuMaskColor;
    for (int i = 0; i < cmdMenu.size(); ++i)
        cmdMenu[i].BackColor = focusedControl() == cmdMenuControl(i) ? QColor(Qt::white) : mask;
}
