#pragma once

#include "platform/Control.h"

#include <QColor>
#include <QString>

// A button of the masters window's action menu (cmdMenu): its caption, the number some menus
// keep with it (an additional-field list, a layout, the terminals), and its colours; its mask
// colour is the colour it rests in, white marking the one with the focus.
class ActionButton final : public Control {
public:
    using Control::Control;

    QString Caption;
    qint32 Code = 0;  // 0: none
    QColor BackColor;
    QColor MaskColor;
};
