// The keys of a main-menu button: Escape goes back, Backspace and the arrows move between
// the buttons, F3 sets the entry's shortcut key, and the super user's F4 and Ctrl+1 open the
// register scripts and the administrator references. Every other key is the window's.
#include "shell/frmcname.h"

#include "core/App.h"
#include "core/Connections.h"
#include "platform/KeyCodes.h"
#include "shell/CommandTarget.h"
#include "shell/MenuCommand.h"
#include "shell/RunMenuCommand.h"

namespace {

constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKey1 = 49;

const QString kPrintSetup = QStringLiteral("FrmPrintSetup");

// The registers whose voucher-wise detail is built from report scripts.
bool hasReportScript(double mmid)
{
    static const QList<qint32> registers = {40,   41,   2016, 2028, 2029, 2030, 2031, 2095, 2096,
                                            2143, 2144, 2145, 2146, 2147, 2148, 2152, 2155, 2169};
    for (const qint32 id : registers)
        if (mmid == id)
            return true;
    return false;
}

} // namespace

void frmcname::cmdMenu_KeyDown(int index, int keyCode, int shift)
{
    if (index < 0 || index >= cmdMenu.size())
        return;
    const int last = int(cmdMenu.size()) - 1;
    if (keyCode == KeyCodes::vbKeyEscape) {
        if (securitySetup.FrameSKeys.Visible)
            securitySetup.HideShortcutKeys();
        else
            cmdMenu_Click(last);
    } else if (keyCode == KeyCodes::vbKeyBack || keyCode == kKeyUp || keyCode == kKeyLeft) {
        moveMenuFocus(index, -1);
    } else if (keyCode == kKeyDown || keyCode == kKeyRight) {
        moveMenuFocus(index, 1);
    } else if (keyCode == KeyCodes::vbKeyF(3)) {
        // Beside the menu, level with its top; every user keeps his own keys, no right asked.
        const MenuButton& button = cmdMenu[index];
        securitySetup.ShowShortcutKeys(button.Caption, button.menuId(), m_frameMenu.Left + m_frameMenu.Width,
                                       m_frameMenu.Top);
    } else if (keyCode == KeyCodes::vbKeyF(4)) {
        openRegisterScript(index);
    } else if (keyCode == kKey1) {
        // Ctrl+1 alone; the key 1 is nobody else's on a menu button.
        if (shift == KeyCodes::vbCtrlMask && isSuperUser()) {
            Modulemetro::RunMenuCommand(m_app, QStringLiteral("-5"));
            setFocusedControl(cmdMenuControl(menuButtonLastUsed()));
        }
    } else {
        PressKey(keyCode, shift);
    }
    emit changed();
}

bool frmcname::isSuperUser() const
{
    // The super user is the authenticated server administrator, never a name alone.
    const Session& s = m_app.session;
    QString loginsOwnPassword;
    return Modulemetro::IsSuperAdmin(s, s.CurrentUserName, loginsOwnPassword);
}

void frmcname::openRegisterScript(int index)
{
    const MenuButton& button = cmdMenu[index];
    const double mmid = MenuButton::TagNumber(button.Tag);
    if (!hasReportScript(mmid) || !isSuperUser() || !m_app.forms.isRegistered(kPrintSetup))
        return;
    const QString code = QStringLiteral("VSCRIPT%1").arg(Modulemetro::GetMenuRepNo(qint32(mmid)), 2, 10, QChar(u'0'));
    auto* setup = dynamic_cast<CommandTarget*>(m_app.forms.load(kPrintSetup));
    if (!setup || !setup->runCommand(QStringLiteral("InitLookup"), {code, button.Caption, QString()}))
        return;
    m_app.forms.show(kPrintSetup, true);
}
