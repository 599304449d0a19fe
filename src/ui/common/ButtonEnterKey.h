#pragma once

#include <QObject>

// Enter on a command button that has the focus presses it, as Space does, in every window of
// the program. The program's buttons are never a dialog's default ones (Enter in a box belongs
// to the box's own handler), and Qt gives Enter only to default buttons, so without this rule
// a focused button would let Enter pass. A dialog's default and auto-default buttons (message
// boxes, file and input dialogs) keep Qt's own handling.
class ButtonEnterKey final : public QObject {
    Q_OBJECT

public:
    // Once per application: the windows made afterwards follow the rule as well.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
