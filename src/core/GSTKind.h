#pragma once

#include <QList>
#include <QString>

// A GST tax kind of inventory vouchers: its name as the voucher windows list it and its code
// as voucher types store it. An empty entry (no name, code 0) keeps the place of a code the
// company asked for that is no kind.
struct GSTKind {
    QString name;
    qint16 code = 0;

    bool operator==(const GSTKind&) const = default;
};

namespace Modulemetro {

// The twenty kinds every company may offer, in the order they are listed when a company
// names none of its own.
const QList<GSTKind>& GSTKindTable();

// The kinds a company offers from CInfo.GSTOpt, a comma-separated list of codes in the order
// the company wants them. Empty or 0 offers all twenty. Reading stops at the second piece
// when it is no number; a later piece that is no number keeps its place empty; a code that
// is no kind, or one given twice, leaves an empty entry at its place.
QList<GSTKind> ParseGSTOpt(const QString& gstOpt);

} // namespace Modulemetro
