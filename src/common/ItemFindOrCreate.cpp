#include "common/ItemFindOrCreate.h"

#include "common/ItemReferences.h"
#include "common/MasterSavers.h"
#include "common/ReusedLookup.h"
#include "common/SourceRow.h"
#include "core/App.h"
#include "platform/DbTransaction.h"

using ReusedLookup::firstRow;

namespace {

const QString kCode = QStringLiteral("ItemCode");
const QString kName = QStringLiteral("Items");

// ItemID, MRP, ItemCode and Items of the first item whose code, or name, is the value.
std::optional<QSqlRecord> itemBy(const Db& db, const QString& column, const QString& value)
{
    return firstRow(db,
                    column == kCode
                        ? QStringLiteral("SELECT ItemID, MRP, ItemCode, Items FROM Items WHERE ItemCode = ? ORDER BY ItemID")
                        : QStringLiteral("SELECT ItemID, MRP, ItemCode, Items FROM Items WHERE Items = ? ORDER BY ItemID"),
                    {value});
}

// One call's work: the item found, or refused as a duplicate (`duplicate` says so), or made.
class ItemImport final {
public:
    ItemImport(App& app, const Db& target, const Db& source)
        : m_app(app), m_target(target), m_references(app.ui, target, source)
    {
    }

    qint32 find(const SourceRow& source, bool create, bool updateMRP, QString& duplicate);

private:
    qint32 make(const SourceRow& source);

