#include "support/TestDatabase.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>

DbKind TestDatabase::backend()
{
    return qEnvironmentVariable("VELTO_TEST_BACKEND") == u"pg" ? DbKind::PostgreSQL : DbKind::SQLite;
}

QString TestDatabase::backendName()
{
    return backend() == DbKind::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

bool TestDatabase::backendUnavailable()
{
    return backend() == DbKind::PostgreSQL && qEnvironmentVariable("VELTO_TEST_PG").isEmpty();
}

TestDatabase::TestDatabase()
{
    if (backend() == DbKind::SQLite) {
        m_dir = std::make_unique<QTemporaryDir>();
        m_params = DbConnectionParams::sqlite(m_dir->filePath(QStringLiteral("test.db")));
        m_db = Db::open(m_params);
        return;
    }
    static QAtomicInteger<int> serial;
    m_admin = DbConnectionParams::fromPostgresKeywords(qEnvironmentVariable("VELTO_TEST_PG"));
    const QString name = QStringLiteral("velto_t%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(serial.fetchAndAddRelaxed(1));
    {
        Db admin = Db::open(m_admin);
        admin.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + admin.dialect().quoteIdentifier(name));
        admin.exec(QStringLiteral("CREATE DATABASE ") + admin.dialect().quoteIdentifier(name));
    }
    m_params = m_admin;
    m_params.database = name;
    m_db = Db::open(m_params);
    m_db.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
}

TestDatabase::~TestDatabase()
{
    m_db.close();
    if (backend() == DbKind::PostgreSQL && !m_params.database.isEmpty()) {
        try {
            Db admin = Db::open(m_admin);
            admin.exec(QStringLiteral("DROP DATABASE IF EXISTS ")
                       + admin.dialect().quoteIdentifier(m_params.database)
                       + QStringLiteral(" WITH (FORCE)"));
        } catch (const DbError&) {
            // A database left behind goes with the test cluster.
        }
    }
}
