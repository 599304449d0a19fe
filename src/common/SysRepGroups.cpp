#include "common/SysRepGroups.h"

#include "platform/Db.h"

namespace Modulemetro {

void OwnSysRep(const Db& db)
{
    // A temporary table is searched before the company's own on both engines, so the report
    // SQL names `_SysRep` as it always has.
    db.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS _SysRep (SysRepID %1, FCode INTEGER NOT NULL DEFAULT 0)")
                .arg(db.dialect().identityKey()));
}

void FillSysRepGroup(const Db& db, qint32 grCode)
{
    DbQuery group = db.query(QStringLiteral("SELECT Matrix FROM AcctGroup WHERE GrCode = ?"), {grCode});
    if (!group.next())
        return;
    const qint16 matrix = qint16(group.value(0).toInt());
    OwnSysRep(db);
    db.exec(QStringLiteral("DELETE FROM _SysRep"));
    db.exec(QStringLiteral("INSERT INTO _SysRep (FCode) VALUES (?)"), {grCode});
    AddSysRepSubGroups(db, grCode, matrix);
}

void AddSysRepSubGroups(const Db& db, qint32 grCode, qint16 matrix)
{
    OwnSysRep(db);
    // One statement walks the whole tree; the path of zero-padded codes orders each branch
    // depth first. The level code rises by 3 a step, so a loop in the tree cannot recur.
    const auto padded = [&db](const QString& column) {
        return db.dialect().isSQLite() ? QStringLiteral("printf('%010d', ") + column + u')'
                                       : QStringLiteral("lpad(CAST(") + column + QStringLiteral(" AS TEXT), 10, '0')");
    };
    db.exec(QStringLiteral("WITH RECURSIVE tree (code, matrix, path) AS (SELECT GrCode, Matrix, ") + padded(QStringLiteral("GrCode"))
                + QStringLiteral(" FROM AcctGroup WHERE Act_Father = ? AND Matrix = ? AND GrCode <> ?"
                                 " UNION ALL SELECT g.GrCode, g.Matrix, t.path || '/' || ")
                + padded(QStringLiteral("g.GrCode"))
                + QStringLiteral(" FROM AcctGroup g INNER JOIN tree t"
                                 " ON g.Act_Father = t.code AND g.Matrix = t.matrix + 3 AND g.GrCode <> t.code)"
                                 " INSERT INTO _SysRep (FCode) SELECT code FROM tree ORDER BY path"),
            {grCode, int(matrix) + 3, grCode});
}

} // namespace Modulemetro
