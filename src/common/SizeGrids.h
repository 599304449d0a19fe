#pragma once

#include <QString>

class Grid;
class Ui;
struct Session;

// Size-wise layouts: one column per size of the company's size list (LookupQel "SIZE", in the
// order the sizes were added), for the size-wise stock summary, the size-wise order and
// challan printouts and the production line registers.
namespace Modulemetro {

// Lays the sizes out. The sizes are those named in `sizeList` (separated by commas), or every
// size when it names none of them; with an empty list, every size with `allSizes`, else the
// numeric sizes only (every size but S, M, L, XL, XXL, 2XL and 3XL to 7XL).
// With `gridForm` the grid gets a header row of the sizes (after "SN" and "Article" with
// `newLayout`) followed by "ND" and the total, and, without `allSizes`, a second header row
// with the letter of each numeric size that has one; RowData(1) is then the column of the
// last such letter. Without `gridForm` the captions go into the one row of the print table
// FieldsRep of the scratch file: "Article" in its first field (after HID when the table
// starts with it), then the sizes up to field index 40, every later field emptied; `nextCol`
// is set to the index after the last size written.
// False when there is no such size (nothing is changed) and after a failure, which is shown
// to the user.
bool InitSizeGrid(qint16& nextCol, const QString& sizeList, bool allSizes, bool gridForm, Grid* grid, bool newLayout,
                  Session& session, Ui& ui);

// Adds one column per numeric size, 600 twips wide, headed by the size and, in a second
// header row, its letter; the grid becomes three rows with two header rows. A company without
// numeric sizes leaves the grid as it is. A failure is shown to the user.
void AddNumSizeCols(Grid& grid, const Session& session, Ui& ui);

} // namespace Modulemetro
