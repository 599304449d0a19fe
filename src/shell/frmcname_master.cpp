// The company buttons that work on the chosen year's company: Edit, Delete and Utilities.
#include "shell/frmcname.h"

#include "core/App.h"
#include "core/CompanySession.h"
#include "shell/CompanyButtonRights.h"
#include "shell/CompanyDeletion.h"
#include "shell/CompanyMaster.h"
#include "shell/MDI.h"

void frmcname::cmdedit_Click()
{
    if (lstfyear.ListIndex < 0 || lstfyear.ListIndex >= lstfyearData.size()) {
        m_app.ui.Beep();
        return;
    }
    const int year = lstfyear.ListIndex;
    // The chosen year's server is connected as the opening connects it.
    if (!getFYear())
        return;
    auto* master = m_app.forms.load<CompanyMaster>(CompanyMaster::kFormName);
    if (!master)
        return;
    if (master->Load(FinanceYearRow->cCode))
        m_app.forms.show(CompanyMaster::kFormName, true);
    const bool saved = master->Saved();
    const QString name = master->txtName.Text.trimmed();
    m_app.forms.unload(CompanyMaster::kFormName);
    if (saved) {
        // The list shows the company under the name it now has, with the same year chosen.
        InitSelectCompany();
        const int at = int(cmbcname.Items.indexOf(name));
        if (at >= 0) {
            cmbcname.ListIndex = at;
            cmbcnameText = name;
            cmbcname_Click();
            if (year < lstfyear.Items.size()) {
                lstfyear.ListIndex = year;
                lstfyear_Click();
            }
        }
    }
    emit changed();
}

void frmcname::cmddel_Click()
{
    if (lstfyear.ListIndex < 0 || lstfyear.ListIndex >= lstfyearData.size()) {
        m_app.ui.Beep();
        return;
    }
    // Connected as the opening connects it, which also shows that the database is there.
    if (!getFYear())
        return;
    if (CompanyDeletion::DeleteCompany(m_app, FinanceYearRow->cCode))
        InitSelectCompany();
    emit changed();
}

void frmcname::cmdutility_Click()
{
    Session& s = m_app.session;
    if (!UtilityWindowExists())
        return;
    if (lstfyear.ListIndex < 0 || lstfyear.ListIndex >= lstfyearData.size()) {
        m_app.ui.Beep();
        return;
    }
    if (!getFYear())
        return;
    try {
        if (!CompanyButtonRights::MayAddDeleteAndUseUtilities(
                CompanyButtonRights::UserGroup(s.CompanyConnection, s.CurrentUserName))) {
            CompanyButtonRights::Refuse(m_app.ui);
            return;
        }
    } catch (const DbError& e) {
        m_app.ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
        return;
    }
    if (!m_titleBeforeCompany)
        m_titleBeforeCompany = m_app.mdi.Caption;
    m_app.mdi.Caption = cmbcnameText + u' ' + lstfyear.Text();
    if (!Modulemetro::LoadCompanySession(m_app))
        return;
    m_frameTask.Visible = false;
    m_frameDashB.Visible = false;
    m_app.forms.show(kUtilityForm);
    emit changed();
}
