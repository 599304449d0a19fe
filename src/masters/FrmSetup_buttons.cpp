// The command buttons under a master's page: Save runs the master's own save and takes the
// window back to where the record came from, Display opens the list row, Exit steps back as
// Escape does, and Select hands a member back to the voucher window that asked for him.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "core/MasterOpener.h"
#include "platform/KeyCodes.h"

namespace {

bool holds(const QString& text, const char* part)
{
    return text.contains(QLatin1String(part), Qt::CaseInsensitive);
}

} // namespace

void FrmSetup::Cmd_Click(int index)
{
    if (index < 0 || index >= int(Cmd.size()))
        return;
    guarded([&] {
        CommandButton& pressed = Cmd[size_t(index)];
        switch (pressed.Action) {
        case Command::Exit:
            PressKey(KeyCodes::vbKeyEscape, 0);
            return;
        case Command::Select:
            memberHandBack();
            return;
        case Command::ExportExcel:
            exportList();
            return;
        case Command::Preview:
            previewList();
            return;
        default:
            break;
        }
        // Read after the command: a button that became "&Select" or "E&xit" marks nothing;
        // one that became "&Display" saved and went back to the list.
        const bool saving = pressed.Action == Command::Save;
        if (dispatchByTag(pressed)
            && (pressed.Action == Command::Save || (saving && pressed.Action == Command::Display)))
            m_app.session.DataUpdated = true;
    });
}

bool FrmSetup::checkSaveRight()
{
    // A record on the page is changed under the right to update, a new one under the right
    // to save, whatever the page's buttons allowed.
    if (Mode == PageMode::Edit)
        return CheckRight(Right::Update, QStringLiteral("No Permission to Modify."));
    return CheckRight(Right::Save, QStringLiteral("No Permission."));
}

