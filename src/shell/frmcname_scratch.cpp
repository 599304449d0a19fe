// The session scratch file: a private copy of the local template (temp<N>.db in the data
// folder) for the working rows and report tables of one company session.
//
// Several running copies of the program may share a data folder. Each holds a lock file
// beside its scratch file (temp<N>.lock) for as long as the file is in use; the lock names
// the process and its computer, so a copy that ended without cleaning up leaves a lock that
// the next one recognises as stale. Only scratch files whose lock can be taken are ever
// removed; a live session's file is never touched.
#include "shell/frmcname.h"

#include "core/App.h"
#include "core/Connections.h"
#include "database/clsDBMS.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>

namespace {

const QString kTemplateName = QStringLiteral("repdb2.db");
constexpr int kMaxScratchNumber = 32767;

QString scratchName(int n)
{
    return QStringLiteral("temp%1.db").arg(n);
}

QString lockName(int n)
{
    return QStringLiteral("temp%1.lock").arg(n);
}

std::unique_ptr<QLockFile> lockFor(const QDir& folder, int n)
{
    auto lock = std::make_unique<QLockFile>(folder.filePath(lockName(n)));
    // A lock of a process that is gone (on this computer) is stale at once; one taken on
    // another computer is never stale by age alone, as its session may well be running.
    lock->setStaleLockTime(0);
    return lock;
}

bool removeDatabaseFile(const QString& path)
{
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    return !QFileInfo::exists(path) || QFile::remove(path);
}

} // namespace

bool frmcname::OpenSessionFile()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    const QString templatePath = QDir(s.AddOnFolder).filePath(kTemplateName);
    try {
        // The template is kept current here, so every scratch file has today's tables.
        QDir().mkpath(s.AddOnFolder);
        const Db repDb = Db::open(Modulemetro::JetConnStr(templatePath));
        if (!clsDBMS(ui).Check_RepDB_Updates(repDb))
            return false;
    } catch (const DbError&) {
    }
    if (!QFileInfo(templatePath).isFile()) {
        ui.Message(QStringLiteral("repdb2.db File does not exist!"), Ui::Icon::Critical);
        return false;
    }

    s.LocalConnection.close();
    m_scratchLock.reset();
    const QDir folder(s.DataFolder);
    for (int n = 0; n <= kMaxScratchNumber; ++n) {
        const QString path = folder.filePath(scratchName(n));
        if (QFileInfo::exists(path))
            continue;
        std::unique_ptr<QLockFile> lock = lockFor(folder, n);
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::PermissionError) {
                ui.Message(QStringLiteral("Unable to Load Repdb.\r\nNo Write Permission on Disk"), Ui::Icon::Critical,
                           QStringLiteral("Permission Denied"));
                return false;
            }
            continue;  // another session took this number meanwhile
        }
        // The copy never replaces a file: one that appeared since the look is another
        // session's.
        if (!QFile::copy(templatePath, path)) {
            if (QFileInfo::exists(path))
                continue;
            ui.Message(QStringLiteral("Unable to Load Repdb.\r\nNo Write Permission on Disk"), Ui::Icon::Critical,
                       QStringLiteral("Permission Denied"));
            return false;
        }
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        try {
            s.LocalConnection = Db::open(Modulemetro::JetConnStr(path));
        } catch (const DbError& e) {
            removeDatabaseFile(path);
            ui.Message(e.text(), Ui::Icon::Critical, QStringLiteral("Repdb"));
            return false;
        }
        s.RepDataFile = path;
        m_scratchLock = std::move(lock);
        return true;
    }
    ui.Message(QStringLiteral("Overflow: every scratch file name up to %1 is taken.").arg(scratchName(kMaxScratchNumber)),
               Ui::Icon::Critical, QStringLiteral("Repdb"));
    return false;
}

void frmcname::removeLeftoverScratchFiles(bool lockFilesToo)
{
    const Session& s = m_app.session;
    if (s.DataFolder.isEmpty())
        return;
    const QDir folder(s.DataFolder);
    static const QRegularExpression scratch(QStringLiteral("^temp(\\d+)\\.db$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lockFile(QStringLiteral("^temp(\\d+)\\.lock$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : folder.entryList({QStringLiteral("temp*")}, QDir::Files)) {
        const QRegularExpressionMatch db = scratch.match(name);
        const QRegularExpressionMatch lk = lockFile.match(name);
        if (!db.hasMatch() && !(lockFilesToo && lk.hasMatch()))
            continue;
        const int n = (db.hasMatch() ? db : lk).captured(1).toInt();
        if (m_scratchLock && QDir(s.DataFolder).filePath(lockName(n)) == m_scratchLock->fileName())
            continue;
        // Only a file whose lock can be taken belongs to no running session.
        std::unique_ptr<QLockFile> lock = lockFor(folder, n);
        if (!lock->tryLock(0))
            continue;
        if (db.hasMatch())
            removeDatabaseFile(folder.filePath(name));
        lock->unlock();
    }
}

bool frmcname::RemoveScratchFiles()
{
    Session& s = m_app.session;
    if (s.RepDataFile.isEmpty())
        return true;
    if (QFileInfo::exists(s.RepDataFile)) {
        s.LocalConnection.close();
        s.LocalConnection = Db();
        if (!removeDatabaseFile(s.RepDataFile)) {
            m_app.ui.Message(QStringLiteral("The scratch file %1 cannot be removed.").arg(QDir::toNativeSeparators(s.RepDataFile)));
            return false;
        }
    }
    m_scratchLock.reset();
    removeLeftoverScratchFiles(true);
    return true;
}
