#pragma once

#include "platform/DbConnectionParams.h"
#include "platform/DbError.h"
#include "platform/DbKind.h"
#include "platform/SqlDialect.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class Currency;

// A forward-only result of a SELECT. Values come back as the engine gives them; money
// columns are read with `currency`, which never passes through a double on PostgreSQL.
// Dates and date-times come back with the calendar and clock they were written with: SQLite
// gives the text, PostgreSQL's driver reads a TIMESTAMP as a local clock without any zone.
class DbQuery final {
public:
    explicit DbQuery(QSqlQuery query) : m_query(std::move(query)) {}

    bool next() { return m_query.next(); }
    QVariant value(int column) const { return m_query.value(column); }
    QVariant value(const QString& column) const { return m_query.value(column); }
    bool isNull(int column) const { return m_query.isNull(column); }
    bool isNull(const QString& column) const { return m_query.isNull(column); }
    QString text(int column) const { return m_query.value(column).toString(); }
    QString text(const QString& column) const { return m_query.value(column).toString(); }
    // NULL and non-numbers read as zero, as the program has always treated an empty amount.
    Currency currency(int column) const;
    Currency currency(const QString& column) const;
    QSqlRecord record() const { return m_query.record(); }
    int columnCount() const { return m_query.record().count(); }
    // Rows an INSERT, UPDATE or DELETE changed (-1 where the engine does not say).
    int rowsAffected() const { return m_query.numRowsAffected(); }
    // Lets go of the rows not read: SQLite keeps a read snapshot while a statement is unfinished.
    void finish() { m_query.finish(); }

private:
    friend class Db;
    QSqlQuery m_query;
};

// One open database connection. Copies share the connection; it closes with the last copy.
// Every value reaches SQL as a bound parameter ("?" marks); a failure throws DbError.
class Db final {
public:
    Db() = default;

    static Db open(const DbConnectionParams& params);

    bool isOpen() const;
    DbKind kind() const;
    const SqlDialect& dialect() const;
    const DbConnectionParams& params() const;
    QSqlDatabase handle() const;

    // Runs a statement and returns the number of rows it changed (-1 where not known).
    int exec(const QString& sql, const QVariantList& params = {}) const;
    DbQuery query(const QString& sql, const QVariantList& params = {}) const;
    // For a statement that repeats (at every key press, for every row): prepared once,
    // kept with this connection and run again with new values. Its rows are read, and
    // finished, before the same statement runs again.
    DbQuery& reusedQuery(const QString& sql, const QVariantList& params = {}) const;
    // The first column of the first row; an invalid QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    bool exists(const QString& sql, const QVariantList& params = {}) const;
    // Statements without parameters, one after another (schema scripts).
    void execScript(const QStringList& statements) const;

    bool tableExists(const QString& table) const;
    bool columnExists(const QString& table, const QString& column) const;
    QStringList tables() const;

    int transactionDepth() const;
    bool inTransaction() const { return transactionDepth() > 0; }

    void close();

private:
    friend class DbTransaction;
    struct State;
    explicit Db(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    QSqlQuery prepared(const QString& sql, const QVariantList& params) const;
    // Binds `params` to a prepared query in order and runs it; a failure marks the open
    // work as failed and throws.
    void bindAndExec(QSqlQuery& q, const QVariantList& params, const QString& sql) const;
    [[noreturn]] void fail(const QSqlQuery& q, const QString& sql) const;
    State& state() const;
    // Transaction bookkeeping for DbTransaction: a top-level BEGIN, or a savepoint (its name
    // returned) when work is already open on this connection.
    QString beginWork() const;
    void commitWork(const QString& savepoint) const;
    void rollbackWork(const QString& savepoint) const noexcept;

    std::shared_ptr<State> m_state;
};
