// Automatic barcodes of stock items: the company's pattern or formula (option 86), the
// barcode a formula makes for a new item, and the next running number.
#include "masters/FrmSetup.h"

#include "common/NumberFormat.h"
#include "core/App.h"
#include "platform/Db.h"
#include "platform/DbError.h"
#include "platform/DbTransaction.h"

#include <QDate>

#include <cmath>

namespace {

// A part of the pattern read as a whole number: its leading number, rounded.
qint64 wholeNumber(const QString& text) { return qint64(std::llround(Modulemetro::Val(text))); }

} // namespace

void FrmSetup::InitAutoCode(const Db& db)
{
    DbQuery& q = db.reusedQuery(QStringLiteral("SELECT ConfEnabled, ConfValue FROM _Config WHERE ConfID = ?"), {86});
    if (!q.next()) {
        q.finish();
        return;
    }
    AutoCodeOn = q.value(0).toInt() != 0;
    const QString value = q.text(1);
    q.finish();
    if (AutoCodeOn) {
        if (iBarcodeField > 0) {
            txtSet(iBarcodeField).Enabled = false;
            txtSet(iBarcodeField).Locked = true;
        }
        if (value.startsWith(u'=')) {
            AutoCodeFormula = value.trimmed();
            return;
        }
        const int c1 = int(value.indexOf(u','));
        const int c2 = c1 < 0 ? -1 : int(value.indexOf(u',', c1 + 1));
        const int c3 = c2 < 0 ? -1 : int(value.indexOf(u',', c2 + 1));
        iBarcodeLen = int(wholeNumber(c1 < 0 ? value : value.left(c1)));
        if (c2 >= 0)
            lBarcodeStart = qint32(wholeNumber(value.mid(c1 + 1, c2 - c1 - 1)));
        if (c3 >= 0) {
            sBarcodePrefix = value.mid(c2 + 1, c3 - c2 - 1);
            sBarcodeSuffix = value.mid(c3 + 1);
        }
    }
    if (m_app.session.UniqueBarcode) {
        DbQuery& u = db.reusedQuery(QStringLiteral("SELECT ConfEnabled FROM _Config WHERE ConfID = ?"), {116});
        bOutwardWithoutBCN = u.next() && u.value(0).toInt() != 0;
        u.finish();
    }
}

QString FrmSetup::GetAutoItemCode(const Db& db, const QString& formula, qint32 groupId, qint32 categoryId,
                                  qint32 saleAccount)
{
    QString f = formula;
    f.remove(u'=');
    if (!f.contains(u'>'))
        return {};
    QStringList tokens = f.split(u'>');
    tokens.removeLast();  // the text after the last ">"
    const auto codeOf = [&db](const QString& sql, qint32 key) {
        DbQuery& q = db.reusedQuery(sql, {key});
        const QString code = q.next() ? q.text(0) : QString();
        q.finish();
        return code;
    };
    QString result;
    enum class Seen { None, Group, Category } seen = Seen::None;
    for (QString token : tokens) {
        token.remove(u'<');
        if (token == u"ItemCode") {
            result += txtSet(1).Text.trimmed();
        } else if (token == u"ddmmyyyy") {
            result += QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
        } else if (token == u"GrID") {
            if (groupId < 1)
                return {};
            result += codeOf(QStringLiteral("SELECT SzRange FROM Reference WHERE Ref_ID = ?"), groupId);
            if (seen == Seen::None)
                seen = Seen::Group;
        } else if (token == u"CatID") {
            if (categoryId <= 0)
                return {};
            result += codeOf(QStringLiteral("SELECT SzRange FROM Reference WHERE Ref_ID = ?"), categoryId);
            seen = Seen::Category;
        } else if (token == u"SalAcct") {
            if (saleAccount < 1)
                return {};
            result += codeOf(QStringLiteral("SELECT ClientCode FROM AccountsDetail WHERE Acct_Code = ?"), saleAccount);
        } else if (token == u"VSN3") {
            if (saleAccount < 1)
                continue;
            QString sql = QStringLiteral("SELECT MAX(TariffID) FROM Items WHERE SalAcct = ?");
            QVariantList params{saleAccount};
            if (seen == Seen::Category) {
                sql += QStringLiteral(" AND CatID = ?");
                params << categoryId;
            } else if (seen == Seen::Group) {
                sql += QStringLiteral(" AND GrID = ?");
                params << groupId;
            }
            const qint64 serial = db.scalar(sql, params).toLongLong() + 1;
            result += QString::number(serial).rightJustified(3, u'0');
        }
    }
    return result;
}

QString FrmSetup::GetNextBarcodeNo(qint64 previous)
{
    qint64 base = previous;
    if (previous <= 0)
        base = m_app.session.CompanyConnection.scalar(QStringLiteral("SELECT MAX(BarcodeNo) FROM Items")).toLongLong();
    const qint64 next = base >= lBarcodeStart ? base + 1 : lBarcodeStart;
    QString digits = QString::number(next);
    if (iBarcodeLen > 1)
        digits = digits.rightJustified(iBarcodeLen, u'0');
    return sBarcodePrefix + digits + sBarcodeSuffix;
}

qint64 FrmSetup::AllocateBarcodeNo(const Db& db, qint64 offered, qint32 itemId)
{
    if (!db.inTransaction())
        throw DbError(QString(), QStringLiteral("A barcode number is taken only inside the item's save."));
    // A number another save holds already is refused by the key of BarcodeNos; the next one
    // is tried then, past whatever that save took.
    for (int attempt = 0;; ++attempt) {
        const qint64 highest = db.scalar(QStringLiteral("SELECT MAX(n) FROM (SELECT MAX(BarcodeNo) AS n FROM Items "
                                                        "UNION ALL SELECT MAX(BarcodeNo) FROM BarcodeNos) m"))
                                   .toLongLong();
        qint64 number = highest >= lBarcodeStart ? highest + 1 : lBarcodeStart;
        if (offered > highest && offered >= lBarcodeStart)
            number = offered;
        DbTransaction take(db);
        try {
            db.exec(QStringLiteral("INSERT INTO BarcodeNos (BarcodeNo, ItemID) VALUES (?, ?)"), {number, itemId});
            take.commit();
            return number;
        } catch (const DbError&) {
            take.rollback();
            if (attempt >= 20)
                throw;
        }
    }
}
