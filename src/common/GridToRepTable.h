#pragma once

#include <QString>

class Grid;
class Ui;
struct Session;

namespace Modulemetro {

// The report codes whose grids print size-wise: the size columns of a row are gathered into
// one text ("S/2, L/5") and the totals row is left out.
bool IsSizeWiseRepCode(const QString& repCode);

// Copies what a report grid shows into a print table of the scratch file (`gRep` when
// `tableName` is empty), which is emptied first: one record per shown row (height above 200
// twips) below the fixed rows, numbered from 1 in the serial field (the second field when
// the first is `HID`), then the shown cells (width above 50 twips) left to right, each cut to
// 99 characters when longer than 100. A hidden column whose index is `hiddenCol` gives its
// text to the second-to-last field; a shown column whose index is `lastFieldCol` also gives
// its text to the last field (-1: none). Size-wise grids (by the grid's Tag) fill the last
// field with the size text and the second-to-last with the row's last cell.
// With `UseItemPictures` on, the pictures of an earlier print (`ImgTlb`) are removed.
// Returns true when everything the grid shows was written. Cells for which the table has no
// field, a missing table and a failed write are told to the user; a failed write leaves the
// table empty, neither half filled nor holding the rows of an earlier print.
bool MSF_ToRepTable(const Grid& grid, const QString& tableName, int hiddenCol, int lastFieldCol, Session& session,
                    Ui& ui);

} // namespace Modulemetro
