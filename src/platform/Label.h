#pragma once

#include "platform/Control.h"

#include <QString>

// A label of a form model: a caption the user reads and does not edit.
class Label final : public Control {
public:
    using Control::Control;

    QString Caption;
};
