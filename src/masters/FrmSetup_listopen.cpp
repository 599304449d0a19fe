// Opening a row of the list of all records (double click, Enter, "&Display"): the row's key
// goes to its master's display routine, for editing when the list carries the Edit mark, and
// the window remembers to come back to this list when the record is saved or left.
#include "masters/FrmSetup.h"

#include "core/App.h"

void FrmSetup::MSFList_DblClick(int index)
{
    (void)index;
    guarded([&] {
        if (!Permits(Right::View)) {
            m_app.ui.Message(QStringLiteral("No Permission to view."));
            return;
        }
        if (Tag == u"StockItemsMulti")
            return;
        const Grid& g = MSFList.grid;
        const int row = g.Row();
        const qint32 key = row >= 0 && row < g.Rows() ? qint32(g.RowData(row)) : 0;
        const bool opened = openListRow(g.TextMatrix(row, 1), key);
        if (opened) {
            Mode = PageMode::Edit;
            Page = PageKind::Master;
            if (Tag != u"COUPONS")
                RecordOrigin = Origin::List;
        }
        if (Cmd.size() > 1)
            Cmd[1].Visible = false;
    });
}

bool FrmSetup::openListRow(const QString& name, qint32 key)
{
    const MasterRoutines& r = Routines;
    const bool editing = ListEditMark();
    if (Tag == u"AddressBook") {
        routine(r.AddBook_Display, key, QString(), QDate(), QDate());
        if (editing && Frame1.Visible) {
            for (FieldBox& f : TxtSet2)
                f.Locked = false;
            cmd(0).Set(Command::Save);
        }
        return true;
    }
    if (Tag == u"COUPONS") {
        routine(r.Coupons_Display, key, editing);
        return true;
    }
    if (key == 0)
        return false;
    if (Tag == u"LedgerAccounts") {
        routine(r.Account_Disp, key, name, editing, false, false);
    } else if (Tag == u"Narration") {
        Narration_Display(key, name, MSFList.grid.TextMatrix(MSFList.grid.Row(), 3).toInt(), editing);
    } else if (Tag == u"UnitConversion") {
        UnitConversion_Display(key, name, editing);
    } else if (Tag == u"Reference" || Tag == u"Configure") {
        routine(r.Ref_Display, key, name, QString(), editing);
    } else if (Tag == u"AccountsGroup") {
        AcctGroup_Display(key, name, editing);
    } else if (Tag == u"ConfigBillSundry") {
        routine(r.BillSundryConfig_Display, key, name, editing);
    } else if (Tag == u"BillSundry") {
        routine(r.BillSundry_Display, key, name, editing);
    } else if (Tag == u"STForm") {
        STForm_Display(key, name, editing);
    } else if (Tag == u"RateNDiscount") {
        routine(r.RateNDiscount_Display, key, QString(), editing);
    } else if (Tag == u"ChequeMargin") {
        Cheque_Display(key, name);
    } else if (Tag == u"BOM") {
        // A bill of material always opens to be looked at; F2 edits it.
        routine(r.BOM_Display, key, name, false);
    } else if (Tag == u"StockItems") {
        MSFList.grid.setRowData(0, -100);
        routine(r.Item_Display, key, name, editing, qint16(0));
    } else {
        return false;
    }
    return true;
}