bool FrmSetup::dispatchByTag(CommandButton& pressed)
{
    const MasterRoutines& r = Routines;
    const bool save = pressed.Action == Command::Save;
    const bool editing = Mode == PageMode::Edit;
    if (Tag == u"StockItemsMulti") {
        // Any of its buttons saves the grid.
        if (!checkSaveRight())
            return false;
        if (routine(r.Item_MultiSave).saved())
            CloseWindow();
        return true;
    }
    if (Tag == u"BOM")
        return bomCommand(pressed);
    if (Tag == u"Additional info") {
        additionalInfoSave();
        return true;
    }
    static const QStringList kListed = {
        QStringLiteral("AccountsGroup"), QStringLiteral("StockItems"), QStringLiteral("Narration"),
        QStringLiteral("Reference"), QStringLiteral("ConfigBillSundry"), QStringLiteral("BillSundry"),
        QStringLiteral("STForm"), QStringLiteral("UnitConversion"), QStringLiteral("RateNDiscount"),
        QStringLiteral("ChequeMargin"), QStringLiteral("COUPONS")};
    if (pressed.Action == Command::Display && (holds(Tag, "LedgerAccounts") || kListed.contains(Tag))) {
        MSFList_DblClick(0);
        return true;
    }
    if (save && !checkSaveRight())
        return false;

    if (holds(Tag, "LedgerAccounts")) {
        if (!save)
            return true;
        const SavedRecord saved = routine(r.Account_Save);
        if (saved.result != 1)
            return false;
        m_app.session.DataUpdated = true;
        handBack(QStringLiteral("LedgerAccounts"), saved);
        if (editing)
            backToListOrClose();
        else if (TxtSet.size() > 1)
            TxtSet[1].SetFocus();
        return false;
    }
    if (Tag == u"AddressBook") {
        if (save) {
            const SavedRecord saved = routine(r.AddBook_Save, MemberKey);
            if (saved.saved()) {
                MemberKey = saved.key;
                addressBookSaved(pressed);
            }
        }
        return true;
    }
    if (!save) {
        // Narrations and coupons leave their page on any other button, as Escape does.
        if (Tag == u"Narration" || Tag == u"COUPONS")
            PressKey(KeyCodes::vbKeyEscape, 0);
        return true;
    }

    if (Tag == u"AccountsGroup" || Tag == u"Reference" || Tag == u"StockItems") {
        SavedRecord saved;
        if (Tag == u"AccountsGroup") {
            saved.result = AcctGroup_Save() ? 1 : 0;
        } else if (Tag == u"Reference") {
            saved = routine(r.Ref_Save);
        } else {
            if (!itemFieldsComplete())
                return false;
            saved = FieldCaptions.size() > 1 ? routine(r.Item_SaveCustom) : routine(r.Item_Save);
            if (saved.saved())
                handBack(QStringLiteral("StockItems"), saved);
        }
        if (!saved.saved())
            return false;
        if (editing)
            return backToListOrClose();
        if (Tag == u"AccountsGroup" && TxtSet.size() > 1)
            TxtSet[1].SetFocus();
        return true;
    }
    if (Tag == u"StockItemsMSz") {
        if (!routine(r.ItemArticle_Save).saved())
            return false;
        pressed.Enabled = false;
        return true;
    }
    if (Tag == u"Configure") {
        if (!routine(r.Ref_Save).saved())
            return false;
        if (editing) {
            if (MSFList.grid.Rows() <= 2) {
                InitSelPop(Caption(), false);
                return false;
            }
            DisplayAll();
        }
        return true;
    }
    if (Tag == u"ConfigBillSundry")
        return saveConfigSet(pressed);
    if (Tag == u"BillSundry") {
        const SavedRecord saved = routine(r.BillSundry_Save);
        if (!saved.saved())
            return false;
        handBack(QStringLiteral("BillSundry"), saved);
        if (editing) {
            if (MSFList.grid.Rows() > 2)
                DisplayAll();
            else if (FromOtherForm)
                CloseWindow();
            else
                InitSelPop(Caption(), false);
        } else if (FromOtherForm) {
            CloseWindow();
        }
        return true;
    }
    if (Tag == u"UnitConversion") {
        if (!UnitConversion_Save())
            return false;
        if (editing) {
            if (RecordOrigin == Origin::List)
                DisplayAll();
            else
                CloseWindow();
        }
        return true;
    }
    // The minor masters that go back to where the record came from.
    SavedRecord saved;
    if (Tag == u"Narration")
        saved.result = Narration_Save() ? 1 : 0;
    else if (Tag == u"STForm")
        saved.result = STForm_Save() ? 1 : 0;
    else if (Tag == u"RateNDiscount")
        saved = routine(r.RateNDiscount_Save);
    else if (Tag == u"ChequeMargin")
        saved.result = Cheque_Save() ? 1 : 0;
    else if (Tag == u"COUPONS")
        saved = routine(r.Coupons_Save, RecordKey);
    else
        return true;
    if (!saved.saved())
        return false;
    if (editing)
        backToSource();
    return true;
}

bool FrmSetup::backToListOrClose()
{
    if (MSFList.grid.Rows() <= 2) {
        CloseWindow();
        return false;
    }
    DisplayAll();
    return true;
}

void FrmSetup::backToSource()
{
    if (RecordOrigin == Origin::List)
        DisplayAll();
    else
        InitSelPop(Caption(), false);
}

void FrmSetup::handBack(const QString& masterType, const SavedRecord& saved)
{
    if (!m_opener || !FromOtherForm)
        return;
    MasterHandBack master;
    master.masterType = masterType;
    master.key = saved.key;
    master.name = saved.name.trimmed();
    master.created = Mode != PageMode::Edit;
    m_opener->MasterSaved(master);
}

void FrmSetup::addressBookSaved(CommandButton& pressed)
{
    if (m_opener) {
        pressed.Set(Command::Select);
        pressed.SetFocus();
    } else if (MemberKey != 0) {
        pressed.Set(Command::Exit);
    } else if (m_app.ui.AskYesNo(QStringLiteral("Saved!\rDo you want to Add next Member/Customer?"), false)) {
        for (size_t i = 1; i < TxtSet2.size(); ++i)
            TxtSet2[i].Text.clear();
    } else {
        pressed.Set(Command::Exit);
    }
    txtSet2(1).SetFocus();
}

void FrmSetup::memberHandBack()
{
    if (Tag != u"AddressBook" || !m_opener)
        return;
    MasterHandBack member;
    member.masterType = Tag;
    member.key = MemberKey;
    member.mobile = txtSet2(1).Text;
    member.name = txtSet2(2).Text;
    member.created = Mode != PageMode::Edit;
    DbQuery q = m_app.session.CompanyConnection.query(
        QStringLiteral("SELECT RewardPoints FROM AddressBook WHERE AddID = ?"), {MemberKey});
    if (q.next() && !q.isNull(0) && q.value(0).toInt() != 0)
        member.rewardPoints = q.text(0);
    q.finish();
    m_opener->MasterSaved(member);
    CloseWindow();
}

