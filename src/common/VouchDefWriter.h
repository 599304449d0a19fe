#pragma once

#include <QDate>
#include <QString>

class Db;

namespace Modulemetro {

// Every setting of a voucher type that SaveVouchDef writes into its VouchDef row.
struct VouchDefValues {
    QString vouch_type;
    QString vouch_name;
    qint32 father = 0;
    qint16 vouchno = 0;
    quint8 nolen = 0;
    QString Prefix;
    QString Suffix;
    QString numbering;
    qint32 DrGrpID = 0;
    qint32 CrGrpID = 0;
    qint32 StGrpCatID = 0;
    qint16 siReStartNo = 0;
    qint16 siVGrp = 0;
    bool bSavePrint = false;
    bool bSaveRefresh = false;
    bool bCurDate = false;
    bool bVerify = false;
    bool bAutoCalc = false;
    bool bStockBal = false;
    bool bGdBatchDsp = false;
    bool bSelItems = false;
    bool bROnlyRate = false;
    bool bDspInvNo = false;
    qint16 UseOrderNo = 0;
    qint16 LastVouch = 0;
    QString Rate;
    qint16 EnableDiscount = 0;
    QString Cap1;
    qint16 defPayMode = 0;
    bool sendSMS = false;
    float DefQty = 1;
    bool DiffAcAllo = false;
    bool bInventory = false;
    bool bTransport = false;
    QString GSTOpt;
    bool bItemPic = false;
    bool bDutyRateOpt = false;
    bool bDspBalance = false;
    bool bActive = false;
    qint32 PStageID = 0;
    bool bLotNo = false;
    QDate VNoDate;           // a date without a value is stored as day 0, 30 December 1899
    bool SyncStatus = false;
    QString sKeyCode;
    QString forAccts;
    qint32 toAc1 = 0;
    qint32 toAc2 = 0;
    qint32 toAc3 = 0;
    bool bMerge = false;
    bool bMSort = false;
    bool bDozen = false;
    bool bNoPkt = false;
    QString vdCap0;          // the number captions are set by an update only: a new type
    QString vdCap1;          // starts without them
};

// Writes a voucher type's settings on the caller's connection, in the caller's transaction.
// DefCode 0 adds a user type under the code after the highest one, 1001 at least, written back
// into DefCode before the insert runs (so a failed insert leaves the code it tried there); any other code
// updates that type, and a code no row has changes nothing. Returns the type's code. Errors,
// a code another writer took in the meantime among them, reach the caller.
qint32 SaveVouchDef(const Db& con, qint32& DefCode, const VouchDefValues& values);

} // namespace Modulemetro
