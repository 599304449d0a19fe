#include "masters/ConfigurationRights.h"

#include "core/App.h"
#include "core/UserRights.h"

namespace ConfigurationRights {

bool MayStore(App& app, int menuId)
{
    if (Modulemetro::ChkUserRight(app, menuId, QStringLiteral("is_Save"))
        || Modulemetro::ChkUserRight(app, menuId, QStringLiteral("is_Update")))
        return true;
    app.ui.Message(QStringLiteral("No Permission to Modify."), Ui::Icon::Critical, QStringLiteral("Permission Denied."));
    return false;
}

} // namespace ConfigurationRights
