#pragma once

#include "database/MasterProcedures.h"

#include <QString>

class Ui;
struct Session;

// The savers of the masters that have a procedure of their own in the company database. Each
// writes one row through its procedure on the caller's connection, inside whatever transaction
// the caller holds there, and never begins, commits or rolls back work itself: a caller that
// gets a failure (an error, or 0 where the saver reports one by its result) rolls its own work
// back. Values are passed on as given; deciding what may be saved is the caller's business.
namespace Modulemetro {

// A new item with its basic fields. The result and ItemID are the new item's key. When the
// write fails the user is told to run the critical updates, the result is 0 and ItemID keeps
// its value. An empty CreateBy is saved as the current user.
int SaveMasterItems(const Session& session, Ui& ui, const Db& con, int& ItemID,
                    const up_SaveMasterItemsParams& item);

// An item with every field: ItemID 0 creates it, any other updates that item. The result is
// the item's key; an empty LUser is saved as the current user. Errors reach the caller.
int SaveMasterItemsN(const Session& session, const Db& con, up_SaveMasterItems_NParams item);

// A tariff heading. A tariff number another heading has is refused: isDuplicate true, result
// 0. A failed write is shown to the user and gives 0, isDuplicate keeping its value.
int SaveMasterTariffHeading(Ui& ui, const Db& con, bool& isDuplicate,
                            const up_SaveMasterTariffHeadingParams& heading);

// A Reference entry; a failed write is shown to the user and gives 0.
int SaveMasterReference(Ui& ui, const Db& con, const up_SaveMasterReferenceParams& entry);

// A bill of materials. A name another bill has is refused: isDuplicate true, result 0.
// Errors reach the caller.
int SaveMasterBOM(const Db& con, bool& isDuplicate, const up_SaveMasterBOMParams& bom);

// A bill sundry set; the result is its key. Errors reach the caller.
int SaveBSSet(const Db& con, int BSSetID, const QString& BSSName, int UID, int CodeNo);

// A ledger account. isDuplicate is cleared only when the account was written; a name another
// account has leaves it set with the result 0, and so does an error, which reaches the caller.
int SaveMasterAccounts(const Db& con, bool& isDuplicate, const up_SaveMasterAccountsParams& account);

// The interest parameters of an account. Errors reach the caller.
int SaveInterestParameters(const Db& con, int IPID, int Acct_Code, bool TransByTrans, bool OverP_EachT,
                           bool OverP_AdvT, const QString& IPF1, const QString& IPF2);

// An account group under the code given. A name another group has is refused: isDuplicate
// true, result -1. A failed write is shown to the user and gives 0, isDuplicate keeping its
// value.
int SaveMasterAcctGroup(Ui& ui, const Db& con, bool& isDuplicate, int GrCode, const QString& Gr_Name,
                        int Acct_Type, qint16 Matrix, int Father, int Act_Father, const QString& Particular);

} // namespace Modulemetro
