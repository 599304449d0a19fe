#include "common/GSTTables.h"

#include "common/GSTStates.h"

namespace Modulemetro {

namespace {

constexpr int kLastStateCode = 38;

} // namespace

const QStringList& UQCList()
{
    static const QStringList list = {
        QStringLiteral("BAG-BAGS"), QStringLiteral("BAL-BALE"), QStringLiteral("BDL-BUNDLES"),
        QStringLiteral("BKL-BUCKLES"), QStringLiteral("BOU-BILLION OF UNITS"), QStringLiteral("BOX-BOX"),
        QStringLiteral("BTL-BOTTLES"), QStringLiteral("BUN-BUNCHES"), QStringLiteral("CAN-CANS"),
        QStringLiteral("CBM-CUBIC METERS"), QStringLiteral("CCM-CUBIC CENTIMETERS"), QStringLiteral("CMS-CENTIMETERS"),
        QStringLiteral("CTN-CARTONS"), QStringLiteral("DOZ-DOZENS"), QStringLiteral("DRM-DRUMS"),
        QStringLiteral("GGK-GREAT GROSS"), QStringLiteral("GMS-GRAMMES"), QStringLiteral("GRS-GROSS"),
        QStringLiteral("GYD-GROSS YARDS"), QStringLiteral("KGS-KILOGRAMS"), QStringLiteral("KLR-KILOLITRE"),
        QStringLiteral("KME-KILOMETRE"), QStringLiteral("LTR-LITRES"), QStringLiteral("MLS-MILLI LITRES"),
        QStringLiteral("MLT-MILILITRE"), QStringLiteral("MTR-METERS"), QStringLiteral("MTS-METRIC TON"),
        QStringLiteral("NOS-NUMBERS"), QStringLiteral("PAC-PACKS"), QStringLiteral("PCS-PIECES"),
        QStringLiteral("PRS-PAIRS"), QStringLiteral("QTL-QUINTAL"), QStringLiteral("ROL-ROLLS"),
        QStringLiteral("SET-SETS"), QStringLiteral("SQF-SQUARE FEET"), QStringLiteral("SQM-SQUARE METERS"),
        QStringLiteral("SQY-SQUARE YARDS"), QStringLiteral("TBS-TABLETS"), QStringLiteral("TGM-TEN GROSS"),
        QStringLiteral("THD-THOUSANDS"), QStringLiteral("TON-TONNES"), QStringLiteral("TUB-TUBES"),
        QStringLiteral("UGS-US GALLONS"), QStringLiteral("UNT-UNITS"), QStringLiteral("YDS-YARDS"),
        QStringLiteral("OTH-OTHERS"),
    };
    return list;
}

qint16 GetStateCode(const QString& stateName)
{
    // The code no state has keeps an empty name, which must not make a state of an empty box.
    if (stateName.trimmed().isEmpty())
        return 0;
    for (int code = 1; code <= kLastStateCode; ++code)
        if (stateName.compare(GSTStateName(code), Qt::CaseInsensitive) == 0)
            return qint16(code);
    return 0;
}

void FillStateList(ListBox& list)
{
    list.Clear();
    for (int code = 0; code <= kLastStateCode; ++code) {
        const QString name = GSTStateName(code);
        if (!name.isEmpty())
            list.AddItemWithData(name, code);
    }
}

QString GetUQC(const QString& unitName)
{
    const QString code = unitName.left(3).toUpper();
    if (code.size() < 3)
        return QString();
    for (const QString& entry : UQCList())
        if (entry.startsWith(code))
            return entry;
    return QString();
}

} // namespace Modulemetro
