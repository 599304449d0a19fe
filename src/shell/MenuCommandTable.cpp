#include "shell/MenuCommand.h"

#include <QHash>

namespace Modulemetro {

namespace {

using S = MenuArg::Source;
using Op = MenuStep::Op;

// The windows the commands reach. Each plugs in when its own area registers it.
const QString kBookAcct = QStringLiteral("frmBookAcct");
const QString kBookRep = QStringLiteral("frmBookRep");
const QString kSetup = QStringLiteral("FrmSetup");
const QString kCompany = QStringLiteral("frmcname");
const QString kLogin = QStringLiteral("frmLogin");
const QString kPrintSetup = QStringLiteral("FrmPrintSetup");
const QString kVDefined = QStringLiteral("frmvdefined");

// Values worked out when the command runs.
const MenuArg Star{S::StarNumber};
const MenuArg Id{S::MenuId};
const MenuArg IdText{S::MenuIdText};
const MenuArg HelpNo{S::HelpContext};
const MenuArg CallerCaption{S::Caption};
const MenuArg LabelIndex{S::LabelIndex};
const MenuArg Today{S::Today};
const MenuArg RepDate{S::ReportDate};
const MenuArg Working{S::WorkingDate};
const MenuArg Month{S::WorkingMonth};
const MenuArg From{S::RepDateFrom};
const MenuArg To{S::RepDateTo};
const MenuArg FYFrom{S::FYFrom};
const MenuArg FYTo{S::FYTo};
const MenuArg FromUnlessDefault{S::PeriodFromUnlessDefault};
const MenuArg ToUnlessDefault{S::PeriodToUnlessDefault};
const MenuArg Fam{S::Family};
const MenuArg FamText{S::FamilyText};
const MenuArg Layout{S::LayoutCaption};
const MenuArg Option{S::Option};
const MenuArg ItemIds{S::ItemIds};
const MenuArg NoDate{S::Value, QDate()};
const MenuArg None;

MenuStep call(const QString& window, const char* name, QList<MenuArg> args = {})
{
    return {Op::Call, window, QString::fromUtf8(name), std::move(args)};
}
MenuStep tag(const QString& window, const MenuArg& value)
{
    return {Op::Tag, window, {}, {value}};
}
MenuStep controlTag(const QString& window, const char* control, const MenuArg& value)
{
    return {Op::ControlTag, window, QString::fromUtf8(control), {value}};
}
MenuStep caption(const QString& window, const char* text)
{
    return {Op::Caption, window, {}, {MenuArg(text)}};
}
MenuStep op(Op o, const QString& window)
{
    return {o, window, {}, {}};
}
MenuStep voucher(const MenuArg& family, const MenuArg& defCode, const MenuArg& group)
{
    return {Op::OpenVoucher, {}, {}, {family, defCode, group}};
}

MenuCommand steps(QList<qint32> ids, QList<MenuStep> s)
{
    MenuCommand c;
    c.ids = std::move(ids);
    c.steps = std::move(s);
    return c;
}
MenuCommand when(MenuCondition condition, MenuCommand c)
{
    c.when = condition;
    return c;
}
MenuCommand rule(MenuRule r, MenuCommand c)
{
    c.rule = r;
    return c;
}
MenuCommand busy(MenuCommand c)
{
    c.busy = true;
    return c;
}

// How a report command ends: the report window takes the caller's help number, after the
// dispatcher has shown it itself (Shown) or not; a few leave the help number alone.
enum class Ending { Help, Shown, NoHelp };

MenuCommand report(QList<qint32> ids, const char* builder, QList<MenuArg> args, Ending ending = Ending::Help,
                   const QString& window = kBookAcct)
{
    QList<MenuStep> s{call(window, builder, std::move(args))};
    if (ending == Ending::Shown)
        s << op(Op::Show, window);
    if (ending != Ending::NoHelp)
        s << op(Op::Help, window);
    return steps(std::move(ids), std::move(s));
}

// A register whose family's voucher types are offered first when there are several.
MenuCommand registerOf(QList<qint32> ids, qint32 family, MenuArg listCaption, MenuCommand direct)
{
    direct.ids = std::move(ids);
    direct.rule = MenuRule::Register;
    direct.family = family;
    direct.listCaption = std::move(listCaption);
    return direct;
}

// A selection list of the company window; the list opens the report for the entry picked.
MenuCommand selection(QList<qint32> ids, MenuArg list, MenuArg listCaption, bool clearAccount = false)
{
    QList<MenuStep> s{controlTag(kCompany, "FrameSelAcct", IdText)};
    if (clearAccount)
        s << controlTag(kCompany, "TxtLAcctSel", "");
    s << call(kCompany, "InitSummary", {std::move(list), std::move(listCaption), HelpNo});
    return steps(std::move(ids), std::move(s));
}

MenuCommand lookup(qint32 id, const char* code)
{
    return steps({id}, {call(kPrintSetup, "InitLookup", {code, "", ""}), op(Op::ShowModal, kPrintSetup)});
}

// A page of the masters window, under the rights of the master's menu entry: its own id, or
// `lMID` where another entry's rights govern it. Called from the company window, a master
// with a menu title shows its small menu there instead.
void masters(QList<MenuCommand>& t, qint32 id, const char* kind, MenuArg caption, MenuArg ref, qint32 lMID = 0,
             MenuArg menuTitle = None)
{
    if (menuTitle.source != S::Value || menuTitle.value.isValid()) {
        // The master menu is the company window's own: it opens before the masters window exists.
        MenuStep masterTag = tag(kSetup, kind);
        masterTag.optional = true;
        t << when(MenuCondition::FromCompanyWindow, steps({id}, {call(kCompany, "InitMMenu", {Id, menuTitle}), masterTag}));
    }
    t << steps({id}, {tag(kSetup, kind),
                      call(kSetup, "InitSelect", {std::move(caption), std::move(ref), lMID != 0 ? MenuArg(lMID) : Id}),
                      op(Op::ShowModal, kSetup)});
}

// The masters window opened on a page of its own, under the rights of the entry's menu id.
MenuStep setupRights()
{
    return call(kSetup, "SetMenuID", {Id});
}

void addVoucherEntry(QList<MenuCommand>& t)
{
    t << steps({3}, {voucher(0, Star, 1)})
      << steps({4}, {voucher(0, Star, 2)})
      << steps({156}, {voucher(0, Star, 3)})
      << steps({2110}, {voucher(0, Star, 4)})
      << steps({2168}, {voucher(0, 45, 0)})
      << steps({2182}, {voucher(0, 46, 0)});
}

void addMasters(QList<MenuCommand>& t)
{
    masters(t, -9, "Reference", "PRODUCTION STAGES", "-9");
    masters(t, -5, "Reference", "ADM Reference", "-5");
    masters(t, 68, "Reference", "HSN/ SAC", "HSN", 0, "HSN/ SAC");
    masters(t, 108, "LedgerAccounts", "Ledger Accounts", "", 0, "Accounts Master");
    masters(t, 109, "AccountsGroup", "Accounts Group", "", 0, "Group(Account)");
    masters(t, 110, "StockItems", "Stock Items", "", 0, "Stock Items");
    masters(t, 112, "BOM", "Bill of Material", "");
    masters(t, 115, "Narration", "Narration", "");
    masters(t, 116, "BillSundry", "Bill Sundry", "");
    masters(t, 121, "Reference", "API Config", "API");
    masters(t, 122, "Reference", "GST Rate Config", "GSTRATE", 0, "GST Rate Config");
    masters(t, 123, "Reference", "Transporter", "TPT", 0, "Transporter");
    masters(t, 125, "Reference", "Unit", "Unit", 0, "Unit");
    masters(t, 126, "UnitConversion", "Unit Conversion", "", 0, "Unit Conversion");
    masters(t, 127, "Reference", MenuArg::words("{GodownTerm}"), "Godown");
    masters(t, 128, "Reference", "Stock Groups", "Stock Groups", 0, "Stock Groups");
    masters(t, 129, "Reference", "Stock Category", "Stock Category", 0, "Stock Category");
    masters(t, 130, "ChequeMargin", "Cheque Margin", "");
    masters(t, 2014, "ConfigBillSundry", "Config Bill Sundry", "ConfigBillSundry");
    masters(t, 2015, "ConfigBillSundry", "Config Production", "ConfigProduction");
    masters(t, 2037, "Reference", "Currency", "Currency");
    masters(t, 2076, "StockItemsMSz", "Stock Items(MSz)", "", 110);
    masters(t, 2087, "AddressBook", "Address Book", "");
    masters(t, 2099, "Reference", "Auto E-mail Config", "EMAIL");
    masters(t, 2109, "Reference", "SMS Config", "SMS");
    masters(t, 2138, "COUPONS", "COUPONS", "");
    masters(t, 2159, "Reference", "TASK Config", "TASK");
    masters(t, 2183, "ConfigBillSundry", "Config RMGroup", "ConfigRMCategory");
    masters(t, 2206, "Reference", MenuArg::words("{StockGroup2Term}"), "StockGroup-2", 0,
            MenuArg::words("{StockGroup2Term}"));
    masters(t, 2207, "Reference", MenuArg::words("{StockGroup3Term}"), "StockGroup-3", 0,
            MenuArg::words("{StockGroup3Term}"));
}

void addSettingsAndDialogs(QList<MenuCommand>& t)
{
    // Features and Configure are for group 4 and above; others get nothing, not even a message.
    t << when(MenuCondition::UserGroup4,
              steps({2057, 5001}, {setupRights(), call(kSetup, "Features", {0}), op(Op::ShowModal, kSetup)}))
      << when(MenuCondition::UserGroup4,
              steps({2058, 5002}, {call(kSetup, "InitSelect", {"Configure", "", Id}), op(Op::ShowModal, kSetup)}))
      << steps({5003}, {setupRights(), call(kSetup, "InitDate_Period", {false}), op(Op::ShowModal, kSetup)})
      << steps({5004}, {setupRights(), call(kSetup, "InitDate_Period", {true}), op(Op::ShowModal, kSetup)})
      << steps({5006}, {tag(kSetup, "DisplayInBook"), caption(kSetup, "Display In Book"), setupRights(),
                        call(kSetup, "InitSelPop", {"Display In Book", true}), op(Op::ShowModal, kSetup)})
      << steps({5008}, {tag(kSetup, "DisplayInBook"), caption(kSetup, "Set Item's Particulars"), setupRights(),
                        call(kSetup, "InitSelPop", {"Display Item Particulars", true}), op(Op::ShowModal, kSetup)})
      << steps({5007}, {tag(kSetup, "DisplayInBook"), caption(kSetup, "Pre Define Batches/ Specification"),
                        setupRights(), call(kSetup, "InitDspInBook", {"Pre Define Batches/ Specification", 5007}),
                        op(Op::Show, kSetup)});

    t << steps({111}, {tag(kLogin, IdText), call(kLogin, "InitSelect", {"Rate and Discount"}),
                       op(Op::ShowModal, kLogin)})
      << steps({2017}, {tag(kLogin, IdText), call(kLogin, "InitMarkdownSetup", {"Markdown Setup"}),
                        op(Op::ShowModal, kLogin)})
      << steps({2191}, {tag(kLogin, IdText), call(kLogin, "InitAcctRefSalesExe", {"Config Sales Executive"}),
                        op(Op::ShowModal, kLogin)})
      << steps({2012}, {call(kLogin, "Init_AddressLabel"), op(Op::ShowModal, kLogin)})
      << rule(MenuRule::LabelLayout, steps({-8}, {call(kLogin, "Init_BarCodeLabel", {Layout, 0}),
                                                  op(Op::Help, kLogin), op(Op::ShowModal, kLogin)}))
      << steps({2010}, {call(kCompany, "PrintBarCodeLabel", {LabelIndex})})
      << steps({124}, {controlTag(kCompany, "FrameDate", IdText),
                       call(kCompany, "InitSelectDate", {"Create JSON File", HelpNo})})
      << steps({2059}, {call(kVDefined, "InitVouchDef"), op(Op::Show, kVDefined), op(Op::Front, kVDefined)})
      // Unloaded first, so that it opens fresh every time.
      << steps({2024}, {op(Op::Unload, kVDefined), call(kVDefined, "InitPrintLabelDef"), op(Op::Show, kVDefined)})
      << steps({114}, {call(kPrintSetup, "InitReport"), op(Op::ShowModal, kPrintSetup)})
      << steps({2008}, {call(kPrintSetup, "InitRGOpening", {"RGOPENING"}), op(Op::ShowModal, kPrintSetup)});

    t << lookup(97, "CUSTVREG_P") << lookup(98, "CUSTVREG_S") << lookup(166, "CLOSINGST") << lookup(2005, "SIZE")
      << lookup(2006, "COLOR") << lookup(2130, "IMPORTSAL") << lookup(2131, "IMPORTSRV") << lookup(2137, "ARTICLE")
      << lookup(2149, "CUSTVREGSP") << lookup(2189, "PM_PROCESS") << lookup(2211, "cntCODE")
      << lookup(2225, "ByBRefSV") << lookup(2226, "ByBRefJV");
}

void addSelectionLists(QList<MenuCommand>& t)
{
    t << selection({26, 35, 48, 49, 50, 51, 52, 66, 2023, 2025, 2035, 2105, 2129, 2135, 2136, 2179, 2194, 2204, 2210},
                   "Ledger Accounts", "List of Accounts")
      << selection({81, 82, 84, 86, 2205}, "Ledger Accounts", "List of Accounts", true)
      << selection({160, 162, 164, 167, 2082, 2084, 2103, 2104}, "List Of Accounts", "List of Accounts")
      << selection({113, 2122, 2124, 2127, 2128}, "Account Ledger", "List of Accounts")
      << selection({29, 30, 85}, "Group Summary", "List of Groups")
      << selection({36, 47, 2060, 2061, 2121, 2123, 2125, 2126}, "Stock Items", "List of Items")
      << selection({159, 161, 163, 2083, 2212}, "List Of Items", "List of Items")
      << selection({2020, 2022, 2034, 2077, 2170, 2178, 2188, 2200, 2201, 2203, 2209}, "Stock Items", "List of Agents")
      << selection({37, 38, 45, 2000, 2001, 2185, 2186, 2195}, "Stock Groups", "List of Stock Groups")
      << selection({43, 46, 2003, 2042}, "Stock Category", "List of Stock Categories")
      << selection({95, 2026, 2038, 2101, 2102}, "List of Agents", "List of Agents")
      << selection({2106, 2107, 2192, 2193, 2196, 2197}, "Sales Executives", "Sales Executives");

    t << selection({42}, "Godown", MenuArg::words("List of {GodownTerm}"))
      << selection({75}, "RG1 Register", "List of HSN/SAC")
      << selection({99}, "VoucherLog", "Display Log")
      << selection({100, 2018, 2019}, "Stock Groups", CallerCaption)
      << selection({2009}, "Article", "List of Articles")
      << selection({2032}, "List Of Accounts", "List of LotNo")
      << selection({2036}, "List Of Items", "List of BoM Items")
      << selection({2052}, "Stock Groups", "Closing Stock")
      << selection({2053}, "Stock Items", MenuArg::words("List of {BatchTerm}"))
      << selection({2098, 2108}, "Challan", "List of Challans")
      << selection({2100}, "Shipping Accounts", "List of Shipping Accounts")
      << selection({2112, 2190}, "Job Card", "List of Job Cards")
      << selection({2142}, "Stock Groups", MenuArg::words("{GodownTerm} Balance"))
      << selection({2151}, "Customer Ledger", "Customers")
      << selection({2156}, "", "Stock Ageing")
      << selection({2160, 2161}, "Active Accounts", "Select Groups")
      << selection({2165}, "Adjusted Bills", "Adjusted Bills")
      << selection({2167}, "Banks Name", "BANKS")
      << selection({2181}, "", "Stock Ageing(Lead Time)")
      << selection({2208, 2216}, "States", "Sale Summary")
      << selection({2218}, "PO Plan", "Select Agent(Plan Vs Sale Order)")
      << selection({2219}, "PO Plan", "Select Agent(Sale Order Vs Plan)")
      << selection({2220}, "PO Plan", "Select Agent(Plan/S.O./Dispatch)")
      << selection({2224}, "Movement Analysys", "Select Agent")
      << selection({5005}, "Select to Display", "Select to Display");
}

void addRegisters(QList<MenuCommand>& t)
{
    const QList<MenuArg> summary{0, Fam, 0, true, NoDate, NoDate, "Monthly", true};
    t << registerOf({31}, 6, "Sale Register", report({}, "SalNJvrRegSumm", summary))
      << registerOf({32}, 8, "Purchase Register", report({}, "SalNJvrRegSumm", summary))
      << registerOf({34}, 1, "Journal Register", report({}, "SalNJvrRegSumm", summary))
      << registerOf({145}, 3, "Payment Register", report({}, "SalNJvrRegSumm", summary))
      << registerOf({146}, 2, "Receipt Register", report({}, "SalNJvrRegSumm", summary))
      << registerOf({2007}, 4, "Contra Register", report({}, "SalNJvrRegSumm", summary))
      << registerOf({2011}, 20, "Debit Note Register", report({}, "SalNJvrRegSumm", summary))
      << registerOf({2040}, 19, "Credit Note Register", report({}, "SalNJvrRegSumm", summary))
      << registerOf({2043}, 7, "Sale Return Register", report({}, "SalNJvrRegSumm", summary))
      << registerOf({2044}, 9, "Purchase Return Register", report({}, "SalNJvrRegSumm", summary))
      << registerOf({2079}, 6, "Daily Sale Register",
                    report({}, "SalRegDaily_DSR", {0, true, Fam, RepDate, RepDate, 0}))
      << registerOf({2132}, 14, "Production Register", report({}, "ProductionRegLOSS", {0, Fam}))
      << registerOf({2187}, 16, "Pending Order",
                    busy(report({}, "POPending_VoucherWise", {0, 0, 0, Fam, NoDate, NoDate, true, false})))
      << registerOf({2213}, 17, "Pending Order",
                    busy(report({}, "POPending_VoucherWise", {0, 0, 0, Fam, NoDate, NoDate, true, false})))
      << registerOf({40, 41, 2016, 2028, 2029, 2030, 2031, 2095, 2096, 2143, 2144, 2145, 2146, 2147, 2148, 2152, 2155,
                     2169, 2198},
                    kFamilyOfMenu, CallerCaption,
                    report({}, "StockVouchRegister", {0, Fam, 0, false, true, NoDate, NoDate, 0}));
}

void addAccountReports(QList<MenuCommand>& t)
{
    t << report({27}, "GrpnAcctRep", {"Cash/Bank Books", "", 0, From, To, true, 8, 7, 23, ""})
      << report({62}, "GrpnAcctRep", {"Trial Balance", "", 0, From, To, true, 8, 7, 23, ""})
      << report({44}, "StatisticsDsp", {0, NoDate, NoDate, true})
      << report({61}, "DayBook", {0, Working, NoDate, true})
      << report({63}, "PnLRep", {0, true, NoDate, NoDate})
      << report({64}, "BalSheetRep", {0, true, NoDate, Working, true})
      << report({80}, "PLADsp", {0, true, NoDate, NoDate})
      << report({2133}, "DayBookSummaryCash", {0, Today, Today, 8})
      << report({2134}, "DayBookSummaryCash", {0, Today, Today, 7})
      << report({2150}, "AddBook_Credits", {0, true, NoDate, FYTo}, Ending::Shown)
      << report({2164}, "MismatchVouchers_Find", {0}, Ending::Shown);

    const int excise[] = {6, 7, 8, 9};
    for (int i = 0; i < 4; ++i)
        t << report({71 + i}, "DspExSalReg", {0, true, excise[i], Month, Working, "", 0, 0, ""});
    // The daily registers show the report date: today, or the year's end once it is over.
    const int daily[] = {6, 8, 7, 9, 1, 3, 2, 4, 20, 19};
    for (int i = 0; i < 10; ++i)
        t << report({2066 + i}, "SalNJvRegister", {0, true, daily[i], RepDate, RepDate, 0, 0, 0, 0});

    t << report({101}, "GSTR1Summary", {NoDate, NoDate}, Ending::Shown)
      << report({118}, "GSTR3Summary", {0, "GSTR3SUM", 6, NoDate, NoDate}, Ending::Shown)
      << report({119}, "GSTR3Summary", {0, "GSTR3SUM", 8, NoDate, NoDate}, Ending::Shown)
      << report({2041}, "GSTR1B2B", {0, "GSTR1B2B", 8, NoDate, NoDate, false}, Ending::Shown)
      << report({2062}, "GSTR1HSN", {0, "GSTR1HSN", 8, NoDate, NoDate, false}, Ending::Shown)
      << report({2141}, "GSTR3B", {0, "GSTR3B", NoDate, NoDate}, Ending::Shown)
      << report({2089}, "GSTSaleRegister", {0, "GSTSaleReg", 6, NoDate, NoDate, false}, Ending::Shown)
      << report({2091}, "GSTSaleRegister", {0, "GSTSaleaRetReg", 7, NoDate, NoDate, false}, Ending::Shown)
      << report({2092}, "GSTSaleRegister", {0, "GSTPurchaseReg", 8, NoDate, NoDate, false}, Ending::Shown)
      << report({2094}, "GSTSaleRegister", {0, "GSTPurchaseRetReg", 9, NoDate, NoDate, false}, Ending::Shown)
      << report({2090}, "GSTSaleRegisterHSN", {0, "GSTHSNSaleReg", 6, true, NoDate, NoDate}, Ending::Shown)
      << report({2140}, "GSTSaleRegisterHSN", {0, "GSTHSNSaleReg", 7, true, NoDate, NoDate}, Ending::Shown)
      << report({2093}, "GSTSaleRegisterHSN", {0, "GSTHSNPurchaseReg", 8, true, NoDate, NoDate}, Ending::Shown)
      << report({2176}, "GSTSaleRegisterMultiCo", {0, "GSTSaleReg", 6, NoDate, NoDate, false}, Ending::Shown)
      << report({2177}, "GSTSaleRegisterMultiCo", {0, "GSTPurchaseReg", 8, NoDate, NoDate, false}, Ending::Shown)
      << report({55}, "BillSundrySumm", {0, true, Month, Working, ""});
}

void addStockReports(QList<MenuCommand>& t)
{
    t << report({5}, "PriceList", {""})
      << report({2063}, "PriceList", {"ArticleSz"})
      << report({96}, "ItemsBelowReOrderLevel", {0, true, NoDate})
      << report({2139}, "StockSummaryHSN", {0, true, From, To, false, 0})
      << report({2162}, "Items_Active", {0, false}, Ending::Shown)
      << report({2163}, "Items_Active", {0, true}, Ending::Shown)
      << rule(MenuRule::RandomItems,
              report({2166}, "StockClosing_Last", {0, true, "", From, To, ItemIds, 1, "", false}))
      << report({76}, "RG23AIDsp", {0, Month, Working, "", "", true})
      << report({77}, "RG23AIIDsp", {0, Month, Working, true})
      << report({78}, "RG23DDsp", {0, Month, Working, "", "", true})
      << report({79}, "DspExciseReturn", {1, true, Month, Working, 6})
      << report({2021}, "RG23DStockBalanceDsp", {0, FYFrom, RepDate, "", "", true});

    t << report({89}, "Annual_ChartAcWiseAmt", {0, 6, Month, Working, "monthly", ""})
      << report({91}, "Annual_ChartAcWiseAmt", {0, 8, From, To, "monthly", ""})
      << report({90}, "Annual_ChartItemWiseQty", {0, 6, From, To, "monthly", "", 0, true})
      << report({92}, "Annual_ChartItemWiseQty", {0, 8, Month, Working, "monthly", "", 0, true})
      << rule(MenuRule::AskChartOption,
              report({88}, "Annual_ChartArticleWiseQty", {0, 6, From, To, Option, None, "monthly"}))
      << report({93}, "Annual_ChartArticleWiseQty", {0, 8, From, To, "Article", None, "monthly"})
      << report({2174}, "Annual_ChartAcWiseAmtMultiCo", {0, 6, Month, Working, "monthly", ""})
      << rule(MenuRule::AskChartOption,
              report({2175}, "Annual_ChartArticleWiseQtyMultiCo", {0, 6, From, To, Option, None, "monthly"}))
      << report({2157}, "SaleAnalysis_SaleVCost", {0, true, NoDate, NoDate}, Ending::Shown)
      << report({2158}, "SaleAnalysis_SaleSummary", {0, true, NoDate, NoDate}, Ending::Shown);
}

void addOrderAndProductionReports(QList<MenuCommand>& t)
{
    t << report({94, 169}, "PO_DspDet", {0, 17, NoDate, NoDate, true})
      << report({165}, "POPending", {0, 16, NoDate, NoDate, true, false})
      << report({168}, "POPending", {0, 17, NoDate, NoDate, true, false})
      << report({2223}, "POPending", {0, 11, NoDate, NoDate, true, false})
      << report({2221}, "POPending", {0, 16, NoDate, NoDate, true, true})
      << report({2222}, "POPending", {0, 17, NoDate, NoDate, true, true})
      << report({2039}, "POPending_DchAdv", {0, 18, NoDate, NoDate, true})
      << report({2153}, "POPending_DchAdv", {0, 43, NoDate, NoDate, true})
      << busy(report({2085}, "Pending_Challan4Inv", {0, 11, Today, true, false}))
      // The default period opens the summaries without a period, and the excess reports for
      // the last three (purchase: two) months up to RepDateTo.
      << busy(report({2180}, "Pending_OrderSummary", {0, 16, FromUnlessDefault, ToUnlessDefault, true, false, 0, 0, 0}))
      << busy(report({2184}, "Pending_OrderSummary", {0, 17, FromUnlessDefault, ToUnlessDefault, true, false, 0, 0, 0}))
      << busy(report({2214}, "PO_Dsp", {0, 16, 0, 16, true, MenuArg::monthsBack(3), To, "", false}))
      << busy(report({2215}, "PO_Dsp", {0, 17, 0, 16, true, MenuArg::monthsBack(2), To, "", false}))
      << when(MenuCondition::UseProduction, report({2097}, "LineRegisterPModule", {0}, Ending::Shown))
      << report({2097}, "LineRegister", {0}, Ending::Shown)
      << report({2113}, "JobCardsRegister", {0, "JobCardsRegister", NoDate, NoDate, ""}, Ending::NoHelp, kBookRep)
      << report({2114}, "JobCardsRep", {0, "JobCardsRep", false, 0, NoDate, NoDate, 0, false}, Ending::Shown, kBookRep)
      << report({2115}, "JobCardsRep", {0, "JobCardsRep", true, 0, NoDate, NoDate, 0, false}, Ending::Shown, kBookRep)
      << report({2116}, "JobStockINOUTward", {0, "Outward", RepDate, NoDate, "", false}, Ending::NoHelp, kBookRep)
      << report({2117}, "JobStockINOUTward", {0, "Inward", RepDate, NoDate, "", false}, Ending::NoHelp, kBookRep)
      << rule(MenuRule::CapRepDateTo,
              report({2171}, "MAOSOrderProcess", {0, From, To, 0, 0}, Ending::NoHelp, kBookRep))
      << rule(MenuRule::CapRepDateTo,
              report({2172}, "MAOSOrderProcess", {0, From, To, 1, 0}, Ending::NoHelp, kBookRep))
      << rule(MenuRule::CapRepDateTo,
              report({2202}, "SOrderSummary_PModule", {0, From, To}, Ending::NoHelp, kBookRep));
}

QList<MenuCommand> build()
{
    QList<MenuCommand> t;
    addVoucherEntry(t);
    addMasters(t);
    addSettingsAndDialogs(t);
    addSelectionLists(t);
    addRegisters(t);
    addAccountReports(t);
    addStockReports(t);
    addOrderAndProductionReports(t);
    return t;
}

} // namespace

const QList<MenuCommand>& MenuCommands()
{
    static const QList<MenuCommand> table = build();
    return table;
}

qint32 GetMenuRepNo(qint32 mmid)
{
    static const QHash<qint32, qint32> families = {
        {40, 21},   {41, 15},   {2016, 18}, {2028, 11}, {2029, 12}, {2030, 6},  {2031, 8},  {2095, 14},
        {2143, 7},  {2144, 9},  {2145, 16}, {2147, 16}, {2146, 17}, {2148, 17}, {2152, 43}, {2155, 44},
        {2169, 45}, {2198, 22},
    };
    return families.value(mmid, 0);
}

} // namespace Modulemetro
