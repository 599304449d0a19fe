#pragma once

#include "platform/Db.h"

#include <QString>

#include <optional>

struct App;
struct Session;

namespace Modulemetro {

// The login user as one company database knows him: his row of _QelUsers.
struct CompanyUser {
    qint32 id = 0;
    int group = 0;
    QString password;  // the salted hash the company keeps; empty when it keeps none
};

// The first row of `userName` among the company's users; nullopt when it has none.
std::optional<CompanyUser> FindCompanyUser(const Db& company, const QString& userName);

// Whether the session's login is that user: the company keeps no password for him, or the
// one he logged in with. The server administrator "SA" had his checked by the server.
bool CompanyUserAccepted(const Session& session, const CompanyUser& user);

// Finds the login user among the users of the open company (CompanyConnection) and checks
// his password there; on success his id and group in this company become the session's.
// False after "User doesn't exist!" or "Password Mismatch!" was shown. Reads only.
bool CheckCompanyUser(App& app);

} // namespace Modulemetro
