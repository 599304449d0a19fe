#include "common/InvoiceCsv.h"

#include "core/Session.h"
#include "platform/Csv.h"
#include "platform/Currency.h"
#include "platform/Db.h"
#include "platform/DecimalDigits.h"
#include "platform/TextFile.h"

#include <QDateTime>

#include <stdexcept>

namespace Modulemetro {

namespace {

// Gross and net amounts leave as decimals of ten digits with two after the point.
const Currency kAmountLimit = Currency::fromInteger(100000000);

enum class Kind { Text, Date, Number, Unsigned, Amount };

struct Column {
    QString header;
    QString select;
    Kind kind = Kind::Text;
};

QList<Column> columns(const Session& session)
{
    QList<Column> list{
        {QStringLiteral("Bill_No"), QStringLiteral("V.MVouch_Num")},
        {QStringLiteral("Bill_Date"), QStringLiteral("V.Vouch_Date"), Kind::Date},
        {QStringLiteral("Party_Name"), QStringLiteral("F.BName")},
        {QStringLiteral("ItemCode"), QStringLiteral("I.ItemCode")},
        {QStringLiteral("Item_Name"), QStringLiteral("I.Items")},
        {QStringLiteral("Particular"), QStringLiteral("L.Particular")},
    };
    if (session.UseArticle) {
        list.append({QStringLiteral("Article"), QStringLiteral("I.Article")});
        list.append({QStringLiteral("Colour"), QStringLiteral("C.LupSource")});
        list.append({QStringLiteral("Size"), QStringLiteral("I.ItemSz")});
    }
    list.append({QStringLiteral("BarCode"), QStringLiteral("I.BarCode")});
    if (session.UseStockGroups)
        list.append({QStringLiteral("Stock_Group"), QStringLiteral("R.Particular")});
    list.append({
        {QStringLiteral("HSN_Code"), QStringLiteral("L.HSN"), Kind::Number},
        {QStringLiteral("Quantity"), QStringLiteral("L.Qty"), Kind::Unsigned},
        {QStringLiteral("MRP"), QStringLiteral("L.MRP"), Kind::Number},
        {QStringLiteral("Rate"), QStringLiteral("L.Rate"), Kind::Number},
        {QStringLiteral("Gross_Amount"), QStringLiteral("L.Amount"), Kind::Amount},
        {QStringLiteral("Discount%"), QStringLiteral("L.LIF1")},
        {QStringLiteral("SGST%"), QStringLiteral("L.SGSTRate"), Kind::Number},
        {QStringLiteral("CGST/IGST%"), QStringLiteral("L.CGSTRate"), Kind::Number},
        {QStringLiteral("SGST_Amount"), QStringLiteral("L.SGSTAmt"), Kind::Unsigned},
        {QStringLiteral("CGST_Amount"), QStringLiteral("L.CGSTAmt"), Kind::Unsigned},
        {QStringLiteral("IGST_Amount"), QStringLiteral("L.IGSTAmt"), Kind::Unsigned},
        {QStringLiteral("Net_Amount"), QStringLiteral("L.ActAmount"), Kind::Amount},
    });
    return list;
}

// A number in its plain form: no grouping, no trailing zeros; optionally without its sign.
QString plainNumber(const QVariant& value, bool withoutSign)
{
    if (value.isNull() || !value.isValid())
        return {};
    std::optional<DecimalDigits> d;
    if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float)
        d = DecimalDigits::fromDouble(value.toDouble());
    else
        d = DecimalDigits::parse(value.toString().trimmed());
    if (!d)
        return value.toString();
    if (withoutSign && d->isNegative())
        d = d->negated();
    return d->toPlainString();
}

QString dateText(const QVariant& value)
{
    if (value.isNull())
        return {};
    QDate d;
    if (value.metaType().id() == QMetaType::QDateTime)
        d = value.toDateTime().date();
    else if (value.metaType().id() == QMetaType::QDate)
        d = value.toDate();
    else
        d = QDate::fromString(value.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : value.toString();
}

QString amountText(const DbQuery& q, int col, const QString& billNo)
{
    if (q.isNull(col))
        return {};
    const Currency amount = q.currency(col).abs().rounded(2, RoundingMode::HalfAwayFromZero);
    if (amount >= kAmountLimit)
        throw std::runtime_error(QStringLiteral("The amount %1 of bill %2 is too large for the invoice lines file "
                                                "(at most 99999999.99).")
                                     .arg(amount.toString(), billNo)
                                     .toStdString());
    return amount.toDecimal().toFixedString(2, RoundingMode::HalfAwayFromZero);
}

} // namespace

bool ExportInvoiceCSV(const Session& session, const Db& con, const QString& path, qint32 intrLink)
{
    const QList<Column> cols = columns(session);
    QStringList selects;
    for (const Column& c : cols)
        selects.append(c.select);
    DbQuery q = con.query(
        QStringLiteral("SELECT %1 FROM Vouchers V "
                       "INNER JOIN InvoiceForm F ON F.Intr_Link = V.Intr_Link "
                       "INNER JOIN LedgerInv L ON L.Intr_Link = V.Intr_Link "
                       "INNER JOIN Items I ON I.ItemID = L.ItemID "
                       "LEFT OUTER JOIN LookupQel C ON C.LookupID = I.ColorID "
                       "LEFT OUTER JOIN Reference R ON R.Ref_ID = I.GrID "
                       "WHERE V.Intr_Link = ? ORDER BY L.LedISN, L.LedgerID")
            .arg(selects.join(QStringLiteral(", "))),
        {intrLink});

    QString text;
    for (const Column& c : cols)
        text += Csv::quoted(c.header) + u',';
    text += QStringLiteral("\r\n");
    int lines = 0;
    while (q.next()) {
        ++lines;
        const QString billNo = q.text(0);
        QStringList fields;
        for (int i = 0; i < cols.size(); ++i) {
            const QVariant v = q.value(i);
            switch (cols[i].kind) {
            case Kind::Date: fields.append(dateText(v)); break;
            case Kind::Number: fields.append(plainNumber(v, false)); break;
            case Kind::Unsigned: fields.append(plainNumber(v, true)); break;
            case Kind::Amount: fields.append(amountText(q, i, billNo)); break;
            case Kind::Text: fields.append(v.isNull() ? QString() : v.toString()); break;
            }
        }
        text += Csv::record(fields) + QStringLiteral("\r\n");
    }
    if (lines == 0)
        return false;
    QString error;
    if (!TextFile::write(path, text, TextFile::Bom::With, error))
        throw std::runtime_error(error.toStdString());
    return true;
}

} // namespace Modulemetro
