#pragma once

#include <Qt>

// Key codes and shift states as the forms' key handlers take them: the desktop's virtual key
// numbers (13 Enter, 46 Delete, 112 F1 ...) and the shift bits 1 Shift, 2 Ctrl, 4 Alt. Views
// turn Qt's keys into these, so the models stay free of any toolkit's events.
namespace KeyCodes {

constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyDelete = 46;
constexpr int vbKeyA = 65;  // letters run from A to Z
constexpr int vbKeyF1 = 112;  // function keys run from F1 to F12

constexpr int vbShiftMask = 1;
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

constexpr int vbKeyLetter(char upper) { return vbKeyA + (upper - 'A'); }
constexpr int vbKeyF(int n) { return vbKeyF1 + n - 1; }

// The code of a Qt key; 0 for one the forms have no code for.
inline int fromQtKey(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return vbKeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 48 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return vbKeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_Delete: return vbKeyDelete;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    default: return 0;
    }
}

inline int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? vbShiftMask : 0)
        | (modifiers.testFlag(Qt::ControlModifier) ? vbCtrlMask : 0)
        | (modifiers.testFlag(Qt::AltModifier) ? vbAltMask : 0);
}

} // namespace KeyCodes
