// The ledger account page's look-up rules: the group shapes the page, the opening side is
// checked against the opening bills, the registration type against the GSTIN, the country
// gives its code, and the state comes from its sorted list.
#include "masters/FrmSetup.h"

#include "common/NumberFormat.h"
#include "core/App.h"
#include "platform/Db.h"

namespace {

// Account types whose accounts have the detail part (address, tax numbers, contacts ...).
bool hasDetails(int type) { return QList<int>{7, 8, 9, 10, 23, 43, 44}.contains(type); }

} // namespace

bool FrmSetup::accountRules(int list, int field, const Db& db)
{
    ListBox& entries = lst(list);
    const qint32 key = entries.Data();
    const QString text = entries.Text();
    const Session& s = m_app.session;
    const auto write = [&] {
        txtSet(field).Text = text;
        txtSet(field).Tag = QString::number(key);
    };
    const int last = int(TxtSet.size()) - 1;

    if (field == 2) {
        DbQuery& q = db.reusedQuery(QStringLiteral("SELECT Father, Acct_type FROM AcctGroup WHERE GrCode = ?"), {key});
        if (!q.next()) {
            q.finish();
            return false;
        }
        const int father = q.value(0).toInt();
        const int type = q.value(1).toInt();
        q.finish();
        for (int i = 10; i <= last; ++i)
            TxtSet[size_t(i)].Enabled = false;
        for (FieldBox& f : TxtSub)
            f.Enabled = false;
        for (SubFrameButton& b : CmdF)
            b.Enabled = false;
        FrameGST.Visible = false;
        cmdF(0).Visible = false;
        for (int i : {6, 9}) {
            lbl(i).Visible = false;
            txtSet(i).Visible = false;
        }
        if (s.UseBillbyBill) {
            cmdF(0).Enabled = chk(0).Value != 0;
            cmdF(0).Visible = chk(0).Value == 1;
            chk(0).Visible = true;
            cmdF(0).Caption = QStringLiteral("&BillbyBill");
            cmdF(0).Purpose = SubFrame::BillByBill;
            lbl(6).Visible = true;
            txtSet(6).Visible = true;
        }
        if (Modulemetro::Val(txtSet(3).Text) == 0)
            txtSet(4).Text = QList<int>{2, 3, 5}.contains(father) ? QStringLiteral("Cr") : QStringLiteral("Dr");
        Frame1.Height = dBasicFrameHeight;
        const bool creating = Frame1.Caption == u"Create";
        if (hasDetails(type)) {
            for (int i = 10; i <= last; ++i)
                TxtSet[size_t(i)].Enabled = true;
            for (FieldBox& f : TxtSub)
                f.Enabled = true;
            for (SubFrameButton& b : CmdF)
                b.Enabled = true;
            Frame1.Height = dFullFrameHeight;
            lbl(6).Visible = true;
            txtSet(6).Visible = true;
            if (s.FeatureSwitch13) {
                lbl(9).Visible = true;
                txtSet(9).Visible = true;
            }
            if (creating && s.UseBillbyBill && (type == 9 || type == 10)) {
                if (chk(0).Value == 0) {
                    chk(0).Value = 1;
                    Chk_Click(0);
                }
                cmdF(0).Visible = true;
            }
            if (type == 44) {
                txtSet(28).Text.clear();
                txtSet(28).Tag.clear();
                lbl(28).Tag.clear();
            }
            if (creating && AutoCodeFormula.contains(u"<SalAcct>", Qt::CaseInsensitive)) {
                DbQuery& c = db.reusedQuery(
                    QStringLiteral("SELECT d.ClientCode FROM AccountsDetail d JOIN Accounts a ON a.Acct_Code = d.Acct_Code "
                                   "WHERE a.AcType = ? AND d.ClientCode IS NOT NULL AND d.ClientCode <> '' "
                                   "ORDER BY d.ClientCode DESC"),
                    {type});
                const QString highest = c.next() ? c.text(0) : QString();
                c.finish();
                txtSet(22).Text = highest.isEmpty()
                    ? QStringLiteral("001")
                    : QString::number(qint64(Modulemetro::Val(highest)) + 1).rightJustified(3, u'0');
            }
        } else if (type == 18) {
            SubFrameButton& value = cmdF(4);
            value.Left = txtSet(4).Left;
            value.Top = txtSet(4).Top + txtSet(4).Height;
            value.Enabled = true;
            value.Visible = true;
            for (FieldBox& f : TxtSub) {
                f.Enabled = false;
                f.Text.clear();
            }
        } else {
            cmdF(1).Enabled = false;
        }
        const bool fullBlock = QList<int>{4, 6, 17}.contains(type);
        if (fullBlock || QList<int>{15, 16, 45, 46, 47}.contains(type)) {
            // The group is the account's whatever its type: the save reads it from the field.
            write();
            for (int i : {1, 2}) {
                while (int(LblGST.size()) <= i)
                    LblGST.emplace_back(QStringLiteral("LblGST(%1)").arg(LblGST.size()), this);
                while (int(TxtGST.size()) <= i)
                    TxtGST.emplace_back(QStringLiteral("TxtGST(%1)").arg(TxtGST.size()), this);
                LblGST[size_t(i)].Visible = fullBlock;
                TxtGST[size_t(i)].Visible = fullBlock;
            }
            FrameGST.Visible = true;
            TxtGST.front().SetFocus();
            return true;
        }
        return false;
    }
    if (field == 13) {
        if (!Lbl2.empty())
            Lbl2.front().Caption = QString::number(key).rightJustified(2, u'0');
        return false;
    }
    if (field == 4) {
        if (chk(0).Value == 1 && s.UseBillbyBill) {
            if (Modulemetro::Val(txtSet(3).Text) <= 0)
                return false;
            // The side being chosen is the one the bills are weighed against.
            Currency remainder = Modulemetro::ValNoCommaAmt(txtSet(3).Text);
            const Grid& bills = CMSF[0].grid;
            const int cols = bills.Cols();
            for (int r = 1; r < bills.Rows() && cols >= 2; ++r) {
                const Currency amount = Modulemetro::ValNoCommaAmt(bills.TextMatrix(r, cols - 2));
                if (bills.TextMatrix(r, cols - 1) == text)
                    remainder -= amount;
                else
                    remainder += amount;
            }
            lblQty[0].Caption = QStringLiteral("0");
            lblQty[1].Caption = text;
            if (!remainder.isZero()) {
                lblQty[0].Caption = remainder.abs().toDecimal().toFixedString(2, RoundingMode::HalfEven);
                lblQty[1].Caption = remainder.isNegative() ? (text == u"Dr" ? QStringLiteral("Cr") : QStringLiteral("Dr"))
                                                           : text;
                write();
                CmdF_Click(0);
                return true;
            }
            return false;
        }
        if (!txtSet(13).Enabled) {
            write();
            if (!Cmd.empty())
                Cmd.front().SetFocus();
            return true;
        }
        return false;
    }
    if (GstinFieldIndex > 0 && field == GstinFieldIndex + 1) {
        const QString gstin = txtSet(GstinFieldIndex).Text.trimmed();
        if (gstin.isEmpty() && entries.ListIndex == 0) {
            m_app.ui.Message(QStringLiteral("Invalid GSTIN!"), Ui::Icon::Information);
            txtSet(GstinFieldIndex).SetFocus();
            return true;
        }
        if (!gstin.isEmpty() && entries.ListIndex == 1) {
            m_app.ui.Message(QStringLiteral("GSTIN exist!"), Ui::Icon::Information);
            txtSet(GstinFieldIndex).SetFocus();
            return true;
        }
        if (text == u"Export" && iAfterPINField > 1)
            txtSet(iAfterPINField - 1).Text = QStringLiteral("999999");
        return false;
    }
    if (field < FieldLinks.size() && FieldLinks[field].toLower() == u"cntcode") {
        DbQuery& q = db.reusedQuery(
            QStringLiteral("SELECT LupResult FROM LookupQel WHERE LupCode = 'CNTCODE' AND LupSource = ?"), {text});
        if (q.next())
            txtSet(field).Text = q.text(0);
        q.finish();
        return true;
    }
    return false;
}

void FrmSetup::LstSorted_DblClick()
{
    guarded([&] {
        if (!Tag.contains(u"LedgerAccounts", Qt::CaseInsensitive) || !LstSorted.HasChoice())
            return;
        const qint32 key = LstSorted.Data();
        txtSet(13).Text = LstSorted.Text();
        txtSet(13).Tag = QString::number(key);
        if (!Lbl2.empty())
            Lbl2.front().Caption = key != 0 ? QString::number(key).rightJustified(2, u'0') : QString();
        LstSorted.Visible = false;
        txtSet(14).SetFocus();
    });
}
