#include "common/GridCellEditor.h"

#include "platform/Frame.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

namespace Modulemetro {

void MSF_EditCell(Grid& grid, const Frame& container, TextBox& editor, int keyCode,
                  int leftOffset, int topOffset)
{
    constexpr int kApostrophe = 39;
    if (keyCode >= 0 && keyCode <= 32) {
        editor.Text = grid.Text();
        editor.CaretToEnd();
    } else if (keyCode == kApostrophe) {
        // The apostrophe on an empty cell moves on to the next column, as the right-arrow
        // key would; it never reaches the box.
        if (grid.Text().trimmed().isEmpty() && grid.Col() < grid.Cols() - 1)
            grid.setCol(grid.Col() + 1);
    } else {
        editor.Text = QString(QChar(char16_t(keyCode)));
        editor.CaretToEnd();
    }

    editor.Move(grid.Left() + grid.CellLeft() + container.Left + leftOffset,
                grid.Top() + grid.CellTop() + container.Top + topOffset,
                grid.CellWidth(), grid.CellHeight());
    if (!editor.Enabled)
        return;

    editor.Tag = grid.Name();
    editor.ZOrder();
    editor.Visible = true;
    editor.SetFocus();
    if (keyCode >= 0 && keyCode <= 32)
        editor.SelectAll();
}

} // namespace Modulemetro
