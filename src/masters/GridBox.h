#pragma once

#include "platform/Control.h"
#include "platform/Grid.h"

// A grid of a master page: the Grid model and its place and visibility as a control.
class GridBox final : public Control {
public:
    explicit GridBox(const QString& name = {}, FocusScope* scope = nullptr) : Control(name, scope), grid(name) {}

    Grid grid;
};
