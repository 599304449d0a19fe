#pragma once

#include <QString>
#include <QStringList>

class Grid;

// Type-ahead search in pick lists and grid columns.
namespace Modulemetro {

// The index of the list entry the text names, or -1. Exact: the first entry equal to the
// trimmed text, ignoring case. Otherwise the first entry that begins with the text, unless
// a later one equals it.
int FindInList(const QString& text, const QStringList& entries, bool exact);

// The row of the grid column the text names, scanning from `startRow`. Exact matching is
// case-sensitive; type-ahead takes a row equal to the text, else the first visible row that
// begins with it. Without a match: 1 while row 1 is still empty, else 0.
int MSF_FindRow(const QString& text, const Grid& grid, int col, int startRow, bool exact);

} // namespace Modulemetro
