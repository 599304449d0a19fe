// What typing does in a master page's field: the characters each field takes, and the
// look-up list kept in step with the text.
#include "masters/FrmSetup.h"

#include "common/ClassPop.h"
#include "common/ListSearch.h"
#include "core/App.h"
#include "platform/Db.h"
#include "platform/KeyCodes.h"

namespace {

// Identifier fields, by their caption without spaces, ":" and "*": every letter a capital.
bool isIdentifierCaption(QString caption)
{
    caption.remove(u' ').remove(u':').remove(u'*');
    static const QStringList ids{"PAN", "GSTIN", "GSTIN/CEN", "E-Com.GSTIN", "TIN", "CSTNo.", "ExciseNo."};
    return ids.contains(caption);
}

int upper(int c)
{
    return c > 0 ? int(QChar(c).toUpper().unicode()) : c;
}

} // namespace

void FrmSetup::TxtSet_KeyPress(int index, int& keyAscii)
{
    FieldBox& field = txtSet(index);
    bool wordStartsOnly = true;
    if (keyAscii == KeyCodes::vbKeyBack) {
        if (field.SelStart != 0)
            return;
        keyAscii = 0;
    } else if (keyAscii == KeyCodes::vbKeyReturn || keyAscii == 10) {
        const bool singleLine = index == 1 || TxtSet.size() < 2 || field.Height == TxtSet[1].Height;
        if (singleLine || iKeyDownCode != 0) {
            keyAscii = 0;
            return;
        }
        if (Caption().contains(u"Change Period") || Caption().contains(u"Date", Qt::CaseInsensitive))
            keyAscii = 0;
        wordStartsOnly = false;  // a line break goes on at the capitals
    }
    const bool labelled = index < int(Lbl.size());
    const QString caption = labelled ? Lbl[size_t(index)].Caption : QString();
    if (wordStartsOnly && labelled && isIdentifierCaption(caption)) {
        keyAscii = upper(keyAscii);
        return;
    }
    const QString lower = caption.toLower();
    if (labelled && lower != u"e-mail :" && lower != u"remark :") {
        const int caret = field.SelStart;
        const QString before = field.Text.left(caret).trimmed();
        if (caret == 0 || before.size() == caret - 1)
            keyAscii = upper(keyAscii);
        if (index == ItemTypeFieldIndex && Tag == u"StockItems") {
            if (keyAscii == 'S')
                field.Text = QStringLiteral("SERVICES");
            else if (keyAscii == 'G')
                field.Text = QStringLiteral("GOODS");
            keyAscii = 0;
        }
    }
    if (!Cmd.empty())
        Cmd.front().Enabled = true;
}

void FrmSetup::TxtSet_KeyUp(int index, int keyCode, int shift)
{
    (void)shift;
    if (keyCode == 38 || keyCode == 40)
        return;
    guarded([&] {
        const QString text = txtSet(index).Text;
        if (LstSorted.Visible) {
            if (LstSorted.ListCount() == 0 || LstSorted.ListIndex == LstSorted.ListCount() - 1)
                return;
            ++LstSorted.ListIndex;
            LstSorted.ListIndex = Modulemetro::FindInList(text, LstSorted.Items, false);
            return;
        }
        const int k = listOf(index);
        if (k < 0 || !saveMode())
            return;
        ListBox& list = lst(k);
        list.Visible = true;
        const Session& s = m_app.session;
        const bool searchable = text.size() >= s.ItemSearchMinChars;
        const QString caption = index < int(Lbl.size()) ? Lbl[size_t(index)].Caption : QString();
        if (Tag == u"BOM" && caption == u"Item:") {
            if (searchable && !s.LargeItemSearch && s.ItemSearch)
                ClassPop(m_app).PopItemsSearch(text, list);
        } else if (Tag == u"StockItems" && searchable) {
            const QString name = FieldLinks.value(index);
            const Db& db = s.CompanyConnection;
            // The typed text is a bound value: nothing in it needs quoting.
            const QString like = u'%' + text.trimmed() + u'%';
            if (name == u"AltItemID") {
                list.Clear();
                DbQuery& q = s.PopItemsByCode
                    ? db.reusedQuery(QStringLiteral("SELECT ItemID, ItemCode FROM Items WHERE ItemCode LIKE ? "
                                                    "ORDER BY ItemCode"),
                                     {like})
                    : db.reusedQuery(QStringLiteral("SELECT ItemID, Items FROM Items WHERE Items LIKE ? ORDER BY Items"),
                                     {like});
                while (q.next())
                    list.AddItemWithData(q.text(1), q.value(0).toInt());
                q.finish();
            } else if (name == u"Article" && bArticleField) {
                list.Clear();
                DbQuery& q = db.reusedQuery(
                    QStringLiteral("SELECT DISTINCT Article FROM Items WHERE Article LIKE ? ORDER BY Article"), {like});
                while (q.next())
                    list.AddItem(q.text(0));
                q.finish();
            }
        }
        if (list.ListCount() > 0)
            list.ListIndex = Modulemetro::FindInList(text, list.Items, false);
    });
}
