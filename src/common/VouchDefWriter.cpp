#include "common/VouchDefWriter.h"

#include "platform/Db.h"

#include <QStringList>
#include <QVariantList>

#include <charconv>
#include <utility>
#include <vector>

namespace Modulemetro {

namespace {

constexpr qint32 kFirstUserType = 1001;

// Texts are stored as given, empty rather than NULL: the name and short name take no NULL.
QVariant text(const QString& value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

// The single as it is written (0.1, not 0.100000001490116), so the real column keeps what the
// operator typed on both engines.
QVariant single(float value)
{
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return QString::fromLatin1(digits, int(end - digits)).toDouble();
}

QVariant dateOrDayZero(const QDate& date)
{
    return date.isValid() ? date : QDate(1899, 12, 30);
}

using Columns = std::vector<std::pair<QString, QVariant>>;

// The columns both the insert and the update write, in the order of the row.
Columns settings(const VouchDefValues& v)
{
    return {
        {QStringLiteral("Vouch_Type"), text(v.vouch_type)},
        {QStringLiteral("Vouch_Name"), text(v.vouch_name)},
        {QStringLiteral("Father"), v.father},
        {QStringLiteral("VouchNo"), v.vouchno},
        {QStringLiteral("NoLen"), v.nolen},
        {QStringLiteral("Prefix"), text(v.Prefix)},
        {QStringLiteral("Suffix"), text(v.Suffix)},
        {QStringLiteral("Numbering"), text(v.numbering)},
        {QStringLiteral("UseOrderNo"), v.UseOrderNo},
        {QStringLiteral("LastVouch"), v.LastVouch},
        {QStringLiteral("Rate"), text(v.Rate)},
        {QStringLiteral("EnableDiscount"), v.EnableDiscount},
        {QStringLiteral("DefPayMode"), v.defPayMode},
        {QStringLiteral("SendSMS"), v.sendSMS},
        {QStringLiteral("DefQty"), single(v.DefQty)},
        {QStringLiteral("DiffAcAllo"), v.DiffAcAllo},
        {QStringLiteral("bInventory"), v.bInventory},
        {QStringLiteral("bTransport"), v.bTransport},
        {QStringLiteral("GSTOpt"), text(v.GSTOpt)},
        {QStringLiteral("bItemPic"), v.bItemPic},
        {QStringLiteral("bDutyRateOpt"), v.bDutyRateOpt},
        {QStringLiteral("bDspBalance"), v.bDspBalance},
        {QStringLiteral("PStageID"), v.PStageID},
        {QStringLiteral("bLotNo"), v.bLotNo},
        {QStringLiteral("VNoDate"), dateOrDayZero(v.VNoDate)},
        {QStringLiteral("Cap1"), text(v.Cap1)},
        {QStringLiteral("CrGrpID"), v.CrGrpID},
        {QStringLiteral("DrGrpID"), v.DrGrpID},
        {QStringLiteral("StGrpCatID"), v.StGrpCatID},
        {QStringLiteral("siReStartNo"), v.siReStartNo},
        {QStringLiteral("siVGrp"), v.siVGrp},
        {QStringLiteral("bSavePrint"), v.bSavePrint},
        {QStringLiteral("bSaveRefresh"), v.bSaveRefresh},
        {QStringLiteral("bCurDate"), v.bCurDate},
        {QStringLiteral("bVerify"), v.bVerify},
        {QStringLiteral("bAutoCalc"), v.bAutoCalc},
        {QStringLiteral("bStockBal"), v.bStockBal},
        {QStringLiteral("bGdBatchDsp"), v.bGdBatchDsp},
        {QStringLiteral("bSelItems"), v.bSelItems},
        {QStringLiteral("bROnlyRate"), v.bROnlyRate},
        {QStringLiteral("bDspInvNo"), v.bDspInvNo},
        {QStringLiteral("SyncStatus"), v.SyncStatus},
        {QStringLiteral("sKeyCode"), text(v.sKeyCode)},
        {QStringLiteral("forAccts"), text(v.forAccts)},
        {QStringLiteral("toAc1"), v.toAc1},
        {QStringLiteral("toAc2"), v.toAc2},
        {QStringLiteral("toAc3"), v.toAc3},
        {QStringLiteral("bActive"), v.bActive},
        {QStringLiteral("bMerge"), v.bMerge},
        {QStringLiteral("bMSort"), v.bMSort},
        // The dozen switch travels with the type: a copied type keeps its dozen column.
        {QStringLiteral("bDozen"), v.bDozen},
        {QStringLiteral("bNoPkt"), v.bNoPkt},
    };
}

} // namespace

qint32 SaveVouchDef(const Db& con, qint32& DefCode, const VouchDefValues& values)
{
    const Columns columns = settings(values);
    QStringList names;
    QVariantList bound;
    for (const auto& [name, value] : columns) {
        names << name;
        bound << value;
    }

    if (DefCode != 0) {
        names << QStringLiteral("VDCap0") << QStringLiteral("VDCap1");
        bound << text(values.vdCap0) << text(values.vdCap1);
        bound << DefCode;
        con.exec(QStringLiteral("UPDATE VouchDef SET %1 = ? WHERE DefCode = ?").arg(names.join(QStringLiteral(" = ?, "))),
                 bound);
        return DefCode;
    }

    const qint32 highest = con.scalar(QStringLiteral("SELECT COALESCE(MAX(DefCode), 0) FROM VouchDef")).toInt();
    DefCode = highest >= kFirstUserType - 1 ? highest + 1 : kFirstUserType;
    names.prepend(QStringLiteral("DefCode"));
    bound.prepend(DefCode);
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    con.exec(QStringLiteral("INSERT INTO VouchDef (%1) VALUES (%2)")
                 .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
             bound);
    return DefCode;
}

} // namespace Modulemetro
