#include "common/MasterUsage.h"

#include "platform/Db.h"

namespace MasterUsage {

QString placeholders(const QList<qint32>& keys)
{
    QStringList marks;
    marks.reserve(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

QVariantList values(const QList<qint32>& keys)
{
    QVariantList bound;
    bound.reserve(keys.size());
    for (const qint32 key : keys)
        bound << key;
    return bound;
}

void holdRows(const Db& db, const QString& table, const QString& keyColumn, const QList<qint32>& keys)
{
    if (!db.dialect().isPostgreSQL())
        return;
    db.query(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IN (%3) FOR UPDATE").arg(keyColumn, table, placeholders(keys)),
             values(keys));
}

std::optional<Refusal> firstUse(const Db& db, const QList<Check>& checks, const QList<qint32>& keys)
{
    const QString in = placeholders(keys);
    for (const Check& check : checks) {
        // A condition naming the keys twice (two columns) binds them twice.
        const qsizetype uses = check.from.count(QStringLiteral("%1"));
        QVariantList bound;
        for (qsizetype i = 0; i < uses; ++i)
            bound += values(keys);
        if (db.exists(QStringLiteral("SELECT 1 FROM ") + QString(check.from).replace(QStringLiteral("%1"), in), bound))
            return Refusal{check.message, check.title};
    }
    return std::nullopt;
}

} // namespace MasterUsage
