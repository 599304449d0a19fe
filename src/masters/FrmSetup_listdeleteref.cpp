// Deleting a Reference entry from its list (units, GST rates, transporters, godowns, stock
// groups and categories, HSN codes, production stages and the plain lists), once the user has
// said Yes: the checks of its kind and the delete run in one transaction.
#include "masters/FrmSetup.h"

#include "common/MasterLookups.h"
#include "core/App.h"
#include "platform/DbTransaction.h"

namespace {

struct Refusal {
    QString text;
    Ui::Icon icon = Ui::Icon::Critical;
};

} // namespace

bool FrmSetup::deleteReference(const Db& db, qint32 key)
{
    const QString kind = RefKind;
    const QString caption = Caption();
    const Grid& g = MSFList.grid;
    // Whether the entry must still be there ("Record Not Found." otherwise).
    bool mustExist = true;
    DbTransaction work(db);
    const auto used = [&](const QString& sql, const QVariantList& params) { return db.exists(sql, params); };
    std::optional<Refusal> refusal;
    if (kind == u"Unit") {
        if (used(QStringLiteral("SELECT 1 FROM Items WHERE UnitID = ?"), {key})
            || used(QStringLiteral("SELECT 1 FROM LedgerInv WHERE UnitID = ?"), {key}))
            refusal = Refusal{QStringLiteral("Active Unit cannot be Deleted.")};
        else if (used(QStringLiteral("SELECT 1 FROM Units WHERE MainUnit = ? OR AUnit = ?"), {key, key}))
            refusal = Refusal{QStringLiteral("This  Unit is Involved in UnitConversion. cannot be Deleted.")};
    } else if (kind == u"GSTRATE") {
        mustExist = false;
        if (used(QStringLiteral("SELECT 1 FROM Items WHERE DutyRateID = ?"), {key}))
            refusal = Refusal{QStringLiteral("Active Duty Rate cannot be Deleted.")};
        else if (used(QStringLiteral("SELECT 1 FROM Reference WHERE Ref_ID = ? AND Father = Ref_ID"), {key}))
            refusal = Refusal{QStringLiteral("System Define Duty Rate cann't be Deleted!"), Ui::Icon::Information};
    } else if (kind == u"TPT") {
        mustExist = false;
        // An account keeps its transporters as keys in a list: "5" is in use in "3,5" but not
        // in "15,25".
        const QString list = db.dialect().concat(
            {QStringLiteral("','"), QStringLiteral("REPLACE(COALESCE(Transporter, ''), ' ', '')"), QStringLiteral("','")});
        if (used(QStringLiteral("SELECT 1 FROM AccountsDetail WHERE %1 LIKE ?").arg(list),
                 {QStringLiteral("%,") + QString::number(key) + QStringLiteral(",%")}))
            refusal = Refusal{QStringLiteral("Active Transporter cannot be Deleted.")};
    } else if (kind == u"Godown") {
        if (Modulemetro::IsActiveRef(m_app.session, key, QStringLiteral("Godown")))
            refusal = Refusal{QStringLiteral("Active Godown cannot be Deleted.")};
        else if (key == 1)
            refusal = Refusal{QStringLiteral("Default Godown cannot deleted!")};
    } else if (kind == u"Stock Groups") {
        if (Modulemetro::IsActiveRef(m_app.session, key, QStringLiteral("Stock Group")))
            refusal = Refusal{QStringLiteral("Active Stock Group cannot be Deleted.")};
    } else if (kind == u"StockGroup-2" || kind == u"StockGroup-3") {
        const QString column = kind == u"StockGroup-2" ? QStringLiteral("GrID2") : QStringLiteral("GrID3");
        if (used(QStringLiteral("SELECT 1 FROM Items WHERE %1 = ?").arg(column), {key})
            || used(QStringLiteral("SELECT 1 FROM Reference WHERE Father = ?"), {key}))
            refusal = Refusal{QStringLiteral("Active ") + kind + QStringLiteral(" cannot be Deleted!"),
                              Ui::Icon::Information};
    } else if (kind == u"Stock Category") {
        if (Modulemetro::IsActiveRef(m_app.session, key, QStringLiteral("Stock Category")))
            refusal = Refusal{QStringLiteral("Active Stock Category cannot be Deleted.")};
    } else if (kind == u"HSN") {
        mustExist = false;
        const qint64 code = g.TextMatrix(g.Row(), 2).trimmed().toLongLong();
        if (code != 0 && used(QStringLiteral("SELECT 1 FROM Items WHERE HSN = ?"), {code}))
            refusal = Refusal{QStringLiteral("Active ") + caption + QStringLiteral(" cannot be Deleted!")};
    } else if (kind == u"-9") {
        mustExist = false;
        if (used(QStringLiteral("SELECT 1 FROM VouchDef WHERE PStageID = ?"), {key}))
            refusal = Refusal{QStringLiteral("Active ") + caption + QStringLiteral(" cannot be Deleted!")};
    } else if (kind == u"-5" || kind == u"TASK" || kind == u"SMS") {
        mustExist = false;
    } else {
        // Kinds without rules of their own (currencies, web services, mail settings) are
        // kept: their use is not known here.
        return false;
    }
    if (refusal) {
        work.rollback();
        m_app.ui.Message(refusal->text, refusal->icon);
        return false;
    }
    if (mustExist && !used(QStringLiteral("SELECT 1 FROM Reference WHERE Ref_ID = ?"), {key})) {
        work.rollback();
        m_app.ui.Message(QStringLiteral("Record Not Found."));
        return false;
    }
    db.exec(QStringLiteral("DELETE FROM Reference WHERE Ref_ID = ?"), {key});
    work.commit();
    return true;
}
