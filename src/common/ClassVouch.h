#pragma once

#include "common/ClassVouchError.h"
#include "common/VoucherRecords.h"
#include "platform/Db.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class Grid;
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
};
