#include "masters/TableColumns.h"

#include "database/BuiltinSchema.h"
#include "platform/Db.h"
#include "platform/SqlDialect.h"

#include <QSqlRecord>

namespace TableColumns {

QStringList names(const Db& db, const QString& table)
{
    const QSqlRecord record = db.handle().record(db.dialect().quoteIdentifier(table));
    const SchemaModel::Table* declared =
        BuiltinSchema::database(SchemaModel::DatabaseKind::Company).table(table);
    QStringList out;
    for (int i = 0; i < record.count(); ++i) {
        QString name = record.fieldName(i);
        if (declared) {
            for (const SchemaModel::Column& c : declared->columns) {
                if (c.name.compare(name, Qt::CaseInsensitive) == 0) {
                    name = c.name;
                    break;
                }
            }
        }
        out << name;
    }
    return out;
}

QString realName(const Db& db, const QString& table, const QString& column)
{
    for (const QString& name : names(db, table))
        if (name.compare(column.trimmed(), Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

} // namespace TableColumns
