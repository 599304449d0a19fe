#include "masters/AccountGroupTree.h"

#include "platform/Db.h"

#include <QHash>
#include <QList>

std::optional<AccountGroupTree::Group> AccountGroupTree::read(qint32 code) const
{
    DbQuery& q = m_db.reusedQuery(
        QStringLiteral("SELECT GrCode, Gr_Name, Father, Act_Father, Matrix, Acct_type FROM AcctGroup WHERE GrCode = ?"),
        {code});
    if (!q.next())
        return std::nullopt;
    Group g{q.value(0).toInt(), q.text(1), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(),
            q.value(5).toInt()};
    q.finish();
    return g;
}

bool AccountGroupTree::isWithin(qint32 candidate, qint32 root) const
{
    if (candidate == root)
        return true;
    // UNION (not UNION ALL) stops at a cycle that older data may already hold.
    return m_db.exists(QStringLiteral("WITH RECURSIVE below(code) AS (SELECT GrCode FROM AcctGroup WHERE Act_Father = ? "
                                      "AND GrCode <> Act_Father UNION SELECT G.GrCode FROM AcctGroup G "
                                      "INNER JOIN below B ON G.Act_Father = B.code) "
                                      "SELECT 1 FROM below WHERE code = ?"),
                       {root, candidate});
}

void AccountGroupTree::move(const Group& group, const QString& name, const Group& parent) const
{
    Group moved = group;
    moved.father = parent.father;
    moved.matrix = parent.matrix + 3;
    moved.actFather = parent.code;
    if (!group.definesType())
        moved.acctType = parent.acctType;
    m_db.exec(QStringLiteral("UPDATE AcctGroup SET Gr_Name = ?, Father = ?, Matrix = ?, Act_Father = ?, Acct_type = ? "
                             "WHERE GrCode = ?"),
              {name, moved.father, moved.matrix, moved.actFather, moved.acctType, moved.code});

    // The branch below, parents before children, read in one statement.
    QList<Group> below;
    {
        DbQuery q = m_db.query(
            QStringLiteral("WITH RECURSIVE below(code, depth) AS (SELECT GrCode, 1 FROM AcctGroup WHERE Act_Father = ? "
                           "AND GrCode <> ? UNION SELECT G.GrCode, B.depth + 1 FROM AcctGroup G INNER JOIN below B "
                           "ON G.Act_Father = B.code WHERE B.depth < 100) "
                           "SELECT G.GrCode, G.Gr_Name, G.Father, G.Act_Father, G.Matrix, G.Acct_type, MIN(B.depth) "
                           "FROM AcctGroup G INNER JOIN below B ON G.GrCode = B.code "
                           "GROUP BY G.GrCode, G.Gr_Name, G.Father, G.Act_Father, G.Matrix, G.Acct_type "
                           "ORDER BY MIN(B.depth), G.GrCode"),
            {moved.code, moved.code});
        while (q.next())
            below << Group{q.value(0).toInt(), q.text(1), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(),
                           q.value(5).toInt()};
    }
    QHash<qint32, Group> placed{{moved.code, moved}};
    QList<qint32> retyped;
    if (moved.acctType != group.acctType)
        retyped << moved.code;
    for (Group g : below) {
        const Group& up = placed.value(g.actFather);
        const qint32 oldType = g.acctType;
        g.father = up.father;
        g.matrix = up.matrix + 3;
        if (!g.definesType())
            g.acctType = up.acctType;
        m_db.reusedQuery(QStringLiteral("UPDATE AcctGroup SET Father = ?, Matrix = ?, Acct_type = ? WHERE GrCode = ?"),
                         {g.father, g.matrix, g.acctType, g.code});
        if (g.acctType != oldType)
            retyped << g.code;
        placed.insert(g.code, g);
    }
    // An account's AcType is its group's Acct_type.
    for (qint32 code : retyped)
        m_db.reusedQuery(QStringLiteral("UPDATE Accounts SET AcType = ? WHERE GrCode = ?"),
                         {placed.value(code).acctType, code});
}
