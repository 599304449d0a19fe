#pragma once

#include <QString>

class Db;

// Whether a value of a Display in Book list is still used: as the parent of other entries,
// in the additional column or field of its voucher type's vouchers, in the item column of
// an item particular, or as a batch. A value in use is not deleted, or what was entered
// with it would stand for nothing.
namespace ValueListUsage {

struct List {
    qint32 owner = 0;    // voucher type, -6 for item particulars, 5007 or -9
    qint32 number = 0;   // the column's or field's number
    bool column = false;
    QString caption;
};

bool inUse(const Db& db, const List& list, qint32 refId, const QString& value);

} // namespace ValueListUsage
