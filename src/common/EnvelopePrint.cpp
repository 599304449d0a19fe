#include "common/EnvelopePrint.h"

#include "common/LocalConnection.h"
#include "common/PrnSetupRow.h"
#include "common/ReportLaunch.h"
#include "core/App.h"
#include "core/UserRights.h"
#include "platform/report/ReportDocument.h"

namespace Modulemetro {

namespace {

constexpr qint32 kLedgerAccountsMenu = 108;
constexpr qint16 kShiftMask = 1;

// The address block: the state and the PIN taken out of the address wherever they stand and
// written once on its last line, so an address that already ends with them shows them once.
QString addressBlock(QString address, const QString& state, const QString& pin)
{
    if (!state.isEmpty())
        address.remove(state);
    if (!pin.isEmpty())
        address.remove(pin);
    return address + u'\r' + state + u'-' + pin;
}

} // namespace

bool PrintEnvelope(App& app, qint16 shiftState, const QString& accountName, qint32 acctCode)
{
    Session& s = app.session;
    if (!ChkUserRight(app, kLedgerAccountsMenu, QStringLiteral("Is_Print"))) {
        app.ui.Message(QStringLiteral("Permission Denied!"), Ui::Icon::Critical, QStringLiteral("Permission"));
        return false;
    }
    const QString select = QStringLiteral("SELECT a.Acct_Name, d.AcctName_Mail, d.ContactP, d.Address, d.State, d.PIN, "
                                          "d.TelePhone FROM Accounts a INNER JOIN AccountsDetail d ON d.Acct_Code = a.Acct_Code ");
    DbQuery account = acctCode != 0
        ? s.CompanyConnection.query(select + QStringLiteral("WHERE a.Acct_Code = ?"), {acctCode})
        : s.CompanyConnection.query(select + QStringLiteral("WHERE a.Acct_Name = ?"), {accountName});
    if (account.next()) {
        const QString mailName = account.text(1);
        QString senderName;
        QString senderLine;
        QString senderAddress;
        if (shiftState & kShiftMask) {
            DbQuery company = s.CompanyConnection.query(QStringLiteral("SELECT CName, Address FROM CInfo"));
            if (company.next()) {
                senderName = company.text(0);
                senderAddress = company.text(1);
            }
            senderLine = QStringLiteral("If undelivered please return to");
        }
        // Empty texts, never NULL: the layout prints an empty sender as nothing either way.
        const auto text = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
        EnsureLocalConnection(s).exec(
            QStringLiteral("UPDATE Caption SET Cap0 = ?, Cap1 = ?, Nari = ?, Cap2 = ?, Cap3 = ?, Cap4 = ?, Narii = ?"),
            {text(account.text(2)), mailName.isEmpty() ? account.text(0) : mailName,
             addressBlock(account.text(3), account.text(4), account.text(5)), text(account.text(6)), text(senderName),
             text(senderLine), text(senderAddress)});
    }

    PrnSetupRow layoutRow;
    layoutRow.LeftMargin = 0;  // the layout's own margins: there is no print set-up row for envelopes
    QString layout = QStringLiteral("\\PrnEnv.rpt");
    ReportDocument envelope;
    if (!OpenCrystalRep(layoutRow, layout, true, s, app.ui, envelope))
        return false;
    app.ui.PreviewReport(envelope);
    return true;
}

} // namespace Modulemetro
