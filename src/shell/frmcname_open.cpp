// Opening a company: the OK command, the working dates and the program update that a
// database newer than the program asks for.
#include "shell/frmcname.h"

#include "common/NumberFormat.h"
#include "core/App.h"
#include "core/CompanySession.h"
#include "core/CompanyUser.h"
#include "core/Connections.h"
#include "core/InstallationSettings.h"
#include "database/clsDBMS.h"
#include "database/SchemaModel.h"
#include "platform/DbTransaction.h"
#include "platform/Signature.h"
#include "shell/CommandTarget.h"
#include "shell/MDI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kInvalidPassword = QStringLiteral("Invalid Password");
const QString kUpdateFailed = QStringLiteral("Unable to download latest updates.\n"
                                             "Please check your internet connection or Contact your Software provider");
const QString kNoUpdateKey = QStringLiteral("The updated program was not installed: no key to check its signature is set "
                                            "for this installation. The program in use has not been changed.");
const QString kNotSigned = QStringLiteral("The updated program does not carry the signature of the publisher this "
                                          "installation trusts and was not installed. The program in use has not been "
                                          "changed.");

int leadingNumber(const QString& text)
{
    return int(Modulemetro::Val(text));
}

QDate readDate(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QDate frmcname::DateSerial(int year, int month, int day)
{
    // Two-digit years as the program has always read them; months and days outside their
    // range carry into the neighbouring months and years.
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    const int months = year * 12 + (month - 1);
    const int y = months >= 0 ? months / 12 : -((-months + 11) / 12);
    const int m = months - y * 12 + 1;
    const QDate first(y, m, 1);
    return first.isValid() ? first.addDays(day - 1) : QDate();
}

void frmcname::cmdOkAcct_Click()
{
    Ui& ui = m_app.ui;
    bFavourites = false;
    try {
        openCompany();
    } catch (const DbError& e) {
        ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
    } catch (const std::runtime_error& e) {
        ui.Message(QString::fromUtf8(e.what()), Ui::Icon::Critical, QStringLiteral("ERROR"));
    }
    emit changed();
}

bool frmcname::checkCompanyPassword()
{
    DbQuery q = m_app.session.CompanyConnection.query(QStringLiteral("SELECT Password, upassword FROM CInfo"));
    // Passwords that cannot be read never let anyone in.
    if (!q.next())
        return false;
    const QString company = q.text(0);
    const QString user = q.text(1);
    // An empty password opens only a company that has none; a user password that was never
    // set is no way in.
    if (passwordBox.txtpassword.Text.isEmpty())
        return company.isEmpty();
    return (!company.isEmpty() && passwordBox.Matches(company)) || (!user.isEmpty() && passwordBox.Matches(user));
}

int frmcname::catalogueUserGroup() const
{
    const QVariant group = m_app.session.ServerConnection.scalar(
        QStringLiteral("SELECT UserGrp FROM QelUsers WHERE UserName = ?"), {m_app.session.CurrentUserName});
    return group.isValid() ? leadingNumber(group.toString()) : -1;
}

bool frmcname::openCompany()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    if (cmbcname.ListIndex < 0) {
        ui.Beep();
        return false;
    }
    if (cmbcnameText.toUpper() != cmbcname.Text().toUpper()) {
        ui.Beep();
        ui.Message(QStringLiteral("Mismatch Co. Name, please check!"), Ui::Icon::Information);
        return false;
    }
    cmbcnameText = cmbcname.Text();
    s.SyncFromDate = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
    if (FinanceYearRow) {
        if (FinanceYearRow->cName != cmbcnameText) {
            ui.Beep();
            ui.Message(QStringLiteral("Mismatch Co. Name, please check!"), Ui::Icon::Information);
            return false;
        }
        if (FinanceYearRow->SyncDate.isValid())
            s.SyncFromDate = FinanceYearRow->SyncDate;
    }
    ui.ShowStatusBar(true);
    ui.SetStatusText(QStringLiteral("Loading ") + cmbcnameText + QStringLiteral("......."));

    if (!getFYear())
        return false;
    const FinanceYearRecord row = *FinanceYearRow;
    // The server the company's database was reached on, not the name typed at login: the
    // embedded engine takes any name.
    lblInfoVal[3].Caption = Modulemetro::ServerInUse(s.CompanyConnStr);
    lblInfoVal[4].Caption = s.CurrentUserName;

    // The company password comes before anything reads or changes the company: the
    // automatic restore and the session load only run for someone who knows it.
    if (!checkCompanyPassword()) {
        ui.Message(kInvalidPassword, Ui::Icon::Critical);
        passwordBox.txtpassword.SetFocus();
        return false;
    }
    // So does the user's own check: a restore replaces the company's database, which only
    // one of its users, with his password, may bring about.
    if (!Modulemetro::CheckCompanyUser(m_app))
        return false;
    if (row.ResType == 1 && catalogueUserGroup() >= 8 && AutoRestore()) {
        // The restored database may carry another password: it is asked of the same typed
        // text before the session goes on.
        if (!getFYear())
            return false;
        if (!checkCompanyPassword()) {
            ui.Message(kInvalidPassword, Ui::Icon::Critical);
            passwordBox.txtpassword.SetFocus();
            return false;
        }
    }

    if (!Modulemetro::LoadCompanySession(m_app))
        return false;
    TakeCompanyWindowData();
    SetWorkingDates();

    DbQuery info = s.CompanyConnection.query(QStringLiteral("SELECT CName, Edt_Del_Log, CF2 FROM CInfo"));
    const bool hasInfo = info.next();
    const QString infoName = hasInfo ? info.text(0) : QString();
    const int editLog = hasInfo ? info.value(1).toInt() : 0;
    const QString bookDate = hasInfo ? info.text(2).trimmed() : QString();
    if (hasInfo && infoName != row.cName)
        ui.Message(QStringLiteral("Company Name Mismatch!"), Ui::Icon::Information);

    {
        DbTransaction t(s.ServerConnection);
        s.ServerConnection.exec(QStringLiteral("UPDATE FinanceYear SET DefCompany = 0 WHERE DefCompany <> 0"));
        s.ServerConnection.exec(QStringLiteral("UPDATE FinanceYear SET DefCompany = 1 WHERE CCode = ?"), {row.cCode});
        t.commit();
    }

    s.AskEditReason = editLog == 1 || editLog == 3;
    s.LogEditDelete = editLog != 2 && editLog != 3;

    s.FYClosed = row.fyClose;
    if (!s.FYClosed) {
        const QVariant closed = s.ServerConnection.scalar(
            QStringLiteral("SELECT bFyClose FROM FYear WHERE CCode = ? AND FyFrom = ?"), {row.cCode, s.FYFrom});
        if (closed.isValid())
            s.FYClosed = closed.toInt() != 0;
    }
    passwordBox.Clear();

    if (hasInfo)
        s.BookDate = DateSerial(leadingNumber(bookDate.right(4)), leadingNumber(bookDate.mid(3, 2)),
                                leadingNumber(bookDate));

    applySchemaVersion();
    if (ProgramEnding)
        return false;

    m_frameInfo.Left = 0;
    m_frameInfo.Top = m_frameTask.Height;
    m_frameInfo.Visible = true;
    // Leaving the company gives the title back as it was before any company's name took it.
    if (!m_titleBeforeCompany)
        m_titleBeforeCompany = m_app.mdi.Caption;
    m_app.mdi.Caption = cmbcnameText + u' ' + lstfyear.Text();
    s.CompanyName = cmbcnameText;

    if (!OpenSessionFile())
        return false;
    CInfo_Refresh();
    if (!InitMainMenu(0))
        return false;
    m_frameMenu.Visible = true;
    FrameCompany.Visible = false;
    frameNewCompany.Visible = false;
    m_companyOpen = true;
    // The keyboard goes to the main menu, as the window's activation puts it there.
    focusShownFrame();
    // The manual backup is offered for an open company only: the company's database is
    // also connected for a password that was refused and for the account frame.
    m_app.mdi.setLblBackupVisible(true);

    SetCompanyFolders();
    LookForBranchData();
    if (s.UseDashboard) {
        showDashboardItems();
        showDashboardAtOpen();
    }

    try {
        m_app.mdi.RefreshToolBar(QStringLiteral("MainMenu"), 0);
    } catch (const DbError&) {
        // The side panel shows what it could; the company is open all the same.
    }
    s.DataUpdated = false;
    ui.SetStatusText(QString());
    ui.ShowStatusBar(false);
    ui.HideProgress();
    return true;
}

