#include "core/Connections.h"

#include "core/InstallationSettings.h"
#include "core/Session.h"
#include "platform/FolderFile.h"
#include "platform/HttpClient.h"
#include "platform/PrivateFile.h"
#include "platform/SecretBox.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QHostInfo>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace Modulemetro {

namespace {

const QString kLocalDb = QStringLiteral("LOCALDB");
const QString kAccess = QStringLiteral("ACCESS2K");
const QStringList kServerKinds = {QStringLiteral("SQL2019"), QStringLiteral("SQL2K8"), QStringLiteral("SQL2K")};
// PostgreSQL keeps the names of databases created unquoted in lower case.
const QString kMaintenanceDatabase = QStringLiteral("postgres");

std::function<bool()>& internetProbe()
{
    static std::function<bool()> probe;
    return probe;
}

// A server box reads "host", "host:port", "host,port" (the older way of giving a port),
// "[v6 address]:port" or a socket folder "/run/postgresql" (":port" names the socket). An
// instance name after a backslash ("PC1\SQLExpress") means nothing to PostgreSQL, which has
// one server per port, and is dropped.
bool parseServer(const QString& serverName, QString& host, int& port)
{
    QString s = serverName.trimmed();
    port = 0;
    if (!s.startsWith(u'/')) {
        const qsizetype backslash = s.indexOf(u'\\');
        if (backslash >= 0)
            s = s.left(backslash);
    }
    auto readPort = [&](const QString& digits) {
        bool ok = false;
        const int p = digits.toInt(&ok);
        if (!ok || p < 1 || p > 65535)
            return false;
        port = p;
        return true;
    };
    if (s.startsWith(u'[')) {
        const qsizetype close = s.indexOf(u']');
        if (close < 0)
            return false;
        host = s.mid(1, close - 1);
        const QString rest = s.mid(close + 1);
        if (!rest.isEmpty() && (!(rest.startsWith(u':') || rest.startsWith(u',')) || !readPort(rest.mid(1))))
            return false;
        return !host.isEmpty();
    }
    const qsizetype sep = std::max(s.lastIndexOf(u':'), s.lastIndexOf(u','));
    // A bare v6 address has colons of its own and no port.
    const bool bareV6 = s.count(u':') > 1 && !s.startsWith(u'/');
    if (sep > 0 && !bareV6) {
        const QString digits = s.mid(sep + 1);
        if (!digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); })) {
            if (!readPort(digits))
                return false;
            s = s.left(sep);
        }
    }
    host = s;
    return !host.isEmpty() && !host.startsWith(u':') && !host.startsWith(u',');
}

// Compares without stopping at the first difference, so the time taken tells nothing of
// how much of a password was right.
bool sameSecret(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    int diff = int(x.size() ^ y.size());
    const qsizetype n = std::max(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i)
        diff |= (i < x.size() ? x[i] : 0) ^ (i < y.size() ? y[i] : 0);
    return diff == 0;
}

