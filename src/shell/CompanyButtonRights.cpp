#include "shell/CompanyButtonRights.h"

#include "platform/Db.h"
#include "platform/Ui.h"

namespace CompanyButtonRights {

bool MayEdit(int group)
{
    return group == 4 || MayAddDeleteAndUseUtilities(group);
}

bool MayAddDeleteAndUseUtilities(int group)
{
    return group == 5 || group >= 8;
}

int UserGroup(const Db& company, const QString& userName)
{
    const QVariant group = company.scalar(
        QStringLiteral("SELECT UserGrp FROM _QelUsers WHERE UserName = ? ORDER BY UserID"), {userName});
    return group.isValid() && !group.isNull() ? group.toInt() : -1;
}

void Refuse(Ui& ui)
{
    ui.Message(QStringLiteral("Permission Denied!"), Ui::Icon::Critical, QStringLiteral("Permission"));
}

} // namespace CompanyButtonRights
