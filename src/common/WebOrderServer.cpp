#include "common/WebOrderServer.h"

#include "core/Connections.h"
#include "core/Session.h"
#include "platform/Db.h"
#include "platform/SecretBox.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace {

[[noreturn]] void refuse(const QString& sentence)
{
    throw std::runtime_error(sentence.toStdString());
}

QString plainPassword(const QString& stored)
{
    if (stored.isEmpty())
        return {};
    // A password kept scrambled, as older copies of the program kept it, is as good as
    // written in the clear: it is not used, and has to be entered again to be sealed.
    if (!SecretBox::isSealed(stored))
        refuse(QStringLiteral("The password of the web-order server is not kept sealed. "
                              "Enter it again in the server's settings."));
    std::optional<QString> plain;
    try {
        plain = SecretBox::open(stored);
    } catch (const std::runtime_error&) {
    }
    if (!plain)
        refuse(QStringLiteral("The password of the web-order server cannot be read on this computer: "
                              "it was sealed with another installation's key."));
    return *plain;
}

bool sameDatabase(const DbConnectionParams& a, const DbConnectionParams& b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == DbKind::SQLite)
        return QFileInfo(a.database).absoluteFilePath() == QFileInfo(b.database).absoluteFilePath();
    // PostgreSQL's own port stands for a port not given.
    const auto port = [](const DbConnectionParams& p) { return p.port > 0 ? p.port : 5432; };
    return a.host.compare(b.host, Qt::CaseInsensitive) == 0 && port(a) == port(b)
        && a.database.compare(b.database, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<WebOrderServer> WebOrderServer::read(const Db& company)
{
    DbQuery q = company.query(QStringLiteral("SELECT SzRange, RF1, RF2 FROM Reference WHERE Ref = ? AND LID1 = ? "
                                             "ORDER BY Ref_ID"),
                              {QStringLiteral("SERVER"), kServerRow});
    if (!q.next())
        return std::nullopt;
    return WebOrderServer{q.text(0).trimmed(), q.text(1), q.text(2)};
}

QString WebOrderServer::sealPassword(const QString& password)
{
    return password.isEmpty() ? QString() : SecretBox::seal(password, SecretBox::Key::Installation);
}

DbConnectionParams WebOrderServer::params(const Session& session) const
{
    const DbConnectionParams company = Modulemetro::DatabaseParams(session.CompanyConnStr, session.CompanyDBName);
    DbConnectionParams web;
    if (company.kind == DbKind::SQLite) {
        const QFileInfo folder(server);
        if (server.isEmpty() || !folder.isAbsolute() || !folder.isDir())
            refuse(QStringLiteral("The web-order server \"%1\" is no folder of this computer.").arg(server));
        web = Modulemetro::DatabaseParams(DbConnectionParams::sqlite(QDir(server).filePath(QStringLiteral("x"))),
                                          session.CompanyDBName);
        // Opening a file that is not there would make an empty one.
        if (!QFileInfo(web.database).isFile())
            refuse(QStringLiteral("The web-order database \"%1\" does not exist.").arg(web.database));
    } else {
        QString refusal;
        const std::optional<DbConnectionParams> base =
            Modulemetro::ServerParams(session, server, false, user, plainPassword(sealedPassword), {}, refusal);
        if (!base)
            refuse(refusal);
        if (base->kind != company.kind)
            refuse(QStringLiteral("The web-order server \"%1\" is no database server.").arg(server));
        web = Modulemetro::DatabaseParams(*base, session.CompanyDBName);
        web.connectTimeoutSeconds = kConnectTimeoutSeconds;
    }
    if (sameDatabase(web, company))
        refuse(QStringLiteral("The web-order server names the company's own database."));
    return web;
}
