#include "ui/common/FocusFollower.h"

#include "platform/FocusScope.h"

#include <QApplication>
#include <QWidget>

namespace {

bool usable(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled();
}

// The form moves the focus in answer to a key as a rule: the control that gets it shows it
// as after Tab, buttons and combo boxes included.
void give(QWidget* w, Qt::FocusReason reason)
{
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    w->setFocus(reason);
}

// The toolkit's own parts of a control (a combo box's text box, a tab widget's tab strip)
// are unnamed or carry a "qt_" name: they stand for the control they belong to.
bool namedControl(const QWidget* w)
{
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QStringLiteral("qt_"));
}

} // namespace

FocusFollower::FocusFollower(QWidget* root, FocusScope& scope)
    : QObject(root)
    , m_root(root)
    , m_scope(scope)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusFollower::report);
    connect(&m_scope, &FocusScope::focusChanged, this, &FocusFollower::follow);
}

QString FocusFollower::nameFor(QWidget* widget) const
{
    return nameOf ? nameOf(widget) : widget->objectName();
}

QWidget* FocusFollower::widgetNamed(const QString& name) const
{
    if (name.isEmpty() || !m_root)
        return nullptr;
    return widgetFor ? widgetFor(name) : m_root->findChild<QWidget*>(name);
}

void FocusFollower::report(QWidget* old, QWidget* now)
{
    if (!m_root || !now || !m_root->isAncestorOf(now))
        return;
    // The toolkit moving the focus off a control the program hid or disabled, or the child
    // window that holds the view handing the focus on to a control of its choice.
    if (old && (!old->isVisible() || !old->isEnabled() || old->isAncestorOf(m_root)))
        return;
    tell(now);
}

void FocusFollower::tell(QWidget* widget)
{
    QWidget* control = widget;
    while (control && control != m_root && !namedControl(control))
        control = control->parentWidget();
    if (!control || control == m_root)
        return;
    const QString name = nameFor(control);
    if (!name.isEmpty())
        m_scope.setFocusedControl(name);
}

void FocusFollower::follow(const QString& name)
{
    // A handler of the move may have sent the focus on again before this one heard of it:
    // only the form's last choice is followed.
    if (name != m_scope.focusedControl())
        return;
    QWidget* target = widgetNamed(name);
    if (usable(target) && target->window()->focusWidget() != target)
        give(target, Qt::OtherFocusReason);
}

void FocusFollower::keepFocus()
{
    if (!m_root || !m_root->isVisible())
        return;
    QWidget* current = m_root->window()->focusWidget();
    // Another window of the main window's area has the focus: it keeps it.
    if (current && current != m_root && !m_root->isAncestorOf(current) && !current->isAncestorOf(m_root))
        return;
    // The program is worked from the keyboard: its window always shows which control has the
    // focus, whether the focus came there by Tab, by Enter or by the form.
    m_root->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget* target = widgetNamed(m_scope.focusedControl());
    if (usable(target)) {
        if (current != target)
            give(target, Qt::OtherFocusReason);
        return;
    }
    // The form's control cannot have the focus: the control that has it, or else the first
    // one that takes it, keeps it, and the form learns which one that is.
    QWidget* holder = usable(current) && m_root->isAncestorOf(current) ? current : nullptr;
    for (QWidget* w = m_root->nextInFocusChain(); !holder && w && w != m_root; w = w->nextInFocusChain()) {
        if (m_root->isAncestorOf(w) && usable(w) && (w->focusPolicy() & Qt::TabFocus)) {
            give(w, Qt::TabFocusReason);
            holder = w;
        }
    }
    if (holder)
        tell(holder);
}
