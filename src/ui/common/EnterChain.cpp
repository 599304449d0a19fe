#include "ui/common/EnterChain.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace {

// The field a widget belongs to: the text box of an editable combo box is the combo box.
QWidget* fieldOf(QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget->parentWidget()); combo && combo->lineEdit() == widget)
        return combo;
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
        return spin;
    return widget;
}

// The window a widget is in: a child window of the main window's area counts as one.
const QWidget* windowOf(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<const QMdiSubWindow*>(p))
            return p;
    return nullptr;
}

bool takesTabFocus(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

} // namespace

namespace EnterChain {

bool takesPart(QObject* widget)
{
    auto* w = qobject_cast<QWidget*>(widget);
    if (!w)
        return false;
    const QWidget* field = fieldOf(w);
    return qobject_cast<const QLineEdit*>(field) || qobject_cast<const QComboBox*>(field)
        || qobject_cast<const QAbstractSpinBox*>(field) || qobject_cast<const QCheckBox*>(field)
        || qobject_cast<const QRadioButton*>(field);
}

bool moveOn(QWidget* widget)
{
    if (!widget || !takesPart(widget))
        return false;
    QWidget* field = fieldOf(widget);
    for (QWidget* next = field->nextInFocusChain(); next && next != field; next = next->nextInFocusChain()) {
        // The field's own parts (a combo box's text box) and other windows are passed over.
        if (field->isAncestorOf(next) || windowOf(next) != windowOf(field) || !takesTabFocus(next))
            continue;
        // Moved by the keyboard: the control shows it has the focus, as after Tab.
        next->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    return true;
}

} // namespace EnterChain
