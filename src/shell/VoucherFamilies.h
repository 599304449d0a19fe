#pragma once

#include <QString>

// Which window enters the vouchers of a family (the Father of a VouchDef row), with the call
// that sets it up for a new voucher of a type and the call that loads a saved one. Built-in
// types have DefCode equal to their family; types an operator defines derive from one.
namespace VoucherFamilies {

enum class WindowKind {
    Accounts,    // frmVouchers
    Inventory,   // frmVSale
    Stock,       // frmvSTrans (physical stock too)
    Production,  // frmVPModule
};

struct Family {
    int family;
    const char* name;
    WindowKind kind;
    QString window;
    QString setUp;   // argument: the type's DefCode
    QString load;    // argument: the saved voucher's Intr_Link (the document's own key in production)
};

// The row of a family; nullptr for a family no window enters.
const Family* find(int family);

// Every voucher window shows the name of the type it is set up for in this label.
inline const QString kTitleLabel = QStringLiteral("Label1");
// Where the accounts and inventory windows keep the name of the window that opened a saved
// voucher, and the button whose caption turns into "&Return" when the caller wants it back.
QString buttonFrame(WindowKind kind);
inline const QString kExitButton = QStringLiteral("CmdExit");

// The help topic of a voucher window opened for a family.
constexpr int helpTopic(int family) { return 600 + family; }

} // namespace VoucherFamilies
