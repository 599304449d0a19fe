#pragma once

#include "platform/TextBox.h"

#include <QObject>
#include <QString>

#include <functional>

class FocusScope;
class Ui;

// The password box of the company selection ("PassWord :"): up to 15 characters, shown as
// "*". It holds what was typed, in memory only, until the company's opening has checked it
// against the company's stored hash (PasswordHash) and emptied it. A stored password is a
// salted hash, which compares a typed password without needing it in any disguised form,
// so the box takes characters as they are typed.
class CompanyPasswordBox final : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxLength = 15;

    // `scope` is the company window, whose focus the box shares.
    CompanyPasswordBox(Ui& ui, FocusScope& scope, QObject* parent = nullptr);

    TextBox txtpassword;

    // What the box hands on: the OK button of the company frame and the window's key handler.
    std::function<bool()> OkEnabled;
    std::function<void()> PressOk;
    std::function<void(int keyCode, int shift)> PressKey;

    void txtpassword_GotFocus();
    // True when the key was taken and the box must not see it.
    bool txtpassword_KeyDown(int keyCode, int shift);
    // True when the character is dropped.
    bool txtpassword_KeyPress(int keyAscii);
    // The text the view shows changed (typing, Backspace, a paste the view let through).
    void setText(const QString& text);

    // The typed password is the one `stored` was made from.
    bool Matches(const QString& stored) const;
    void Clear();

signals:
    void changed();

private:
    Ui& m_ui;
};
