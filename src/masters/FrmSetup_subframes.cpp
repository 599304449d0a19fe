// The small buttons beside a page's fields: each opens its sub-frame when hidden and closes
// it when shown, checks the account's GSTIN, or saves and leaves an option page.
#include "masters/FrmSetup.h"

#include "common/NumberFormat.h"
#include "core/App.h"
#include "platform/Currency.h"
#include "platform/KeyCodes.h"

#include <QDir>

void FrmSetup::CmdF_Click(int index)
{
    if (index < 0 || index >= int(CmdF.size()))
        return;
    guarded([&] {
        SubFrameButton& button = CmdF[size_t(index)];
        switch (button.Purpose) {
        case SubFrame::Detail:
            if (!FrameS.Visible) {
                FrameS.Left = Frame1.Width - FrameS.Width;
                FrameS.Top = button.Top - FrameS.Height;
                FrameS.ZOrder();
                FrameS.Visible = true;
                txtSub(0).SetFocus();
            } else {
                FrameS.Visible = false;
            }
            break;
        case SubFrame::Photo:
            if (!FramePic.Visible) {
                FramePic.ZOrder();
                FrameFileDoc.Visible = false;
                FramePic.Visible = true;
            } else {
                cmd(0).SetFocus();
                FramePic.Visible = false;
            }
            break;
        case SubFrame::ItemDocs:
            if (!FrameFileDoc.Visible) {
                FrameFileDoc.Visible = true;
                FramePic.Visible = false;
                openItemDocs();
            } else {
                FrameFileDoc.Visible = false;
                FramePic.Visible = false;
            }
            break;
        case SubFrame::ItemPricing:
        case SubFrame::Barcode:
        case SubFrame::BillByBill:
        case SubFrame::StockValue:
            // The four grids share one frame: while it shows, any of them closes it.
            if (FrameMSF.Visible) {
                if (button.Purpose == SubFrame::BillByBill || button.Purpose == SubFrame::StockValue)
                    Frame1.Enabled = true;
                FrameMSF.Visible = false;
            } else if (button.Purpose == SubFrame::ItemPricing) {
                routine(Routines.InitDatePriceGrid, 0);
            } else if (button.Purpose == SubFrame::Barcode) {
                routine(Routines.InitUniqueBarcodeGrid, 0, QString());
            } else if (button.Purpose == SubFrame::BillByBill) {
                toggleBillByBill(button);
            } else {
                openStockValue(button);
            }
            break;
        case SubFrame::Transporter:
            if (!FrameTPT.Visible) {
                FrameTPT.ZOrder();
                FrameTPT.Left = button.Left;
                FrameTPT.Top = button.Top - FrameTPT.Height;
                FrameTPT.Visible = true;
            } else {
                FrameTPT.Visible = false;
            }
            break;
        case SubFrame::AdvInfo:
            if (!FrameAdv.Visible) {
                FrameAdv.ZOrder();
                FrameAdv.Visible = FrameAdvPic1.Visible = FrameAdvPic2.Visible = true;
            } else {
                FrameAdv.Visible = false;
            }
            break;
        case SubFrame::LoginInfo:
            FrameLogin.Visible = !FrameLogin.Visible;
            break;
        case SubFrame::Features:
            if (button.Action == Command::Save)
                Features_Save();
            CloseWindow();
            break;
        case SubFrame::GSTINVerify:
            verifyGSTIN();
            break;
        case SubFrame::None:
        case SubFrame::FieldList:
            subFrameDefault(button);
            break;
        }
    });
}

void FrmSetup::toggleBillByBill(SubFrameButton& button)
{
    // An opening balance of nothing has no bills to cover: the focus moves on instead.
    const FieldBox& opening = txtSet(3);
    if (!(Modulemetro::Val(opening.Text) > 0)) {
        int field = 5;
        FocusNextField(field, false);
        return;
    }
    const QString side = txtSet(4).Text;
    Currency remainder = Modulemetro::ValNoCommaAmt(opening.Text);
    const Grid& bills = CMSF[0].grid;
    for (int r = 1; r < bills.Rows(); ++r) {
        const Currency amount = Currency::fromDecimal(Modulemetro::ReadNumber(bills.TextMatrix(r, bills.Cols() - 2)));
        if (bills.TextMatrix(r, bills.Cols() - 1) == side)
            remainder -= amount;
        else
            remainder += amount;
    }
    lblQty[0].Caption = QStringLiteral("0");
    lblQty[1].Caption = side;
    if (!remainder.isZero()) {
        lblQty[0].Caption = Modulemetro::FormatAmt(QVariant::fromValue(remainder.abs()), 2, false, false);
        if (remainder.isNegative())
            lblQty[1].Caption = side == u"Dr" ? QStringLiteral("Cr") : QStringLiteral("Dr");
    }
    for (CheckBox& c : chkInterest)
        c.Visible = false;
    lblQty[1].Left = lblQty[0].Left + lblQty[0].Width + 30;
    FrameMSF.Top = button.Top + button.Height;
    FrameMSF.Visible = true;
    for (size_t i = 1; i < CMSF.size(); ++i)
        CMSF[i].Visible = false;
    CMSF[0].Visible = true;
    CMSF[0].SetFocus();
    for (Label& l : lblQty)
        l.Visible = true;
    LabelMSF[0].Visible = true;
    FrameMSF.Caption = button.Caption;
}

