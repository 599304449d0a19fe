#pragma once

#include "platform/DbConnectionParams.h"

#include <QString>

#include <optional>

class Db;
struct Session;

// The web-order database: a database of the open company's name on a second server, into
// which orders placed on the web arrive. The company names it in its Reference row of kind
// 'SERVER' whose LID1 is 16: SzRange the server, RF1 the login, RF2 the login's password,
// sealed with the installation's key (SecretBox), since every operator's dashboard reaches
// that server. On the embedded engine, where there is no second server, SzRange names the
// folder that holds the web-order database file.
struct WebOrderServer {
    static constexpr int kServerRow = 16;
    // An unreachable server holds up the window that waits for it: a few seconds, no more.
    static constexpr int kConnectTimeoutSeconds = 5;

    QString server;          // SzRange
    QString user;            // RF1
    QString sealedPassword;  // RF2

    // The first such row of the company; none when it has none.
    static std::optional<WebOrderServer> read(const Db& company);
    // RF2 as a password is kept there.
    static QString sealPassword(const QString& password);

    // Where the web-order database of the session's open company is. A server or folder that
    // cannot be used, a password that is not sealed or cannot be opened here, and a place
    // that is the company's own database throw std::runtime_error with a sentence for the
    // operator.
    DbConnectionParams params(const Session& session) const;
};
