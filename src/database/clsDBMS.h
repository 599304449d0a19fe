#pragma once

#include "platform/Db.h"
#include "platform/DbConnectionParams.h"

#include <QDate>
#include <functional>

class Ui;

// Creates and upgrades the program's databases and keeps their indexes: the company
// database to schema version 178, the local template, and the country list.
class clsDBMS final {
public:
    // Fetches the country list; returns the response body, or an empty text when there is
    // no answer. Replaced in tests.
    using CountryCodeFetch = std::function<QByteArray()>;

    explicit clsDBMS(Ui& ui);

    // Brings the named company database, on the server or in the folder of `company` (the
    // session's company connection), to the current schema: tables, columns, views,
    // triggers, seed rows in one transaction; then the country list when it is missing, the
    // indexes, and lSwVer last.
    bool Check_DB_Updates(const DbConnectionParams& company, const QString& dbName, const QDate& fyFrom);
    bool Check_DB_Updates(const Db& con);
    // The local template file: the login's server list and the report and working tables
    // that every session scratch file is copied from.
    bool Check_RepDB_Updates(const Db& repDb);
    void Check_DB_CreateIndexs(const Db& con);
    void DownloadCountryCodes(const Db& con);
    // Shifts the keys of the posting tables down so that each starts at 1, with every column
    // that refers to them; keys stay numbered by the database. False when there was nothing
    // to do or it failed (the database is then as it was).
    bool ResetAutoNumbers(const Db& con);

    void setCountryCodeFetch(CountryCodeFetch fetch) { m_fetchCountryCodes = std::move(fetch); }
    // The schema version a database holds now; 0 when it has none yet.
    static int schemaVersion(const Db& con);

private:
    Ui& m_ui;
    CountryCodeFetch m_fetchCountryCodes;
};
