#include "masters/CommandButton.h"

QString CommandButton::CaptionOf(Command command)
{
    switch (command) {
    case Command::Save: return QStringLiteral("&Save");
    case Command::Display: return QStringLiteral("&Display");
    case Command::Exit: return QStringLiteral("E&xit");
    case Command::Select: return QStringLiteral("&Select");
    case Command::ExportExcel: return QStringLiteral("&Export to Excel");
    case Command::Preview: return QStringLiteral("&Preview");
    case Command::AddNew: return QStringLiteral("Add New");
    case Command::UpdateItemForBoM: return QStringLiteral("Update Item for BoM");
    case Command::None:
    case Command::Other: break;
    }
    return {};
}
