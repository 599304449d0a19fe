#include "ui/shell/CompanyPasswordEdit.h"

#include "platform/KeyCodes.h"
#include "shell/CompanyPasswordBox.h"

#include <QKeyEvent>

CompanyPasswordEdit::CompanyPasswordEdit(CompanyPasswordBox& model, QWidget* parent)
    : QLineEdit(parent)
    , m_model(model)
{
    setObjectName(m_model.txtpassword.Name());
    setEchoMode(QLineEdit::Password);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.setText(text); });
    connect(&m_model, &CompanyPasswordBox::changed, this, &CompanyPasswordEdit::refresh);
    refresh();
}

void CompanyPasswordEdit::keyPressEvent(QKeyEvent* event)
{
    m_model.setText(text());
    // Every key has been the model's: one the box does not use must not reach the window a
    // second time through the parent widgets.
    event->accept();
    const int code = KeyCodes::fromQtKey(event->key());
    if (m_model.txtpassword_KeyDown(code, KeyCodes::shiftState(event->modifiers())))
        return;
    const QString typed = event->text();
    const int ascii = code == KeyCodes::vbKeyBack ? code : typed.isEmpty() ? -1 : int(typed.at(0).unicode());
    if (ascii >= 0 && m_model.txtpassword_KeyPress(ascii))
        return;
    QLineEdit::keyPressEvent(event);
    event->accept();
}

void CompanyPasswordEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    m_model.txtpassword.SetFocus();
    m_model.txtpassword_GotFocus();
}

void CompanyPasswordEdit::refresh()
{
    const TextBox& box = m_model.txtpassword;
    if (text() != box.Text)
        setText(box.Text);
    if (box.SelLength > 0)
        setSelection(box.SelStart, box.SelLength);
}
