#include "shell/CompanyPasswordBox.h"

#include "platform/KeyCodes.h"
#include "platform/PasswordHash.h"
#include "platform/Ui.h"

CompanyPasswordBox::CompanyPasswordBox(Ui& ui, FocusScope& scope, QObject* parent)
    : QObject(parent)
    , txtpassword(QStringLiteral("txtpassword"), &scope)
    , m_ui(ui)
{
}

void CompanyPasswordBox::txtpassword_GotFocus()
{
    txtpassword.SelectAll();
    emit changed();
}

bool CompanyPasswordBox::txtpassword_KeyDown(int keyCode, int shift)
{
    if (keyCode == KeyCodes::vbKeyReturn) {
        if (OkEnabled && OkEnabled() && PressOk)
            PressOk();
        return true;
    }
    if (keyCode == KeyCodes::vbKeyBack)
        return false;
    if (PressKey)
        PressKey(keyCode, shift);
    return false;
}

bool CompanyPasswordBox::txtpassword_KeyPress(int keyAscii)
{
    if (keyAscii == KeyCodes::vbKeyBack)
        return false;
    if (txtpassword.Text.trimmed().size() >= kMaxLength) {
        m_ui.Beep();
        return true;
    }
    // Enter belongs to the key handler above; other control characters mean nothing in a
    // password.
    return keyAscii < KeyCodes::vbKeySpace;
}

void CompanyPasswordBox::setText(const QString& text)
{
    txtpassword.Text = text;
}

bool CompanyPasswordBox::Matches(const QString& stored) const
{
    return PasswordHash::verify(stored, txtpassword.Text);
}

void CompanyPasswordBox::Clear()
{
    txtpassword.Text.clear();
    txtpassword.SelStart = 0;
    txtpassword.SelLength = 0;
    emit changed();
}
