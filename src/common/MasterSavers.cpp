#include "common/MasterSavers.h"

#include "core/Session.h"
#include "platform/Ui.h"

namespace Modulemetro {

namespace {

QString userOr(const QString& name, const Session& session)
{
    return name.isEmpty() ? session.CurrentUserName : name;
}

} // namespace

int SaveMasterItems(const Session& session, Ui& ui, const Db& con, int& ItemID, const up_SaveMasterItemsParams& item)
{
    up_SaveMasterItemsParams values = item;
    values.CreateBy = userOr(item.CreateBy, session);
    try {
        int newId = 0;
        up_SaveMasterItems(con, newId, values);
        ItemID = newId;
        return newId;
    } catch (const DbError& e) {
        // A write refused here is most often a company database the upgrade has not reached.
        ui.Message(QStringLiteral("Please try 'UTILITIES>CRITICAL UPDATES' to resolve the issue\r\rError: ") + e.text());
        return 0;
    }
}

int SaveMasterItemsN(const Session& session, const Db& con, up_SaveMasterItems_NParams item)
{
    item.LUser = userOr(item.LUser, session);
    return up_SaveMasterItems_N(con, item);
}

int SaveMasterTariffHeading(Ui& ui, const Db& con, bool& isDuplicate, const up_SaveMasterTariffHeadingParams& heading)
{
    try {
        bool duplicate = false;
        const int result = up_SaveMasterTariffHeading(con, duplicate, heading);
        isDuplicate = duplicate;
        return result;
    } catch (const DbError& e) {
        ui.Message(e.text());
        return 0;
    }
}

int SaveMasterReference(Ui& ui, const Db& con, const up_SaveMasterReferenceParams& entry)
{
    try {
        return up_SaveMasterReference(con, entry);
    } catch (const DbError& e) {
        ui.Message(e.text());
        return 0;
    }
}

int SaveMasterBOM(const Db& con, bool& isDuplicate, const up_SaveMasterBOMParams& bom)
{
    // The procedure leaves its flag without a value when the bill was saved.
    std::optional<int> duplicate;
    const int result = up_SaveMasterBOM(con, duplicate, bom);
    isDuplicate = duplicate.value_or(0) != 0;
    return result;
}

int SaveBSSet(const Db& con, int BSSetID, const QString& BSSName, int UID, int CodeNo)
{
    int key = 0;
    up_SaveBSSet(con, key, BSSetID, BSSName, UID, CodeNo);
    return key;
}

int SaveMasterAccounts(const Db& con, bool& isDuplicate, const up_SaveMasterAccountsParams& account)
{
    // Only the procedure's own word that the account was written (128) clears the flag, so a
    // caller that misses a failure still does not take the account for saved.
    isDuplicate = true;
    int written = 0;
    const int result = up_SaveMasterAccounts(con, written, account);
    if (written == 128)
        isDuplicate = false;
    return result;
}

int SaveInterestParameters(const Db& con, int IPID, int Acct_Code, bool TransByTrans, bool OverP_EachT,
                           bool OverP_AdvT, const QString& IPF1, const QString& IPF2)
{
    return up_Save_Interest_Parameters(con, IPID, Acct_Code, TransByTrans, OverP_EachT, OverP_AdvT, IPF1, IPF2);
}

int SaveMasterAcctGroup(Ui& ui, const Db& con, bool& isDuplicate, int GrCode, const QString& Gr_Name, int Acct_Type,
                        qint16 Matrix, int Father, int Act_Father, const QString& Particular)
{
    try {
        bool duplicate = false;
        const int result =
            up_SaveMasterAcctGroup(con, duplicate, GrCode, Gr_Name, Acct_Type, Matrix, Father, Act_Father, Particular);
        isDuplicate = duplicate;
        return result;
    } catch (const DbError& e) {
        ui.Message(e.text());
        return 0;
    }
}

} // namespace Modulemetro
