#include "support/DatabaseContents.h"

#include <algorithm>

namespace DatabaseContents {

QStringList snapshot(const Db& db)
{
    return snapshot(db, {});
}

QStringList snapshot(const Db& db, const QStringList& ignoredColumns)
{
    QStringList tables = db.tables();
    std::sort(tables.begin(), tables.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList out;
    for (const QString& table : tables) {
        if (!SqlDialect::isValidIdentifier(table))
            continue;
        QStringList rows;
        DbQuery q = db.query(QStringLiteral("SELECT * FROM %1").arg(table));
        const QSqlRecord record = q.record();
        QList<int> kept;
        for (int c = 0; c < record.count(); ++c)
            if (!ignoredColumns.contains(record.fieldName(c), Qt::CaseInsensitive))
                kept << c;
        while (q.next()) {
            QStringList values;
            for (int c : kept)
                values << (q.isNull(c) ? QStringLiteral("<null>") : q.text(c));
            rows << table + u'|' + values.join(u'|');
        }
        rows.sort();
        out += rows;
    }
    return out;
}

void injectFault(const Db& db, const QString& table)
{
    const QString name = QStringLiteral("test_fault_") + table.toLower();
    if (db.dialect().isSQLite()) {
        db.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 BEGIN SELECT RAISE(ABORT, 'injected fault'); END")
                    .arg(name, table));
        return;
    }
    db.exec(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS "
                           "$fn$ BEGIN RAISE EXCEPTION 'injected fault'; END $fn$")
                .arg(name));
    db.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW EXECUTE FUNCTION %1()").arg(name, table));
}

void clearFault(const Db& db, const QString& table)
{
    const QString name = QStringLiteral("test_fault_") + table.toLower();
    if (db.dialect().isSQLite()) {
        db.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(name));
        return;
    }
    db.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(name, table));
    db.exec(QStringLiteral("DROP FUNCTION IF EXISTS %1()").arg(name));
}

} // namespace DatabaseContents
