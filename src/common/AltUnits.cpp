#include "common/AltUnits.h"

#include "common/MasterLookups.h"
#include "platform/Db.h"

namespace Modulemetro {

void FillAltUnits(const Db& company, qint32 mainUnitID, ListBox& list)
{
    list.Clear();
    const QString mainUnit =
        GetFieldValue(company, mainUnitID, QStringLiteral("Ref_ID"), QStringLiteral("Reference"), QStringLiteral("Particular"));
    if (!mainUnit.isEmpty())
        list.AddItem(mainUnit);
    DbQuery others = company.query(QStringLiteral("SELECT r.Particular FROM Units u "
                                                  "INNER JOIN Reference r ON r.Ref_ID = u.AUnit "
                                                  "WHERE u.MainUnit = ? ORDER BY u.UCID"),
                                   {mainUnitID});
    while (others.next())
        list.AddItem(others.text(0));
}

} // namespace Modulemetro
