#include "platform/report/ReportFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace ReportFiles {

QString normalisedName(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.startsWith(QLatin1Char('/')) && !n.startsWith(QStringLiteral("//")))
        n.remove(0, 1);
    return n;
}

bool isSafeRelativeName(const QString& name)
{
    const QString n = normalisedName(name);
    if (n.trimmed().isEmpty())
        return false;
    // Still absolute after the one leading separator went: "//server/share" or "/x" twice.
    if (n.startsWith(QLatin1Char('/')))
        return false;
    if (n.contains(QLatin1Char(':')))  // a drive ("C:"), or a stream name on Windows
        return false;
    const QStringList steps = n.split(QLatin1Char('/'));
    for (const QString& step : steps) {
        const QString s = step.trimmed();
        if (s.isEmpty() || s == QStringLiteral("..") || s == QStringLiteral("."))
            return false;
    }
    return !QDir::isAbsolutePath(n);
}

QString layoutNameFor(const QString& storedName)
{
    if (!isSafeRelativeName(storedName))
        return {};
    QString n = normalisedName(storedName);
    if (n.endsWith(QStringLiteral(".rpt"), Qt::CaseInsensitive))
        n = n.left(n.size() - 4) + kLayoutExtension;
    return n;
}

QString pathInside(const QString& folder, const QString& relativeName)
{
    if (folder.isEmpty() || !isSafeRelativeName(relativeName))
        return {};
    const QDir dir(folder);
    const QString path = QDir::cleanPath(dir.absoluteFilePath(normalisedName(relativeName)));
    // A link inside the folder could still lead out of it.
    const QString realFolder = QFileInfo(dir.absolutePath()).canonicalFilePath();
    const QString realPath = QFileInfo(path).canonicalFilePath();
    if (!realFolder.isEmpty() && !realPath.isEmpty()
        && !realPath.startsWith(realFolder + QLatin1Char('/')))
        return {};
    return path;
}

QString relativeInside(const QString& folder, const QString& path)
{
    if (folder.isEmpty() || path.isEmpty())
        return {};
    QString f = folder;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    f = QDir::cleanPath(QDir(f).absolutePath());
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A ".." step is refused even when it would land inside again, as for relative names.
    if (p.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return {};
    p = QDir::cleanPath(QDir(f).absoluteFilePath(p));
    if (!p.startsWith(f + QLatin1Char('/')))
        return {};
    return p.mid(f.size() + 1);
}

} // namespace ReportFiles
