#include "platform/DbTransaction.h"

DbTransaction::DbTransaction(const Db& db)
    : m_db(db)
{
    m_savepoint = m_db.beginWork();
    m_active = true;
}

DbTransaction::~DbTransaction()
{
    rollback();
}

void DbTransaction::commit()
{
    if (!m_active)
        throw DbError(QStringLiteral("-1"), QStringLiteral("The transaction has already ended."));
    m_db.commitWork(m_savepoint);
    m_active = false;
}

void DbTransaction::rollback() noexcept
{
    if (!m_active)
        return;
    m_active = false;
    m_db.rollbackWork(m_savepoint);
}
