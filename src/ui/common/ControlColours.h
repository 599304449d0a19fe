#pragma once

#include <QColor>

class QWidget;

// The colours a form gives a control, on screen. A control coloured by its form keeps its
// colours to itself: its children take its text colour, and nothing the form gives the
// window reaches the controls the form did not colour. Text stays readable whatever the
// colour scheme: a text colour that stands out too little from the back colour behind it
// gives way to black or white, whichever stands out more.
namespace ControlColours {

// The contrast ratio of two colours as the web's accessibility guidelines define it: from 1
// (the same) to 21 (black on white). Text needs 4.5 to read with ease.
double contrast(const QColor& a, const QColor& b);

// `preferred` when it reads well on `back`, else black or white.
QColor readableOn(const QColor& back, const QColor& preferred);

// The colour a widget's text is drawn on: its own back colour when it fills its background,
// else that of the nearest one behind it that does.
QColor behind(const QWidget* widget);

// Gives `widget` the back colour `back` and the text colour `fore`; an invalid colour stands
// for the program's own (the application's), never for one the parent was given.
void apply(QWidget* widget, const QColor& back, const QColor& fore);

} // namespace ControlColours
