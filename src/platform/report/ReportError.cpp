#include "platform/report/ReportError.h"

namespace {

QString compose(const QString& file, int line, const QString& problem)
{
    if (file.isEmpty())
        return problem;
    if (line <= 0)
        return QStringLiteral("%1: %2").arg(file, problem);
    return QStringLiteral("%1, line %2: %3").arg(file).arg(line).arg(problem);
}

} // namespace

ReportError::ReportError(QString file, int line, QString problem)
    : std::runtime_error(compose(file, line, problem).toStdString())
    , m_file(std::move(file))
    , m_line(line)
    , m_problem(std::move(problem))
{
}

QString ReportError::message() const
{
    return compose(m_file, m_line, m_problem);
}
