#pragma once

#include "core/App.h"
#include "core/Connections.h"
#include "core/InstallationSettings.h"
#include "database/clsDBMS.h"
#include "database/SetupCatalogue.h"
#include "platform/PasswordHash.h"
#include "platform/SecretBox.h"
#include "shell/MDI.h"
#include "shell/SecuritySetup.h"
#include "support/ScriptedUi.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A login server as the users window finds it: the setup catalogue with its login users, and
// two company databases it lists, A (the one chosen in the company window) and B. Both
// companies are made by the schema upgrade; A gets a small menu that has every kind of entry
// the rights tree knows. Users: ADMIN (group 16, password "adm1n"), RAVI (6, "ravi1", also
// in B), MOHAN (2, no password) and the catalogue's first user Velto, who is in no company.
//
// The databases are made once; reset() puts users, rights and passwords back before each
// test, and the session back to ADMIN logged in with company A chosen.
class SecurityTestWorld final {
public:
    static constexpr const char* kAdminPw = "adm1n";
    static constexpr const char* kRaviPw = "ravi1";
    static constexpr const char* kServerAdminPw = "Srv!Adm1n";

    // The menu of company A: MMID, SubMID, caption, type, level, voucher type.
    struct Entry {
        int mmid;
        int sub;
        const char* caption;
        const char* type;
        int level;
        int defCode;
    };
    static QList<Entry> menu()
    {
        return {
            {1, 0, "&Masters", "SET", 2, 0},
            {101, 1, "&Accounts", "SET", 2, 0},
            {102, 1, "-", "SET", 2, 0},
            {103, 1, "&Items", "SET", 8, 0},
            {3, 0, "&Accounts Voucher", "VCH", 2, 0},
            {11, 3, "&Contra Voucher", "AV", 2, 1},
            {15, 3, "&Sale Voucher", "AV", 2, 6},
            {10001, 15, "Counter Sale", "AV", 2, 6},
            {10002, 15, "Cash Sale", "AV", 2, 1},
            {6, 0, "&Reports", "REP", 2, 0},
            {201, 6, "Day Book", "REP", 2, 0},
            {202, 6, "Ledgers", "REP", 2, 0},
            {2021, 202, "Ledger A", "REP", 8, 0},   // above group 6: hidden from RAVI's tree
            {20211, 2021, "Level 3", "REP", 2, 0},
            {202111, 20211, "Level 4", "REP", 2, 0},
            {2021111, 202111, "Level 5", "REP", 2, 0},
            {7, 0, " - ", "REP", 2, 0},
            {8, 0, "Only Separators", "REP", 2, 0},
            {801, 8, "-", "REP", 2, 0},
        };
    }

    SecurityTestWorld()
    {
        const QString pid = QString::number(QCoreApplication::applicationPid());
        session.DataFolder = m_data.path();
        const DbConnectionParams server = onServer() ? testServer() : DbConnectionParams::sqlite(QString());
        m_catalogueName = onServer() ? QStringLiteral("Zurez2I8_s") + pid : Modulemetro::kCatalogueName;
        dropOnServer(m_catalogueName);
        const std::optional<Db> catalogue = SetupCatalogue::CreateSetupCatalogue(server, m_catalogueName, m_data.path(), ui);
        if (!catalogue)
            qFatal("no catalogue: %s", qPrintable(ui.lastMessage()));
        session.ServerConnection = *catalogue;
        session.CompanyConnStr = catalogue->params();
        companyA = makeCompany(QStringLiteral("CoA_s") + pid);
        companyB = makeCompany(QStringLiteral("CoB_s") + pid);
        catalogue->exec(QStringLiteral("INSERT INTO FinanceYear (CName, DBName) VALUES ('Alpha', ?), ('Beta', ?)"),
                        {nameA, nameB});

        companyA.exec(QStringLiteral("DELETE FROM _MConfig"));
        for (const Entry& e : menu())
            companyA.exec(QStringLiteral("INSERT INTO _MConfig (MMID, SubMID, MCap, MType, iMaintain, DefCode) "
                                         "VALUES (?, ?, ?, ?, ?, ?)"),
                          {e.mmid, e.sub, QString::fromUtf8(e.caption), QString::fromUtf8(e.type), e.level, e.defCode});
        session.CompanyConnection = companyA;
        session.CompanyDBName = nameA;
        app = std::make_unique<App>(App{session, ui, *forms, mdi});
        model = std::make_unique<SecuritySetup>(*app, scope);
    }

