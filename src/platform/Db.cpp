#include "platform/Db.h"

#include "platform/Currency.h"

#include <QAtomicInteger>
#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QTimeZone>

#include <algorithm>
#include <vector>

struct Db::State {
    QString connectionName;
    DbConnectionParams params;
    SqlDialect dialect{DbKind::SQLite};
    int transactionDepth = 0;
    int savepointSerial = 0;
    // The depth at which a statement failed inside a transaction, 0 when none did. Work
    // with a failed step must be rolled back (to a savepoint at least) before it can commit:
    // PostgreSQL would silently turn the COMMIT into a ROLLBACK, and SQLite would commit
    // the half that succeeded.
    int failedAtDepth = 0;
    // Statements kept for reuse (reusedQuery), the oldest first.
    std::vector<std::pair<QString, std::unique_ptr<DbQuery>>> kept;

    ~State()
    {
        // Prepared statements go before their connection does.
        kept.clear();
        {
            QSqlDatabase db = QSqlDatabase::database(connectionName, false);
            if (db.isValid())
                db.close();
        }
        QSqlDatabase::removeDatabase(connectionName);
    }
};

namespace {

// Statements a connection keeps for reuse. The windows repeat a handful each; past this many
// the oldest is let go, so a caller that varies its statement text does not hoard them.
constexpr size_t kKeptStatements = 64;

QString nextConnectionName()
{
    static QAtomicInteger<quint64> serial;
    return QStringLiteral("velto-%1").arg(serial.fetchAndAddRelaxed(1));
}

// Values as each driver should see them. Money goes to PostgreSQL as exact text; SQLite
// keeps NUMERIC as integer or real, so it gets one of those. Flags are 0 and 1 on both.
// Dates and date-times are the operator's calendar and clock, not instants: they go as ISO
// text on both engines, so no zone is ever applied. (Qt hands a QDateTime to PostgreSQL as a
// UTC timestamp with time zone, which the server turns back into the TIMESTAMP column's clock
// in its own zone: 1 April midnight in India became 31 March 18:30 on a server kept on UTC.)
QVariant driverValue(const QVariant& v, DbKind kind)
{
    if (!v.isValid())
        return v;
    if (v.metaType() == QMetaType::fromType<Currency>()) {
        const Currency c = v.value<Currency>();
        if (kind == DbKind::PostgreSQL)
            return c.toFixedString();
        if (c.raw() % Currency::kScale == 0)
            return QVariant(qlonglong(c.raw() / Currency::kScale));
        return QVariant(c.toDecimal().toDouble());
    }
    const QVariant nullText{QMetaType::fromType<QString>()};
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return QVariant(v.toBool() ? 1 : 0);
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : nullText;
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.isValid() ? QVariant(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : nullText;
    }
    default:
        return v;
    }
}

// CURRENT_DATE, LOCALTIMESTAMP and the column defaults and triggers built on them follow the
// session's zone, which is the server's unless told otherwise. The operator's today is the
// client's, as SQLite's 'localtime' has it.
void followClientTimeZone(const Db& db)
{
    const QString setZone = QStringLiteral("SELECT set_config('TimeZone', ?, false)");
    try {
        db.exec(setZone, {QString::fromUtf8(QTimeZone::systemTimeZoneId())});
        return;
    } catch (const DbError&) {
        // A zone name the server does not know: the client's present offset is the nearest.
    }
    const double hoursEast = QDateTime::currentDateTime().offsetFromUtc() / 3600.0;
    db.exec(setZone, {QString::number(hoursEast)});
}

} // namespace

Currency DbQuery::currency(int column) const
{
    return Currency::fromVariant(m_query.value(column)).value_or(Currency());
}

Currency DbQuery::currency(const QString& column) const
{
    return Currency::fromVariant(m_query.value(column)).value_or(Currency());
}

Db Db::open(const DbConnectionParams& params)
{
    auto state = std::make_shared<State>();
    state->connectionName = nextConnectionName();
    state->params = params;
    state->dialect = SqlDialect(params.kind);

    const bool sqlite = params.kind == DbKind::SQLite;
    QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
                                                state->connectionName);
    if (!db.isValid())
        throw DbError(QStringLiteral("-1"),
                      QStringLiteral("The database driver for %1 is not installed.")
                          .arg(sqlite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL")),
                      DbError::Kind::ConnectionLost);
    db.setDatabaseName(params.database);
    if (sqlite) {
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        db.setHostName(params.host);
        if (params.port > 0)
            db.setPort(params.port);
        db.setUserName(params.user);
        db.setPassword(params.password);
        db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(params.connectTimeoutSeconds));
    }
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!db.open())
        throw DbError::fromSqlError(db.lastError());

    Db result(std::move(state));
    if (sqlite) {
        result.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        result.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
        result.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    } else {
        result.exec(QStringLiteral("SET datestyle = 'ISO, DMY'"));
        followClientTimeZone(result);
        // "does not exist, skipping" and the like are the expected outcome of the program's
        // guarded statements, not news for the operator's console.
        result.exec(QStringLiteral("SET client_min_messages = WARNING"));
    }
    return result;
}

Db::State& Db::state() const
{
    if (!m_state)
        throw DbError(QStringLiteral("-1"), QStringLiteral("No database is open."),
                      DbError::Kind::ConnectionLost);
    return *m_state;
}

