#pragma once

#include "platform/Currency.h"
#include "platform/Db.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The company database's posting procedures: one voucher header, account line, item line,
// godown line or log row per call. They run on the caller's connection and inside the
// caller's transaction, open and commit nothing, and let every database error reach the
// caller. A key of 0 inserts and returns the new key; any other key updates that row and
// returns it. Stock and balances follow from the database's triggers (CompanyTriggers).

struct up_SaveVoucherParams {
    int Intr_Link = 0;
    int DefCode = 0;
    QString Pmt_Mode;            // "1" cash, "3" credit
    QDateTime Vouch_Date;
    int Vouch_num = 0;
    QString MVouch_Num;
    QString Form_Recd;
    QString UVNo;                // unique over all vouchers; a taken one fails as a unique violation
    QDateTime Bank_Date;
    int Ac_Code = 0;
    bool ExReg = false;
    QString LUser;               // CreateBy on insert, EditBy on update
    QString Narr;
    int iLocationCode = 0;
    int iTerminalID = 0;
    QString Field1;
    QString Field2;
    QString Field3;
    QString Field4;
    QString Field5;
    double TotQty = 0;
    int Curid = 0;
    float ExchRate = 1;
    Currency BAmt;
    int MC2 = 0;
    int MC3 = 0;
    int MC4 = 0;
    int MC5 = 0;
    double SPAmt = 0;
    qint16 TransType = 0;
    int SManID = 0;
    int AddID = 0;
    bool RevCharge = false;
    Currency CGST;               // the money columns the header keeps travel as Currency
    Currency SGST;
    Currency IGST;
    int VCat = 0;
    bool Canceled = false;
    int JobID = 0;
    int MDSID = 0;
    int LinkDefCode = 0;
    int lRPoints = 0;
    Currency ROffAmt;
    Currency OthAmt;
    Currency DiscountAmt;
};

struct up_SaveLedgerParams {
    int LedID = 0;
    int Intr_Link = 0;
    int LedSN = 0;
    QDateTime V_Date;
    QString Particular;
    int Acct_Code = 0;
    Currency Amount;             // debit positive, credit negative
    QString Remark;
    QString VF1;
    int CurID = 0;
    float ExchRate = 1;
    double VAmt = 0;
    double DutyRate = 0;
    double TxblAmt = 0;
    int HSN = 0;
    double dQty = 0;
    qint16 DspType = 0;
    int Ac2ID = 0;
};

struct up_SaveLedgerInvParams {
    int LedID = 0;
    int Intr_Link = 0;
    int LedISN = 0;
    QDateTime V_Date;
    QString Particular;
    int Acct_Code = 0;
    int ItemID = 0;
    double Qty = 0;              // signed by stock direction
    double Rate = 0;
    Currency Amount;
    Currency ActAmount;
    double Balance = 1;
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
    float ExchRate = 1;
    double VAmt = 0;
    double VQty = 0;
    double Pkt = 0;
    double VPkt = 0;
    double DutyRate = 0;
    Currency CGST;               // stored as CGSTAmt, SGSTAmt, IGSTAmt
    Currency SGST;
    Currency IGST;
    float CGSTRate = 0;
    float sGSTRate = 0;
    int HSN = 0;
    int smanid = 0;
    int LinkLedID = 0;
    quint8 iStatus = 0;
};

struct up_SaveGDLedgerParams {
    int GID = 0;
    int LedID = 0;
    int GDLSN = 0;
    int GDID = 1;                // 0 is stored as 1, the main godown
    int ItemID = 0;
    double GdQty = 0;            // signed: above 0 inward, below 0 outward
    double GdRate = 0;
    Currency GdAmount;
    QString Batchno;
    QDate MfgDate;
    QDate ExpDate;
    int LinkGID = 0;             // the order or challan line this line settles
    QDate DueDate;
    QString ChPONo;
    double VAmt = 0;
    double VQty = 0;
    double Pkt = 0;
    double VPkt = 0;
    int DefCode = 0;
    int father = 0;
    QDateTime VDate;
    int AcCode = 0;
    int tLinkGID = 0;
};

struct up_SaveLogVoucherParams {
    int Intr_Link = 0;
    int DefCode = 0;
    QString Pmt_Mode;
    QDateTime Vouch_Date;
    int Vouch_num = 0;
    QString MVouch_Num;
    QString Form_Recd;
    QString UVNo;
    QDateTime Bank_Date;
    int Ac_Code = 0;
    bool ExReg = false;
    QString LUser;
    QString Narr;
    QString Field1;
    QString Field2;
    QString EditUser;
    QString EditDel;             // "EDT" or "DEL"
    QString Reason;
    double TotQty = 0;
    double BAmt = 0;
};

int up_SaveVoucher(const Db& db, const up_SaveVoucherParams& p);
// DrAmt is set from the sign of the amount: on only when it is above 0.
int up_SaveLedger(const Db& db, const up_SaveLedgerParams& p);
int up_SaveLedgerInv(const Db& db, const up_SaveLedgerInvParams& p);
// Makes sure the GodownItems row of the godown, item and batch exists before the line is
// written, so the line's stock always has a row to land on.
int up_SaveGDLedger(const Db& db, const up_SaveGDLedgerParams& p);
// The log is only ever added to: every call inserts a new row.
int up_SaveLogVoucher(const Db& db, const up_SaveLogVoucherParams& p);

// The columns and values with which each procedure inserts a new row (key 0), for the batch
// writer that stores many rows in one statement and must store exactly what one call would.
struct PostingRow {
    QString columns;
    QVariantList values;
};
PostingRow up_SaveVoucherNewRow(const up_SaveVoucherParams& p);
PostingRow up_SaveLedgerNewRow(const up_SaveLedgerParams& p);
PostingRow up_SaveLedgerInvNewRow(const up_SaveLedgerInvParams& p);
PostingRow up_SaveGDLedgerNewRow(const up_SaveGDLedgerParams& p);
// GdID, ItemID, BatchNo, MfgDate, ExpDate of the GodownItems row up_SaveGDLedger makes for a
// line whose item, godown and batch has none.
QVariantList up_SaveGDLedgerStockRowValues(const up_SaveGDLedgerParams& p);