    ~SecurityTestWorld()
    {
        model.reset();
        companyA.close();
        companyB.close();
        session = Session();
        for (const QString& name : {nameA, nameB, m_catalogueName})
            dropOnServer(name);
    }

    static bool onServer() { return TestDatabase::backend() == DbKind::PostgreSQL; }

    // Users, rights and passwords as the world starts; ADMIN logged in, company A chosen.
    void reset()
    {
        const Db& cat = catalogue();
        cat.exec(QStringLiteral("DELETE FROM QelUsers WHERE UserName <> ?"), {SetupCatalogue::kFirstUser});
        cat.exec(QStringLiteral("UPDATE QelUsers SET Profile = '', UserGrp = '0', AutoBackup = 0"));
        cat.exec(QStringLiteral("INSERT INTO QelUsers (UserName, Profile) VALUES ('ADMIN', ?), ('RAVI', ?), ('MOHAN', '')"),
                 {PasswordHash::hash(QString::fromLatin1(kAdminPw)), PasswordHash::hash(QString::fromLatin1(kRaviPw))});
        for (const Db* co : {&companyA, &companyB}) {
            co->exec(QStringLiteral("DELETE FROM USER_RIGHTS"));
            co->exec(QStringLiteral("DELETE FROM _QelUsers"));
        }
        companyA.exec(QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp, Password) VALUES "
                                     "(1, 'ADMIN', 16, ?), (2, 'RAVI', 6, ?), (3, 'MOHAN', 2, NULL)"),
                      {PasswordHash::hash(QString::fromLatin1(kAdminPw)), PasswordHash::hash(QString::fromLatin1(kRaviPw))});
        companyB.exec(QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp, Password) VALUES (5, 'RAVI', 6, ?)"),
                      {PasswordHash::hash(QString::fromLatin1(kRaviPw))});
        if (onServer())
            companyA.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('_qelusers', 'userid'), 10)"));
        // ADMIN holds everything; RAVI "Y" on the odd rights of every entry, shown; MOHAN
        // nothing, hidden.
        companyA.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_View, Is_Print, Dsp) "
                                     "SELECT 1, MMID, 'Y', 'Y', 'Y', 'Y', 'Y', 1 FROM _MConfig"));
        companyA.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_View, Is_Print, Dsp) "
                                     "SELECT 2, MMID, 'Y', 'N', 'Y', 'N', 'Y', 1 FROM _MConfig"));
        companyA.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_View, Is_Print, Dsp) "
                                     "SELECT 3, MMID, 'N', 'N', 'N', 'N', 'N', 0 FROM _MConfig"));
        InstallationSettings::setDefaultServerPassword(QString::fromLatin1(kServerAdminPw));
        logIn(QStringLiteral("ADMIN"), QString::fromLatin1(kAdminPw));
        ui.clear();
    }

    // The session as the login leaves it for `user` (his catalogue hash, the typed password);
    // the group a company opened before left behind is deliberately wrong.
    void logIn(const QString& user, const QString& password)
    {
        session.CurrentUserName = user.toUpper();
        session.CurrentUserPassword = password;
        session.CurrentUserPwd = catalogue().scalar(QStringLiteral("SELECT Profile FROM QelUsers WHERE UserName = ?"), {user}).toString();
        session.CurrentUserGroup = 16;
        session.CurrentUserID = 999;
        session.ServerPwd.clear();
    }
    // The server administrator, logged in with the configured server password.
    void logInAsServerAdmin()
    {
        logIn(QStringLiteral("SA"), QString());
        session.ServerPwd = SecretBox::seal(QString::fromLatin1(kServerAdminPw));
    }

    const Db& catalogue() const { return session.ServerConnection; }
    QString profileOf(const QString& user) const
    {
        return catalogue().scalar(QStringLiteral("SELECT Profile FROM QelUsers WHERE UserName = ?"), {user}).toString();
    }
    static QString passwordIn(const Db& company, const QString& user)
    {
        return company.scalar(QStringLiteral("SELECT Password FROM _QelUsers WHERE UserName = ?"), {user}).toString();
    }
    static int count(const Db& db, const QString& sql, const QVariantList& params = {})
    {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + sql, params).toInt();
    }
    // "MMID:SUDVP+Dsp" of each of a user's rows in entry order.
    QStringList rightsOf(int userId) const
    {
        QStringList rows;
        DbQuery q = companyA.query(QStringLiteral("SELECT MMID, Is_Save, Is_Update, Is_Delete, Is_View, Is_Print, Dsp "
                                                  "FROM USER_RIGHTS WHERE UserID = ? ORDER BY MMID"),
                                   {userId});
        while (q.next())
            rows << QStringLiteral("%1:%2%3%4%5%6%7").arg(q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6));
        return rows;
    }
    // Everything the users window may write, as text: a failed change must leave it equal.
    QString snapshot() const
    {
        QStringList out;
        auto dump = [&](const Db& db, const QString& sql) {
            DbQuery q = db.query(sql);
            while (q.next()) {
                QStringList cells;
                for (int c = 0; c < q.columnCount(); ++c)
                    cells << q.text(c);
                out << cells.join(u'|');
            }
        };
        dump(catalogue(), QStringLiteral("SELECT UserName, UserGrp, Profile, AutoBackup FROM QelUsers ORDER BY UserName"));
        for (const Db* co : {&companyA, &companyB}) {
            dump(*co, QStringLiteral("SELECT UserID, UserName, UserGrp, Password, UPwd, RMN, Email, WAccess, AutoBackup "
                                     "FROM _QelUsers ORDER BY UserID"));
            dump(*co, QStringLiteral("SELECT UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_View, Is_Print, Dsp, bEditAmt, "
                                     "iKey, iShift FROM USER_RIGHTS ORDER BY UserID, MMID"));
        }
        return out.join(u'\n');
    }

    // A trigger that makes every `op` ("UPDATE", "INSERT", "DELETE") on `table` fail when
    // `condition` (on NEW or OLD) holds; refuseNothing() takes it away.
    static void refuse(const Db& db, const QString& table, const QString& op, const QString& condition)
    {
        if (db.kind() == DbKind::SQLite) {
            db.exec(QStringLiteral("CREATE TRIGGER Trig_TestRefuse BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(op, table, condition));
            return;
        }
        db.exec(QStringLiteral("CREATE FUNCTION test_refuse() RETURNS trigger LANGUAGE plpgsql AS "
                               "$f$BEGIN RAISE EXCEPTION 'refused'; END$f$"));
        db.exec(QStringLiteral("CREATE TRIGGER trig_testrefuse BEFORE %1 ON %2 FOR EACH ROW WHEN (%3) EXECUTE FUNCTION test_refuse()")
                    .arg(op, table, condition));
    }
    static void refuseNothing(const Db& db, const QString& table)
    {
        if (db.kind() == DbKind::SQLite) {
            db.exec(QStringLiteral("DROP TRIGGER IF EXISTS Trig_TestRefuse"));
            return;
        }
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS trig_testrefuse ON %1").arg(table));
        db.exec(QStringLiteral("DROP FUNCTION IF EXISTS test_refuse()"));
    }

    Session session;
    ScriptedUi ui;
    std::unique_ptr<FormRegistry> forms = std::make_unique<FormRegistry>(ui);
    MDI mdi;
    std::unique_ptr<App> app;
    FocusScope scope;
    std::unique_ptr<SecuritySetup> model;
    QString nameA;
    QString nameB;
    Db companyA;
    Db companyB;

private:
    static DbConnectionParams testServer()
    {
        return DbConnectionParams::fromPostgresKeywords(qEnvironmentVariable("VELTO_TEST_PG"));
    }
    static void dropOnServer(const QString& name)
    {
        if (!onServer() || name.isEmpty())
            return;
        const Db admin = Db::open(testServer());
        admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(admin.dialect().quoteIdentifier(name)));
    }

    Db makeCompany(const QString& name)
    {
        (nameA.isEmpty() ? nameA : nameB) = name;
        DbConnectionParams params = Modulemetro::DatabaseParams(session.CompanyConnStr, name);
        if (onServer()) {
            dropOnServer(name);
            const Db admin = Db::open(testServer());
            admin.exec(QStringLiteral("CREATE DATABASE ") + admin.dialect().quoteIdentifier(name));
            params.database = name.toLower();
        }
        Db db = Db::open(params);
        if (onServer())
            db.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
        clsDBMS dbms(ui);
        dbms.setCountryCodeFetch([] { return QByteArray(); });
        if (!dbms.Check_DB_Updates(db))
            qFatal("no company %s: %s", qPrintable(name), qPrintable(ui.lastMessage()));
        return db;
    }

    QTemporaryDir m_data;
    QString m_catalogueName;
};
