#pragma once

#include <QString>

struct App;

// Deletes a company database and the catalogue rows that name it (its FinanceYear row and
// its years), after two questions whose default is No and after a backup of it, which must
// succeed first. Either both go or neither: the database is put aside under another name
// (a file renamed, or a database renamed on the server, which is refused while anyone else
// works in it), the catalogue rows are deleted, and only then is the database dropped; when
// the catalogue refuses, the database takes its name back.
//
// It never reaches another company's data: the database name must be a plain name that no
// other catalogue row and not the catalogue itself uses, and on the embedded engine the
// company's own file in the data folder's Data is the only file it deletes.
namespace CompanyDeletion {

// The company of the catalogue row `cCode`, on the server the session's company connections
// reach (CompanyConnStr). True when it was deleted; otherwise it has said why, or the user
// said No. The user's right is checked here.
bool DeleteCompany(App& app, qint32 cCode);

} // namespace CompanyDeletion