void frmcname::applySchemaVersion()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    const Db& con = s.CompanyConnection;
    if (!con.columnExists(QStringLiteral("CInfo"), QStringLiteral("lSwVer"))) {
        ui.Message(QStringLiteral("Critical Update Required!"), Ui::Icon::None);
        BusyPointer busy(ui);
        clsDBMS(ui).Check_DB_Updates(con);
        return;
    }
    const int version = clsDBMS::schemaVersion(con);
    if (version < SchemaModel::kCurrentVersion) {
        if (ui.Ask(QStringLiteral("Critical Update Required!, Do you want to continue with Critical Update?"),
                   Ui::Buttons::YesNo, Ui::Answer::Yes, Ui::Icon::Question, QStringLiteral("Critical Update"))
            == Ui::Answer::Yes) {
            BusyPointer busy(ui);
            clsDBMS(ui).Check_DB_Updates(con);
        }
        return;
    }
    if (version > SchemaModel::kCurrentVersion) {
        // A newer program has upgraded this database: this one must not write to it.
        if (UpdateProgram())
            return;
        QString sameLogin;
        if (!Modulemetro::IsSuperAdmin(s, s.CurrentUserName, sameLogin)) {
            ui.Beep();
            endProgram();
        }
    }
}

void frmcname::SetWorkingDates()
{
    Session& s = m_app.session;
    const Db& con = s.CompanyConnection;
    // Each step that fails is passed over; the next one runs.
    s.LastEntryDate = s.FYFrom;
    try {
        const QDate last = readDate(con.scalar(QStringLiteral("SELECT MAX(Vouch_Date) FROM Vouchers")));
        if (last.isValid())
            s.LastEntryDate = last;
    } catch (const DbError&) {
    }
    if (s.UseProduction) {
        try {
            const QDate card = readDate(con.scalar(QStringLiteral("SELECT MAX(VDate) FROM P_JobCard")));
            if (card.isValid() && card > s.LastEntryDate)
                s.LastEntryDate = card;
        } catch (const DbError&) {
        }
    }
    // _Config row 13: the working date is always today's.
    s.WorkingDate = s.ConfigSwitch13 ? QDate::currentDate() : s.LastEntryDate;
    s.RepDateFrom = s.FYFrom;
    s.RepDateTo = s.WorkingDate;
    if (s.RepDateTo > s.FYTo || s.RepDateTo < s.FYFrom)
        s.RepDateTo = s.FYTo;
    if (s.WorkingDate > s.FYTo)
        s.WorkingDate = s.FYTo;
    if (auto* report = dynamic_cast<CommandTarget*>(m_app.forms.find(QStringLiteral("frmBookAcct")))) {
        report->setControlValue(QStringLiteral("dfDate"), QStringLiteral("Value"), QDate());
        report->setControlValue(QStringLiteral("dtDate"), QStringLiteral("Value"), QDate());
    }
    s.FreezeDate = QDate();
    try {
        const QDate freeze = readDate(con.scalar(QStringLiteral("SELECT DateFreeze FROM CInfo")));
        if (freeze.isValid() && freeze > QDate(1899, 12, 30))
            s.FreezeDate = freeze;
    } catch (const DbError&) {
    }
}

