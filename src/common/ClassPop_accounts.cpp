#include "common/ClassPop.h"

#include "platform/Db.h"
#include "platform/ListBox.h"

#include <stdexcept>

// The lists of ledger accounts and account groups.

namespace {

// Account group 44 holds the agents.
constexpr qint32 kAgentsGroup = 44;
// Status of a deactivated account; a blocked one (4) stays in the group lists.
constexpr int kDeactivated = 3;
// Voucher type of the sale orders whose parties a new purchase order offers.
constexpr qint32 kSaleOrderType = 16;

void requireElements(const QList<qint16>& types)
{
    if (types.isEmpty())
        throw std::out_of_range("Subscript out of range");
}

// " AND iStatus <> ?" when a status is to be left out.
QString statusCondition(quint8 status, QVariantList& params)
{
    if (status == 0)
        return {};
    params << int(status);
    return QStringLiteral(" AND iStatus <> ?");
}

} // namespace

void ClassPop::PopAccount(ListBox& lControl, const QList<qint16>& iAcct_Types, quint8 DActStatus)
{
    lControl.Clear();
    requireElements(iAcct_Types);
    QString sql = QStringLiteral("SELECT Acct_Code, Acct_Name FROM Accounts WHERE GrCode <> 0");
    QVariantList params;
    // One type 0 asks for every type.
    if (iAcct_Types.size() > 1) {
        sql += QStringLiteral(" AND AcType IN (%1)").arg(placeholders(iAcct_Types.size()));
        for (const qint16 t : iAcct_Types)
            params << int(t);
    } else if (iAcct_Types.first() != 0) {
        sql += QStringLiteral(" AND AcType = ?");
        params << int(iAcct_Types.first());
    }
    sql += statusCondition(DActStatus, params) + QStringLiteral(" ORDER BY Acct_Name");
    addRows(lControl, sql, params);
}

void ClassPop::PopAllAccountsButNot(ListBox& lControl, const QList<qint16>& iAcct_Types, quint8 DActStatus)
{
    lControl.Clear();
    requireElements(iAcct_Types);
    QString sql = QStringLiteral("SELECT Acct_Code, Acct_Name FROM Accounts WHERE ");
    QVariantList params;
    // Unlike PopAccount a single 0 is a type like any other: callers that want every
    // account pass {0} and lose only those of type 0.
    if (iAcct_Types.size() > 1)
        sql += QStringLiteral("AcType NOT IN (%1)").arg(placeholders(iAcct_Types.size()));
    else
        sql += QStringLiteral("AcType <> ?");
    for (const qint16 t : iAcct_Types)
        params << int(t);
    sql += statusCondition(DActStatus, params) + QStringLiteral(" ORDER BY Acct_Name");
    addRows(lControl, sql, params);
}

void ClassPop::PopAcctGrp(ListBox& cCon, qint32 lGrCode)
{
    cCon.Clear();
    addRows(cCon,
            QStringLiteral("SELECT Acct_Code, Acct_Name FROM Accounts WHERE iStatus <> ? AND GrCode = ? "
                           "ORDER BY Acct_Name"),
            {kDeactivated, lGrCode});
}

void ClassPop::PopAcctGrpSubGrp(ListBox& cCon, qint32 lGrCode)
{
    cCon.Clear();
    // Only the groups directly under it: accounts further down are not the group's own.
    QVariantList groups;
    forEachRow(QStringLiteral("SELECT GrCode FROM AcctGroup WHERE GrCode <> ? AND Act_Father = ?"), {lGrCode, lGrCode},
               [&groups](const DbQuery& row) { groups << row.value(0).toInt(); });
    groups << lGrCode;
    QVariantList params{kDeactivated};
    params += groups;
    addRows(cCon,
            QStringLiteral("SELECT Acct_Code, Acct_Name FROM Accounts WHERE iStatus <> ? AND GrCode IN (%1) "
                           "ORDER BY Acct_Name")
                .arg(placeholders(groups.size())),
            params);
}

void ClassPop::PopGroups(ListBox& lControl, qint16 NotAcctType)
{
    // The class heads (Father 0 outside the tree) are never offered.
    QString sql = QStringLiteral("SELECT GrCode, Gr_Name FROM AcctGroup WHERE Father <> 0");
    QVariantList params;
    if (NotAcctType != 0) {
        sql += QStringLiteral(" AND Acct_type <> ?");
        params << int(NotAcctType);
    }
    sql += QStringLiteral(" ORDER BY Gr_Name");
    Entries entries;
    quietly(m_db, [&] { entries = readEntries(m_db, sql, params); });
    fill(lControl, entries);
}

void ClassPop::PopAgents(ListBox& lControl)
{
    Entries entries;
    quietly(m_db, [&] {
        entries = readEntries(m_db, QStringLiteral("SELECT Acct_Code, Acct_Name FROM Accounts WHERE GrCode = ? "
                                                   "ORDER BY Acct_Name"),
                              {kAgentsGroup});
    });
    fill(lControl, entries);
}

void ClassPop::PopRateNDiscountAccounts(ListBox& lControl)
{
    fill(lControl, readEntries(m_db,
                               QStringLiteral("SELECT DISTINCT R.Acct_Code, A.Acct_Name FROM RateList R "
                                              "INNER JOIN Accounts A ON R.Acct_Code = A.Acct_Code "
                                              "ORDER BY A.Acct_Name"),
                               {}));
}

void ClassPop::PopPOSaleAccts(ListBox& lstcon)
{
    // Optional 0 marks a live voucher.
    const Entries entries = readEntries(m_db,
                                        QStringLiteral("SELECT DISTINCT A.Acct_Code, A.Acct_Name FROM Accounts A "
                                                       "INNER JOIN Vouchers V ON A.Acct_Code = V.Ac_Code "
                                                       "INNER JOIN VouchDef VD ON V.DefCode = VD.DefCode "
                                                       "WHERE V.Optional = 0 AND VD.DefCode = ? ORDER BY A.Acct_Name"),
                                        {kSaleOrderType});
    if (!entries.isEmpty())
        fill(lstcon, entries);
}
