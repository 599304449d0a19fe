#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class Control;
class QEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// What the views of the company window's small frames share: controls placed in twips where
// the model puts them, texts shown without disturbing what is being typed, the program's
// command buttons, and keys that stop at their frame.
namespace FrameControls {

void place(QWidget* widget, int left, int top, int width, int height);
void place(QWidget* widget, const Control& control);
// Sets the text only when it differs, so the caret and selection stay while nothing changed.
void setText(QLineEdit* edit, const QString& text);
// Refills the list only when its entries differ, so its choice and scrolling stay while
// nothing changed; true when it was refilled.
bool setItems(QListWidget* list, const QStringList& items);
// Enter on it belongs to the ButtonEnterKey rule, never to a dialog default.
QPushButton* button(const QString& caption, const QString& name, QWidget* parent);
// A menu button in the colour the model gives it (invalid: the program's button colour),
// its caption in a colour that reads on it.
void paintButton(QPushButton* button, const QColor& back);
// True for a key that no control of the frame used and that the window must not have
// (Escape would ask to leave the company there); the function keys go on to the window.
bool stopsAtFrame(QEvent* event);

} // namespace FrameControls
