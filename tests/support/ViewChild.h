#pragma once

#include <QWidget>

// The widget a view test reaches by its object name; a name the view does not have ends the
// test at once, since every later check would only repeat that.
template <typename W> W* viewChild(const QWidget* root, const QString& name)
{
    W* w = root->findChild<W*>(name);
    if (!w)
        qFatal("no widget %s", qPrintable(name));
    return w;
}
