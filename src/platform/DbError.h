#pragma once

#include <QString>

#include <stdexcept>

class QSqlError;

// A failure reported by the database (or by the layer in front of it). It carries the
// engine's own code and text; the user sees them as "code : text".
class DbError : public std::runtime_error {
public:
    enum class Kind {
        Other,
        UniqueViolation,      // a second row with the same key or unique value
        ForeignKeyViolation,  // a row still referenced, or a reference to nothing
        ConnectionLost,       // the server went away or the file cannot be reached
        BadIdentifier,        // a name from data that is not a plain identifier
    };

    DbError(QString code, QString text, Kind kind = Kind::Other);

    static DbError fromSqlError(const QSqlError& error, const QString& statement = {});

    const QString& code() const { return m_code; }
    const QString& text() const { return m_text; }
    Kind kind() const { return m_kind; }
    // "code : text", the form in which database errors are shown to the user.
    QString message() const;
    // The statement that failed, for the developer; never shown to the user.
    const QString& statement() const { return m_statement; }

private:
    QString m_code;
    QString m_text;
    Kind m_kind;
    QString m_statement;
};
