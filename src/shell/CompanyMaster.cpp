// The "Edit Company" window: reading the company, and leaving without a save.
#include "shell/CompanyMaster.h"

#include "common/GSTStates.h"
#include "core/App.h"
#include "core/Connections.h"
#include "platform/SecretBox.h"
#include "shell/CompanyButtonRights.h"

#include <QFileInfo>

namespace {

// Logins written before they were sealed are read as they stand; the next save seals them.
QString unsealed(const QString& stored)
{
    if (!SecretBox::isSealed(stored))
        return stored;
    try {
        return SecretBox::open(stored).value_or(QString());
    } catch (const std::runtime_error&) {
        return QString();
    }
}

QString yearsText(const QDate& from, const QDate& to)
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    return from.toString(format) + u'-' + to.toString(format);
}

} // namespace

CompanyMaster::CompanyMaster(App& app) : FormModel(kFormName), m_app(app)
{
    setCaption(QStringLiteral("Edit Company"));
    for (int code = 0; code <= 38; ++code) {
        const QString state = Modulemetro::GSTStateName(code);
        if (state.isEmpty())
            continue;  // no state has the code 28 any more
        cmbState.AddItem(state);
        cmbStateData << code;
    }
}

std::optional<Db> CompanyMaster::openDatabase(const QString& dbName) const
{
    if (!SqlDialect::isValidIdentifier(dbName))
        return std::nullopt;
    const DbConnectionParams params = Modulemetro::DatabaseParams(m_app.session.CompanyConnStr, dbName);
    if (params.kind == DbKind::SQLite && !QFileInfo(params.database).isFile())
        return std::nullopt;
    return Db::open(params);
}

bool CompanyMaster::Load(qint32 cCode)
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    m_saved = false;
    try {
        DbQuery row = s.ServerConnection.query(QStringLiteral("SELECT CName, DBName, sName FROM FinanceYear WHERE CCode = ?"),
                                               {cCode});
        if (!row.next()) {
            ui.Message(QStringLiteral("Company doesn't exist!"), Ui::Icon::Information);
            return false;
        }
        m_cCode = cCode;
        m_dbName = row.text(1).trimmed();
        m_server = row.text(2).trimmed();
        const std::optional<Db> company = openDatabase(m_dbName);
        if (!company) {
            ui.Message(QStringLiteral("Company's Database Not Found or Database has no permission to Login."),
                       Ui::Icon::Critical);
            return false;
        }
        if (!maySave(*company))
            return false;

        DbQuery info = company->query(QStringLiteral("SELECT CName, Address, CF3, Loc, StateCode, GSTIN, TIN, ECC, String, "
                                                     "Excise, EwbUser, EwbPwd FROM CInfo"));
        if (!info.next()) {
            ui.Message(QStringLiteral("The company's particulars (CInfo) are missing."), Ui::Icon::Critical,
                       QStringLiteral("ERROR"));
            return false;
        }
        m_storedName = info.text(0);
        txtName.Text = m_storedName;
        // The address keeps its lines with CR LF, as the printouts split it.
        txtAddress.Text = info.text(1).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        txtShortName.Text = info.text(2);
        txtPlace.Text = info.text(3);
        cmbState.ListIndex = int(cmbStateData.indexOf(info.value(4).toInt()));
        txtGSTIN.Text = info.text(5);
        txtTIN.Text = info.text(6);
        txtECC.Text = info.text(7);
        txtString.Text = info.text(8);
        chkExcise.Value = info.value(9).toInt() != 0;
        txtEwbUser.Text = unsealed(info.text(10));
        txtEwbKey.Text.clear();
        chkForgetEwbKey.Value = false;
        m_ewbKeyStored = !info.text(11).isEmpty();

        QStringList chosen;
        DbQuery listed = company->query(QStringLiteral("SELECT DbName FROM MultiComp ORDER BY CID"));
        while (listed.next())
            chosen << listed.text(0).trimmed().toLower();
        MultiComp.clear();
        DbQuery others = s.ServerConnection.query(
            QStringLiteral("SELECT CCode, CName, DBName, sName, fyFrom, fyTo FROM FinanceYear ORDER BY CName, fyFrom DESC, CCode"));
        while (others.next()) {
            OtherCompany other;
            other.cCode = others.value(0).toInt();
            other.name = others.text(1);
            other.dbName = others.text(2).trimmed();
            if (other.dbName.compare(m_dbName, Qt::CaseInsensitive) == 0)
                continue;
            other.server = others.text(3).trimmed();
            other.years = yearsText(others.value(4).toDate(), others.value(5).toDate());
            other.selected = chosen.contains(other.dbName.toLower());
            MultiComp << other;
        }
    } catch (const DbError& e) {
        ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
        return false;
    }
    txtName.SetFocus();
    emit changed();
    return true;
}

bool CompanyMaster::maySave(const Db& company)
{
    if (CompanyButtonRights::MayEdit(CompanyButtonRights::UserGroup(company, m_app.session.CurrentUserName)))
        return true;
    CompanyButtonRights::Refuse(m_app.ui);
    return false;
}

void CompanyMaster::cmdCancel_Click()
{
    txtEwbKey.Text.clear();
    m_app.ui.CloseForm(*this);
}
