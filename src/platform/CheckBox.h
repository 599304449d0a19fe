#pragma once

#include "platform/Control.h"

// A check box of a form model: its caption, ticked or not.
class CheckBox final : public Control {
public:
    using Control::Control;

    QString Caption;
    bool Value = false;
};
