#pragma once

#include <QString>

#include <map>
#include <optional>

// Which column each field slot of the ledger account page stands for. The page's build fills
// it, the load marks what it put into the boxes, and the save writes only columns whose slot
// the user saw with a loaded (or newly typed) value: a configured layout that moves or hides
// a field can then never write a box into the wrong column, or blank a column it never showed.
class AccountFields {
public:
    enum class Table { Accounts, AccountsDetail };

    struct Slot {
        int slot = 0;
        Table table = Table::Accounts;
        QString column;       // as the schema spells it
        bool shown = false;   // the box was visible on this build
        bool loaded = false;  // the load put the stored value into the box
    };

    void clear() { m_slots.clear(); }

    // The build names slot `slot`'s column; a second call for the slot replaces the first.
    void set(int slot, Table table, const QString& column, bool shown)
    {
        m_slots[slot] = Slot{slot, table, column, shown, false};
    }

    void markLoaded(int slot)
    {
        if (auto it = m_slots.find(slot); it != m_slots.end())
            it->second.loaded = true;
    }

    std::optional<Slot> bySlot(int slot) const
    {
        const auto it = m_slots.find(slot);
        return it == m_slots.end() ? std::nullopt : std::optional<Slot>(it->second);
    }

    // The slot of a column; columns compare without regard to case, as the databases do.
    std::optional<Slot> byColumn(Table table, const QString& column) const
    {
        for (const auto& [at, s] : m_slots)
            if (s.table == table && s.column.compare(column, Qt::CaseInsensitive) == 0)
                return s;
        return std::nullopt;
    }

    const std::map<int, Slot>& all() const { return m_slots; }

private:
    std::map<int, Slot> m_slots;
};
