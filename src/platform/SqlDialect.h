#pragma once

#include "platform/DbKind.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// What SQLite and PostgreSQL spell differently, said in one place. Everything else is
// written once as portable SQL.
class SqlDialect final {
public:
    explicit SqlDialect(DbKind kind) : m_kind(kind) {}

    DbKind kind() const { return m_kind; }
    bool isSQLite() const { return m_kind == DbKind::SQLite; }
    bool isPostgreSQL() const { return m_kind == DbKind::PostgreSQL; }

    // Names that come from data (database names, user-chosen columns) must be plain
    // identifiers: a letter or "_" and then letters, digits or "_", at most 63 characters.
    static bool isValidIdentifier(QStringView name);
    // The identifier quoted for this engine; throws DbError (BadIdentifier) for anything
    // that is not a plain identifier. PostgreSQL folds unquoted names to lower case, and
    // the schema is created unquoted, so quoted names are folded the same way there.
    QString quoteIdentifier(QStringView name) const;

    // Column types.
    QString identityKey() const;           // an automatically numbered integer primary key
    QString textType() const;              // text compared without regard to case
    QString moneyType() const { return QStringLiteral("NUMERIC(19,4)"); }
    QString dateType() const;
    QString dateTimeType() const;
    QString blobType() const;

    // Expressions.
    QString currentDate() const;
    QString currentDateTime() const;
    QString yearOf(const QString& dateExpr) const;
    QString monthOf(const QString& dateExpr) const;
    QString daysBetween(const QString& fromExpr, const QString& toExpr) const;
    QString addDays(const QString& dateExpr, const QString& daysExpr) const;
    QString castToText(const QString& expr) const;
    QString castToInteger(const QString& expr) const;
    QString concat(const QStringList& exprs) const;

    // " FOR UPDATE SKIP LOCKED" where the engine has row locks, else nothing.
    QString skipLockedSuffix() const;
    // INSERT that leaves an existing row with the same key as it is.
    QString insertIgnore(const QString& table, const QStringList& columns,
                         const QStringList& keyColumns) const;

private:
    DbKind m_kind;
};
