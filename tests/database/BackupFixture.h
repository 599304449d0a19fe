#pragma once

#include "platform/Db.h"
#include "support/ScriptedUi.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

// What the backup, restore and branch packet tests share: the few company tables they read,
// a company name per engine, file ages, and a Ui that notes what the status bar and the
// window title showed while the work ran.
namespace BackupFixture {

inline void createCompanyTables(const Db& db)
{
    const SqlDialect& d = db.dialect();
    db.exec(QStringLiteral("CREATE TABLE CInfo (CName %1, BakPath %1, BakNo SMALLINT, BakPeriod %1)").arg(d.textType()));
    db.exec(QStringLiteral("CREATE TABLE _Features (FeatID INTEGER PRIMARY KEY, FeatEnabled SMALLINT NOT NULL DEFAULT 0)"));
    db.exec(QStringLiteral("CREATE TABLE _Config (ConfID INTEGER PRIMARY KEY, ConfValue %1 NOT NULL DEFAULT '_')")
                .arg(d.textType()));
    db.exec(QStringLiteral("CREATE TABLE VouchDef (DefCode INTEGER PRIMARY KEY, SyncStatus SMALLINT, sKeyCode %1, "
                           "forAccts %1)")
                .arg(d.textType()));
}

// The company database's name: the server's name for it, or a name of the file's own.
inline QString companyName(const TestDatabase& test)
{
    return TestDatabase::backend() == DbKind::PostgreSQL ? test.params().database : QStringLiteral("velto_co");
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file written `hoursAgo` hours ago, as the backups' ages are read.
inline void writeOldFile(const QString& path, double hoursAgo, const QByteArray& bytes = "old")
{
    writeFile(path, bytes);
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime::currentDateTime().addSecs(qint64(-hoursAgo * 3600)), QFileDevice::FileModificationTime);
}

inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

inline QStringList matching(const QStringList& names, const QString& pattern)
{
    return names.filter(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
}



} // namespace BackupFixture
