#pragma once

#include "FormRegistry.h"
#include "MDI.h"
#include "Session.h"
#include "Ui.h"

// What a form or service of a running session reaches: the session values, the user
// (through Ui), the open windows and the main window. One exists per running program;
// tests make their own.
struct App {
    Session& session;
    Ui& ui;
    FormRegistry& forms;
    MDI& mdi;
};
