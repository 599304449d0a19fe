// The rights of an opening of the masters window: read once for the menu id the opener
// passed, and checked again, on the same id, whenever a save or a delete runs.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "core/UserRights.h"

namespace {

// The rights columns in the order of the letters of sPermission.
const char* const kRightColumns[] = {"is_Save", "is_Update", "is_Delete", "is_View", "Is_Print"};

} // namespace

void FrmSetup::settleRights(qint32 menuId, bool keepHeld)
{
    if (menuId != 0 || !keepHeld)
        MenuID = menuId;
    // Without a menu id nothing says what the user may do here, so he may do nothing.
    sPermission.clear();
    for (const char* column : kRightColumns)
        sPermission += MenuID != 0 && Modulemetro::ChkUserRight(m_app, MenuID, QString::fromLatin1(column))
            ? u'Y'
            : u'N';
}

bool FrmSetup::Permits(Right right) const
{
    const qsizetype at = qsizetype(right);
    return at < sPermission.size() && sPermission[at] == u'Y';
}

bool FrmSetup::CheckRight(Right right, const QString& refusal, const QString& title)
{
    if (MenuID != 0 && Modulemetro::ChkUserRight(m_app, MenuID, QString::fromLatin1(kRightColumns[int(right)])))
        return true;
    m_app.ui.Message(refusal, Ui::Icon::Critical, title);
    return false;
}
