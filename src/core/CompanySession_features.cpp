#include "core/CompanySessionSteps.h"
#include "core/Session.h"

#include <algorithm>

namespace Modulemetro::CompanyLoad {

namespace {

// Feature switches that set their session flag to the row's switch and nothing more.
struct PlainFeature {
    int id;
    bool Session::*flag;
};

constexpr PlainFeature kPlainFeatures[] = {
    {7, &Session::UseBudgets},
    {8, &Session::AllowZeroValueItems},
    {9, &Session::UsePurchaseOrders},
    {10, &Session::UseSaleOrders},
    {11, &Session::UseBillbyBill},
    {13, &Session::FeatureSwitch13},
    {14, &Session::FeatureSwitch14},
    {19, &Session::FeatureSwitch19},
    {20, &Session::UseStockCategory},
    {21, &Session::UseStockGroups},
    {23, &Session::UseMfgExpiryDates},
    {26, &Session::UseInterest},
    {27, &Session::MultiCurrency},
    {31, &Session::UseGST},
    {32, &Session::LongItemParticulars},
    {34, &Session::EnforceBillByBillOpening},
    {35, &Session::HSNEditable},
    {36, &Session::UseProduction},
    {37, &Session::LargeItemSearch},
    {38, &Session::UseDispatchAdvice},
    {39, &Session::UseDashboard},
    {40, &Session::AttachOrderPIV},
    {41, &Session::JewelMode},
    {42, &Session::UseMultiMRP},
    {43, &Session::UseTasks},
    {44, &Session::UseEInvoice},
    {45, &Session::UseEWayBillAPI},
};

// Switches whose caption, when on, is the company's own word for what they add.
struct WordFeature {
    int id;
    bool Session::*flag;
    QString Session::*word;
};

constexpr WordFeature kWordFeatures[] = {
    {22, &Session::UseBatch, &Session::BatchTerm},
    {24, &Session::UseGodowns, &Session::GodownTerm},
    {28, &Session::UsePkt, &Session::PktTerm},
    {47, &Session::UseStockGroup2, &Session::StockGroup2Term},
    {48, &Session::UseStockGroup3, &Session::StockGroup3Term},
};

constexpr int kInventoryIntegration = 1;
constexpr int kBarcode = 33;
constexpr int kFullMaintainLevel = 8;

} // namespace

void ReadFeatures(Session& s, const Db& db)
{
    s.JewelMode = false;
    s.UseMultiMRP = false;
    s.UseStockGroup2 = false;
    s.UseStockGroup3 = false;
    s.UniqueBarcode = false;
    // Packet numbers are no longer a switch of their own; nothing turns them on.
    s.UsePktNos = false;

    DbQuery q = db.query(QStringLiteral("SELECT FeatID, FeatEnabled, FeatCaption FROM _Features ORDER BY FeatID"));
    while (q.next()) {
        const int id = q.value(0).toInt();
        const bool on = q.value(1).toInt() != 0;
        const QString caption = q.text(2);

        if (id == kInventoryIntegration) {
            s.StockFromInventory = on;
            if (on)
                s.MaintainLevel = kFullMaintainLevel;
            continue;
        }
        if (id == kBarcode) {
            s.UseBarcode = on;
            if (on && caption == u"UNIQUE")
                s.UniqueBarcode = true;
            continue;
        }
        if (auto f = std::find_if(std::begin(kWordFeatures), std::end(kWordFeatures),
                                  [id](const WordFeature& w) { return w.id == id; });
            f != std::end(kWordFeatures)) {
            s.*(f->flag) = on;
            if (on)
                s.*(f->word) = caption;  // an empty caption too: the company chose no word
            continue;
        }
        if (auto f = std::find_if(std::begin(kPlainFeatures), std::end(kPlainFeatures),
                                  [id](const PlainFeature& p) { return p.id == id; });
            f != std::end(kPlainFeatures))
            s.*(f->flag) = on;
    }
}

} // namespace Modulemetro::CompanyLoad
