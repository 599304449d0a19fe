#pragma once

#include "platform/Db.h"

#include <QString>

#include <functional>

class Ui;
struct Session;

// Building and opening the session's database connections. A server name reaches one of two
// engines by its kind: the embedded engine (files under the data folder) for "LOCALDB", a
// name beginning with "(LocalDB)" and the local-file kind "ACCESS2K"; a PostgreSQL server
// for "SQL2019", "SQL2K8" and "SQL2K", the name being a host, host:port or the folder of the
// server's unix socket (folder:port for a port of its own), optionally preceded by the role
// to log in as: role@host:port. Credentials go to the driver through its setters.
namespace Modulemetro {

// What the server box offers when nothing else is known, and what Ctrl+L puts there.
inline const QString kLocalDbServer = QStringLiteral("(LocalDB)\\MSSQLLocalDB");
// The setup catalogue every login opens.
inline const QString kCatalogueName = QStringLiteral("Zurez2I8");

// The kind a connection to `serverName` takes, first rule that applies: a name beginning with
// "(LocalDB)" in any case is "LOCALDB"; a local file name makes it "ACCESS2K"; then the
// session's DBKind (path.config DBT, in any case); else "SQL2019".
QString ConnectionKind(const Session& session, const QString& serverName, const QString& accessFile = {});

// Where a connection of that kind goes. The embedded kinds reach the catalogue file under
// <DataFolder>/Data, or the local file in the data folder; the server kinds reach the
// server's maintenance database. The role is the one the server name gives (role@server),
// else `user`; with `windowsAuth` `user` and the password are left out. With no role at all
// the server knows the operator by his operating-system account (peer authentication), as
// the embedded files always do. Empty with a sentence for the user in `refusal` for a kind
// the program does not support or a name it cannot read.
std::optional<DbConnectionParams> ServerParams(const Session& session, const QString& serverName,
                                               bool windowsAuth, const QString& user,
                                               const QString& password, const QString& accessFile,
                                               QString& refusal);

// Opens `connection` on the server (closing it first). An empty server name gives "Server
// Name?"; an empty password becomes the configured default server password, written back to
// the caller; an empty user stays empty, so the driver uses the operating-system account. A
// server other than the login's is reached only when the internet answers ("No Internet
// connection!" otherwise). False after a refusal and its message; an error of the open itself
// is thrown (DbError) to the caller. The connection's place goes to `built` when given;
// CompanyConnStr is left alone: a caller that means the session's company connections to
// follow this server sets it itself.
bool ConnectServer(Session& session, Ui& ui, Db& connection, const QString& serverName, bool windowsAuth,
                   QString& user, QString& password, const QString& accessFile = {},
                   DbConnectionParams* built = nullptr);

// A local database file (the template, the scratch file, a local catalogue). The files carry
// no password: the embedded engine has none to give.
DbConnectionParams JetConnStr(const QString& filePath);

// The database named `dbName` on the server (or in the data folder) that `base` reaches. A
// name that is not a plain identifier (letters, digits, "_") is refused with a DbError of
// the kind BadIdentifier, so no stored name ever leads to a file outside the data folder.
DbConnectionParams DatabaseParams(const DbConnectionParams& base, const QString& dbName);

// The server part of a connection string: the value of its first "server", "data source",
// "datasource", "address" or "network address" part, trimmed, case kept; empty when none.
QString GetConnServer(const QString& connectionString);
// The server a connection goes to: its host (with the port when one is set); empty for the
// embedded engine, which has none.
QString GetConnServer(const DbConnectionParams& params);

// The server a connection really reaches, as the company's information shows it: the host (and
// port) of a database server, or the embedded database's name for the files of the data
// folder, whatever name was typed at login.
QString ServerInUse(const DbConnectionParams& params);

// After a lost connection: tells the user, then opens `connection` and CompanyConnection
// again on the open company's database and the catalogue connection on the login's server.
// One attempt; true when the catalogue connection is open again. Errors of the re-opening
// are thrown to the caller.
bool ReconnectDB(Session& session, Ui& ui, Db& connection);

// This computer's name.
QString GetPCName();

// The super-user is the user "SA" (any case) with the configured default server password;
// with none configured there is no super-user. `password` is sealed (SecretBox); an empty
// one is replaced by the login's server password (ServerPwd), so the call then asks whether
// that is the default one.
bool IsSuperAdmin(const Session& session, const QString& userName, QString& password);
// The same for a password as typed.
bool IsSuperAdmin(const QString& userName, const QString& typedPassword);

// True when the product's web site answers; the connection builder asks before it reaches a
// server other than the login's. With no web site configured there is nothing to ask and
// the answer is true. Tests replace the probe.
bool IsInternetOn();
void SetInternetProbe(std::function<bool()> probe);

} // namespace Modulemetro
