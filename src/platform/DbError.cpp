#include "platform/DbError.h"

#include <QSqlError>

namespace {

DbError::Kind classify(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    // PostgreSQL reports SQLSTATE codes; SQLite its extended result codes.
    if (code == u"23505" || code == u"2067" || code == u"1555")
        return DbError::Kind::UniqueViolation;
    if (code == u"23503" || code == u"787")
        return DbError::Kind::ForeignKeyViolation;
    if (code.startsWith(u"08") || code == u"57P01" || code == u"57P02" || code == u"57P03")
        return DbError::Kind::ConnectionLost;
    if (code == u"19" && error.databaseText().contains(u"UNIQUE constraint failed"))
        return DbError::Kind::UniqueViolation;
    if (code == u"19" && error.databaseText().contains(u"FOREIGN KEY constraint failed"))
        return DbError::Kind::ForeignKeyViolation;
    if (error.type() != QSqlError::ConnectionError)
        return DbError::Kind::Other;
    // SQLite's driver reports every failure of a running statement as a connection error; its
    // result codes (at most four digits, the primary code in the low byte) tell a file that
    // cannot be reached (I/O error, cannot open, not a database) from a refused statement.
    bool sqliteCode = false;
    const int result = code.size() <= 4 ? code.toInt(&sqliteCode) : 0;
    if (sqliteCode) {
        const int primary = result & 0xff;
        return primary == 10 || primary == 14 || primary == 26 ? DbError::Kind::ConnectionLost
                                                               : DbError::Kind::Other;
    }
    return DbError::Kind::ConnectionLost;
}

} // namespace

DbError::DbError(QString code, QString text, Kind kind)
    : std::runtime_error((code + QStringLiteral(" : ") + text).toStdString())
    , m_code(std::move(code))
    , m_text(std::move(text))
    , m_kind(kind)
{
}

DbError DbError::fromSqlError(const QSqlError& error, const QString& statement)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    QString code = error.nativeErrorCode();
    if (code.isEmpty())
        code = QStringLiteral("-1");
    DbError e(code, text, classify(error));
    e.m_statement = statement;
    return e;
}

QString DbError::message() const
{
    return m_code + QStringLiteral(" : ") + m_text;
}