bool FrmSetup::itemFieldsComplete()
{
    const int fields = int(TxtSet.size());
    for (int i = 1; i < int(Lbl.size()) && i < fields; ++i) {
        const Label& label = Lbl[size_t(i)];
        FieldBox& field = TxtSet[size_t(i)];
        if (!label.Caption.contains(u'*') || !field.Text.trimmed().isEmpty())
            continue;
        const bool unit = i == UnitFieldIndex && ItemTypeFieldIndex > 0;
        if (unit && ItemTypeFieldIndex < fields && TxtSet[size_t(ItemTypeFieldIndex)].Text == u"SERVICES")
            continue;
        if (unit || field.Enabled) {
            m_app.ui.Beep();
            m_app.ui.Message(QStringLiteral("Invalid ") + label.Caption, Ui::Icon::Information);
            if (field.Enabled)
                field.SetFocus();
            return false;
        }
        // A computed field: its formula gives its value.
        const QString formula = FieldCaptions.value(i);
        if (formula.isEmpty())
            continue;
        for (int j = 3; j < fields && j < FieldLinks.size(); ++j) {
            if (!FieldLinks[j].isEmpty() && formula.contains(FieldLinks[j], Qt::CaseInsensitive)) {
                field.Text = CalcFieldFormula(formula);
                break;
            }
        }
    }
    return true;
}

bool FrmSetup::bomCommand(CommandButton& pressed)
{
    switch (pressed.Action) {
    case Command::Save: {
        if (!checkSaveRight())
            return false;
        if (!routine(Routines.BOM_Save).saved())
            return false;
        if (Mode == PageMode::Edit)
            backToSource();
        return true;
    }
    case Command::Display:
        MSFList_DblClick(0);
        return true;
    case Command::AddNew:
        Frame1.Caption = QStringLiteral("Create");
        Mode = PageMode::Create;
        RecordKey = 0;
        txtSet(1).SetFocus();
        for (FieldBox& f : TxtSet)
            f.Locked = false;
        cmd(0).Set(Command::Save);
        return true;
    case Command::UpdateItemForBoM:
        updateItemsForBoM();
        return true;
    default:
        return true;
    }
}

void FrmSetup::additionalInfoSave()
{
    const QString page = Frame1.Caption;
    qint32 list = 0;
    if (holds(page, "Account"))
        list = -32;
    else if (holds(page, "Item"))
        list = -64;
    else if (holds(page, "Address"))
        list = -16;
    else if (holds(page, "Print Label"))
        list = -8;
    if (list != 0 && !AdditionalInfoSave(list))
        return;
    ReturnToMenu(QStringLiteral("Additional Info."));
    focusMenuButton([&](const ActionButton& b) { return b.Caption == page; });
    Frame1.Visible = false;
}

void FrmSetup::Cmd_KeyDown(int index, int keyCode, int shift)
{
    (void)index;
    guarded([&] {
        if (keyCode == KeyCodes::vbKeyEscape) {
            PressKey(KeyCodes::vbKeyEscape, 0);
        } else if (keyCode == KeyCodes::vbKeyBack) {
            // Back into the page's fields.
            if (Tag == u"AddressBook") {
                if (!TxtSet2.empty())
                    TxtSet2.back().SetFocus();
            } else if (Tag == u"LedgerAccounts") {
                int field = 0;
                FocusNextField(field, true);
            } else {
                for (auto it = TxtSet.rbegin(); it != TxtSet.rend(); ++it) {
                    if (it->Visible) {
                        it->SetFocus();
                        break;
                    }
                }
            }
        } else {
            PressKey(keyCode, shift);
        }
    });
}

void FrmSetup::Cmd_GotFocus(int index)
{
    (void)index;
    txtEditI.Visible = false;
    for (ListBox& l : lstMSF)
        l.Visible = false;
    for (ListBox& l : Lst)
        l.Visible = false;
    LstSorted.Visible = false;
    emit changed();
}
