#pragma once

#include <QString>

struct App;

namespace Modulemetro {

// Previews the envelope of a ledger account (the layout PrnEnv in the reports folder): its
// name for mail (else its name), contact person, address with state and PIN on the last
// line, and telephone, written into the scratch file's Caption row. With Shift in
// `shiftState` (bit 1) the company's own name and address follow as the sender, under "If
// undelivered please return to". The account is `acctCode`, or with code 0 the account named
// `accountName`. An account that is not found leaves Caption as it was, and the envelope is
// previewed all the same. Needs the print right of the ledger accounts (refused with
// "Permission Denied!"); true when the preview was shown. Database errors reach the caller.
bool PrintEnvelope(App& app, qint16 shiftState, const QString& accountName, qint32 acctCode);

} // namespace Modulemetro
