#pragma once

#include "platform/Db.h"

#include <QDateTime>
#include <QString>

// Guessing a password costs time. After a few refused logins of one name in a row, the
// next try of that name is not checked until a delay has passed, and the delay doubles with
// every further refusal up to a limit. The count and the time are kept in the setup
// catalogue (LoginFailures), so a restarted program or another computer waits as well; a
// login that passes starts the count again. Every refused login is written to the
// catalogue's log of refused logins (LoginLog) with the computer it came from.
class LoginAttempts final {
public:
    static constexpr int kFreeFailures = 3;
    static constexpr qint64 kFirstDelaySeconds = 5;
    static constexpr qint64 kLongestDelaySeconds = 15 * 60;

    // `now` is the time of this attempt, from the caller's clock.
    LoginAttempts(const Db& catalogue, const QDateTime& now);

    // The wait that `failures` refusals in a row impose on the next try: none for the
    // first few, then kFirstDelaySeconds, doubling, at most kLongestDelaySeconds.
    static qint64 DelayAfter(int failures);

    // Seconds before a password for `user` is checked again; 0 when it may be now.
    qint64 SecondsToWait(const QString& user) const;
    // A try refused with `reason` (the message the user saw): logged, and counted against
    // the name unless it was refused for coming too early.
    void Refused(const QString& user, const QString& reason, bool counted = true);
    // A login that passed.
    void Passed(const QString& user);

private:
    Db m_catalogue;
    QDateTime m_now;
};
