#pragma once

class Frame;
class Grid;
class TextBox;

namespace Modulemetro {

// Lays the editing box over the grid's current cell, fills it and gives it the focus.
// `keyCode` is the character typed (0 for a double-click): up to 32 the box takes the cell's
// text, selected; the apostrophe keeps the box's text (moving to the next column first when
// the cell is empty); any other character replaces the text. A disabled box is moved and
// filled but stays hidden.
void MSF_EditCell(Grid& grid, const Frame& container, TextBox& editor, int keyCode,
                  int leftOffset = 0, int topOffset = 0);

} // namespace Modulemetro
