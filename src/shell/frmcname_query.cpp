// The query-value frame: an operator and a closing value for the closing stock's "Custom
// Query" entry, beside the selection frame.
#include "shell/frmcname.h"

#include "common/NumberFormat.h"
#include "core/App.h"
#include "platform/KeyCodes.h"

#include <stdexcept>

namespace {

constexpr qint32 kClosingStock = 2052;

} // namespace

void frmcname::ShowQueryFrame()
{
    if (FrameQr.Visible)
        return;
    FrameQr.Left = m_frameSelAcct.Left + m_frameSelAcct.Width;
    FrameQr.Top = m_frameSelAcct.Top;
    txtQrUBound = 1;
    lblQr[1].Caption = QStringLiteral("Closing Value");
    lblQr[0].Caption = QStringLiteral("Expression (Operator)");
    txtQr[1].Text.clear();
    txtQr[1].Left = txtQr[0].Left;
    txtQr[1].Top = txtQr[0].Top + txtQr[0].Height + 30;
    lblQr[1].Visible = true;
    txtQr[1].Visible = true;
    FrameQr.Visible = true;
    emit changed();
}

void frmcname::closeEmptyQueryFrame()
{
    if (txtQr[0].Text.trimmed().isEmpty() && FrameQr.Visible) {
        FrameQr.Visible = false;
        emit changed();
    }
}

void frmcname::txtQr_KeyDown(int index, int keyCode, int shift)
{
    (void)shift;
    if (index < 0 || index > txtQrUBound)
        return;
    const bool listShown = m_frameSelAcct.Visible && LstSummery.Visible;
    if (keyCode == KeyCodes::vbKeyReturn) {
        if (index == txtQrUBound) {
            CmdQr.SetFocus();
            CmdQr_Click();
        } else {
            txtQr[size_t(index) + 1].SetFocus();
        }
    } else if (keyCode == KeyCodes::vbKeyBack) {
        if (txtQr[size_t(index)].SelStart != 0)
            return;
        if (index > 0)
            txtQr[size_t(index) - 1].SetFocus();
        else if (listShown)
            setFocusedControl(LstSummery.Name());
    } else if (keyCode == KeyCodes::vbKeyEscape) {
        FrameQr.Visible = false;
        // The keyboard stays on the selection: its list when it shows, else its search box or
        // the menu.
        if (listShown)
            setFocusedControl(LstSummery.Name());
        else
            focusShownFrame();
    }
    emit changed();
}

void frmcname::CmdQr_Click()
{
    Ui& ui = m_app.ui;
    if (Modulemetro::Val(m_frameSelAcct.Tag) != kClosingStock)
        return;
    const QString op = txtQr[0].Text.trimmed();
    if (op.isEmpty()) {
        ui.Message(QStringLiteral("Invalid Operator!"), Ui::Icon::Information);
        txtQr[0].SetFocus();
        emit changed();
        return;
    }
    if (txtQrUBound < 1 || txtQr[1].Text.trimmed().isEmpty()) {
        ui.Message(QStringLiteral("Invalid Value!"), Ui::Icon::Information);
        txtQr[1].SetFocus();
        emit changed();
        return;
    }
    double value = 0;
    try {
        value = Modulemetro::Val(txtQr[1].Text);
    } catch (const std::invalid_argument& e) {
        ui.Message(QString::fromUtf8(e.what()), Ui::Icon::Information);
        txtQr[1].SetFocus();
        emit changed();
        return;
    }
    // The entry chosen in the selection list, and the level it was chosen at.
    if (StockClosingByValue)
        StockClosingByValue(LstSummery.Text().trimmed(), LstSummery.Tag, op, value);
}
