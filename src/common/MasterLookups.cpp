#include "common/MasterLookups.h"

#include "common/CatalogueNames.h"
#include "core/Session.h"
#include "database/MasterProcedures.h"
#include "platform/DecimalDigits.h"

#include <QDate>
#include <QDateTime>
#include <QSqlField>
#include <QSqlRecord>

namespace Modulemetro {

namespace {

constexpr int kNotInUse = 128;

// One text for a value whichever engine read it: SQLite hands numbers over as integers or
// doubles and dates as text, PostgreSQL exact numerics as text and dates as date types.
QString plainText(const QVariant& value, const QSqlField& field)
{
    switch (value.metaType().id()) {
    case QMetaType::Double:
        return DecimalDigits::fromDouble(value.toDouble()).toPlainString();
    case QMetaType::Float:
        return DecimalDigits::fromDouble(value.toDouble(), 7).toPlainString();
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QString:
        if (field.metaType().id() == QMetaType::Double) {
            if (const auto exact = DecimalDigits::parse(value.toString()))
                return exact->toPlainString();
        }
        return value.toString();
    default:
        return value.toString();
    }
}

} // namespace

qint32 GetIDByText(const Session& session, const QString& column, const QString& value, const QString& table,
                   const QString& column2, const QString& value2)
{
    const Db& db = session.CompanyConnection;
    const QString quotedTable = CheckedTable(db, table);
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quotedTable, CheckedColumn(db, table, column));
    QVariantList values{value};
    if (!column2.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(CheckedColumn(db, table, column2));
        values << value2;
    }
    sql += QStringLiteral(" ORDER BY 1 LIMIT 1");
    DbQuery q = db.query(sql, values);
    if (!q.next())
        return 0;
    bool ok = false;
    const qint32 id = q.value(0).toInt(&ok);
    if (!ok)
        throw DbError(QStringLiteral("-1"),
                      QStringLiteral("The first column of %1 holds no key for %2 = %3.").arg(table, column, value));
    return id;
}

QString GetFieldValue(const Db& con, qint32 key, const QString& keyColumn, const QString& table, const QString& wanted)
{
    const QString quotedTable = CheckedTable(con, table);
    const QString quotedKey = CheckedColumn(con, table, keyColumn);
    DbQuery q = con.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                              .arg(CheckedColumn(con, table, wanted), quotedTable, quotedKey),
                          {key});
    if (!q.next() || q.isNull(0))
        return QString();
    return plainText(q.value(0), q.record().field(0));
}

qint32 GetRefID(const QString& particular, const QString& ref, const Db& con)
{
    const QVariant id = con.scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE Ref = ? AND Particular = ? "
                                                  "ORDER BY Ref_ID LIMIT 1"),
                                   {ref, particular});
    return id.isValid() ? id.toInt() : 0;
}

QString GetRefParticular(const Session& session, qint32 refId)
{
    if (refId == 0)
        return QString();
    // The company connection, not one of its own per call: a report labels many rows, and an
    // entry its caller has just written in an open transaction must be found too.
    const QVariant name = session.CompanyConnection.scalar(
        QStringLiteral("SELECT Particular FROM Reference WHERE Ref_ID = ?"), {refId});
    return name.isValid() && !name.isNull() ? name.toString() : QString();
}

bool IsActiveRef(const Session& session, qint32 refId, const QString& ref)
{
    return up_IsActiveRef(session.CompanyConnection, refId, ref) != kNotInUse;
}

} // namespace Modulemetro
