#include "shell/frmLogin.h"

#include "core/App.h"
#include "core/Connections.h"
#include "database/clsDBMS.h"
#include "platform/KeyCodes.h"
#include "platform/SecretBox.h"

#include <QDir>

#include <stdexcept>

using namespace KeyCodes;

namespace {

// The widths of the server list's columns; the password is sealed, so its column is wider
// than the typed password may be.
constexpr int kServerNameLength = 60;
constexpr int kServerUserLength = 40;
constexpr int kServerPasswordLength = 100;

QString openSecret(const QString& sealed)
{
    try {
        return SecretBox::open(sealed).value_or(QString());
    } catch (const std::runtime_error&) {
        return {};
    }
}

bool isWholeNumber(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 32767;
}

} // namespace

std::optional<Db> frmLogin::openServerList()
{
    const QString folder = m_app.session.AddOnFolder;
    try {
        QDir().mkpath(folder);
        Db db = Db::open(Modulemetro::JetConnStr(QDir(folder).filePath(QStringLiteral("repdb2.db"))));
        if (!m_templateChecked) {
            clsDBMS dbms(m_app.ui);
            if (!dbms.Check_RepDB_Updates(db))
                return std::nullopt;
            m_templateChecked = true;
        }
        return db;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

void frmLogin::fillServerList()
{
    lstServer.Clear();
    if (const std::optional<Db> list = openServerList()) {
        DbQuery rows = list->query(QStringLiteral("SELECT sName FROM server ORDER BY sName"));
        while (rows.next())
            lstServer.AddItem(rows.text(0));
    }
}

void frmLogin::ShowServerSetup()
{
    lstServer.Clear();
    bool allowed = false;
    const QString typed = txtLogin[2].Text;
    if (const std::optional<Db> list = openServerList()) {
        try {
            DbQuery rows = list->query(QStringLiteral("SELECT sName, sUser, sPwd FROM server ORDER BY sName"));
            while (rows.next()) {
                lstServer.AddItem(rows.text(0));
                // A row without a password opens nothing, or anyone could open the list.
                const QString stored = openSecret(rows.text(2));
                if (rows.text(0).compare(txtLogin[0].Text, Qt::CaseInsensitive) == 0
                    && rows.text(1).compare(txtLogin[1].Text, Qt::CaseInsensitive) == 0 && !stored.isEmpty()
                    && stored == typed)
                    allowed = true;
            }
        } catch (const DbError&) {
            // An unreadable list leaves the super-user test to decide.
        }
    }
    if (!allowed && !Modulemetro::IsSuperAdmin(txtLogin[1].Text, typed)) {
        m_app.ui.Beep();
        emit changed();
        return;
    }
    sizeToFrame(FrameServer, kFrameServerWidth, kFrameServerHeight, Placement::CentredUpperThird);
    FrameServer.Visible = true;
    FrameServerAdd.Visible = false;
    FrameLogin.Visible = false;
    lstServer.SetFocus();
    emit changed();
}

void frmLogin::cmdServer_Click(int index)
{
    Ui& ui = m_app.ui;
    if (index == 0) {
        FrameServerAdd.Visible = true;
        for (int i = 0; i < 3; ++i)
            txtServer[i].Text.clear();
        for (int i = 3; i < 5; ++i)
            if (txtServer[i].Text.trimmed().isEmpty())
                txtServer[i].Text = QStringLiteral("1");
        FrameServerAdd.Caption = QStringLiteral("ADD");
        cmdServerSave.Enabled = true;
        txtServer[0].SetFocus();
        emit changed();
        return;
    }
    if (index == 2) {
        closeWindow();
        return;
    }

    const QString name = txtServer[0].Text.trimmed();
    const QString user = txtServer[1].Text.trimmed();
    const QString password = txtServer[2].Text.trimmed();
    const bool editing = FrameServerAdd.Caption == u"EDIT";
    auto refuse = [&](const QString& text) {
        ui.Message(text, Ui::Icon::Information);
        emit changed();
    };
    if (name.isEmpty())
        return refuse(QStringLiteral("Invalid Server Name!"));
    if (user.isEmpty())
        return refuse(QStringLiteral("Invalid User Name!"));
    // Editing shows no stored password: an empty box keeps it.
    if (password.isEmpty() && !editing)
        return refuse(QStringLiteral("Invalid Password!"));
    if (name.size() > kServerNameLength)
        return refuse(QStringLiteral("The server name can have at most %1 characters.").arg(kServerNameLength));
    if (user.size() > kServerUserLength)
        return refuse(QStringLiteral("The user name can have at most %1 characters.").arg(kServerUserLength));
    if (password.size() > kServerPasswordLength)
        return refuse(QStringLiteral("The password can have at most %1 characters.").arg(kServerPasswordLength));
    if (!isWholeNumber(txtServer[3].Text))
        return refuse(QStringLiteral("Invalid Location Code!"));
    if (!isWholeNumber(txtServer[4].Text))
        return refuse(QStringLiteral("Invalid Terminal ID!"));
    const int location = txtServer[3].Text.trimmed().toInt();
    const int terminal = txtServer[4].Text.trimmed().toInt();

    const std::optional<Db> list = openServerList();
    if (!list) {
        emit changed();
        return;
    }
    try {
        if (FrameServerAdd.Caption == u"ADD") {
            list->exec(QStringLiteral("INSERT INTO server (sName, sUser, sPwd, Location_Code, Terminal_ID) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {name, user, SecretBox::seal(password), location, terminal});
        } else if (editing) {
            const QString chosen = lstServer.Text();
            if (password.isEmpty())
                list->exec(QStringLiteral("UPDATE server SET sName = ?, sUser = ?, Location_Code = ?, Terminal_ID = ? "
                                          "WHERE sName = ?"),
                           {name, user, location, terminal, chosen});
            else
                list->exec(QStringLiteral("UPDATE server SET sName = ?, sUser = ?, sPwd = ?, Location_Code = ?, "
                                          "Terminal_ID = ? WHERE sName = ?"),
                           {name, user, SecretBox::seal(password), location, terminal, chosen});
            FrameServerAdd.Visible = false;
        }
    } catch (const DbError& e) {
        if (e.kind() == DbError::Kind::UniqueViolation)
            ui.Message(QStringLiteral("The server %1 is in the list already.").arg(name), Ui::Icon::Information);
        else
            ui.Message(e.message(), Ui::Icon::None);
        emit changed();
        return;
    } catch (const std::runtime_error& e) {
        ui.Message(QString::fromUtf8(e.what()), Ui::Icon::None);
        emit changed();
        return;
    }
    fillServerList();
    cmdServerSave.Enabled = false;
    emit changed();
}

void frmLogin::lstServer_DblClick()
{
    const QString chosen = lstServer.Text();
    if (chosen.isEmpty())
        return;
    const std::optional<Db> list = openServerList();
    if (!list) {
        m_app.ui.Beep();
        return;
    }
    DbQuery row = list->query(
        QStringLiteral("SELECT sName, sUser, Location_Code, Terminal_ID FROM server WHERE sName = ?"), {chosen});
    if (!row.next()) {
        m_app.ui.Beep();
        return;
    }
    txtServer[0].Text = row.text(0);
    txtServer[1].Text = row.text(1);
    // The stored password is never put back into a box; left empty, Save keeps it.
    txtServer[2].Text.clear();
    txtServer[3].Text = row.isNull(2) ? QStringLiteral("1") : row.text(2);
    txtServer[4].Text = row.isNull(3) ? QStringLiteral("1") : row.text(3);
    FrameServerAdd.Caption = QStringLiteral("EDIT");
    FrameServerAdd.Visible = true;
    txtServer[0].SetFocus();
    cmdServerSave.Enabled = true;
    emit changed();
}

void frmLogin::lstServer_GotFocus()
{
    FrameServerAdd.Visible = false;
    emit changed();
}

void frmLogin::lstServer_KeyDown(int keyCode, int shift)
{
    if (keyCode != vbKeyDelete || shift != vbCtrlMask)
        return;
    Ui& ui = m_app.ui;
    const QString chosen = lstServer.Text();
    if (chosen.isEmpty()) {
        ui.Message(QStringLiteral("Please select server name!"), Ui::Icon::Information);
        return;
    }
    if (!ui.AskYesNo(QStringLiteral("Are you sure to delete?"), false))
        return;
    try {
        const std::optional<Db> list = openServerList();
        if (!list)
            return;
        list->exec(QStringLiteral("DELETE FROM server WHERE sName = ?"), {chosen});
        lstServer.RemoveItem(lstServer.ListIndex);
    } catch (const DbError& e) {
        ui.Message(e.message());
    }
    emit changed();
}

void frmLogin::chkWindows_Click()
{
    if (chkWindows.Value && !Modulemetro::IsSuperAdmin(txtLogin[1].Text, txtLogin[2].Text)) {
        m_app.ui.Beep();
        chkWindows.Value = false;
    }
    txtLogin[1].Enabled = !chkWindows.Value;
    txtLogin[2].Enabled = !chkWindows.Value;
    emit changed();
}

void frmLogin::chkWindows_KeyDown(int keyCode, int shift)
{
    if (keyCode == vbKeyF(2) && (shift & (vbShiftMask | vbCtrlMask | vbAltMask)))
        utilityKey();
}

void frmLogin::txtLogin_GotFocus(int index)
{
    txtLogin[index].SelectAll();
    emit changed();
}

bool frmLogin::txtLogin_KeyDown(int index, int keyCode, int shift)
{
    if (keyCode == vbKeyReturn) {
        if (index < 2)
            focusBox(txtLogin[index + 1]);
        else
            CmdLogin_Click(0);
        emit changed();
        return true;
    }
    if (keyCode == vbKeyF(2) && (shift & (vbShiftMask | vbCtrlMask | vbAltMask))) {
        utilityKey();
        return true;
    }
    // Ctrl or Alt, Shift allowed: the local database, or this computer's server.
    if (index == 0 && (shift & (vbCtrlMask | vbAltMask))) {
        if (keyCode == vbKeyLetter('L')) {
            txtLogin[0].Text = Modulemetro::kLocalDbServer;
        } else if (keyCode == vbKeyLetter('E')) {
            txtLogin[0].Text = Modulemetro::GetPCName() + QStringLiteral("\\SQLExpress");
        } else {
            return false;
        }
        txtLogin[0].SelectAll();
        emit changed();
        return true;
    }
    return false;
}

bool frmLogin::txtLogin_KeyPress(int index, int keyAscii)
{
    if (keyAscii != vbKeyBack || txtLogin[index].SelStart != 0)
        return false;
    // At the start of a box Backspace deletes nothing and steps back a box.
    if (index > 0)
        focusBox(txtLogin[index - 1]);
    emit changed();
    return true;
}

void frmLogin::utilityKey()
{
    // Only the super-user reaches the database utility; nobody else gets a connection from
    // this key.
    if (!Modulemetro::IsSuperAdmin(txtLogin[1].Text.toUpper(), txtLogin[2].Text))
        return;
    Session& s = m_app.session;
    QString serverUser;
    QString serverPwd;
    DbConnectionParams built;
    try {
        if (!Modulemetro::ConnectServer(s, m_app.ui, s.ServerConnection, txtLogin[0].Text.trimmed(), chkWindows.Value,
                                        serverUser, serverPwd, {}, &built))
            return;
    } catch (const DbError& e) {
        m_app.ui.Message(e.message());
        return;
    }
    // The utility works on this server's databases.
    s.CompanyConnStr = built;
    if (SQLBD_GUI)
        SQLBD_GUI();
}
