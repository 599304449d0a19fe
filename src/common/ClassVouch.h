#pragma once

#include "common/ClassVouchError.h"
#include "common/VoucherBatch.h"
#include "common/VoucherRecords.h"
#include "platform/Currency.h"
#include "platform/Db.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class Grid;
class ListBox;
class TextBox;
class Ui;

// The voucher service that every posting window, stock voucher, production entry, import
// and copy stores its vouchers through.
class ClassVouch final {
public:
    // ---- Posting writers: header, lines, godown and batch lines, packets, log, bill sundry
    // settings, address book, stock item from custom fields ----
    //
    // The writers run on the caller's connection and inside the caller's transaction; they
    // open, commit and roll back nothing. A writer that cannot store its row throws (DbError
    // or ClassVouchError), so the caller's transaction rolls the whole voucher back. Each
    // statement is prepared once per connection and run again for the next line.

    // The header; returns its key (new for Intr_Link 0, else the caller's). A unique number
    // another voucher took meanwhile throws ClassVouchError VoucherNumberTaken: the caller
    // rolls back and asks CheckVoucherNumber again before it saves anew.
    static int SaveVoucher(const Db& lCon, const VoucherHeader& header);
    static int SaveLedger(const Db& lCon, const LedgerLine& line);
    static int SaveLedgerInv(const Db& lCon, const InventoryLine& line);
    // Writes the godown it stored (1 for 0) back into the line.
    static int SaveGDLedger(const Db& lCon, GodownLine& line);
    // The packet numbers of a godown row, typed as numbers and ranges separated by commas
    // ("1,3-5,9"), one GdLedgerL02 row each. A number outside -32768..32767 throws.
    static void SavePktNosGDLedger(const Db& lCon, int lGID, const QString& sPktNos);
    // Adds a log copy of a header; returns the log row's key.
    static int SaveLogVoucher(const Db& lCon, const VoucherLogRecord& record);

    // Asked before the save's transaction begins, so that no question waits while the
    // transaction holds the database: when another voucher holds the header's unique number,
    // offers the next free one. `nextNumber` is the numbering service that writes the next
    // free number, printed number and unique number of the type into the header.
    enum class NumberCheck { Free, Renumbered, Declined, NotRenumbered };
    using NextVoucherNumber = std::function<void(const Db&, VoucherHeader&)>;
    static NumberCheck CheckVoucherNumber(const Db& lCon, Ui& ui, VoucherHeader& header,
                                          const NextVoucherNumber& nextNumber);
    static bool VoucherNumberTaken(const Db& lCon, const VoucherHeader& header);

    // A bill sundry's row of the bill sundry master, as the item grid's row takes it.
    struct BillSundryForm {
        QVariant RF_Name;
        QVariant RF_Add_Sub;
        QVariant CalculateOn;
        QVariant FF1;
    };
    // What the item grid keeps for the sundry's row (in) and learns from it (out).
    struct BillSundryCalc {
        int iProdFlg = 0;            // 2: entry goes on in the rate cell, 3: in the amount cell
        double cRate = 0;            // in: the rate as a fraction; out: as a percentage
        quint8 bAddSub = 0;          // 0 add, 1 subtract, 2 neither
        quint8 bCalcOn = 0;          // the basis code; kept for a basis it does not know
        quint8 bCalcOn1 = 0;         // the second basis byte of the bases "O" and "P"
    };
    // Lays the sundry out in the grid's current row and reads its calculation settings.
    // Without a row (`Trs` empty) nothing changes.
    static void GetBillSundryDetails(Grid& CMSF, int icParti, int iCRate, int icAmt,
                                     const std::optional<BillSundryForm>& Trs, BillSundryCalc& calc);

    // Inserts or updates a member; returns its AddID. A new member without a number gets the
    // next one ("2025-000042"), written back into the record. An update of a member that is
    // not there, a number another member holds and a value longer than its column throw.
    static int SaveAddressBook(const Db& lCon, AddressBookRecord& record, const QDate& today = QDate::currentDate());

