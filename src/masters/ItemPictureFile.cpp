#include "masters/ItemPictureFile.h"

#include "core/Session.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The name's last part, or nothing for a name that is only a folder or a dot entry.
QString plainName(const QString& name)
{
    const QString last = QFileInfo(QString(name).replace(u'\\', u'/')).fileName().trimmed();
    return last == u"." || last == u".." ? QString() : last;
}

QString existingIn(const QDir& folder, const QString& name)
{
    const QString plain = plainName(name);
    if (plain.isEmpty())
        return {};
    QStringList tries{plain};
    if (plain.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
        tries << plain.chopped(4) + QStringLiteral(".jpeg");
    else if (plain.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive))
        tries << plain.chopped(5) + QStringLiteral(".jpg");
    for (const QString& t : tries)
        if (QFileInfo::exists(folder.filePath(t)))
            return folder.filePath(t);
    return {};
}

} // namespace

QString ItemPictureFile(const Session& session, qint32 itemId, const QString& fileName)
{
    const QDir folder(QDir(session.DocFolder).filePath(QStringLiteral("Items")));
    if (!fileName.trimmed().isEmpty())
        return existingIn(folder, fileName);
    if (itemId <= 0 || !session.CompanyConnection.isOpen())
        return {};
    const Db& db = session.CompanyConnection;
    QString base = db.scalar(QStringLiteral("SELECT PicName FROM Items WHERE ItemID = ?"), {itemId}).toString();
    if (base.trimmed().isEmpty()) {
        // The option names a column of the item: only a real one is read.
        const QString field = session.ItemPicNameField.isEmpty() ? QStringLiteral("ItemCode") : session.ItemPicNameField;
        if (!SqlDialect::isValidIdentifier(field) || !db.columnExists(QStringLiteral("Items"), field))
            return {};
        base = db.scalar(QStringLiteral("SELECT %1 FROM Items WHERE ItemID = ?").arg(db.dialect().quoteIdentifier(field)),
                         {itemId})
                   .toString();
    }
    if (base.trimmed().isEmpty())
        return {};
    const QString found = existingIn(folder, base.trimmed() + QStringLiteral(".jpg"));
    return found.isEmpty() ? existingIn(folder, base.trimmed() + QStringLiteral(".jpeg")) : found;
}

QString TempPictureFile(const QString& fileName)
{
    return existingIn(QDir(QDir::tempPath()), fileName);
}
