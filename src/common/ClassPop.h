#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <utility>

class Db;
class DbQuery;
class Grid;
class Label;
class ListBox;
class Ui;
struct App;
struct Session;

// The pick lists of every window: a method empties the list box, combo box or grid it is
// given and fills it from the company database, each entry showing a name and keeping the
// row's key in its ItemData (a grid row: its RowData). The window then reads the chosen entry
// itself. Optional arguments left out count as 0, false or empty, as the callers expect.
//
// The lists are read on the session's company connection, or on the connection a caller
// passes when it holds work open there: a pick list never opens a connection of its own. Its
// statements are prepared once per connection and reused (Db::reusedQuery), so that a list
// refilled at every key press costs one run. A ClassPop keeps nothing between calls: a window
// keeps one for its life or makes one for a call, as it likes.
//
// Failures, by method: most pass the database's DbError on to the caller (and an empty array
// of types or groups fails with std::out_of_range, "Subscript out of range"); the quiet ones
// (PopItemsGrp, PopItemsMSF, PopPartyWiseItems, PopPOItems, PopNarration, PopReference,
// PopGroups, PopAgents, PopReports) report nothing and leave their control empty; PopSTForms
// and PopItemBatch tell the user themselves. A quiet list that fails inside the caller's open
// transaction takes its failure back to a savepoint, so the caller's work can still commit.
class ClassPop final {
public:
    // Item selectors the item lists take in place of a stock group.
    static constexpr qint32 kSaleItems = -15;
    static constexpr qint32 kPurchaseItems = -16;
    static constexpr qint32 kBoMProducts = -17;

    ClassPop(Session& session, Ui& ui);
    explicit ClassPop(App& app);
    ClassPop(Session& session, Ui& ui, Db& connection);

    ClassPop(const ClassPop&) = delete;
    ClassPop& operator=(const ClassPop&) = delete;

    // --- Ledger accounts and account groups ----------------------------------------------
    // Accounts inside the group tree of the account types given ({0}: every type), without
    // those of status `DActStatus` (3 deactivated, 4 blocked; 0 leaves none out), by name.
    void PopAccount(ListBox& lControl, const QList<qint16>& iAcct_Types, quint8 DActStatus = 0);
    // Every account whose type is none of those given ({0}: not of type 0), by name.
    void PopAllAccountsButNot(ListBox& lControl, const QList<qint16>& iAcct_Types, quint8 DActStatus = 0);
    // The accounts of one group that are not deactivated; with SubGrp also those of the
    // groups directly under it.
    void PopAcctGrp(ListBox& cCon, qint32 lGrCode);
    void PopAcctGrpSubGrp(ListBox& cCon, qint32 lGrCode);
    // The account groups inside a class (Father not 0), optionally without those of one
    // account type.
    void PopGroups(ListBox& lControl, qint16 NotAcctType = 0);
    // The accounts of the agents' group (44), deactivated ones included.
    void PopAgents(ListBox& lControl);
    // The parties that have lines in a rate list.
    void PopRateNDiscountAccounts(ListBox& lControl);
    // The parties of the live sale orders; a list with nothing to show keeps its entries.
    void PopPOSaleAccts(ListBox& lstcon);

    // --- Smaller masters -------------------------------------------------------------------
    void Popcheques(const Db& lCon, ListBox& lControl);
    // The standard narrations of a voucher type, without keys.
    void PopNarration(ListBox& cLst, qint32 lDefCode, const Db& lCon);
    // The Reference entries of kind `sRef`: only the children of `lFather` when it is not 0;
    // only the system-defined entries (their own parent) with `bSysDefineOnly`, GST rates by
    // rate; tasks ("TASK") show their RF1.
    void PopReference(ListBox& lControl, const QString& sRef, qint32 lFather = 0, bool bSysDefineOnly = false);
    // Bill sundries of kind `sRef` for the side `sAcType` ("P", "S", "COST"; anything else:
    // every sundry but the costing ones), then "Total" for kind "T".
    void PopSTForms(ListBox& lCont, const QString& sRef, const QString& sAcType);
    // The print layouts, once per user who set one up, without keys.
    void PopReports(ListBox& lControl);
    // The generic list: column `stField` of `stTableName`, trimmed and in its order, keyed by
    // the table's key, where `stField1` equals `stVal1` (and `stField2` equals `stVal2`),
    // compared as numbers with `bNumber`. Only the tables and columns the windows list are
    // accepted (PickListTables); any other name is refused with DbError (BadIdentifier).
    void Pop(ListBox& lControl, const QString& stField, const QString& stTableName, const QString& stField1 = {},
             const QString& stVal1 = {}, const QString& stField2 = {}, const QString& stVal2 = {},
             bool bNumber = false);
    // The unit conversions, "main To alternative".
    void PopUnitConversion(ListBox& lControl);
    // The company's GST kinds that `sGSTOpt` names go to `cLst`; with `iLstNo` 2 the other
    // kinds go to `cLst2`. Both in the company's order. Reads no database.
    void PopGSTOpt(const QString& sGSTOpt, ListBox& cLst, qint16 iLstNo = 0, ListBox* cLst2 = nullptr);