    // A stock item from its code, name and description and the required fields of the
    // configured item layout, named by their captions.
    struct CustomItem {
        QString siCode;
        QString sIName;
        QString sDesc;
        QString sUnit;               // received, not written (no unit look-up is asked for)
        QStringList sItemFlds;       // layout captions without their "*", any letter case
        QStringList sItemVals;       // the value of the field of the same index
    };
    enum class CustomItemResult { Created, Refused, AlreadyPresent, NoLayout };
    static CustomItemResult Item_SaveCustom(const Db& lCon, Ui& ui, bool UseItemDesc, const CustomItem& item);
    // ---- end of the posting writers ----

    // ---- Bill-by-bill references, their adjustment grid, additional fields and columns,
    // ---- linked-field values, detail removal, edit log and small services -----------------

    // The voucher and account whose allocation grid is saved.
    struct BillAllocation {
        qint32 AcctCode = 0;
        qint32 IntrLink = 0;
        QDate VDate;
        qint32 DefCode = 0;
        QString VNo;           // the number as shown now
        bool PDC = false;      // a post-dated cheque: amounts go to PDCAmt and settle nothing yet
        QString OldVNo;        // the number the voucher had when it was opened; empty for a new one
        QDate ChequeDate;      // due date of a post-dated settlement when later than VDate
    };
    // One unallocated reference for the whole amount of an account's line.
    struct DefaultBillRef {
        qint32 AcctCode = 0;
        qint32 IntrLink = 0;
        QDate VDate;
        qint32 DefCode = 0;
        QString VNo;
        Currency Amount;       // signed: debit positive, credit negative
        QDate DueDate;
        bool PDC = false;
    };

    // Stores the allocation grid (columns Reference, Description, Credit Days, Amount, Dr/Cr;
    // RowData the ByBID a row was loaded from) for one account of one voucher, reconciled
    // with what the voucher stored before. `ClstLink` item i holds the ByBID that an
    // "Agst Ref" in row i settles. A bill named after the old voucher number follows a new
    // number in the grid too.
    static void SaveBillByBill(const Db& lCon, Grid& CMSF, const ListBox& ClstLink, const BillAllocation& alloc);
    // Replaces the voucher's references for the account by one "On Account" reference (none
    // for a zero amount).
    static void SaveBillbyBillDefault(const Db& lCon, const DefaultBillRef& ref);
    // Undoes the effect of one stored reference: a bill's settlements become bills of their
    // own, a settlement is given back to its bill.
    static void UpdBillByBillRecord(const Db& lCon, qint32 lByBID, qint32 lLnkID, const QString& sRef, Currency cBAmt);
    // Adds a settlement to the bill `byBid` (a "New Ref" or "Advance"; of `acctCode` unless
    // it is 0) by a relative update; the id when the bill exists, else 0 and nothing changes.
    static qint32 AddBackBillBalance(const Db& lCon, qint32 byBid, Currency amount, qint32 acctCode = 0);
    // Removes every reference of the voucher (of one account, or all when `lAcct_Code` is
    // 0), undoing their effects first. Voucher 0 with an account: its opening references.
    static void DeleteBillbyBill(const Db& lCon, qint32 lintr_link, qint32 lAcct_Code);

    // Fills `CMSF` with the account's open bills (Description, Vouch Date, Amount, Dr/Cr;
    // RowData the ByBID) and `ClstLink` with "0" and their ByBIDs. `sDrCr` "D" or "C" keeps
    // one side, "" both; the voucher `lintr_link` (when not 0) does not offer its own bills.
    // With `usePDC` post-dated settlements already reduce what is offered. A failure to
    // read leaves the caption row and one empty row.
    static void BillAdjDsp(const Db& lCon, Grid& CMSF, ListBox& ClstLink, qint32 lAcctCOde, const QString& sDrCr,
                           qint32 lintr_link, bool usePDC);

