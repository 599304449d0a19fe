#include "shell/SelectionListTable.h"

#include <QHash>

namespace Modulemetro {

namespace {

using Src = SelectionSource;
using G = SelectionGate;
using P = SelectionParam::Kind;

// Account types and groups the lists are made of.
constexpr qint16 kBank = 7;
constexpr qint16 kCash = 8;
constexpr qint16 kDebtors = 9;
constexpr qint16 kCreditors = 10;
constexpr qint16 kStock = 18;
constexpr int kAgentsGroup = 44;
constexpr int kSalesExecutiveType = 43;

const SelectionEntry kArticleWise{"ARTICLE wise>>", G::UseArticle};
const SelectionEntry kGroupWise{"GROUP wise>>", G::UseStockGroups};
const SelectionEntry kCategoryWise{"CATEGORY wise>>", G::UseStockCategory};
const SelectionEntry kItemCodeSeries{"ItemCode Series>>", G::UseItemCode};
const SelectionEntry kAgentWise{"AGENT wise>>", G::AgentsExist};
const SelectionEntry kAccountGroupWise{"ACCOUNT GROUP wise>>"};
const SelectionEntry kAllGroups{"ALL-Groups", G::UseStockGroups};
const SelectionEntry kAllCategories{"ALL-Category", G::UseStockCategory};

SelectionListRow rows(QList<qint32> ids, Src source, QList<SelectionEntry> above = {})
{
    SelectionListRow r;
    r.ids = std::move(ids);
    r.source = source;
    r.above = std::move(above);
    return r;
}

SelectionListRow accounts(QList<qint32> ids, QList<qint16> types, QList<SelectionEntry> above = {})
{
    SelectionListRow r = rows(std::move(ids), Src::Accounts, std::move(above));
    r.types = std::move(types);
    return r;
}

SelectionListRow reference(QList<qint32> ids, const char* kind, QList<SelectionEntry> above = {})
{
    SelectionListRow r = rows(std::move(ids), Src::Reference, std::move(above));
    r.kind = QString::fromUtf8(kind);
    return r;
}

SelectionListRow sql(QList<qint32> ids, const char* statement, QList<SelectionParam> params, const char* textColumn,
                     const char* keyColumn, QList<SelectionEntry> above = {})
{
    SelectionListRow r = rows(std::move(ids), Src::Sql, std::move(above));
    r.sql = QString::fromUtf8(statement);
    r.params = std::move(params);
    r.textColumn = QString::fromUtf8(textColumn);
    r.keyColumn = QString::fromUtf8(keyColumn);
    return r;
}

SelectionListRow items(QList<qint32> ids, QList<SelectionEntry> above = {}, bool detailToo = false)
{
    SelectionListRow r = rows(std::move(ids), Src::Items, std::move(above));
    r.detailToo = detailToo;
    return r;
}

SelectionListRow withBillSundries(SelectionListRow r)
{
    r.billSundries = true;
    return r;
}

void addAccountLists(QList<SelectionListRow>& t)
{
    t << accounts({48, 66, 160, 162, 164, 167, 2084}, {kDebtors, kCreditors}, {{"All"}})
      << accounts({2035, 2105, 2135, 2136}, {kDebtors, kCreditors})
      << accounts({2194, 2210}, {kDebtors, kCreditors}, {{" ALL"}, kAgentWise})
      << accounts({2103}, {kDebtors, kCreditors},
                  {{" ALL APPROVED", G::OrderApproval}, {" ALL PENDING for APPROVAL", G::OrderApproval},
                   {" ALL RESERVE", G::OrderApproval}, {" ALL CUSTOM", G::OrderApproval}})
      << accounts({2104}, {kDebtors, kCreditors},
                  {{" ALL APPROVED", G::OrderApproval}, {" ALL PENDING for APPROVAL", G::OrderApproval}})
      << accounts({2082, 113}, {kDebtors})
      << accounts({2124, 2127, 2128}, {kDebtors, kCreditors, kCash, kBank}, {kAccountGroupWise})
      << accounts({2122}, {kDebtors, kCreditors, kCash, kBank}, {kAgentWise, kAccountGroupWise})
      << accounts({35}, {kDebtors, kCreditors, kStock, kCash, kBank})
      << accounts({2023}, {kDebtors, kCreditors, kStock, kCash, kBank}, {{"All"}})
      << accounts({2167}, {kBank}, {{"ALL"}})
      << withBillSundries(accounts({49, 51}, {kCreditors}, {{"All", G::MoreThanOneRow}}))
      << withBillSundries(accounts({50, 52, 2025, 2204}, {kDebtors}, {{"All", G::MoreThanOneRow}}));

    SelectionListRow allButStock = rows({26}, Src::AccountsButNot);
    allButStock.types = {kStock};
    t << allButStock;

    t << rows({81, 82}, Src::OutstandingAccounts, {{"All"}, kAccountGroupWise})
      << rows({84, 86}, Src::OutstandingAccounts);

    // The orders below name their columns; the lists keep the order the statements give.
    t << sql({2179}, "SELECT Acct_Code, Acct_Name FROM Accounts WHERE GrCode IN (?, ?) ORDER BY Acct_Code",
             {int(kDebtors), int(kCreditors)}, "Acct_Name", "Acct_Code",
             {{"ACCOUNT GROUP wise>>", G::MoreThanOneRow}})
      << sql({2205}, "SELECT Acct_Name, Acct_Code FROM Accounts WHERE BillbyBill <> 0 ORDER BY Acct_Name", {},
             "Acct_Name", "Acct_Code", {{"All"}, kAgentWise, kAccountGroupWise})
      << sql({2100, 2129},
             "SELECT DISTINCT A.Acct_Name AS AcctName, A.Acct_Code FROM Vouchers V "
             "INNER JOIN Accounts A ON V.MC3 = A.Acct_Code ORDER BY A.Acct_Name",
             {}, "AcctName", "Acct_Code")
      << sql({2192, 2193, 2196, 2197},
             "SELECT A.Acct_Name, A.Acct_Code FROM Accounts A INNER JOIN AcctGroup G ON A.GrCode = G.GrCode "
             "WHERE G.Acct_Type = ? ORDER BY A.Acct_Code",
             {kSalesExecutiveType}, "Acct_Name", "Acct_Code", {{" ALL", G::MoreThanTwoRows}})
      << sql({2106, 2107},
             "SELECT A.Acct_Name, A.Acct_Code FROM Accounts A INNER JOIN AcctGroup G ON A.GrCode = G.GrCode "
             "WHERE G.Acct_Type = ? ORDER BY A.Acct_Code",
             {kSalesExecutiveType}, "Acct_Name", "Acct_Code")
      << rows({95, 2022}, Src::Agents)
      << rows({2020, 2026, 2034, 2038, 2077, 2101, 2102, 2170, 2178, 2188, 2200, 2201, 2203, 2209}, Src::Agents,
              {{"ALL"}})
      << sql({2218, 2219, 2224}, "SELECT Acct_Code, Acct_Name FROM Accounts WHERE GrCode = ? ORDER BY Acct_Code",
             {kAgentsGroup}, "Acct_Name", "Acct_Code", {{" ALL"}})
      << sql({85}, "SELECT Gr_Name, GrCode FROM AcctGroup WHERE Acct_Type IN (?, ?) ORDER BY GrCode",
             {int(kDebtors), int(kCreditors)}, "Gr_Name", "GrCode");

    SelectionListRow groups = rows({30}, Src::Groups);
    groups.types = {kStock};
    SelectionListRow debtorGroups = rows({29}, Src::Groups, {kAgentWise, {" All Debtors"}, {" All Creditors"}});
    debtorGroups.types = {kStock};
    t << groups << debtorGroups
      << rows({2160, 2161}, Src::None, {{"All Debtors", kDebtors}, {"All Creditors", kCreditors}})
      << rows({2208, 2216}, Src::States, {{"All", -1, G::AnyRow}, {"All State> All Party", -2, G::AnyRow}});
}

void addVoucherLists(QList<SelectionListRow>& t)
{
    t << sql({99},
             "SELECT DISTINCT VD.Vouch_Name, VD.DefCode FROM VouchDef VD INNER JOIN LogVouchers V "
             "ON VD.DefCode = V.DefCode ORDER BY VD.Vouch_Name",
             {}, "Vouch_Name", "DefCode", {{"All"}})
      << sql({2098, 2108}, "SELECT Vouch_Name, DefCode FROM VouchDef WHERE Father = ? OR Father = ? ORDER BY Vouch_Name",
             {11, 12}, "Vouch_Name", "DefCode");

    SelectionListRow registers = rows({31, 32, 34, 40, 41, 145, 146, 2007, 2011, 2016, 2028, 2029, 2030, 2031, 2040,
                                       2043, 2044, 2079, 2095, 2096, 2132, 2143, 2144, 2145, 2146, 2147, 2148, 2155,
                                       2187, 2198},
                                      Src::CallersList, {{"ALL", G::MoreThanOneRow}});
    registers.familyAsLevel = true;
    t << registers;

    SelectionListRow processJobs = rows({2190}, Src::JobCards);
    processJobs.sql = QStringLiteral(
        "SELECT DISTINCT V.JobID, J.mVNo, J.VDate, J.Qty, M.Article FROM Vouchers V "
        "INNER JOIN P_JobCard J ON V.JobID = J.JobID INNER JOIN P_MAODet M ON J.WorkID = M.MAODetID "
        "WHERE V.DefCode IN (?, ?) AND V.Vouch_Date >= ? AND V.Vouch_Date < ? ORDER BY J.VDate, J.mVNo");
    processJobs.params = {27, 28, P::YearStart, P::DayAfterYearEnd};
    SelectionListRow yearJobs = rows({2112}, Src::JobCards, {{"All", -1}});
    yearJobs.sql = QStringLiteral(
        "SELECT J.JobID, J.mVNo, J.VDate, J.Qty, M.Article FROM P_JobCard J "
        "INNER JOIN P_MAODet M ON J.WorkID = M.MAODetID WHERE J.VDate BETWEEN ? AND ? ORDER BY J.VDate, J.mVNo");
    yearJobs.params = {P::YearStart, P::YearEnd};
    t << processJobs << yearJobs << rows({5005}, Src::UserFields) << rows({2151, 2165}, Src::None);
}

void addStockLists(QList<SelectionListRow>& t)
{
    t << items({36, 47})
      << items({2121, 2123}, {kArticleWise, kGroupWise, kCategoryWise, kItemCodeSeries}, true)
      << items({2125, 2126}, {{"ALL"}, kArticleWise, kGroupWise, kCategoryWise, kItemCodeSeries}, true);
    SelectionListRow parties =
        items({2060, 2061}, {{"All Parties"}, kArticleWise, kGroupWise, kCategoryWise, kItemCodeSeries}, true);
    parties.caption = QStringLiteral("SELECT");
    t << parties << items({159, 161}, {{"All"}, kArticleWise, kItemCodeSeries})
      << items({163, 2083, 2212}, {{"All"}, {"All {GodownTerm} wise>>", G::UseGodowns}, kGroupWise, kCategoryWise,
                                   kArticleWise, kItemCodeSeries});

    t << sql({2036},
             "SELECT DISTINCT I.Items, I.ItemID FROM Items I INNER JOIN BoMDet B ON I.ItemID = B.ItemID "
             "WHERE B.RawMat = 1 ORDER BY I.Items",
             {}, "Items", "ItemID", {{"ALL"}})
      << rows({2000, 2001, 2185, 2186}, Src::None, {kAllGroups, kGroupWise, kAllCategories, kCategoryWise})
      << rows({100}, Src::None, {{"All"}, kGroupWise, kCategoryWise})
      << rows({2018, 2019}, Src::None,
              {{"All"}, kAllGroups, kGroupWise, kAllCategories, kCategoryWise, kArticleWise, kItemCodeSeries,
               {"Party-wise>>"}})
      << rows({2156, 2181}, Src::None, {{"ALL-ITEMS"}, kArticleWise, kGroupWise, kCategoryWise})
      << rows({2052}, Src::None,
              {{"Unique BCNo>>", G::UniqueBarcode}, {"ALL-ITEMS"}, {"ALL-Items Grouped", G::UseStockGroups}, kAllGroups,
               kGroupWise, kAllCategories, kCategoryWise, kArticleWise, kItemCodeSeries, {"Custom Query"}});
    SelectionListRow balances = rows({2142}, Src::None,
                                     {{"ALL-ITEMS"}, kAllGroups, kArticleWise, kGroupWise, kCategoryWise,
                                      {"{BatchTerm} wise>>", G::UseBatch}, kItemCodeSeries});
    balances.detailToo = true;
    t << balances;

    // Items without an article keep an empty one, which names nothing to choose.
    SelectionListRow articles =
        sql({2009}, "SELECT DISTINCT Article FROM Items WHERE Article IS NOT NULL ORDER BY Article", {}, "Article", "");
    articles.skipBlankText = true;
    SelectionListRow godowns = reference({42}, "Godown", {{"All"}});
    godowns.godownDetail = true;
    t << reference({37, 38, 45, 2195}, "Stock Groups", {{"All"}})
      << reference({43, 46, 2042}, "Stock Category", {{"All"}}) << reference({2003, 2004}, "Stock Category")
      << godowns << reference({75}, "HSN") << rows({111}, Src::RateLists)
      << articles
      << sql({2032}, "SELECT DISTINCT BatchNo FROM GDLedger WHERE Father IN (?, ?) AND BatchNo IS NOT NULL ORDER BY BatchNo",
             {12, 11}, "BatchNo", "", {{"ALL"}});
    SelectionListRow batches = sql({2053}, "SELECT DISTINCT BatchNo FROM GodownItems ORDER BY BatchNo", {}, "BatchNo", "");
    batches.skipBlankText = true;
    t << batches;
}

QList<SelectionListRow> build()
{
    QList<SelectionListRow> t;
    addAccountLists(t);
    addVoucherLists(t);
    addStockLists(t);
    return t;
}

} // namespace

const QList<SelectionListRow>& SelectionListRows()
{
    static const QList<SelectionListRow> table = build();
    return table;
}

const SelectionListRow* SelectionListRowFor(qint32 menuId)
{
    static const QHash<qint32, const SelectionListRow*> byId = [] {
        QHash<qint32, const SelectionListRow*> h;
        for (const SelectionListRow& r : SelectionListRows())
            for (qint32 id : r.ids)
                h.insert(id, &r);
        return h;
    }();
    return byId.value(menuId, nullptr);
}

} // namespace Modulemetro
