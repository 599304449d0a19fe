// Ctrl+Delete in the list of all records: the master of the current row is deleted after the
// delete right, the question and the checks of its type, and its row leaves the list without
// the list being read again. Stock items go together for the rows selected. The checks and
// the delete run in one transaction on the company connection, so that nothing starts to use
// the master between the check and the delete.
#include "masters/FrmSetup.h"

#include "common/MasterDeletes.h"
#include "core/App.h"
#include "platform/DbTransaction.h"

namespace {

// A check of a master's use: the statement that finds one and what the user is told.
struct UseCheck {
    QString sql;
    QString refusal;
    Ui::Icon icon = Ui::Icon::Critical;
    QString title;
};

// A master type deleted here: its checks, the statement that finds its row (for "Record Not
// Found.") and the one that deletes it, each taking the row key.
struct DeleteRule {
    QList<UseCheck> checks;
    QString exists;
    Ui::Icon notFoundIcon = Ui::Icon::Information;
    QString remove;
};

} // namespace

void FrmSetup::DeleteListRow(int index)
{
    (void)index;
    Grid& g = MSFList.grid;
    if (Tag == u"StockItemsMulti") {
        removeMultiRow();
        return;
    }
    const int row = g.Row();
    const qint32 key = row >= g.FixedRows() && row < g.Rows() ? qint32(g.RowData(row)) : 0;
    if (key == 0)
        return;
    if (!Permits(Right::Delete)) {
        m_app.ui.Message(QStringLiteral("No Permission to Delete."), Ui::Icon::Critical);
        return;
    }
    if (g.Tag() != u"All")
        return;
    if (Tag == u"StockItems") {
        deleteSelectedItems(key);
        return;
    }
    bool deleted = false;
    if (Tag == u"LedgerAccounts") {
        deleted = Modulemetro::DeleteAccount(m_app, key, g.TextMatrix(row, 1));
    } else if (Tag == u"BOM") {
        deleted = routine(Routines.BOM_Delete, key, g.TextMatrix(row, 1));
    } else if (Tag == u"Reference") {
        if (!confirmDelete(g.TextMatrix(row, 1)))
            return;
        deleted = deleteReference(m_app.session.CompanyConnection, key);
    } else {
        deleted = deleteListMaster(key, g.TextMatrix(row, 1));
    }
    if (deleted)
        RemoveListRow(index);
    emit changed();
}

bool FrmSetup::confirmDelete(const QString& name)
{
    return m_app.ui.AskYesNo(
        QStringLiteral("Are you Sure to Delete ") + Caption() + QStringLiteral(" '") + name + QStringLiteral("' ?"),
        false);
}

