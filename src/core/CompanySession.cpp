#include "core/CompanySession.h"

#include "core/App.h"
#include "core/CompanySessionSteps.h"
#include "core/CompanyUser.h"
#include "core/UserRights.h"

#include <algorithm>

namespace Modulemetro {

namespace {

// Tab, line feed, carriage return, double quote and apostrophe: what every text loses before
// it is saved or sent, besides the company's own characters of the option that adds to them.
const QString kSplChars = QStringLiteral("\t\n\r\"'");

// State codes whose second GST share is union-territory tax rather than state tax.
constexpr int kUnionTerritories[] = {4, 25, 26, 31, 35};

void setStartingValues(Session& s)
{
    s.DrLabel = QStringLiteral("Dr");
    s.CrLabel = QStringLiteral("Cr");
    s.QtyDecimals = 2;
    s.AmtDecimals = 2;
    s.ItemSearchMinChars = 3;
    if (!s.DefaultFromDate.isValid())
        s.DefaultFromDate = s.FYFrom;
    s.QtyExprOperators = {QStringLiteral(" / "), QStringLiteral(" * "), QStringLiteral(" - "), QStringLiteral(" + ")};
    s.UseDashboard = false;
    s.JewelMode = false;
    s.UseTasks = false;
    s.CurrentTerminalID = 1;
    s.CurrentLocationCode = 1;
    s.BusyTicks = 0;
}

int valuationMethod(const QString& invEvaluation)
{
    const QString method = invEvaluation.trimmed().isEmpty() ? QStringLiteral("Default") : invEvaluation.trimmed();
    if (method == u"FIFO")
        return 2;
    if (method == u"Std. Cost Price" || method == u"Default")
        return 4;
    if (method == u"Std. Sale Price")
        return 5;
    if (method == u"MRP")
        return 3;
    return 1;  // "At Avg Pur Cost", and any text it does not know
}

// The company's particulars; returns its GST kinds text for the lists. A company without its
// CInfo row reads as one with every particular empty.
QString readParticulars(Session& s, const Db& db)
{
    DbQuery q = db.query(QStringLiteral("SELECT InvEvaluation, StateCode, GSTOpt FROM CInfo"));
    const bool found = q.next();
    s.StockValuation = valuationMethod(found ? q.text(0) : QString());
    const int stateCode = found ? q.value(1).toInt() : 0;
    s.StateTaxName = std::find(std::begin(kUnionTerritories), std::end(kUnionTerritories), stateCode)
            != std::end(kUnionTerritories)
        ? QStringLiteral("UTGST")
        : QStringLiteral("SGST");
    return found ? q.text(2) : QString();
}

bool anyRow(const Db& db, const QString& countSql, const QVariantList& params = {})
{
    return db.scalar(countSql, params).toLongLong() > 0;
}

} // namespace

bool LoadCompanySession(App& app)
{
    Session& s = app.session;
    const Db& db = s.CompanyConnection;

    setStartingValues(s);
    if (!CheckCompanyUser(app))
        return false;

    s.SplChars = kSplChars;
    const QString gstOpt = readParticulars(s, db);

    s.BatchTerm = QStringLiteral("Batch No");
    s.PktTerm = QStringLiteral("Pkt");
    s.GodownTerm = QStringLiteral("Godown");
    CompanyLoad::ReadFeatures(s, db);

    // Agents are the accounts of group 44.
    s.HasAgents = anyRow(db, QStringLiteral("SELECT COUNT(*) FROM Accounts WHERE GrCode = ?"), {44});
    s.HasCustomRegColumns = anyRow(db, QStringLiteral("SELECT COUNT(*) FROM LookupQel WHERE LupCode = ?"),
                                   {QStringLiteral("CUSTVREGSP")});

    CompanyLoad::ReadOptions(s, db);

    s.MultiCompOn = db.tableExists(QStringLiteral("MultiComp"))
        && anyRow(db, QStringLiteral("SELECT COUNT(*) FROM MultiComp"));

    CompanyLoad::FillLists(s, gstOpt);
    CompanyLoad::LayOutCompanyWindow(s, db);

    CreateRightsView(app);
    return true;
}

} // namespace Modulemetro
