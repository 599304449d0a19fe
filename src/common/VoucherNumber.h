#pragma once

#include <QDate>
#include <QString>

// Display numbers of vouchers: a running number padded to the type's length between its
// prefix and suffix, whose placeholders take the voucher's date or item category.
namespace Modulemetro {

// Expands one kind of placeholder, the first of "<Date>" (yy.mm.dd), "<FYear>" (24-25, the
// year starting in April) and "<CAT>" (the category in capitals, cut to three letters) that
// the text holds in any case; only occurrences written exactly so are replaced.
QString ExpandNoPlaceholders(const QString& text, const QDate& voucherDate, const QString& category);

// Steps `counter` up (Next) or down (Prev) by one and returns prefix, number and suffix.
// The number has at least `numberLength` digits (zeros in front, a sign before them) and is
// never cut. `prefix` and `suffix` are replaced by their expanded forms.
QString NextVouchNo(qint32& counter, int numberLength, QString& prefix, QString& suffix,
                    const QDate& voucherDate, const QString& category);
QString PrevVouchNo(qint32& counter, int numberLength, QString& prefix, QString& suffix,
                    const QDate& voucherDate, const QString& category);

} // namespace Modulemetro
