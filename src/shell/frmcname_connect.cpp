// Connecting the chosen year's company database: the year click and getFYear.
//
// A company database lives on the login's server unless its catalogue row names a server of
// its own. On the embedded engine it is the file <DataFolder>/Data/<DBName>.db; on a server,
// the database of that name. A database that is not there is reported, never made: an empty
// one would pass for the company. A company whose own server cannot be reached is reported
// too, and never opened on the login's server instead, where a database of the same name may
// be another company's.
#include "shell/frmcname.h"

#include "core/App.h"
#include "core/Connections.h"
#include "database/RestoreCopies.h"
#include "platform/SecretBox.h"

#include <QFileInfo>

namespace {

QDateTime readDateTime(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    QString text = v.toString();
    if (text.size() > 10 && text[10] == u' ')
        text[10] = u'T';
    QDateTime dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(text.left(10), Qt::ISODate), QTime(0, 0));
    return dt;
}

QString openSecret(const QString& sealed)
{
    try {
        return SecretBox::open(sealed).value_or(QString());
    } catch (const std::runtime_error&) {
        return QString();
    }
}

// A year entry's period: day, month and year by position in each of its two dates.
std::pair<QDate, QDate> entryPeriod(const QString& entry)
{
    const auto read = [](const QString& d) {
        return QDate(d.mid(6, 4).toInt(), d.mid(3, 2).toInt(), d.left(2).toInt());
    };
    return {read(entry.left(10)), read(entry.right(10))};
}

const QString kDatabaseNotFound =
    QStringLiteral("Company's Database Not Found or Database has no permission to Login.");

} // namespace

std::optional<frmcname::FinanceYearRecord> frmcname::readFinanceYear(qint32 cCode) const
{
    DbQuery q = m_app.session.ServerConnection.query(
        QStringLiteral("SELECT CCode, CName, DBName, fyFrom, fyTo, fyClose, sName, sUser, sPwd, SyncData, SyncType, "
                       "SyncDate, ResPath, ResType, ResFile, ResDate FROM FinanceYear WHERE CCode = ?"),
        {cCode});
    if (!q.next())
        return std::nullopt;
    FinanceYearRecord r;
    r.cCode = q.value(0).toInt();
    r.cName = q.text(1);
    r.DBName = q.text(2).trimmed();
    r.fyFrom = q.value(3).toDate();
    r.fyTo = q.value(4).toDate();
    r.fyClose = q.value(5).toInt() != 0;
    r.sName = q.text(6).trimmed();
    r.sUser = q.text(7);
    r.sPwd = q.text(8);
    r.SyncData = q.value(9).toInt() != 0;
    r.SyncType = q.text(10);
    r.SyncDate = readDateTime(q.value(11));
    r.ResPath = q.text(12);
    r.ResType = q.value(13).toInt();
    r.ResFile = q.text(14);
    r.ResDate = readDateTime(q.value(15));
    return r;
}

bool frmcname::connectCompanyServer(const FinanceYearRecord& row, bool tellFailure)
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    s.CompanyConnection.close();
    if (row.sName.isEmpty()) {
        // Companies without a server of their own live where the login's catalogue is.
        s.CompanyConnStr = s.ServerConnection.params();
        return true;
    }
    QString user = row.sUser;
    QString password = openSecret(row.sPwd);
    DbConnectionParams built;
    bool connected = false;
    try {
        Db server;
        connected = Modulemetro::ConnectServer(s, ui, server, row.sName, false, user, password, {}, &built);
    } catch (const DbError&) {
        connected = false;
    }
    if (!connected) {
        if (tellFailure)
            ui.Message(QStringLiteral("Unable to connect server ") + row.sName, Ui::Icon::Information);
        return false;
    }
    s.CompanyConnStr = built;
    return true;
}

