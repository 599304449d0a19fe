#include "support/AccountGroupTreeCheck.h"

#include <QHash>
#include <QSet>

namespace {

struct Row {
    qint32 father = 0;
    qint32 actFather = 0;
    qint32 matrix = 0;
    qint32 acctType = 0;
};

} // namespace

QStringList AccountGroupTreeCheck::check(const Db& db)
{
    QHash<qint32, Row> groups;
    {
        DbQuery q = db.query(QStringLiteral("SELECT GrCode, Father, Act_Father, Matrix, Acct_type FROM AcctGroup"));
        while (q.next())
            groups.insert(q.value(0).toInt(),
                          Row{q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt()});
    }
    QStringList out;
    const auto says = [&](qint32 code, const QString& what) { out << QStringLiteral("group %1: %2").arg(code).arg(what); };
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const qint32 code = it.key();
        const Row& g = it.value();
        if (g.father == 0)
            continue;  // outside the classes
        if (g.matrix == 0) {
            if (g.father != code)
                says(code, QStringLiteral("a top group heads class %1, not its own").arg(g.father));
            if (groups.contains(g.actFather))
                says(code, QStringLiteral("a top group lies under %1").arg(g.actFather));
            continue;
        }
        if (!groups.contains(g.actFather)) {
            says(code, QStringLiteral("its parent %1 is not there").arg(g.actFather));
            continue;
        }
        const Row& p = groups[g.actFather];
        if (g.father != p.father)
            says(code, QStringLiteral("Father %1, its parent's %2").arg(g.father).arg(p.father));
        if (g.matrix != p.matrix + 3)
            says(code, QStringLiteral("Matrix %1, its parent's %2").arg(g.matrix).arg(p.matrix));
        if (g.acctType != code && g.acctType != p.acctType)
            says(code, QStringLiteral("Acct_type %1, its parent's %2").arg(g.acctType).arg(p.acctType));
        QSet<qint32> seen{code};
        for (qint32 up = g.actFather; groups.contains(up); up = groups[up].actFather) {
            if (seen.contains(up)) {
                says(code, QStringLiteral("lies under itself through %1").arg(up));
                break;
            }
            seen.insert(up);
        }
    }
    DbQuery q = db.query(QStringLiteral("SELECT A.Acct_Name, A.AcType, G.Acct_type FROM Accounts A "
                                        "INNER JOIN AcctGroup G ON G.GrCode = A.GrCode WHERE A.AcType <> G.Acct_type"));
    while (q.next())
        out << QStringLiteral("account %1: AcType %2, its group's %3").arg(q.text(0), q.text(1), q.text(2));
    return out;
}
