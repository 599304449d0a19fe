#include "masters/ListColumnsQuery.h"

#include "platform/Db.h"

#include <QRegularExpression>

namespace {

// A link word of the item list: the name it shows and the join that brings it.
struct ItemLink {
    const char* link;
    const char* expression;
    const char* join;
};

const ItemLink kItemLinks[] = {
    {"CatID", "COALESCE(Rc.Particular, '') AS Category", "LEFT OUTER JOIN Reference Rc ON I.CatID = Rc.Ref_ID"},
    {"GrID", "COALESCE(Rg.Particular, '') AS Grp", "LEFT OUTER JOIN Reference Rg ON I.GrID = Rg.Ref_ID"},
    {"DGdID", "COALESCE(Rgd.Particular, '') AS Gdn", "LEFT OUTER JOIN Reference Rgd ON I.DGdID = Rgd.Ref_ID"},
    {"GrID2", "COALESCE(Rg2.Particular, '') AS Grp2", "LEFT OUTER JOIN Reference Rg2 ON I.GrID2 = Rg2.Ref_ID"},
    {"GrID3", "COALESCE(Rg3.Particular, '') AS Grp3", "LEFT OUTER JOIN Reference Rg3 ON I.GrID3 = Rg3.Ref_ID"},
    {"UnitID", "COALESCE(Ru.Particular, '') AS Unit", "LEFT OUTER JOIN Reference Ru ON I.UnitID = Ru.Ref_ID"},
    {"PUnitID", "COALESCE(Rp.Particular, '') AS PUnit", "LEFT OUTER JOIN Reference Rp ON I.PUnitID = Rp.Ref_ID"},
    {"DutyRateID", "COALESCE(Rd.D1, 0) AS DRate", "LEFT OUTER JOIN Reference Rd ON I.DutyRateID = Rd.Ref_ID"},
    {"AltItemID", "COALESCE(Ia.Items, '') AS AltItems", "LEFT OUTER JOIN Items Ia ON I.AltItemID = Ia.ItemID"},
    {"ColorID", "COALESCE(C.LupSource, '') AS Color", "LEFT OUTER JOIN LookupQel C ON I.ColorID = C.LookupID"},
    {"BoMID", "COALESCE(B.BoMName, '') AS BoM", "LEFT OUTER JOIN BoM B ON I.BoMID = B.BoMID"},
    {"DutyAcctSale", "COALESCE(A.Acct_Name, '') AS DutyAcSal",
     "LEFT OUTER JOIN Accounts A ON I.DutyAcctSale = A.Acct_Code"},
    {"DVendorID", "COALESCE(Av.Acct_Name, '') AS VandorAcct",
     "LEFT OUTER JOIN Accounts Av ON I.DVendorID = Av.Acct_Code"},
    {"SalAcct", "COALESCE(A1.Acct_Name, '') AS SalAcct", "LEFT OUTER JOIN Accounts A1 ON I.SalAcct = A1.Acct_Code"},
    {"DutyAcctPurchase", "COALESCE(A2.Acct_Name, '') AS DutyAcPur",
     "LEFT OUTER JOIN Accounts A2 ON I.DutyAcctPurchase = A2.Acct_Code"},
    {"PurAcct", "COALESCE(A3.Acct_Name, '') AS PurAcct", "LEFT OUTER JOIN Accounts A3 ON I.PurAcct = A3.Acct_Code"},
};

const char* const kNoValue = "NULL";

} // namespace

ListColumnsQuery::ListColumnsQuery(const Db& db, List list, bool itemPictures)
    : m_db(db), m_list(list), m_pictures(itemPictures)
{
}

QString ListColumnsQuery::quoted(const QString& alias, const QString& column) const
{
    return alias + u'.' + m_db.dialect().quoteIdentifier(column);
}

