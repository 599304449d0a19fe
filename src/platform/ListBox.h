#pragma once

#include "platform/Control.h"

#include <QList>
#include <QStringList>

#include <stdexcept>

// A list box (or the list of a combo box) of a form model: its entries, the key kept with
// each entry (`ItemData`), and the chosen one (-1 for none). A sorted list keeps its entries
// in order without regard to case, as they are added. A key travels with its entry when
// entries are inserted, removed or sorted in, so the key read beside a text is always that
// entry's own.
class ListBox final : public Control {
public:
    using Control::Control;

    // The entries' texts. An entry appended here directly carries the key 0.
    QStringList Items;
    int ListIndex = -1;
    // The entry the last AddItem put in, wherever sorting placed it; -1 before any.
    int NewIndex = -1;
    // The first entry in view; a view scrolls to it and reports it back.
    int TopIndex = 0;
    bool Sorted = false;

    int ListCount() const { return int(Items.size()); }
    // The text of an entry; empty past the end, as a list box answers.
    QString List(int index) const { return index >= 0 && index < Items.size() ? Items[index] : QString(); }

    qint32 ItemData(int index) const
    {
        checkIndex(index);
        return index < m_itemData.size() ? m_itemData[index] : 0;
    }
    void setItemData(int index, qint32 key)
    {
        checkIndex(index);
        padKeys();
        m_itemData[index] = key;
    }

    void Clear()
    {
        Items.clear();
        m_itemData.clear();
        ListIndex = -1;
        NewIndex = -1;
        TopIndex = 0;
    }
    // Adds an entry at `index`, or at the end (a sorted list: at its place) when -1.
    void AddItem(const QString& item, int index = -1)
    {
        if (index < -1 || index > Items.size())
            throw std::out_of_range("Invalid procedure call or argument");
        qsizetype at = index;
        if (index == -1) {
            at = Items.size();
            if (Sorted) {
                at = 0;
                while (at < Items.size() && Items[at].compare(item, Qt::CaseInsensitive) <= 0)
                    ++at;
            }
        }
        padKeys();
        Items.insert(at, item);
        m_itemData.insert(at, 0);
        NewIndex = int(at);
        if (ListIndex >= at)
            ++ListIndex;
    }
    void RemoveItem(int index)
    {
        if (index < 0 || index >= Items.size())
            return;
        Items.removeAt(index);
        if (index < m_itemData.size())
            m_itemData.removeAt(index);
        if (ListIndex == index)
            ListIndex = -1;
        else if (ListIndex > index)
            --ListIndex;
        if (NewIndex == index)
            NewIndex = -1;
        else if (NewIndex > index)
            --NewIndex;
    }
    // Adds an entry at the end (a sorted list: at its place) carrying `key`.
    void AddItemWithData(const QString& item, qint32 key)
    {
        AddItem(item);
        setItemData(NewIndex, key);
    }
    bool HasChoice() const { return ListIndex >= 0 && ListIndex < Items.size(); }
    // The chosen entry's text; empty when none is chosen.
    QString Text() const { return HasChoice() ? Items[ListIndex] : QString(); }
    // The chosen entry's key; 0 when none is chosen.
    qint32 Data() const { return HasChoice() ? ItemData(ListIndex) : 0; }
    // The first entry carrying `key`, or -1.
    int IndexOfData(qint32 key) const
    {
        for (int i = 0; i < Items.size(); ++i)
            if (ItemData(i) == key)
                return i;
        return -1;
    }
    // The entry equal to `text` without regard to case, or -1.
    int IndexOfText(const QString& text) const
    {
        for (int i = 0; i < Items.size(); ++i)
            if (Items[i].compare(text, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

private:
    void checkIndex(int index) const
    {
        if (index < 0 || index >= Items.size())
            throw std::out_of_range("Invalid property array index");
    }
    // Entries appended to Items directly have no key yet: they get 0 before keys move.
    void padKeys()
    {
        while (m_itemData.size() < Items.size())
            m_itemData << 0;
    }

    QList<qint32> m_itemData;
};
