#pragma once

#include "platform/Control.h"

#include <QStringList>

// A list box of a form model: its entries and the chosen one (-1 for none). A sorted list
// keeps its entries in order without regard to case, as they are added.
class ListBox final : public Control {
public:
    using Control::Control;

    QStringList Items;
    int ListIndex = -1;
    bool Sorted = false;

    void Clear()
    {
        Items.clear();
        ListIndex = -1;
    }
    void AddItem(const QString& item)
    {
        if (!Sorted) {
            Items << item;
            return;
        }
        qsizetype at = 0;
        while (at < Items.size() && Items[at].compare(item, Qt::CaseInsensitive) <= 0)
            ++at;
        Items.insert(at, item);
    }
    void RemoveItem(int index)
    {
        if (index < 0 || index >= Items.size())
            return;
        Items.removeAt(index);
        if (ListIndex >= Items.size() || ListIndex == index)
            ListIndex = -1;
        else if (ListIndex > index)
            --ListIndex;
    }
    // The chosen entry's text; empty when none is chosen.
    QString Text() const { return ListIndex >= 0 && ListIndex < Items.size() ? Items[ListIndex] : QString(); }
};
