#include "common/SourceRow.h"

#include "platform/DbError.h"

QVariant SourceRow::value(const QString& column) const
{
    const int at = m_record.indexOf(column);
    if (at < 0)
        throw DbError(QStringLiteral("-1"), QStringLiteral("The source row has no column %1.").arg(column));
    return m_record.value(at);
}

QString SourceRow::text(const QString& column) const
{
    const QVariant v = value(column);
    return v.isNull() ? QStringLiteral("") : v.toString();
}

qint32 SourceRow::number(const QString& column) const
{
    return value(column).toInt();
}

double SourceRow::real(const QString& column) const
{
    return value(column).toDouble();
}

bool SourceRow::flag(const QString& column) const
{
    return value(column).toInt() != 0;
}

Currency SourceRow::money(const QString& column) const
{
    return Currency::fromVariant(value(column)).value_or(Currency());
}

QDateTime SourceRow::dateTime(const QString& column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().startOfDay();
    QString text = v.toString();
    if (text.size() > 10 && text[10] == u' ')
        text[10] = u'T';
    const QDateTime when = QDateTime::fromString(text, Qt::ISODate);
    return when.isValid() ? when : QDate::fromString(text.left(10), Qt::ISODate).startOfDay();
}
