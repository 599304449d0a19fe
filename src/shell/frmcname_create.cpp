// The "New Company" frame: a new company and its first financial year.
#include "shell/frmcname.h"

#include "core/App.h"
#include "shell/CompanyCreation.h"

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

QDate readDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), kDateFormat);
}

} // namespace

void frmcname::cmdAdd_Click()
{
    // An Indian financial year: April to March.
    const QDate today = QDate::currentDate();
    const QDate from(today.month() >= 4 ? today.year() : today.year() - 1, 4, 1);
    txtcname.Text.clear();
    txtFYFrom.Text = from.toString(kDateFormat);
    txtFYTo.Text = from.addYears(1).addDays(-1).toString(kDateFormat);
    for (TextBox* box : {&txtnewpw, &txtpwvalidate, &txtupw})
        box->Text.clear();
    cmbEvaluation.ListIndex = 0;
    cmbBackup.ListIndex = 2;  // "Daily"
    FrameCompany.Visible = false;
    FrameButton.Visible = false;
    frameNewCompany.Visible = true;
    PlaceFrames();
    txtcname.SetFocus();
    emit changed();
}

void frmcname::cmdcancel_Click()
{
    frameNewCompany.Visible = false;
    FrameAdvance.Visible = false;
    FrameCompany.Visible = true;
    FrameButton.Visible = true;
    cmbcname.SetFocus();
    emit changed();
}

void frmcname::cmdok_Click()
{
    Ui& ui = m_app.ui;
    NewCompany company;
    company.name = txtcname.Text.trimmed();
    company.fyFrom = readDate(txtFYFrom.Text);
    company.fyTo = readDate(txtFYTo.Text);
    company.password = txtnewpw.Text;
    company.userPassword = txtupw.Text;
    company.valuation = cmbEvaluation.Text();
    company.backupPeriod = cmbBackup.Text();
    if (const CompanyCreation::Refusal refusal = CompanyCreation::Validate(company); !refusal.message.isEmpty()) {
        ui.Message(refusal.message, Ui::Icon::Information);
        // The focus goes to the box that holds the fault.
        switch (refusal.box) {
        case CompanyCreation::Refusal::Box::YearFrom:
            txtFYFrom.SetFocus();
            break;
        case CompanyCreation::Refusal::Box::YearTo:
            txtFYTo.SetFocus();
            break;
        default:
            txtcname.SetFocus();
            break;
        }
        emit changed();
        return;
    }
    if (txtnewpw.Text != txtpwvalidate.Text) {
        ui.Message(QStringLiteral("Password and Confirm Password don't match!"), Ui::Icon::Information);
        txtpwvalidate.SetFocus();
        emit changed();
        return;
    }
    const std::optional<qint32> code = CompanyCreation::CreateCompany(m_app, company);
    if (!code) {
        emit changed();
        return;
    }
    for (TextBox* box : {&txtnewpw, &txtpwvalidate, &txtupw})
        box->Text.clear();
    emit changed();
    ui.Message(QStringLiteral("Company Created Successfully!"), Ui::Icon::Information);
    frameNewCompany.Visible = false;
    FrameButton.Visible = true;
    InitSelectCompany();
    const int at = int(cmbcname.Items.indexOf(company.name));
    if (at >= 0) {
        cmbcname.ListIndex = at;
        cmbcnameText = company.name;
        cmbcname_Click();
    }
    passwordBox.txtpassword.SetFocus();
    emit changed();
}
