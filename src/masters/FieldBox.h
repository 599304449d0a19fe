#pragma once

#include "platform/Control.h"

#include <QColor>
#include <QString>

// An entry field of a master page: its text, the selection in it, and whether it is locked
// (shown, focusable, but not editable).
class FieldBox final : public Control {
public:
    using Control::Control;

    QString Text;
    bool Locked = false;
    int SelStart = 0;
    int SelLength = 0;
    QColor BackColor;  // invalid: the program's own

    void SelectAll()
    {
        SelStart = 0;
        SelLength = int(Text.size());
    }
};
