#include "database/LiveSchema.h"

LiveSchema::LiveSchema(const Db& db)
    : m_db(db)
{
}

namespace {

QSet<QString> names(DbQuery q)
{
    QSet<QString> out;
    while (q.next())
        out.insert(q.text(0).toLower());
    return out;
}

} // namespace

QSet<QString> LiveSchema::tables() const
{
    if (m_db.kind() == DbKind::SQLite)
        return names(m_db.query(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")));
    return names(m_db.query(QStringLiteral(
        "SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
        "AND table_type = 'BASE TABLE'")));
}

QSet<QString> LiveSchema::views() const
{
    if (m_db.kind() == DbKind::SQLite)
        return names(m_db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view'")));
    return names(m_db.query(QStringLiteral(
        "SELECT table_name FROM information_schema.views WHERE table_schema = current_schema()")));
}

void LiveSchema::preload()
{
    m_columns.clear();
    m_indexes.clear();
    if (m_db.kind() == DbKind::SQLite) {
        DbQuery q = m_db.query(QStringLiteral(
            "SELECT m.name, p.name, p.type FROM sqlite_master m, pragma_table_info(m.name) p "
            "WHERE m.type = 'table'"));
        while (q.next()) {
            QString type = q.text(2).toLower();
            const qsizetype paren = type.indexOf(u'(');
            if (paren > 0)
                type = type.left(paren);
            m_columns[q.text(0).toLower()].insert(q.text(1).toLower(), type.trimmed());
        }
        DbQuery ix = m_db.query(QStringLiteral(
            "SELECT m.name, i.name FROM sqlite_master m, pragma_index_list(m.name) i WHERE m.type = 'table'"));
        while (ix.next())
            m_indexes[ix.text(0).toLower()].insert(ix.text(1).toLower());
    } else {
        DbQuery q = m_db.query(QStringLiteral(
            "SELECT table_name, column_name, CASE WHEN data_type = 'USER-DEFINED' THEN udt_name ELSE data_type END "
            "FROM information_schema.columns WHERE table_schema = current_schema()"));
        while (q.next())
            m_columns[q.text(0).toLower()].insert(q.text(1).toLower(), q.text(2).toLower());
        DbQuery ix = m_db.query(QStringLiteral(
            "SELECT tablename, indexname FROM pg_indexes WHERE schemaname = current_schema()"));
        while (ix.next())
            m_indexes[ix.text(0).toLower()].insert(ix.text(1).toLower());
    }
    m_preloaded = true;
}

QMap<QString, QString> LiveSchema::columns(const QString& table) const
{
    if (m_preloaded)
        return m_columns.value(table.toLower());
    QMap<QString, QString> out;
    if (m_db.kind() == DbKind::SQLite) {
        DbQuery q = m_db.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
        while (q.next()) {
            QString type = q.text(1).toLower();
            const qsizetype paren = type.indexOf(u'(');
            if (paren > 0)
                type = type.left(paren);
            out.insert(q.text(0).toLower(), type.trimmed());
        }
        return out;
    }
    DbQuery q = m_db.query(QStringLiteral(
        "SELECT column_name, CASE WHEN data_type = 'USER-DEFINED' THEN udt_name ELSE data_type END "
        "FROM information_schema.columns WHERE table_schema = current_schema() AND table_name = lower(?)"),
        {table});
    while (q.next())
        out.insert(q.text(0).toLower(), q.text(1).toLower());
    return out;
}

QSet<QString> LiveSchema::indexes(const QString& table) const
{
    if (m_preloaded)
        return m_indexes.value(table.toLower());
    if (m_db.kind() == DbKind::SQLite)
        return names(m_db.query(QStringLiteral("SELECT name FROM pragma_index_list(?)"), {table}));
    return names(m_db.query(QStringLiteral(
        "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() AND tablename = lower(?)"),
        {table}));
}

QSet<QString> LiveSchema::triggers() const
{
    if (m_db.kind() == DbKind::SQLite)
        return names(m_db.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'")));
    return names(m_db.query(QStringLiteral(
        "SELECT DISTINCT trigger_name FROM information_schema.triggers WHERE trigger_schema = current_schema()")));
}

QSet<QString> LiveSchema::foreignKeys(const QString& table) const
{
    if (m_db.kind() == DbKind::SQLite) {
        QSet<QString> out;
        DbQuery q = m_db.query(QStringLiteral("SELECT DISTINCT \"table\" FROM pragma_foreign_key_list(?)"), {table});
        while (q.next())
            out.insert(table.toLower() + QStringLiteral("->") + q.text(0).toLower());
        return out;
    }
    return names(m_db.query(QStringLiteral(
        "SELECT constraint_name FROM information_schema.table_constraints WHERE table_schema = current_schema() "
        "AND table_name = lower(?) AND constraint_type = 'FOREIGN KEY'"),
        {table}));
}
