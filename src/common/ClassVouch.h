#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <vector>

class Db;
class Grid;
class ListBox;
class TextBox;

// One voucher log row, as the posting half's log writer takes it (declared here until that
// half joins).
struct VoucherLogRecord {
    qint32 Intr_Link = 0;
    qint32 DefCode = 0;
    QString Form_Recd;
    QDate Vouch_Date;
    qint32 Vouch_Num = 0;
    QString MVouch_Num;
    QString pmt_Mode;
    QString UVNO;
    QDate Bank_Date;
    qint32 Acct_code = 0;
    bool ExReg = false;
    QString lUser;
    QString Field1;
    QString Field2;
    QString EditUser;
    QString editdel;
    QString Narration;
    QString Reason;
    double TotQty = 0;
    double BAmt = 0;
};

// The voucher posting engine: the writers a voucher save runs on the caller's connection and
// inside the caller's transaction. None of them begins, commits or rolls back; a writer that
// fails throws (DbError), so the caller's transaction guard rolls the whole voucher back.
class ClassVouch final {
public:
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

    // The posting half's log writer (one LogVouchers row); declared here until it joins.
    static int SaveLogVoucher(Db& lCon, const VoucherLogRecord& rec);
};
