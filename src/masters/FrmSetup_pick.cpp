// Picking in the record-selection pop-up: the chosen record, list or sub-list opens through
// its master's display routine; Escape goes back to the action menu; Ctrl+Delete deletes the
// chosen item, account, member or bill of material.
#include "masters/FrmSetup.h"

#include "common/ClassPop.h"
#include "common/MasterDeletes.h"
#include "core/App.h"
#include "platform/DbTransaction.h"
#include "platform/KeyCodes.h"

namespace {

const QString kGroupWise = QStringLiteral("GROUP wise>>");
const QString kAgentWise = QStringLiteral("AGENT wise>>");
const QString kCategoryWise = QStringLiteral("CATEGORY wise>>");

} // namespace

void FrmSetup::LstPop_DblClick()
{
    guarded([this] { pick(); });
}

void FrmSetup::LstPop_KeyDown(int keyCode, int shift)
{
    guarded([&] {
        if (keyCode == KeyCodes::vbKeyEscape)
            escapeFromPop();
        else if (keyCode == KeyCodes::vbKeyDelete && shift == KeyCodes::vbCtrlMask)
            deleteChosen();
        else if (keyCode == KeyCodes::vbKeyReturn && LstPop.HasChoice())
            pick();
    });
}

void FrmSetup::pick()
{
    if (!LstPop.HasChoice())
        return;
    UnloadCmdAbove(0);
    const qint32 key = LstPop.Data();
    const QString text = LstPop.Text();
    if (PopListsSetup) {
        // A main-menu command: its own dispatcher checks the user's right to view it.
        RunMenuCommand(QString::number(key));
        return;
    }
    if (!Permits(Right::View)) {
        m_app.ui.Message(QStringLiteral("No Permission to View."), Ui::Icon::Critical);
        return;
    }
    TxtFind.Text = text;
    // A record opens for editing, back to the pop-up afterwards (unless it was opened for
    // another window, which it goes back to).
    if (RecordOrigin == Origin::List)
        RecordOrigin = Origin::Pop;
    Mode = PageMode::Edit;
    Page = PageKind::Master;
    const MasterRoutines& r = Routines;
    PopAfter after = PopAfter::Hide;
    if (Tag == u"LedgerAccounts") {
        after = pickLedgerAccount(key, text);
    } else if (Tag == u"AddressBook") {
        routine(r.AddBook_Display, key, key != 0 ? QString() : text.trimmed(), QDate(), QDate());
        RecordOrigin = Origin::Pop;
    } else if (Tag == u"Reference") {
        routine(r.Ref_Display, key, text, QString(), false);
    } else if (Tag == u"ConfigBillSundry") {
        routine(r.BillSundryConfig_Display, key, text, false);
    } else if (Tag == u"BillSundry") {
        routine(r.BillSundry_Display, key, text, false);
    } else if (Tag == u"STForm") {
        STForm_Display(key, text, false);
    } else if (Tag == u"AccountsGroup") {
        AcctGroup_Display(key, text, false);
    } else if (Tag == u"Narration") {
        Narration_Display(key, text, 0, false);
    } else if (Tag == u"UnitConversion") {
        UnitConversion_Display(key, text, false);
    } else if (Tag == u"RateNDiscount") {
        routine(r.RateNDiscount_Display, key, text, false);
    } else if (Tag == u"BOM") {
        routine(r.BOM_Display, key, text, false);
    } else if (Tag == u"ChequeMargin") {
        Cheque_Display(key, text);
    } else if (Tag == u"DisplayInBook") {
        InitDspInBook(text, key);
    } else if (Tag == u"COUPONS") {
        routine(r.Coupons_Display, key, false);
    } else if (Tag == u"StockItems") {
        after = pickStockItem(key, text);
    } else if (Tag == u"Configure") {
        if (RefKind == u"-513")
            routine(r.Ref_Display, key, text, QString(), false);
        else if (lblPopCap.Caption.contains(QStringLiteral("Printing"), Qt::CaseInsensitive))
            routine(r.Printing_Init, text);
    }
    if (after == PopAfter::Hide)
        FramePop.Visible = false;
}

