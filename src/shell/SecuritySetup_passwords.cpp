#include "shell/SecuritySetup.h"

#include "core/App.h"
#include "core/Connections.h"
#include "platform/DbTransaction.h"
#include "platform/PasswordHash.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

// A database as the user knows it: a file's name without its folder, or a server's
// database name.
QString databaseLabel(const DbConnectionParams& params)
{
    return params.kind == DbKind::SQLite ? QFileInfo(params.database).completeBaseName() : params.database;
}

QString serverLabel(const DbConnectionParams& params)
{
    const QString server = Modulemetro::GetConnServer(params);
    return server.isEmpty() ? QStringLiteral("this computer") : server;
}

// One write of the password in its own unit of work; noted as written or failed.
bool writeOne(const Db& db, const QString& place, const QString& sql, const QVariantList& params,
              SecuritySetup::PasswordWrite& result)
{
    try {
        DbTransaction work(db);
        db.exec(sql, params);
        work.commit();
        result.written << place;
        return true;
    } catch (const DbError& e) {
        result.failed << place + QStringLiteral(": ") + e.message();
        return false;
    }
}

// The database `dbName` on the server of `server`, when it exists there.
std::optional<DbConnectionParams> existingDatabase(const Db& onServer, const DbConnectionParams& server,
                                                   const QString& dbName)
{
    DbConnectionParams params = Modulemetro::DatabaseParams(server, dbName);
    if (params.kind == DbKind::SQLite)
        return QFileInfo::exists(params.database) ? std::optional(params) : std::nullopt;
    // The server keeps the names of the databases it made in lower case.
    params.database = dbName.toLower();
    if (!onServer.exists(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {params.database}))
        return std::nullopt;
    return params;
}

// The catalogue's login user and every company database the catalogue lists on its server,
// but `skipDatabase` (the open company, written already). True when the login user was
// written.
bool writeServer(const Db& catalogue, const QString& skipDatabase, const QString& name, const QString& stored,
                 SecuritySetup::PasswordWrite& result)
{
    const DbConnectionParams server = catalogue.params();
    const QString where = serverLabel(server);
    const bool loginWritten =
        writeOne(catalogue, QStringLiteral("the login users on %1").arg(where),
                 QStringLiteral("UPDATE QelUsers SET Profile = ? WHERE UserName = ?"), {stored, name}, result);

    QStringList databases;
    try {
        DbQuery q = catalogue.query(QStringLiteral("SELECT DISTINCT DBName FROM FinanceYear ORDER BY DBName"));
        while (q.next())
            databases << q.text(0).trimmed();
    } catch (const DbError& e) {
        result.failed << QStringLiteral("the companies listed on %1: %2").arg(where, e.message());
        return loginWritten;
    }
    for (const QString& dbName : std::as_const(databases)) {
        if (dbName.isEmpty() || dbName.compare(skipDatabase, Qt::CaseInsensitive) == 0)
            continue;
        const QString place = QStringLiteral("the company database %1 on %2").arg(dbName, where);
        // A listed name is used as a file or database name only when it is a plain name.
        if (!SqlDialect::isValidIdentifier(dbName)) {
            result.failed << place + QStringLiteral(": not a database name");
            continue;
        }
        try {
            const std::optional<DbConnectionParams> params = existingDatabase(catalogue, server, dbName);
            if (!params)
                continue;
            Db company = Db::open(*params);
            if (company.tableExists(QStringLiteral("_QelUsers")))
                writeOne(company, place, QStringLiteral("UPDATE _QelUsers SET Password = ?, UPwd = '' WHERE UserName = ?"),
                         {stored, name}, result);
            company.close();
        } catch (const DbError& e) {
            result.failed << place + QStringLiteral(": ") + e.message();
        }
    }
    return loginWritten;
}

} // namespace

SecuritySetup::PasswordWrite SecuritySetup::SetUserPassword(const QString& userName, const QString& password)
{
    return writeStoredPassword(userName, password.isEmpty() ? QString() : PasswordHash::hash(password));
}

