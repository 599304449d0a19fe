#include "ui/common/ButtonEnterKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

void ButtonEnterKey::install()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<ButtonEnterKey*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new ButtonEnterKey(app));
}

bool ButtonEnterKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || button->autoDefault() || button->isDefault() || !button->isEnabled())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    button->click();
    return true;
}
