// The lists of the report selection frame: their keys, the report dispatcher that runs the
// chosen entry (or opens its second level, or its master), and the delete of a master.
#include "shell/frmcname.h"

#include "common/ClassPop.h"
#include "core/App.h"
#include "platform/KeyCodes.h"
#include "shell/SelectionListFill.h"
#include "shell/SelectionSearch.h"

#include <optional>

namespace {

constexpr int kCtrl = KeyCodes::vbCtrlMask;
constexpr int kKeyM = KeyCodes::vbKeyLetter('M');
const QString kSetup = QStringLiteral("SETUP");

// The kind of second-level choice a level stands for.
quint8 choiceKindOf(const QString& level)
{
    if (level == u"GROUP wise>>")
        return 2;
    if (level == u"CATEGORY wise>>")
        return 3;
    if (level == u"ARTICLE wise>>")
        return 4;
    return 0;
}

// A whole number in a Tag; nullopt for any other text.
std::optional<qint32> wholeNumber(const QString& tag)
{
    bool ok = false;
    const qint32 n = tag.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

} // namespace

void frmcname::LstSummery_Click()
{
    closeEmptyQueryFrame();
}

void frmcname::LstSummery_GotFocus()
{
    closeEmptyQueryFrame();
}

void frmcname::LstSummery_DblClick()
{
    if (!LstSummery.HasChoice())
        return;
    const QString text = LstSummery.Text();
    const qint32 key = LstSummery.Data();
    TxtLAcctSel.Text = text;
    if (TxtLAcctSel.Tag == kSetup) {
        OpenSelectedMaster(text, key);
        emit changed();
        return;
    }
    const QString picked = text.trimmed();
    try {
        QString caption = lblLedCap.Caption;
        ClassPop pop(m_app);
        SelectionListFill fill(m_app.session, pop);
        if (fill.fillSecondLevel(picked, LstSummery, caption)) {
            lblLedCap.Caption = caption;
            LstSummery.Tag = picked;
            lSelIDs.clear();
            TxtLAcctSel.Text.clear();
            setFocusedControl(TxtLAcctSel.Name());
            emit changed();
            return;
        }
    } catch (const DbError& e) {
        m_app.ui.Message(e.message());
        emit changed();
        return;
    }

    const qint32 menuId = selectionMenuId();
    SelectionPick pick;
    pick.menuId = menuId;
    pick.text = text;
    pick.key = key;
    pick.level = LstSummery.Tag;
    if (picked == u"ItemCode Series>>") {
        const std::optional<QString> series = m_app.ui.InputText(QStringLiteral("Enter ItemCode Series No."));
        if (!series)
            return;
        pick.itemCodeSeries = *series;
    }
    // The party lists of the bill sundry reports bring the bill sundries back first.
    const int sundries = lstSummery2.ListCount();
    if (((menuId == 49 || menuId == 50) && sundries >= 2) || (menuId == 2025 && sundries > 1)) {
        lstSummery2.Move(LstSummery.Left, LstSummery.Top, LstSummery.Width, LstSummery.Height);
        lstSummery2.ZOrder();
        lstSummery2.Visible = true;
        setFocusedControl(lstSummery2.Name());
        LstSummery.Visible = false;
        emit changed();
        return;
    }
    if (menuId == 5005 && m_frameSelAcct.Tag.trimmed() == u"5005") {
        pick.userField = m_userFields.value(key);
        m_frameSelAcct.Tag = QStringLiteral("5005.1");
    }
    if (menuId == 2052 && picked == u"Custom Query") {
        ShowQueryFrame();
        emit changed();
        return;
    }
    SelIGCType = choiceKindOf(pick.level);
    pick.SelIGCType = SelIGCType;
    // At the first level the entry chosen is the one row; a second level keeps the rows the
    // first level chose.
    if (pick.level.isEmpty())
        lSelIDs = key != 0 ? QList<qint32>{key} : QList<qint32>{};
    runSelectionReport(pick);
}

void frmcname::runSelectionReport(SelectionPick pick)
{
    pick.lSelIDs = lSelIDs;
    pick.helpContextID = TxtLAcctSelHelpContextID;
    if (!RunSelectionReport) {
        tellNotAvailable(QStringLiteral("This report"));
        return;
    }
    try {
        BusyPointer busy(m_app.ui);
        RunSelectionReport(pick);
    } catch (const DbError& e) {
        m_app.ui.Message(e.message());
    }
    emit changed();
}

void frmcname::LstSummery_KeyDown(int keyCode, int shift)
{
    if (keyCode == KeyCodes::vbKeyReturn) {
        if (LstSummery.HasChoice())
            LstSummery_DblClick();
    } else if (keyCode == KeyCodes::vbKeyEscape || (keyCode == kKeyM && shift == kCtrl)) {
        TxtLAcctSel_KeyDown(keyCode, shift);
    } else if (keyCode == KeyCodes::vbKeyDelete && shift == kCtrl) {
        if (TxtLAcctSel.Tag == kSetup)
            deleteChosenMaster();
    }
}

void frmcname::lstSummery2_KeyDown(int keyCode, int shift)
{
    (void)shift;
    if (keyCode == KeyCodes::vbKeyEscape) {
        LstSummery.Visible = true;
        setFocusedControl(LstSummery.Name());
        lstSummery2.Visible = false;
        emit changed();
    } else if (keyCode == KeyCodes::vbKeyReturn) {
        lstSummery2_DblClick();
    }
}

void frmcname::LstDetail_KeyDown(int keyCode, int shift)
{
    if (keyCode == KeyCodes::vbKeyEscape) {
        TxtLAcctSel_KeyDown(keyCode, shift);
        return;
    }
    if (keyCode != KeyCodes::vbKeyReturn)
        return;
    const qint32 menuId = selectionMenuId();
    QList<qint32> marked;
    QStringList markedTexts;
    for (int i = 0; i < LstDetail.ListCount(); ++i) {
        if (!LstDetailSelected.value(i))
            continue;
        marked << LstDetail.ItemData(i);
        markedTexts << LstDetail.List(i);
    }
    const Session& s = m_app.session;
    try {
        if (menuId == 2009)
            marked = SelectionSearch(s.CompanyConnection).itemsOfArticles(markedTexts);
    } catch (const DbError& e) {
        m_app.ui.Message(e.message());
        return;
    }
    SelectionPick pick;
    pick.menuId = menuId;
    pick.multiple = true;
    pick.level = LstSummery.Tag;
    switch (menuId) {
    case 36:
    case 2009:
        // Nothing marked is nothing to sum, nor to ask the godowns for.
        if (marked.isEmpty()) {
            m_app.ui.Beep();
            return;
        }
        lSelIDs = marked;
        if (lblLedCap.Caption.contains(QStringLiteral("Items"), Qt::CaseInsensitive) && s.UseGodowns) {
            // The godowns to sum the marked items over are asked for next (a quiet list).
            ClassPop(m_app).PopReference(LstSummery, QStringLiteral("Godown"), 0, false);
            LstSummery.Tag = markedTexts.value(0);
            LstSummery.Visible = true;
            LstDetail.Visible = false;
            TxtLAcctSel.Text.clear();
            setFocusedControl(TxtLAcctSel.Name());
            emit changed();
            return;
        }
        break;
    case 38:
        if (marked.isEmpty()) {
            m_app.ui.Beep();
            return;
        }
        lSelIDs = marked;
        break;
    case 42:
    case 164:
        lSelIDs = marked;
        break;
    default:
        return;
    }
    runSelectionReport(pick);
}

void frmcname::deleteChosenMaster()
{
    if (!LstSummery.HasChoice()) {
        m_app.ui.Beep();
        return;
    }
    const std::optional<qint32> master = wholeNumber(FrameMMenu.Tag);
    if (!master || (*master != 108 && *master != 110))
        return;
    // Only a row that shows an account or an item is deleted as one: the fixed entries and
    // the groups and categories of a second level name none.
    const qint32 key = LstSummery.Data();
    const QString level = LstSummery.Tag;
    const bool record = key > 0 && (level.isEmpty() || (*master == 108 && level == u"AGENT wise>>"));
    if (!record) {
        m_app.ui.Beep();
        return;
    }
    const int row = LstSummery.ListIndex;
    const QString name = LstSummery.Text();
    bool deleted = false;
    try {
        if (*master == 108) {
            if (!DeleteAccount) {
                tellNotAvailable(QStringLiteral("Deleting accounts"));
                return;
            }
            deleted = DeleteAccount(key, name);
        } else {
            if (!DeleteItems) {
                tellNotAvailable(QStringLiteral("Deleting items"));
                return;
            }
            deleted = DeleteItems(key, name, QString());
        }
    } catch (const DbError& e) {
        m_app.ui.Message(e.message());
    }
    if (deleted)
        LstSummery.RemoveItem(row);
    emit changed();
}
