// The plain-text invoice frame: which invoices of one voucher family the plain-text window
// lists, chosen from the keyboard with drop-down lists under the boxes.
#include "shell/frmcname.h"

#include "common/DateEntry.h"
#include "common/ListSearch.h"
#include "common/NumberFormat.h"
#include "core/App.h"
#include "platform/KeyCodes.h"
#include "shell/CommandTarget.h"

#include <optional>
#include <stdexcept>

namespace {

constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

void frmcname::InitTextFileFrame(qint16 family)
{
    FrameTxtFile.Left = m_frameMenu.Left + m_frameMenu.Width;
    FrameTxtFile.Top = m_frameMenu.Top;
    FrameTxtFile.Visible = true;
    LstTF[0].Clear();
    try {
        DbQuery q = m_app.session.CompanyConnection.query(
            QStringLiteral("SELECT DefCode, Vouch_Name FROM VouchDef WHERE Father = ? ORDER BY DefCode"), {family});
        while (q.next())
            LstTF[0].AddItemWithData(q.text(1), q.value(0).toInt());
        if (LstTF[0].Items.size() == 1) {
            LstTF[0].ListIndex = 0;
            takeTextFileEntry(0);
        }
    } catch (const DbError& e) {
        m_app.ui.Message(e.message());
    }
    lblTF[2].Caption = QStringLiteral("Invoice No.");
    if (txtTF[0].HasFocus())
        txtTF_GotFocus(0);
    else
        txtTF[0].SetFocus();
    emit changed();
}

void frmcname::LstTF_DblClick(int index)
{
    if (index < 0 || index >= int(LstTF.size()) || LstTF[size_t(index)].ListIndex < 0)
        return;
    takeTextFileEntry(index);
    emit changed();
}

void frmcname::takeTextFileEntry(int list)
{
    const ListBox& from = LstTF[size_t(list)];
    const QString text = from.Text();
    const qint32 key = from.Data();
    if (list == 0) {
        txtTF[0].Text = text;
        txtTF[0].Tag = QString::number(key);
        for (int i : {1, 2})
            LstTF[size_t(i)].Clear();
        try {
            // Each account once, by name; every printed number of the type, grouped by account
            // in the same order.
            DbQuery q = m_app.session.CompanyConnection.query(
                QStringLiteral("SELECT a.Acct_Name, a.Acct_Code, v.MVouch_Num FROM Vouchers v "
                               "INNER JOIN Accounts a ON a.Acct_Code = v.Ac_Code WHERE v.DefCode = ? "
                               "ORDER BY a.Acct_Name, a.Acct_Code, v.Vouch_Date, v.Vouch_Num"),
                {key});
            std::optional<qint32> account;
            while (q.next()) {
                const qint32 code = q.value(1).toInt();
                if (account != code) {
                    LstTF[1].AddItemWithData(q.text(0), code);
                    account = code;
                }
                LstTF[2].AddItem(q.text(2));
            }
        } catch (const DbError& e) {
            m_app.ui.Message(e.message());
        }
        if (LstTF[1].Items.size() > 1)
            LstTF[1].AddItemWithData(QStringLiteral("ALL"), -1);
        for (int i : {1, 2, 3})
            txtTF[size_t(i)].Text.clear();
        lblTF[2].Caption = QStringLiteral("Invoice No.");
        txtTF[1].SetFocus();
    } else if (list == 1) {
        txtTF[1].Text = text;
        txtTF[1].Tag = QString::number(key);
        // The bounds are dates from now on: no drop-down of numbers under them.
        lblTF[2].Caption = QStringLiteral("From Date");
        LstTF[2].Clear();
        txtTF[2].SetFocus();
    } else if (list == 2) {
        const int box = int(Modulemetro::Val(LstTF[2].Tag));
        if (box == 2 || box == 3)
            txtTF[size_t(box)].Text = text;
    }
}

int frmcname::textFileListOf(int box) const
{
    return box <= 1 ? box : 2;
}

void frmcname::txtTF_GotFocus(int index)
{
    if (index < 0 || index > 3)
        return;
    for (ListBox& list : LstTF)
        list.Visible = false;
    const TextBox& box = txtTF[size_t(index)];
    const auto dropUnder = [&box](ListBox& list) {
        list.Left = box.Left + box.Width - list.Width;
        list.Top = box.Top + box.Height;
        list.Visible = true;
        list.ZOrder();
    };
    if (index <= 1) {
        dropUnder(LstTF[size_t(index)]);
    } else if (LstTF[2].Items.size() >= 2) {
        dropUnder(LstTF[2]);
        LstTF[2].Tag = QString::number(index);
    }
}

void frmcname::txtTF_KeyUp(int index, int keyCode, int shift)
{
    (void)shift;
    if (index < 0 || index > 3 || keyCode == kKeyUp || keyCode == kKeyDown)
        return;
    const int list = textFileListOf(index);
    ListBox& l = LstTF[size_t(list)];
    l.ListIndex = Modulemetro::FindInList(txtTF[size_t(index)].Text.trimmed(), l.Items, false);
    if (l.ListIndex >= 0)
        l.TopIndex = l.ListIndex;
    emit changed();
}

void frmcname::txtTF_KeyDown(int index, int keyCode, int shift)
{
    (void)shift;
    if (index < 0 || index > 3)
        return;
    const int list = textFileListOf(index);
    ListBox& l = LstTF[size_t(list)];
    if (keyCode == KeyCodes::vbKeyReturn) {
        if (index <= 1 || l.Visible) {
            if (l.ListIndex >= 0)
                takeTextFileEntry(list);
        } else {
            // No numbers to choose from: the box holds a date, kept within the year.
            const Session& s = m_app.session;
            const QDate now = today();
            TextBox& box = txtTF[size_t(index)];
            box.Text = Modulemetro::ParseDateEntry(box.Text, now, true, s.FYFrom, s.FYTo, now).toString(kDateFormat);
            if (index == 2)
                txtTF[3].SetFocus();
            else
                CmdTF.SetFocus();
        }
    } else if (keyCode == kKeyUp) {
        if (l.ListIndex > 0) {
            --l.ListIndex;
            l.TopIndex = std::min(l.TopIndex, l.ListIndex);
        }
    } else if (keyCode == kKeyDown) {
        if (l.Visible && l.ListIndex < int(l.Items.size()) - 1)
            ++l.ListIndex;
    } else if (keyCode == KeyCodes::vbKeyEscape) {
        FrameTxtFile.Visible = false;
        for (ListBox& drop : LstTF)
            drop.Visible = false;
        focusShownFrame();
    }
    emit changed();
}

void frmcname::CmdTF_Click()
{
    Ui& ui = m_app.ui;
    try {
        const qint32 type = qint32(Modulemetro::Val(txtTF[0].Tag));
        if (type == 0) {
            ui.Message(QStringLiteral("Invalid Voucher Type"), Ui::Icon::Information);
            return;
        }
        // An account chosen: its invoices (or all accounts', -1) between two dates; none: the
        // invoices between two printed numbers.
        const bool byAccount = !txtTF[1].Text.isEmpty();
        const qint32 account = byAccount ? qint32(Modulemetro::Val(txtTF[1].Tag)) : 0;
        const QVariantList args{type, account, txtTF[2].Text, txtTF[3].Text, 0, 0};
        FormRegistry& forms = m_app.forms;
        if (!forms.isRegistered(kPlainTextWindow))
            return;
        auto* window = dynamic_cast<CommandTarget*>(forms.load(kPlainTextWindow));
        if (!window || !window->runCommand(QStringLiteral("RTB_PrintInvoicesNoW"), args))
            return;
        forms.show(kPlainTextWindow, true);
    } catch (const DbError& e) {
        ui.Message(e.text());
    } catch (const std::exception& e) {
        ui.Message(QString::fromUtf8(e.what()));
    }
}
