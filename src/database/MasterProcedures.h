#pragma once

#include "platform/Currency.h"
#include "platform/Db.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The company database's master procedures. Each writes one master row on the caller's
// connection, inside the caller's transaction, and answers with the row's key; the ones that
// refuse a taken name say so through their duplicate output exactly as the master windows
// read it. Database errors reach the caller.

struct up_SaveMasterAccountsParams {
    int Acct_Code = 0;           // 0 creates the account
    QString Acct_Name;
    int GrCode = 0;
    int AcType = 0;
    Currency Open_Bal;
    bool BillbyBill = false;
    qint16 CrDays = 0;
    QString CostCenter;
    Currency Budget;
    bool Interest = false;
    int BSSetID = 0;
    bool Optional = false;
    int curID = 0;
    int AgID = 0;
    int HSN = 0;
    int ITCType = 0;
    int RefID1 = 0;
    bool bTCS = false;
};

// isDuplicate comes back 128 when the account was written and 0 when its name is taken by
// another account; the result is then 0 and nothing is written.
int up_SaveMasterAccounts(const Db& db, int& isDuplicate, const up_SaveMasterAccountsParams& p);

// GrCode is not numbered by the database: a new group is inserted under the code given and
// that code is returned. A name taken by another group gives isDuplicate true and -1.
int up_SaveMasterAcctGroup(const Db& db, bool& isDuplicate, int GrCode, const QString& Gr_Name,
                           int Acct_type, int Matrix, int Father, int Act_Father,
                           const QString& Particular);

struct up_SaveMasterItemsParams {
    QString sICode;
    QString sItems;
    int lUnitID = 0;
    bool PurItem = false;
    bool SalItem = false;
    bool MaintainStock = false;
    Currency PurPrice;
    Currency SalPrice;
    bool BatchNo = false;
    int HSN = 0;
    QString CreateBy;
};

// Always inserts; ItemID and the result are the new item's key.
int up_SaveMasterItems(const Db& db, int& ItemID, const up_SaveMasterItemsParams& p);

struct up_SaveMasterItems_NParams {
    int ItemID = 0;              // 0 creates the item
    QString ItemCode;            // empty: a new item is coded with the highest ItemID + 1
    QString Items;
    bool PurItem = false;
    bool SalItem = false;
    Currency PurPrice;
    Currency SalPrice;
    int GrID = 0;
    int CatID = 0;
    int UnitID = 0;
    int lVendorSN = 0;           // stored in TariffID
    bool MTStock = false;
    bool Batch = false;
    float RoL = 0;
    int AltItemID = 0;
    double Qtyper = 0;
    float TQty = 0;
    int DutyAcctSal = 0;
    int DutyAcPur = 0;
    int SalAcct = 0;
    int PurAcct = 0;
    QString Desc;
    QString BarCode;
    QString Article;
    int ColorID = 0;
    QString ItemSz;
    int BomID = 0;
    QString ItemType = QStringLiteral("GOODS");
    int HSN = 0;
    QString ItemSzRange;
    float MinQty = 0;
    double MaxQty = 0;
    float MRP2 = 0;
    QString IF1;
    QString IF2;
    QString IF3;
    QString IF4;
    int DutyRateID = 0;
    float MRP = 0;
    QString LUser;               // CreateBy on insert, EditBy on update
    int PUnitID = 0;
    float PConvPerUnit = 0;
    QString BarCodeNo;           // digits only, or empty
    float ItemWt = 0;
    QString PicName;
    QString IF5;
    QString IF6;
    QString IF7;
    QString IF8;
    QString IF9;
    int GrID2 = 0;
    int GrID3 = 0;
    Currency MinSalPrice;
    int DGdID = 0;
    int DVendorID = 0;
};

int up_SaveMasterItems_N(const Db& db, const up_SaveMasterItems_NParams& p);

struct up_SaveMasterReferenceParams {
    int Ref_ID = 0;              // 0 creates the entry
    QString Ref;
    QString Particular;
    int Father = 0;
    QString UniField;
    QString RF1;
    QString RF2;
    QString RF3;
    QString RF4;
    int GroupCode = 0;
    int LID1 = 0;
    QString SzRange;
    double D1 = 0;
    double D2 = 0;
    double D3 = 0;
    double D4 = 0;
    double D5 = 0;
    double D6 = 0;
    double D7 = 0;
    double D8 = 0;
    QDateTime wefDate;
};

int up_SaveMasterReference(const Db& db, const up_SaveMasterReferenceParams& p);

struct up_SaveMasterBOMParams {
    int BoMID = 0;               // 0 creates the bill
    QString BomName;
    QDateTime BomDate;
    int Acct_Code = 0;
    int PItemID = 0;
    double BoMQty = 1;
    QString BF1;
    QString BF2;
    QString BF3;
    QString BF4;
    QString BF5;
};

// A name taken by another bill sets isDuplicate to 1 and returns 0; otherwise isDuplicate
// is left unset, as the masters window expects of it.
int up_SaveMasterBOM(const Db& db, std::optional<int>& isDuplicate, const up_SaveMasterBOMParams& p);

// No duplicate check: set names may repeat. OutBSSetID and the result are the set's key.
int up_SaveBSSet(const Db& db, int& OutBSSetID, int BSSetID, const QString& BSSName, int UID, int CodeNo);

struct up_SaveMasterTariffHeadingParams {
    int TariffID = 0;            // 0 creates the heading
    QString TH;
    QString TNo;                 // unique among the headings
    float RateOfDuty = 0;
    float Cess = 0;
    QString TF1;
    QString TF2;
    QString TF3;
    QString TF4;
};

int up_SaveMasterTariffHeading(const Db& db, bool& isDuplicate, const up_SaveMasterTariffHeadingParams& p);

struct up_SaveRateMasterParams {
    int RateID = 0;              // 0 creates the list
    QString RateName;
    QDateTime FromDate;
    QDateTime ToDate;
    QString RF1;
    QString RF2;
    qint16 Acopt = 0;
    qint16 Appon = 0;
    qint16 Appfor = 0;
    qint16 RType = 0;
};

int up_SaveRateMaster(const Db& db, const up_SaveRateMasterParams& p);

int up_Save_Interest_Parameters(const Db& db, int IPID, int Acct_Code, bool TransByTrans,
                                bool OverP_EachT, bool OverP_AdvT, const QString& IPF1,
                                const QString& IPF2);

// Whether a godown, stock group or stock category is still used: 1 in use, 128 free, 0 for
// any other kind of entry.
int up_IsActiveRef(const Db& db, int Ref_ID, const QString& Ref);
