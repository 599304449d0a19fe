#include "database/clsDBMS.h"

#include "database/BuiltinSchema.h"
#include "database/CompanyTriggers.h"
#include "database/SchemaDdl.h"
#include "database/SchemaUpgrader.h"
#include "platform/DbTransaction.h"
#include "platform/HttpClient.h"
#include "platform/Registry.h"
#include "platform/SealedSetting.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFileInfo>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace SchemaModel;

namespace {

// The reports lean on these indexes. The first nine are built anew on every run so that
// their definition is always this program's; the others only when missing.
const QStringList kRebuiltIndexes = {
    QStringLiteral("_index_Reference_Ref_IDParticular"), QStringLiteral("_index_Items_GrIDItemID"),
    QStringLiteral("_index_Items_CatIDItemID"), QStringLiteral("_index_Items_6_K8_K1_K10_K3"),
    QStringLiteral("_dta_index_GodownItems_ItemID"), QStringLiteral("_index_Vouchers_DefCodeVouchDate"),
    QStringLiteral("_index_LedgerInv_Intr_linkItemID"), QStringLiteral("_index_GDLedgerInv_GID"),
    QStringLiteral("_index_GDLedger_K23_K1_K5_K22_K6"),
};
const QStringList kEnsuredIndexes = {
    QStringLiteral("IX_Items_Article_iStatus"), QStringLiteral("IX_LedgerSub_IntrLink_ItemID"),
    QStringLiteral("IX_Vouchers_DefCode_VouchDate"), QStringLiteral("IX_Ledger_IntrLink_HSN"),
    QStringLiteral("IX_BillByBill_AcctCode_Balance"), QStringLiteral("IX_LedgerInv_IntrLink_LedgerID"),
    QStringLiteral("IX_GDLedger_Father_BgdQty"),
};

// The described index of that name, with its table.
std::pair<const Table*, const Index*> describedIndex(const Database& db, const QString& name)
{
    for (const Table& t : db.tables)
        for (const Index& ix : t.indexes)
            if (ix.name.compare(name, Qt::CaseInsensitive) == 0)
                return {&t, &ix};
    return {nullptr, nullptr};
}

bool indexExists(const Db& con, const QString& table, const QString& index)
{
    if (con.kind() == DbKind::SQLite)
        return con.exists(QStringLiteral("SELECT 1 FROM pragma_index_list(?) WHERE name = ? COLLATE NOCASE"),
                          {table, index});
    return con.exists(QStringLiteral("SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() "
                                     "AND tablename = lower(?) AND indexname = lower(?)"),
                      {table, index});
}

QByteArray fetchCountryCodesFromService()
{
    const QString host = Registry::GetSetting(Registry::kApplication, QStringLiteral("WebServices"),
                                              QStringLiteral("CountryCodeHost"));
    // The service's key is a secret like the program's passwords: kept sealed.
    const QString key = SealedSetting::get(QStringLiteral("WebServices"), QStringLiteral("CountryCodeKey"));
    // Without a configured service there is nothing to ask; the list stays as it is.
    if (host.isEmpty() || key.isEmpty())
        return QByteArray();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPath(QStringLiteral("/prapi/api/erp/CountryCode"));
    const HttpClient::Response r =
        HttpClient::get(url, {{QByteArrayLiteral("X-Api-Key"), key.toUtf8()}}, 1000 * 1000);
    return r.ok() ? r.body : QByteArray();
}

} // namespace

clsDBMS::clsDBMS(Ui& ui)
    : m_ui(ui)
    , m_fetchCountryCodes(fetchCountryCodesFromService)
{
}

int clsDBMS::schemaVersion(const Db& con)
{
    if (!con.columnExists(QStringLiteral("CInfo"), QStringLiteral("lSwVer")))
        return 0;
    return con.scalar(QStringLiteral("SELECT MAX(lSwVer) FROM CInfo")).toInt();
}

bool clsDBMS::Check_DB_Updates(const DbConnectionParams& company, const QString& dbName, const QDate& fyFrom)
{
    // The first day of the year would name year-specific tables; the company database has
    // none, so it is not needed here.
    Q_UNUSED(fyFrom);
    DbConnectionParams params = company;
    if (!dbName.isEmpty()) {
        if (params.kind == DbKind::SQLite)
            params.database = QFileInfo(params.database).dir().filePath(dbName + QStringLiteral(".db"));
        else
            params.database = dbName.toLower();  // created unquoted, so folded by the server
    }
    try {
        const Db con = Db::open(params);
        return Check_DB_Updates(con);
    } catch (const DbError& e) {
        m_ui.Message(e.message(), Ui::Icon::Critical);
        return false;
    }
}

