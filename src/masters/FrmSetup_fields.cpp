// The field form of a master page: keys of the entry fields, moving between fields, what a
// field does as it gets the focus, changes and is double-clicked.
#include "masters/FrmSetup.h"

#include "common/ClassPop.h"
#include "common/ListSearch.h"
#include "common/NumberFormat.h"
#include "common/QuickAddMaster.h"
#include "core/App.h"
#include "platform/KeyCodes.h"

namespace {

// A field is multi-line when it is taller than this, in twips.
constexpr int kSingleLineHeight = 400;

// The index inside "TxtSet(3)" for the array `array`; -1 for another name.
int indexIn(const QString& name, const QString& array)
{
    if (!name.startsWith(array + u'(') || !name.endsWith(u')'))
        return -1;
    bool ok = false;
    const int index = name.mid(array.size() + 1, name.size() - array.size() - 2).toInt(&ok);
    return ok ? index : -1;
}

} // namespace

CheckField& FrmSetup::chk(int index)
{
    while (int(Chk.size()) <= index)
        Chk.emplace_back(QStringLiteral("Chk(%1)").arg(Chk.size()), this);
    return Chk[size_t(index)];
}

bool FrmSetup::saveMode() const { return !Cmd.empty() && Cmd.front().Action == Command::Save; }

bool FrmSetup::isMultiLine(int index) const
{
    return index >= 0 && index < int(TxtSet.size()) && TxtSet[size_t(index)].Height > kSingleLineHeight;
}

int FrmSetup::listOf(int index) const
{
    if (index < 0 || index >= int(Lbl.size()))
        return -1;
    const QString tag = Lbl[size_t(index)].Tag;
    if (tag.isEmpty() || tag == u"date")
        return -1;
    // A tag that is not a number names list 0.
    return qMax(0, tag.toInt());
}

void FrmSetup::fieldFocusMoved(const QString& left, const QString& entered)
{
    // A field whose entering never ran (the focus passed through it) is not left either.
    if (!left.isEmpty() && left == m_fieldEntered) {
        m_fieldEntered.clear();
        if (const int i = indexIn(left, QStringLiteral("TxtSet")); i >= 0)
            TxtSet_LostFocus(i);
        else if (const int c = indexIn(left, QStringLiteral("Chk")); c >= 0)
            Chk_LostFocus(c);
        else if (const int s = indexIn(left, QStringLiteral("TxtSub")); s >= 0)
            TxtSub_LostFocus(s);
        if (focusedControl() != entered)
            return;
    }
    m_fieldEntered = entered;
    if (const int i = indexIn(entered, QStringLiteral("TxtSet")); i >= 0)
        TxtSet_GotFocus(i);
    else if (const int c = indexIn(entered, QStringLiteral("Chk")); c >= 0)
        Chk_GotFocus(c);
    else if (const int s = indexIn(entered, QStringLiteral("TxtSub")); s >= 0)
        TxtSub_GotFocus(s);
    else
        m_fieldEntered.clear();
}

void FrmSetup::TxtSet_KeyDown(int index, int& keyCode, int shift)
{
    guarded([&] {
        iKeyDownCode = 0;
        FieldBox& field = txtSet(index);
        const int k = listOf(index);
        ListBox* list = k >= 0 && k < int(Lst.size()) ? &Lst[size_t(k)] : nullptr;
        switch (keyCode) {
        case KeyCodes::vbKeyReturn:
            enterInField(index, keyCode, shift);
            return;
        case KeyCodes::vbKeyBack:
            if (field.SelStart != 0 || index <= 0)
                return;
            keyCode = 0;
            if (Tag.contains(u"LedgerAccounts", Qt::CaseInsensitive) && index == 3) {
                if (FrameGST.Visible && !TxtGST.empty())
                    TxtGST.front().SetFocus();
                else
                    txtSet(2).SetFocus();
            } else {
                FocusNextField(index, true);
            }
            return;
        case KeyCodes::vbKeyEscape:
            keyCode = 0;
            escapeInField(shift);
            return;
        case 38:  // Up
        case 40: {  // Down
            const bool down = keyCode == 40;
            keyCode = 0;
            if (LstSorted.Visible) {
                if (down && LstSorted.ListIndex < LstSorted.ListCount() - 1)
                    ++LstSorted.ListIndex;
                else if (!down && LstSorted.ListIndex > 0)
                    --LstSorted.ListIndex;
                return;
            }
            if (down && Caption() == u"Configure")
                return;
            if (!list || !list->Visible)
                return;
            if (down && list->ListIndex < list->ListCount() - 1)
                ++list->ListIndex;
            else if (!down && list->ListIndex > 0)
                --list->ListIndex;
            return;
        }
        case KeyCodes::vbKeyF(3):
            keyCode = 0;
            quickCreate(index);
            return;
        default:
            PressKey(keyCode, shift);
        }
    });
}

