#pragma once

#include <QString>

#include <stdexcept>

// A report that cannot be made: a layout file that does not parse, a name in it that the data
// does not have, a picture that cannot be read. The text names the file and, where there is
// one, the line, so the person who wrote the layout can find the place.
class ReportError : public std::runtime_error {
public:
    ReportError(QString file, int line, QString problem);

    const QString& file() const { return m_file; }
    int line() const { return m_line; }  // 0 when the problem has no line of its own
    const QString& problem() const { return m_problem; }
    // "Ledger.vrl, line 12: ..." as the user sees it.
    QString message() const;

private:
    QString m_file;
    int m_line;
    QString m_problem;
};
