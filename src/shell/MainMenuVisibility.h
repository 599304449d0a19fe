#pragma once

#include <QtGlobal>

#include <optional>

struct Session;

namespace Modulemetro {

// Whether the voucher types 45 (the stock note) and 46 (the indent) are active in the company;
// nullopt when the type has no row.
struct MenuVoucherTypes {
    std::optional<bool> stockNote;
    std::optional<bool> indent;
};

// The entries whose showing depends on a voucher type: the menu reads the types only for a
// level that holds one of them.
bool MenuEntryNeedsVoucherTypes(qint32 mmid);

// Whether the main menu shows entry `mmid` to this company's session: an entry of a module or
// option the company does not use is left out of every level; any other entry shows.
bool MainMenuShows(qint32 mmid, const Session& session, const MenuVoucherTypes& types);

} // namespace Modulemetro
