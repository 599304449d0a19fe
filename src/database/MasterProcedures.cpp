#include "database/MasterProcedures.h"

#include "database/ProcedureSupport.h"

using ProcedureSupport::dateOrNull;
using ProcedureSupport::fit;
using ProcedureSupport::insertReturningKey;
using ProcedureSupport::RowExtras;
using ProcedureSupport::saveRow;

namespace {

// A name is taken when another row than `key` carries it (any row when key is 0). Names
// compare without regard to case, as the columns are declared.
bool nameTaken(const Db& db, const QString& table, const QString& nameColumn, const QString& keyColumn,
               const QString& name, int key)
{
    return db.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 <> ?").arg(table, nameColumn, keyColumn),
                     {name, key});
}

// The number inside an automatic barcode is numeric(18,0): an empty text stores nothing,
// anything but digits is refused rather than stored as a text the column cannot hold.
QVariant barcodeNumber(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return QVariant();
    bool ok = false;
    const qlonglong n = digits.toLongLong(&ok);
    if (!ok || digits.size() > 18)
        throw DbError(QStringLiteral("-1"), QStringLiteral("Invalid barcode number: ") + digits);
    return QVariant(n);
}

QVariant dateTimeOr1900(const QDateTime& value)
{
    return value.isValid() ? value : QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

} // namespace

int up_SaveMasterAccounts(const Db& db, int& isDuplicate, const up_SaveMasterAccountsParams& p)
{
    isDuplicate = 0;
    const QString name = fit(p.Acct_Name, 100);
    if (nameTaken(db, QStringLiteral("Accounts"), QStringLiteral("Acct_Name"), QStringLiteral("Acct_Code"),
                  name, p.Acct_Code))
        return 0;
    static const QString columns = QStringLiteral(
        "Acct_Name, GrCode, AcType, Open_Bal, BillbyBill, CrDays, CostCenter, Budget, Interest, "
        "BSSetID, Optional, CurID, AgID, HSN, ITCType, RefID1, bTCS");
    const QVariantList values{name, p.GrCode, p.AcType, p.Open_Bal.toVariant(), p.BillbyBill, p.CrDays,
                              fit(p.CostCenter, 50), p.Budget.toVariant(), p.Interest, p.BSSetID,
                              p.Optional, p.curID, p.AgID, p.HSN, p.ITCType, p.RefID1, p.bTCS};
    // A new account starts active; an update leaves its status as it is.
    const int key = saveRow(db, QStringLiteral("Accounts"), QStringLiteral("Acct_Code"), p.Acct_Code, columns,
                            values, RowExtras{QStringLiteral("iStatus"), {12}, {}, {}});
    isDuplicate = 128;
    return key;
}