bool FrmSetup::deleteListMaster(qint32 key, const QString& name)
{
    const Db& db = m_app.session.CompanyConnection;
    const Grid& g = MSFList.grid;
    const QString caption = Caption();
    DeleteRule rule;
    qint32 rowKey = key;
    if (Tag == u"ConfigBillSundry") {
        if (!confirmDelete(name))
            return false;
        const QString active = QStringLiteral("Active ") + caption + QStringLiteral(", cannot be deleted!");
        rule.checks = {{QStringLiteral("SELECT 1 FROM Accounts WHERE BSSetID = ?"), active, Ui::Icon::Information,
                        QStringLiteral("Accounts")},
                       {QStringLiteral("SELECT 1 FROM VouchDef WHERE BSSetID = ?"), active, Ui::Icon::Information,
                        QStringLiteral("VouchDef")}};
        // By its key: several sets may carry one name.
        rule.exists = QStringLiteral("SELECT 1 FROM BSSet WHERE BSSetID = ?");
        rule.remove = QStringLiteral("DELETE FROM BSSet WHERE BSSetID = ?");
    } else if (Tag == u"BillSundry") {
        if (!confirmDelete(name))
            return false;
        rule.checks = {{QStringLiteral("SELECT 1 FROM LedgerInv WHERE RF_Code = ?"),
                        QStringLiteral("Active Bill Sundry cannot be Deleted."), Ui::Icon::Critical, {}}};
        rule.exists = QStringLiteral("SELECT 1 FROM Form WHERE RF_Code = ?");
        rule.remove = QStringLiteral("DELETE FROM Form WHERE RF_Code = ?");
    } else if (Tag == u"UnitConversion") {
        if (!confirmDelete(name))
            return false;
        rule.exists = QStringLiteral("SELECT 1 FROM Units WHERE UCID = ?");
        rule.remove = QStringLiteral("DELETE FROM Units WHERE UCID = ?");
    } else if (Tag == u"Narration") {
        if (!confirmDelete(g.TextMatrix(g.Row(), 2)))
            return false;
        rowKey = g.TextMatrix(g.Row(), 3).toInt();
        rule.exists = QStringLiteral("SELECT 1 FROM NarrationMaster WHERE NarrationID = ?");
        rule.remove = QStringLiteral("DELETE FROM NarrationMaster WHERE NarrationID = ?");
    } else if (Tag == u"AccountsGroup") {
        const QString group = QStringLiteral("SELECT Acct_type, GrCode, Particular FROM AcctGroup WHERE GrCode = ?");
        {
            DbQuery q = db.query(group, {key});
            if (!q.next()) {
                m_app.ui.Message(QStringLiteral("Record Not Found."), Ui::Icon::Information);
                return false;
            }
            if (q.value(0).toInt() == q.value(1).toInt()) {
                m_app.ui.Message(QStringLiteral("System Defined Groups cannot be Deleted."), Ui::Icon::Critical);
                return false;
            }
        }
        if (!confirmDelete(name))
            return false;
        const QString active = QStringLiteral("Active ") + caption + QStringLiteral(" cannot be Deleted.");
        rule.checks = {{QStringLiteral("SELECT 1 FROM Accounts WHERE GrCode = ?"), active, Ui::Icon::Critical, {}}};
        // Its sub-groups would be left under a group that is not there.
        rule.checks << UseCheck{QStringLiteral("SELECT 1 FROM AcctGroup WHERE Act_Father = ?"), active,
                                Ui::Icon::Critical, {}};
        if (m_app.session.UseAddressBook)
            rule.checks << UseCheck{QStringLiteral("SELECT 1 FROM AddressBook WHERE CatID = ?"), active,
                                    Ui::Icon::Critical, {}};
        rule.checks << UseCheck{QStringLiteral("SELECT 1 FROM AcctGroup WHERE GrCode = ? AND TRIM(COALESCE(Particular, '')) <> ''"),
                                QStringLiteral("System Defind Group cannot Be Deleted."), Ui::Icon::Critical, {}};
        rule.exists = QStringLiteral("SELECT 1 FROM AcctGroup WHERE GrCode = ?");
        rule.remove = QStringLiteral("DELETE FROM AcctGroup WHERE GrCode = ?");
    } else if (Tag == u"RateNDiscount") {
        if (!m_app.ui.AskYesNo(QStringLiteral("Are you Sure to Delete ") + caption + QStringLiteral(" '")
                                   + g.TextMatrix(g.Row(), 1) + QStringLiteral(" -") + g.TextMatrix(g.Row(), 2)
                                   + QStringLiteral("' ?"),
                               false))
            return false;
        rule.exists = QStringLiteral("SELECT 1 FROM RateList WHERE RateID = ?");
        // One line: the first of the rate list the row stands for.
        rule.remove = QStringLiteral("DELETE FROM RateList WHERE RLID = (SELECT MIN(RLID) FROM RateList WHERE RateID = ?)");
    } else if (Tag == u"STForm") {
        if (!confirmDelete(name))
            return false;
        rule.exists = QStringLiteral("SELECT 1 FROM Form WHERE RF_Code = ?");
        rule.remove = QStringLiteral("DELETE FROM Form WHERE RF_Code = ?");
    } else if (Tag == u"ChequeMargin") {
        if (!confirmDelete(name))
            return false;
        rule.exists = QStringLiteral("SELECT 1 FROM Cheque WHERE ChequeID = ?");
        rule.notFoundIcon = Ui::Icon::None;
        rule.remove = QStringLiteral("DELETE FROM Cheque WHERE ChequeID = ?");
    } else if (Tag == u"AddressBook") {
        const UseCheck used{QStringLiteral("SELECT 1 FROM Vouchers WHERE AddID = ?"),
                            QStringLiteral("Active ") + caption + QStringLiteral(" couldn't be deleted!"),
                            Ui::Icon::Information, {}};
        if (db.exists(used.sql, {key})) {
            m_app.ui.Message(used.refusal, used.icon);
            return false;
        }
        if (!m_app.ui.AskYesNo(QStringLiteral("Are you sure to delete?"), true))
            return false;
        rule.checks = {used};
        rule.remove = QStringLiteral("DELETE FROM AddressBook WHERE AddID = ?");
    } else if (Tag == u"COUPONS") {
        if (!m_app.ui.AskYesNo(QStringLiteral("Are you sure to Delete Coupon?"), false))
            return false;
        rule.remove = QStringLiteral("DELETE FROM Coupons WHERE CID = ?");
    } else {
        return false;
    }

    DbTransaction work(db);
    for (const UseCheck& check : rule.checks) {
        if (db.exists(check.sql, {rowKey})) {
            work.rollback();
            m_app.ui.Message(check.refusal, check.icon, check.title);
            return false;
        }
    }
    if (!rule.exists.isEmpty() && !db.exists(rule.exists, {rowKey})) {
        work.rollback();
        m_app.ui.Message(QStringLiteral("Record Not Found."), rule.notFoundIcon);
        return false;
    }
    if (Tag == u"ConfigBillSundry")
        db.exec(QStringLiteral("DELETE FROM BSSetDet WHERE BSSetID = ?"), {rowKey});
    db.exec(rule.remove, {rowKey});
    work.commit();
    return true;
}