bool frmcname::companyDatabaseExists(const FinanceYearRecord& row) const
{
    const Session& s = m_app.session;
    if (!SqlDialect::isValidIdentifier(row.DBName))
        return false;
    const DbConnectionParams params = Modulemetro::DatabaseParams(s.CompanyConnStr, row.DBName);
    if (params.kind == DbKind::SQLite)
        return QFileInfo(params.database).isFile();
    // The server's list of databases reads the same from any of its databases.
    const Db server = Db::open(s.CompanyConnStr);
    return server.exists(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = lower(?)"), {row.DBName});
}

bool frmcname::selectCompanyDatabase(const FinanceYearRecord& row)
{
    Session& s = m_app.session;
    s.CompanyConnection = Db::open(Modulemetro::DatabaseParams(s.CompanyConnStr, row.DBName));
    s.CompanyDBName = row.DBName;
    return true;
}

void frmcname::lstfyear_Click()
{
    Session& s = m_app.session;
    if (lstfyear.ListIndex < 0 || lstfyear.ListIndex >= lstfyearData.size())
        return;
    // Each step that fails is passed over; only the connection to the company's own server
    // ends the click, leaving OK disabled.
    // False when the click ends before its last step.
    const bool reachedEnd = [&] {
        try {
            FinanceYearRow = readFinanceYear(lstfyearData[lstfyear.ListIndex]);
        } catch (const DbError&) {
            FinanceYearRow.reset();
        }
        if (!FinanceYearRow)
            return true;
        const FinanceYearRecord& row = *FinanceYearRow;
        if (!connectCompanyServer(row, true))
            return false;
        s.FYFrom = row.fyFrom;
        s.FYTo = row.fyTo;
        bool found = false;
        try {
            found = companyDatabaseExists(row);
        } catch (const DbError&) {
            found = true;  // a failing test lets the steps it guards run
        }
        if (!found)
            return true;
        try {
            selectCompanyDatabase(row);
            s.CurrentUserID = 0;
            DbQuery q = s.CompanyConnection.query(
                QStringLiteral("SELECT UserID, UserGrp FROM _QelUsers WHERE UserName = ? ORDER BY UserID"),
                {s.CurrentUserName});
            if (q.next()) {
                s.CurrentUserID = q.value(0).toInt();
                s.CurrentUserGroup = q.value(1).toInt();
                if (s.CurrentUserID != 0) {
                    SetCompanyButtons();
                } else {
                    for (Control* c : {&cmdAdd, &cmdedit, &cmddel, &cmdutility})
                        c->Visible = c->Enabled = false;
                }
            }
        } catch (const DbError&) {
        }
        return true;
    }();
    if (!reachedEnd) {
        emit changed();
        return;
    }
    cmdOkAcct.Enabled = true;
    cmddel.Enabled = true;
    cmdedit.Enabled = true;
    cmdutility.Enabled = true;
    emit changed();
}

bool frmcname::getFYear()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    if (lstfyear.ListIndex < 0 || lstfyear.ListIndex >= lstfyearData.size())
        return false;
    const auto [from, to] = entryPeriod(lstfyear.Text());
    s.FYFrom = from;
    s.FYTo = to;
    try {
        FinanceYearRow = readFinanceYear(lstfyearData[lstfyear.ListIndex]);
        if (!FinanceYearRow)
            return false;
        const FinanceYearRecord& row = *FinanceYearRow;
        s.CompanyConnection.close();
        if (!connectCompanyServer(row, true))
            return false;
        // A restore cut short may have left the database aside under another name.
        RestoreCopies::recover(s.CompanyConnStr, row.DBName);
        if (!companyDatabaseExists(row)) {
            ui.Message(kDatabaseNotFound, Ui::Icon::Critical);
            return false;
        }
        selectCompanyDatabase(row);
    } catch (const DbError& e) {
        if (FinanceYearRow && !FinanceYearRow->sName.isEmpty() && e.kind() == DbError::Kind::ConnectionLost) {
            ui.Message(QStringLiteral("Unable to connect server ") + FinanceYearRow->sName, Ui::Icon::Information);
            return false;
        }
        ui.Message(e.message());
        return false;
    }
    return true;
}
