#pragma once

#include "common/VoucherRecords.h"
#include "platform/Currency.h"

#include <QDate>
#include <QString>

#include <vector>

// New vouchers stored together by ClassVouch::SaveVoucherBatch (imports, copies, transfers):
// the same records the one-voucher writers take, nested as a voucher holds them. The keys
// (Intr_Link, lLedID, LedId, GID) are left 0: the batch writes the new ones back.

// A bill-by-bill reference of a new voucher, as the allocation grid stores it: "New Ref"
// and "Advance" open a bill due `CreditDays` after the voucher date; "On Account" leaves the
// amount unallocated, due on the voucher date. Settlements of earlier bills are no batch
// work: they are stored one voucher at a time.
struct VoucherBillRef {
    int AcctCode = 0;
    QString Ref = QStringLiteral("New Ref");
    QString Description;
    int CreditDays = 0;
    Currency Amount;                 // signed: debit positive, credit negative
};

struct VoucherBatch {
    struct Godown {
        GodownLine line;
        bool moveStock = true;       // also posts the line's quantity and packets to stock
    };
    struct Item {
        InventoryLine line;
        std::vector<Godown> godowns;
    };
    struct Voucher {
        VoucherHeader header;
        std::vector<LedgerLine> ledgers;
        std::vector<Item> items;
        std::vector<VoucherBillRef> bills; // F1 is the header's printed number
    };
    std::vector<Voucher> vouchers;
};
