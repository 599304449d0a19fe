#pragma once

#include "platform/FocusScope.h"

#include <QString>

// What every control of a form model has: a name, a place in twips inside its container,
// visibility, whether it takes input, a free tag, its stacking order, and the form's focus.
class Control {
public:
    explicit Control(QString name = {}, FocusScope* scope = nullptr)
        : m_name(std::move(name)), m_scope(scope) {}
    virtual ~Control() = default;

    QString Name() const { return m_name; }
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    bool Enabled = true;
    QString Tag;
    // Raised by ZOrder(): the control with the highest value lies in front.
    int StackOrder = 0;

    void Move(int left, int top, int width, int height)
    {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
    }
    void ZOrder()
    {
        static int next = 0;
        StackOrder = ++next;
    }
    void SetFocus()
    {
        if (m_scope)
            m_scope->setFocusedControl(m_name);
    }
    bool HasFocus() const { return m_scope && m_scope->focusedControl() == m_name; }

private:
    QString m_name;
    FocusScope* m_scope;
};
