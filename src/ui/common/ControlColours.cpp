#include "ui/common/ControlColours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace {

constexpr double kReadable = 4.5;

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

} // namespace

namespace ControlColours {

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& back, const QColor& preferred)
{
    if (preferred.isValid() && contrast(back, preferred) >= kReadable)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrast(back, black) >= contrast(back, white) ? black : white;
}

QColor behind(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return QApplication::palette().color(QPalette::Window);
}

void apply(QWidget* widget, const QColor& back, const QColor& fore)
{
    const QPalette program = QApplication::palette(widget);
    const QColor shownBack = back.isValid() ? back : program.color(QPalette::Window);
    const QColor shownFore = readableOn(shownBack, fore.isValid() ? fore : program.color(QPalette::WindowText));
    // A disabled control's text is dimmed towards its back colour.
    const QColor dimmed = back.isValid() || fore.isValid()
        ? QColor((shownFore.red() + shownBack.red()) / 2, (shownFore.green() + shownBack.green()) / 2,
                 (shownFore.blue() + shownBack.blue()) / 2)
        : program.color(QPalette::Disabled, QPalette::WindowText);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, shownBack);
    p.setColor(QPalette::Active, QPalette::WindowText, shownFore);
    p.setColor(QPalette::Inactive, QPalette::WindowText, shownFore);
    p.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    if (p != widget->palette() || p.resolveMask() != widget->palette().resolveMask())
        widget->setPalette(p);
}

} // namespace ControlColours
