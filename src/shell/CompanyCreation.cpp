#include "shell/CompanyCreation.h"

#include "core/App.h"
#include "core/CompanyUser.h"
#include "core/Connections.h"
#include "database/clsDBMS.h"
#include "platform/DbTransaction.h"
#include "platform/PasswordHash.h"
#include "platform/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CompanyCreation {

namespace {

// The book date as the company master writes it, and as the open reads it back.
QString bookDateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// The server database that holds company databases beside the catalogue: the catalogue's own
// place with the database name changed.
DbConnectionParams companyParams(const Session& s, const QString& dbName)
{
    return Modulemetro::DatabaseParams(s.ServerConnection.params(), dbName);
}

DbConnectionParams maintenanceParams(const Session& s)
{
    DbConnectionParams admin = s.ServerConnection.params();
    admin.database = QStringLiteral("postgres");
    return admin;
}

bool databaseExists(const Session& s, const QString& dbName)
{
    const DbConnectionParams params = companyParams(s, dbName);
    if (params.kind == DbKind::SQLite)
        return QFileInfo::exists(params.database);
    const Db admin = Db::open(maintenanceParams(s));
    return admin.exists(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = lower(?)"), {dbName});
}

// A database name that neither the catalogue nor the server knows yet.
QString uniqueDatabaseName(const Session& s, const QString& base)
{
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? base : base + u'_' + QString::number(n);
        if (!s.ServerConnection.exists(QStringLiteral("SELECT 1 FROM FinanceYear WHERE DBName = ?"), {name})
            && !databaseExists(s, name))
            return name;
    }
    throw DbError(QStringLiteral("-1"), QStringLiteral("No free database name is left for %1.").arg(base));
}

void dropDatabase(const Session& s, const QString& dbName) noexcept
{
    try {
        const DbConnectionParams params = companyParams(s, dbName);
        if (params.kind == DbKind::SQLite) {
            for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
                QFile::remove(params.database + suffix);
            return;
        }
        const Db admin = Db::open(maintenanceParams(s));
        admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(admin.dialect().quoteIdentifier(dbName)));
    } catch (const DbError&) {
        // Nothing more can be done; the catalogue never names the database.
    }
}

// Makes the empty database; `made` is set as soon as there is something to drop again.
Db createDatabase(const Session& s, const QString& dbName, bool& made)
{
    const DbConnectionParams params = companyParams(s, dbName);
    if (params.kind == DbKind::SQLite) {
        PrivateFile::makeFolder(QFileInfo(params.database).absolutePath());
        PrivateFile::create(params.database);
    } else {
        const Db admin = Db::open(maintenanceParams(s));
        admin.exec(QStringLiteral("CREATE DATABASE ") + admin.dialect().quoteIdentifier(dbName));
    }
    made = true;
    return Db::open(params);
}

// The particulars, the company passwords and the creating user with every right, in one
// unit of work on the new database.
void fillCompany(const Session& s, const Db& con, const NewCompany& c)
{
    DbTransaction t(con);
    const QVariant noPassword(QMetaType::fromType<QString>());
    con.exec(QStringLiteral("UPDATE CInfo SET CName = ?, Password = ?, upassword = ?, CF2 = ?, InvEvaluation = ?, "
                            "BakPeriod = ?, BakNo = ?, BakPath = ?, PhLocation = ?, GDocPath = ?"),
             {c.name, c.password.isEmpty() ? noPassword : QVariant(PasswordHash::hash(c.password)),
              c.userPassword.isEmpty() ? noPassword : QVariant(PasswordHash::hash(c.userPassword)),
              bookDateText(c.fyFrom), c.valuation, c.backupPeriod.isEmpty() ? noPassword : QVariant(c.backupPeriod),
              c.backupPeriod.isEmpty() ? 0 : 5, QStringLiteral("DEFAULT"), QStringLiteral("DEFAULT"),
              QStringLiteral("DEFAULT")});
    // The server's administrator has his password checked by the server; every other user
    // proves his against the company's own hash.
    const bool serverAdmin = s.CurrentUserName.toUpper() == u"SA";
    con.exec(QStringLiteral("INSERT INTO _QelUsers (UserName, UserGrp, Password) VALUES (?, ?, ?)"),
             {s.CurrentUserName.toUpper(), 16,
              serverAdmin ? noPassword : QVariant(PasswordHash::hash(s.CurrentUserPassword))});
    const QVariant userId =
        con.scalar(QStringLiteral("SELECT MAX(UserID) FROM _QelUsers WHERE UserName = ?"), {s.CurrentUserName.toUpper()});
    // The creator administers the company: every entry, every right (the preset of group 16).
    con.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_View, Is_Print, Dsp) "
                            "SELECT ?, MMID, 'Y', 'Y', 'Y', 'Y', 'Y', 1 FROM _MConfig"),
             {userId});
    t.commit();
}

