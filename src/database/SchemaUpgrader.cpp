#include "database/SchemaUpgrader.h"

#include "database/LiveSchema.h"
#include "database/SchemaDdl.h"
#include "platform/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QSet>

using namespace SchemaModel;

SchemaUpgrader::SchemaUpgrader(const Db& db, const Database& schema)
    : m_db(db)
    , m_schema(schema)
{
}

void SchemaUpgrader::run(const QString& sql)
{
    m_db.exec(sql);
    m_executed << sql;
}

void SchemaUpgrader::apply(int version)
{
    m_executed.clear();
    ensureExtensions();
    ensureTables(version);
    ensureIndexes(version);
    ensureViews(version);
    ensureSeeds(version);
}

void SchemaUpgrader::ensureExtensions()
{
    // Text compares without regard to case through citext, which ships with the server.
    if (m_db.kind() == DbKind::PostgreSQL
        && !m_db.exists(QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = 'citext'")))
        run(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
}

void SchemaUpgrader::ensureTables(int version)
{
    const SqlDialect& d = m_db.dialect();
    LiveSchema live(m_db);
    live.preload();
    const QSet<QString> existing = live.tables();
    QSet<QString> created;
    for (const Table& t : m_schema.tables) {
        if (t.since > version)
            continue;
        if (!existing.contains(t.name.toLower())) {
            run(SchemaDdl::createTable(t, d, version));
            created.insert(t.name.toLower());
            continue;
        }
        const QMap<QString, QString> columns = live.columns(t.name);
        for (const Column& c : t.columns)
            if (c.since <= version && !columns.contains(c.name.toLower()))
                run(SchemaDdl::addColumn(t, c, d));
    }
    // SQLite keeps foreign keys inside CREATE TABLE; PostgreSQL adds them once every table
    // they point to exists.
    if (d.isPostgreSQL()) {
        for (const Table& t : m_schema.tables) {
            if (t.since > version)
                continue;
            const QSet<QString> fks = created.contains(t.name.toLower()) ? QSet<QString>() : live.foreignKeys(t.name);
            for (const ForeignKey& fk : t.foreignKeys)
                if (fk.since <= version && !fks.contains(fk.name.toLower()))
                    run(SchemaDdl::addForeignKey(t, fk));
        }
    }
}

void SchemaUpgrader::ensureIndexes(int version)
{
    LiveSchema live(m_db);
    live.preload();
    for (const Table& t : m_schema.tables) {
        if (t.since > version || t.indexes.empty())
            continue;
        const QSet<QString> existing = live.indexes(t.name);
        for (const Index& ix : t.indexes)
            if (ix.since <= version && !existing.contains(ix.name.toLower()))
                run(SchemaDdl::createIndex(t, ix, m_db.dialect()));
    }
}

void SchemaUpgrader::ensureViews(int version)
{
    // Views hold no data: they are made anew each time so that their text is always this
    // program's, and in reverse order first so that none is left depending on an old one.
    // Their text is this release's, which may need columns of the newest steps, so only a
    // full upgrade makes them.
    if (version < kCurrentVersion)
        return;
    const SqlDialect& d = m_db.dialect();
    for (auto it = m_schema.views.rbegin(); it != m_schema.views.rend(); ++it)
        run(SchemaDdl::dropView(it->name, d));
    for (const View& v : m_schema.views)
        if (v.since <= version)
            run(SchemaDdl::createView(v, d));
}

void SchemaUpgrader::ensureSeeds(int version)
{
    for (const Seed& s : m_schema.seeds) {
        if (s.since > version)
            continue;
        const Table* t = m_schema.table(s.table);
        if (t && t->since <= version)
            insertSeed(s, *t);
    }
}

void SchemaUpgrader::insertSeed(const Seed& seed, const Table& table)
{
    std::vector<const Column*> columns;
    for (const QString& c : seed.columns)
        columns.push_back(table.column(c));
    QList<int> keyPositions;
    for (const QString& k : seed.keyColumns)
        for (int i = 0; i < seed.columns.size(); ++i)
            if (seed.columns[i].compare(k, Qt::CaseInsensitive) == 0)
                keyPositions << i;

    // The keys already there, read once: text compares without regard to case in these
    // tables, so the keys are compared that way too.
    auto keyText = [](const QVariantList& values) {
        QStringList parts;
        for (const QVariant& v : values)
            parts << v.toString().toLower();
        return parts.join(QChar(0x1f));
    };
    QSet<QString> present;
    {
        DbQuery q = m_db.query(QStringLiteral("SELECT %1 FROM %2").arg(seed.keyColumns.join(QStringLiteral(", ")), table.name));
        const int n = int(seed.keyColumns.size());
        while (q.next()) {
            QVariantList key;
            for (int i = 0; i < n; ++i) {
                const Column* c = table.column(seed.keyColumns[i]);
                key << (c && c->isNumeric() && !q.isNull(i) ? QVariant(q.value(i).toString().toDouble()) : q.value(i));
            }
            present.insert(keyText(key));
        }
    }

    QList<QVariantList> missing;
    bool identityGiven = false;
    for (const auto& row : seed.rows) {
        QVariantList values;
        for (size_t i = 0; i < row.size(); ++i)
            values << seedVariant(row[i], *columns[i]);
        QVariantList key;
        for (int pos : keyPositions) {
            const QVariant& v = values[pos];
            key << (columns[size_t(pos)]->isNumeric() && v.isValid() ? QVariant(v.toString().toDouble()) : v);
        }
        const QString k = keyText(key);
        if (present.contains(k))
            continue;
        present.insert(k);
        missing << values;
        for (const Column* c : columns)
            identityGiven = identityGiven || c->type == ColumnType::Identity;
    }
    if (missing.isEmpty())
        return;

    // Many rows to one statement: a new company's seed rows go in with a few round trips.
    QStringList marks;
    for (qsizetype i = 0; i < seed.columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString rowMarks = u'(' + marks.join(QStringLiteral(", ")) + u')';
    const int perStatement = std::max(1, 8000 / int(seed.columns.size()));
    for (qsizetype first = 0; first < missing.size(); first += perStatement) {
        const qsizetype last = std::min<qsizetype>(first + perStatement, missing.size());
        QStringList rows;
        QVariantList values;
        for (qsizetype r = first; r < last; ++r) {
            rows << rowMarks;
            values += missing[r];
        }
        m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                      .arg(table.name, seed.columns.join(QStringLiteral(", ")), rows.join(QStringLiteral(", "))),
                  values);
    }
    // Rows given with their own key leave PostgreSQL's numbering behind them; move it on.
    if (identityGiven && m_db.kind() == DbKind::PostgreSQL) {
        const Column* id = table.identity();
        m_db.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                                 "GREATEST((SELECT MAX(%2) FROM %1), 1))")
                      .arg(table.name.toLower(), id->name.toLower()));
    }
}

QVariant seedVariant(const std::optional<QString>& value, const Column& column)
{
    if (!value)
        return QVariant();
    const QString& v = *value;
    switch (column.type) {
    case ColumnType::Identity:
    case ColumnType::Int:
    case ColumnType::SmallInt:
    case ColumnType::TinyInt:
    case ColumnType::BigInt:
        return QVariant(v.trimmed().toLongLong());
    case ColumnType::Bit: {
        const QString t = v.trimmed().toLower();
        return QVariant(t == u"1" || t == u"-1" || t == u"true" || t == u"yes" ? 1 : 0);
    }
    case ColumnType::Money:
        return Currency::parse(v).value_or(Currency()).toVariant();
    case ColumnType::Numeric:
        return QVariant(v.trimmed());  // exact text; the engine converts it to the column's type
    case ColumnType::Float:
    case ColumnType::Real:
        return QVariant(v.trimmed().toDouble());
    case ColumnType::Date:
        return QVariant(QDate::fromString(v.trimmed(), Qt::ISODate));
    case ColumnType::DateTime: {
        const QDateTime dt = QDateTime::fromString(v.trimmed(), Qt::ISODate);
        return dt.isValid() ? QVariant(dt) : QVariant(QDateTime(QDate::fromString(v.trimmed(), Qt::ISODate), QTime(0, 0)));
    }
    default:
        return QVariant(v);
    }
}
