#pragma once

#include <QDate>
#include <QString>

#include <optional>

struct App;

// What the "New Company" frame asks for a new company and its first financial year.
struct NewCompany {
    QString name;
    QDate fyFrom;
    QDate fyTo;
    QString password;       // the company password; empty: the company has none
    QString userPassword;   // the company's user password; empty: none
    QString valuation;      // InvEvaluation: "At Avg Pur Cost", "FIFO", ...; empty is the default
    QString backupPeriod;   // BakPeriod: "OnDataUpdate", "Hourly", ...; empty: no automatic backup
};

// Makes a company and its first financial year: the company database on the login's server
// (a file beside the catalogue on the embedded engine, a database of the server otherwise),
// brought to the program's schema, with its particulars, the company passwords as salted
// hashes and the creating user as its administrator with every right; then the catalogue's
// FinanceYear and FYear rows. Either all of it exists afterwards or none of it: a database
// made for a company that could not be registered is dropped again.
namespace CompanyCreation {

inline constexpr int kMaxNameLength = 70;

// Why the frame's values cannot be used, and the box that holds the fault.
struct Refusal {
    enum class Box { None, Name, YearFrom, YearTo };
    QString message;  // empty when the values can be used
    Box box = Box::None;
};

Refusal Validate(const NewCompany& company);

// Why a company name cannot be used, or an empty text when it can (the creation and the
// company master ask the same).
QString NameRefusal(const QString& name);

// A plain database name made of the company name's letters and digits and the year it
// begins ("AcmeTraders_2025"); the caller makes it unique.
QString BaseDatabaseName(const QString& companyName, const QDate& fyFrom);

// Whether the logged-in user may create a company. Its creator becomes the administrator of
// the new company, so the right follows the company buttons: the groups that are offered
// "&Add Company" (5 and 8 up) in the company the window has connected, where his password
// must hold as well; the server administrator always; and anyone while the catalogue holds
// no company yet, as the first company of an installation is made by its first user.
bool MayCreate(App& app);

// Creates the company; its FinanceYear key, or nullopt after the reason was shown
// ("Permission Denied!" for a user who may not).
std::optional<qint32> CreateCompany(App& app, const NewCompany& company);

} // namespace CompanyCreation
