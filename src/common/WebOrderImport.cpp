#include "common/WebOrderImport.h"

#include "database/PostingProcedures.h"
#include "platform/Db.h"
#include "platform/DbTransaction.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <stdexcept>

namespace {

constexpr int kWaiting = 1;
constexpr int kTaken = 2;
// Rows of item lines per INSERT: ten values each, well inside both engines' limits.
constexpr int kLinesPerInsert = 100;

const QStringList kHeaderColumns = {
    QStringLiteral("DefCode"),  QStringLiteral("Vouch_Num"), QStringLiteral("Ac_Code"),   QStringLiteral("CurID"),
    QStringLiteral("Vouch_Date"), QStringLiteral("Bank_Date"), QStringLiteral("ExReg"),   QStringLiteral("Form_Recd"),
    QStringLiteral("MVouch_Num"), QStringLiteral("Pmt_Mode"),  QStringLiteral("UVNo"),    QStringLiteral("lUser"),
    QStringLiteral("Field1"),   QStringLiteral("Field2"),    QStringLiteral("Field3"),    QStringLiteral("Field4"),
    QStringLiteral("Field5"),   QStringLiteral("TotQty"),    QStringLiteral("ExchRate"),  QStringLiteral("BAmt"),
};
enum HeaderColumn {
    DefCode, Vouch_Num, Ac_Code, CurID, Vouch_Date, Bank_Date, ExReg, Form_Recd, MVouch_Num, Pmt_Mode, UVNo, lUser,
    Field1, Field2, Field3, Field4, Field5, TotQty, ExchRate, BAmt
};

const QStringList kLineNumbers = {QStringLiteral("LedISN"), QStringLiteral("ItemID"), QStringLiteral("Rate"),
                                  QStringLiteral("MRP"), QStringLiteral("VAmt"), QStringLiteral("VQty")};

struct WebOrder {
    qint32 link = 0;
    int status = 0;
    QVariantList values;  // kHeaderColumns, in that order
};

[[noreturn]] void refuse(const QString& sentence)
{
    throw std::runtime_error(sentence.toStdString());
}

// The engines hand a date-time back as a date-time (PostgreSQL) or as ISO text (SQLite).
QDateTime dateTimeOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().startOfDay();
    const QString text = v.toString().trimmed();
    for (const QString& form : {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"), QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")}) {
        const QDateTime dt = QDateTime::fromString(text, form);
        if (dt.isValid())
            return dt;
    }
    return QDate::fromString(text.left(10), Qt::ISODate).startOfDay();
}

QList<WebOrder> waitingOrders(const Db& web)
{
    DbQuery q = web.query(QStringLiteral("SELECT Intr_Link, iStatus, %1 FROM Vouchers WHERE iStatus = ? ORDER BY Intr_Link")
                              .arg(kHeaderColumns.join(QStringLiteral(", "))),
                          {kWaiting});
    QList<WebOrder> orders;
    while (q.next()) {
        WebOrder o{q.value(0).toInt(), q.value(1).toInt(), {}};
        for (int i = 0; i < kHeaderColumns.size(); ++i)
            o.values << q.value(2 + i);
        orders << o;
    }
    return orders;
}

up_SaveVoucherParams headerOf(const WebOrder& o, qint16 locationCode, qint16 terminalId)
{
    // Every value the header is made of must be there: an order without one is not taken.
    for (int i = 0; i < kHeaderColumns.size(); ++i)
        if (o.values[i].isNull())
            refuse(QStringLiteral("The web order %1 has no %2.").arg(o.link).arg(kHeaderColumns[i]));
    const QVariantList& v = o.values;
    up_SaveVoucherParams h;
    h.DefCode = v[DefCode].toInt();
    h.Form_Recd = v[Form_Recd].toString();
    h.Vouch_Date = dateTimeOf(v[Vouch_Date]);
    h.Vouch_num = v[Vouch_Num].toInt();
    h.MVouch_Num = v[MVouch_Num].toString();
    h.Pmt_Mode = v[Pmt_Mode].toString();
    h.UVNo = v[UVNo].toString();
    h.Bank_Date = dateTimeOf(v[Bank_Date]);
    h.Ac_Code = v[Ac_Code].toInt();
    h.ExReg = v[ExReg].toInt() != 0;
    h.LUser = v[lUser].toString();
    h.iLocationCode = locationCode;
    h.iTerminalID = terminalId;
    h.Field1 = v[Field1].toString();
    h.Field2 = v[Field2].toString();
    h.Field3 = v[Field3].toString();
    h.Field4 = v[Field4].toString();
    h.Field5 = v[Field5].toString();
    h.TotQty = v[TotQty].toDouble();
    h.Curid = v[CurID].toInt();
    h.ExchRate = v[ExchRate].toFloat();
    h.BAmt = Currency::fromVariant(v[BAmt]).value_or(Currency());
    return h;
}