FrmSetup::PopAfter FrmSetup::pickLedgerAccount(qint32 key, const QString& text)
{
    const QString entry = text.trimmed();
    if (entry == kGroupWise || entry == kAgentWise) {
        ClassPop pop(m_app);
        if (entry == kGroupWise) {
            PopSubList = SubList::Group;
            pop.PopGroups(LstPop, 0);
        } else {
            PopSubList = SubList::Agent;
            pop.PopAgents(LstPop);
        }
        return PopAfter::Stay;
    }
    if (PopSubList == SubList::Agent || PopSubList == SubList::Group) {
        routine(Routines.Account_Disp, key, text, false, PopSubList == SubList::Group, PopSubList == SubList::Agent);
        return PopAfter::Leave;
    }
    routine(Routines.Account_Disp, key, text, false, false, false);
    return PopAfter::Hide;
}

FrmSetup::PopAfter FrmSetup::pickStockItem(qint32 key, const QString& text)
{
    if (MSFList.grid.Rows() > 0)
        MSFList.grid.setRowData(0, 0);
    const QString entry = text.trimmed();
    if (entry == kGroupWise || entry == kCategoryWise) {
        const bool groups = entry == kGroupWise;
        PopSubList = groups ? SubList::Group : SubList::Category;
        const QString kind = groups ? QStringLiteral("Stock Groups") : QStringLiteral("Stock Category");
        ClassPop(m_app).PopReference(LstPop, kind);
        return PopAfter::Stay;
    }
    if (PopSubList == SubList::Group || PopSubList == SubList::Category) {
        routine(Routines.Item_Display, key, text, false, qint16(PopSubList == SubList::Group ? 1 : 2));
        return PopAfter::Leave;
    }
    routine(Routines.Item_Display, key, text, false, qint16(0));
    return PopAfter::Hide;
}

void FrmSetup::escapeFromPop()
{
    if (Caption().contains(QStringLiteral("Master Setup"), Qt::CaseInsensitive) || Tag == u"DisplayInBook") {
        CloseWindow();
        return;
    }
    const int opener = LastAction;
    ReturnToMenu(Caption());
    focusMenuButton([&](const ActionButton& b) { return b.Name() == cmdMenuName(opener); }, true);
    FramePop.Visible = false;
}

void FrmSetup::deleteChosen()
{
    // Only a record can be deleted: the entries that open lists carry no record's key.
    if (!LstPop.HasChoice() || LstPop.Data() <= 0) {
        m_app.ui.Beep();
        return;
    }
    const int chosen = LstPop.ListIndex;
    const qint32 key = LstPop.Data();
    const QString text = LstPop.Text();
    bool deleted = false;
    const QString kind = Tag.toUpper();
    if (kind == u"STOCKITEMS") {
        deleted = Modulemetro::DeleteItems(m_app, key, text, QString());
    } else if (kind == u"LEDGERACCOUNTS") {
        deleted = Modulemetro::DeleteAccount(m_app, key, text);
    } else if (kind == u"ADDRESSBOOK") {
        deleted = deleteMember(key);
    } else if (kind == u"BOM") {
        deleted = CheckRight(Right::Delete, QStringLiteral("Permission Denied!"), QStringLiteral("Permission"))
            && routine(Routines.BOM_Delete, key, text);
    }
    if (deleted)
        LstPop.RemoveItem(chosen);
}

bool FrmSetup::deleteMember(qint32 key)
{
    if (!CheckRight(Right::Delete, QStringLiteral("Permission Denied!"), QStringLiteral("Permission")))
        return false;
    const Db& db = m_app.session.CompanyConnection;
    const QString used = QStringLiteral("SELECT 1 FROM Vouchers WHERE AddID = ?");
    const QString inUse = QStringLiteral("Active ") + Caption() + QStringLiteral(" couldn't be deleted!");
    if (db.exists(used, {key})) {
        m_app.ui.Message(inUse, Ui::Icon::Information);
        return false;
    }
    if (!m_app.ui.AskYesNo(QStringLiteral("Are you sure to delete?"), false))
        return false;
    {
        // A voucher saved for him while the question was open keeps him.
        DbTransaction work(db);
        if (db.exists(used, {key})) {
            work.rollback();
            m_app.ui.Message(inUse, Ui::Icon::Information);
            return false;
        }
        db.exec(QStringLiteral("DELETE FROM AddressBook WHERE AddID = ?"), {key});
        work.commit();
    }
    m_app.session.DataUpdated = true;
    return true;
}
