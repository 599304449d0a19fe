#include "common/ClassVouch.h"

#include "common/CatalogueNames.h"
#include "platform/Db.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"

#include <QSqlRecord>

namespace {

// A voucher type's additional columns or fields: (serial, storage column number).
using Slots = QList<QPair<int, int>>;

Slots typeSlots(const Db& db, const QString& sql, qint32 defCode)
{
    Slots found;
    DbQuery& q = db.reusedQuery(sql, {defCode});
    while (q.next())
        found.append({q.value(0).toInt(), q.value(1).toInt()});
    q.finish();
    return found;
}

Slots columnSlots(const Db& db, qint32 defCode)
{
    return typeSlots(db, QStringLiteral("SELECT CSNo, CRefNo FROM AddCols WHERE DefCode = ? ORDER BY CSNo"), defCode);
}

Slots fieldSlots(const Db& db, qint32 defCode)
{
    return typeSlots(db, QStringLiteral("SELECT SNo, RefNo FROM AddFields WHERE DefCode = ? ORDER BY SNo"), defCode);
}

// LedgerSub keeps twenty value columns; a column number outside them names nothing.
QString ledgerSubColumn(int refNo)
{
    if (refNo < 1 || refNo > 20)
        throw DbError(QStringLiteral("-1"), QStringLiteral("LedgerSub has no column Col%1.").arg(refNo),
                      DbError::Kind::BadIdentifier);
    return QStringLiteral("Col%1").arg(refNo);
}

// F1 to F40, and only those the voucher detail table really has.
QString invoiceDetailColumn(const Db& db, int refNo)
{
    if (refNo < 1 || refNo > 40)
        throw DbError(QStringLiteral("-1"), QStringLiteral("InvoiceDetail has no column F%1.").arg(refNo),
                      DbError::Kind::BadIdentifier);
    return Modulemetro::CheckedColumn(db, QStringLiteral("InvoiceDetail"), QStringLiteral("F%1").arg(refNo));
}

// Stored as text, never NULL: an empty box or cell is an empty value.
QString text(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

TextBox* box(const ClassVouch::DetailBoxes& frm, int index)
{
    return index >= 0 && index < int(frm.TxtInvoice.size()) ? frm.TxtInvoice[std::size_t(index)] : nullptr;
}

// The columns of a scratch table in their order, and where its data begins.
struct PrintTable {
    QString name;
    QStringList columns;
    int first = 0;  // 1 when the first column is HID, which is left alone
};

PrintTable printTable(const Db& local, const QString& table)
{
    PrintTable t;
    t.name = Modulemetro::CheckedTable(local, table);
    // The columns in their order, as a query reports them on either engine.
    const QSqlRecord record = local.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(t.name)).record();
    for (int i = 0; i < record.count(); ++i)
        t.columns << local.dialect().quoteIdentifier(record.fieldName(i));
    t.first = record.count() > 0 && record.fieldName(0).compare(QStringLiteral("HID"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    return t;
}

} // namespace

void ClassVouch::SaveColsDetail(const Db& lCon, const Grid& CMSF, const ColsDetailLine& line)
{
    QStringList columns{QStringLiteral("SubLedID"), QStringLiteral("Intr_Link"), QStringLiteral("LedSsn"),
                        QStringLiteral("ItemID")};
    QVariantList values{line.LedID, line.IntrLink, line.Row, line.ItemID};
    for (const auto& [serial, refNo] : columnSlots(lCon, line.DefCode)) {
        columns << ledgerSubColumn(refNo);
        // Stored as it always was: an apostrophe becomes a space, other spaces stay.
        values << text(CMSF.TextMatrix(line.Row, serial + line.FixCols - 1).replace(u'\'', u' '));
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    lCon.reusedQuery(QStringLiteral("INSERT INTO LedgerSub (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u',')),
                     values);
}

void ClassVouch::SaveFieldsDetail(const Db& lCon, const DetailBoxes& frm, qint32 intrLink, qint32 lDefCode,
                                  const QString& sTnc)
{
    const Slots fields = fieldSlots(lCon, lDefCode);
    if (fields.isEmpty() && sTnc.isEmpty())
        return;

    QStringList columns;
    QVariantList values;
    for (const auto& [serial, refNo] : fields) {
        const TextBox* b = box(frm, serial - 1);
        if (!b)
            throw DbError(QStringLiteral("-1"), QStringLiteral("The window has no field box %1.").arg(serial - 1));
        const QString value = text(b->Text.trimmed().remove(u'\''));
        const QString column = invoiceDetailColumn(lCon, refNo);
        const qsizetype at = columns.indexOf(column);
        if (at >= 0) {
            values[at] = value;
        } else {
            columns << column;
            values << value;
        }
    }
    // The terms go last and always: a field stored in F31 gives way to them.
    const QString terms = invoiceDetailColumn(lCon, 31);
    const qsizetype at = columns.indexOf(terms);
    if (at >= 0) {
        values[at] = text(sTnc);
    } else {
        columns << terms;
        values << text(sTnc);
    }

    if (lCon.exists(QStringLiteral("SELECT 1 FROM InvoiceDetail WHERE Intr_Link = ?"), {intrLink})) {
        QStringList sets;
        for (const QString& c : columns)
            sets << c + QStringLiteral(" = ?");
        lCon.exec(QStringLiteral("UPDATE InvoiceDetail SET %1 WHERE Intr_Link = ?").arg(sets.join(QStringLiteral(", "))),
                  values << intrLink);
    } else {
        QStringList marks{QStringLiteral("?")};
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        lCon.exec(QStringLiteral("INSERT INTO InvoiceDetail (Intr_Link, %1) VALUES (%2)")
                      .arg(columns.join(QStringLiteral(", ")), marks.join(u',')),
                  QVariantList{intrLink} + values);
    }
}

void ClassVouch::DisplayColsDetail(const Db& lCon, Grid& CMSF, qint32 intrLink, int iFixCols, qint32 lDefCode,
                                   int iHSN, int iCSalExe, int iMRP, int iMRPVal)
{
    try {
        const Slots cols = columnSlots(lCon, lDefCode);
        if (cols.isEmpty())
            return;
        QStringList names;
        for (const auto& slot : cols)
            names << ledgerSubColumn(slot.second);
        DbQuery q = lCon.query(QStringLiteral("SELECT %1 FROM LedgerSub WHERE Intr_Link = ? ORDER BY LedSsn, SubLedID")
                                   .arg(names.join(u',')),
                               {intrLink});
        // Lines fill grid rows 1, 2, 3... in their stored order, whatever gaps LedSsn has.
        for (int row = 1; q.next(); ++row) {
            if (row >= CMSF.Rows())
                break;
            for (int i = 0; i < names.size(); ++i) {
                const int col = iFixCols + i;
                if (iHSN >= 1 && (col == iHSN || col == iCSalExe || col == iMRP || col == iMRPVal))
                    continue;
                if (!q.isNull(i))
                    CMSF.setTextMatrix(row, col, q.text(i));
            }
        }
    } catch (const DbError&) {
        // What cannot be read is not shown; the voucher still opens.
    }
}

void ClassVouch::DisplayFieldsDetail(const Db& lCon, const DetailBoxes& frm, qint32 intrLink, qint32 lDefCode, bool bTnC)
{
    try {
        const Slots fields = fieldSlots(lCon, lDefCode);
        DbQuery q = lCon.query(QStringLiteral("SELECT * FROM InvoiceDetail WHERE Intr_Link = ?"), {intrLink});
        if (q.next()) {
            const QSqlRecord record = q.record();
            for (const auto& [serial, refNo] : fields) {
                TextBox* b = box(frm, serial - 1);
                if (!b)
                    continue;
                b->Text.clear();
                const int at = record.indexOf(QStringLiteral("F%1").arg(refNo));
                if (at >= 0 && !q.isNull(at))
                    b->Text = q.text(at);
            }
            const int terms = record.indexOf(QStringLiteral("F31"));
            if (bTnC && frm.txtTnC && terms >= 0 && !q.isNull(terms))
                frm.txtTnC->Text = q.text(terms);
        }
    } catch (const DbError&) {
        // The boxes keep what they showed.
    }
    // A loaded voucher's fields are read-only until the operator chooses Edit.
    InvoiceDetailEnableDisable(false, frm);
}

void ClassVouch::InvoiceDetailEnableDisable(bool TF, const DetailBoxes& frm)
{
    for (TextBox* b : frm.TxtInvoice) {
        if (b)
            b->Enabled = TF;
    }
}

void ClassVouch::RefreshDetail(const DetailBoxes& frm)
{
    for (TextBox* b : frm.TxtInvoice) {
        if (b)
            b->Text.clear();
    }
}

void ClassVouch::PrintDataColField(const Db& localCon, const DetailBoxes& frm, const Grid& MSFvjournal, int iFixCols,
                                   int iLastRow)
{
    const PrintTable fields = printTable(localCon, QStringLiteral("FieldsRep"));
    if (fields.first + int(frm.TxtInvoice.size()) > fields.columns.size())
        throw DbError(QStringLiteral("-1"), QStringLiteral("The print table FieldsRep has too few columns."));
    QStringList sets;
    QVariantList values;
    for (int c = fields.first; c < fields.columns.size(); ++c) {
        const TextBox* b = box(frm, c - fields.first);
        sets << fields.columns[c] + QStringLiteral(" = ?");
        values << text(b ? b->Text : QString());
    }
    if (localCon.exec(QStringLiteral("UPDATE %1 SET %2").arg(fields.name, sets.join(QStringLiteral(", "))), values) == 0)
        throw DbError(QStringLiteral("-1"), QStringLiteral("The print table FieldsRep has no row to write."));

    if (MSFvjournal.Cols() <= iFixCols)
        return;
    const PrintTable cols = printTable(localCon, QStringLiteral("ColsRep"));
    const int extra = MSFvjournal.Cols() - iFixCols;
    if (cols.first + 1 + extra > cols.columns.size())
        throw DbError(QStringLiteral("-1"), QStringLiteral("The print table ColsRep has too few columns."));
    localCon.exec(QStringLiteral("DELETE FROM %1").arg(cols.name));
    const int lines = iLastRow <= 0 || iLastRow > MSFvjournal.Rows() - 2 ? MSFvjournal.Rows() - 2 : iLastRow;
    const QStringList target = cols.columns.mid(cols.first, 1 + extra);
    QStringList marks;
    for (qsizetype i = 0; i < target.size(); ++i)
        marks << QStringLiteral("?");
    const QString insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(cols.name, target.join(u','), marks.join(u','));
    for (int r = 1; r <= lines; ++r) {
        QVariantList row{r};
        for (int c = iFixCols; c < MSFvjournal.Cols(); ++c)
            row << text(MSFvjournal.TextMatrix(r, c));
        localCon.reusedQuery(insert, row);
    }
}
