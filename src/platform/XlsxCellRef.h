#pragma once

#include <QString>
#include <QStringView>

// Cell addresses of a worksheet ("AB12"); rows and columns count from 0.
namespace XlsxCellRef {

constexpr int kMaxRows = 1048576;
constexpr int kMaxCols = 16384;

// "A" for column 0, "Z" for 25, "AA" for 26.
QString columnName(int col);
QString name(int row, int col);
// False for a text that is no cell address of a worksheet.
bool parse(QStringView ref, int& row, int& col);

} // namespace XlsxCellRef
