#include "common/ClassPop.h"

#include "common/LikePattern.h"
#include "core/Session.h"
#include "platform/Db.h"
#include "platform/ListBox.h"

// The list boxes of stock items: the live search, the lists by group, selector or category,
// and the lists of several groups.

void ClassPop::PopItemsSearch(const QString& sTxt, ListBox& cLst)
{
    // The name is searched either way; only the column shown (and its order) differs.
    const QString shown = m_session.PopItemsByCode ? QStringLiteral("ItemCode") : QStringLiteral("Items");
    fill(cLst, readEntries(m_db,
                           QStringLiteral("SELECT ItemID, %1 FROM Items WHERE Items LIKE ?%2 ORDER BY %1")
                               .arg(shown, LikePattern::escapeClause()),
                           {LikePattern::contains(sTxt)}));
}

void ClassPop::PopItems(ListBox& lControl, qint32 GrCode, bool bIcode, qint32 lCatID, quint8 DActStatus,
                        const QString& sItemLike)
{
    lControl.Clear();
    QString where;
    QVariantList params;
    // A group or selector wins over a category; the category counts only without a group.
    if (GrCode == kSaleItems) {
        where = QStringLiteral("SalItem = 1");
    } else if (GrCode == kPurchaseItems) {
        where = QStringLiteral("PurItem = 1");
    } else if (GrCode == kBoMProducts) {
        // The products a bill of material makes: made here, not bought, and sold.
        where = QStringLiteral("PurItem = 0 AND SalItem = 1");
    } else if (GrCode != 0) {
        where = QStringLiteral("GrID = ?");
        params << GrCode;
    } else if (lCatID != 0) {
        where = QStringLiteral("CatID = ?");
        params << lCatID;
    } else if (DActStatus == 0) {
        where = QStringLiteral("ItemID <> 0");
    }
    if (DActStatus != 0) {
        where += where.isEmpty() ? QStringLiteral("iStatus <> ?") : QStringLiteral(" AND iStatus <> ?");
        params << int(DActStatus);
    }
    const QString shown = bIcode ? QStringLiteral("ItemCode") : QStringLiteral("Items");
    if (!sItemLike.isEmpty()) {
        // Blanks round the typed text do not count; text of blanks only matches every value.
        where += QStringLiteral(" AND %1 LIKE ?%2").arg(shown, LikePattern::escapeClause());
        params << LikePattern::contains(sItemLike.trimmed());
    }
    addRows(lControl, QStringLiteral("SELECT ItemID, %1 FROM Items WHERE %2 ORDER BY %1").arg(shown, where), params);
}

void ClassPop::PopItemsGrp(ListBox& lControl, const QList<qint32>& aGrCode, bool bIcode, quint8 iIStatus)
{
    lControl.Clear();
    // No group at all lists nothing.
    if (aGrCode.isEmpty())
        return;
    QStringList conditions;
    QVariantList params;
    // One group 0 stands for every group.
    if (aGrCode.size() > 1) {
        conditions << QStringLiteral("GrID IN (%1)").arg(placeholders(aGrCode.size()));
        for (const qint32 g : aGrCode)
            params << g;
    } else if (aGrCode.first() != 0) {
        conditions << QStringLiteral("GrID = ?");
        params << aGrCode.first();
    }
    if (iIStatus != 0) {
        conditions << QStringLiteral("iStatus <> ?");
        params << int(iIStatus);
    }
    const QString where = conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    const QString shown = bIcode ? QStringLiteral("ItemCode") : QStringLiteral("Items");
    quietly(m_db, [&] {
        addRows(lControl, QStringLiteral("SELECT ItemID, %1 FROM Items%2 ORDER BY %1").arg(shown, where), params);
    });
}
