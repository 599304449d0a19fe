// The "Fields" frame as an editor: rows inserted, deleted and renumbered from the keyboard,
// a cell typed over in place, and a field taken from the caption list by a double-click.
#include "masters/FrmSetup.h"

#include "core/App.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kBackspace = 8;
constexpr int kInsert = 45;
constexpr int kDelete = 46;
constexpr int kF1 = 112;
constexpr int kF12 = 123;
constexpr int kCtrl = 2;

} // namespace

bool FrmSetup::fieldCellEditable() const
{
    const Grid& g = MSFField.grid;
    const int col = g.Col();
    if (Caption().contains(u"Configure Item Master", Qt::CaseInsensitive))
        return col == 1 || col == g.Cols() - 2 || col == g.Cols() - 1;
    // Elsewhere only a chosen field's caption may be reworded; an empty one is filled from
    // the caption list, which brings its table column with it.
    return col == 1 && !g.Text().trimmed().isEmpty();
}

void FrmSetup::MSFField_KeyDown(int keyCode, int shift)
{
    Grid& g = MSFField.grid;
    const int row = g.Row();
    if (keyCode == kDelete && shift == kCtrl) {
        if (row > 0 && row < g.Rows() - 1) {
            g.RemoveItem(row);
            renumberFieldGrid(row);
            cmdField[0].Enabled = true;
        }
    } else if (keyCode == kInsert && shift == kCtrl) {
        // The header row is never pushed down: a row made there goes in as row 1.
        const int at = std::max(row, 1);
        g.AddItem(QString(), at);
        g.setTextMatrix(at, 0, QString::number(at));
        renumberFieldGrid(at + 1);
        g.setRow(at);
        cmdField[0].Enabled = true;
    } else if (keyCode == kEscape) {
        cmdField_Click(int(cmdField.size()) - 1);
        return;
    } else if (keyCode == kBackspace) {
        if (row > 0)
            g.setRow(row - 1);
    } else if (keyCode == kEnter) {
        if (row < g.Rows() - 1)
            g.setRow(row + 1);
    } else if ((keyCode < kF1 || keyCode > kF12) && shift != kCtrl && row > 0 && fieldCellEditable()) {
        txtField.Move(MSFField.Left + g.CellLeft(), MSFField.Top + g.CellTop(), g.CellWidth(), g.CellHeight());
        txtField.ZOrder();
        txtField.Visible = true;
        txtField.Text = g.Text();
        txtField.SetFocus();
        txtField.SelectAll();
    }
    emit changed();
}

void FrmSetup::MSFField_GotFocus()
{
    txtField.Visible = false;
    lstField.Visible = false;
    emit changed();
}

void FrmSetup::txtField_KeyDown(int keyCode, int shift)
{
    Q_UNUSED(shift);
    Grid& g = MSFField.grid;
    if (keyCode == kEnter) {
        const QString text = txtField.Text.trimmed();
        if (!text.isEmpty())
            g.setText(text);
        txtField.Text.clear();
        cmdField[0].Enabled = true;
        MSFField.SetFocus();
        MSFField_GotFocus();
        if (g.Row() < g.Rows() - 1)
            g.setRow(g.Row() + 1);
    } else if (keyCode == kEscape) {
        MSFField.SetFocus();
        MSFField_GotFocus();
    }
    emit changed();
}

void FrmSetup::lstcaption_DblClick(int index)
{
    if (index < 0 || index >= lstcaption.ListCount())
        return;
    Grid& g = MSFField.grid;
    if (g.Row() == 0)
        g.setRow(1);
    lstcaption.ListIndex = index;
    lstField.ListIndex = index < lstField.ListCount() ? index : -1;
    const QString caption = lstcaption.List(index);
    const QString link = lstField.List(index);
    const int last = g.Rows() - 1;
    if (g.Row() < last - 1) {
        g.setTextMatrix(g.Row(), 1, caption);
        g.setTextMatrix(g.Row(), 2, link);
    } else {
        g.AddItem(QString(), last);
        g.setTextMatrix(last, 0, QString::number(last));
        g.setTextMatrix(last, 1, caption);
        g.setTextMatrix(last, 2, link);
    }
    if (g.Row() < g.Rows() - 1)
        g.setRow(g.Row() + 1);
    if (g.CellTop() + g.CellHeight() >= MSFField.Height)
        g.setTopRow(g.Row());
    cmdField[0].Enabled = true;
    emit changed();
}
