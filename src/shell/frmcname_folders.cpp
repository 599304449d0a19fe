// The company's folders and web addresses from path.config and its CInfo row, and the branch
// data waiting for it when it is opened.
#include "shell/frmcname.h"

#include "common/ContextIDs_QRC.h"
#include "core/App.h"
#include "platform/TextFile.h"
#include "shell/MDI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

const QString kDefault = QStringLiteral("DEFAULT");

QString withoutTrailingSeparator(QString path)
{
    if (path.endsWith(u'\\') || path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// A packet file name that begins with the type's key and ends in one of the packet endings,
// both without regard to case (the wildcard "key*.mdb" and "key*.zip").
bool isPacketOf(const QString& fileName, const QString& key)
{
    if (!fileName.startsWith(key, Qt::CaseInsensitive))
        return false;
    const QString lower = fileName.toLower();
    return lower.endsWith(QStringLiteral(".mdb")) || lower.endsWith(QStringLiteral(".db"))
        || lower.endsWith(QStringLiteral(".zip"));
}

bool folderHoldsPacket(const QString& folder, const QString& key)
{
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    return std::any_of(files.begin(), files.end(), [&key](const QString& f) { return isPacketOf(f, key); });
}

} // namespace

void frmcname::SetCompanyFolders()
{
    Session& s = m_app.session;
    for (QString* folder : {&s.DocFolder, &s.ReportsFolder, &s.LabelsFolder, &s.AddOnFolder, &s.PacketInFolder,
                            &s.BackupCopyFolder, &s.SyncOutFolder, &s.SyncInFolder, &s.ClientOutFolder, &s.EInvApiUrl,
                            &s.EInvAuthUrl, &s.PdfFolder, &s.XlsFolder, &s.DocLinkUrl, &s.WhatsAppPdfFolder})
        folder->clear();

    const QString syncType = FinanceYearRow ? FinanceYearRow->SyncType.trimmed().toUpper() : QString();
    bool docFromFile = false;
    QString text;
    QString error;
    if (TextFile::read(QDir(m_programFolder).filePath(QStringLiteral("path.config")), text, error)) {
        // Lines in the order written: a later line of a key wins, and SVI, SVC and SVO set
        // shared folders, so their order across keys counts too.
        for (QString line : text.split(u'\n')) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (line.trimmed().size() <= 3)
                continue;
            const QString key = line.left(3).toUpper();
            const QString value = line.mid(4).trimmed();
            if (key == u"REP")
                s.ReportsFolder = value;
            else if (key == u"LBL")
                s.LabelsFolder = value;
            else if (key == u"DOC") {
                s.DocFolder = value;
                docFromFile = true;
            } else if (key == u"ADD")
                s.AddOnFolder = value;
            else if (key == u"PDF")
                s.PdfFolder = value;
            else if (key == u"XLS")
                s.XlsFolder = value;
            else if (key == u"PWA")
                s.WhatsAppPdfFolder = value;
            else if (key == u"SDB")
                s.BackupCopyFolder = value;
            else if (key == u"DBI")
                s.PacketInFolder = value;
            else if (key == u"DBO") {
                if (syncType != u"SVC")
                    s.SyncOutFolder = value;
            } else if (key == u"SVI")
                s.SyncInFolder = value;
            else if (key == u"SVO") {
                if (syncType != u"DBO")
                    s.ClientOutFolder = value;
            } else if (key == u"SVC") {
                s.SyncInFolder = value;
                if (syncType != u"DBO")
                    s.ClientOutFolder = value;
            } else if (key == u"URC")
                s.EInvApiUrl = value;
            else if (key == u"URV")
                s.EInvAuthUrl = value;
            else if (key == u"URP")
                s.DocLinkUrl = value;
            else if (key == u"EWB")
                s.EwbApiUrl = value;
        }
    }
    if (!FinanceYearRow || !FinanceYearRow->SyncData) {
        for (QString* folder : {&s.PacketInFolder, &s.BackupCopyFolder, &s.SyncOutFolder, &s.SyncInFolder, &s.ClientOutFolder})
            folder->clear();
    }

    QString location;
    QString docPath;
    try {
        DbQuery q = s.CompanyConnection.query(QStringLiteral("SELECT PhLocation, GDocPath FROM CInfo"));
        if (q.next()) {
            location = q.text(0).trimmed();
            docPath = q.text(1).trimmed();
        }
    } catch (const DbError&) {
        // A company without the columns takes the defaults.
    }
    s.CompanyFolder = location.isEmpty() || location.toUpper() == kDefault ? s.DataFolder : withoutTrailingSeparator(location);
    if (!docFromFile) {
        if (!docPath.isEmpty() && docPath.toUpper() != kDefault)
            s.DocFolder = withoutTrailingSeparator(docPath);
        else
            s.DocFolder = s.CompanyFolder + QStringLiteral("/GDoc_") + s.CompanyDBName;
        s.DocFolder = s.DocFolder.trimmed();
    }
    const auto defaultTo = [&s](QString& folder, const char* name) {
        if (folder.isEmpty())
            folder = s.CompanyFolder + u'/' + QLatin1String(name);
    };
    defaultTo(s.ReportsFolder, "Reports");
    defaultTo(s.LabelsFolder, "PrintLabels");
    defaultTo(s.AddOnFolder, "_Add");
    defaultTo(s.PdfFolder, "PDF");
}

