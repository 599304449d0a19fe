#include "platform/FolderFile.h"

#include <QDir>

namespace FolderFile {

namespace {

bool forbidden(QChar c)
{
    static const QString kReserved = QStringLiteral("/\\:*?\"<>|");
    return c.unicode() < 0x20 || kReserved.contains(c);
}

} // namespace

bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20)
            return false;
    return true;
}

std::optional<QString> pathIn(const QString& folder, const QString& name)
{
    if (!isPlainName(name))
        return std::nullopt;
    return QDir(folder).filePath(name);
}

QString safeName(const QString& name)
{
    QString result = name;
    for (QChar& c : result)
        if (forbidden(c))
            c = u'_';
    if (result.isEmpty() || result == u"." || result == u"..")
        result.fill(u'_', std::max<qsizetype>(result.size(), 1));
    return result;
}

} // namespace FolderFile
