#pragma once

#include "platform/Control.h"

#include <QColor>

// A frame of a form model: a captioned container whose place the controls inside it add to
// their own.
class Frame final : public Control {
public:
    using Control::Control;

    QString Caption;
    // Invalid: the colours of the frame's form.
    QColor BackColor;
    QColor ForeColor;
};
