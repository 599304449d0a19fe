#pragma once

#include "platform/Control.h"

#include <QString>

// What a command button of the masters window does. The button keeps it beside the caption
// the user reads, so that the handlers act on the meaning and never on the words.
enum class Command {
    None,
    Save,              // "&Save"
    Display,           // "&Display"
    Exit,              // "E&xit"
    Select,            // "&Select": hands the member back to the voucher window
    ExportExcel,       // "&Export to Excel"
    Preview,           // "&Preview"
    AddNew,            // "Add New"
    UpdateItemForBoM,  // "Update Item for BoM"
    Other,             // a caption of a page's own
};

// A command button (Cmd, CmdF, cmdField): caption, meaning and the usual control state.
class CommandButton : public Control {
public:
    using Control::Control;

    QString Caption;
    Command Action = Command::None;

    // The caption each command shows.
    static QString CaptionOf(Command command);

    // Gives the button a command and its caption.
    void Set(Command command) { Set(command, CaptionOf(command)); }
    // A command under a caption of the page's own.
    void Set(Command command, const QString& caption)
    {
        Action = command;
        Caption = caption;
    }
};
