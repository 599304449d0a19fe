#include "platform/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PrivateFile {

namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerFolder = kOwnerFile | QFileDevice::ExeOwner;

} // namespace

bool makeFolder(const QString& folder)
{
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(absolute).isDir())
        return true;
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute && !makeFolder(parent))
        return false;
    // The folder is made with its permissions, never opened to others for a moment first.
    return QDir().mkdir(absolute, kOwnerFolder) || QFileInfo(absolute).isDir();
}

bool create(const QString& path)
{
    QFile file(path);
    if (file.exists())
        return true;
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerFile) || QFileInfo::exists(path);
}

bool restrict(const QString& path)
{
    return QFile::setPermissions(path, kOwnerFile);
}

} // namespace PrivateFile
