#pragma once

#include <QString>
#include <QStringList>

class Grid;
struct Session;

// Header rows and column layouts of the windows' grids.
namespace Modulemetro {

// Lays the grid out from its stored caption definition (`CaptionDefN` row `capId` on the
// company database): columns, centred headers, widths by weight, the company's words for
// batch, packet and godown. Without the keep-rows flag the grid is left with one empty data
// row. Reports nothing: a missing row or a failing step leaves the rest as it was.
void SetGridCaptions(Grid& grid, const QString& capId, int headerRowHeight, bool keepRows,
                     int& colCount, const Session& session);

// Lays the grid out from "Header*w" entries (one-digit weights); fewer than three entries
// change nothing.
void MSF_SetCaptions(Grid& grid, const QStringList& captions, int headerRowHeight, int& colCount);

// Puts a "Dozen" column, or the packet columns (<pkt> Qty, Per, <pkt> Nos), before the first
// quantity column and narrows every column to make room.
void AddPktQtyCols(Grid& grid, bool dozen, const QString& pktTerm);

// Makes a total or heading row bold (9 points after its first cell).
void MSF_BoldRow(Grid& grid, int row, int fontSize);

} // namespace Modulemetro