std::optional<QString> openSecret(const QString& sealed)
{
    try {
        return SecretBox::open(sealed);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace

QString ConnectionKind(const Session& session, const QString& serverName, const QString& accessFile)
{
    if (serverName.left(9).toUpper() == u"(LOCALDB)")
        return kLocalDb;
    if (!accessFile.isEmpty())
        return kAccess;
    if (!session.DBKind.trimmed().isEmpty())
        return session.DBKind.trimmed().toUpper();
    return QStringLiteral("SQL2019");
}

std::optional<DbConnectionParams> ServerParams(const Session& session, const QString& serverName,
                                               bool windowsAuth, const QString& user,
                                               const QString& password, const QString& accessFile,
                                               QString& refusal)
{
    const QString kind = ConnectionKind(session, serverName, accessFile);
    if (kind == kLocalDb) {
        const QString folder = QDir(session.DataFolder).filePath(QStringLiteral("Data"));
        return JetConnStr(QDir(folder).filePath(kCatalogueName + QStringLiteral(".db")));
    }
    if (kind == kAccess) {
        QString name = accessFile;
        if (name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
            name = name.left(name.size() - 4) + QStringLiteral(".db");
        const std::optional<QString> path = FolderFile::pathIn(session.DataFolder, name);
        if (!path) {
            refusal = QStringLiteral("\"%1\" is not a file of the data folder.").arg(accessFile);
            return std::nullopt;
        }
        return JetConnStr(*path);
    }
    if (!kServerKinds.contains(kind)) {
        refusal = QStringLiteral("The database kind \"%1\" is not supported.\n"
                                 "Use LOCALDB for the local database or SQL2019 for a database server.")
                      .arg(kind);
        return std::nullopt;
    }
    DbConnectionParams params;
    params.kind = DbKind::PostgreSQL;
    params.database = kMaintenanceDatabase;
    // "role@server" names the server's role to log in as, in place of the server list's.
    QString server = serverName.trimmed();
    QString role;
    if (const qsizetype at = server.indexOf(u'@'); at >= 0) {
        role = server.left(at).trimmed();
        server = server.mid(at + 1);
    }
    if (!parseServer(server, params.host, params.port) || (serverName.contains(u'@') && role.isEmpty())) {
        refusal = QStringLiteral("\"%1\" is not a server name this program can reach.").arg(serverName);
        return std::nullopt;
    }
    if (!windowsAuth) {
        params.user = role.isEmpty() ? user : role;
        params.password = password;
    } else {
        params.user = role;
    }
    params.connectTimeoutSeconds = 15;
    return params;
}

bool ConnectServer(Session& session, Ui& ui, Db& connection, const QString& serverName, bool windowsAuth,
                   QString& user, QString& password, const QString& accessFile, DbConnectionParams* built)
{
    if (serverName.trimmed().isEmpty()) {
        ui.Message(QStringLiteral("Server Name?"));
        return false;
    }
    if (password.isEmpty())
        password = InstallationSettings::DefaultServerPassword();
    QString refusal;
    const std::optional<DbConnectionParams> params =
        ServerParams(session, serverName, windowsAuth, user, password, accessFile, refusal);
    if (!params) {
        ui.Message(refusal, Ui::Icon::Information);
        return false;
    }
    if (built)
        *built = *params;
    connection.close();
    if (params->kind == DbKind::SQLite) {
        // The files need no network, only their folder, which is the operator's alone.
        PrivateFile::makeFolder(QFileInfo(params->database).absolutePath());
    } else if (serverName != session.ServerName && !IsInternetOn()) {
        ui.Message(QStringLiteral("No Internet connection!"), Ui::Icon::Information);
        return false;
    }
    connection = Db::open(*params);
    return true;
}

DbConnectionParams JetConnStr(const QString& filePath)
{
    return DbConnectionParams::sqlite(filePath);
}

DbConnectionParams DatabaseParams(const DbConnectionParams& base, const QString& dbName)
{
    // The name comes from the catalogue, which every operator's server login can write; on
    // the embedded engine it becomes a file name, and "../x" would be a file elsewhere.
    if (!SqlDialect::isValidIdentifier(dbName))
        throw DbError(QStringLiteral("-1"), QStringLiteral("\"%1\" is not a valid database name.").arg(dbName),
                      DbError::Kind::BadIdentifier);
    DbConnectionParams params = base;
    if (params.kind == DbKind::SQLite)
        params.database = QFileInfo(base.database).dir().filePath(dbName + QStringLiteral(".db"));
    else
        params.database = dbName.toLower();  // the server keeps the names it was given folded
    return params;
}

QString GetConnServer(const QString& connectionString)
{
    static const QStringList keys = {QStringLiteral("server"), QStringLiteral("data source"),
                                     QStringLiteral("datasource"), QStringLiteral("address"),
                                     QStringLiteral("network address")};
    for (const QString& part : connectionString.split(u';')) {
        const QString lowered = part.trimmed().toLower();
        for (const QString& key : keys) {
            if (!lowered.startsWith(key))
                continue;
            const qsizetype eq = part.indexOf(u'=');
            return eq < 0 ? QString() : part.mid(eq + 1).trimmed();
        }
    }
    return {};
}

QString GetConnServer(const DbConnectionParams& params)
{
    if (params.kind == DbKind::SQLite)
        return {};
    return params.port > 0 ? params.host + u':' + QString::number(params.port) : params.host;
}

QString ServerInUse(const DbConnectionParams& params)
{
    return params.kind == DbKind::SQLite ? kLocalDbServer : GetConnServer(params);
}

bool ReconnectDB(Session& session, Ui& ui, Db& connection)
{
    ui.Message(QStringLiteral("Connection failed! \nMake sure your PC connected to server and press ok to try again"));
    BusyPointer busy(ui);
    // Without an open company there is no company connection to bring back.
    if (!session.CompanyDBName.isEmpty()) {
        const DbConnectionParams company = DatabaseParams(session.CompanyConnStr, session.CompanyDBName);
        if (&connection != &session.ServerConnection) {
            connection.close();
            connection = Db::open(company);
        }
        if (&connection != &session.CompanyConnection) {
            session.CompanyConnection.close();
            session.CompanyConnection = Db::open(company);
        }
    }
    // The catalogue the login opened, which need not bear the usual name.
    QString catalogue = kCatalogueName;
    try {
        catalogue = QFileInfo(session.ServerConnection.params().database).completeBaseName();
        if (session.ServerConnection.kind() == DbKind::PostgreSQL)
            catalogue = session.ServerConnection.params().database;
    } catch (const DbError&) {
        // Never opened: the usual catalogue.
    }
    session.ServerConnection.close();
    QString user = session.ServerUser;
    QString password = openSecret(session.ServerPwd).value_or(QString());
    Db server;
    DbConnectionParams built;
    if (!ConnectServer(session, ui, server, session.ServerName, false, user, password, {}, &built))
        return false;
    session.ServerConnection = Db::open(
        DatabaseParams(built, built.kind == DbKind::PostgreSQL ? catalogue.toLower() : catalogue));
    return true;
}

QString GetPCName()
{
    return QHostInfo::localHostName();
}

bool IsSuperAdmin(const Session& session, const QString& userName, QString& password)
{
    if (password.isEmpty())
        password = session.ServerPwd;
    const std::optional<QString> plain = openSecret(password);
    return plain && IsSuperAdmin(userName, *plain);
}

bool IsSuperAdmin(const QString& userName, const QString& typedPassword)
{
    if (userName.toUpper() != u"SA")
        return false;
    const QString configured = InstallationSettings::DefaultServerPassword();
    return !configured.isEmpty() && sameSecret(typedPassword, configured);
}

bool IsInternetOn()
{
    if (internetProbe())
        return internetProbe()();
    const QString site = InstallationSettings::ProductWebSite();
    if (site.isEmpty())
        return true;
    return HttpClient::get(QUrl::fromUserInput(site), {}, 10000).status == 200;
}

void SetInternetProbe(std::function<bool()> probe)
{
    internetProbe() = std::move(probe);
}

} // namespace Modulemetro