int up_SaveMasterAcctGroup(const Db& db, bool& isDuplicate, int GrCode, const QString& Gr_Name,
                           int Acct_type, int Matrix, int Father, int Act_Father, const QString& Particular)
{
    isDuplicate = false;
    const QString name = fit(Gr_Name, 50);
    if (nameTaken(db, QStringLiteral("AcctGroup"), QStringLiteral("Gr_Name"), QStringLiteral("GrCode"), name,
                  GrCode)) {
        isDuplicate = true;
        return -1;
    }
    const QVariantList values{name, Acct_type, Father, Matrix, Act_Father, fit(Particular, 30)};
    if (db.exists(QStringLiteral("SELECT 1 FROM AcctGroup WHERE GrCode = ?"), {GrCode})) {
        db.exec(QStringLiteral("UPDATE AcctGroup SET Gr_Name = ?, Acct_type = ?, Father = ?, Matrix = ?, "
                               "Act_Father = ?, Particular = ? WHERE GrCode = ?"),
                values + QVariantList{GrCode});
    } else {
        db.exec(QStringLiteral("INSERT INTO AcctGroup (Gr_Name, Acct_type, Father, Matrix, Act_Father, Particular, "
                               "GrCode) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                values + QVariantList{GrCode});
    }
    // The group's code is its key on insert as on update; there is no numbering to report.
    return GrCode;
}

int up_SaveMasterItems(const Db& db, int& ItemID, const up_SaveMasterItemsParams& p)
{
    ItemID = insertReturningKey(
        db,
        QStringLiteral("INSERT INTO Items (ItemCode, Items, UnitID, PurItem, SalItem, MaintainStock, PurPrice, "
                       "SalPrice, BatchNo, HSN, CreateBy, EditBy, iStatus, ResvQty, ResvPkt) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', 12, 0, 0)"),
        QStringLiteral("ItemID"),
        {fit(p.sICode, 50), fit(p.sItems, 100), p.lUnitID, p.PurItem, p.SalItem, p.MaintainStock,
         p.PurPrice.toVariant(), p.SalPrice.toVariant(), p.BatchNo, p.HSN, fit(p.CreateBy, 20)});
    return ItemID;
}

int up_SaveMasterItems_N(const Db& db, const up_SaveMasterItems_NParams& p)
{
    QString code = fit(p.ItemCode, 50);
    if (code.isEmpty()) {
        if (p.ItemID == 0)
            code = QString::number(db.scalar(QStringLiteral("SELECT COALESCE(MAX(ItemID), 0) + 1 FROM Items")).toLongLong());
        else  // an item keeps the code it has rather than taking a number the next new item may take
            code = db.scalar(QStringLiteral("SELECT ItemCode FROM Items WHERE ItemID = ?"), {p.ItemID}).toString();
    }
    static const QString columns = QStringLiteral(
        "ItemCode, Items, PurItem, SalItem, PurPrice, SalPrice, GrID, CatID, UnitID, TariffID, MaintainStock, "
        "BatchNo, ROL, AltItemID, QtyPerUnit, TQty, DutyAcctSale, DutyAcctPurchase, SalAcct, PurAcct, "
        "Description, BarCode, Article, ColorID, ItemSz, BoMID, ItemType, HSN, ItemSzRange, MinQty, MaxQty, "
        "MRP2, IF1, IF2, IF3, IF4, DutyRateID, MRP, PUnitID, PConvPerUnit, BarcodeNo, ItemWt, PicName, "
        "IF5, IF6, IF7, IF8, IF9, GrID2, GrID3, MinSalPrice, DGdID, DVendorID");
    const QVariantList values{
        code, fit(p.Items, 100), p.PurItem, p.SalItem, p.PurPrice.toVariant(), p.SalPrice.toVariant(),
        p.GrID, p.CatID, p.UnitID, p.lVendorSN, p.MTStock, p.Batch, p.RoL, p.AltItemID, p.Qtyper, p.TQty,
        p.DutyAcctSal, p.DutyAcPur, p.SalAcct, p.PurAcct, fit(p.Desc, 1100), fit(p.BarCode, 30),
        fit(p.Article, 100), p.ColorID, fit(p.ItemSz, 60), p.BomID, fit(p.ItemType, 8), p.HSN,
        fit(p.ItemSzRange, 60), p.MinQty, p.MaxQty, p.MRP2, fit(p.IF1, 30), fit(p.IF2, 30), fit(p.IF3, 100),
        fit(p.IF4, 100), p.DutyRateID, p.MRP, p.PUnitID, p.PConvPerUnit, barcodeNumber(p.BarCodeNo), p.ItemWt,
        fit(p.PicName, 40), fit(p.IF5, 40), fit(p.IF6, 40), fit(p.IF7, 40), fit(p.IF8, 40), fit(p.IF9, 40),
        p.GrID2, p.GrID3, p.MinSalPrice.toVariant(), p.DGdID, p.DVendorID};
    const QString user = fit(p.LUser, 20);
    return saveRow(db, QStringLiteral("Items"), QStringLiteral("ItemID"), p.ItemID, columns, values,
                   RowExtras{QStringLiteral("CreateBy, iStatus, ResvQty, ResvPkt"), {user, 12, 0, 0},
                             QStringLiteral("EditBy = ?"), {user}});
}

int up_SaveMasterReference(const Db& db, const up_SaveMasterReferenceParams& p)
{
    static const QString columns = QStringLiteral(
        "Ref, Particular, Father, UniField, RF1, RF2, RF3, RF4, GroupCode, LID1, SzRange, "
        "D1, D2, D3, D4, D5, D6, D7, D8, wefDate");
    const QVariantList values{fit(p.Ref, 20), fit(p.Particular, 80), p.Father, fit(p.UniField, 100),
                              fit(p.RF1, 60), fit(p.RF2, 60), fit(p.RF3, 100), fit(p.RF4, 100), p.GroupCode,
                              p.LID1, fit(p.SzRange, 400), p.D1, p.D2, p.D3, p.D4, p.D5, p.D6, p.D7, p.D8,
                              dateOrNull(p.wefDate)};
    return saveRow(db, QStringLiteral("Reference"), QStringLiteral("Ref_ID"), p.Ref_ID, columns, values);
}

int up_SaveMasterBOM(const Db& db, std::optional<int>& isDuplicate, const up_SaveMasterBOMParams& p)
{
    // Only a refusal sets the flag; a saved bill leaves it without a value.
    isDuplicate.reset();
    const QString name = fit(p.BomName, 60);
    if (nameTaken(db, QStringLiteral("BoM"), QStringLiteral("BoMName"), QStringLiteral("BoMID"), name, p.BoMID)) {
        isDuplicate = 1;
        return 0;
    }
    static const QString columns =
        QStringLiteral("BoMName, BoMDate, Acct_Code, PItemID, BoMQty, BF1, BF2, BF3, BF4, BF5");
    return saveRow(db, QStringLiteral("BoM"), QStringLiteral("BoMID"), p.BoMID, columns,
                   {name, dateOrNull(p.BomDate), p.Acct_Code, p.PItemID, p.BoMQty, fit(p.BF1, 60),
                    fit(p.BF2, 40), fit(p.BF3, 40), fit(p.BF4, 40), fit(p.BF5, 40)});
}

int up_SaveBSSet(const Db& db, int& OutBSSetID, int BSSetID, const QString& BSSName, int UID, int CodeNo)
{
    OutBSSetID = saveRow(db, QStringLiteral("BSSet"), QStringLiteral("BSSetID"), BSSetID,
                         QStringLiteral("BSSetName, UserID, CodeNo"), {fit(BSSName, 40), UID, CodeNo});
    return OutBSSetID;
}

int up_SaveMasterTariffHeading(const Db& db, bool& isDuplicate, const up_SaveMasterTariffHeadingParams& p)
{
    isDuplicate = false;
    const QString number = fit(p.TNo, 50);
    if (nameTaken(db, QStringLiteral("Tariff"), QStringLiteral("TariffNo"), QStringLiteral("TariffID"), number,
                  p.TariffID)) {
        isDuplicate = true;
        return 0;
    }
    static const QString columns =
        QStringLiteral("TariffHeading, TariffNo, RateOfDuty, Cess, TF1, TF2, TF3, TF4");
    return saveRow(db, QStringLiteral("Tariff"), QStringLiteral("TariffID"), p.TariffID, columns,
                   {fit(p.TH, 50), number, p.RateOfDuty, p.Cess, fit(p.TF1, 30), fit(p.TF2, 30),
                    fit(p.TF3, 30), fit(p.TF4, 30)});
}

int up_SaveRateMaster(const Db& db, const up_SaveRateMasterParams& p)
{
    // The period columns hold 1 January 1900 for "no date"; they take no NULL.
    static const QString columns =
        QStringLiteral("RateName, FromDate, ToDate, RF1, RF2, AcOpt, Appon, Appfor, RType");
    return saveRow(db, QStringLiteral("RateMaster"), QStringLiteral("RateID"), p.RateID, columns,
                   {fit(p.RateName, 50), dateTimeOr1900(p.FromDate), dateTimeOr1900(p.ToDate), fit(p.RF1, 50),
                    fit(p.RF2, 50), p.Acopt, p.Appon, p.Appfor, p.RType});
}

int up_Save_Interest_Parameters(const Db& db, int IPID, int Acct_Code, bool TransByTrans, bool OverP_EachT,
                                bool OverP_AdvT, const QString& IPF1, const QString& IPF2)
{
    return saveRow(db, QStringLiteral("Interest_Parameters"), QStringLiteral("IPID"), IPID,
                   QStringLiteral("Acct_Code, TransByTrans, OverP_EachT, OverP_AdvT, IPF1, IPF2"),
                   {Acct_Code, TransByTrans, OverP_EachT, OverP_AdvT, fit(IPF1, 20), fit(IPF2, 20)});
}

int up_IsActiveRef(const Db& db, int Ref_ID, const QString& Ref)
{
    const QString kind = Ref.trimmed();
    auto is = [&kind](const char* name) { return kind.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    QStringList uses;
    if (is("Godown"))
        uses << QStringLiteral("SELECT 1 FROM GodownItems WHERE GdID = ?")
             << QStringLiteral("SELECT 1 FROM GDLedger WHERE GDID = ?");
    else if (is("Stock Group"))
        uses << QStringLiteral("SELECT 1 FROM Items WHERE GrID = ?");
    else if (is("Stock Category"))
        uses << QStringLiteral("SELECT 1 FROM Items WHERE CatID = ?");
    else
        return 0;
    // An entry that names itself as its parent is a built-in one, not a child of itself.
    uses << QStringLiteral("SELECT 1 FROM Reference WHERE Father = ? AND Ref_ID <> Father");
    for (const QString& sql : uses)
        if (db.exists(sql, {Ref_ID}))
            return 1;
    return 128;
}