    // One grid line's additional column values.
    struct ColsDetailLine {
        qint32 IntrLink = 0;
        int Row = 0;           // the grid row, stored as LedSsn
        int FixCols = 0;       // grid columns before the first additional one
        qint32 ItemID = 0;     // the item; on accounts vouchers the line's account
        qint32 DefCode = 0;
        qint32 LedID = 0;      // the line's posting row
    };
    // The window's additional header field boxes (TxtInvoice) and terms box (txtTnC).
    struct DetailBoxes {
        std::vector<TextBox*> TxtInvoice;
        TextBox* txtTnC = nullptr;
    };

    static void SaveColsDetail(const Db& lCon, const Grid& CMSF, const ColsDetailLine& line);
    static void SaveFieldsDetail(const Db& lCon, const DetailBoxes& frm, qint32 intrLink, qint32 lDefCode,
                                 const QString& sTnc);
    // Display routines: what cannot be read is left as it was; they report nothing.
    static void DisplayColsDetail(const Db& lCon, Grid& CMSF, qint32 intrLink, int iFixCols, qint32 lDefCode,
                                  int iHSN, int iCSalExe, int iMRP, int iMRPVal);
    static void DisplayFieldsDetail(const Db& lCon, const DetailBoxes& frm, qint32 intrLink, qint32 lDefCode,
                                    bool bTnC);
    static void InvoiceDetailEnableDisable(bool TF, const DetailBoxes& frm);
    static void RefreshDetail(const DetailBoxes& frm);
    // Fills the scratch tables FieldsRep and ColsRep for printing the voucher shown.
    static void PrintDataColField(const Db& localCon, const DetailBoxes& frm, const Grid& MSFvjournal, int iFixCols,
                                  int iLastRow);

    // The text a field linked to "sRs!sFld" shows for the master row `iId`.
    static QString ToLinkGr(const Db& lCon, const QString& sRs, const QString& sFld, qint32 iId);
    // The same for many master rows at once (one query per linked table, not per cell).
    // Keys without a master row are left out of the answer.
    static QHash<qint32, QString> ToLinkGr(const Db& lCon, const QString& sRs, const QString& sFld,
                                           const QList<qint32>& ids);

    // Who logs the voucher, and why.
    struct VoucherLogRequest {
        qint32 IntrLink = 0;
        QString Reason;        // sReg: the reason asked, empty when none was
        QString EditDel;       // "EDT" for an edit, "DEL" for a deletion or cancellation
        QString EditUser;      // CurrentUserName
    };
    // Copies the voucher's header as stored into the log; a key without a voucher logs nothing.
    static void SaveLogFile(const Db& lCon, const VoucherLogRequest& request);
    // Removes the voucher's account lines (one statement per line, so the balance triggers
    // see each), its LedgerSub, InvoiceForm and InvoiceDetail rows.
    static void DelVouchDet(const Db& lCon, qint32 lintr_link);
    // Removes an item line's godown rows with their posted-stock rows.
    static void DelGDItems(const Db& lCon, qint32 lLedID);

    struct AccountLimit {
        Currency Open_Bal;
        Currency Balance;      // with the voucher's amount already added by the caller
        Currency Budget;       // signed like ledger amounts; 0 means no limit
    };
    // 1 while the balance keeps within the credit limit, 0 beyond it.
    static quint8 CheckBudgetLimit(const AccountLimit& lrs);
    // Remembers the type last opened by the user in numbering group 1 to 4; never fails.
    static void UpdateLastVouch(qint32 iDefCode, int iVGrp, const Db& lCon, const QString& currentUserName);

    // ---- Batches of new vouchers: imports, copies, transfers ----
    //
    // Stores the batch's vouchers as the one-voucher writers would store them one after
    // another (the same rows, keys, balances and stock), with a few statements per table for
    // the whole batch: the rows go in many at a time, and each account balance, stock row
    // and settled godown line changes once. Runs inside the caller's transaction; a fault
    // throws like the one-voucher writers, and the caller's rollback leaves the database as
    // it was. Vouchers with a key (edits) and settlements of earlier bills are refused
    // (ClassVouchError Refused); a unique number already taken throws VoucherNumberTaken.
    // The new keys are written back into the batch.
    static void SaveVoucherBatch(const Db& lCon, VoucherBatch& batch);
    // ---- end of the batches ----
};
