#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <cmath>

// Text on screen that a user cannot read: every piece of text a window shows (labels, check
// boxes, frame captions, tab captions) whose colour stands out from what is drawn behind it
// by less than the contrast ratio 4.5 of the web's accessibility guidelines, and the expand
// arrows of trees (drawn half transparent) by less than 3. What is behind the text is read
// from the window as drawn; text that another widget covers is not looked at.
namespace ReadableText {

inline double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a.toRgb());
    const double lb = luminance(b.toRgb());
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of the area shows: the background of a line of text.
inline QColor mostOf(const QImage& shot, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

inline QStringList unreadable(QWidget* window)
{
    const QImage shot = window->grab().toImage().scaled(window->size());
    QStringList faults;
    const auto check = [&](QWidget* w, const QRect& local, const QString& text, const QColor& fore, double needed) {
        const QRect area(w->mapTo(window, local.topLeft()), local.size());
        // Covered by a frame lying over it: not on screen.
        QWidget* top = window->childAt(area.center());
        if (text.trimmed().isEmpty() || area.isEmpty() || !top || (top != w && !w->isAncestorOf(top)))
            return;
        const QColor back = mostOf(shot, area);
        const double ratio = contrast(fore, back);
        if (ratio < needed)
            faults << QStringLiteral("%1 \"%2\" %3 on %4 (%5)")
                          .arg(w->objectName(), text, fore.name(), back.name())
                          .arg(ratio, 0, 'f', 2);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        const QColor windowText = w->palette().color(QPalette::WindowText);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            check(w, label->contentsRect(), label->text(), w->palette().color(w->foregroundRole()), 4.5);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            check(w, w->rect(), static_cast<QAbstractButton*>(w)->text(), windowText, 4.5);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            check(w, title, box->title(), windowText, 4.5);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->isTabEnabled(i))
                    check(w, tabs->tabRect(i), tabs->tabText(i), windowText, 4.5);
        } else if (auto* tree = qobject_cast<QTreeView*>(w)) {
            // The style draws the arrows in the text colour at 160 of 255 over the tree's base.
            const QColor base = tree->palette().color(QPalette::Base);
            const auto mix = [](int over, int under) { return (over * 160 + under * 95) / 255; };
            const QColor arrow(mix(windowText.red(), base.red()), mix(windowText.green(), base.green()),
                               mix(windowText.blue(), base.blue()));
            if (contrast(arrow, base) < 3.0)
                faults << QStringLiteral("%1 arrows %2 on %3").arg(w->objectName(), arrow.name(), base.name());
        }
    }
    return faults;
}

} // namespace ReadableText
