// The keys of the list of all records: Escape leaves it, Enter opens the row, Backspace
// steps back a cell, F2 puts the list in Edit mode, F8 opens the column choice, F11 the find
// box, Shift/Ctrl+E prints an account's envelope, Ctrl+Alt+S/D keep or forget the column
// widths, Ctrl+D copies a row of the multi-item grid and Ctrl+Delete deletes. Every other key
// goes to the window's own key handler.
#include "masters/FrmSetup.h"

#include "common/EnvelopePrint.h"
#include "common/RepWidths.h"
#include "core/App.h"
#include "core/UserRights.h"
#include "platform/KeyCodes.h"

namespace {

constexpr int kCtrlAlt = KeyCodes::vbCtrlMask | KeyCodes::vbAltMask;
constexpr qint32 kLedgerAccountsMenu = 108;
constexpr qint32 kStockItemsMenu = 110;

bool widthsKept(const QString& tag)
{
    return tag == u"StockItems" || tag == u"LedgerAccounts" || tag == u"StockItemsMulti";
}

} // namespace

void FrmSetup::MSFList_KeyDown(int index, int& keyCode, int shift)
{
    guarded([&] {
        txtEdit.Tag = QString::number(shift);
        Grid& g = MSFList.grid;
        const int key = keyCode;
        if (key == KeyCodes::vbKeyEscape) {
            escapeFromListGrid();
        } else if (key == KeyCodes::vbKeyReturn) {
            MSFList_DblClick(index);
        } else if (key == KeyCodes::vbKeyBack) {
            if (g.Col() > g.FixedCols())
                g.setCol(g.Col() - 1);
            else if (g.Row() > g.FixedRows())
                g.setRow(g.Row() - 1);
        } else if (key == KeyCodes::vbKeyLetter('D') && shift == KeyCodes::vbCtrlMask) {
            if (Tag == u"StockItemsMulti") {
                copyMultiRow();
                keyCode = 0;
            }
        } else if (key == KeyCodes::vbKeyF(2) && shift == 0) {
            enterListEdit();
        } else if (key == KeyCodes::vbKeyF(8)) {
            if (Tag.contains(QStringLiteral("StockItem"), Qt::CaseInsensitive)
                || Tag.contains(QStringLiteral("LedgerAccounts"), Qt::CaseInsensitive)) {
                openColumnChoice();
            } else if (Tag.contains(QStringLiteral("DisplayInBook"), Qt::CaseInsensitive)) {
                CmbList.Visible = true;
                CmbList.Tag = QStringLiteral("ACCT");
            }
        } else if (key == KeyCodes::vbKeyF(11) && frameButton.Tag.isEmpty()) {
            openListFind();
        } else if (key == KeyCodes::vbKeyLetter('E')
                   && (shift == KeyCodes::vbShiftMask || shift == KeyCodes::vbCtrlMask)) {
            if (Tag.contains(QStringLiteral("LedgerAccounts"), Qt::CaseInsensitive))
                Modulemetro::PrintEnvelope(m_app, qint16(shift), QString(), qint32(g.RowData(g.Row())));
        } else if (key == KeyCodes::vbKeyLetter('S') && shift == kCtrlAlt) {
            if (widthsKept(Tag))
                Modulemetro::SaveRepWidth(m_app.session, m_app.ui, g, Tag);
        } else if (key == KeyCodes::vbKeyLetter('D') && shift == kCtrlAlt) {
            if (widthsKept(Tag))
                Modulemetro::DelRepWidth(m_app.session, m_app.ui, Tag);
        } else if (key == KeyCodes::vbKeyDelete && shift == KeyCodes::vbCtrlMask) {
            DeleteListRow(index);
        } else {
            PressKey(key, shift, QString());
        }
    });
}

void FrmSetup::escapeFromListGrid()
{
    frameAcct.Visible = false;
    escapeFromList();
}

void FrmSetup::enterListEdit()
{
    if (ListEditMark())
        return;
    if (Tag == u"LedgerAccounts" || Tag == u"StockItems") {
        const qint32 menu = Tag == u"LedgerAccounts" ? kLedgerAccountsMenu : kStockItemsMenu;
        if (!Modulemetro::ChkUserRight(m_app, menu, QStringLiteral("is_Update"))) {
            m_app.ui.Message(QStringLiteral("Permission Denied!"), Ui::Icon::Critical, QStringLiteral("Permission"));
            return;
        }
    }
    FrameList.Caption += QStringLiteral(" (Edit)");
}

void FrmSetup::openColumnChoice()
{
    if (m_app.session.CurrentUserGroup < 8) {
        m_app.ui.Beep();
        return;
    }
    MSFField.Move(10, 10, MSFField.Width, MSFField.Height);
    lstcaption.Move(MSFField.Width - lstcaption.Width, (MSFField.Height - lstcaption.Height) / 2, lstcaption.Width,
                    lstcaption.Height);
    FrameField.Move((FrameList.Width - FrameField.Width) / 2, (FrameList.Height - FrameField.Height) / 2,
                    FrameField.Width, FrameField.Height);
    poplstField(Tag.contains(QStringLiteral("StockItem"), Qt::CaseInsensitive) ? -256 : -512);
    FrameField.ZOrder();
    FrameField.Visible = true;
    MSFField.SetFocus();
}

void FrmSetup::openListFind()
{
    const Grid& g = MSFList.grid;
    lblAct.Caption = Caption() + u'(' + g.TextMatrix(0, g.Col()) + u')';
    if (lblAct.Width <= 0)
        lblAct.Width = int(lblAct.Caption.size() * 100);
    if (txtAcct.Width <= 0)
        txtAcct.Width = 2400;
    txtAcct.Left = lblAct.Left + lblAct.Width + 30;
    frameAcct.Move(MSFList.Left, 0, 2 * txtAcct.Width, frameAcct.Height);
    frameAcct.ZOrder();
    frameAcct.Visible = true;
    txtAcct.Text.clear();
    txtAcct.SetFocus();
}

void FrmSetup::copyMultiRow()
{
    Grid& g = MSFList.grid;
    const int r = g.Row();
    // The first item row has no item above it to copy.
    if (r <= g.FixedRows())
        return;
    g.AddItem(QString::number(r), r);
    g.setRow(r);
    for (int c = 1; c < g.Cols(); ++c)
        g.setTextMatrix(r, c, g.TextMatrix(r - 1, c));
    for (int k = r + 1; k < g.Rows(); ++k)
        g.setTextMatrix(k, 0, QString::number(k));
}
