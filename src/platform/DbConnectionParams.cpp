#include "platform/DbConnectionParams.h"

#include <QStringList>

DbConnectionParams DbConnectionParams::sqlite(const QString& path)
{
    DbConnectionParams p;
    p.kind = DbKind::SQLite;
    p.database = path;
    return p;
}

DbConnectionParams DbConnectionParams::fromPostgresKeywords(const QString& keywords)
{
    DbConnectionParams p;
    p.kind = DbKind::PostgreSQL;
    p.database = QStringLiteral("postgres");
    const QStringList parts = keywords.split(u' ', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = part.left(eq).trimmed().toLower();
        const QString value = part.mid(eq + 1).trimmed();
        if (key == u"host")
            p.host = value;
        else if (key == u"port")
            p.port = value.toInt();
        else if (key == u"dbname")
            p.database = value;
        else if (key == u"user")
            p.user = value;
        else if (key == u"password")
            p.password = value;
        else if (key == u"connect_timeout")
            p.connectTimeoutSeconds = value.toInt();
    }
    return p;
}
