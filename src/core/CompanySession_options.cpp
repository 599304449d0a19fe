#include "core/CompanySessionSteps.h"
#include "core/Session.h"
#include "platform/DecimalDigits.h"

#include <algorithm>
#include <cmath>

namespace Modulemetro::CompanyLoad {

namespace {

// Options that set their session flag to the row's switch and nothing more.
struct PlainOption {
    int id;
    bool Session::*flag;
};

constexpr PlainOption kPlainOptions[] = {
    {1, &Session::RoundItemAmount},
    {2, &Session::RoundBillSundryAmount},
    {3, &Session::RoundBillTotal},
    {4, &Session::AcctAdvanceInfo},
    {5, &Session::UseItemPictures},
    {9, &Session::UseItemCode},
    {10, &Session::UseItemDesc},
    {11, &Session::ItemAccounts},
    {12, &Session::UseBoM},
    {13, &Session::ConfigSwitch13},
    {15, &Session::PopItemsByCode},
    {16, &Session::SingleEntryMode},
    {17, &Session::FreeItemsInSale},
    {19, &Session::ConfigSwitch19},
    {20, &Session::SaleOrderInMAO},
    {21, &Session::ConfigSwitch21},
    {23, &Session::ShowGodowns},
    {24, &Session::AllowNegativeStock},
    {26, &Session::StockAsOnVoucherDate},
    {27, &Session::ConfigSwitch27},
    {28, &Session::ConfigSwitch28},
    {29, &Session::ConfigSwitch29},
    {32, &Session::ShowZeroClosingItems},
    {33, &Session::UseClientCode},
    {35, &Session::ShowBalanceQty},
    {36, &Session::MRPBillingWarning},
    {37, &Session::BarcodeInVouch},
    {38, &Session::UseArticle},
    {39, &Session::SizeWiseItemSummary},
    {41, &Session::BoMItemParty},
    {42, &Session::BoMDetail1},
    {43, &Session::BoMDetail2},
    {45, &Session::PreviewOptions},
    {46, &Session::CustomItemSelection},
    {47, &Session::PredefinedBatches},
    {48, &Session::StockRepInPkt},
    {49, &Session::ProdStages},
    {51, &Session::VouchCostCentre},
    {52, &Session::BarcodePreview},
    {53, &Session::ItemIDAsBarcode},
    {56, &Session::DynamicMarkdown},
    {58, &Session::ItemDocuments},
    {59, &Session::SalesExecBilling},
    {60, &Session::AcctSearch},
    {63, &Session::ProdAccounts},
    {64, &Session::SelItemFromOrder},
    {65, &Session::BarTenderLabels},
    {66, &Session::UseAddressBook},
    {67, &Session::ItemSearch},
    {68, &Session::DailyBreakupInLedger},
    {69, &Session::AltItemInMaster},
    {70, &Session::ItemDescInRep},
    {71, &Session::EWayBillWarning},
    {72, &Session::AutoEmail},
    {73, &Session::NoSalePriceInItem},
    {74, &Session::DozenDecimals},
    {78, &Session::PreviewByCategory},
    {80, &Session::ProdLossRemark},
    {81, &Session::UseItemWeight},
    {87, &Session::SaleReturnInSale},
    {99, &Session::UsePDC},
    {102, &Session::UseIndent},
    {103, &Session::DatewisePricing},
    {106, &Session::LakhFormat},
    {109, &Session::SaleOrderRefInPO},
    {119, &Session::MonthlySaleLimit},
    {123, &Session::PayPerfCurrentFY},
};

enum OptionId {
    kDecimals = 6,
    kWebAppUrl = 7,
    kMarkdown = 8,
    kItemName = 31,
    kPOSalPrinting = 50,
    kItemCategorySelection = 57,
    kItemSearchMinChars = 75,
    kItemPictureName = 76,
    kStockReserve = 90,
    kBackground = 91,
    kMessaging = 98,
    kExcelExport = 104,
    kSpecialCharacters = 108,
};

// The number at the start of a text as a small count (decimal places, copies, characters).
// A number outside a byte's range reads as none, like a text that does not begin with one.
int smallNumber(QStringView text)
{
    const auto number = DecimalDigits::readLeading(text);
    if (!number)
        return 0;
    const double v = std::nearbyint(number->toDouble());
    return v >= 0 && v <= 255 ? static_cast<int>(v) : 0;
}

QString itemNameColumn(const QString& value)
{
    const QString v = value.toUpper();
    if (v == u"ITEMCODE" || v == u"ITEM_CODE" || v == u"CODE")
        return QStringLiteral("ITEMCODE");
    if (v == u"ARTICLE")
        return QStringLiteral("Article");
    return QStringLiteral("ITEMS");
}

// How messages leave: a desktop link, the messaging API, a provider's API that also carries
// attachments, and posting to the company's web API, as the option's value combines them.
void readMessaging(Session& s, const QString& value)
{
    struct Way {
        const char16_t* value;
        bool link, api, mediaApi, webApi;
        const char16_t* provider;
    };
    static constexpr Way kWays[] = {
        {u"YES", true, false, false, false, nullptr},
        {u"API", false, true, false, false, nullptr},
        {u"APIM", false, false, true, false, u"TaxPro"},
        {u"APIMD", false, false, true, false, u"Dove"},
        {u"OAPI", false, false, false, true, nullptr},
        {u"API+OAPI", false, true, false, true, nullptr},
        {u"APIM+OAPI", false, false, true, true, u"TaxPro"},
        {u"APIMD+OAPI", false, false, true, true, u"Dove"},
    };
    for (const Way& w : kWays) {
        if (value != QStringView(w.value))
            continue;
        s.WhatsAppLink = w.link;
        s.WhatsAppAPI = w.api;
        s.WhatsAppMediaAPI = w.mediaApi;
        s.WebApiPost = w.webApi;
        if (w.provider)
            s.WhatsAppProvider = QString::fromUtf16(w.provider);
        return;
    }
}

// The options every load starts from, so that switching one off in the options pages takes
// effect at the next load.
void clearOptions(Session& s)
{
    for (bool Session::*flag : {&Session::UseClientCode, &Session::PreviewByCategory, &Session::UsePDC,
                                &Session::WhatsAppLink, &Session::UseIndent, &Session::DatewisePricing,
                                &Session::WhatsAppAPI, &Session::WhatsAppMediaAPI, &Session::SaleOrderRefInPO,
                                &Session::WebApiPost, &Session::PayPerfCurrentFY, &Session::MonthlySaleLimit,
                                &Session::LakhFormat})
        s.*flag = false;
    s.WebAppURL.clear();
    s.WhatsAppProvider.clear();
    s.RateDecimals = 2;
    s.ItemNameExpr = QStringLiteral("ITEMS");
}

} // namespace

void ReadDecimals(Session& s, const QString& value)
{
    const QString v = value.trimmed();
    const auto orTwo = [](int places) { return places == 0 ? 2 : places; };
    s.RateDecimals = orTwo(smallNumber(v));
    // The quantity and amount places are one digit each, right after their comma.
    const qsizetype first = v.indexOf(u',');
    if (first < 0)
        return;
    s.QtyDecimals = orTwo(smallNumber(QStringView(v).mid(first + 1, 1)));
    const qsizetype second = v.indexOf(u',', first + 1);
    if (second < 0)
        return;
    s.AmtDecimals = orTwo(smallNumber(QStringView(v).mid(second + 1, 1)));
}

QString ItemRepExprFor(const QString& value, const Db& db)
{
    const qsizetype name = value.indexOf(u"Name", 0, Qt::CaseInsensitive);
    const qsizetype code = value.indexOf(u"Code", 0, Qt::CaseInsensitive);
    const QString items = QStringLiteral("Items");
    const QString itemCode = QStringLiteral("ItemCode");
    if (name >= 0 && code >= 0) {
        const QString open = QStringLiteral("' ['");
        const QString close = QStringLiteral("']'");
        return code > name ? db.dialect().concat({items, open, itemCode, close})
                           : db.dialect().concat({itemCode, open, items, close});
    }
    return code >= 0 ? itemCode : items;
}

void ReadOptions(Session& s, const Db& db)
{
    clearOptions(s);

    QString background;
    DbQuery q = db.query(QStringLiteral("SELECT ConfID, ConfEnabled, ConfValue FROM _Config ORDER BY ConfID"));
    while (q.next()) {
        const int id = q.value(0).toInt();
        const bool on = q.value(1).toInt() != 0;  // NULL counts as off
        const QString value = q.text(2);
        switch (id) {
        case kDecimals:
            ReadDecimals(s, value);
            break;
        case kWebAppUrl:
            if (value.size() > 7)
                s.WebAppURL = value;
            break;
        case kMarkdown:
            s.MarkdownByGroup = value != u"Category";
            break;
        case kItemName:
            if (on)
                s.ItemNameExpr = itemNameColumn(value);
            break;
        case kPOSalPrinting: {
            s.POSalPrinting = on;
            const int copies = smallNumber(value.trimmed());
            s.POSalPrintCopies = copies == 0 ? 1 : copies;
            break;
        }
        case kItemCategorySelection:
            // Categories chosen in the voucher need categories to choose from.
            s.ItemCatSelInVouch = on && s.UseStockCategory;
            break;
        case kItemSearchMinChars:
            // Rows come in key order, so the search switch (67) has been read already.
            if (s.ItemSearch || s.LargeItemSearch)
                if (const int chars = smallNumber(value); chars != 0)
                    s.ItemSearchMinChars = chars;
            break;
        case kItemPictureName:
            s.ItemPicNameField = value;
            break;
        case kStockReserve:
            if (!on)
                s.StockReserveFather = 0;
            else if (value == u"POSal")
                s.StockReserveFather = 16;
            else if (value == u"PIV")
                s.StockReserveFather = 18;
            break;
        case kBackground:
            background = value;
            break;
        case kMessaging:
            readMessaging(s, value);
            break;
        case kExcelExport:
            s.NewExcelExport = value.toUpper() == u"NEW" ? 2 : 0;
            break;
        case kSpecialCharacters:
            s.SplChars += value;
            break;
        default:
            if (auto o = std::find_if(std::begin(kPlainOptions), std::end(kPlainOptions),
                                      [id](const PlainOption& p) { return p.id == id; });
                o != std::end(kPlainOptions))
                s.*(o->flag) = on;
            break;
        }
    }

    if (s.UseMultiMRP)
        s.BatchTerm = QStringLiteral("MRP");
    ApplyColourScheme(s, background);
    if (!s.UseBoM) {
        s.BoMItemParty = false;
        s.BoMDetail1 = false;
        s.BoMDetail2 = false;
    }

    // The report item column follows the option row known by its code, switched on or not;
    // without one it stays as it was.
    DbQuery rep = db.query(QStringLiteral("SELECT ConfValue FROM _Config WHERE ConfCode = ? ORDER BY ConfID"),
                           {QStringLiteral("ITEMS_REP")});
    if (rep.next())
        s.ItemRepExpr = ItemRepExprFor(rep.text(0), db);

    if (!s.UseBatch)
        s.UseMfgExpiryDates = false;
}

} // namespace Modulemetro::CompanyLoad
