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
// from the window as drawn, where the text shows: text that another widget covers, or the
// part of it that one covers, is not looked at.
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

// The colour most of the points show: the background of a line of text.
inline QColor mostOf(const QImage& shot, const QList<QPoint>& points)
{
    QHash<QRgb, int> counts;
    for (const QPoint& p : points)
        if (shot.rect().contains(p))
            ++counts[shot.pixel(p) | 0xff000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

// The points of `area` (in `window`) where `w` itself shows: a frame lying over part of a line
// of text hides that part, and what it draws there is not what the text is read on.
inline QList<QPoint> shownPart(QWidget* window, QWidget* w, const QRect& area)
{
    QList<QPoint> shown;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            QWidget* top = window->childAt(x, y);
            if (top && (top == w || w->isAncestorOf(top)))
                shown << QPoint(x, y);
        }
    return shown;
}

inline QStringList unreadable(QWidget* window)
{
    const QImage shot = window->grab().toImage().scaled(window->size());
    QStringList faults;
    const auto check = [&](QWidget* w, const QRect& local, const QString& text, const QColor& fore, double needed) {
        const QRect area(w->mapTo(window, local.topLeft()), local.size());
        if (text.trimmed().isEmpty() || area.isEmpty())
            return;
        // Covered by a frame lying over it: not on screen.
        const QList<QPoint> shown = shownPart(window, w, area);
        if (shown.isEmpty())
            return;
        const QColor back = mostOf(shot, shown);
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
