#pragma once

#include "platform/Control.h"

// A text box of a form model: its text and the selection in it (the caret is a selection
// of length 0).
class TextBox final : public Control {
public:
    using Control::Control;

    QString Text;
    int SelStart = 0;
    int SelLength = 0;

    void SelectAll()
    {
        SelStart = 0;
        SelLength = int(Text.size());
    }
    void CaretToEnd()
    {
        SelStart = int(Text.size());
        SelLength = 0;
    }
};
