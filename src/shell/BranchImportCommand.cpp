#include "shell/BranchImportCommand.h"

#include "common/ContextIDs_QRC.h"
#include "core/Session.h"
#include "database/DatabaseBackup.h"
#include "platform/Db.h"
#include "platform/Ui.h"
#include "shell/MDI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

namespace {

struct SyncedType {
    QString key;
    int defCode = 0;
};

QFileInfoList filesOf(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList subFoldersOf(const QString& folder)
{
    QStringList paths;
    const QFileInfoList subs = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& sub : subs)
        paths << sub.absoluteFilePath();
    return paths;
}

// The key is matched exactly as written; only the ending is compared without case.
bool isPacket(const QString& fileName, const QString& key, QStringView ending)
{
    return fileName.startsWith(key, Qt::CaseSensitive) && fileName.right(4).toLower() == ending;
}

} // namespace

BranchImportCommand::BranchImportCommand(Session& session, MDI& mdi, Ui& ui, BranchPacketImporter importer)
    : m_session(session)
    , m_mdi(mdi)
    , m_ui(ui)
    , m_importer(std::move(importer))
{
}

void BranchImportCommand::ImgRefresh_Click()
{
    if (m_mdi.ImgRefreshTag != u"1")
        return;
    BusyPointer busy(m_ui);

    bool zipMode = false;
    QList<SyncedType> types;
    try {
        DbConnectionParams params = m_session.CompanyConnStr;
        if (params.kind == DbKind::PostgreSQL)
            params.database = m_session.CompanyDBName;
        const Db own = Db::open(params);
        zipMode = Modulemetro::IsZipSyncFileType(own);
        DbQuery q = own.query(QStringLiteral("SELECT sKeyCode, DefCode FROM VouchDef WHERE SyncStatus <> 0 "
                                             "AND sKeyCode <> '' AND (forAccts IS NULL OR forAccts = '')"));
        while (q.next())
            types.append({q.text(0), q.value(1).toInt()});
    } catch (const DbError& e) {
        // Nothing was taken in, so the data still wait: the picture stays as it is.
        m_ui.Message(e.message());
        return;
    }

    const QString syncIn = m_session.SyncInFolder;
    const bool haveFolder = !syncIn.isEmpty() && QFileInfo(syncIn).isDir();
    // Packets are extracted into a folder of this run's own, so an entry of a packet never
    // replaces another program's file in the shared temporary folder.
    const QTemporaryDir work;
    for (const SyncedType& type : std::as_const(types)) {
        if (zipMode) {
            if (!haveFolder || !work.isValid())
                continue;
            takeZipPackets(syncIn, type.key, type.defCode, work.path());
            for (const QString& sub : subFoldersOf(syncIn))
                takeZipPackets(sub, type.key, type.defCode, work.path());
        } else if (type.key.indexOf(u'>') >= 1) {
            // The key names a source company database: the importer reads it there.
            import(QString(), type.key, type.defCode);
        } else if (haveFolder) {
            for (const QString& sub : subFoldersOf(syncIn))
                takeMdbPackets(sub, type.key, type.defCode);
        }
    }

    m_mdi.ImgRefreshImage = MDI::kImgRefreshIdle;
    m_mdi.ImgRefreshTag.clear();
}

void BranchImportCommand::takeZipPackets(const QString& folder, const QString& key, int defCode,
                                         const QString& workFolder)
{
    for (const QFileInfo& packet : filesOf(folder)) {
        const QString name = packet.fileName();
        if (!isPacket(name, key, u".zip"))
            continue;
        const QString mdb = QDir(workFolder).filePath(name.left(name.size() - 4) + QStringLiteral(".mdb"));
        QFile::remove(mdb);
        QString source = packet.absoluteFilePath();
        QString target = workFolder;
        ContextIDs_QRC::ZipUnzip(QStringLiteral("UNZIP"), source, target, m_ui);
        // A packet whose file did not come out (unreadable, or named otherwise inside) waits.
        if (!QFileInfo::exists(mdb))
            continue;
        if (import(mdb, name, defCode)) {
            QFile::remove(mdb);
            markTakenIn(packet);
        }
    }
}

void BranchImportCommand::takeMdbPackets(const QString& folder, const QString& key, int defCode)
{
    for (const QFileInfo& packet : filesOf(folder)) {
        if (isPacket(packet.fileName(), key, u".mdb") && import(packet.absoluteFilePath(), packet.fileName(), defCode))
            markTakenIn(packet);
    }
}

bool BranchImportCommand::import(const QString& path, const QString& name, int defCode)
{
    try {
        return m_importer(path, name, defCode);
    } catch (const DbError& e) {
        m_ui.Message(e.message());
        return false;
    }
}

void BranchImportCommand::markTakenIn(const QFileInfo& packet)
{
    const QString done = packet.dir().filePath(QStringLiteral("D_") + packet.fileName());
    QFile::remove(done);
    if (!QFile::rename(packet.absoluteFilePath(), done))
        m_ui.Message(QStringLiteral("The packet %1 was taken in, but it cannot be renamed to %2.")
                         .arg(QDir::toNativeSeparators(packet.absoluteFilePath()), QDir::toNativeSeparators(done)));
}
