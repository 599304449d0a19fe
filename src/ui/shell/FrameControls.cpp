#include "ui/shell/FrameControls.h"

#include "platform/Control.h"
#include "ui/common/ControlColours.h"
#include "ui/common/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace FrameControls {

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::toPixelsX(left, *widget), Twips::toPixelsY(top, *widget), Twips::toPixelsX(width, *widget),
                        Twips::toPixelsY(height, *widget));
}

void place(QWidget* widget, const Control& control)
{
    place(widget, control.Left, control.Top, control.Width, control.Height);
}

void setText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

bool setItems(QListWidget* list, const QStringList& items)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    if (shown == items)
        return false;
    list->clear();
    list->addItems(items);
    return true;
}

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

void paintButton(QPushButton* button, const QColor& back)
{
    const QPalette program = QApplication::palette();
    const QColor shown = back.isValid() ? back : program.color(QPalette::Button);
    QPalette p = button->palette();
    p.setColor(QPalette::Button, shown);
    p.setColor(QPalette::ButtonText, ControlColours::readableOn(shown, program.color(QPalette::ButtonText)));
    if (p != button->palette())
        button->setPalette(p);
}

bool stopsAtFrame(QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key < Qt::Key_F1 || key > Qt::Key_F12;
}

} // namespace FrameControls