bool Db::isOpen() const
{
    return m_state && QSqlDatabase::database(m_state->connectionName, false).isOpen();
}

DbKind Db::kind() const { return state().params.kind; }
const SqlDialect& Db::dialect() const { return state().dialect; }
const DbConnectionParams& Db::params() const { return state().params; }

QSqlDatabase Db::handle() const
{
    return QSqlDatabase::database(state().connectionName, false);
}

QSqlQuery Db::prepared(const QString& sql, const QVariantList& params) const
{
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (params.isEmpty()) {
        if (!q.exec(sql))
            fail(q, sql);
    } else {
        if (!q.prepare(sql))
            fail(q, sql);
        bindAndExec(q, params, sql);
    }
    return q;
}

DbQuery& Db::reusedQuery(const QString& sql, const QVariantList& params) const
{
    State& s = state();
    auto it = std::find_if(s.kept.begin(), s.kept.end(), [&sql](const auto& k) { return k.first == sql; });
    if (it == s.kept.end()) {
        QSqlQuery q(handle());
        q.setForwardOnly(true);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.prepare(sql))
            fail(q, sql);
        if (s.kept.size() >= kKeptStatements)
            s.kept.erase(s.kept.begin());
        s.kept.emplace_back(sql, std::make_unique<DbQuery>(std::move(q)));
        it = s.kept.end() - 1;
    }
    DbQuery& rows = *it->second;
    bindAndExec(rows.m_query, params, sql);
    return rows;
}

void Db::bindAndExec(QSqlQuery& q, const QVariantList& params, const QString& sql) const
{
    const DbKind k = kind();
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, driverValue(params[i], k));
    if (!q.exec())
        fail(q, sql);
}

void Db::fail(const QSqlQuery& q, const QString& sql) const
{
    State& s = state();
    if (s.transactionDepth > 0 && s.failedAtDepth == 0)
        s.failedAtDepth = s.transactionDepth;
    throw DbError::fromSqlError(q.lastError(), sql);
}

int Db::exec(const QString& sql, const QVariantList& params) const
{
    return prepared(sql, params).numRowsAffected();
}

DbQuery Db::query(const QString& sql, const QVariantList& params) const
{
    return DbQuery(prepared(sql, params));
}

QVariant Db::scalar(const QString& sql, const QVariantList& params) const
{
    QSqlQuery q = prepared(sql, params);
    return q.next() ? q.value(0) : QVariant();
}

bool Db::exists(const QString& sql, const QVariantList& params) const
{
    QSqlQuery q = prepared(sql, params);
    return q.next();
}

void Db::execScript(const QStringList& statements) const
{
    for (const QString& s : statements)
        exec(s);
}

bool Db::tableExists(const QString& table) const
{
    if (kind() == DbKind::SQLite)
        return exists(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') "
                                     "AND name = ? COLLATE NOCASE"),
                      {table});
    return exists(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = current_schema() "
                                 "AND table_name = lower(?)"),
                  {table});
}

bool Db::columnExists(const QString& table, const QString& column) const
{
    if (kind() == DbKind::SQLite)
        return exists(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                      {table, column});
    return exists(QStringLiteral("SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema() "
                                 "AND table_name = lower(?) AND column_name = lower(?)"),
                  {table, column});
}

QStringList Db::tables() const
{
    QStringList names;
    DbQuery q = kind() == DbKind::SQLite
        ? query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                               "AND name NOT LIKE 'sqlite_%' ORDER BY name"))
        : query(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                               "current_schema() AND table_type = 'BASE TABLE' ORDER BY table_name"));
    while (q.next())
        names << q.text(0);
    return names;
}

int Db::transactionDepth() const
{
    return m_state ? m_state->transactionDepth : 0;
}

void Db::close()
{
    m_state.reset();
}

QString Db::beginWork() const
{
    State& s = state();
    QString savepoint;
    if (s.transactionDepth > 0) {
        savepoint = QStringLiteral("sp%1").arg(++s.savepointSerial);
        exec(QStringLiteral("SAVEPOINT ") + savepoint);
    } else {
        // IMMEDIATE takes SQLite's write lock at once, so two writers queue on the busy
        // timeout instead of failing when one upgrades a read lock mid-transaction.
        exec(kind() == DbKind::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    }
    ++s.transactionDepth;
    return savepoint;
}

void Db::commitWork(const QString& savepoint) const
{
    State& s = state();
    if (s.failedAtDepth > 0 && s.failedAtDepth >= s.transactionDepth)
        throw DbError(QStringLiteral("-1"),
                      QStringLiteral("A step of this work failed; it cannot be saved."));
    exec(savepoint.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
    --s.transactionDepth;
}

void Db::rollbackWork(const QString& savepoint) const noexcept
{
    if (!m_state)
        return;
    State& s = *m_state;
    if (s.failedAtDepth >= s.transactionDepth)
        s.failedAtDepth = 0;
    --s.transactionDepth;
    try {
        if (savepoint.isEmpty()) {
            exec(QStringLiteral("ROLLBACK"));
        } else {
            exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
            exec(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
        }
    } catch (const DbError&) {
        // The connection is gone or the engine already ended the transaction; there is
        // nothing left to undo on our side.
    }
}
