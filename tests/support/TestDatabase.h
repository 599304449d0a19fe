#pragma once

#include "platform/Db.h"

#include <QTemporaryDir>

#include <memory>

// A fresh, empty database on the backend this test run is for: SQLite by default, the
// PostgreSQL server of VELTO_TEST_PG when VELTO_TEST_BACKEND is "pg". It is dropped again
// when the object goes.
class TestDatabase final {
public:
    static DbKind backend();
    static QString backendName();
    // True when this run is for PostgreSQL but no server was given.
    static bool backendUnavailable();

    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const Db& db() const { return m_db; }
    const DbConnectionParams& params() const { return m_params; }
    // Another connection to the same database.
    Db openAnother() const { return Db::open(m_params); }
    // Closes the fixture's own connection, for work that needs the database to itself.
    void closeConnection() { m_db.close(); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    DbConnectionParams m_admin;
    DbConnectionParams m_params;
    Db m_db;
};
