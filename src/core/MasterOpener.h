#pragma once

#include <QString>

// A master that the masters window saved or chose for the window that opened it for one
// master (a voucher window asking for a new account, item, bill sundry or member).
struct MasterHandBack {
    QString masterType;    // the masters window's master type: "LedgerAccounts", "StockItems", "AddressBook" ...
    qint32 key = 0;        // Acct_Code, ItemID, RF_Code, AddID ...
    QString name;          // as saved, trimmed
    bool created = true;   // false: an existing master was edited (its name may have changed)
    QString mobile;        // a member: his mobile number
    QString rewardPoints;  // a member: his reward points; empty when he has none
};

// What a window implements to get a master back from the masters window: the masters window
// calls it on the opener's model once the master is saved (or, for a member, chosen), while
// the opener still waits for the modal window to close. The opener decides what to show.
class MasterOpener {
public:
    virtual ~MasterOpener() = default;

    virtual void MasterSaved(const MasterHandBack& master) = 0;
};
