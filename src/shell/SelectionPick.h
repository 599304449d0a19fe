#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// An additional field (AddFields) or grid column (AddCols) offered in the books, as the
// "Select to Display" list (menu id 5005) names it: its voucher type and its number. User
// voucher types (above 1000) and the layouts kept under negative types are named as they are.
struct UserFieldRef {
    bool column = false;  // an additional grid column, else an additional field
    qint32 defCode = 0;
    qint32 number = 0;    // RefNo of a field, CRefNo of a column
    bool operator==(const UserFieldRef&) const = default;
};
// The fields and columns of the "Select to Display" list, by the keys of their entries.
using UserFieldKeys = QHash<qint32, UserFieldRef>;

// What the report selection frame hands to the report of its menu id when the operator has
// chosen: the menu id, the entry or entries chosen, and the level they were chosen at. The
// report keeps it as its level's own arguments.
struct SelectionPick {
    qint32 menuId = 0;
    QString text;             // the entry chosen, as the list shows it
    qint32 key = 0;           // its key (0 for the fixed entries and the lists without keys)
    // The "... wise>>" entry whose second level the entry was chosen in; a register's
    // voucher family; the entry marked before a godown was asked for; empty at the first level.
    QString level;
    quint8 SelIGCType = 0;    // 2 a stock group, 3 a stock category, 4 an article was chosen
    QList<qint32> lSelIDs;    // the ids of the chosen rows
    bool multiple = false;    // chosen in the multiple-choice list
    QString itemCodeSeries;   // the series asked for "ItemCode Series>>"
    std::optional<UserFieldRef> userField;  // menu id 5005
    int helpContextID = 0;    // the search box's, for the report window
};
