#pragma once

#include <QString>

struct App;

namespace Modulemetro {

// A menu command text: the menu id, and the number after its first "*" (0 without one).
struct MenuCommandText {
    qint32 mmid = 0;
    qint32 star = 0;
    bool operator==(const MenuCommandText&) const = default;
};

// Reads the leading number of the text as the program always has (leading blanks skipped,
// reading stops where the number cannot go on, rounded half to even); 0 when the text has no
// leading number or it is out of the 32-bit range. "2063*5" gives 2063 and 5.
MenuCommandText ParseMenuCommand(const QString& commandText);

// Runs the menu command of `commandText` ("MMID" or "MMID*type") for the current user: the
// window, page, list, report or voucher window it stands for, when he may view it. A command
// he may not view, an id without an action, and an id whose window no area has registered
// yet do nothing and show nothing. `labelIndex` goes to the barcode label command,
// `helpContext` to the window or list opened, `caption` to the lists that take the caller's.
void RunMenuCommand(App& app, const QString& commandText, qint16 labelIndex = 0, qint16 helpContext = 0,
                    const QString& caption = {});

} // namespace Modulemetro