// The order's item lines as the company's LedgerInv takes them, the voucher's key left to
// the caller: LedISN, V_Date, Particular, ItemID, Rate, MRP, TaI, VAmt, VQty.
QList<QVariantList> linesOf(const Db& web, qint32 link)
{
    DbQuery q = web.query(QStringLiteral("SELECT LedISN, V_Date, Particular, ItemID, Rate, MRP, TaI, VAmt, VQty "
                                         "FROM LedgerInv WHERE Intr_Link = ? ORDER BY LedISN"),
                          {link});
    QList<QVariantList> lines;
    while (q.next()) {
        for (const QString& number : kLineNumbers)
            if (q.isNull(number))
                refuse(QStringLiteral("An item line of the web order %1 has no %2.").arg(link).arg(number));
        // An empty text stays empty and an empty date is the first day of 1900, as the
        // company's own lines have them.
        const QDateTime date = q.isNull(1) ? QDate(1900, 1, 1).startOfDay() : dateTimeOf(q.value(1));
        lines << QVariantList{q.value(0).toInt(), date, q.text(2), q.value(3).toInt(), q.value(4),
                              q.value(5), q.text(6), q.value(7), q.value(8)};
    }
    return lines;
}

void insertLines(const Db& company, qint32 intrLink, const QList<QVariantList>& lines)
{
    for (qsizetype start = 0; start < lines.size(); start += kLinesPerInsert) {
        const qsizetype count = std::min<qsizetype>(kLinesPerInsert, lines.size() - start);
        QStringList rows;
        QVariantList values;
        for (qsizetype i = start; i < start + count; ++i) {
            rows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            values << intrLink << lines[i];
        }
        company.exec(QStringLiteral("INSERT INTO LedgerInv (Intr_Link, LedISN, V_Date, Particular, ItemID, Rate, MRP, "
                                    "TaI, VAmt, VQty) VALUES %1")
                         .arg(rows.join(QStringLiteral(", "))),
                     values);
    }
}

// The salesman is the account the order names by its user, whatever the letter case.
qint32 salesmanOf(const Db& company, const QString& user)
{
    if (user.isEmpty())
        return 0;
    return company.scalar(QStringLiteral("SELECT MIN(Acct_Code) FROM Accounts WHERE UPPER(Acct_Name) = UPPER(?)"), {user})
        .toInt();
}

} // namespace

int WebOrderImport::run() const
{
    int taken = 0;
    for (const WebOrder& order : waitingOrders(web)) {
        DbTransaction claim(web);
        // Another installation that took the order first has marked or deleted it: it is
        // that installation's to import.
        if (web.exec(QStringLiteral("UPDATE Vouchers SET iStatus = ? WHERE Intr_Link = ? AND iStatus = ?"),
                     {kTaken, order.link, kWaiting})
            != 1)
            continue;
        const bool takenBefore =
            company.exists(QStringLiteral("SELECT 1 FROM WebOrderImports WHERE WebServer = ? AND WebLink = ?"),
                           {source, order.link});
        if (!takenBefore) {
            up_SaveVoucherParams header = headerOf(order, locationCode, terminalId);
            const QList<QVariantList> lines = linesOf(web, order.link);
            DbTransaction work(company);
            const qint32 intrLink = saveHeader ? saveHeader(company, header) : 0;
            if (intrLink <= 0)
                continue;
            company.exec(QStringLiteral("UPDATE Vouchers SET iStatus = ?, sManID = ? WHERE Intr_Link = ?"),
                         {order.status, salesmanOf(company, header.LUser), intrLink});
            insertLines(company, intrLink, lines);
            company.exec(QStringLiteral("INSERT INTO WebOrderImports (WebServer, WebLink, Intr_Link) VALUES (?, ?, ?)"),
                         {source, order.link, intrLink});
            work.commit();
            ++taken;
        }
        if (deleteWebCopies) {
            web.exec(QStringLiteral("DELETE FROM LedgerInv WHERE Intr_Link = ?"), {order.link});
            web.exec(QStringLiteral("DELETE FROM Vouchers WHERE Intr_Link = ?"), {order.link});
        }
        claim.commit();
    }
    return taken;
}