    App& m_app;
    Db m_target;
    ItemReferences m_references;
};

qint32 ItemImport::find(const SourceRow& source, bool create, bool updateMRP, QString& duplicate)
{
    const bool byCode = m_app.session.PopItemsByCode;
    if (const std::optional<QSqlRecord> found = itemBy(m_target, byCode ? kCode : kName, source.text(byCode ? kCode : kName))) {
        const qint32 itemID = found->value(0).toInt();
        if (updateMRP) {
            const QVariant sourceMRP = source.value(QStringLiteral("MRP"));
            const QVariant targetMRP = found->value(1);
            // The column holds a single: the two are compared, and written, as singles.
            if (!sourceMRP.isNull() && !targetMRP.isNull() && float(sourceMRP.toDouble()) != float(targetMRP.toDouble()))
                ReusedLookup::run(m_target, QStringLiteral("UPDATE Items SET MRP = ? WHERE ItemID = ?"),
                                  {float(sourceMRP.toDouble()), itemID});
        }
        return itemID;
    }
    if (!create)
        return 0;

    // The other key must not name another item; an empty one names none.
    const QString otherKey = source.text(byCode ? kName : kCode);
    if (!otherKey.isEmpty()) {
        if (const std::optional<QSqlRecord> other = itemBy(m_target, byCode ? kName : kCode, otherKey)) {
            duplicate = QStringLiteral("\rExisting ItemCode=") + other->value(2).toString() + QStringLiteral(", ItemName=")
                + other->value(3).toString() + QStringLiteral("\rNew ItemCode=") + source.text(kCode)
                + QStringLiteral(", ItemName=") + source.text(kName);
            return 0;
        }
    }
    return make(source);
}

qint32 ItemImport::make(const SourceRow& source)
{
    // The source's keys of other masters become the target's, in this order.
    const qint32 group = m_references.reference(source.number(QStringLiteral("GrID")));
    const qint32 category = m_references.reference(source.number(QStringLiteral("CatID")));
    const qint32 unit = m_references.reference(source.number(QStringLiteral("UnitID")));
    const qint32 dutyRate = m_references.reference(source.number(QStringLiteral("DutyRateID")));
    const qint32 colour = m_references.colour(source.number(QStringLiteral("ColorID")));
    const qint32 group2 = m_references.reference(source.number(QStringLiteral("GrID2")));
    const qint32 group3 = m_references.reference(source.number(QStringLiteral("GrID3")));

    // Accounts to post to, a bill of material, a purchase unit, an alternative item, default
    // godown and vendor, quantity limits and the minimum sale price are this company's own
    // choices and start empty.
    up_SaveMasterItems_NParams p;
    p.ItemCode = source.text(kCode);
    p.Items = source.text(kName);
    p.PurItem = source.flag(QStringLiteral("PurItem"));
    p.SalItem = source.flag(QStringLiteral("SalItem"));
    p.PurPrice = source.money(QStringLiteral("PurPrice"));
    p.SalPrice = source.money(QStringLiteral("SalPrice"));
    p.GrID = group;
    p.CatID = category;
    p.UnitID = unit;
    p.lVendorSN = source.number(QStringLiteral("TariffID"));
    p.MTStock = source.flag(QStringLiteral("MaintainStock"));
    p.Batch = source.flag(QStringLiteral("BatchNo"));
    p.RoL = float(source.real(QStringLiteral("ROL")));
    p.Qtyper = source.real(QStringLiteral("QtyPerUnit"));
    p.TQty = float(source.real(QStringLiteral("TQty")));
    p.Desc = source.text(QStringLiteral("Description"));
    p.BarCode = source.text(QStringLiteral("Barcode"));
    p.Article = source.text(QStringLiteral("Article"));
    p.ColorID = colour;
    p.ItemSz = source.text(QStringLiteral("ItemSz"));
    p.ItemType = source.text(QStringLiteral("ItemType"));
    p.HSN = source.number(QStringLiteral("HSN"));
    p.ItemSzRange = QStringLiteral("");
    p.MRP2 = float(source.real(QStringLiteral("MRP2")));
    p.IF1 = source.text(QStringLiteral("IF1"));
    p.IF2 = source.text(QStringLiteral("IF2"));
    p.IF3 = source.text(QStringLiteral("IF3"));
    p.IF4 = source.text(QStringLiteral("IF4"));
    p.DutyRateID = dutyRate;
    p.MRP = float(source.real(QStringLiteral("MRP")));
    p.LUser = source.text(QStringLiteral("CreateBy"));
    p.PConvPerUnit = float(source.real(QStringLiteral("PConvPerUnit")));
    p.BarCodeNo = source.text(QStringLiteral("BarcodeNo"));
    p.ItemWt = float(source.real(QStringLiteral("ItemWt")));
    p.PicName = source.text(QStringLiteral("PicName"));
    p.IF5 = source.text(QStringLiteral("IF5"));
    p.IF6 = source.text(QStringLiteral("IF6"));
    p.IF7 = source.text(QStringLiteral("IF7"));
    p.IF8 = source.text(QStringLiteral("IF8"));
    p.IF9 = source.text(QStringLiteral("IF9"));
    p.GrID2 = group2;
    p.GrID3 = group3;
    const qint32 itemID = Modulemetro::SaveMasterItemsN(m_app.session, m_target, p);
    if (itemID == 0)
        throw DbError(QStringLiteral("-1"), QStringLiteral("The item %1 was not saved.").arg(p.Items));
    // The item keeps the HSN number itself; the entry is copied for the HSN lists.
    m_references.hsn(p.HSN);
    return itemID;
}

} // namespace

namespace Modulemetro {

std::optional<qint32> GetOrCreateItem(App& app, const Db& dstCon, const Db& srcCon, const QSqlRecord& rsSrcItem,
                                      bool bCreate, bool bUpdMRP)
{
    QString duplicate;
    qint32 itemID = 0;
    try {
        DbTransaction work(dstCon);
        ItemImport import(app, dstCon, srcCon);
        itemID = import.find(SourceRow(rsSrcItem), bCreate, bUpdMRP, duplicate);
        if (duplicate.isEmpty())
            work.commit();
    } catch (const ItemReferences::Refused&) {
        return std::nullopt;  // the saver has said why
    } catch (const DbError& e) {
        app.ui.Message(e.message());
        return std::nullopt;
    }
    // Said after the work has ended, so that no lock waits on the user.
    if (!duplicate.isEmpty()) {
        app.ui.Message(duplicate, Ui::Icon::Information, QStringLiteral("Duplicate!"));
        return 0;
    }
    return itemID;
}

} // namespace Modulemetro
