// The company frame: the company box, the year list, their keys, the Exit button and the
// places of the window's large frames.
#include "shell/frmcname.h"

#include "core/App.h"
#include "platform/KeyCodes.h"

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

QString yearEntry(const QDate& from, const QDate& to)
{
    return from.toString(kDateFormat) + u'-' + to.toString(kDateFormat);
}

} // namespace

void frmcname::FillCompanyList(bool attached, const QString& companyName)
{
    Q_UNUSED(attached);
    const Db& catalogue = m_app.session.ServerConnection;
    cmbcname.Clear();
    cmbcnameData.clear();
    if (!catalogue.isOpen())
        return;
    // A company whose years lie in several databases is listed once, by its newest row.
    DbQuery q = companyName.isEmpty()
        ? catalogue.query(QStringLiteral("SELECT CCode, CName, DefCompany FROM FinanceYear ORDER BY CName, fyFrom DESC, CCode"))
        : catalogue.query(QStringLiteral("SELECT CCode, CName, DefCompany FROM FinanceYear WHERE CName = ? "
                                         "ORDER BY CName, fyFrom DESC, CCode"),
                          {companyName});
    int preselect = -1;
    while (q.next()) {
        const QString name = q.text(1);
        int at = int(cmbcname.Items.indexOf(name));
        if (at < 0) {
            cmbcname.Items << name;
            cmbcnameData << q.value(0).toInt();
            at = int(cmbcname.Items.size()) - 1;
        }
        if (q.value(2).toInt() != 0 && preselect < 0)
            preselect = at;
    }
    if (!companyName.isEmpty() && !cmbcname.Items.isEmpty())
        preselect = 0;
    if (preselect >= 0) {
        cmbcname.ListIndex = preselect;
        cmbcnameText = cmbcname.Text();
        cmbcname_Click();
    }
}

void frmcname::cmbcname_Click()
{
    cmdOkAcct.Enabled = false;
    if (cmbcname.ListIndex < 0) {
        emit changed();
        return;
    }
    cmbcnameText = cmbcname.Text();
    lblSelCo[0].Caption = cmbcnameText;
    lblSelCo[0].Tag = QString::number(cmbcnameData.value(cmbcname.ListIndex));
    try {
        poplstfyear();
    } catch (const DbError& e) {
        // The OK button stays disabled: no year could be chosen.
        m_app.ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
    }
    emit changed();
}

void frmcname::poplstfyear()
{
    const Db& catalogue = m_app.session.ServerConnection;
    DbQuery years = catalogue.query(QStringLiteral("SELECT f.CCode, y.FyFrom, y.FyTo FROM FinanceYear f "
                                                   "JOIN FYear y ON y.CCode = f.CCode WHERE f.CName = ? "
                                                   "ORDER BY y.FyFrom DESC, f.CCode"),
                                    {cmbcnameText});
    QList<std::tuple<qint32, QDate, QDate>> rows;
    while (years.next())
        rows.append({years.value(0).toInt(), years.value(1).toDate(), years.value(2).toDate()});
    if (rows.isEmpty()) {
        // A company without years in FYear still lists its rows' own periods.
        DbQuery own = catalogue.query(QStringLiteral("SELECT CCode, fyFrom, fyTo FROM FinanceYear WHERE CName = ? "
                                                     "ORDER BY fyFrom DESC, CCode"),
                                      {cmbcnameText});
        while (own.next())
            rows.append({own.value(0).toInt(), own.value(1).toDate(), own.value(2).toDate()});
    }
    if (cmbcname.ListIndex < 0)
        return;
    lstfyear.Clear();
    lstfyearData.clear();
    for (const auto& [code, from, to] : rows) {
        lstfyear.Items << yearEntry(from, to);
        lstfyearData << code;
    }
    if (!lstfyear.Items.isEmpty()) {
        lstfyear.ListIndex = 0;
        lstfyear_Click();
    }
    if (lstfyear.ListIndex >= 0) {
        cmdedit.Enabled = true;
        cmddel.Enabled = true;
    }
}

void frmcname::cmbcname_KeyDown(int keyCode, int shift)
{
    if (keyCode != KeyCodes::vbKeyReturn) {
        PressKey(keyCode, shift);
        return;
    }
    if (cmbcname.ListIndex < 0) {
        m_app.ui.Beep();
        return;
    }
    // A company of one year opens at once; with several the operator picks the year first.
    if (lstfyear.ListIndex == int(lstfyear.Items.size()) - 1) {
        if (cmdOkAcct.Enabled && cmdOkAcct.Visible)
            cmdOkAcct_Click();
    } else {
        lstfyear.SetFocus();
    }
    emit changed();
}

void frmcname::lstfyear_KeyDown(int keyCode, int shift)
{
    if (keyCode != KeyCodes::vbKeyReturn) {
        PressKey(keyCode, shift);
        return;
    }
    if (cmdOkAcct.Visible && cmdOkAcct.Enabled)
        cmdOkAcct_Click();
}

void frmcname::cmdexitacct_Click()
{
    // At once: no questions and none of the tasks of leaving a company.
    endProgram();
}

void frmcname::PlaceFrames()
{
    const auto place = [this](Frame& frame, double topShare) {
        frame.Left = (Width - frame.Width) / 3;
        frame.Top = int(topShare * Height);
    };
    place(FrameCompany, 0.15);
    place(securitySetup.FrameAccounts, 0.12);
    place(frameNewCompany, 0.1);
    place(FrameAdvance, 0.15);
    securitySetup.FrameAccounts.ZOrder();
    FrameButton.Left = FrameCompany.Left;
    FrameButton.Top = FrameCompany.Top + FrameCompany.Height + 100;
    // The rights frame takes its size from the window's.
    securitySetup.WindowWidth = Width;
    securitySetup.WindowHeight = Height;
}

void frmcname::CmdSecuritySetup_Click()
{
    securitySetup.CmdSecuritySetup_Click();
    // The account frame lies over the company frame until its Close or Cancel
    // (accountsClosed): nothing of the company frame may be used beneath it.
    if (securitySetup.FrameAccounts.Visible)
        FrameCompany.Enabled = false;
    emit changed();
}
