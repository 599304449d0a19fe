#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class FocusScope;
class QWidget;

// Keeps a form's focus (its FocusScope) and the focus on screen one, for every control inside
// a view. The control a user moves to is reported to the form under its name, and the control
// the form gives the focus to takes it as soon as it shows. When the program hides or
// disables the control that has the focus, the toolkit moves the focus on by itself (through
// the child window that holds the view, where there is one): that move is nobody's choice and
// is not reported, so the form's choice stands and keepFocus() puts it back once the view
// shows the form's state. Some control of the window always has the focus.
class FocusFollower final : public QObject {
    Q_OBJECT

public:
    FocusFollower(QWidget* root, FocusScope& scope);

    // Where a view names a widget other than by its object name (the name a control has in
    // the form, and the widget that stands for a name). Unset: the object name, and the child
    // of the root that bears it.
    std::function<QString(QWidget*)> nameOf;
    std::function<QWidget*(const QString&)> widgetFor;

    // Run after the view has shown the form's state: the form's control takes the focus when
    // it can; when the window's focus is nowhere a user can reach, the first control that
    // takes the focus gets it. A focus in another window of the main window's area stays. The
    // focused control is drawn as such, as after Tab.
    void keepFocus();

private:
    void report(QWidget* old, QWidget* now);
    // Tells the form the name of the control `widget` is (or is part of).
    void tell(QWidget* widget);
    void follow(const QString& name);
    QWidget* widgetNamed(const QString& name) const;
    QString nameFor(QWidget* widget) const;

    QPointer<QWidget> m_root;
    FocusScope& m_scope;
};