void FrmSetup::enterInField(int index, int& keyCode, int shift)
{
    FieldBox& field = txtSet(index);
    if (index == 1) {
        if (QString(field.Text).remove(QStringLiteral("\r\n")).trimmed().isEmpty()) {
            m_app.ui.Beep();
            field.Text.clear();
            keyCode = 0;
            return;
        }
    } else if (Caption().contains(u"Current Date", Qt::CaseInsensitive)) {
        setCurDate(field.Text.trimmed());
        CompanyInfoRefresh();
        return;
    }
    if (isMultiLine(index) && shift == KeyCodes::vbCtrlMask)
        return;
    iKeyDownCode = KeyCodes::vbKeyReturn;
    keyCode = 0;
    if (field.Locked) {
        FocusNextField(index, false);
        return;
    }
    if (ProcessFieldEntry(index))
        return;
    if (index >= int(Lbl.size())) {
        FocusNextField(index, false);
        return;
    }
    if (LstSorted.Visible) {
        LstSorted_DblClick();
        return;
    }
    const Label& label = Lbl[size_t(index)];
    const int k = listOf(index);
    ListBox* list = k >= 0 && k < int(Lst.size()) ? &Lst[size_t(k)] : nullptr;
    const bool required = label.Caption.contains(u'*');
    if (!list || !list->Visible) {
        if (required && field.Text.trimmed().isEmpty())
            m_app.ui.Beep();
        else
            FocusNextField(index, false);
        return;
    }
    if (list->HasChoice() && !label.Caption.contains(u'^')) {
        int j = k;
        Lst_DblClick(j);
        return;
    }
    const QString name = FieldLinks.value(index);
    const bool items = Tag == u"StockItems";
    if (required) {
        if (items && name == u"Article")
            FocusNextField(index, false);
        else if (items && name == u"HSN")
            createHSN(index, true, keyCode);
        else if (items)
            m_app.ui.Beep();
        else
            FocusNextField(index, false);
        return;
    }
    const Session& s = m_app.session;
    if (Tag == u"BOM" && label.Caption == u"Item:" && s.LargeItemSearch
        && field.Text.size() >= s.ItemSearchMinChars) {
        ClassPop(m_app).PopItemsSearch(field.Text, *list);
        return;
    }
    if (items && name == u"Article") {
        if (bArticleField)
            FocusNextField(index, false);
        else
            clearLookup(index, k);
        return;
    }
    if (items && label.Caption.left(3) == u"HSN") {
        createHSN(index, false, keyCode);
        return;
    }
    clearLookup(index, k);
}

void FrmSetup::clearLookup(int index, int list)
{
    FieldBox& field = txtSet(index);
    field.Tag.clear();
    field.Text.clear();
    lst(list).Visible = false;
    FocusNextField(index, false);
}

bool FrmSetup::createHSN(int index, bool required, int& keyCode)
{
    FieldBox& field = txtSet(index);
    const int k = listOf(index);
    QString code = field.Text;
    code.remove(u'\r').remove(u'\n').remove(u'\t');
    const auto refuse = [&] {
        if (required)
            FocusNextField(index, false);
        else
            clearLookup(index, k);
        return false;
    };
    if (code.isEmpty()) {
        if (required)
            m_app.ui.Beep();
        else
            clearLookup(index, k);
        return false;
    }
    field.Text = code;
    if (!m_app.ui.AskYesNo(QStringLiteral("HSN/SAC doesn't exist!\rDo you want to create HSN/SAC?"), true))
        return refuse();
    ListBox& list = lst(k);
    const qint32 key = Modulemetro::QuickAddMaster(m_app, QStringLiteral("HSN"), list, code);
    if (key <= 0)
        return refuse();
    const int at = list.IndexOfData(key);
    if (at >= 0) {
        list.ListIndex = at;
        field.Text = list.List(at);
        field.Tag = QString::number(key);
    }
    keyCode = 0;
    return true;
}