void frmcname::showDashboardItems()
{
    QVariant range;
    try {
        range = m_app.session.CompanyConnection.scalar(
            QStringLiteral("SELECT SzRange FROM Reference WHERE Ref = ? AND Particular = ?"),
            {QStringLiteral("SERVER"), QStringLiteral("DASHBOARD")});
    } catch (const DbError&) {
        return;
    }
    if (!range.isValid()) {
        for (Frame& f : FrameDBItem)
            f.Visible = true;
        return;
    }
    const QString items = range.toString();
    const auto has = [&items](const char* word) { return items.contains(QLatin1String(word), Qt::CaseInsensitive); };
    const std::array<bool, 5> shown = {has("New Orders") || has("New Indents"), has("Pending Orders"),
                                       has("Pending P.I."), has("Confirmed P.I."), has("Open Tickets")};
    int count = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        FrameDBItem[i].Visible = shown[i];
        count += shown[i] ? 1 : 0;
    }
    m_frameDashB.Tag = QString::number(count);
    FrameDashBBorder = 0;
}

bool frmcname::UpdateProgram()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    const QString location = s.CompanyConnection.scalar(QStringLiteral("SELECT PhLocation FROM CInfo")).toString().trimmed();
    const QFileInfo program(ProgramFile);
    const bool share = location.startsWith(QStringLiteral("\\\\")) || location.startsWith(QStringLiteral("//"));
    if (location.isEmpty() && !Modulemetro::IsInternetOn())
        return false;
    if (!share) {
        ui.Message(QStringLiteral("Updated version of VeltoERP is available!\n\nPlease wait while it's being downloaded!"),
                   Ui::Icon::Information, QStringLiteral("UPDATES"));
        const QString suffix = program.suffix().isEmpty() ? QString() : u'.' + program.suffix();
        const Download result = download(program.absolutePath(), program.completeBaseName(), suffix, QString());
        if (result == Download::Installed)
            return true;
        if (result == Download::Unverified)
            ui.Message(InstallationSettings::UpdatePublicKey().isEmpty() ? kNoUpdateKey : kNotSigned, Ui::Icon::Critical,
                       QStringLiteral("UPDATES"));
        else if (result == Download::Failed)
            ui.Message(kUpdateFailed, Ui::Icon::Information);
        return false;
    }

    const QString folder = QDir::fromNativeSeparators(location);
    if (!QFileInfo(folder).isDir()) {
        ui.Message(kUpdateFailed, Ui::Icon::Information);
        return false;
    }
    ui.Message(QStringLiteral("Updated version of VeltoERP is available!\n\nPlease wait while it's being copied from server!"),
               Ui::Icon::Information, QStringLiteral("UPDATES"));
    QString source;
    QString signature;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files)) {
        if (f.fileName().compare(program.fileName(), Qt::CaseInsensitive) == 0)
            source = f.absoluteFilePath();
        else if (f.fileName().compare(program.fileName() + QStringLiteral(".sig"), Qt::CaseInsensitive) == 0)
            signature = f.absoluteFilePath();
    }
    if (source.isEmpty()) {
        ui.Message(program.fileName() + QStringLiteral(" doesn't exist on server!"), Ui::Icon::Information);
        return false;
    }
    // The share, like the trigger, comes from the company database, which every operator's
    // server login can write: only the publisher's signature, checked with the key of this
    // installation's settings, makes the file trusted.
    const QString key = InstallationSettings::UpdatePublicKey();
    if (key.isEmpty()) {
        ui.Message(kNoUpdateKey, Ui::Icon::Critical, QStringLiteral("UPDATES"));
        return false;
    }
    // The new file is copied beside the program and checked there; only a checked, complete
    // file ever takes the program's name, and the program in use is kept until it has.
    const QString staged = program.absoluteFilePath() + QStringLiteral(".new");
    QFile::remove(staged);
    if (!QFile::copy(source, staged) || signature.isEmpty()
        || !Signature::verify(readAll(staged), readAll(signature), key)) {
        QFile::remove(staged);
        ui.Message(kNotSigned, Ui::Icon::Critical, QStringLiteral("UPDATES"));
        return false;
    }
    QFile::setPermissions(staged, QFile::permissions(program.absoluteFilePath()));
    const QString kept = program.absolutePath() + u'/' + program.completeBaseName() + u'_'
        + QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-hhmmss"))
        + (program.suffix().isEmpty() ? QString() : u'.' + program.suffix());
    if (!QFile::rename(program.absoluteFilePath(), kept)) {
        QFile::remove(staged);
        ui.Message(QStringLiteral("The program file %1 cannot be renamed; the update was not installed.").arg(program.fileName()),
                   Ui::Icon::Critical, QStringLiteral("UPDATES"));
        return false;
    }
    if (!QFile::rename(staged, program.absoluteFilePath())) {
        QFile::rename(kept, program.absoluteFilePath());
        QFile::remove(staged);
        ui.Message(QStringLiteral("The updated program could not take the name %1; the program in use has been kept.")
                       .arg(program.fileName()),
                   Ui::Icon::Critical, QStringLiteral("UPDATES"));
        return false;
    }
    endProgram();
    return true;
}
