#include "shell/SelectionSearch.h"

#include "common/LikePattern.h"
#include "platform/Db.h"

SelectionSearch::Rows SelectionSearch::rows(const QString& sql, const QVariantList& params) const
{
    Rows found;
    DbQuery& q = m_db.reusedQuery(sql, params);
    while (q.next())
        found.append({q.text(1), q.value(0).toInt()});
    return found;
}

SelectionSearch::Rows SelectionSearch::accounts(const QString& text) const
{
    return rows(QStringLiteral("SELECT Acct_Code, Acct_Name FROM Accounts WHERE Acct_Name LIKE ?%1 ORDER BY Acct_Name")
                    .arg(LikePattern::escapeClause()),
                {LikePattern::contains(text)});
}

SelectionSearch::Rows SelectionSearch::itemsNamed(const QString& text, bool showCode, bool orderByShown) const
{
    const QString shown = showCode ? QStringLiteral("ItemCode") : QStringLiteral("Items");
    const QString order = orderByShown ? shown : QStringLiteral("Items");
    return rows(QStringLiteral("SELECT ItemID, %1 AS Item FROM Items WHERE Items LIKE ?%2 ORDER BY %3")
                    .arg(shown, LikePattern::escapeClause(), order),
                {LikePattern::contains(text)});
}

SelectionSearch::Rows SelectionSearch::itemsCoded(const QString& text) const
{
    return rows(QStringLiteral("SELECT ItemID, ItemCode AS Item FROM Items WHERE ItemCode LIKE ?%1 ORDER BY ItemCode")
                    .arg(LikePattern::escapeClause()),
                {LikePattern::contains(text)});
}

SelectionSearch::Rows SelectionSearch::itemsByBarcode(const QString& barcode, bool unitBarcode) const
{
    if (unitBarcode)
        return rows(QStringLiteral("SELECT I.ItemID, I.ItemCode AS Item FROM Items I "
                                   "INNER JOIN GodownItems G ON I.ItemID = G.ItemID "
                                   "INNER JOIN GodownItemsL02 U ON G.GIID = U.GIID WHERE U.sBCNo = ? ORDER BY I.ItemID"),
                    {barcode});
    return rows(QStringLiteral("SELECT ItemID, ItemCode AS Item FROM Items WHERE BarCode = ? ORDER BY ItemID"), {barcode});
}

SelectionSearch::Rows SelectionSearch::billReferences(const QString& text) const
{
    return rows(QStringLiteral("SELECT ByBID, Description FROM BillbyBill WHERE Ref = ? AND Description LIKE ?%1 "
                               "ORDER BY Description")
                    .arg(LikePattern::escapeClause()),
                {QStringLiteral("New Ref"), LikePattern::contains(text)});
}

SelectionSearch::Rows SelectionSearch::members(const QString& text, bool byMobile) const
{
    const QString pattern = LikePattern::contains(text);
    DbQuery& q = byMobile
        ? m_db.reusedQuery(QStringLiteral("SELECT AddID, Mobile, FName, LName FROM AddressBook WHERE Mobile LIKE ?%1 "
                                          "ORDER BY Mobile")
                               .arg(LikePattern::escapeClause()),
                           {pattern})
        : m_db.reusedQuery(QStringLiteral("SELECT AddID, Mobile, FName, LName FROM AddressBook "
                                          "WHERE FName LIKE ?%1 OR LName LIKE ?%1 ORDER BY FName")
                               .arg(LikePattern::escapeClause()),
                           {pattern, pattern});
    Rows found;
    while (q.next())
        found.append({q.text(2) + u' ' + q.text(3) + QStringLiteral("   ") + q.text(1), q.value(0).toInt()});
    return found;
}

QList<qint32> SelectionSearch::itemsOfArticles(const QStringList& articles) const
{
    QList<qint32> ids;
    if (articles.isEmpty())
        return ids;
    QStringList marks;
    QVariantList params;
    for (const QString& a : articles) {
        marks << QStringLiteral("?");
        params << a;
    }
    DbQuery q = m_db.query(
        QStringLiteral("SELECT ItemID FROM Items WHERE Article IN (%1) ORDER BY ItemID").arg(marks.join(u',')), params);
    while (q.next())
        ids << q.value(0).toInt();
    return ids;
}