void frmcname::LookForBranchData()
{
    Session& s = m_app.session;
    MDI& mdi = m_app.mdi;
    mdi.ImgRefreshTag.clear();
    const QDateTime syncFrom = FinanceYearRow && FinanceYearRow->SyncDate.isValid()
        ? FinanceYearRow->SyncDate
        : QDateTime(QDate(1900, 1, 1), QTime(0, 0));

    if (!s.SyncInFolder.isEmpty() && QFileInfo(s.SyncInFolder).isDir()) {
        try {
            DbQuery types = s.CompanyConnection.query(
                QStringLiteral("SELECT sKeyCode FROM VouchDef WHERE SyncStatus <> 0 AND sKeyCode <> '' "
                               "AND (forAccts IS NULL OR forAccts = '') ORDER BY DefCode"));
            while (types.next()) {
                const QString key = types.text(0);
                bool waiting = false;
                if (key.contains(u'>')) {
                    waiting = CountUnsyncedVouch && CountUnsyncedVouch(key, syncFrom) > 0;
                } else {
                    const QStringList subs = QDir(s.SyncInFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
                    waiting = std::any_of(subs.begin(), subs.end(), [&](const QString& sub) {
                        return folderHoldsPacket(QDir(s.SyncInFolder).filePath(sub), key);
                    }) || folderHoldsPacket(s.SyncInFolder, key);
                }
                if (waiting) {
                    mdi.ImgRefreshImage = MDI::kImgRefreshWaiting;
                    mdi.ImgRefreshTag = QStringLiteral("1");
                    break;
                }
            }
        } catch (const DbError&) {
            // Nothing is marked as waiting; the refresh command looks again.
        }
    }

    if (s.PacketInFolder.isEmpty() || !QFileInfo(s.PacketInFolder).isDir() || !MDB_ImportData)
        return;
    Ui& ui = m_app.ui;
    ui.SetStatusText(QStringLiteral("Checking for Sync."));
    BusyPointer busy(ui);
    QDir folder(s.PacketInFolder);
    const auto markTakenIn = [&folder](const QString& name) {
        folder.remove(QStringLiteral("D_") + name);
        folder.rename(name, QStringLiteral("D_") + QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-hhmmss")) + name);
    };
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        if (name.startsWith(QStringLiteral("D_")))
            continue;
        const QString lower = name.right(4).toLower();
        if (lower == u".zip") {
            // Extracted into a folder of this run's own, which goes with everything in it.
            QTemporaryDir work;
            if (!work.isValid())
                continue;
            QString source = folder.filePath(name);
            QString target = work.path();
            if (!ContextIDs_QRC::ZipUnzip(QStringLiteral("UNZIP"), source, target, ui))
                continue;
            const QString working = QDir(work.path()).filePath(name.left(name.size() - 4) + QStringLiteral(".mdb"));
            if (!QFileInfo(working).isFile() || !MDB_ImportData(working))
                continue;
            markTakenIn(name);
        } else if (lower == u".mdb") {
            if (MDB_ImportData(folder.filePath(name)))
                markTakenIn(name);
        }
    }
}
