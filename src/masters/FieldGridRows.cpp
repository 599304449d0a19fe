#include "masters/FieldGridRows.h"

#include "platform/Db.h"
#include "platform/DbTransaction.h"

#include <QSet>

namespace FieldGridRows {

namespace {

constexpr qint32 kItemLayout = -6;

struct Stored {
    Row row;
    qint32 sNo = 0;
};

QList<Stored> readStored(const Db& db, qint32 defCode)
{
    QList<Stored> out;
    DbQuery q = db.query(QStringLiteral("SELECT FCode, FCaption, FLink, Display, RefNo, SNo FROM AddFields "
                                        "WHERE DefCode = ? ORDER BY SNo, FCode"),
                         {defCode});
    while (q.next()) {
        Stored s;
        s.row.fcode = q.value(0).toInt();
        s.row.caption = q.text(1);
        s.row.link = q.text(2);
        s.row.display = q.value(3).toInt();
        s.row.refNo = q.value(4).toInt();
        s.sNo = q.value(5).toInt();
        out << s;
    }
    return out;
}

bool same(const Stored& s, const Row& r, qint32 sNo, bool withDisplay)
{
    return s.sNo == sNo && s.row.caption == r.caption && s.row.link == r.link && s.row.refNo == r.refNo
        && (!withDisplay || s.row.display == r.display);
}

// The values of an item-layout field follow its caption to the new one.
void moveValueList(const Db& db, const QString& from, const QString& to)
{
    const QString oldName = itemListName(from);
    const QString newName = itemListName(to);
    if (oldName.compare(newName, Qt::CaseInsensitive) == 0)
        return;
    db.exec(QStringLiteral("UPDATE Reference SET Ref = ?, UniField = ? || substr(UniField, ?) WHERE Ref = ?"),
            {newName, newName, int(oldName.size()) + 1, oldName});
}

} // namespace

QString itemListName(const QString& caption)
{
    return QString::number(kItemLayout) + u'~' + caption.trimmed().toUpper();
}

QList<Row> read(const Db& db, qint32 defCode)
{
    QList<Row> out;
    for (const Stored& s : readStored(db, defCode))
        out << s.row;
    return out;
}

int replace(const Db& db, qint32 defCode, const QList<Row>& rows, bool withDisplay)
{
    DbTransaction work(db);
    const QList<Stored> stored = readStored(db, defCode);
    QSet<qint32> kept;
    int changes = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const qint32 sNo = qint32(i) + 1;
        const Stored* before = nullptr;
        for (const Stored& s : stored)
            if (r.fcode > 0 && s.row.fcode == r.fcode && !kept.contains(r.fcode))
                before = &s;
        if (before) {
            kept.insert(r.fcode);
            if (same(*before, r, sNo, withDisplay))
                continue;
            if (defCode == kItemLayout && before->row.caption.trimmed().compare(r.caption.trimmed(), Qt::CaseInsensitive) != 0)
                moveValueList(db, before->row.caption, r.caption);
            if (withDisplay)
                db.exec(QStringLiteral("UPDATE AddFields SET FCaption = ?, FLink = ?, SNo = ?, Display = ?, RefNo = ? "
                                       "WHERE FCode = ? AND DefCode = ?"),
                        {r.caption, r.link, sNo, r.display, r.refNo, r.fcode, defCode});
            else
                db.exec(QStringLiteral("UPDATE AddFields SET FCaption = ?, FLink = ?, SNo = ?, RefNo = ? "
                                       "WHERE FCode = ? AND DefCode = ?"),
                        {r.caption, r.link, sNo, r.refNo, r.fcode, defCode});
            ++changes;
        }
    }
    for (const Stored& s : stored) {
        if (!kept.contains(s.row.fcode)) {
            db.exec(QStringLiteral("DELETE FROM AddFields WHERE FCode = ? AND DefCode = ?"), {s.row.fcode, defCode});
            ++changes;
        }
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        if (r.fcode > 0 && kept.contains(r.fcode))
            continue;
        const qint32 sNo = qint32(i) + 1;
        if (withDisplay)
            db.exec(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, FLink, SNo, Display, RefNo) "
                                   "VALUES (?, ?, ?, ?, ?, ?)"),
                    {defCode, r.caption, r.link, sNo, r.display, r.refNo});
        else
            db.exec(QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, FLink, SNo, RefNo) VALUES (?, ?, ?, ?, ?)"),
                    {defCode, r.caption, r.link, sNo, r.refNo});
        ++changes;
    }
    work.commit();
    return changes;
}

} // namespace FieldGridRows
