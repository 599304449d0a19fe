#pragma once

#include <QStringView>

// How much room a text takes in a worksheet cell, measured in the sheet's own unit of
// width, the width of a digit, without a font at hand. The estimate leans to the wide side,
// roughly right for the fonts spreadsheets use and for those that stand in for them.
namespace SheetText {

// The width of the text's longest line.
double width(QStringView text);

// The lines the text takes when the cell wraps it in a column of that width: words move
// to the next line whole, a word longer than a line is broken.
int wrappedLines(QStringView text, double columnWidth);

} // namespace SheetText