void ListColumnsQuery::build(const QList<Column>& columns)
{
    m_itemCodeCol = 0;
    m_picCol = 0;
    QStringList select;
    if (m_list == List::Items) {
        select << QStringLiteral("I.ItemID");
        QStringList joins;
        bool details = false;
        for (int i = 0; i < columns.size(); ++i)
            select << itemExpression(columns[i], i + 2, joins, details);
        if (details)
            joins << QStringLiteral("LEFT OUTER JOIN ItemDetails ID ON I.ItemID = ID.ItemID");
        m_select = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM Items I");
        if (!joins.isEmpty())
            m_select += u' ' + joins.join(u' ');
    } else {
        select << QStringLiteral("A.Acct_Code");
        for (const Column& c : columns)
            select << accountExpression(c);
        m_select = QStringLiteral("SELECT ") + select.join(QStringLiteral(", "))
            + QStringLiteral(" FROM Accounts A LEFT OUTER JOIN AccountsDetail D ON A.Acct_Code = D.Acct_Code");
    }
}

QString ListColumnsQuery::itemExpression(const Column& c, int gridCol, QStringList& joins, bool& details)
{
    for (const ItemLink& l : kItemLinks) {
        if (c.link == QLatin1String(l.link)) {
            const QString join = QString::fromLatin1(l.join);
            if (!joins.contains(join))
                joins << join;
            return QString::fromLatin1(l.expression);
        }
    }
    if (c.link == u"ItemCode") {
        m_itemCodeCol = gridCol;
        return QStringLiteral("I.ItemCode");
    }
    if (c.caption.trimmed().compare(QStringLiteral("Photo"), Qt::CaseInsensitive) == 0) {
        if (!m_pictures)
            return QString::fromLatin1(kNoValue);
        m_picCol = gridCol;
        return QStringLiteral("COALESCE(I.PicName, '') AS PicName");
    }
    static const QRegularExpression field(QStringLiteral("^Field(\\d+)$"));
    const QString link = c.link.trimmed();
    if (link != c.caption) {
        if (const QRegularExpressionMatch m = field.match(link); m.hasMatch()) {
            const int n = m.captured(1).toInt();
            if (n < 0 || n > 10 || !m_db.columnExists(QStringLiteral("ItemDetails"), link))
                return QString::fromLatin1(kNoValue);
            details = true;
            return quoted(QStringLiteral("ID"), link);
        }
    }
    if (!link.isEmpty() && SqlDialect::isValidIdentifier(link) && m_db.columnExists(QStringLiteral("Items"), link))
        return quoted(QStringLiteral("I"), link);
    return QString::fromLatin1(kNoValue);
}

QString ListColumnsQuery::accountExpression(const Column& c) const
{
    const QString link = c.link.trimmed();
    if (link == u"Acct_Code")
        return QStringLiteral("A.Acct_Code");
    if (link == u"iStatus")
        return QStringLiteral("A.iStatus");
    if (link == u"GrCode")
        return QStringLiteral("(SELECT G.Gr_Name FROM AcctGroup G WHERE G.GrCode = A.GrCode) AS GrpName");
    if (link == u"ShipAcCode")
        return QStringLiteral("(SELECT S.Acct_Name FROM Accounts S WHERE S.Acct_Code = D.ShipAcCode) AS ShipName");
    if (link == u"ADF12" || link == u"AgID")
        return QStringLiteral("(SELECT Ag.Acct_Name FROM Accounts Ag WHERE Ag.Acct_Code = A.AgID) AS Agent");
    if (link == u"RefID1")
        return QStringLiteral("(SELECT R.Particular FROM Reference R WHERE R.Ref_ID = A.RefID1) AS GSTType");
    if (link == c.caption && SqlDialect::isValidIdentifier(link)) {
        if (m_db.columnExists(QStringLiteral("Accounts"), link))
            return quoted(QStringLiteral("A"), link);
        if (m_db.columnExists(QStringLiteral("AccountsDetail"), link))
            return quoted(QStringLiteral("D"), link);
    }
    return QString::fromLatin1(kNoValue);
}

QString ListColumnsQuery::selectFor(qint32 id, quint8 kind) const
{
    if (id == 0)
        return m_select;
    if (m_list == List::Items) {
        if (kind == 1)
            return m_select + QStringLiteral(" WHERE I.GrID = ?");
        if (kind == 2)
            return m_select + QStringLiteral(" WHERE I.CatID = ?");
        return m_select;
    }
    return m_select + (kind != 0 ? QStringLiteral(" WHERE A.AgID = ?") : QStringLiteral(" WHERE A.GrCode = ?"));
}

QString ListColumnsQuery::selectForItem() const
{
    return m_select + QStringLiteral(" WHERE I.ItemID = ?");
}
