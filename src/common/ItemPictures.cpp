#include "common/ItemPictures.h"

#include "common/NumberFormat.h"
#include "core/Session.h"
#include "platform/FolderFile.h"
#include "platform/Grid.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

constexpr int kNameColumnsSearched = 5;

} // namespace

ItemPictures::ItemPictures(const Session& session, const Grid& grid)
    : m_session(session)
    , m_grid(grid)
    , m_field(session.ItemPicNameField.toUpper())
{
    if (!session.DocFolder.isEmpty())
        m_folder = QDir(session.DocFolder).filePath(QStringLiteral("Items"));
    const QStringList headers = m_field == u"ARTICLE"
        ? QStringList{QStringLiteral("ARTICLE")}
        : QStringList{QStringLiteral("PARTICULARS"), QStringLiteral("PARTICULAR"), QStringLiteral("ITEMS"),
                      QStringLiteral("ITEMCODE")};
    if (grid.Rows() > 0) {
        for (int c = 0; c < std::min(kNameColumnsSearched, grid.Cols()); ++c) {
            if (headers.contains(grid.TextMatrix(0, c).toUpper())) {
                m_nameCol = c;
                break;
            }
        }
    }
    m_idCol = grid.ColWidth(0) != 0 ? grid.Cols() - 1 : 0;
}

QString ItemPictures::firstExisting(const QString& baseName) const
{
    for (const QString& ext : {QStringLiteral(".jpg"), QStringLiteral(".jpeg")}) {
        const std::optional<QString> path = FolderFile::pathIn(m_folder, baseName + ext);
        if (path && QFileInfo(*path).isFile())
            return *path;
    }
    return {};
}

std::optional<QString> ItemPictures::itemField(const QString& select, qint64 itemId) const
{
    if (!m_session.CompanyConnection.isOpen())
        return std::nullopt;
    const QVariant v = m_session.CompanyConnection.scalar(select, {itemId});
    if (!v.isValid())
        return std::nullopt;
    return v.toString().trimmed();
}

QString ItemPictures::pictureFor(int row)
{
    if (m_folder.isEmpty())
        return {};
    const double id = Modulemetro::Val(m_grid.TextMatrix(row, m_idCol));
    const qint64 itemId = qint64(std::llround(id));
    if (itemId == 0)
        return {};
    const QString nameText = m_grid.TextMatrix(row, m_nameCol).trimmed();

    if (m_field == u"ARTICLE" && m_nameCol >= 1)
        return firstExisting(nameText);
    if (m_field == u"ARTICLE") {
        const std::optional<QString> article =
            itemField(QStringLiteral("SELECT Article FROM Items WHERE ItemID = ?"), itemId);
        if (!article || *article == m_lastArticle)
            return {};
        m_lastArticle = *article;
        return firstExisting(*article);
    }
    if (m_field == u"PICNAME") {
        const std::optional<QString> picName =
            itemField(QStringLiteral("SELECT PicName FROM Items WHERE ItemID = ?"), itemId);
        const std::optional<QString> path = picName ? FolderFile::pathIn(m_folder, *picName) : std::nullopt;
        return path && QFileInfo(*path).isFile() ? *path : QString();
    }
    return firstExisting(nameText);
}
