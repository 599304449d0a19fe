// The list of all records of a master type: its layout, the blank row it is filled above, its
// buttons, and the grid's click (column sort), focus, typed characters (the multi-item grid's
// cell editing), cell leave and row change (the item picture).
#include "masters/FrmSetup.h"

#include "common/GridCellEditor.h"
#include "core/App.h"
#include "masters/ItemPictureFile.h"

namespace {

const QString kMultiItems = QStringLiteral("StockItemsMulti");

bool numericHeading(const QString& heading)
{
    for (const char* word : {"Budget", "Balance", "Price"})
        if (heading.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// The next cell to the right that shows; at a row's end the first scrollable column of the
// next row (none after the last row).
void nextCell(Grid& g)
{
    for (int c = g.Col() + 1; c < g.Cols(); ++c) {
        if (g.ColWidth(c) > 20) {
            g.setCol(c);
            return;
        }
    }
    if (g.Row() + 1 >= g.Rows())
        return;
    g.setRow(g.Row() + 1);
    for (int c = g.FixedCols(); c < g.Cols(); ++c) {
        if (g.ColWidth(c) > 0) {
            g.setCol(c);
            return;
        }
    }
}

} // namespace

void FrmSetup::InitListFrame(const QString& name, bool keep, const QString& prefix)
{
    HideAllFrames();
    Grid& g = MSFList.grid;
    if (!keep) {
        FrameList.Caption = prefix.isEmpty() ? QStringLiteral("All ") + name : prefix + u' ' + name;
        lblListCap.Caption = QStringLiteral(" List of ") + name;
        lblListCap.Tag.clear();
        g.AddItem(QString(), g.FixedRows());
        g.setRows(g.FixedRows() + 1);
        g.setRowData(g.FixedRows(), 0);
    }
    const MainArea screen = MainWindowArea();
    Height = int(screen.height * 0.8);
    Width = int(screen.width * 0.85);
    CommandButton& first = cmd(0);
    if (first.Height <= 0)
        first.Move(first.Left, first.Top, 1215, 375);
    const int strip = 3 * first.Height;
    FrameList.Move(0, 10, Width, Height - strip);
    if (m_app.session.UseItemPictures)
        picItem = QImage();
    Left = (screen.width - Width) / 2;
    Top = (screen.height - Height) / 4;
    if (lblListCap.Height <= 0)
        lblListCap.Height = 285;
    lblListCap.Width = int(lblListCap.Caption.size() * 110);
    lblListCap.Move(int((FrameList.Width - lblListCap.Width) * 0.5), int(FrameList.Height * 0.05), lblListCap.Width,
                    lblListCap.Height);
    lblListCap.Visible = true;
    const int gridTop = lblListCap.Top + 2 * lblListCap.Height;
    MSFList.Move(0, gridTop, FrameList.Width - 100, FrameList.Height - gridTop);
    FrameBtn.BackColor = FrameList.BackColor;
    FrameBtn.Move(FrameList.Left, FrameList.Top + FrameList.Height, FrameList.Width, int(strip * 0.66));
    CommandButton& export_ = cmd(1);
    first.Move((FrameBtn.Width - 3 * first.Width) / 2, (FrameBtn.Height - first.Height) / 2, first.Width,
               first.Height);
    export_.Move(first.Left + first.Width, first.Top, 2 * first.Width, first.Height);
    first.Visible = true;
    export_.Visible = true;
    MSFList.Visible = true;
    FrameBtn.Visible = true;
    FrameList.Visible = true;
    ListOfAll = true;
}

void FrmSetup::ListofAll_Finish()
{
    cmd(0).Set(Tag == u"AddressBook" ? Command::Exit : Command::Display);
    const bool noPrint = !Permits(Right::Print);
    CommandButton& export_ = cmd(1);
    CommandButton& preview = cmd(2);
    preview.Set(Command::Preview);
    preview.Move(export_.Left + export_.Width + 5, export_.Top, preview.Width > 0 ? preview.Width : cmd(0).Width,
                 export_.Height);
    preview.Visible = true;
    if (noPrint) {
        export_.Set(Command::None, QString());
        export_.Visible = false;
    } else {
        export_.Set(Command::ExportExcel, QStringLiteral("Export to Excel"));
        export_.Visible = true;
    }
    FrameList.ZOrder();
    FrameList.Visible = true;
    FrameBtn.ZOrder();
    FrameBtn.Visible = true;
    FrameBtn.BackColor = FrameList.BackColor;
    FrameBtn.Width = FrameList.Width;

    Grid& g = MSFList.grid;
    if (g.Rows() > 2 && g.RowData(g.Rows() - 1) == 0)
        g.RemoveItem(g.Rows() - 1);
    if (Tag != kMultiItems) {
        for (int c = 1; c < g.Cols(); ++c) {
            const bool numeric = numericHeading(g.TextMatrix(0, c));
            g.setColAlignment(c, numeric ? Grid::AlignRightCenter : Grid::AlignLeftCenter);
            g.setColData(c, numeric ? 3 : 5);
        }
    }
    if (Tag == u"BOM" && m_app.session.UseArticle && Cmd.size() == 3 && !noPrint) {
        CommandButton& update = cmd(3);
        update.Set(Command::UpdateItemForBoM);
        update.Move(preview.Left + preview.Width + 5, preview.Top, export_.Width + 500, preview.Height);
        update.Visible = true;
    }
}

void FrmSetup::DisplayAll()
{
    InitListFrame(QString(), true, QString());
    FrameList.ZOrder();
    FrameList.Visible = true;
    Frame1.Visible = false;
    cmd(0).Set(Command::Display);
    const bool noPrint = !Permits(Right::Print);
    if (!noPrint) {
        cmd(1).Set(Command::ExportExcel);
        if (Cmd.size() > 2) {
            CommandButton& preview = Cmd[2];
            preview.Set(Command::Preview);
            preview.Move(Cmd[1].Left + Cmd[1].Width + 5, Cmd[1].Top, preview.Width, preview.Height);
            preview.Visible = true;
        }
        if (Tag == u"BOM" && Cmd.size() > 3) {
            CommandButton& update = Cmd[3];
            update.Set(Command::UpdateItemForBoM);
            update.Move(Cmd[2].Left + Cmd[2].Width + 5, Cmd[2].Top, update.Width, update.Height);
            update.Visible = true;
        }
    } else {
        cmd(1).Visible = false;
        if (Cmd.size() > 2)
            Cmd[2].Visible = false;
    }
    setVisible(true);
    MSFList.SetFocus();
    if (Tag == u"StockItems" && m_app.session.UseItemPictures) {
        if (iItemCodeCol > 0 && !FramePic.Visible) {
            FramePic.Tag.clear();
            if (FramePic.Width <= 0)
                FramePic.Width = 2500;
            FramePic.Move(FrameList.Width - FramePic.Width, 0, FramePic.Width, FramePic.Height);
            FramePic.ZOrder();
            FramePic.Visible = true;
            lblPhoto.Move(50, 320, lblPhoto.Width, lblPhoto.Height);
            iPicRow = MSFList.grid.Row();
            showRowPicture();
        }
        MSFList.Width = FrameList.Width - FramePic.Width;
    }
    emit changed();
}

void FrmSetup::MSFList_Click(int index)
{
    (void)index;
    if (Tag == kMultiItems)
        return;
    Grid& g = MSFList.grid;
    if (Tag != u"DisplayInBook" && g.Row() == g.FixedRows() && ListRowSel == g.Rows() - 1) {
        // A click on a heading selects the whole column: the rows sort by it (numbers as
        // numbers, texts without regard to case) and are numbered again from 1.
        g.setSort(Grid::SortGenericAscending);
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            g.setTextMatrix(r, 0, QString::number(r));
    }
    if (frameAcct.Visible) {
        lblAct.Caption = Caption() + u'(' + g.TextMatrix(0, g.Col()) + u')';
        txtAcct.Left = lblAct.Left + lblAct.Width + 30;
    }
    emit changed();
}

void FrmSetup::MSFList_GotFocus(int index)
{
    (void)index;
    txtEdit.Visible = false;
}

void FrmSetup::MSFList_KeyPress(int index, int& keyAscii)
{
    (void)index;
    if (Tag != kMultiItems)
        return;
    if (keyAscii == 8 || keyAscii == 27) {
        keyAscii = 0;
        return;
    }
    Grid& g = MSFList.grid;
    const int col = g.Col();
    if (col >= FieldNames.size() || !FieldFormulas.value(col).isEmpty() || g.ColData(col) == -1) {
        keyAscii = 0;
        nextCell(g);
        return;
    }
    if (txtEdit.Tag.toInt() > 0) {
        keyAscii = 0;
        return;
    }
    Modulemetro::MSF_EditCell(g, FrameList, txtEdit, keyAscii, 0, 0);
    emit changed();
}

void FrmSetup::MSFList_LeaveCell(int index)
{
    (void)index;
    Grid& g = MSFList.grid;
    g.setCellFontBold(false);
    if (Tag == kMultiItems) {
        const qint64 list = g.ColData(g.Col());
        if (list > 0 && list < qint64(Lst.size()))
            Lst[size_t(list)].Visible = false;
    }
}

void FrmSetup::MSFList_RowColChange(int index)
{
    (void)index;
    const int row = MSFList.grid.Row();
    if (iPicRow <= 0 || row == iPicRow)
        return;
    iPicRow = row;
    if (!FramePic.Visible)
        return;
    FramePic.Tag.clear();
    showRowPicture();
    emit changed();
}

void FrmSetup::showRowPicture()
{
    const Grid& g = MSFList.grid;
    const int row = g.Row();
    if (Tag == u"StockItems" && iItemCodeCol > 0) {
        const qint64 item = row < g.Rows() ? g.RowData(row) : 0;
        const QString name = iPicNameCol != 0 ? g.TextMatrix(row, iPicNameCol) : QString();
        const QString path = item > 0 ? ItemPictureFile(m_app.session, qint32(item), name) : QString();
        picItem = path.isEmpty() ? QImage() : QImage(path);
        FramePic.Tag = path;
    } else if (Tag == kMultiItems && iPicNameCol != 0 && bCamIdle) {
        const QString name = g.TextMatrix(row, iPicNameCol).isEmpty() ? QString() : g.TextMatrix(row, g.Cols() - 1);
        const QString path = TempPictureFile(name);
        picItem = path.isEmpty() ? QImage() : QImage(path);
        FramePic.Tag = path;
    }
}
