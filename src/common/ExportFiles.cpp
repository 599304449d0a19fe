#include "common/ExportFiles.h"

#include "core/Session.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ExportFiles {

QString folder(const Session& session)
{
    const QString xls = session.XlsFolder.trimmed();
    return xls.isEmpty() ? session.DataFolder : xls;
}

QString xlsFolderFromPathConfig(const QString& pathConfigFile)
{
    QString text;
    QString error;
    if (!TextFile::read(pathConfigFile, text, error))
        return {};
    QString folder;
    static const QRegularExpression kLineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : text.split(kLineEnd)) {
        if (line.size() > 3 && line.left(3).compare(u"XLS", Qt::CaseInsensitive) == 0)
            folder = line.mid(4).trimmed();
    }
    return folder;
}

QString asXlsx(const QString& path)
{
    if (path.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive))
        return path + u'x';
    return path;
}

bool removeExisting(const QString& path, QString& error)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    QFile file(path);
    if (info.isFile())
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (info.isDir() || !file.remove()) {
        error = info.isDir() ? QStringLiteral("%1 is a folder.").arg(QDir::toNativeSeparators(path)) : file.errorString();
        return false;
    }
    return true;
}

} // namespace ExportFiles
