// The "Edit Company" window's save: the checks, then the company's row, its login, its list
// of companies and, for a new name, the catalogue, all or nothing.
#include "shell/CompanyMaster.h"

#include "common/GSTIN.h"
#include "common/GSTStates.h"
#include "core/App.h"
#include "platform/DbTransaction.h"
#include "platform/SecretBox.h"
#include "shell/CompanyCreation.h"

#include <memory>
#include <vector>

QString CompanyMaster::refusal(const QString& name, const QString& gstin)
{
    if (const QString why = CompanyCreation::NameRefusal(name); !why.isEmpty()) {
        txtName.SetFocus();
        return why;
    }
    if (gstin.isEmpty())
        return QString();
    if (!Modulemetro::IsValidGSTIN(gstin)) {
        txtGSTIN.SetFocus();
        return QStringLiteral("Invalid GSTIN!");
    }
    // A GSTIN is issued in one state: its first two digits are that state's code.
    const int gstinState = gstin.left(2).toInt();
    const int state = cmbStateData.value(cmbState.ListIndex, -1);
    if (gstinState != state) {
        cmbState.SetFocus();
        return QStringLiteral("The GSTIN is of the state %1 (%2): choose that state for the company.")
            .arg(gstin.left(2), Modulemetro::GSTStateName(gstinState));
    }
    return QString();
}

void CompanyMaster::cmdSave_Click()
{
    Session& s = m_app.session;
    Ui& ui = m_app.ui;
    const QString name = txtName.Text.trimmed();
    const QString gstin = txtGSTIN.Text.trimmed().toUpper();
    if (const QString why = refusal(name, gstin); !why.isEmpty()) {
        ui.Message(why, Ui::Icon::Information);
        emit changed();
        return;
    }
    try {
        const std::optional<Db> company = openDatabase(m_dbName);
        if (!company) {
            ui.Message(QStringLiteral("Company's Database Not Found or Database has no permission to Login."),
                       Ui::Icon::Critical);
            emit changed();
            return;
        }
        if (!maySave(*company)) {
            emit changed();
            return;
        }
        if (name.compare(m_storedName, Qt::CaseInsensitive) != 0
            && s.ServerConnection.exists(QStringLiteral("SELECT 1 FROM FinanceYear WHERE CName = ?"), {name})) {
            ui.Message(QStringLiteral("Company already exists!"), Ui::Icon::Information);
            txtName.SetFocus();
            emit changed();
            return;
        }
        write(*company, name, gstin);
    } catch (const DbError& e) {
        ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
        emit changed();
        return;
    }
    m_saved = true;
    m_storedName = name;
    txtEwbKey.Text.clear();
    ui.CloseForm(*this);
    emit changed();
}

void CompanyMaster::write(const Db& company, const QString& name, const QString& gstin)
{
    const Db& catalogue = m_app.session.ServerConnection;
    const bool renamed = name != m_storedName;
    // The company's other databases (its other spans of years) carry its name as well, and
    // the open command compares that name with the catalogue's.
    std::vector<Db> others;
    if (renamed) {
        DbQuery q = catalogue.query(QStringLiteral("SELECT DISTINCT DBName FROM FinanceYear WHERE CName = ? AND CCode <> ?"),
                                    {m_storedName, m_cCode});
        while (q.next()) {
            const QString dbName = q.text(0).trimmed();
            if (dbName.compare(m_dbName, Qt::CaseInsensitive) == 0)
                continue;
            if (std::optional<Db> other = openDatabase(dbName))
                others.push_back(*other);
        }
    }

    DbTransaction work(company);
    const int state = cmbStateData.value(cmbState.ListIndex, 0);
    const QString user = txtEwbUser.Text.trimmed();
    // An empty box is an empty text, never NULL: the row keeps its texts NOT NULL.
    const auto text = [](const QString& t) { return t.isEmpty() ? QStringLiteral("") : t; };
    company.exec(QStringLiteral("UPDATE CInfo SET CName = ?, Address = ?, CF3 = ?, Loc = ?, StateCode = ?, GSTIN = ?, "
                                "TIN = ?, ECC = ?, String = ?, Excise = ?, EwbUser = ?"),
                 {name, text(txtAddress.Text.trimmed().split(u'\n').join(QStringLiteral("\r\n"))),
                  text(txtShortName.Text.trimmed()), text(txtPlace.Text.trimmed()), state, text(gstin),
                  text(txtTIN.Text.trimmed()), text(txtECC.Text.trimmed()), text(txtString.Text.trimmed()),
                  chkExcise.Value ? 1 : 0, user.isEmpty() ? QStringLiteral("") : SecretBox::seal(user)});
    if (chkForgetEwbKey.Value)
        company.exec(QStringLiteral("UPDATE CInfo SET EwbPwd = ''"));
    else if (!txtEwbKey.Text.isEmpty())
        company.exec(QStringLiteral("UPDATE CInfo SET EwbPwd = ?"), {SecretBox::seal(txtEwbKey.Text)});

    // The multi-company reports add up the companies listed here, this one first among them.
    company.exec(QStringLiteral("DELETE FROM MultiComp"));
    const auto chosen = std::count_if(MultiComp.begin(), MultiComp.end(), [](const OtherCompany& c) { return c.selected; });
    if (chosen > 0) {
        const QString insert = QStringLiteral("INSERT INTO MultiComp (DbName, CName, SName, CCode) VALUES (?, ?, ?, ?)");
        company.exec(insert, {m_dbName, name, m_server, m_cCode});
        for (const OtherCompany& other : std::as_const(MultiComp))
            if (other.selected)
                company.exec(insert, {other.dbName, other.name, other.server, other.cCode});
    }

    std::vector<std::unique_ptr<DbTransaction>> renames;
    for (const Db& other : others) {
        renames.push_back(std::make_unique<DbTransaction>(other));
        other.exec(QStringLiteral("UPDATE CInfo SET CName = ?"), {name});
    }
    if (renamed) {
        DbTransaction names(catalogue);
        catalogue.exec(QStringLiteral("UPDATE FinanceYear SET CName = ? WHERE CName = ?"), {name, m_storedName});
        names.commit();
    }
    work.commit();
    for (const std::unique_ptr<DbTransaction>& rename : renames)
        rename->commit();
}
