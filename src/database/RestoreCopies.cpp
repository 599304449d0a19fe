#include "database/RestoreCopies.h"

#include "platform/Db.h"

#include <QRandomGenerator>

namespace RestoreCopies {

namespace {

const QString kMaintenanceDatabase = QStringLiteral("postgres");

// The leading part of every copy's name; the server keeps names of 63 characters at most.
QString stem(const QString& name)
{
    return name.toLower().left(40);
}

void dropQuietly(const Db& server, const QString& name)
{
    try {
        server.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + server.dialect().quoteIdentifier(name)
                    + QStringLiteral(" WITH (FORCE)"));
    } catch (const DbError&) {
        // It stays for the next opening; its name says what it was.
    }
}

} // namespace

QString copyName(const QString& name, const QString& purpose)
{
    return stem(name) + purpose + QString::number(QRandomGenerator::global()->bounded(100000, 1000000));
}

bool lock(const Db& maintenance, const QString& name)
{
    return maintenance
        .scalar(QStringLiteral("SELECT pg_try_advisory_lock(hashtext(?))"), {QStringLiteral("restore ") + name.toLower()})
        .toBool();
}

void unlock(const Db& maintenance, const QString& name) noexcept
{
    try {
        maintenance.exec(QStringLiteral("SELECT pg_advisory_unlock(hashtext(?))"), {QStringLiteral("restore ") + name.toLower()});
    } catch (const DbError&) {
    }
}

void recover(const DbConnectionParams& server, const QString& dbName)
{
    if (server.kind != DbKind::PostgreSQL || !SqlDialect::isValidIdentifier(dbName))
        return;
    DbConnectionParams params = server;
    params.database = kMaintenanceDatabase;
    const Db admin = Db::open(params);
    const QString name = dbName.toLower();
    if (!lock(admin, name))
        return;  // a restore of it is running; what it has made is its own
    const SqlDialect& sql = admin.dialect();

    // A valid name holds letters, digits and "_" only, none of which a pattern reads specially.
    QStringList replaced;
    QStringList restoring;
    DbQuery copies = admin.query(QStringLiteral("SELECT datname FROM pg_database WHERE datname ~ ? ORDER BY oid DESC"),
                                 {QStringLiteral("^%1_(restore|replaced)_[0-9]{6}$").arg(stem(name))});
    while (copies.next()) {
        const QString copy = copies.text(0);
        (copy.contains(QStringLiteral("_replaced_")) ? replaced : restoring) << copy;
    }
    const QVariant allowed = admin.scalar(QStringLiteral("SELECT datallowconn FROM pg_database WHERE datname = ?"), {name});
    const bool present = allowed.isValid();
    const bool refusesConnections = present && !allowed.toBool();

    if (!present) {
        if (replaced.isEmpty())
            return;  // nothing of a restore to bring back
        // The newest copy put aside is the company's database as it was before the restore.
        const QString back = replaced.takeFirst();
        admin.exec(QStringLiteral("ALTER DATABASE ") + sql.quoteIdentifier(back) + QStringLiteral(" RENAME TO ")
                   + sql.quoteIdentifier(name));
    }
    if (!present || refusesConnections)
        admin.exec(QStringLiteral("ALTER DATABASE ") + sql.quoteIdentifier(name) + QStringLiteral(" ALLOW_CONNECTIONS true"));
    for (const QString& copy : std::as_const(replaced) + restoring)
        dropQuietly(admin, copy);
}

} // namespace RestoreCopies
