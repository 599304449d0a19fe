#pragma once

#include <QString>

class Grid;
class Ui;

namespace Modulemetro {

// Loads the first worksheet of an Excel file (.xlsx or .xls, told apart by content) into
// the grid. The header row is the first of rows 1 to 5 whose column A is not blank; its
// columns run from A to the first blank header. Data rows follow it up to row 20000, those
// with column A empty passed over, and the sixth such row in a row ends the data. Without
// the header check the grid takes the sheet's columns and captions; with it, the sheet's
// headers must equal the grid's captions (letter case aside) and the grid keeps its
// columns. The grid ends with its captions, the data rows and one empty row.
// "Empty File!" when no header is found, "Invalid Excel File!" when the headers differ, a
// description when the file cannot be read; in each case the grid stays as it was. True
// when the grid was loaded.
bool MSF_ImportExcel(Ui& ui, Grid& grid, const QString& path, bool checkHeaders);

} // namespace Modulemetro
