#pragma once

#include <QString>

class Db;
struct Session;

namespace Modulemetro {

// Writes the item lines of one saved inventory voucher to a CSV file, the comma-separated
// copy of an invoice that goes out with it: a header line (each name quoted and followed by
// a comma), then one line per item line in line order, quantities and tax amounts without
// sign, gross and net amounts with two decimals, the date as day/month/four-digit year.
// Texts go out exactly as the voucher holds them, with no spreadsheet mark in front of one
// that begins with "=" or "-": the file is the copy of the invoice that the party's own
// program reads in, and an apostrophe would become part of an item's name there.
// The article, colour and size columns come with UseArticle, the stock group with
// UseStockGroups. False, with no file created or changed, when the voucher has no item
// lines or no invoice particulars. A failing query throws DbError; a file that cannot be
// written or an amount beyond 99999999.99 throws std::runtime_error, the file left as it was.
bool ExportInvoiceCSV(const Session& session, const Db& con, const QString& path, qint32 intrLink);

} // namespace Modulemetro