void FrmSetup::RemoveListRow(int index)
{
    (void)index;
    Grid& g = MSFList.grid;
    if (g.Rows() == g.FixedRows() + 1) {
        g.AddItem(QString());
        g.setRowData(g.Rows() - 1, 0);
    }
    const int row = g.Row();
    g.RemoveItem(row);
    g.setRow(qMin(row, g.Rows() - 1));
    if (Tag == u"COUPONS")
        return;
    for (int r = g.Row(); r < g.Rows(); ++r)
        g.setTextMatrix(r, 0, QString::number(r));
}

void FrmSetup::deleteSelectedItems(qint32 key)
{
    Grid& g = MSFList.grid;
    const int other = ListRowSel >= g.FixedRows() && ListRowSel < g.Rows() ? ListRowSel : g.Row();
    const int first = qMin(g.Row(), other);
    const int last = qMax(g.Row(), other);
    if (first == last) {
        if (!Modulemetro::DeleteItems(m_app, key, g.TextMatrix(first, 2), QString()))
            return;
        RemoveListRow(0);
    } else {
        QStringList keys;
        for (int r = first; r <= last; ++r)
            keys << QString::number(g.RowData(r));
        if (!Modulemetro::DeleteItems(m_app, qint32(g.RowData(first)), QString(), u'(' + keys.join(u',') + u')'))
            return;
        for (int r = first; r <= last; ++r) {
            if (g.Rows() == g.FixedRows() + 1) {
                g.AddItem(QString());
                g.setRowData(g.Rows() - 1, 0);
            }
            g.RemoveItem(first);
        }
        m_app.ui.Message(QString::number(last - first + 1) + QStringLiteral(" Items DELETED"));
        if (first < g.Rows())
            g.setRow(first);
    }
    ListRowSel = -1;
    for (int r = first; r < g.Rows(); ++r)
        g.setTextMatrix(r, 0, QString::number(r));
    emit changed();
}

void FrmSetup::removeMultiRow()
{
    Grid& g = MSFList.grid;
    if (g.Row() <= g.FixedRows())
        return;
    g.RemoveItem(g.Row());
    for (int r = g.Row(); r < g.Rows(); ++r)
        g.setTextMatrix(r, 0, QString::number(r));
    emit changed();
}
