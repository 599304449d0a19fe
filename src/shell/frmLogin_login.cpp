#include "shell/frmLogin.h"

#include "core/App.h"
#include "core/Connections.h"
#include "core/InstallationSettings.h"
#include "core/LoginAttempts.h"
#include "database/SetupCatalogue.h"
#include "platform/DbTransaction.h"
#include "platform/PasswordHash.h"
#include "platform/Registry.h"
#include "platform/SecretBox.h"
#include "platform/SqlDialect.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

namespace {

const QString kPathMark = QStringLiteral("path");

QString openSecret(const QString& sealed)
{
    try {
        return SecretBox::open(sealed).value_or(QString());
    } catch (const std::runtime_error&) {
        return {};
    }
}

QString sealSecret(const QString& plain)
{
    return plain.isEmpty() ? QString() : SecretBox::seal(plain);
}

// The server refused the login itself (unknown role, wrong password, no password given),
// as against a server that cannot be reached or another failure.
bool isLoginRefused(const DbError& e)
{
    if (e.code().startsWith(QStringLiteral("28")))
        return true;
    const QString text = e.text().toLower();
    return text.contains(QStringLiteral("authentication failed")) || text.contains(QStringLiteral("no password supplied"))
        || (text.contains(QStringLiteral("role")) && text.contains(QStringLiteral("does not exist")));
}

// The server's role that the refused login named, when the server has no role of that name;
// empty for any other refusal.
QString missingRole(const DbError& e)
{
    static const QRegularExpression missing(QStringLiteral("role \"([^\"]*)\" does not exist"));
    const QRegularExpressionMatch m = missing.match(e.text());
    return m.hasMatch() ? m.captured(1) : QString();
}

// A date of the HC file, day first with one separator: the day in characters 1-2, the month
// from character 4, the year in the last four characters ("01/04/2024").
QDate hcDate(const QString& line)
{
    auto leadingNumber = [](const QString& s) {
        qsizetype n = 0;
        while (n < s.size() && s[n].isDigit())
            ++n;
        return s.left(n).toInt();
    };
    const QString t = line.trimmed();
    if (t.size() < 8)
        return {};
    return QDate(t.right(4).toInt(), leadingNumber(t.mid(3)), leadingNumber(t.left(2)));
}

QString uniFld(int code, const QDate& from)
{
    return QString::number(code) + from.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

void frmLogin::CmdLogin_Click(int index)
{
    if (index == 1) {
        closeWindow();
        return;
    }
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    if (txtLogin[0].Text.trimmed().isEmpty()) {
        ui.Message(QStringLiteral("Server Name?"));
        txtLogin[0].SetFocus();
        emit changed();
        return;
    }
    txtLogin[0].Text = txtLogin[0].Text.trimmed();
    txtLogin[1].Text = txtLogin[1].Text.trimmed();
    const QString server = txtLogin[0].Text;
    const QString user = txtLogin[1].Text;
    const QString typed = txtLogin[2].Text;
    setCaption(QStringLiteral("Connecting to ") + server + QStringLiteral("..."));

    // Messages are shown with the normal pointer; the hourglass covers the waiting only.
    std::optional<BusyPointer> busy;
    auto say = [&](const QString& text, Ui::Icon icon) {
        busy.reset();
        ui.Message(text, icon);
    };

    try {
        // The server login the program uses on this server: the list's, or the default one.
        s.ServerUser.clear();
        s.ServerPwd = sealSecret(InstallationSettings::DefaultServerPassword());
        if (const std::optional<Db> list = openServerList()) {
            DbQuery row = list->query(QStringLiteral("SELECT sUser, sPwd FROM server WHERE sName = ?"), {server});
            if (row.next()) {
                const QString listedUser = row.text(0);
                const QString listedPwd = row.text(1);
                if (listedUser.compare(user, Qt::CaseInsensitive) == 0 && openSecret(listedPwd) != typed) {
                    say(QStringLiteral("Invalid User Name or Password!"), Ui::Icon::Information);
                    emit changed();
                    return;
                }
                s.ServerUser = listedUser;
                s.ServerPwd = listedPwd;
            }
        }

        s.ServerName = server;
        s.ServerConnection = Db();
        busy.emplace(ui);
        s.CurrentUserPwd.clear();

        // With Windows authentication the server knows the operator by his own account;
        // the program user is checked all the same below.
        const bool windowsAuth = chkWindows.Value;
        QString serverUser = windowsAuth ? QString() : s.ServerUser;
        QString serverPwd = windowsAuth ? QString() : openSecret(s.ServerPwd);
        Db serverConnection;
        DbConnectionParams built;
        try {
            if (!Modulemetro::ConnectServer(s, ui, serverConnection, server, windowsAuth, serverUser, serverPwd, {},
                                            &built)) {
                busy.reset();
                emit changed();
                return;
            }
        } catch (const DbError& e) {
            // One attempt: a refused login is reported, never tried again another way. A
            // role the server lacks is said as such: no password would let it in.
            if (const QString role = missingRole(e); !role.isEmpty())
                say(QStringLiteral("The database server has no role \"%1\", the role this program logs in as. Ask "
                                   "its administrator to make it (a role that may create databases, not a superuser), "
                                   "or give the role in the server box as role@server.")
                        .arg(role),
                    Ui::Icon::Information);
            else if (isLoginRefused(e))
                say(QStringLiteral("Invalid User Name Or Password."), Ui::Icon::Information);
            else
                say(e.message(), Ui::Icon::None);
            emit changed();
            return;
        }
        if (!serverConnection.isOpen()) {
            say(QStringLiteral("Connection cannot be made to Server."), Ui::Icon::Information);
            closingStep();
            return;
        }

        // Remembered before the user is checked, as the next start offers them again.
        if (txtLogin[0].Tag != kPathMark)
            Registry::SaveSetting(Registry::kApplication, QStringLiteral("Install"), QStringLiteral("ServerName"), server);
        QString loginsOwnPassword;  // empty: the test asks about the login's server password
        if (txtLogin[1].Tag != kPathMark && !Modulemetro::IsSuperAdmin(s, user, loginsOwnPassword))
            Registry::SaveSetting(Registry::kApplication, QStringLiteral("Install"), QStringLiteral("UserID"), user);

        const bool lacksYears = catalogueLacksYears(built);
        serverConnection.close();
        std::optional<Db> catalogue =
            SetupCatalogue::CreateSetupCatalogue(built, CatalogueName, s.DataFolder, ui);
        if (!catalogue) {
            closingStep();
            return;
        }
        s.ServerConnection = *catalogue;
        // Company databases live where the catalogue is: on this server, or beside the
        // catalogue file. Set here on purpose; other connections never move it.
        s.CompanyConnStr = catalogue->params();
        fillYearsOfOldCatalogue(lacksYears);

        if (!checkUser(user, typed, busy)) {
            closingStep();
            return;
        }

        if (ShowMainWindow)
            ShowMainWindow();
        s.HCAttached = false;
        s.CurrentUserName = user.toUpper();
        if (!takeInHCFile()) {
            emit changed();
            return;
        }
        busy.reset();
        m_loggedIn = true;
        closeWindow();
    } catch (const DbError& e) {
        say(e.message(), Ui::Icon::None);
    } catch (const std::runtime_error& e) {
        say(QString::fromUtf8(e.what()), Ui::Icon::None);
    }
    emit changed();
}

bool frmLogin::checkUser(const QString& user, const QString& typed, std::optional<BusyPointer>& busy)
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    LoginAttempts attempts(s.ServerConnection, Clock ? Clock() : QDateTime::currentDateTimeUtc());
    auto refuse = [&](const QString& text, Ui::Icon icon, bool counted = true) {
        attempts.Refused(user, text, counted);
        busy.reset();
        ui.Message(text, icon);
        return false;
    };
    // A name that was refused too often is not even checked until its delay has passed, so
    // that guessing its password takes ever longer.
    if (const qint64 wait = attempts.SecondsToWait(user); wait > 0)
        return refuse(QStringLiteral("Too many wrong passwords for %1.\nPlease wait %2 and try again.")
                          .arg(user.toUpper(), wait == 1 ? QStringLiteral("1 second")
                                                         : QStringLiteral("%1 seconds").arg(wait)),
                      Ui::Icon::Exclamation, false);

    if (user.toUpper() == u"SA") {
        // The super-user's password is a server password: the listed one, or the configured
        // default. With neither there is no password that lets him in.
        const QString serverPwd = openSecret(s.ServerPwd);
        if (serverPwd.isEmpty() || serverPwd != typed)
            return refuse(QStringLiteral("Invalid Password."), Ui::Icon::Critical);
        attempts.Passed(user);
        return true;
    }
    const QVariant stored =
        s.ServerConnection.scalar(QStringLiteral("SELECT Profile FROM QelUsers WHERE UserName = ?"), {user});
    if (!stored.isValid())
        return refuse(QStringLiteral("Invalid User Name."), Ui::Icon::Information);
    const QString profile = stored.toString();
    if (profile.isEmpty()) {
        // Only the first user of a new catalogue comes in without a password, once, and sets
        // his own before he gets further. Any other login without one waits for the server
        // administrator to give him one: whoever typed his name first would claim him.
        if (!typed.isEmpty() || !isFirstUserOfNewCatalogue())
            return refuse(QStringLiteral("Invalid Password."), Ui::Icon::Information);
        busy.reset();
        return setFirstPassword(user);
    }
    if (!PasswordHash::verify(profile, typed))
        return refuse(QStringLiteral("Invalid Password."), Ui::Icon::Information);
    attempts.Passed(user);
    s.CurrentUserPwd = profile;
    // Kept in memory only: each company checks it against its own user table.
    s.CurrentUserPassword = typed;
    return true;
}

bool frmLogin::isFirstUserOfNewCatalogue() const
{
    const Db& catalogue = m_app.session.ServerConnection;
    return catalogue.scalar(QStringLiteral("SELECT COUNT(*) FROM QelUsers")).toInt() == 1
        && !catalogue.exists(QStringLiteral("SELECT 1 FROM FinanceYear"));
}

bool frmLogin::setFirstPassword(const QString& user)
{
    Ui& ui = m_app.ui;
    const QString title = QStringLiteral("New Password");
    // Asked until two equal passwords are typed or the user cancels.
    QString password;
    for (;;) {
        const std::optional<QString> first = ui.InputText(
            QStringLiteral("User %1 has no password yet.\nEnter a new password:").arg(user), title, {}, true);
        if (!first)
            return false;
        if (first->isEmpty()) {
            ui.Message(QStringLiteral("The password cannot be empty."), Ui::Icon::Information, title);
            continue;
        }
        const std::optional<QString> again = ui.InputText(QStringLiteral("Enter the new password again:"), title, {}, true);
        if (!again)
            return false;
        if (*again == *first) {
            password = *first;
            break;
        }
        ui.Message(QStringLiteral("The two passwords differ."), Ui::Icon::Information, title);
    }
    const QString hash = PasswordHash::hash(password);
    // Only a user who still has no password gets one this way.
    const int changed = m_app.session.ServerConnection.exec(
        QStringLiteral("UPDATE QelUsers SET Profile = ? WHERE UserName = ? AND Profile = ''"), {hash, user});
    if (changed == 0) {
        ui.Message(QStringLiteral("Invalid Password."), Ui::Icon::Information);
        return false;
    }
    m_app.session.CurrentUserPwd = hash;
    m_app.session.CurrentUserPassword = password;
    return true;
}

bool frmLogin::catalogueLacksYears(const DbConnectionParams& server) const
{
    // Only a catalogue that already holds companies but no year table gets its years filled
    // from the companies; a new one starts with none.
    try {
        DbConnectionParams params = server;
        if (server.kind == DbKind::SQLite) {
            params.database = QFileInfo(server.database).dir().filePath(CatalogueName + QStringLiteral(".db"));
            if (!QFileInfo::exists(params.database))
                return false;
        } else {
            const Db admin = Db::open(server);
            if (!admin.exists(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = lower(?)"),
                              {CatalogueName}))
                return false;
            params.database = CatalogueName.toLower();
        }
        const Db catalogue = Db::open(params);
        return catalogue.tableExists(QStringLiteral("FinanceYear")) && !catalogue.tableExists(QStringLiteral("FYear"));
    } catch (const DbError&) {
        return false;
    }
}

void frmLogin::fillYearsOfOldCatalogue(bool catalogueLacksYears)
{
    if (!catalogueLacksYears)
        return;
    const Db& db = m_app.session.ServerConnection;
    // Read to the end first: a server streams a result row by row, and another statement on
    // the same connection would end it.
    QList<QVariantList> years;
    DbQuery companies = db.query(QStringLiteral("SELECT CCode, fyFrom, fyTo FROM FinanceYear ORDER BY CCode"));
    while (companies.next()) {
        const int code = companies.value(0).toInt();
        const QDate from = companies.value(1).toDate();
        years.append({code, from, companies.value(2).toDate(), uniFld(code, from)});
    }
    DbTransaction t(db);
    for (const QVariantList& year : years)
        db.exec(QStringLiteral("INSERT INTO FYear (CCode, FyFrom, FyTo, UniFld) VALUES (?, ?, ?, ?)"), year);
    t.commit();
}

void frmLogin::closingStep()
{
    setCaption(QStringLiteral("Logon to Server"));
    emit changed();
}

bool frmLogin::takeInHCFile()
{
    Session& s = m_app.session;
    s.HCCompanyName.clear();
    const QString path = QDir(s.DataFolder).filePath(QStringLiteral("HC"));
    if (!QFileInfo::exists(path))
        return true;
    QString text;
    QString error;
    if (!TextFile::read(path, text, error)) {
        m_app.ui.Message(error, Ui::Icon::None);
        return false;
    }
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    while (lines.size() < 5)
        lines << QString();

    if (!lines[4].isEmpty() && lines[4] != txtLogin[0].Text) {
        m_app.ui.Message(QStringLiteral("Invalid Server Name!"));
        txtLogin[0].Text = lines[4];
        return false;
    }
    if (!lines[0].isEmpty() && !lines[1].isEmpty() && !lines[2].isEmpty()) {
        if (!registerHCCompany(lines[0], lines[1], lines[2], lines[3]) || !findHCDatabase(lines[1]))
            return false;
        s.HCCompanyName = lines[0];
    } else if (!lines[0].isEmpty()) {
        s.HCCompanyName = lines[0];
        s.HCAttached = false;
    }
    return true;
}

bool frmLogin::registerHCCompany(const QString& name, const QString& dbName, const QString& from, const QString& to)
{
    Session& s = m_app.session;
    const Db& db = s.ServerConnection;
    if (db.exists(QStringLiteral("SELECT 1 FROM FinanceYear WHERE CName = ?"), {name}))
        return true;
    const QDate fyFrom = hcDate(from);
    const QDate fyTo = to.isEmpty() ? fyFrom.addYears(1) : hcDate(to);
    if (!fyFrom.isValid() || !fyTo.isValid()) {
        m_app.ui.Message(QStringLiteral("The HC file holds a date that is not valid: ") + (fyFrom.isValid() ? to : from),
                         Ui::Icon::Information);
        return false;
    }
    s.FYFrom = fyFrom;
    s.FYTo = fyTo;
    DbTransaction t(db);
    db.exec(QStringLiteral("INSERT INTO FinanceYear (CName, DBName, PhysicalLocation, fyFrom, fyTo, HC) "
                           "VALUES (?, ?, ?, ?, ?, 1)"),
            {name, dbName, s.DataFolder, fyFrom, fyTo});
    const int code = db.scalar(QStringLiteral("SELECT MAX(CCode) FROM FinanceYear WHERE CName = ? AND HC = 1"), {name})
                         .toInt();
    db.exec(QStringLiteral("INSERT INTO FYear (CCode, FyFrom, FyTo, UniFld) VALUES (?, ?, ?, ?)"),
            {code, fyFrom, fyTo, uniFld(code, fyFrom)});
    t.commit();
    return true;
}

bool frmLogin::findHCDatabase(const QString& dbName)
{
    Session& s = m_app.session;
    if (!SqlDialect::isValidIdentifier(dbName)) {
        m_app.ui.Message(QStringLiteral("\"%1\" is not a valid database name.").arg(dbName), Ui::Icon::Information);
        return false;
    }
    if (s.ServerConnection.kind() == DbKind::SQLite) {
        // The company's file travels with the data folder; finding it there is all the
        // attaching the local database needs.
        const QString file = Modulemetro::DatabaseParams(s.CompanyConnStr, dbName).database;
        if (!QFileInfo::exists(file)) {
            m_app.ui.Message(QStringLiteral("The company database %1 is not in the data folder.")
                                 .arg(QDir::toNativeSeparators(file)),
                             Ui::Icon::Information);
            return false;
        }
        s.HCAttached = true;
        return true;
    }
    // A server database is never made from files here: it is there, or the user is told.
    if (!s.ServerConnection.exists(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = lower(?)"), {dbName})) {
        m_app.ui.Message(QStringLiteral("The company database %1 does not exist on the server.").arg(dbName),
                         Ui::Icon::Information);
        return false;
    }
    return true;
}
