#include "shell/MainMenuVisibility.h"

#include "core/Session.h"

#include <QList>

#include <functional>

namespace Modulemetro {

namespace {

struct Rule {
    QList<qint32> ids;
    std::function<bool(const Session&)> shown;
};

// Each entry is governed by the first rule that names it.
const QList<Rule>& rules()
{
    static const QList<Rule> table = {
        {{37, 38, 128}, [](const Session& s) { return s.UseStockGroups; }},
        {{113}, [](const Session& s) { return s.MonthlySaleLimit; }},
        {{2206}, [](const Session& s) { return s.UseStockGroup2; }},
        {{2207}, [](const Session& s) { return s.UseStockGroup3; }},
        {{2205}, [](const Session& s) { return s.UseBillbyBill; }},
        {{95, 2020, 2022, 2026, 2034, 2038, 2077, 2101, 2102, 2200, 2201, 2209, 2224},
         [](const Session& s) { return s.HasAgents; }},
        {{112, 2036}, [](const Session& s) { return s.UseBoM; }},
        {{2183}, [](const Session& s) { return s.UseStockCategory && s.UseBoM; }},
        {{43, 129, 2042, 2191}, [](const Session& s) { return s.UseStockCategory; }},
        {{156}, [](const Session& s) { return s.UsePurchaseOrders || s.UseSaleOrders; }},
        {{2145}, [](const Session& s) { return s.UseSaleOrders; }},
        {{2146}, [](const Session& s) { return s.UsePurchaseOrders; }},
        {{2152, 2153}, [](const Session& s) { return s.UseDispatchAdvice; }},
        {{2039}, [](const Session& s) { return s.AttachOrderPIV; }},
        {{69, 158}, [](const Session& s) { return s.UseSaleOrders; }},
        {{70, 157}, [](const Session& s) { return s.UsePurchaseOrders; }},
        {{42, 127, 2142}, [](const Session& s) { return s.UseGodowns; }},
        {{2005, 2006, 2009, 2041, 2063, 2076, 2137, 2188}, [](const Session& s) { return s.UseArticle; }},
        {{2053}, [](const Session& s) { return s.UseBatch; }},
        {{2080, 2081}, [](const Session& s) { return s.ConfigSwitch21; }},
        {{2087, 2138, 2150, 2151}, [](const Session& s) { return s.UseAddressBook; }},
        {{2010}, [](const Session& s) { return s.UseBarcode; }},
        {{2097}, [](const Session& s) { return s.ProdStages; }},
        {{2106, 2107}, [](const Session& s) { return s.SalesExecBilling; }},
        // The production module's process list belongs with the module.
        {{2110, 2111, 2189}, [](const Session& s) { return s.UseProduction; }},
        {{2171}, [](const Session& s) { return s.SaleOrderInMAO; }},
        {{2132}, [](const Session& s) { return s.ProdLossRemark; }},
        {{2088}, [](const Session& s) { return s.UseGST; }},
        {{2159}, [](const Session& s) { return s.UseTasks; }},
        {{2167}, [](const Session& s) { return s.UsePDC; }},
        {{2173}, [](const Session& s) { return s.MultiCompOn; }},
    };
    return table;
}

constexpr qint32 kStockNote = 2168;
constexpr qint32 kIndent = 2182;

} // namespace

bool MenuEntryNeedsVoucherTypes(qint32 mmid)
{
    return mmid == kStockNote || mmid == kIndent;
}

bool MainMenuShows(qint32 mmid, const Session& session, const MenuVoucherTypes& types)
{
    if (mmid == kStockNote)
        return types.stockNote.value_or(false);
    if (mmid == kIndent)
        return types.indent.value_or(false);
    for (const Rule& r : rules())
        if (r.ids.contains(mmid))
            return r.shown(session);
    return true;
}

} // namespace Modulemetro
