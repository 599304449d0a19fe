// The standard narrations: ready-made narration texts per voucher type, which the voucher
// windows offer in their narration pick lists.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "platform/DbTransaction.h"

void FrmSetup::Narration_Init(const QString& mode)
{
    minorPageBegin(mode, QStringLiteral("Narration"), 0.4);
    minorField(1, QStringLiteral("Voucher*:"));
    ListBox& vouchers = lst(0);
    vouchers.Clear();
    vouchers.Sorted = false;
    DbQuery q = m_app.session.CompanyConnection.query(
        QStringLiteral("SELECT Vouch_Name, DefCode FROM VouchDef WHERE bActive = ?"), {true});
    while (q.next()) {
        vouchers.AddItem(q.text(0));
        vouchers.setItemData(vouchers.ListCount() - 1, q.value(1).toInt());
    }
    lbl(1).Tag = QStringLiteral("0");
    vouchers.Tag = QStringLiteral("1");
    minorField(2, QStringLiteral("Narration* :"), int(Frame1.Width * 0.8) - txtSet(0).Left);
    FieldBox& text = txtSet(2);
    text.Height = int(text.Height * 2.5);
    const FieldBox& voucher = txtSet(1);
    vouchers.Move(voucher.Left, voucher.Top + voucher.Height, voucher.Width, voucher.Height * 4);
    vouchers.ZOrder();
    vouchers.Visible = false;
    CMSF[0].grid.setTag(QString());
    minorPageEnd(200);
}

void FrmSetup::Narration_Display(qint32 lDefCode, const QString& stRef, qint32 lNarrationID, bool bEdit)
{
    const QString ref = stRef.trimmed();
    if (lDefCode == 0 && ref != u"All")
        return;
    const Db& db = m_app.session.CompanyConnection;
    const QString select = QStringLiteral("SELECT N.NarrationID, N.DefCode, V.Vouch_Name, N.Narration FROM NarrationMaster N "
                                          "INNER JOIN VouchDef V ON V.DefCode = N.DefCode ");
    const auto fillList = [&](DbQuery& q, const QString& title, bool oneType) {
        if (!q.next())
            return;
        InitListFrame(title, false, QString());
        Grid& g = MSFList.grid;
        g.setTag(QStringLiteral("All"));
        g.setRows(2);
        g.setCols(4);
        const double unit = MSFList.Width / (oneType ? 15.0 : 20.0);
        g.setColWidth(0, int(unit));
        g.setColWidth(1, oneType ? 0 : int(unit * 3.5));
        g.setColWidth(2, int(unit * (oneType ? 13 : 16)));
        g.setColWidth(3, 0);
        g.setTextMatrix(0, 0, QStringLiteral("S.No."));
        g.setTextMatrix(0, 1, oneType ? QString() : QStringLiteral("Voucher Name"));
        g.setTextMatrix(0, 2, QStringLiteral("Narration"));
        int number = 0;
        do {
            const int row = g.Rows() - 1;
            g.AddItem(QString(), row);
            g.setTextMatrix(row, 0, QString::number(++number));
            g.setTextMatrix(row, 1, q.text(2));
            g.setTextMatrix(row, 2, q.text(3));
            g.setTextMatrix(row, 3, q.text(0));
            g.setRowData(row, q.value(1).toInt());
        } while (q.next());
        ListofAll_Finish();
    };
    if (ref == u"All" && lNarrationID == 0 && lDefCode == 0) {
        DbQuery q = db.query(select + QStringLiteral("ORDER BY V.Vouch_Name, N.Narration"));
        fillList(q, QStringLiteral("Narrations"), false);
    } else if (lNarrationID == 0 && lDefCode != 0 && !stRef.isEmpty()) {
        DbQuery q = db.query(select + QStringLiteral("WHERE N.DefCode = ? ORDER BY N.Narration"), {lDefCode});
        fillList(q, QStringLiteral("Narrations of ") + stRef, true);
    } else if (lNarrationID != 0) {
        DbQuery q = db.query(select + QStringLiteral("WHERE N.NarrationID = ?"), {lNarrationID});
        if (!q.next())
            return;
        Narration_Init(QStringLiteral("Edit"));
        txtSet(0).Tag = q.text(0);
        txtSet(1).Text = q.text(2);
        // The stored type stays chosen, so that an unchanged narration saves as it is.
        txtSet(1).Tag = q.text(1);
        txtSet(2).Text = q.text(3);
        txtSet(1).SetFocus();
        minorShowRecord(bEdit);
    }
}

bool FrmSetup::Narration_Save()
{
    const FieldBox& voucher = txtSet(1);
    FieldBox& text = txtSet(2);
    if (voucher.Text.isEmpty()) {
        m_app.ui.Message(QStringLiteral("Please Select Voucher Name."));
        return false;
    }
    if (text.Text.isEmpty()) {
        m_app.ui.Message(QStringLiteral("Please type the Narration."));
        return false;
    }
    const qint32 defCode = voucher.Tag.toInt();
    if (defCode == 0) {
        m_app.ui.Message(QStringLiteral("cannot Save."));
        return false;
    }
    const QString mode = Frame1.Caption;
    if (mode != u"Create" && mode != u"Edit")
        return false;
    if (!minorSaveAllowed(mode))
        return false;
    const Db& db = m_app.session.CompanyConnection;
    try {
        DbTransaction work(db);
        if (mode == u"Create") {
            if (db.exists(QStringLiteral("SELECT 1 FROM NarrationMaster WHERE DefCode = ? AND Narration = ?"),
                          {defCode, text.Text})) {
                m_app.ui.Message(QStringLiteral("Narration Alredy Exists."), Ui::Icon::Information);
                return false;
            }
            db.exec(QStringLiteral("INSERT INTO NarrationMaster (DefCode, Narration) VALUES (?, ?)"),
                    {defCode, text.Text});
        } else {
            const qint32 key = txtSet(0).Tag.toInt();
            if (db.exists(QStringLiteral("SELECT 1 FROM NarrationMaster WHERE DefCode = ? AND Narration = ? "
                                         "AND NarrationID <> ?"),
                          {defCode, text.Text, key})) {
                m_app.ui.Message(QStringLiteral(" Duplicate Narration ") + text.Text + QStringLiteral(" ."),
                                 Ui::Icon::Information);
                text.SetFocus();
                return false;
            }
            if (!db.exists(QStringLiteral("SELECT 1 FROM NarrationMaster WHERE NarrationID = ?"), {key}))
                return false;
            db.exec(QStringLiteral("UPDATE NarrationMaster SET Narration = ?, DefCode = ? WHERE NarrationID = ?"),
                    {text.Text, defCode, key});
        }
        work.commit();
    } catch (const std::exception& e) {
        return minorSaveFailed(e);
    }
    m_app.session.DataUpdated = true;
    if (mode == u"Create") {
        minorClearFields();
        txtSet(1).SetFocus();
    }
    return true;
}
