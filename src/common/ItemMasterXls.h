#pragma once

class Grid;
class Ui;
struct Session;

namespace Modulemetro {

// Lays the price list out as a formatted item-master workbook, "ItemMaster1.xlsx" in
// XlsFolder or the data folder, and opens it: a bold header row; each stock group as a
// black band across columns A to E with its name in large white letters, in a row tall
// enough for them; the group's item rows bordered, top-aligned, and where the description
// passes 22 characters or the third column 24, wrapped in a row tall enough for its lines. A group starts at a row whose first cell is empty
// and whose second is not, and runs to the next row whose first cell is empty. "Done" once
// the workbook is saved; a failure is described instead. True when it was saved.
bool ExportItemMasterXls(const Session& session, Ui& ui, const Grid& grid);

} // namespace Modulemetro
