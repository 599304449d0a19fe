#pragma once

#include <QFileInfo>
#include <QString>

// Whether a file or folder is there and closed to every user of the computer but its owner.
inline bool ownerOnly(const QString& path)
{
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & others);
}