    // --- Stock items -------------------------------------------------------------------------
    // The items whose name contains the typed text (literally), shown by code or by name as
    // PopItemsByCode says. The previous entries stay when the search fails.
    void PopItemsSearch(const QString& sTxt, ListBox& cLst);
    // Items of stock group `GrCode`, or of a selector: -15 sale items, -16 purchase items,
    // -17 the products a bill of material fills (made, not bought, and sold). With group 0,
    // the items of category `lCatID`. Without status `DActStatus`; shown by code with
    // `bIcode`, filtered to those containing `sItemLike` (trimmed, literally).
    void PopItems(ListBox& lControl, qint32 GrCode, bool bIcode = false, qint32 lCatID = 0, quint8 DActStatus = 0,
                  const QString& sItemLike = {});
    // Items of the stock groups given ({0}: all items; an empty list: none).
    void PopItemsGrp(ListBox& lControl, const QList<qint32>& aGrCode, bool bIcode = false, quint8 iIStatus = 0);

    // The item pick grid: header (0, 0) captioned, row 1 left empty, one row per item from
    // row 2 (code or name, then the quantity), the item's ItemID in the RowData, and a closing
    // "BILL SUNDRY...." row when any item was listed.
    // Sale (-15) or purchase (-16, -17) items with their balance when ShowBalanceQty is on.
    void PopItemsMSF(Grid& CMSF, qint32 iSnPType, bool bIcode = false, qint32 lCatID = 0, quint8 DActStatus = 0);
    // The items on the party's rate lists, with their stock where it is kept, sorted.
    void PopPartyWiseItems(Grid& lControl, qint32 lAcctCOde, bool bIcode = false);
    // The pending quantities of an order (`Todo`), without keys; `bAddI` appends.
    void PopPOItems(Grid& lControl, qint32 lintr_link, bool bIcode = false, bool bAddI = false);

    // --- Batches ----------------------------------------------------------------------------
    // The batches of an item in godown `sGodown` (empty: every godown) in the caller's batch
    // grid, whose header texts say which column takes the dates, the quantity and the packets;
    // a "New " row is offered where the user may type a new batch. An unknown godown, and any
    // failure, is told to the user; the grid keeps what was filled.
    void PopItemBatch(Grid& CMSF, Label& lblCap, qint32 lItemID, const QString& sGodown, qint16 liDr = 0,
                      bool bSupressZero = false);

private:
    // Entries of a list as read: text and key.
    using Entries = QList<std::pair<QString, qint32>>;

    // "?,?,?": the marks of `count` values in an IN list.
    static QString placeholders(qsizetype count);

    // Runs `sql` on `db` (prepared once per connection) and hands each row to `onRow`.
    void forEachRow(const Db& db, const QString& sql, const QVariantList& params,
                    const std::function<void(const DbQuery&)>& onRow);
    void forEachRow(const QString& sql, const QVariantList& params, const std::function<void(const DbQuery&)>& onRow);
    // Adds every row's text (column 1) with its key (column 0) to the list, in order.
    void addRows(ListBox& list, const QString& sql, const QVariantList& params);
    // The rows' texts (column 1) and keys (column 0).
    Entries readEntries(const Db& db, const QString& sql, const QVariantList& params);
    // Empties the list and adds the entries.
    static void fill(ListBox& list, const Entries& entries);
    // Runs `work`, swallowing a failure (behind a savepoint inside the caller's transaction);
    // false when it failed.
    bool quietly(const Db& db, const std::function<void()>& work);

    // The item pick grid: back to its header and empty row, captioned; and its closing row.
    static void resetPickGrid(Grid& grid, bool bIcode, bool keepRows = false);
    static void closePickGrid(Grid& grid);

    Session& m_session;
    Ui& m_ui;
    Db& m_db;
};
