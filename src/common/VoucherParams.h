#pragma once

#include "common/VoucherRecords.h"
#include "database/PostingProcedures.h"

// What the voucher writers hand the posting procedures for each record: the one-voucher
// writers and the batch writer fill the procedures' arguments alike, so both store the same.
namespace VoucherParams {

up_SaveVoucherParams header(const VoucherHeader& h);
up_SaveLedgerParams ledger(const LedgerLine& line);
// An item line whose status does not fit its byte throws ClassVouchError Refused.
up_SaveLedgerInvParams inventory(const InventoryLine& line);
// A godown of 0 is the main godown 1.
up_SaveGDLedgerParams godown(const GodownLine& line);
// The log copy of a header; texts cut to their columns.
up_SaveLogVoucherParams log(const VoucherLogRecord& record);

} // namespace VoucherParams
