#include "common/MasterDeletes.h"

#include "common/MasterUsage.h"
#include "core/App.h"
#include "core/UserRights.h"
#include "platform/DbTransaction.h"

using MasterUsage::Check;

namespace Modulemetro {

namespace {

constexpr qint32 kLedgerAccountsMenu = 108;
constexpr qint32 kLastSystemAccount = 12;

QList<Check> accountChecks()
{
    const QString active = QStringLiteral("Active Account cannot be Deleted.");
    return {
        {QStringLiteral("Items WHERE SalAcct IN (%1) OR PurAcct IN (%1)"), active, QStringLiteral("Item Setup")},
        {QStringLiteral("Accounts WHERE AgID IN (%1)"), QStringLiteral("Active Agent's Account cannot be Deleted."),
         QStringLiteral("AGENT")},
        {QStringLiteral("LedgerInv WHERE sManID IN (%1)"), QStringLiteral("Active Sales Executive Account cannot be Deleted."),
         QString()},
        {QStringLiteral("Ledger WHERE Acct_Code IN (%1)"), active, QString()},
        {QStringLiteral("Vouchers WHERE Ac_Code IN (%1) OR MC3 IN (%1)"), active, QString()},
        // The bills' open parts are added up: bills that settle each other leave nothing open.
        // Rounded to the money column's four places: SQLite adds money kept as a double.
        {QStringLiteral("BillbyBill WHERE Acct_Code IN (%1) GROUP BY Acct_Code HAVING ROUND(SUM(Balance), 4) <> 0"),
         QStringLiteral("This Account has Outstanding Balance.cannot not be deleted."), QString()},
        {QStringLiteral("P_JobCard WHERE Ac_Code IN (%1)"), active, QStringLiteral("JobCard")},
        {QStringLiteral("P_DPE WHERE Acct_Code IN (%1)"), active, QStringLiteral("DPE")},
        {QStringLiteral("Form WHERE SalAccount IN (%1) OR PurAccount IN (%1)"), active, QStringLiteral("Bill Sundry")},
        {QStringLiteral("ItemsPriceGr WHERE Acct_Code IN (%1)"), active, QStringLiteral("Markdown Setup")},
    };
}

} // namespace

bool DeleteAccount(App& app, qint32 acctCode, const QString& accountName)
{
    Ui& ui = app.ui;
    if (!ui.AskYesNo(QStringLiteral("Are you Sure to Delete Account '") + accountName + QStringLiteral("' ?"), false))
        return false;
    if (acctCode <= kLastSystemAccount) {
        ui.Message(QStringLiteral("System Defined Accounts cannot be Deleted."), Ui::Icon::Critical);
        return false;
    }
    if (!ChkUserRight(app, kLedgerAccountsMenu, QStringLiteral("is_Delete"))) {
        ui.Message(QStringLiteral("Permission Denied!"), Ui::Icon::Critical, QStringLiteral("Permission"));
        return false;
    }

    const Db& db = app.session.CompanyConnection;
    const QList<qint32> account{acctCode};
    std::optional<MasterUsage::Refusal> refusal;
    {
        DbTransaction work(db);
        MasterUsage::holdRows(db, QStringLiteral("Accounts"), QStringLiteral("Acct_Code"), account);
        refusal = MasterUsage::firstUse(db, accountChecks(), account);
        if (!refusal) {
            const QStringList deletes = {
                QStringLiteral("AcctSaleDet WHERE AcCode = ?"),
                QStringLiteral("AcctRefwSMen WHERE AcCode = ?"),
                QStringLiteral("BillbyBill WHERE Acct_Code = ?"),
                // A rate-list line names a party only in a list made for parties one by one: in
                // lists made for account groups the same column holds a group's code.
                QStringLiteral("RateList WHERE Acct_Code = ? AND NOT EXISTS (SELECT 1 FROM RateMaster m "
                               "WHERE m.RateID = RateList.RateID AND m.AcOpt NOT IN (0, 2))"),
                QStringLiteral("AccountsDetail WHERE Acct_Code = ?"),
                QStringLiteral("Accounts WHERE Acct_Code = ?"),
            };
            for (const QString& rows : deletes)
                db.exec(QStringLiteral("DELETE FROM ") + rows, {acctCode});
            work.commit();
        }
    }
    if (refusal) {
        ui.Message(refusal->message, Ui::Icon::Critical, refusal->title);
        return false;
    }
    app.session.DataUpdated = true;
    return true;
}

} // namespace Modulemetro
