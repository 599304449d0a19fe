#include "shell/CompanyDeletion.h"

#include "core/App.h"
#include "core/Connections.h"
#include "core/SessionBackupSettings.h"
#include "database/DatabaseBackup.h"
#include "platform/DbTransaction.h"
#include "shell/CompanyButtonRights.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QThread>

#include <memory>
#include <optional>

namespace CompanyDeletion {

namespace {

const QString kTitle = QStringLiteral("Delete Company");
const QString kNotDeleted = QStringLiteral("\nThe company was not deleted.");

struct Target {
    qint32 cCode = 0;
    QString name;
    QString dbName;
    QString years;
};

std::optional<Target> readTarget(const Db& catalogue, qint32 cCode)
{
    DbQuery q = catalogue.query(QStringLiteral("SELECT CName, DBName, fyFrom, fyTo FROM FinanceYear WHERE CCode = ?"), {cCode});
    if (!q.next())
        return std::nullopt;
    const QString format = QStringLiteral("dd/MM/yyyy");
    return Target{cCode, q.text(0), q.text(1).trimmed(),
                  q.value(2).toDate().toString(format) + u'-' + q.value(3).toDate().toString(format)};
}

// The one file the embedded engine may delete for a company: its own database file in the
// data folder's Data, a plain file (a link could lead to another company's file).
std::optional<QString> ownFile(const Session& s, const QString& dbName)
{
    const QFileInfo file(Modulemetro::DatabaseParams(s.CompanyConnStr, dbName).database);
    const QString folder = QFileInfo(QDir(s.DataFolder).filePath(QStringLiteral("Data"))).canonicalFilePath();
    if (folder.isEmpty() || QFileInfo(file.absolutePath()).canonicalFilePath() != folder || !file.isFile()
        || file.isSymLink())
        return std::nullopt;
    return file.absoluteFilePath();
}

QString catalogueName(const Session& s)
{
    const DbConnectionParams& catalogue = s.ServerConnection.params();
    return catalogue.kind == DbKind::SQLite ? QFileInfo(catalogue.database).completeBaseName() : catalogue.database;
}

// Why the database may not be deleted for this company; empty when it may.
QString refusal(const Session& s, const Target& t)
{
    if (!SqlDialect::isValidIdentifier(t.dbName))
        return QStringLiteral("\"%1\" is not a valid database name.").arg(t.dbName);
    if (t.dbName.compare(catalogueName(s), Qt::CaseInsensitive) == 0)
        return QStringLiteral("The database %1 is the setup catalogue of every company.").arg(t.dbName);
    const QVariant other = s.ServerConnection.scalar(
        QStringLiteral("SELECT CName FROM FinanceYear WHERE DBName = ? AND CCode <> ? ORDER BY CCode"), {t.dbName, t.cCode});
    if (other.isValid())
        return QStringLiteral("The database %1 also holds the books of %2.").arg(t.dbName, other.toString());
    if (s.CompanyConnStr.kind == DbKind::SQLite && !ownFile(s, t.dbName))
        return QStringLiteral("The database %1 is not a file of the data folder.").arg(t.dbName);
    return QString();
}

bool confirmed(Ui& ui, const Target& t)
{
    if (ui.Ask(QStringLiteral("Are you sure to Delete Company %1 (%2)?").arg(t.name, t.years), Ui::Buttons::YesNo,
               Ui::Answer::No, Ui::Icon::Question, kTitle)
        != Ui::Answer::Yes)
        return false;
    return ui.Ask(QStringLiteral("Every voucher and master of %1 in the database %2 will be deleted. A backup is "
                                 "taken first.\n\nDelete the company?")
                      .arg(t.name, t.dbName),
                  Ui::Buttons::YesNo, Ui::Answer::No, Ui::Icon::Critical, kTitle)
        == Ui::Answer::Yes;
}

// The database put aside under a name of its own until the catalogue has let it go.
class SetAside {
public:
    virtual ~SetAside() = default;
    virtual void putBack() noexcept = 0;
    // False when what was put aside could not be removed; it then only takes room.
    virtual bool drop() noexcept = 0;
};

class SetAsideFile final : public SetAside {
public:
    explicit SetAsideFile(QString path)
        : m_path(std::move(path))
        , m_aside(m_path + QStringLiteral(".deleted-") + QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-hhmmss")))
    {
    }
    // False when another window or operator has the file open: only a database nobody else
    // holds may leave WAL mode, which also folds its log into the file.
    bool take(QString& why)
    {
        try {
            const Db probe = Db::open(DbConnectionParams::sqlite(m_path));
            probe.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
            if (probe.scalar(QStringLiteral("PRAGMA journal_mode = DELETE")).toString().toLower() != u"delete") {
                why = QStringLiteral("The company is open in another window or by another operator.");
                return false;
            }
        } catch (const DbError&) {
            why = QStringLiteral("The company is open in another window or by another operator.");
            return false;
        }
        if (!QFile::rename(m_path, m_aside)) {
            why = QStringLiteral("The file %1 cannot be renamed.").arg(QDir::toNativeSeparators(m_path));
            return false;
        }
        return true;
    }
    void putBack() noexcept override { QFile::rename(m_aside, m_path); }
    bool drop() noexcept override
    {
        QFile::remove(m_path + QStringLiteral("-wal"));
        QFile::remove(m_path + QStringLiteral("-shm"));
        return QFile::remove(m_aside);
    }

private:
    QString m_path;
    QString m_aside;
};

class SetAsideDatabase final : public SetAside {
public:
    SetAsideDatabase(const DbConnectionParams& server, const QString& dbName)
        : m_name(dbName.toLower())
        , m_aside(dbName.toLower().left(40) + QStringLiteral("_deleted_")
                  + QDateTime::currentDateTime().toString(QStringLiteral("yyMMddhhmmss")))
    {
        DbConnectionParams admin = server;
        admin.database = QStringLiteral("postgres");
        m_server = Db::open(admin);
    }
    // The server renames no database that anyone is connected to.
    bool take(QString& why)
    {
        // A session this program has just closed may take a moment to leave the server's list.
        int sessions = 0;
        for (int look = 0; look < 20; ++look) {
            sessions = m_server.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = ?"), {m_name})
                           .toInt();
            if (sessions == 0)
                break;
            QThread::msleep(100);
        }
        if (sessions > 0) {
            why = QStringLiteral("The company is open in another window or by another operator.");
            return false;
        }
        rename(m_name, m_aside);
        return true;
    }
    void putBack() noexcept override
    {
        try {
            rename(m_aside, m_name);
        } catch (const DbError&) {
        }
    }
    bool drop() noexcept override
    {
        try {
            m_server.exec(QStringLiteral("DROP DATABASE ") + m_server.dialect().quoteIdentifier(m_aside));
            return true;
        } catch (const DbError&) {
            return false;
        }
    }

private:
    void rename(const QString& from, const QString& to) const
    {
        const SqlDialect& sql = m_server.dialect();
        m_server.exec(QStringLiteral("ALTER DATABASE ") + sql.quoteIdentifier(from) + QStringLiteral(" RENAME TO ")
                      + sql.quoteIdentifier(to));
    }

