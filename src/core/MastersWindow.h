#pragma once

#include <QString>

class MasterOpener;

// What the other areas reach of the masters window (FrmSetup of the masters area), which they
// load by this name through the FormRegistry: opening it for one master on behalf of their
// own window. The opener then shows it modal; what was saved comes back through the opener's
// MasterOpener while the window is still open.
class MastersWindow {
public:
    static inline const QString kFormName = QStringLiteral("FrmSetup");

    struct Request {
        QString masterType;       // the window's Tag: "LedgerAccounts", "StockItems", "BillSundry", "AddressBook" ...
        QString title;            // the window's caption: "Ledger Accounts" ...
        qint32 menuId = 0;        // the master's menu entry, whose rights govern the window; 0 refuses
        bool create = true;       // the entry form of a new master; false: the master's action menu
        qint32 accountType = 0;   // a new ledger account: its account type
    };

    virtual ~MastersWindow() = default;

    // Sets the window up for `request` on behalf of `opener`, which must outlive the window's
    // next showing. False when the user may not work on that master, or its page cannot be
    // made (after saying so): the opener then does not show the window.
    virtual bool OpenFor(MasterOpener& opener, const Request& request) = 0;
};