bool clsDBMS::Check_DB_Updates(const Db& con)
{
    m_ui.ShowStatusBar(true);
    m_ui.SetStatusText(QStringLiteral("Checking for DB Updates"));
    BusyPointer busy(m_ui);

    const BuiltinSchema::Description& description = BuiltinSchema::get();
    if (!description.errors.isEmpty()) {
        m_ui.Message(QStringLiteral("The program's database description is damaged:\n")
                         + description.errors.mid(0, 5).join(u'\n'),
                     Ui::Icon::Critical);
        return false;
    }

    try {
        DbTransaction t(con);
        SchemaUpgrader(con, BuiltinSchema::database(DatabaseKind::Company)).apply();
        CompanyTriggers::install(con);
        t.commit();
    } catch (const DbError& e) {
        m_ui.Message(e.message(), Ui::Icon::Critical);
        m_ui.SetStatusText(QString());
        return false;
    }

    // The country list and the indexes go on whatever they meet; the version is written
    // last, so an interrupted run is repeated next time.
    try {
        if (!con.exists(QStringLiteral("SELECT 1 FROM LookupQel WHERE LupCode = 'CNTCODE'")))
            DownloadCountryCodes(con);
    } catch (const DbError&) {
    }
    Check_DB_CreateIndexs(con);
    try {
        // A database made before its company details were entered has no CInfo row yet;
        // the company master fills in the rest of it.
        if (con.exec(QStringLiteral("UPDATE CInfo SET lSwVer = ?"), {kCurrentVersion}) == 0)
            con.exec(QStringLiteral("INSERT INTO CInfo (CName, lSwVer) VALUES ('', ?)"), {kCurrentVersion});
    } catch (const DbError& e) {
        m_ui.Message(e.message(), Ui::Icon::Critical);
        return false;
    }
    m_ui.SetStatusText(QStringLiteral("Done"));
    return true;
}

bool clsDBMS::Check_RepDB_Updates(const Db& repDb)
{
    try {
        DbTransaction t(repDb);
        SchemaUpgrader(repDb, BuiltinSchema::database(DatabaseKind::Template)).apply();
        SchemaUpgrader(repDb, BuiltinSchema::database(DatabaseKind::Scratch)).apply();
        // The first entry of the login's server list is this computer. Its password is left
        // empty: the login then uses the configured default server password, so no password
        // is written into the file.
        if (!repDb.exists(QStringLiteral("SELECT 1 FROM server")))
            repDb.exec(QStringLiteral("INSERT INTO server (sName, sUser, sPwd) VALUES (?, ?, ?)"),
                       {QHostInfo::localHostName() + QStringLiteral("\\SQLExpress"), QStringLiteral("sa"), QString()});
        t.commit();
        return true;
    } catch (const DbError& e) {
        m_ui.Message(e.message(), Ui::Icon::Critical);
        return false;
    }
}

void clsDBMS::Check_DB_CreateIndexs(const Db& con)
{
    const Database& company = BuiltinSchema::database(DatabaseKind::Company);
    try {
        for (const QString& name : kRebuiltIndexes + kEnsuredIndexes) {
            const auto [table, index] = describedIndex(company, name);
            if (!table)
                continue;
            const bool rebuild = kRebuiltIndexes.contains(name);
            const bool exists = indexExists(con, table->name, index->name);
            if (exists && !rebuild)
                continue;
            if (exists)
                con.exec(SchemaDdl::dropIndex(table->name, index->name, con.dialect()));
            con.exec(SchemaDdl::createIndex(*table, *index, con.dialect()));
        }
    } catch (const DbError& e) {
        m_ui.Message(e.text(), Ui::Icon::Information, QStringLiteral("Create Index"));
    }
}

void clsDBMS::DownloadCountryCodes(const Db& con)
{
    const QByteArray body = m_fetchCountryCodes ? m_fetchCountryCodes() : QByteArray();
    if (body.isEmpty() || QString::fromUtf8(body).contains(QStringLiteral("error"), Qt::CaseInsensitive))
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject() || doc.object().value(QStringLiteral("status")) != QJsonValue(true))
        return;
    const QJsonArray list = doc.object().value(QStringLiteral("cntCodesList")).toArray();
    try {
        // The old list goes only when the new one is in: one unit of work.
        DbTransaction t(con);
        con.exec(QStringLiteral("DELETE FROM LookupQel WHERE LupCode = 'CNTCODE'"));
        for (const QJsonValue& v : list) {
            const QJsonObject c = v.toObject();
            con.exec(QStringLiteral("INSERT INTO LookupQel (LupCode, LupSource, LupResult) VALUES ('CNTCODE', ?, ?)"),
                     {c.value(QStringLiteral("countryName")).toString().left(50),
                      c.value(QStringLiteral("countryCode")).toString()});
        }
        t.commit();
    } catch (const DbError&) {
        // A failed refresh leaves the list as it was; the upgrade goes on.
    }
}
