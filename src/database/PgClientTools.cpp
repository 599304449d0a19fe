#include "database/PgClientTools.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QVersionNumber>

#include <algorithm>

namespace PgClientTools {

QString findProgram(const QString& name)
{
    const QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList entries = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return QVersionNumber::fromString(a) > QVersionNumber::fromString(b);
    });
    for (const QString& version : std::as_const(entries)) {
        const QFileInfo program(versions.filePath(version + QStringLiteral("/bin/") + name));
        if (program.isFile() && program.isExecutable())
            return program.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(name);
}

QStringList connectionArguments(const DbConnectionParams& params, const QString& database)
{
    QStringList args;
    if (!params.host.isEmpty())
        args << QStringLiteral("--host=") + params.host;
    if (params.port > 0)
        args << QStringLiteral("--port=%1").arg(params.port);
    if (!params.user.isEmpty())
        args << QStringLiteral("--username=") + params.user;
    args << QStringLiteral("--dbname=") + database << QStringLiteral("--no-password");
    return args;
}

QProcessEnvironment environment(const DbConnectionParams& params)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!params.password.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), params.password);
    if (params.connectTimeoutSeconds > 0)
        env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QString::number(params.connectTimeoutSeconds));
    return env;
}

bool run(const QString& name, const QStringList& arguments, const DbConnectionParams& params,
         QString& error)
{
    const QString program = findProgram(name);
    if (program.isEmpty()) {
        error = QStringLiteral("The PostgreSQL program %1 was not found (looked in /usr/lib/postgresql and "
                               "the PATH).")
                    .arg(name);
        return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment(params));
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted() || !process.waitForFinished(-1)) {
        error = QStringLiteral("%1: %2").arg(name, process.errorString());
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        if (error.isEmpty())
            error = QStringLiteral("%1 ended with code %2.").arg(name).arg(process.exitCode());
        return false;
    }
    return true;
}

} // namespace PgClientTools
