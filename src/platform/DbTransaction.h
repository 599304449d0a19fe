#pragma once

#include "platform/Db.h"

// A unit of work. It rolls back when it goes out of scope without commit(), so an
// exception or an early return never leaves half a voucher behind. Opened inside another
// transaction on the same connection it becomes a savepoint: its rollback undoes only its
// own steps, which lets a step that may fail go on without aborting the outer work
// (PostgreSQL would otherwise refuse every later statement).
class DbTransaction final {
public:
    explicit DbTransaction(const Db& db);
    ~DbTransaction();

    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    void commit();
    void rollback() noexcept;
    bool isSavepoint() const { return !m_savepoint.isEmpty(); }
    bool isActive() const { return m_active; }

private:
    Db m_db;
    QString m_savepoint;
    bool m_active = false;
};
