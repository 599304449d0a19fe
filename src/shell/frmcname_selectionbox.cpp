// The search box of the report selection frame: its keys, the type-ahead and live searches
// while the operator types, and the searches Enter runs when no entry begins with the text.
#include "shell/frmcname.h"

#include "common/ListSearch.h"
#include "core/App.h"
#include "platform/KeyCodes.h"
#include "shell/CommandTarget.h"
#include "shell/SelectionSearch.h"

namespace {

constexpr int kCtrl = KeyCodes::vbCtrlMask;
constexpr int kKeyUp = 38;
constexpr int kKeyDown = 40;
constexpr int kKeyM = KeyCodes::vbKeyLetter('M');
const QString kSetup = QStringLiteral("SETUP");
const QString kReportWindow = QStringLiteral("frmBookAcct");

// The selections whose Enter searches the items, the reports of items, bill references and
// members.
const QList<qint32> kItemLists = {36, 47, 110, 159, 161, 163, 2083};
const QList<qint32> kItemReports = {2052, 2121, 2123, 2125, 2142, 2156, 2181};
constexpr qint32 kBillReferences = 2165;
const QList<qint32> kMembers = {2150, 2151};
constexpr qint32 kStockSummary = 36;
constexpr int kMinimumText = 3;

} // namespace

void frmcname::TxtLAcctSel_GotFocus()
{
    TxtLAcctSel.SelectAll();
    emit changed();
}

void frmcname::TxtLAcctSel_KeyPress(int& keyAscii)
{
    if (keyAscii == KeyCodes::vbKeyReturn || keyAscii == KeyCodes::vbKeyEscape)
        keyAscii = 0;
}

void frmcname::TxtLAcctSel_KeyDown(int& keyCode, int shift)
{
    if (keyCode == KeyCodes::vbKeyReturn) {
        if (LstSummery.Visible) {
            if (LstSummery.HasChoice())
                LstSummery_DblClick();
            else if (!TxtLAcctSel.Text.isEmpty())
                enterSearch();
        } else if (LstDetail.Visible) {
            LstDetail_KeyDown(keyCode, shift);
        }
    } else if (keyCode == kKeyUp || keyCode == kKeyDown) {
        moveChoice(keyCode);
        keyCode = 0;
    } else if (keyCode == KeyCodes::vbKeyDelete && shift == kCtrl) {
        if (TxtLAcctSel.Tag == kSetup)
            deleteChosenMaster();
    } else if (keyCode == KeyCodes::vbKeyEscape) {
        escapeSelection();
    } else if (keyCode == kKeyM && shift == kCtrl) {
        chooseMultiple();
    } else {
        PressKey(keyCode, shift);
    }
    emit changed();
}

void frmcname::moveChoice(int keyCode)
{
    ListBox* list = LstDetail.Visible ? &LstDetail : LstSummery.Visible ? &LstSummery : nullptr;
    if (!list)
        return;
    const int at = list->ListIndex;
    if (keyCode == kKeyUp && at > 0)
        list->ListIndex = at - 1;
    else if (keyCode == kKeyDown && at < list->ListCount() - 1)
        list->ListIndex = at + 1;
}

void frmcname::escapeSelection()
{
    bFromTask = false;
    if (!FrameMMenu.Tag.isEmpty()) {
        // Back from a master list to its master menu, on Display.
        FrameMMenu.Visible = true;
        m_frameSelAcct.Visible = false;
        setFocusedControl(cmdMMenuControl(2));
        return;
    }
    m_frameMenu.Visible = true;
    setFocusedControl(cmdMenuControl(m_frameSelAcct.Tag == u"5005.1" ? 0 : menuButtonLastUsed()));
    m_frameSelAcct.Visible = false;
}

void frmcname::chooseMultiple()
{
    const qint32 menuId = selectionMenuId();
    const bool offered = LstSummery.Tag.isEmpty() ? QList<qint32>{36, 47, 164, 2009}.contains(menuId)
                                                  : menuId == 38 && m_app.session.UseGodowns;
    if (!offered)
        return;
    LstDetail.Clear();
    for (int i = 0; i < LstSummery.ListCount(); ++i)
        LstDetail.AddItemWithData(LstSummery.List(i), LstSummery.ItemData(i));
    LstDetailSelected = QList<bool>(LstDetail.ListCount(), false);
    LstDetail.Visible = true;
    LstDetail.ZOrder();
    LstSummery.Visible = false;
}

void frmcname::TxtLAcctSel_KeyUp(int keyCode, int shift)
{
    (void)shift;
    if (keyCode == kKeyUp || keyCode == kKeyDown)
        return;
    if (keyCode != KeyCodes::vbKeyReturn && !liveSearch()) {
        emit changed();
        return;
    }
    typeAhead();
    emit changed();
}

bool frmcname::liveSearch()
{
    if (!LstSummery.Tag.isEmpty())
        return true;
    const Session& s = m_app.session;
    const QString& text = TxtLAcctSel.Text;
    const SelectionSearch search(s.CompanyConnection);
    // A failing search is passed over: the lists stay as far as they were filled.
    try {
        if (lblLedCap.Caption.contains(QStringLiteral("Accounts"), Qt::CaseInsensitive) && s.AcctSearch) {
            // A task's list of accounts stays as the task made it.
            if (bFromTask && taskDays() > 0)
                return false;
            LstSummery.Clear();
            LstDetail.Clear();
            LstDetailSelected.clear();
            for (const auto& [name, code] : search.accounts(text)) {
                LstSummery.AddItemWithData(name, code);
                LstDetail.AddItemWithData(name, code);
                LstDetailSelected << false;
            }
        } else if (lblLedCap.Caption.contains(QStringLiteral("Items"), Qt::CaseInsensitive)
                   && text.size() >= s.ItemSearchMinChars && !s.LargeItemSearch && s.ItemSearch) {
            LstSummery.Clear();
            for (const auto& [item, id] : search.itemsNamed(text, s.PopItemsByCode, true))
                LstSummery.AddItemWithData(item, id);
        }
    } catch (const DbError&) {
    }
    return true;
}

