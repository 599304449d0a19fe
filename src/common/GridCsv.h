#pragma once

#include <QString>

class Grid;
class Ui;

// Grids to and from comma-separated files. Files are written as UTF-8 with a byte-order
// mark and CR LF line ends, every cell in quotes with its quotes doubled, so that a
// spreadsheet opens them right and a file written here reads back into the same grid.
namespace Modulemetro {

// Who reads a grid's CSV file.
enum class CsvFor {
    // The user, in a spreadsheet: a text that it would run as a formula ("=HYPERLINK(...)",
    // "-Rao") carries the apostrophe that marks it as text.
    Spreadsheet,
    // Another program that takes every field as it stands, such as a label layout reading
    // its data file: the texts go out unchanged.
    Program,
};

// Writes the visible rows (height above 0) and columns (width not 0) of the grid, after the
// first line when one is given (quoted only when it holds a comma, quote or line break).
// An empty path does nothing. Unless silent, offers to open the file. False, after telling
// the user why, when the file cannot be written.
bool MSF_ExportCSV(Ui& ui, const QString& path, const Grid& grid, const QString& firstLine, bool silent,
                   CsvFor reader = CsvFor::Spreadsheet);

// Loads the file into the grid: its first line gives the columns and their captions (row
// 0), each further line a row, and one empty row follows them. Empty lines are passed
// over; a line with more fields than the captions has the rest ignored. A field outside
// quotes loses a leading apostrophe, the spreadsheet's mark for text, and so does a quoted
// one where the export for spreadsheets puts it. An empty path or a
// missing file does nothing. A file that cannot be read, is empty or is not valid CSV is
// reported and leaves the grid as it was. True when the grid was loaded.
bool MSF_ImportCSV(Ui& ui, Grid& grid, const QString& path);

} // namespace Modulemetro
