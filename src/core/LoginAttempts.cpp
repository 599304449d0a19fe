#include "core/LoginAttempts.h"

#include "core/Connections.h"
#include "platform/DbTransaction.h"

#include <algorithm>

namespace {

// The name a login's count is kept under: its catalogue spelling, and no longer than a
// login name, so that a very long name typed still counts and shows.
QString countedName(const QString& user)
{
    return user.toUpper().left(40);
}

} // namespace

LoginAttempts::LoginAttempts(const Db& catalogue, const QDateTime& now)
    : m_catalogue(catalogue)
    , m_now(now)
{
}

qint64 LoginAttempts::DelayAfter(int failures)
{
    if (failures < kFreeFailures)
        return 0;
    qint64 delay = kFirstDelaySeconds;
    for (int n = kFreeFailures; n < failures && delay < kLongestDelaySeconds; ++n)
        delay *= 2;
    return std::min(delay, kLongestDelaySeconds);
}

qint64 LoginAttempts::SecondsToWait(const QString& user) const
{
    const QVariant retryAfter = m_catalogue.scalar(
        QStringLiteral("SELECT RetryAfter FROM LoginFailures WHERE UserName = ?"), {countedName(user)});
    if (!retryAfter.isValid())
        return 0;
    return std::max<qint64>(0, retryAfter.toLongLong() - m_now.toSecsSinceEpoch());
}

void LoginAttempts::Refused(const QString& user, const QString& reason, bool counted)
{
    const QString name = countedName(user);
    DbTransaction work(m_catalogue);
    if (counted) {
        m_catalogue.exec(m_catalogue.dialect().insertIgnore(QStringLiteral("LoginFailures"), {QStringLiteral("UserName")},
                                                            {QStringLiteral("UserName")}),
                         {name});
        // Counted in the database, so that tries from several computers at once all count.
        m_catalogue.exec(QStringLiteral("UPDATE LoginFailures SET Failures = Failures + 1 WHERE UserName = ?"), {name});
        const int failures =
            m_catalogue.scalar(QStringLiteral("SELECT Failures FROM LoginFailures WHERE UserName = ?"), {name}).toInt();
        m_catalogue.exec(QStringLiteral("UPDATE LoginFailures SET RetryAfter = ? WHERE UserName = ?"),
                         {m_now.toSecsSinceEpoch() + DelayAfter(failures), name});
    }
    m_catalogue.exec(QStringLiteral("INSERT INTO LoginLog (LogTime, UserName, PCName, Reason) VALUES (?, ?, ?, ?)"),
                     {m_now.toLocalTime(), name, Modulemetro::GetPCName(), reason});
    work.commit();
}

void LoginAttempts::Passed(const QString& user)
{
    m_catalogue.exec(QStringLiteral("DELETE FROM LoginFailures WHERE UserName = ?"), {countedName(user)});
}
