#pragma once

#include <QList>
#include <QString>

class Db;

// The rows of one owner's field grid in AddFields (the item and account layouts, the item
// and account list columns), read in SNo order and replaced as a whole. A row keeps its
// FCode from reading to saving: a row the user left in the grid is updated in place, so
// whatever refers to it by its code still finds it, and saving an unchanged grid writes
// nothing at all.
namespace FieldGridRows {

struct Row {
    qint32 fcode = 0;  // 0 for a row the user added
    QString caption;
    QString link;
    qint32 display = 0;
    qint32 refNo = 0;
};

QList<Row> read(const Db& db, qint32 defCode);

// Makes the stored rows of `defCode` exactly `rows`, SNo from 1 in list order, in one
// transaction; `withDisplay` writes Display (the item layout), else it is left as it is.
// A caption changed on a row of the item layout takes the row's value list along with it,
// so its values are kept by the field, not by the words of its caption. Returns the number
// of rows written, inserted or deleted.
int replace(const Db& db, qint32 defCode, const QList<Row>& rows, bool withDisplay);

// The list name of an item-layout field's values ("-6~COLOUR").
QString itemListName(const QString& caption);

} // namespace FieldGridRows
