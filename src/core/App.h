#pragma once

#include "core/Session.h"
#include "platform/FormRegistry.h"
#include "platform/Ui.h"

// The main window's model lives with the start-up windows (shell/MDI.h); only they use it
// through this reference, and the areas reach other windows through the form registry.
class MDI;

// What a form or service of a running session reaches: the session values, the user
// (through Ui), the open windows and the main window. One exists per running program;
// tests make their own.
struct App {
    Session& session;
    Ui& ui;
    FormRegistry& forms;
    MDI& mdi;
};
