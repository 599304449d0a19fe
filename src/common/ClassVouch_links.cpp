#include "common/ClassVouch.h"

#include "common/CatalogueNames.h"
#include "platform/Db.h"
#include "platform/DecimalDigits.h"

#include <QSqlField>
#include <QSqlRecord>

#include <functional>
#include <optional>

// A link names a table and a column ("Items!UnitID"). Both come from data (the voucher type's
// set-up), so the table must be one that LinkTables describes and the database has, and the
// column one of its real columns; every key is bound. A voucher's cells are answered by one
// query per linked table, not one per cell.

namespace {

struct LinkTableRow {
    QString linkTable;
    int linkField1 = 0;
    int linkField2 = 0;
};

std::optional<LinkTableRow> linkTableRow(const Db& db, const QString& table)
{
    DbQuery q = db.query(QStringLiteral("SELECT LinkTable, LinkField1, LinkField2 FROM LinkTables WHERE TableName = ? "
                                        "ORDER BY ID"),
                         {table});
    if (!q.next())
        return std::nullopt;
    return LinkTableRow{q.text(0).trimmed(), int(DecimalDigits::readLeading(q.text(1)).value_or(DecimalDigits()).toDouble()),
                        int(DecimalDigits::readLeading(q.text(2)).value_or(DecimalDigits()).toDouble())};
}

// The name of a table's column at `position` (from 0), quoted; its first column is its key.
QString columnAt(const Db& db, const QString& table, int position)
{
    const QSqlRecord record =
        db.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(Modulemetro::CheckedTable(db, table))).record();
    if (position < 0 || position >= record.count())
        throw DbError(QStringLiteral("-1"), QStringLiteral("%1 has no column %2.").arg(table).arg(position),
                      DbError::Kind::BadIdentifier);
    return db.dialect().quoteIdentifier(record.fieldName(position));
}

// Runs `sql` (with "%1" where the list of marks goes) for the keys in slices small enough
// for either engine's limit on bound values.
void forKeys(const Db& db, const QString& sql, const QList<qint64>& keys, const std::function<void(DbQuery&)>& row)
{
    constexpr qsizetype kSlice = 500;
    for (qsizetype from = 0; from < keys.size(); from += kSlice) {
        const QList<qint64> slice = keys.mid(from, kSlice);
        QStringList marks;
        QVariantList values;
        for (qint64 k : slice) {
            marks << QStringLiteral("?");
            values << k;
        }
        DbQuery q = db.query(sql.arg(marks.join(u',')), values);
        while (q.next())
            row(q);
    }
}

// The value as the operator reads it: numbers in their shortest form.
QString plainText(const QVariant& value, const QSqlField& field)
{
    if (value.isNull())
        return QString();
    if (value.metaType().id() == QMetaType::Double)
        return DecimalDigits::fromDouble(value.toDouble()).toPlainString();
    if (field.metaType().id() == QMetaType::Double || field.metaType().id() == QMetaType::Int
        || field.metaType().id() == QMetaType::LongLong) {
        if (const auto exact = DecimalDigits::parse(value.toString()))
            return exact->toPlainString();
    }
    return value.toString();
}

bool isZeroText(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto number = DecimalDigits::parse(text);
    return number && number->isZero();
}

// The name behind a key for the well-known key columns; the empty text for any other.
QString builtinLookup(const QString& column)
{
    const QString c = column.toLower();
    if (c == u"grid" || c == u"catid" || c == u"dutyrateid" || c == u"unitid")
        return QStringLiteral("SELECT Ref_ID, Particular FROM Reference WHERE Ref_ID IN (%1)");
    if (c == u"dvendorid" || c == u"agid")
        return QStringLiteral("SELECT Acct_Code, Acct_Name FROM Accounts WHERE Acct_Code IN (%1)");
    if (c == u"grcode")
        return QStringLiteral("SELECT GrCode, Gr_Name FROM AcctGroup WHERE GrCode IN (%1)");
    if (c == u"colorid")
        return QStringLiteral("SELECT LookupID, LupSource FROM LookupQel WHERE LookupID IN (%1)");
    return QString();
}

// nullopt when LinkTables does not describe the table.
std::optional<QHash<qint32, QString>> resolve(const Db& db, const QString& sRs, const QString& sFld,
                                              const QList<qint32>& ids)
{
    const std::optional<LinkTableRow> link = linkTableRow(db, sRs);
    if (!link)
        return std::nullopt;
    const QString detail = Modulemetro::CheckedTable(db, sRs);
    const QString wanted = Modulemetro::CheckedColumn(db, sRs, sFld);
    const QString master = Modulemetro::CheckedTable(db, link->linkTable);
    const QString key = columnAt(db, link->linkTable, 0);

    QList<qint64> keys;
    for (qint32 id : ids) {
        if (!keys.contains(id))
            keys << id;
    }
    QHash<qint32, QString> shown;

    // Table names compare without regard to case, as the database compares them.
    if (link->linkTable.compare(sRs, Qt::CaseInsensitive) != 0) {
        // A detail table joined to the master row; its column shows as stored.
        const QString sql = QStringLiteral("SELECT m.%1, d.%2 FROM %3 m LEFT JOIN %4 d ON d.%5 = m.%6 "
                                           "WHERE m.%1 IN (%7) ORDER BY m.%1")
                                .arg(key, wanted, master, detail, columnAt(db, sRs, link->linkField2),
                                     columnAt(db, link->linkTable, link->linkField1), QStringLiteral("%1"));
        forKeys(db, sql, keys, [&](DbQuery& q) {
            const qint32 id = q.value(0).toInt();
            if (!shown.contains(id))
                shown.insert(id, plainText(q.value(1), q.record().field(1)));
        });
        return shown;
    }

    QHash<qint32, QString> values;
    forKeys(db, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 IN (%4)").arg(key, wanted, master, QStringLiteral("%1")),
            keys, [&](DbQuery& q) { values.insert(q.value(0).toInt(), plainText(q.value(1), q.record().field(1))); });

    const QString lookup = builtinLookup(sFld);
    if (lookup.isEmpty()) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            shown.insert(it.key(), isZeroText(it.value()) ? QString() : it.value());
        return shown;
    }
    QList<qint64> named;
    for (const QString& v : values) {
        const qint64 n = v.toLongLong();
        if (n != 0 && !named.contains(n))
            named << n;
    }
    QHash<qint64, QString> names;
    forKeys(db, lookup, named, [&](DbQuery& q) { names.insert(q.value(0).toLongLong(), q.text(1)); });
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        shown.insert(it.key(), names.value(it.value().toLongLong()));
    return shown;
}

} // namespace

QHash<qint32, QString> ClassVouch::ToLinkGr(const Db& lCon, const QString& sRs, const QString& sFld,
                                            const QList<qint32>& ids)
{
    if (ids.isEmpty())
        return {};
    if (const auto shown = resolve(lCon, sRs, sFld, ids))
        return *shown;
    QHash<qint32, QString> empty;
    for (qint32 id : ids)
        empty.insert(id, QString());
    return empty;
}

QString ClassVouch::ToLinkGr(const Db& lCon, const QString& sRs, const QString& sFld, qint32 iId)
{
    const auto shown = resolve(lCon, sRs, sFld, {iId});
    if (!shown)
        return QString();
    // A key without its master row is the caller's to pass over, as a failed look-up.
    if (!shown->contains(iId))
        throw DbError(QStringLiteral("-1"), QStringLiteral("%1 has no row %2.").arg(sRs).arg(iId));
    return shown->value(iId);
}