SecuritySetup::PasswordWrite SecuritySetup::writeStoredPassword(const QString& userName, const QString& stored)
{
    const Session& s = m_app.session;
    PasswordWrite result;
    const QString name = userName.toUpper();
    const Db& company = s.CompanyConnection;
    const DbConnectionParams companyParams = company.params();
    const QString openCompany = databaseLabel(companyParams);
    writeOne(company, QStringLiteral("this company (%1)").arg(openCompany),
             QStringLiteral("UPDATE _QelUsers SET Password = ?, UPwd = '' WHERE UserName = ?"), {stored, name}, result);

    const Db& login = s.ServerConnection;
    const DbConnectionParams loginParams = login.params();
    const bool sameServer = companyParams.kind == loginParams.kind
        && Modulemetro::GetConnServer(companyParams) == Modulemetro::GetConnServer(loginParams);

    // A company of another server: that server's catalogue and the companies it lists.
    if (!sameServer) {
        try {
            if (const std::optional<DbConnectionParams> params = existingDatabase(company, companyParams, catalogueName())) {
                Db catalogue = Db::open(*params);
                writeServer(catalogue, openCompany, name, stored, result);
                catalogue.close();
            }
        } catch (const DbError& e) {
            result.failed << QStringLiteral("the login users on %1: %2").arg(serverLabel(companyParams), e.message());
        }
    }

    // The login server: the catalogue the login reads, and the companies it lists.
    result.catalogueWritten = writeServer(login, sameServer ? openCompany : QString(), name, stored, result);
    return result;
}

void SecuritySetup::CmdApplyAccount_Click()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    // The old password is not kept once the command is over, whatever its outcome.
    const auto forgetOld = qScopeGuard([this] {
        TxtOldPword.Text.clear();
        emit changed();
    });
    if (TxtNewPword.Text != TxtPwverify.Text) {
        ui.Beep();
        ui.Message(QStringLiteral("Verify the new password."), Ui::Icon::Exclamation);
        TxtPwverify.SetFocus();
        return;
    }
    const QString name = LblUserName.Caption;
    std::optional<CompanyUser> me;
    try {
        me = companyUser(name);
    } catch (const DbError& e) {
        showError(e);
        return;
    }
    if (!me) {
        ui.Message(QStringLiteral("User doesn't exist in Company!, Plase Contact Admin."), Ui::Icon::Information);
        return;
    }
    // The company must keep no password or the one he logged in with, and the old one typed
    // must be that one too. That proves only the logged-in user: the page changes no one
    // else's password, whatever name it shows.
    const bool oldTyped = s.CurrentUserPwd.isEmpty() ? TxtOldPword.Text.isEmpty()
                                                     : PasswordHash::verify(s.CurrentUserPwd, TxtOldPword.Text);
    const bool self = name.compare(s.CurrentUserName, Qt::CaseInsensitive) == 0;
    if (!self || !passwordAccepted(*me) || !oldTyped) {
        ui.Message(QStringLiteral("Password mismatch!, Please Contact Admin to reset password."), Ui::Icon::Information);
        return;
    }
    // An empty password would let anyone who knows the name in, as the login refuses it too.
    if (TxtNewPword.Text.isEmpty()) {
        ui.Message(QStringLiteral("The password cannot be empty."), Ui::Icon::Information);
        TxtNewPword.SetFocus();
        return;
    }

    const QString password = TxtNewPword.Text;
    const QString stored = PasswordHash::hash(password);
    const PasswordWrite written = writeStoredPassword(name, stored);
    // The login reads the catalogue: once it holds the new password, so does this session.
    if (written.catalogueWritten) {
        s.CurrentUserPwd = stored;
        s.CurrentUserPassword = password;
    }
    if (!written.ok()) {
        ui.Message(QStringLiteral("Unable to update Password!\nThe old password stays in:\n") + written.failed.join(u'\n'),
                   Ui::Icon::Critical);
        return;
    }
    TxtNewPword.Text.clear();
    TxtPwverify.Text.clear();
    ui.Message(QStringLiteral("Password has been updated!"), Ui::Icon::Information);
    CmdCancelAccount_Click();
}

void SecuritySetup::CmdCancelAccount_Click()
{
    FrameAccounts.Visible = false;
    frameTV.Visible = false;
    emit accountsClosed();
    emit changed();
}

void SecuritySetup::TxtNewPword_Change()
{
    if (!CmdApplyAccount.Enabled) {
        CmdApplyAccount.Enabled = true;
        emit changed();
    }
}

void SecuritySetup::TxtPwverify_Change()
{
    TxtNewPword_Change();
}
