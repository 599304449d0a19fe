// Restoring a company database from a backup: automatically when the company is opened, or
// by hand with Ctrl+R on the company selection.
#include "shell/frmcname.h"

#include "core/App.h"
#include "core/Connections.h"
#include "database/BackupFile.h"
#include "database/DatabaseRestore.h"
#include "platform/DbTransaction.h"
#include "platform/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool frmcname::restoreInto(const QString& dbName, const QString& backupPath)
{
    Session& s = m_app.session;
    Db connection;
    try {
        // On a server the restore works from the server's maintenance database; on the
        // embedded engine the database's own file is the one replaced.
        connection = s.CompanyConnStr.kind == DbKind::SQLite
            ? Db::open(Modulemetro::DatabaseParams(s.CompanyConnStr, dbName))
            : Db::open(s.CompanyConnStr);
    } catch (const DbError& e) {
        m_app.ui.Message(e.kind() == DbError::Kind::BadIdentifier ? e.text() : e.message());
        return false;
    }
    return Modulemetro::RestoreDatabase(connection, dbName, backupPath, s.CompanyConnection, m_app.ui);
}

bool frmcname::AutoRestore()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    if (!FinanceYearRow)
        return false;
    FinanceYearRecord& row = *FinanceYearRow;
    if (row.ResType != 1 || row.ResPath.trimmed().isEmpty())
        return false;
    const QDir folder(QDir::fromNativeSeparators(row.ResPath.trimmed()));
    if (!folder.exists())
        return false;

    // The newest backup of this company, made at least a second after the one restored last.
    QFileInfo chosen;
    QDateTime newest = row.ResDate.isValid() ? row.ResDate : QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    for (const QFileInfo& f : folder.entryInfoList(QDir::Files, QDir::Name)) {
        if (!BackupFile::isBackupOf(f.fileName(), row.DBName))
            continue;
        const QDateTime made = f.lastModified();
        if (made >= newest.addSecs(1)) {
            chosen = f;
            newest = made;
        }
    }
    if (chosen.fileName().isEmpty() || chosen.fileName().compare(row.ResFile, Qt::CaseInsensitive) == 0)
        return false;
    if (ui.Ask(QStringLiteral("Are you sure to Restore ") + row.DBName + QStringLiteral(" Databse"), Ui::Buttons::YesNo,
               Ui::Answer::No, Ui::Icon::Critical)
        != Ui::Answer::Yes)
        return false;

    BusyPointer busy(ui);
    const QString staging = QDir(s.DataFolder).filePath(QStringLiteral("Backup"));
    if (!QFileInfo(staging).isDir()) {
        ui.Message(QStringLiteral("Folder '") + QDir::toNativeSeparators(staging) + QStringLiteral("' doesn't exist!"));
        return false;
    }
    const QString staged = QDir(staging).filePath(chosen.fileName());
    QFile::remove(staged);
    if (!QFile::copy(chosen.absoluteFilePath(), staged)) {
        ui.Message(QStringLiteral("The backup %1 cannot be copied to %2.")
                       .arg(QDir::toNativeSeparators(chosen.absoluteFilePath()), QDir::toNativeSeparators(staging)),
                   Ui::Icon::Critical);
        return false;
    }
    PrivateFile::restrict(staged);
    try {
        if (!restoreInto(row.DBName, staged))
            return false;
        QFile::remove(staged);
        {
            DbTransaction t(s.ServerConnection);
            s.ServerConnection.exec(QStringLiteral("UPDATE FinanceYear SET ResFile = ?, ResDate = ? WHERE CCode = ?"),
                                    {chosen.fileName(), newest, row.cCode});
            t.commit();
        }
        row.ResFile = chosen.fileName();
        row.ResDate = newest;
        s.CompanyConnection = Db::open(Modulemetro::DatabaseParams(s.CompanyConnStr, row.DBName));
        // The restored copy keeps this catalogue's company name; where it sends messages,
        // logs in to the e-invoice service, backs up and keeps its files is set again here.
        s.CompanyConnection.exec(QStringLiteral("UPDATE CInfo SET CName = ?, CST = '', KName = '', APIUser = '', "
                                                "APIPwd = '', BakPath = '', PhLocation = ''"),
                                 {row.cName});
    } catch (const DbError& e) {
        ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
        return false;
    }
    ui.Message(QStringLiteral("Restore OF DATABASE COMPLETED SUCCESSFULLY."), Ui::Icon::Information);
    return true;
}

void frmcname::ManualRestore()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    if (catalogueUserGroup() < 16 || lstfyear.ListIndex < 0 || lstfyear.ListIndex >= lstfyearData.size())
        return;
    const std::optional<FinanceYearRecord> row = readFinanceYear(lstfyearData[lstfyear.ListIndex]);
    if (!row)
        return;
    const QString title = row->cName + u' ' + row->fyFrom.toString(QStringLiteral("dd/MM/yy")) + u'-'
        + row->fyTo.toString(QStringLiteral("dd/MM/yy"));
    if (ui.Ask(QStringLiteral("Are you sure to RESTORE database: ") + row->DBName, Ui::Buttons::YesNo, Ui::Answer::No,
               Ui::Icon::Critical, title)
        != Ui::Answer::Yes)
        return;
    const QString path = ui.ChooseOpenFile(QStringLiteral("Select Database Backup to RESTORE:  ") + row->DBName,
                                           s.DataFolder, QStringLiteral("Backup File (*.bak *.Bak *.BAK *.zip *.ZIP)"));
    if (path.isEmpty())
        return;
    bool restored = false;
    {
        BusyPointer busy(ui);
        restored = restoreInto(row->DBName, path);
    }
    if (restored)
        ui.Message(QStringLiteral("Database restored Successfully."), Ui::Icon::Information);
    // The restore closed the company connection; the chosen year is connected again.
    lstfyear_Click();
}
