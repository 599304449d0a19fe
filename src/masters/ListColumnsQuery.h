#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Db;

// The query behind the account or item list whose columns the user chose (AddFields rows
// of -512 or -256: a caption and a link each). A link names a column of the listed tables or
// one of the link words that show a linked master's name. Names come from stored data, so
// only columns the tables really have are taken, and they are quoted; a choice that names
// none gives its column but leaves it empty. The query reads the key first, then one value
// per chosen column, in their order.
class ListColumnsQuery final {
public:
    struct Column {
        QString caption;
        QString link;
    };
    enum class List { Items, Accounts };

    ListColumnsQuery(const Db& db, List list, bool itemPictures);

    // Builds the query for the chosen columns.
    void build(const QList<Column>& columns);

    // The select with its joins, without condition or order; its first column is the key.
    const QString& select() const { return m_select; }
    // The select with the condition for a group, category or agent (`kind` as the list's
    // caller passes it); the id is bound in its place. Without an id, the select.
    QString selectFor(qint32 id, quint8 kind) const;
    // The select with the condition on one item, for re-reading the row of a saved item.
    QString selectForItem() const;
    // Grid columns (from 2, after the serial number and the key) of the item code and the
    // picture name; 0 when none was chosen.
    int itemCodeColumn() const { return m_itemCodeCol; }
    int pictureColumn() const { return m_picCol; }

private:
    QString itemExpression(const Column& c, int gridCol, QStringList& joins, bool& details);
    QString accountExpression(const Column& c) const;
    QString quoted(const QString& alias, const QString& column) const;

    const Db& m_db;
    List m_list;
    bool m_pictures;
    QString m_select;
    int m_itemCodeCol = 0;
    int m_picCol = 0;
};
