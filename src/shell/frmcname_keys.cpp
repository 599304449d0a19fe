// The keys of the company window: what every control hands on that it does not use itself.
#include "shell/frmcname.h"

#include "core/App.h"
#include "core/Connections.h"
#include "platform/KeyCodes.h"
#include "platform/SecretBox.h"
#include "shell/frmLogin.h"
#include "shell/RunMenuCommand.h"

#include <QRegularExpression>

namespace {

constexpr int kKeyF2 = KeyCodes::vbKeyF(2);
constexpr int kKeyF11 = KeyCodes::vbKeyF(11);
constexpr int kKeyF12 = KeyCodes::vbKeyF(12);
constexpr int kKeyR = KeyCodes::vbKeyLetter('R');
constexpr int kCtrlShift = KeyCodes::vbCtrlMask | KeyCodes::vbShiftMask;

// A freeze date as typed: dd/mm/yyyy (or with "-" or "."), a real day of the calendar.
std::optional<QDate> readFreezeDate(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{2})[/.-](\\d{2})[/.-](\\d{4})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid() || date.year() < 1900)
        return std::nullopt;
    return date;
}

} // namespace

void frmcname::PressKey(int keyCode, int shift)
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    QString noPassword;  // the super-user test asks about the login's own server password
    try {
        if (keyCode == KeyCodes::vbKeyEscape) {
            if (FrameCompany.Visible) {
                // Quitting is never what Enter does by chance: No is the default.
                if (ui.Ask(QStringLiteral("Are you sure to Quit?"), Ui::Buttons::YesNo, Ui::Answer::No,
                           Ui::Icon::Question, QStringLiteral("Quit"))
                    == Ui::Answer::Yes)
                    cmdexitacct_Click();
            } else if (frameNewCompany.Visible) {
                cmdcancel_Click();
            } else if (FrameAdvance.Visible) {
                FrameAdvance.Visible = false;
                frameNewCompany.Visible = true;
            } else if (m_frameSelAcct.Visible) {
                int escape = keyCode;
                TxtLAcctSel_KeyDown(escape, shift);
            } else if (FrameMMenu.Visible) {
                cmdMMenu_Click(int(cmdMMenu.size()) - 1);
            } else if (m_companyOpen) {
                // The main menu's last button: back one level, or out of the company.
                cmdMenu_Click(int(cmdMenu.size()) - 1);
            }
        } else if (keyCode == kKeyF12 || keyCode == kKeyF11) {
            if (!FrameCompany.Visible)
                Modulemetro::RunMenuCommand(m_app, keyCode == kKeyF12 ? QStringLiteral("5002") : QStringLiteral("5001"));
        } else if (keyCode == kKeyF2 && shift == kCtrlShift) {
            if (!FrameCompany.Visible && s.CurrentUserGroup > 8)
                askFreezeDate();
        } else if (keyCode == kKeyF2 && shift != 0) {
            if (FrameCompany.Visible) {
                if (Modulemetro::IsSuperAdmin(s, s.CurrentUserName, noPassword))
                    showDatabaseUtility();
                else
                    ui.Beep();
            } else if (frameNewCompany.Visible) {
                if (Modulemetro::IsSuperAdmin(s, s.CurrentUserName, noPassword))
                    askSmsKey();
            } else {
                Modulemetro::RunMenuCommand(m_app, QStringLiteral("5004"));
            }
        } else if (keyCode == kKeyF2) {
            if (FrameCompany.Visible || frameNewCompany.Visible)
                ui.Beep();
            else
                Modulemetro::RunMenuCommand(m_app, QStringLiteral("5003"));
        } else if (keyCode == kKeyR && shift == KeyCodes::vbCtrlMask) {
            if (FrameCompany.Visible)
                ManualRestore();
        }
    } catch (const DbError& e) {
        ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
    }
    emit changed();
}

void frmcname::askFreezeDate()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    const QString shown = s.FreezeDate.isValid() ? s.FreezeDate.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    const std::optional<QString> answer = ui.InputText(QStringLiteral("Enter the Freeze Date (dd/mm/yyyy)"),
                                                       QStringLiteral("Freeze Data (") + shown + u')');
    // Only a real day of the calendar freezes anything: 31/13/2024 is refused, not moved on
    // into the next year.
    const std::optional<QDate> date = answer ? readFreezeDate(answer->trimmed()) : std::nullopt;
    if (!date) {
        ui.Message(QStringLiteral("Invalid Date!"));
        return;
    }
    s.CompanyConnection.exec(QStringLiteral("UPDATE CInfo SET DateFreeze = ?"), {*date});
    s.FreezeDate = *date;
}

void frmcname::askSmsKey()
{
    const std::optional<QString> key = m_app.ui.InputText(QStringLiteral("KName:"), QStringLiteral("KEYNAME"));
    if (!key || key->isEmpty())
        return;
    // The gateway key is sent to the gateway, so it is kept sealed and read back, never in
    // the clear; the stored key is never shown. Every operator of the company sends
    // messages, so it is sealed with the installation's key, not this operator's own.
    m_app.session.CompanyConnection.exec(QStringLiteral("UPDATE CInfo SET KName = ?"),
                                         {SecretBox::seal(*key, SecretBox::Key::Installation)});
}

void frmcname::showDatabaseUtility()
{
    FormRegistry& forms = m_app.forms;
    // The utility belongs to the database maintenance windows, which install it in the login
    // window; until they do there is nothing to show. A login window is never loaded anew
    // for it: its load reads the start-up settings into the running session again.
    auto* login = dynamic_cast<frmLogin*>(forms.find(QStringLiteral("frmLogin")));
    if (!login || !login->SQLBD_GUI)
        return;
    login->SQLBD_GUI();
    forms.show(QStringLiteral("frmLogin"), true);
    forms.unload(QStringLiteral("frmLogin"));
}
