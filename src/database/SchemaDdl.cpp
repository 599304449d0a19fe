#include "database/SchemaDdl.h"

using namespace SchemaModel;

namespace SchemaDdl {

namespace {

QString textLiteral(const QString& text)
{
    QString t = text;
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString defaultClause(const Column& c, const SqlDialect& d, bool added)
{
    switch (c.defaultKind) {
    case DefaultKind::None:
        return QString();
    case DefaultKind::Null:
        return QStringLiteral(" DEFAULT NULL");
    case DefaultKind::Number:
        return QStringLiteral(" DEFAULT ") + c.defaultValue;
    case DefaultKind::Text:
        return QStringLiteral(" DEFAULT ") + textLiteral(c.defaultValue);
    case DefaultKind::Today:
        if (d.isSQLite())
            return added ? QString() : QStringLiteral(" DEFAULT (date('now','localtime'))");
        return QStringLiteral(" DEFAULT CURRENT_DATE");
    case DefaultKind::Now:
        if (d.isSQLite())
            return added ? QString() : QStringLiteral(" DEFAULT (datetime('now','localtime'))");
        return QStringLiteral(" DEFAULT LOCALTIMESTAMP(0)");
    }
    return QString();
}

// A NOT NULL column added to a table that has rows needs a value for them.
QString implicitDefault(const Column& c)
{
    if (c.isNumeric())
        return QStringLiteral(" DEFAULT 0");
    if (c.isText())
        return QStringLiteral(" DEFAULT ''");
    return QString();
}

} // namespace

QString columnType(const Column& c, const SqlDialect& d)
{
    const bool lite = d.isSQLite();
    switch (c.type) {
    case ColumnType::Identity:
        return lite ? QStringLiteral("INTEGER") : QStringLiteral("INTEGER");
    case ColumnType::Int:
        return QStringLiteral("INTEGER");
    case ColumnType::SmallInt:
    case ColumnType::TinyInt:
    case ColumnType::Bit:
        return lite ? QStringLiteral("INTEGER") : QStringLiteral("SMALLINT");
    case ColumnType::BigInt:
        return lite ? QStringLiteral("INTEGER") : QStringLiteral("BIGINT");
    case ColumnType::Money:
        return QStringLiteral("NUMERIC(19,4)");
    case ColumnType::Numeric:
        return QStringLiteral("NUMERIC(%1,%2)").arg(c.precision).arg(c.scale);
    case ColumnType::Float:
        return lite ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
    case ColumnType::Real:
        return QStringLiteral("REAL");
    case ColumnType::Text:
    case ColumnType::Memo:
        return d.textType();
    case ColumnType::Date:
        return d.dateType();
    case ColumnType::DateTime:
        return d.dateTimeType();
    case ColumnType::Blob:
        return d.blobType();
    }
    return QString();
}

QString columnDefinition(const Column& c, const SqlDialect& d, bool added)
{
    if (c.type == ColumnType::Identity)
        return c.name + u' ' + d.identityKey();
    QString def = c.name + u' ' + columnType(c, d);
    if (c.notNull)
        def += QStringLiteral(" NOT NULL");
    QString dflt = defaultClause(c, d, added);
    if (added && c.notNull && dflt.isEmpty())
        dflt = implicitDefault(c);
    return def + dflt;
}

QString createTable(const Table& t, const SqlDialect& d, int version)
{
    QStringList parts;
    for (const Column& c : t.columns)
        if (c.since <= version)
            parts << columnDefinition(c, d, false);
    if (!t.identity())
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(t.primaryKey.join(QStringLiteral(", ")));
    if (d.isSQLite()) {
        for (const ForeignKey& fk : t.foreignKeys)
            if (fk.since <= version)
                parts << QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4)%5")
                             .arg(fk.name, fk.columns.join(QStringLiteral(", ")), fk.refTable,
                                  fk.refColumns.join(QStringLiteral(", ")),
                                  fk.cascadeDelete ? QStringLiteral(" ON DELETE CASCADE") : QString());
    }
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(t.name, parts.join(QStringLiteral(",\n  ")));
}

QString addColumn(const Table& t, const Column& c, const SqlDialect& d)
{
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(t.name, columnDefinition(c, d, true));
}

QString addForeignKey(const Table& t, const ForeignKey& fk)
{
    return QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4 (%5)%6")
        .arg(t.name, fk.name, fk.columns.join(QStringLiteral(", ")), fk.refTable,
             fk.refColumns.join(QStringLiteral(", ")),
             fk.cascadeDelete ? QStringLiteral(" ON DELETE CASCADE") : QString());
}

QString createIndex(const Table& t, const Index& ix, const SqlDialect& d)
{
    QStringList keys = ix.columns;
    QString include;
    if (!ix.included.isEmpty()) {
        // SQLite has no included columns; carrying them as trailing keys covers the same reads.
        if (d.isSQLite())
            keys += ix.included;
        else
            include = QStringLiteral(" INCLUDE (%1)").arg(ix.included.join(QStringLiteral(", ")));
    }
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)%5")
        .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(), ix.name, t.name,
             keys.join(QStringLiteral(", ")), include);
}

QString dropIndex(const QString& table, const QString& index, const SqlDialect& d)
{
    Q_UNUSED(table);
    Q_UNUSED(d);
    return QStringLiteral("DROP INDEX IF EXISTS %1").arg(index);
}

QString viewSql(const View& v, const SqlDialect& d)
{
    const QString& own = d.isSQLite() ? v.sqliteSql : v.postgresSql;
    return (own.trimmed().isEmpty() ? v.sql : own).trimmed();
}

QString createView(const View& v, const SqlDialect& d)
{
    QString body = viewSql(v, d);
    if (body.endsWith(u';'))
        body.chop(1);
    return QStringLiteral("CREATE VIEW %1 AS\n%2").arg(v.name, body);
}

QString dropView(const QString& name, const SqlDialect& d)
{
    // PostgreSQL refuses to drop a view others are built on; they are all created anew after.
    return QStringLiteral("DROP VIEW IF EXISTS %1%2").arg(name, d.isPostgreSQL() ? QStringLiteral(" CASCADE") : QString());
}

} // namespace SchemaDdl
