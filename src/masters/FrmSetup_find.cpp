// The pop-up's find box: the arrows move through the list, typing jumps to the first entry
// that begins with the text, and for stock items and ledger accounts the list is refilled
// with a search as the user types or on Enter (items also by barcode).
#include "masters/FrmSetup.h"

#include "common/ClassPop.h"
#include "common/LikePattern.h"
#include "common/ListSearch.h"
#include "core/App.h"
#include "platform/DbError.h"
#include "platform/KeyCodes.h"

void FrmSetup::TxtFind_GotFocus()
{
    txtEditI.Visible = false;
    TxtFind.SelectAll();
    emit changed();
}

void FrmSetup::TxtFind_KeyDown(int& keyCode, int shift)
{
    try {
        switch (keyCode) {
        case 38:
            if (LstPop.ListIndex >= 1)
                --LstPop.ListIndex;
            keyCode = 0;
            break;
        case 40:
            if (LstPop.ListIndex < LstPop.ListCount() - 1)
                ++LstPop.ListIndex;
            keyCode = 0;
            break;
        case KeyCodes::vbKeyDelete:
            if (shift == KeyCodes::vbCtrlMask && LstPop.HasChoice())
                deleteChosen();
            break;
        case KeyCodes::vbKeyEscape:
            escapeFromPop();
            break;
        case KeyCodes::vbKeyReturn:
            findOnEnter();
            break;
        default:
            break;
        }
    } catch (const DbError& e) {
        m_app.ui.Message(e.text(), Ui::Icon::None);
    } catch (const RoutineMissing&) {
        m_app.ui.Message(QStringLiteral("Not available yet."), Ui::Icon::Information, Caption());
    }
    emit changed();
}

void FrmSetup::findOnEnter()
{
    if (LstPop.HasChoice()) {
        pick();
        return;
    }
    if (PopSubList != SubList::None || Caption().toUpper() != u"STOCK ITEMS")
        return;
    const Session& s = m_app.session;
    const QString text = TxtFind.Text.trimmed();
    if (TxtFind.Text.size() >= s.ItemSearchMinChars && s.LargeItemSearch) {
        searchItems(text);
        return;
    }
    if (s.BarcodeInVouch)
        openByBarcode(text);
}

void FrmSetup::searchItems(const QString& text)
{
    const Session& s = m_app.session;
    const Db& db = s.CompanyConnection;
    LstPop.Clear();
    const QString shown = s.PopItemsByCode ? QStringLiteral("ItemCode") : QStringLiteral("Items");
    DbQuery hits = db.query(QStringLiteral("SELECT ItemID, %1 FROM Items WHERE Items LIKE ?%2 ORDER BY Items")
                                .arg(shown, LikePattern::escapeClause()),
                            {LikePattern::contains(text)});
    int found = 0;
    while (hits.next()) {
        LstPop.AddItemWithData(hits.text(1), hits.value(0).toInt());
        ++found;
    }
    if (found > 0)
        return;
    if (!s.BarcodeInVouch) {
        m_app.ui.Beep();
        return;
    }
    // One barcode names one item, which opens; a barcode several items share lists them.
    DbQuery barcode = db.query(
        QStringLiteral("SELECT ItemID, Items, ItemCode FROM Items WHERE Barcode = ? ORDER BY Items"), {text});
    QList<std::tuple<qint32, QString, QString>> items;
    while (barcode.next())
        items.append({barcode.value(0).toInt(), barcode.text(1), barcode.text(2)});
    if (items.size() == 1) {
        const auto& [id, name, code] = items.front();
        (void)name;
        Mode = PageMode::Edit;
        Page = PageKind::Master;
        routine(Routines.Item_Display, id, code, false, qint16(0));
        FramePop.Visible = false;
        return;
    }
    for (const auto& [id, name, code] : items) {
        (void)code;
        LstPop.AddItemWithData(name, id);
    }
}

bool FrmSetup::openByBarcode(const QString& text)
{
    DbQuery q = m_app.session.CompanyConnection.query(
        QStringLiteral("SELECT ItemID, ItemCode FROM Items WHERE Barcode = ? ORDER BY ItemID"), {text});
    if (!q.next())
        return false;
    const qint32 id = q.value(0).toInt();
    const QString code = q.text(1);
    q.finish();
    Mode = PageMode::Edit;
    Page = PageKind::Master;
    routine(Routines.Item_Display, id, code, false, qint16(0));
    FramePop.Visible = false;
    return true;
}

void FrmSetup::TxtFind_KeyUp(int keyCode, int shift)
{
    (void)shift;
    if (keyCode == KeyCodes::vbKeyReturn || keyCode == 38 || keyCode == 40)
        return;
    try {
        findAsYouType();
    } catch (const DbError&) {
        // Typing goes on; the list stays as it was.
    }
    const QString text = TxtFind.Text;
    if (text.isEmpty()) {
        if (LstPop.ListCount() > 0)
            LstPop.ListIndex = 0;
    } else {
        LstPop.ListIndex = Modulemetro::FindInList(text, LstPop.Items, false);
        if (LstPop.ListIndex >= 0)
            LstPop.TopIndex = LstPop.ListIndex;
    }
    emit changed();
}

void FrmSetup::findAsYouType()
{
    if (PopSubList != SubList::None)
        return;
    const Session& s = m_app.session;
    const QString text = TxtFind.Text;
    const QString caption = Caption().toUpper();
    if (caption == u"STOCK ITEMS") {
        if (text.size() >= s.ItemSearchMinChars && !s.LargeItemSearch && s.ItemSearch)
            ClassPop(m_app).PopItemsSearch(text, LstPop);
    } else if (caption == u"LEDGER ACCOUNTS") {
        if (text.size() >= 2 && s.AcctSearch) {
            DbQuery q = s.CompanyConnection.query(
                QStringLiteral("SELECT Acct_Code, Acct_Name FROM Accounts WHERE Acct_Name LIKE ?%1 ORDER BY Acct_Name")
                    .arg(LikePattern::escapeClause()),
                {LikePattern::contains(text)});
            LstPop.Clear();
            while (q.next())
                LstPop.AddItemWithData(q.text(1), q.value(0).toInt());
        }
    }
}
