#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// The records the voucher writers of ClassVouch store: one voucher header, account line, item
// line, godown and batch line, or log copy of a header. Fields carry the names the callers
// know them by; a field left alone takes the value a caller that leaves the argument out has
// always stored. A date left invalid is a missing date.

struct VoucherHeader {
    int Intr_Link = 0;               // 0 stores a new voucher; else the header written over
    int DefCode = 0;                 // the voucher type
    QString Form_Recd;
    QDate Vouch_Date;
    int Vouch_Num = 0;
    QString MVouch_Num;              // the printed number
    QString pmt_Mode;                // "1" cash, "3" credit
    QString UVNO;                    // the unique number; a taken one refuses the header
    QDate Bank_Date;
    int Acct_code = 0;               // party, cash or bank account
    bool ExReg = false;
    QString lUser;                   // the user who saves
    QString sNarration;
    qint16 iLocCode = 0;
    qint16 iTermID = 0;
    QString Field1;
    QString Field2;
    QString Field3;
    QString Field4;
    QString Field5;
    double TotQty = 0;
    int CurID = 0;
    double ExchRate = 1;
    Currency BAmt;                   // the bill amount
    int MC2 = 0;
    int MC3 = 0;
    int MC4 = 0;
    int MC5 = 0;
    int sManID = 0;
    int AddID = 0;
    qint16 TransType = 0;
    double SPAmt = 0;                // taxable total, or a stock voucher's bill-of-material quantity
    bool RevCharge = false;
    Currency cGST;
    Currency SGST;
    Currency iGST;
    int lVCat = 0;
    bool bCanceled = false;
    int lJobID = 0;
    int lMDSID = 0;
    int lLinkDefCode = 0;
    int lRPoints = 0;
    Currency dRoffAmt;               // the rounding difference
    Currency dOthAmt;
    Currency dDiscountAmt;
};

struct LedgerLine {
    int lLedID = 0;                  // 0 stores a new line; else the line written over
    int Intr_Link = 0;
    int LedSN = 0;                   // the line's place in the voucher
    QDate V_Date;
    QString Particular;
    int Acct_code = 0;
    Currency Amount;                 // debit above 0, credit below
    int lAc2ID = 0;                  // the contra account
    QString Remark = QStringLiteral(" ");
    QString VF1 = QStringLiteral(" ");
    double DutyRate = 0;
    double TxblAmt = 0;
    int lHSN = 0;
    double dQty = 0;
    double dVAmt = 0;                // stored as given, 0 included
    qint16 iDspType = 0;
};

struct InventoryLine {
    int lLedID = 0;                  // 0 stores a new line; else the line written over
    int Intr_Link = 0;
    int LedISN = 0;
    QDate V_Date;
    QString Particular;
    int Acct_code = 0;
    int ItemID = 0;
    double Qty = 0;
    double Rate = 0;
    Currency Amount;
    Currency ActAmount;
    double Balance = 0;
    int UnitID = 0;
    QString TaI;
    int RF_Code = 0;
    QString Remark;
    double EDAmt = 0;
    double SDAmt = 0;
    double CustAmt = 0;
    QString LIF1;
    QString LIF2;
    QString LIF3;
    QString LIF4;
    QString LIF5;
    Currency MRP;
    Currency MRPVal;
    int CurID = 0;
    double ExchRate = 0;             // 0 is stored as 1
    double VAmt = 0;                 // 0 is stored as the amount
    std::optional<double> VQty;      // left out: the quantity
    double CrtnQty = 0;              // packets
    double VCrtnQty = 0;
    double DutyRate = 0;
    Currency cGST;
    Currency SGST;
    Currency iGST;
    double CGSTRate = 0;
    double SGSTRate = 0;
    int lHSN = 0;
    int lSmanID = 0;
    int lLinkLedID = 0;              // the line this line settles
    qint16 iStatus = 0;
};

struct GodownLine {
    int GID = 0;                     // 0 stores a new row; else the row written over
    int LedId = 0;                   // the item line
    int GDLSn = 0;
    int GdID = 0;                    // 0 is stored as the main godown 1, and written back
    int ItemID = 0;
    double GdQty = 0;                // signed: above 0 inward
    Currency GDRate;
    Currency GDAmount;
    QString BatchNo;                 // stored as its first 30 characters, trimmed
    QDate MfgDate;                   // equal dates are stored as no dates
    QDate ExpDate;
    int LinkGID = 0;                 // the earlier row this row settles
    QDate DueDate;
    QString ChPONo;
    double VAmt = 0;                 // 0 is stored as the amount
    double VQty = 0;                 // 0 is stored as the quantity
    double Pkt = 0;
    double VPkt = 0;
    int DefCode = 0;
    int Father = 0;
    QDate VDate;
    int lAcCode = 0;
    int tLinkGID = 0;
};

// A header as it stood before an edit, a cancellation or a deletion, with who changes it
// and why.
struct VoucherLogRecord {
    int Intr_Link = 0;
    int DefCode = 0;
    QString Form_Recd;
    QDate Vouch_Date;
    int Vouch_Num = 0;
    QString MVouch_Num;
    QString pmt_Mode;
    QString UVNO;
    QDate Bank_Date;
    int Acct_code = 0;
    bool ExReg = false;
    QString lUser;
    QString Field1;
    QString Field2;
    QString EditUser;                // the user who edits, cancels or deletes
    QString editdel;                 // the kind of change; its first 50 characters are kept
    QString Narration;               // its first 150 characters are kept
    QString Reason;                  // its first 50 characters are kept
    double TotQty = 0;
    double BAmt = 0;
};

// A member of the address book.
struct AddressBookRecord {
    int lAddID = 0;                  // 0 inserts a member; else the member updated
    QString sMNo;                    // empty on an insert: a number is made and written back
    QString sMobile;
    QString sFName;
    QString slName;
    QString sAdd1;
    QString sAdd2;
    QString sAdd3;
    QString sPIN;
    QString sEmail;
    QString sRef;
    QString sUID;
    QString sPAN;
    int lCatID = 0;
    QDate dDoB;                      // invalid: not given
    QDate dDoA;
    int lRPoints = 0;                // an update leaves the points alone when 0
    std::array<QString, 20> sAddF;   // AddF1 to AddF20
};
