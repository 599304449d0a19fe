// The window's keys: Escape steps back one view (page, list, pop-up, menu) or closes the
// window, F2 makes a shown record editable under the update right, F4 and F11 serve the
// address book, and Ctrl+A posts the shown account or item to the company's web service.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "core/UserRights.h"
#include "platform/KeyCodes.h"

namespace {

constexpr qint32 kLedgerAccountsMenu = 108;
constexpr qint32 kStockItemsMenu = 110;

} // namespace

void FrmSetup::PressKey(int keyCode, int shift, const QString& text)
{
    (void)text;
    guarded([&] {
        switch (keyCode) {
        case KeyCodes::vbKeyA:
            if (shift == KeyCodes::vbCtrlMask && RecordKey != 0 && m_app.session.WebApiPost
                && (Tag == u"LedgerAccounts" || Tag == u"StockItems"))
                routine(Routines.API_Post, Tag, RecordKey);
            break;
        case KeyCodes::vbKeyEscape:
            escapeKey();
            break;
        case 113:
            editKey(shift);
            break;
        case 115:
            if (Tag == u"AddressBook" && Frame1.Visible)
                newMemberKey();
            break;
        case 122:
            // Find: the member fields look a member up from what is typed into them.
            if (Tag == u"AddressBook")
                cmd(0).Set(Command::Exit);
            break;
        default:
            break;
        }
    });
}

void FrmSetup::escapeKey()
{
    if (lblWebCam.Caption == u"Save Pic." && m_app.session.UseItemPictures && CapWnd != 0)
        routine(Routines.WebCamStop);
    LstSorted.Visible = false;
    if (ListShown()) {
        escapeFromList();
        return;
    }
    if (RecordOrigin == Origin::Return) {
        // Opened for one master: back to whoever asked, except the member page of an
        // address book opened from elsewhere than a voucher window, which lists the book.
        if (Tag == u"AddressBook" && Frame1.Visible && !Opener())
            showMemberList();
        else
            CloseWindow();
        return;
    }
    const Command page = Cmd.empty() ? Command::None : Cmd.front().Action;
    if (page == Command::Save || page == Command::Exit) {
        escapeFromPage();
    } else if (page == Command::Display) {
        if (ListOfAll)
            InitSelPop(Caption(), false);
    } else {
        CloseWindow();
    }
}

void FrmSetup::escapeFromList()
{
    static const QStringList closing = {QStringLiteral("LedgerAccounts"), QStringLiteral("AccountsGroup"),
                                        QStringLiteral("Reference"), QStringLiteral("StockItems"),
                                        QStringLiteral("UnitConversion")};
    if (RecordOrigin == Origin::Return || closing.contains(Tag)) {
        CloseWindow();
        return;
    }
    InitSelPop(Caption(), false);
    FrameList.Visible = false;
    FrameBtn.Visible = false;
    RecordOrigin = Origin::Pop;
    UnloadCmdAbove(0);
}

void FrmSetup::escapeFromPage()
{
    if (Mode == PageMode::Create) {
        ReturnToMenu(Caption());
        return;
    }
    if (Tag != u"AddressBook") {
        if (Mode == PageMode::Edit) {
            if (RecordOrigin == Origin::List)
                DisplayAll();
            else
                InitSelPop(Caption(), false);
        } else if (Cmd.front().Action == Command::Exit) {
            CloseWindow();
        }
        return;
    }
    if (RecordOrigin == Origin::List) {
        showMemberList();
        Width = int(FrameList.Width * 1.1);
    } else if (LstPop.ListCount() > 1) {
        InitSelPop(Caption(), false);
        FrameList.Visible = false;
        FrameBtn.Visible = false;
        RecordOrigin = Origin::Pop;
        UnloadCmdAbove(0);
    } else {
        ReturnToMenu(Caption());
    }
}

void FrmSetup::showMemberList()
{
    FrameList.Visible = true;
    Frame1.Visible = false;
    FrameBtn.Move(FrameList.Left, FrameList.Top + FrameList.Height, FrameList.Width, FrameBtn.Height);
    ListofAll_Finish();
    MSFList.SetFocus();
}

void FrmSetup::editKey(int shift)
{
    const Command page = Cmd.empty() ? Command::None : Cmd.front().Action;
    if (page != Command::Exit) {
        // The Features page and the option pages open read-only behind their own button.
        if (!CmdF.empty() && CmdF.front().Action == Command::Exit)
            CmdF.front().Set(Command::Save);
        return;
    }
    int first = 0;
    if (Tag == u"AddressBook" && shift == KeyCodes::vbCtrlMask) {
        if (UpcomingList == u"Upcoming Birthdays" || UpcomingList == u"Upcoming Anniversaries") {
            FramePeriod.Caption = QStringLiteral("Period (") + UpcomingList + u')';
            FramePeriod.Visible = true;
            TxtDate[0].SetFocus();
            if (!OptPeriod[0].Value && !OptPeriod[1].Value && !OptPeriod[2].Value)
                OptPeriod[0].Value = true;
        }
    } else if (Tag == u"AddressBook") {
        if (Frame1.Visible) {
            for (FieldBox& f : TxtSet2)
                f.Locked = false;
            cmd(0).Set(Command::Save);
        }
    } else if (Tag == u"LedgerAccounts" || Tag == u"StockItems") {
        const bool accounts = Tag == u"LedgerAccounts";
        if (!Modulemetro::ChkUserRight(m_app, accounts ? kLedgerAccountsMenu : kStockItemsMenu,
                                       QStringLiteral("is_Update"))) {
            m_app.ui.Message(QStringLiteral("Permission Denied!"), Ui::Icon::Critical, QStringLiteral("Permission"));
            return;
        }
        if (accounts) {
            if (m_app.session.AcctAdvanceInfo) {
                for (size_t i = 0; i + 1 < cmdAdv.size(); ++i)
                    cmdAdv[i].Enabled = true;
                for (FieldBox& f : TxtAdv)
                    f.Enabled = true;
            }
            if (AcctLoginOn) {
                CmbLogin.Enabled = true;
                for (FieldBox& f : txtLogin)
                    f.Enabled = true;
            }
            cmdF(5).Enabled = true;
        } else {
            if (FieldCaptions.value(1).startsWith(u'='))
                first = 2;
            // Fields the automatic code is made from stay as the code made them.
            if (AutoCodeOn && !AutoCodeFormula.isEmpty())
                for (int i = 3; i < FieldLinks.size(); ++i)
                    if (!FieldLinks[i].isEmpty() && AutoCodeFormula.contains(FieldLinks[i], Qt::CaseInsensitive))
                        txtSet(i).Enabled = false;
        }
    }
    for (size_t i = size_t(first); i < TxtSet.size(); ++i)
        TxtSet[i].Locked = false;
    Frame1.Caption = QStringLiteral("Edit");
    Mode = PageMode::Edit;
    cmd(0).Set(Command::Save);
}

void FrmSetup::newMemberKey()
{
    if (MemberKey != 0) {
        if (Lbl2.size() > 1)
            Lbl2[1].Caption.clear();
        MemberKey = 0;
        for (FieldBox& f : TxtSet2)
            f.Text.clear();
    }
    txtSet2(0).Locked = false;
    cmd(0).Set(Command::Save);
    Mode = PageMode::Create;
    txtSet2(1).SetFocus();
}
