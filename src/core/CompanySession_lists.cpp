#include "core/CompanySessionSteps.h"
#include "core/Session.h"

namespace Modulemetro::CompanyLoad {

void FillLists(Session& s, const QString& gstOpt)
{
    s.CompanyGSTKinds = ParseGSTOpt(gstOpt);

    // Indexed by a party's GST registration type code; the export to the outside accounting
    // package writes the second name, and has none for the exempt and import types.
    s.PartyGSTRegTypes = {QString(), QStringLiteral("Registered"), QStringLiteral("Unregistered"),
                          QStringLiteral("Composition"), QStringLiteral("Export"), QStringLiteral("SEZ Unit"),
                          QStringLiteral("Exemt"), QStringLiteral("ImportGoods"), QStringLiteral("Import Services"),
                          QStringLiteral("UIN Holders")};
    s.TallyGSTRegTypes = {QString(), QStringLiteral("Regular"), QStringLiteral("Unregistered/Consumer"),
                          QStringLiteral("Composition"), QStringLiteral("Regular-Exports (EOU)"),
                          QStringLiteral("Regular - SEZ"), QString(), QString(), QString(),
                          QStringLiteral("Embassy/UN Body")};

    // Each voucher family's grid and window colours.
    s.VouchGridColour1 = QColor(250, 200, 200);
    s.VouchBackColour1 = QColor(250, 250, 215);
    s.VouchGridColour2 = QColor(200, 255, 200);
    s.VouchBackColour2 = QColor(230, 255, 230);
    s.VouchGridColour3 = QColor(240, 250, 180);
    s.VouchBackColour3 = QColor(250, 250, 215);
    s.VouchGridColour4 = QColor(225, 225, 225);
    s.VouchBackColour4 = QColor(245, 245, 245);
    s.VouchGridColour19 = QColor(230, 250, 218);
    s.VouchBackColour19 = QColor(250, 254, 237);
    s.VouchGridColour20 = QColor(250, 250, 160);
    s.VouchBackColour20 = QColor(250, 250, 215);
}

} // namespace Modulemetro::CompanyLoad
