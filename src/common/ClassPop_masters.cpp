#include "common/ClassPop.h"

#include "common/NumberFormat.h"
#include "core/Connections.h"
#include "core/Session.h"
#include "platform/Db.h"
#include "platform/DbTransaction.h"
#include "platform/ListBox.h"
#include "platform/Ui.h"

#include <optional>
#include <stdexcept>

// The lists of the smaller masters: cheque layouts, narrations, Reference entries, bill
// sundries, print layouts, unit conversions and GST kinds.

namespace {

// Bill sundry types of costing and round-off sundries.
constexpr int kCosting = 204;
constexpr int kRoundOff = 200;
constexpr int kRoundOffUp = 201;
constexpr int kRoundOffDown = 202;

} // namespace

void ClassPop::Popcheques(const Db& lCon, ListBox& lControl)
{
    fill(lControl, readEntries(lCon, QStringLiteral("SELECT ChequeID, chqName FROM Cheque ORDER BY chqName"), {}));
}

void ClassPop::PopNarration(ListBox& cLst, qint32 lDefCode, const Db& lCon)
{
    QStringList narrations;
    quietly(lCon, [&] {
        forEachRow(lCon, QStringLiteral("SELECT Narration FROM NarrationMaster WHERE DefCode = ? ORDER BY NarrationID"),
                   {lDefCode}, [&narrations](const DbQuery& row) { narrations << row.text(0); });
    });
    cLst.Clear();
    for (const QString& n : narrations)
        cLst.AddItem(n);
}

void ClassPop::PopReference(ListBox& lControl, const QString& sRef, qint32 lFather, bool bSysDefineOnly)
{
    // The kinds are told apart exactly; the rows' kind compares without regard to case.
    QString sql;
    QVariantList params{sRef};
    if (bSysDefineOnly) {
        sql = QStringLiteral("SELECT Ref_ID, Particular FROM Reference WHERE Ref_ID = Father AND Ref = ? ORDER BY %1")
                  .arg(sRef == QLatin1String("GSTRATE") ? QStringLiteral("D1, Particular") : QStringLiteral("Particular"));
    } else if (sRef == QLatin1String("TASK")) {
        sql = QStringLiteral("SELECT Ref_ID, RF1 FROM Reference WHERE Ref = ? ORDER BY RF1");
    } else if (lFather != 0) {
        sql = QStringLiteral("SELECT Ref_ID, Particular FROM Reference WHERE Ref = ? AND Father = ? ORDER BY Particular");
        params << lFather;
    } else {
        sql = QStringLiteral("SELECT Ref_ID, Particular FROM Reference WHERE Ref = ? ORDER BY Particular");
    }
    Entries entries;
    quietly(m_db, [&] { entries = readEntries(m_db, sql, params); });
    fill(lControl, entries);
}

void ClassPop::PopSTForms(ListBox& lCont, const QString& sRef, const QString& sAcType)
{
    QString side;
    QVariantList params{sRef};
    if (sAcType == QLatin1String("P")) {
        side = QStringLiteral(" AND PurAccount <> -1 AND BSType <> ?");
        params << kCosting;
    } else if (sAcType == QLatin1String("S")) {
        side = QStringLiteral(" AND SalAccount <> -1 AND BSType <> ?");
        params << kCosting;
    } else if (sAcType == QLatin1String("COST")) {
        side = QStringLiteral(" AND BSType IN (?,?,?,?)");
        params << kCosting << kRoundOff << kRoundOffUp << kRoundOffDown;
    } else {
        side = QStringLiteral(" AND BSType <> ?");
        params << kCosting;
    }
    lCont.Clear();
    try {
        // Inside the caller's open work a failure here must not spoil it.
        std::optional<DbTransaction> step;
        if (m_db.inTransaction())
            step.emplace(m_db);
        addRows(lCont, QStringLiteral("SELECT RF_Code, RF_Name FROM Form WHERE RF = ?") + side +
                           QStringLiteral(" ORDER BY RF_Name"),
                params);
        if (sRef == QLatin1String("T"))
            lCont.AddItem(QStringLiteral("Total"));
        if (step)
            step->commit();
    } catch (const DbError& e) {
        if (e.kind() != DbError::Kind::ConnectionLost) {
            m_ui.Message(e.code() + e.text());
            return;
        }
        try {
            Modulemetro::ReconnectDB(m_session, m_ui, m_db);
        } catch (const DbError& again) {
            m_ui.Message(again.code() + again.text());
        }
    }
}

void ClassPop::PopReports(ListBox& lControl)
{
    QStringList names;
    quietly(m_db, [&] {
        forEachRow(QStringLiteral("SELECT RepName FROM PrnSetup ORDER BY PrnRepID"), {},
                   [&names](const DbQuery& row) { names << row.text(0); });
    });
    lControl.Clear();
    for (const QString& n : names)
        lControl.AddItem(n);
}

void ClassPop::PopUnitConversion(ListBox& lControl)
{
    const QString unit = m_db.dialect().concat(
        {QStringLiteral("R1.Particular"), QStringLiteral("' To '"), QStringLiteral("R2.Particular")});
    fill(lControl, readEntries(m_db,
                               QStringLiteral("SELECT U.UCID, %1 FROM Units U "
                                              "INNER JOIN Reference R1 ON R1.Ref_ID = U.MainUnit "
                                              "INNER JOIN Reference R2 ON R2.Ref_ID = U.AUnit "
                                              "ORDER BY R1.Particular, R2.Particular")
                                   .arg(unit),
                               {}));
}

void ClassPop::PopGSTOpt(const QString& sGSTOpt, ListBox& cLst, qint16 iLstNo, ListBox* cLst2)
{
    const bool others = iLstNo == 2 && cLst2;
    cLst.Clear();
    if (others)
        cLst2->Clear();
    const QList<GSTKind>& kinds = m_session.CompanyGSTKinds;
    // Without an open company there are no kinds to choose from.
    if (kinds.isEmpty())
        throw std::out_of_range("Subscript out of range");
    auto codeAt = [](QStringView text) {
        const std::optional<qint64> code = Modulemetro::ReadNumber(text).toScaled(0, RoundingMode::HalfEven);
        return code.value_or(0);
    };
    // As many codes as the company has kinds; reading stops at the first empty or zero part.
    QList<qint64> chosen;
    QStringView rest(sGSTOpt);
    chosen << codeAt(rest);
    if (chosen.first() == 0)
        return;
    while (chosen.size() < kinds.size()) {
        const qsizetype comma = rest.indexOf(u',');
        if (comma < 0)
            break;
        rest = rest.mid(comma + 1);
        const qint64 code = codeAt(rest);
        if (code == 0)
            break;
        chosen << code;
    }
    for (const GSTKind& kind : kinds) {
        // An empty place kept for a code that is no kind is no entry.
        if (kind.code == 0)
            continue;
        ListBox* target = chosen.contains(kind.code) ? &cLst : (others ? cLst2 : nullptr);
        if (!target)
            continue;
        target->AddItem(kind.name);
        target->setItemData(target->NewIndex, kind.code);
    }
}
