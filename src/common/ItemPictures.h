#pragma once

#include <QString>

#include <optional>

class Grid;
struct Session;

// Finds the picture of each grid row's stock item for the Excel export: files in the
// `Items` folder of the documents folder, named as the company's picture-name option says
// (the item's name or article from the grid, the article or the picture name from the
// item master). A name that would lead out of that folder finds nothing.
class ItemPictures final {
public:
    ItemPictures(const Session& session, const Grid& grid);

    // The column that names the item: the first of columns 0 to 4 headed as one (0 when
    // none is); and the column that holds the item's key.
    int nameColumn() const { return m_nameCol; }
    int idColumn() const { return m_idCol; }

    // The picture file of the row's item; empty for none. With pictures named by article
    // from the item master, a run of rows of one article gets its picture on the first row.
    // A failing look-up throws DbError.
    QString pictureFor(int row);

private:
    QString firstExisting(const QString& baseName) const;
    // The item master's field of the item; nullopt when no row comes back.
    std::optional<QString> itemField(const QString& select, qint64 itemId) const;

    const Session& m_session;
    const Grid& m_grid;
    QString m_folder;
    QString m_field;  // the picture-name option, upper case
    int m_nameCol = 0;
    int m_idCol = 0;
    QString m_lastArticle;
};
