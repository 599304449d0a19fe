#pragma once

#include <QKeyEvent>
#include <QLineEdit>

// An entry field of a master page. Its form hears every key before the field does and may
// swallow it or change the character typed; the key the form lets through is then typed
// here, by the form's view, and goes no further.
class FieldEdit final : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    void typeKey(QKeyEvent* event) { keyPressEvent(event); }

    // The selection as the field shows it: where it starts, and how long it is (the caret is
    // a selection of length 0).
    int selStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
    int selLength() const { return hasSelectedText() ? int(selectedText().size()) : 0; }
    void select(int start, int length)
    {
        if (length > 0)
            setSelection(start, length);
        else
            setCursorPosition(start);
    }

    // The selection the form and this field last agreed on: a form's selection that differs
    // from it is the form's own doing, and the field takes it.
    int agreedStart = -1;
    int agreedLength = 0;
};
