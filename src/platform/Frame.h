#pragma once

#include "Control.h"

// A frame of a form model: a captioned container whose place the controls inside it add to
// their own.
class Frame final : public Control {
public:
    using Control::Control;

    QString Caption;
};
