#include "core/CompanyUser.h"

#include "core/App.h"
#include "platform/PasswordHash.h"

namespace Modulemetro {

std::optional<CompanyUser> FindCompanyUser(const Db& company, const QString& userName)
{
    DbQuery q = company.query(
        QStringLiteral("SELECT UserID, UserGrp, Password FROM _QelUsers WHERE UserName = ? ORDER BY UserID"), {userName});
    if (!q.next())
        return std::nullopt;
    return CompanyUser{q.value(0).toInt(), q.value(1).toInt(), q.text(2)};
}

bool CompanyUserAccepted(const Session& session, const CompanyUser& user)
{
    if (session.CurrentUserName.toUpper() == u"SA")
        return true;
    return user.password.isEmpty() || PasswordHash::verify(user.password, session.CurrentUserPassword);
}

bool CheckCompanyUser(App& app)
{
    Session& s = app.session;
    const std::optional<CompanyUser> user = FindCompanyUser(s.CompanyConnection, s.CurrentUserName);
    if (!user) {
        app.ui.Message(QStringLiteral("User doesn't exist!"), Ui::Icon::Information);
        return false;
    }
    s.CurrentUserID = user->id;
    s.CurrentUserGroup = user->group;
    if (CompanyUserAccepted(s, *user))
        return true;
    app.ui.Message(QStringLiteral("Password Mismatch!"), Ui::Icon::Critical);
    return false;
}

} // namespace Modulemetro
