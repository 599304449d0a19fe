#pragma once

#include <QString>

// Where the additional information of accounts, items and address-book members is kept: each
// field of an owner (AddFields, by its DefCode) owns one value column of the owner's detail
// table, numbered from 1 and recorded with the field (RefNo). The forms, their loads and
// saves and the field-list page all find the column here, so that a field's values stay in
// its own column whatever becomes of the fields around it.
namespace AdditionalFieldColumns {

// The owners whose fields keep values in a detail table.
constexpr qint32 kMembers = -16;   // AddressBook AddF1-AddF20
constexpr qint32 kAccounts = -32;  // AccountsDetail ADF1-ADF13
constexpr qint32 kItems = -64;     // ItemDetails Field1-Field20

// The detail table of the owner; empty for an owner whose fields keep no values.
QString table(qint32 defCode);
// How many value columns the owner's table has; 0 for an owner whose fields keep no values.
int count(qint32 defCode);
// The column of value slot `slot` (from 1) of the owner; empty outside 1..count(defCode).
QString column(qint32 defCode, int slot);

} // namespace AdditionalFieldColumns
