#pragma once

#include <QObject>
#include <QString>

// Which control of a form has the keyboard focus. Forms keep it as part of their state so
// that their focus handlers run and are tested without a screen; a view follows it.
class FocusScope : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    QString focusedControl() const { return m_focused; }
    void setFocusedControl(const QString& name)
    {
        if (name == m_focused)
            return;
        m_focused = name;
        emit focusChanged(name);
    }

signals:
    void focusChanged(const QString& name);

private:
    QString m_focused;
};