void FrmSetup::openStockValue(SubFrameButton& button)
{
    for (Label& l : lblQty)
        l.Visible = false;
    for (CheckBox& c : chkInterest)
        c.Visible = false;
    LabelMSF[0].Visible = false;
    GridBox& value = CMSF[4];
    value.Move(10, 50, value.Width, 2500);
    value.Visible = true;
    for (size_t i = 0; i < 4; ++i)
        CMSF[i].Visible = false;
    FrameMSF.Move(Frame1.Width - FrameMSF.Width, button.Top + button.Height, int(value.Width * 1.05),
                  int(value.Height * 1.25));
    FrameMSF.Visible = true;
    value.SetFocus();
    FrameMSF.Caption = button.Caption;
}

void FrmSetup::openItemDocs()
{
    // The documents of an item lie in the company's documents folder, named after the item.
    const QString folder = QDir(m_app.session.DocFolder).filePath(QStringLiteral("Items"));
    QDir().mkpath(folder);
    FileDocPath = folder;
    FileDocPattern = txtSet(1).Text + QStringLiteral("_*.*");
    FileDoc.Visible = true;
}

void FrmSetup::verifyGSTIN()
{
    FieldBox& gstin = txtSet(qMax(0, GstinFieldIndex));
    if (gstin.Text.trimmed().isEmpty()) {
        m_app.ui.Beep();
        gstin.SetFocus();
        return;
    }
    routine(Routines.VerifyGSTIN, gstin.Text);
}

void FrmSetup::subFrameDefault(SubFrameButton& button)
{
    switch (Page) {
    case PageKind::Options:
        if (button.Action == Command::Save)
            Config_Save(Frame1.Caption);
        backToOptionsMenu();
        break;
    case PageKind::Printing:
        InitSelPop(QStringLiteral("Printing"), false);
        Frame1.Visible = false;
        break;
    case PageKind::AdditionalInfo:
        if (Caption().contains(QStringLiteral("Additional Info. Value"), Qt::CaseInsensitive))
            AdditionalInfoValueSave(button.FieldList);
        else
            AdditionalInfoSave(button.FieldList);
        backToOptionsMenu();
        break;
    default:
        break;
    }
}

void FrmSetup::backToOptionsMenu()
{
    const QString page = Frame1.Caption;
    ReturnToMenu(Caption());
    focusMenuButton([&](const ActionButton& b) { return b.Caption == page; });
    Frame1.Visible = false;
}

void FrmSetup::CmdF_KeyDown(int index, int keyCode, int shift)
{
    if (index < 0 || index >= int(CmdF.size()))
        return;
    guarded([&] {
        const SubFrameButton& button = CmdF[size_t(index)];
        if (keyCode == KeyCodes::vbKeyEscape) {
            if (FrameS.Visible) {
                FrameS.Visible = false;
            } else if (Page == PageKind::Options || Page == PageKind::AdditionalInfo) {
                backToOptionsMenu();
            } else if (Page == PageKind::Printing) {
                InitSelPop(QStringLiteral("Printing"), false);
                Frame1.Visible = false;
            } else if (Caption().contains(QStringLiteral("Features"), Qt::CaseInsensitive)
                       || RecordOrigin == Origin::Return) {
                CloseWindow();
            } else {
                PressKey(keyCode, shift);
                for (ListBox& l : Lst)
                    l.Visible = false;
            }
        } else if (keyCode == KeyCodes::vbKeyBack) {
            emit moveFocus(false);
        } else if (keyCode == KeyCodes::vbKeyReturn) {
            if (button.Purpose != SubFrame::Photo)
                return;
            if (FramePic.Visible)
                emit moveFocus(true);
            else
                CmdF_Click(index);
        } else {
            PressKey(keyCode, shift);
        }
    });
}

void FrmSetup::CmdF_GotFocus(int index)
{
    (void)index;
    txtEditI.Visible = false;
    for (ListBox& l : lstMSF)
        l.Visible = false;
    emit changed();
}

void FrmSetup::CmdFS_GotFocus(int index)
{
    CmdF_GotFocus(index);
}