void frmcname::typeAhead()
{
    const QString& text = TxtLAcctSel.Text;
    if (LstDetail.Visible) {
        LstDetail.ListIndex = Modulemetro::FindInList(text, LstDetail.Items, false);
        if (LstDetail.ListIndex >= 0)
            LstDetail.TopIndex = LstDetail.ListIndex;
    } else if (text.isEmpty()) {
        if (LstSummery.ListCount() > 0)
            LstSummery.ListIndex = 0;
    } else {
        LstSummery.ListIndex = Modulemetro::FindInList(text, LstSummery.Items, false);
        if (LstSummery.ListIndex >= 0)
            LstSummery.TopIndex = LstSummery.ListIndex;
    }
}

void frmcname::enterSearch()
{
    const qint32 menuId = selectionMenuId();
    const QString& typed = TxtLAcctSel.Text;
    // A failing search is passed over: the lists stay as far as they were filled.
    try {
        if (kItemLists.contains(menuId))
            searchItemList(typed, menuId);
        else if (kItemReports.contains(menuId))
            searchItemReport(typed);
        else if (menuId == kBillReferences || kMembers.contains(menuId))
            searchReferencesOrMembers(typed, menuId);
    } catch (const DbError&) {
    }
}

void frmcname::searchItemList(const QString& typed, qint32 menuId)
{
    const Session& s = m_app.session;
    const SelectionSearch search(s.CompanyConnection);
    const QString text = typed.trimmed();
    if (!s.LargeItemSearch) {
        // Every item is listed already: only a barcode can still name one.
        if (!s.BarcodeInVouch)
            return;
        const SelectionSearch::Rows hit = search.itemsByBarcode(text, false);
        if (!hit.isEmpty())
            openBarcodeHit(hit.first().first, hit.first().second, menuId);
        return;
    }
    if (typed.size() < s.ItemSearchMinChars)
        return;
    clearSearchLists();
    SelectionSearch::Rows rows = s.PopItemsByCode ? search.itemsCoded(text) : search.itemsNamed(text, false, true);
    if (rows.isEmpty() && s.BarcodeInVouch) {
        rows = search.itemsByBarcode(text, s.UniqueBarcode);
        if (rows.size() == 1 && openBarcodeHit(rows.first().first, rows.first().second, menuId))
            return;
    } else if (rows.isEmpty()) {
        m_app.ui.Beep();
    }
    fillSearchRows(rows, true);
}

void frmcname::searchItemReport(const QString& typed)
{
    const Session& s = m_app.session;
    if (typed.size() < s.ItemSearchMinChars)
        return;
    const SelectionSearch search(s.CompanyConnection);
    const QString text = typed.trimmed();
    clearSearchLists();
    // The name is searched; the code is shown where the company lists items by code.
    SelectionSearch::Rows rows = search.itemsNamed(text, s.PopItemsByCode, false);
    if (rows.isEmpty()) {
        if (s.BarcodeInVouch)
            rows = search.itemsByBarcode(text, false);
        else
            m_app.ui.Beep();
    }
    fillSearchRows(rows, true);
}

void frmcname::searchReferencesOrMembers(const QString& typed, qint32 menuId)
{
    const SelectionSearch search(m_app.session.CompanyConnection);
    const QString text = typed.trimmed();
    if (typed.size() < kMinimumText) {
        if (menuId == kBillReferences)
            m_app.ui.Beep();
        return;
    }
    clearSearchLists();
    // A text that starts with a number is a mobile number.
    fillSearchRows(menuId == kBillReferences ? search.billReferences(text) : search.members(text, MenuButton::TagNumber(typed) > 0),
                   false);
}

void frmcname::clearSearchLists()
{
    LstSummery.Clear();
    LstDetail.Clear();
    LstDetailSelected.clear();
}

void frmcname::fillSearchRows(const QList<std::pair<QString, qint32>>& rows, bool detailToo)
{
    for (const auto& [text, key] : rows) {
        LstSummery.AddItemWithData(text, key);
        if (detailToo) {
            LstDetail.AddItemWithData(text, key);
            LstDetailSelected << false;
        }
    }
}

bool frmcname::openBarcodeHit(const QString& item, qint32 itemId, qint32 menuId)
{
    if (menuId == kStockSummary) {
        openStockSummary(itemId);
        return true;
    }
    if (TxtLAcctSel.Tag == kSetup) {
        OpenSelectedMaster(item, itemId);
        return true;
    }
    return false;
}

void frmcname::openStockSummary(qint32 itemId)
{
    const Session& s = m_app.session;
    lSelIDs = {itemId};
    FormModel* report = m_app.forms.isRegistered(kReportWindow) ? m_app.forms.load(kReportWindow) : nullptr;
    auto* target = dynamic_cast<CommandTarget*>(report);
    if (!target) {
        tellNotAvailable(QStringLiteral("The stock summary"));
        return;
    }
    BusyPointer busy(m_app.ui);
    target->runCommand(QStringLiteral("StockSummaryGrp"),
                       {0, true, QString(), s.RepDateFrom, s.RepDateTo, QVariant::fromValue(lSelIDs), QString(), false,
                        QString()});
    report->HelpContextID = TxtLAcctSelHelpContextID;
}
