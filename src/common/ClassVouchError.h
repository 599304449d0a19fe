#pragma once

#include <stdexcept>

#include <QString>

// A voucher writer that cannot store what it was given says so with this (or with the
// DbError the database raised), never with a result the caller might not look at; the
// caller's transaction then rolls the whole voucher back.
class ClassVouchError : public std::runtime_error {
public:
    enum class Kind {
        VoucherNumberTaken,   // another voucher holds the unique number
        Refused,              // a value the record cannot hold (too long, out of range)
        NotFound,             // the row to update is not there
    };
    ClassVouchError(Kind kind, const QString& text)
        : std::runtime_error(text.toStdString()), m_kind(kind), m_text(text)
    {
    }
    Kind kind() const { return m_kind; }
    // The text for the user.
    const QString& text() const { return m_text; }

private:
    Kind m_kind;
    QString m_text;
};