void FrmSetup::quickCreate(int index)
{
    QString kind;
    if (Tag == u"StockItems" && FieldCaptions.size() > 1) {
        static const QList<std::pair<QString, QString>> kinds{
            {QStringLiteral("UNITID"), QStringLiteral("Unit")},
            {QStringLiteral("PUNITID"), QStringLiteral("Unit")},
            {QStringLiteral("CATID"), QStringLiteral("Stock Category")},
            {QStringLiteral("GRID"), QStringLiteral("Stock Group")},
            {QStringLiteral("HSN"), QStringLiteral("HSN")},
            {QStringLiteral("COLORID"), QStringLiteral("Colour")},
            {QStringLiteral("ITEMSZ"), QStringLiteral("SIZE")}};
        const QString name = FieldLinks.value(index).toUpper();
        for (const auto& [link, k] : kinds)
            if (link == name)
                kind = k;
        if (kind.isEmpty())
            return;
    } else {
        kind = lbl(index).Caption;
    }
    const int k = qMax(0, listOf(index));
    ListBox& list = lst(k);
    const qint32 key = Modulemetro::QuickAddMaster(m_app, kind, list, txtSet(index).Text);
    if (key < 1)
        return;
    const int at = list.IndexOfData(key);
    if (at < 0)
        return;
    list.ListIndex = at;
    int j = k;
    Lst_DblClick(j);
}

void FrmSetup::escapeInField(int shift)
{
    if (Tag == u"date" || Tag == u"Features") {
        CloseWindow();
        return;
    }
    const QString page = Frame1.Tag.toLower();
    if (page == u"select" || page == u"additional info." || page == u"additional info. value") {
        returnToOptionsMenu(Caption());
        return;
    }
    if (page == u"reports") {
        InitSelPop(QStringLiteral("Printing"), false);
        Frame1.Visible = false;
        return;
    }
    for (ListBox& l : Lst)
        l.Visible = false;
    PressKey(KeyCodes::vbKeyEscape, shift);
}

void FrmSetup::returnToOptionsMenu(const QString& menu)
{
    const QString pageCaption = Frame1.Caption;
    InitSelect(menu, QString(), 0);
    for (size_t b = 0; b + 1 < cmdMenu.size(); ++b) {
        if (cmdMenu[b].Caption == pageCaption) {
            cmdMenu[b].SetFocus();
            break;
        }
    }
    Frame1.Visible = false;
}

void FrmSetup::FocusNextField(int& index, bool back)
{
    const int last = int(TxtSet.size()) - 1;
    const auto takes = [this](int j) {
        const FieldBox& f = TxtSet[size_t(j)];
        return f.Visible && f.Enabled;
    };
    int reached = last + 1;
    if (FieldOrder.size() <= 1) {
        if (!back) {
            for (int j = index + 1; j <= last; ++j)
                if (takes(j)) {
                    reached = j;
                    break;
                }
        } else if (index >= 1) {
            for (int j = index - 1; j >= 0; --j)
                if (takes(j)) {
                    reached = j;
                    break;
                }
            if (reached > last)
                return;  // nothing before it: the focus stays
        }
    } else if (!back) {
        const int from = index >= 0 && index < FieldOrder.size() ? FieldOrder[index] : index + 1;
        for (int j = from; j <= last; ++j)
            if (takes(j)) {
                reached = j;
                break;
            }
    } else {
        int target = index;
        for (int j = last; j >= 1; --j) {
            if (j >= FieldOrder.size() || FieldOrder[j] != target)
                continue;
            if (takes(j)) {
                reached = j;
                break;
            }
            index = --target;
        }
    }
    if (reached > 0 && reached <= last) {
        TxtSet[size_t(reached)].SetFocus();
        return;
    }
    if (reached == 0 && last >= 0 && takes(0))
        TxtSet[0].SetFocus();
    // On to the buttons.
    if (CmdF.size() >= 2 && CmdF.front().Enabled) {
        for (SubFrameButton& b : CmdF) {
            if (b.Visible && b.Enabled && b.Caption != u"&BillbyBill" && b.Caption != u"&Validate Online") {
                b.SetFocus();
                return;
            }
        }
        if (!Cmd.empty() && Cmd.front().Visible)
            Cmd.front().SetFocus();
        return;
    }
    if (!CmdF.empty() && CmdF.front().Visible && CmdF.front().Enabled)
        CmdF.front().SetFocus();
    else if (CMSF[0].Visible)
        CMSF[0].SetFocus();
    else if (!Cmd.empty() && Cmd.front().Visible)
        Cmd.front().SetFocus();
}

