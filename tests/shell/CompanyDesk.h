#pragma once

#include "core/App.h"
#include "core/Connections.h"
#include "database/SetupCatalogue.h"
#include "shell/frmcname.h"
#include "shell/MDI.h"
#include "support/ScriptedUi.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

// A logged-in operator at a company window: a data folder and a program folder of their
// own, the setup catalogue on this run's engine (a file under <data>/Data, or a database of
// its own on the test server), the user VELTO with the password "s3cret", and the company
// window loaded as the main window loads it. Company databases made during a test are
// dropped with the desk.
struct CompanyDesk {
    static bool onServer() { return TestDatabase::backend() == DbKind::PostgreSQL; }
    static DbConnectionParams testServer()
    {
        return DbConnectionParams::fromPostgresKeywords(qEnvironmentVariable("VELTO_TEST_PG"));
    }

    QTemporaryDir root;
    QString data = root.filePath(QStringLiteral("data"));
    QString program = root.filePath(QStringLiteral("program"));
    Session session;
    ScriptedUi ui;
    FormRegistry forms{ui};
    MDI mdi;
    App app{session, ui, forms, mdi};
    std::unique_ptr<frmcname> window;
    QString catalogueName;
    QStringList madeDatabases;  // dropped with the desk even when the catalogue forgot them
    int programEnds = 0;

    CompanyDesk()
    {
        static int serial = 0;
        catalogueName = onServer() ? QStringLiteral("zurez2i8_d%1_%2").arg(QCoreApplication::applicationPid()).arg(++serial)
                                   : Modulemetro::kCatalogueName;
        QDir().mkpath(data);
        QDir().mkpath(program);
        mdi.setApp(app);
        Session& s = session;
        s.DataFolder = data;
        s.AddOnFolder = QDir(data).filePath(QStringLiteral("_Add"));
        s.CurrentUserName = QStringLiteral("VELTO");
        s.CurrentUserPassword = QStringLiteral("s3cret");
        if (onServer()) {
            const DbConnectionParams p = testServer();
            s.ServerName = p.port > 0 ? p.host + u':' + QString::number(p.port) : p.host;
            s.ServerUser = p.user;
            s.DBKind = QStringLiteral("SQL2019");
        } else {
            s.ServerName = Modulemetro::kLocalDbServer;
            s.DBKind = QStringLiteral("LOCALDB");
        }
        const DbConnectionParams server = onServer() ? testServer() : DbConnectionParams::sqlite(QString());
        const auto catalogue = SetupCatalogue::CreateSetupCatalogue(server, catalogueName, data, ui);
        if (!catalogue)
            qFatal("no catalogue: %s", qPrintable(ui.lastMessage()));
        s.ServerConnection = *catalogue;
        s.CompanyConnStr = catalogue->params();
        catalogue->exec(QStringLiteral("UPDATE QelUsers SET UserGrp = '8'"));
        openWindow();
    }

    ~CompanyDesk()
    {
        window.reset();
        QStringList databases = madeDatabases;
        try {
            DbQuery q = session.ServerConnection.query(QStringLiteral("SELECT DBName FROM FinanceYear"));
            while (q.next())
                databases << q.text(0);
        } catch (const DbError&) {
        }
        session = Session();
        if (!onServer())
            return;
        try {
            const Db admin = Db::open(testServer());
            for (const QString& name : databases + QStringList{catalogueName})
                admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(admin.dialect().quoteIdentifier(name)));
        } catch (const DbError&) {
        }
    }

    frmcname& openWindow()
    {
        window = std::make_unique<frmcname>(app, program);
        window->EndProgram = [this] { ++programEnds; };
        window->Form_Load();
        return *window;
    }

    // Makes a company through the "New Company" frame; true when it was made.
    bool createCompany(const QString& name, const QString& from = QStringLiteral("01/04/2025"),
                       const QString& to = QStringLiteral("31/03/2026"), const QString& password = QStringLiteral("pw1"),
                       const QString& userPassword = QString(), const QString& backup = QStringLiteral("Daily"))
    {
        frmcname& w = *window;
        w.cmdAdd_Click();
        w.txtcname.Text = name;
        w.txtFYFrom.Text = from;
        w.txtFYTo.Text = to;
        w.txtnewpw.Text = password;
        w.txtpwvalidate.Text = password;
        w.txtupw.Text = userPassword;
        w.cmbBackup.ListIndex = int(w.cmbBackup.Items.indexOf(backup));
        w.cmdok_Click();
        if (ui.lastMessage() != QStringLiteral("Company Created Successfully!"))
            return false;
        madeDatabases << dbNameOf(name.trimmed());
        return true;
    }

    // Chooses the company in the box, as a click does.
    void choose(const QString& name)
    {
        frmcname& w = *window;
        w.cmbcname.ListIndex = int(w.cmbcname.Items.indexOf(name));
        w.cmbcnameText = name;
        w.cmbcname_Click();
    }

    bool open(const QString& name, const QString& password)
    {
        choose(name);
        window->passwordBox.setText(password);
        window->cmdOkAcct_Click();
        return window->IsCompanyOpen();
    }

    QString dbNameOf(const QString& company) const
    {
        return session.ServerConnection.scalar(QStringLiteral("SELECT DBName FROM FinanceYear WHERE CName = ?"), {company})
            .toString();
    }

    // A connection of the test's own to a company's database.
    Db companyDb(const QString& company) const
    {
        return Db::open(Modulemetro::DatabaseParams(session.ServerConnection.params(), dbNameOf(company)));
    }

    bool databaseExists(const QString& dbName) const
    {
        const DbConnectionParams p = Modulemetro::DatabaseParams(session.ServerConnection.params(), dbName);
        if (p.kind == DbKind::SQLite)
            return QFileInfo::exists(p.database);
        return session.ServerConnection.exists(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = lower(?)"), {dbName});
    }
};
