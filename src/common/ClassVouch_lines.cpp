#include "common/ClassVouch.h"

#include "common/VoucherParams.h"
#include "database/PostingProcedures.h"

int ClassVouch::SaveLedger(const Db& lCon, const LedgerLine& line)
{
    return up_SaveLedger(lCon, VoucherParams::ledger(line));
}

int ClassVouch::SaveLedgerInv(const Db& lCon, const InventoryLine& line)
{
    return up_SaveLedgerInv(lCon, VoucherParams::inventory(line));
}

int ClassVouch::SaveGDLedger(const Db& lCon, GodownLine& line)
{
    if (line.GdID == 0)
        line.GdID = 1;
    return up_SaveGDLedger(lCon, VoucherParams::godown(line));
}

int ClassVouch::SaveLogVoucher(const Db& lCon, const VoucherLogRecord& r)
{
    return up_SaveLogVoucher(lCon, VoucherParams::log(r));
}
