#pragma once

#include <QString>

#include <functional>

class Db;
struct up_SaveVoucherParams;

// Takes the orders waiting in the web-order database (its Vouchers rows with iStatus 1 and
// their LedgerInv lines) into the company database as new vouchers: the header through the
// voucher save, then the voucher's status and salesman, then the item lines as they are.
//
// Each order is one unit of work on both databases. Its web copy is claimed first, inside a
// transaction on the web-order database (marked taken, or deleted); the voucher, its lines
// and a note of the order (WebOrderImports) are written in one transaction on the company
// database, which commits first; the claim commits last. So an order is taken in once only:
// an installation that finds another's claim waits for it and then finds the order taken;
// an order whose company work fails stays waiting, with nothing of it written; and an order
// whose claim could not commit after its voucher did is known by its note at the next run
// and only marked then.
struct WebOrderImport {
    // Saves an order's header as a new voucher on `company`, inside the import's transaction
    // there; the new voucher's Intr_Link, or 0 when it saved nothing (the order then stays
    // waiting and is offered again at the next run).
    using SaveHeader = std::function<qint32(const Db& company, up_SaveVoucherParams& header)>;

    const Db& web;
    const Db& company;
    QString source;               // the web-order server, noted with each order taken in
    SaveHeader saveHeader;
    bool deleteWebCopies = false; // delete the order there instead of marking it taken (2)
    qint16 locationCode = 0;
    qint16 terminalId = 0;

    // The number of orders taken in. The first failure ends the run and is thrown: DbError
    // from either database, std::runtime_error for an order that lacks a value it needs. The
    // orders taken in before it stay taken in.
    int run() const;
};