    Db m_server;
    QString m_name;
    QString m_aside;
};

} // namespace

bool DeleteCompany(App& app, qint32 cCode)
{
    Session& s = app.session;
    Ui& ui = app.ui;
    try {
        const std::optional<Target> target = readTarget(s.ServerConnection, cCode);
        if (!target) {
            ui.Message(QStringLiteral("Company doesn't exist!"), Ui::Icon::Information);
            return false;
        }
        const Target& t = *target;
        if (const QString why = refusal(s, t); !why.isEmpty()) {
            ui.Message(why + kNotDeleted, Ui::Icon::Critical, kTitle);
            return false;
        }
        Db company = Db::open(Modulemetro::DatabaseParams(s.CompanyConnStr, t.dbName));
        if (!CompanyButtonRights::MayAddDeleteAndUseUtilities(CompanyButtonRights::UserGroup(company, s.CurrentUserName))) {
            CompanyButtonRights::Refuse(ui);
            return false;
        }
        if (!confirmed(ui, t))
            return false;

        QString backup;
        {
            BusyPointer busy(ui);
            const Modulemetro::BackupSettings settings = Modulemetro::SessionBackupSettings(s);
            const QString folder = QDir(Modulemetro::DefaultBackupFolder(settings)).filePath(t.dbName);
            QDir().mkpath(folder);
            backup = Modulemetro::BackupDatabase(company, t.dbName, folder, 0, true, settings, ui);
        }
        if (backup.isEmpty()) {
            ui.Message(QStringLiteral("No backup of the company could be taken.") + kNotDeleted, Ui::Icon::Critical, kTitle);
            return false;
        }
        // Nothing of this session may hold the database while it goes.
        company.close();
        s.CompanyConnection.close();
        if (s.CompanyDBName.compare(t.dbName, Qt::CaseInsensitive) == 0)
            s.CompanyDBName.clear();

        std::unique_ptr<SetAside> aside;
        QString why;
        if (s.CompanyConnStr.kind == DbKind::SQLite) {
            auto file = std::make_unique<SetAsideFile>(*ownFile(s, t.dbName));
            if (!file->take(why)) {
                ui.Message(why + kNotDeleted, Ui::Icon::Critical, kTitle);
                return false;
            }
            aside = std::move(file);
        } else {
            auto database = std::make_unique<SetAsideDatabase>(s.CompanyConnStr, t.dbName);
            if (!database->take(why)) {
                ui.Message(why + kNotDeleted, Ui::Icon::Critical, kTitle);
                return false;
            }
            aside = std::move(database);
        }
        try {
            DbTransaction rows(s.ServerConnection);
            s.ServerConnection.exec(QStringLiteral("DELETE FROM FYear WHERE CCode = ?"), {t.cCode});
            s.ServerConnection.exec(QStringLiteral("DELETE FROM FinanceYear WHERE CCode = ?"), {t.cCode});
            rows.commit();
        } catch (const DbError&) {
            aside->putBack();
            throw;
        }
        const bool dropped = aside->drop();
        ui.Message(QStringLiteral("Company Deleted Successfully!\nIts last backup is %1.").arg(QDir::toNativeSeparators(backup))
                       + (dropped ? QString()
                                  : QStringLiteral("\nThe database %1 could not be removed; nothing refers to it any more.")
                                        .arg(t.dbName)),
                   Ui::Icon::Information, kTitle);
        return true;
    } catch (const DbError& e) {
        ui.Message(e.message() + kNotDeleted, Ui::Icon::Critical, QStringLiteral("ERROR"));
        return false;
    }
}

} // namespace CompanyDeletion
