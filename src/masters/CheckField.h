#pragma once

#include "platform/Control.h"

#include <QColor>
#include <QString>

// A check box of a master page: its caption, its state (0 clear, 1 ticked, 2 greyed), and the
// colours it wears while it has the focus (its mask colour) and while it has not.
class CheckField final : public Control {
public:
    using Control::Control;

    QString Caption;
    int Value = 0;
    QColor BackColor;  // invalid: the page frame's own
    QColor MaskColor{224, 224, 224};

    bool Ticked() const { return Value != 0; }
};
