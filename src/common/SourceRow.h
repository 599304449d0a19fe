#pragma once

#include "platform/Currency.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// A row read from another database of the program (a transfer file, a branch packet, another
// company or year), whose columns carry the names of the company tables. An empty value
// (NULL) reads as an empty text, 0 or false, as the program writes such a value into a new
// row; a column the row does not have is an error (DbError), never a value.
class SourceRow final {
public:
    explicit SourceRow(QSqlRecord record) : m_record(std::move(record)) {}

    QVariant value(const QString& column) const;
    bool isNull(const QString& column) const { return value(column).isNull(); }
    QString text(const QString& column) const;
    qint32 number(const QString& column) const;
    double real(const QString& column) const;
    bool flag(const QString& column) const;
    Currency money(const QString& column) const;
    // A date and time as either engine gives it (SQLite as text); invalid for an empty value.
    QDateTime dateTime(const QString& column) const;

private:
    QSqlRecord m_record;
};
