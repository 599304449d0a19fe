#pragma once

#include "platform/Control.h"

// A check box of a form model: ticked or not.
class CheckBox final : public Control {
public:
    using Control::Control;

    bool Value = false;
};