qint32 registerCompany(const Session& s, const NewCompany& c, const QString& dbName)
{
    const Db& catalogue = s.ServerConnection;
    DbTransaction t(catalogue);
    catalogue.exec(QStringLiteral("INSERT INTO FinanceYear (CName, DBName, fyFrom, fyTo) VALUES (?, ?, ?, ?)"),
                   {c.name, dbName, c.fyFrom, c.fyTo});
    const qint32 code =
        catalogue.scalar(QStringLiteral("SELECT MAX(CCode) FROM FinanceYear WHERE DBName = ?"), {dbName}).toInt();
    catalogue.exec(QStringLiteral("INSERT INTO FYear (CCode, FyFrom, FyTo, UniFld) VALUES (?, ?, ?, ?)"),
                   {code, c.fyFrom, c.fyTo, QString::number(code) + c.fyFrom.toString(QStringLiteral("yyyyMMdd"))});
    t.commit();
    return code;
}

} // namespace

QString NameRefusal(const QString& typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Company Name?");
    if (name.size() > kMaxNameLength)
        return QStringLiteral("The company name can have at most %1 characters.").arg(kMaxNameLength);
    // Quotes and ampersands are part of many firms' names ("Raj's Kirana & Co."); every
    // statement binds the name. Tabs and line breaks would only break the lists it shows in.
    if (name.contains(u'\t') || name.contains(u'\n') || name.contains(u'\r'))
        return QStringLiteral("The company name cannot hold tabs or line breaks.");
    return QString();
}

Refusal Validate(const NewCompany& c)
{
    if (const QString refusal = NameRefusal(c.name); !refusal.isEmpty())
        return {refusal, Refusal::Box::Name};
    if (!c.fyFrom.isValid())
        return {QStringLiteral("Invalid Date!\nYear From must be a date written dd/mm/yyyy."), Refusal::Box::YearFrom};
    if (!c.fyTo.isValid())
        return {QStringLiteral("Invalid Date!\nYear To must be a date written dd/mm/yyyy."), Refusal::Box::YearTo};
    if (c.fyTo < c.fyFrom)
        return {QStringLiteral("The financial year cannot end before it begins."), Refusal::Box::YearTo};
    if (c.fyTo >= c.fyFrom.addMonths(24))
        return {QStringLiteral("A financial year cannot run for two years or more."), Refusal::Box::YearTo};
    return {};
}

QString BaseDatabaseName(const QString& companyName, const QDate& fyFrom)
{
    QString letters;
    for (const QChar ch : companyName) {
        if (letters.size() >= 20)
            break;
        if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9'))
            letters += ch;
    }
    if (letters.isEmpty() || letters.front().isDigit())
        letters.prepend(QStringLiteral("Co"));
    return letters + u'_' + QString::number(fyFrom.year());
}

bool MayCreate(App& app)
{
    const Session& s = app.session;
    QString loginsOwnPassword;  // empty: the login's server password is asked about
    if (Modulemetro::IsSuperAdmin(s, s.CurrentUserName, loginsOwnPassword))
        return true;
    if (!s.ServerConnection.exists(QStringLiteral("SELECT 1 FROM FinanceYear")))
        return true;
    if (!s.CompanyConnection.isOpen())
        return false;
    const std::optional<Modulemetro::CompanyUser> user =
        Modulemetro::FindCompanyUser(s.CompanyConnection, s.CurrentUserName);
    return user && Modulemetro::CompanyUserAccepted(s, *user) && (user->group == 5 || user->group >= 8);
}

std::optional<qint32> CreateCompany(App& app, const NewCompany& input)
{
    Session& s = app.session;
    Ui& ui = app.ui;
    NewCompany c = input;
    c.name = c.name.trimmed();
    if (const Refusal refusal = Validate(c); !refusal.message.isEmpty()) {
        ui.Message(refusal.message, Ui::Icon::Information);
        return std::nullopt;
    }
    if (!s.ServerConnection.isOpen()) {
        ui.Message(QStringLiteral("The setup catalogue is not open."), Ui::Icon::Critical);
        return std::nullopt;
    }

    QString dbName;
    bool made = false;
    try {
        if (!MayCreate(app)) {
            ui.Message(QStringLiteral("Permission Denied!"), Ui::Icon::Critical);
            return std::nullopt;
        }
        if (s.ServerConnection.exists(QStringLiteral("SELECT 1 FROM FinanceYear WHERE CName = ?"), {c.name})) {
            ui.Message(QStringLiteral("Company already exists!"), Ui::Icon::Information);
            return std::nullopt;
        }
        dbName = uniqueDatabaseName(s, BaseDatabaseName(c.name, c.fyFrom));
        BusyPointer busy(ui);
        {
            Db con = createDatabase(s, dbName, made);
            // The upgrade shows its own failure.
            if (!clsDBMS(ui).Check_DB_Updates(con)) {
                con.close();
                dropDatabase(s, dbName);
                return std::nullopt;
            }
            fillCompany(s, con, c);
        }
        const qint32 code = registerCompany(s, c, dbName);
        ui.SetStatusText(QString());
        return code;
    } catch (const DbError& e) {
        if (made)
            dropDatabase(s, dbName);
        ui.SetStatusText(QString());
        ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
        return std::nullopt;
    }
}

} // namespace CompanyCreation
