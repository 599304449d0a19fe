#pragma once

#include <QString>

class Db;
struct Session;

// The steps of the company session load, one concern to a file. They run in the order the
// load calls them: later ones read switches that earlier ones set.
namespace Modulemetro::CompanyLoad {

// _Features, row by row (CompanySession_features.cpp).
void ReadFeatures(Session& s, const Db& db);

// Clears the options that every load starts from, then reads _Config row by row in the
// order of its key, then the values that follow from both passes (CompanySession_options.cpp).
void ReadOptions(Session& s, const Db& db);
// The rate, quantity and amount places from the decimals option's value ("2,3,2").
void ReadDecimals(Session& s, const QString& value);
// The item column of item reports from the value of the ITEMS_REP option.
QString ItemRepExprFor(const QString& value, const Db& db);

// The fixed lists, the company's GST voucher kinds and the voucher colours
// (CompanySession_lists.cpp).
void FillLists(Session& s, const QString& gstOpt);

// The company window's colours, dashboard and task panel (CompanySession_window.cpp).
void ApplyColourScheme(Session& s, const QString& background);
void LayOutCompanyWindow(Session& s, const Db& db);

} // namespace Modulemetro::CompanyLoad