void FrmSetup::TxtSet_GotFocus(int index)
{
    guarded([&] {
        FieldBox& field = txtSet(index);
        field.SelectAll();
        if (!field.Locked)
            field.BackColor = Qt::white;
        txtEditI.Visible = false;
        LstSorted.Visible = false;
        const QString caption = Caption();
        const QString fieldCaption = index < int(Lbl.size()) ? Lbl[size_t(index)].Caption : QString();
        if (caption.contains(u"Bill of Material", Qt::CaseInsensitive)) {
            if (FramePic.Visible && fieldCaption == u"Item:") {
                FramePic.Tag.clear();
                if (ShowItemPicture)
                    ShowItemPicture(qMax(0, field.Tag.toInt()));
            }
        } else if (!caption.contains(u"Config", Qt::CaseInsensitive)) {
            Frame1.Enabled = true;
            FrameMSF.Visible = false;
            if (Tag.contains(u"LedgerAccounts", Qt::CaseInsensitive) && index == 13) {
                LstSorted.Visible = true;
                LstSorted.ListIndex = Modulemetro::FindInList(field.Text, LstSorted.Items, false);
            }
        }
        for (ListBox& l : lstGST)
            l.Visible = false;
        const bool account = Tag.contains(u"LedgerAccounts", Qt::CaseInsensitive);
        for (ListBox& l : Lst) {
            if (!l.Visible)
                continue;
            const int served = l.Tag.toInt();
            if (served == 4 || served == 7) {
                if (l.HasChoice())
                    txtSet(served).Text = l.Text();
                else if (account)
                    txtSet(served).Text = Modulemetro::Val(txtSet(served - 1).Text) != 0 ? QStringLiteral("Dr") : QString();
            }
            l.Visible = false;
        }
        if (Frame1.Caption.contains(u"Printing")) {
            if (index <= 2)
                lst(index).Visible = true;
            return;
        }
        const int k = listOf(index);
        if (k < 0 || !saveMode())
            return;
        ListBox& list = lst(k);
        list.Visible = true;
        list.ZOrder();
        if (list.ListCount() > 0)
            list.ListIndex = Modulemetro::FindInList(field.Text, list.Items, false);
    });
}

void FrmSetup::TxtSet_Change(int index)
{
    guarded([&] {
        const int formulas = int(FieldCaptions.size()) - 1;
        if (Tag.contains(u"StockItems", Qt::CaseInsensitive) && saveMode() && formulas > 0 && formulas >= index) {
            const QString name = FieldLinks.value(index);
            const QString marker = u'i' + QString::number(index);
            for (int j = 1; j <= formulas && j < int(TxtSet.size()); ++j) {
                FieldBox& computed = TxtSet[size_t(j)];
                if (computed.Enabled)
                    continue;
                const QString formula = FieldCaptions[j];
                if (formula.contains(marker, Qt::CaseInsensitive)) {
                    computed.Text = CalcFieldFormula(formula);
                    return;
                }
                if (!name.isEmpty() && formula == QStringLiteral("= ") + name)
                    computed.Text = txtSet(index).Text;
                else if (!name.isEmpty() && formula.contains(name, Qt::CaseInsensitive))
                    computed.Text = CalcFieldFormula(formula);
            }
        }
        if (Tag == u"Reference" && RefKind == u"GSTRATE" && index == 8) {
            const QString yes = txtSet(8).Text;
            if (yes != u"Y" && yes != u"N")
                return;
            for (int j = 9; j < int(TxtSet.size()); ++j) {
                TxtSet[size_t(j)].Visible = yes == u"Y";
                if (j < int(Lbl.size()))
                    Lbl[size_t(j)].Visible = yes == u"Y";
            }
        }
    });
}

void FrmSetup::TxtSet_DblClick(int index)
{
    guarded([&] {
        const Session& s = m_app.session;
        if (!Tag.contains(u"StockItems", Qt::CaseInsensitive) || !(s.UseGodowns || s.UseBatch || s.UseMultiMRP))
            return;
        if (index >= int(Lbl.size()) || Lbl[size_t(index)].Caption != u"Quantity")
            return;
        routine(OpenGodownGrid, 0, index);
        CMSF[0].grid.setRowData(0, index);
    });
}
