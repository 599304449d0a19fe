#pragma once

#include <QObject>

class FieldEdit;
class FrmSetup;
class QKeyEvent;

// The keys of a master page's fields, handed to the masters window's field handlers in the
// order the desktop makes them: a key goes down (TxtSet_KeyDown), its character is typed
// (TxtSet_KeyPress), the text changes (TxtSet_Change) and the key comes up (TxtSet_KeyUp).
// The entry fields (TxtSet), the value fields of the Detail frame (TxtSub), the check boxes
// (Chk) and the look-up lists (Lst, LstSorted) are watched. What a key does is the form's
// to decide: a key it swallows goes nowhere, a character it changes is typed changed, and
// only the keys a text box edits with reach the field itself. Tab is the toolkit's: the
// focus moves and the form hears of it as a focus change.
class FrmSetupFieldKeys final : public QObject {
    Q_OBJECT

public:
    explicit FrmSetupFieldKeys(FrmSetup& model, QObject* parent = nullptr);

    // The text and selection of a field as the user left them, into the form.
    void takeText(FieldEdit* edit);

signals:
    // The form has handled a key: the view shows what it holds now.
    void handled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fieldKey(FieldEdit* edit, int index, bool sub, QKeyEvent* key);
    bool fieldKeyUp(FieldEdit* edit, int index, QKeyEvent* key);
    bool checkKey(int index, QKeyEvent* key);
    bool listKey(int index, bool sorted, QKeyEvent* key);

    FrmSetup& m_model;
};
