#pragma once

#include "platform/DbKind.h"

#include <QString>

// Where a connection goes. Passwords are handed to the driver through its setter, never
// spliced into a connection string.
struct DbConnectionParams {
    DbKind kind = DbKind::SQLite;
    QString database;  // SQLite: the file's path; PostgreSQL: the database's name
    QString host;      // PostgreSQL: a host name, or the folder of its unix socket
    int port = 0;      // PostgreSQL: 0 takes the default
    QString user;
    QString password;
    int connectTimeoutSeconds = 10;

    static DbConnectionParams sqlite(const QString& path);
    // Reads the key=value form libpq accepts ("host=/tmp/pg port=5433 dbname=x user=y").
    static DbConnectionParams fromPostgresKeywords(const QString& keywords);
};
