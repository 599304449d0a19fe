#pragma once

class QObject;
class QWidget;

// Enter in a field moves the focus to the next control of the window, as Tab does, wherever
// the form's own handlers leave the key unused: text boxes, combo boxes, spin boxes and check
// boxes alike, so that a form is filled in and its command button reached with Enter alone.
// Lists and multi-line boxes keep Enter for themselves.
namespace EnterChain {

// True when Enter in `widget` moves the focus on.
bool takesPart(QObject* widget);

// Moves the focus on from `widget` when it takes part; true when it did.
bool moveOn(QWidget* widget);

} // namespace EnterChain
