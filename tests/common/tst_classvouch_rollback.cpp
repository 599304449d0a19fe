#include "BillInvariants.h"
#include "common/ClassVouch.h"
#include "platform/DbTransaction.h"
#include "platform/Grid.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "support/BooksInvariants.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"

#include <QSqlRecord>

// A saved voucher saved again runs the log, the removal of its old detail and every writer
// on one transaction: a writer that fails must leave the database exactly as it was.
class TestClassVouchRollback : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failingWriterLeavesNothing_data();
    void failingWriterLeavesNothing();

private:
    const Db& db() const { return m_f->db(); }
    std::unique_ptr<CompanyFixture> m_f;
};

namespace {

const QDate kDay(2024, 4, 1);

// Every row of the tables a voucher save touches, as text, in a stable order.
QStringList snapshot(const Db& db)
{
    QStringList rows;
    for (const QString& table : {QStringLiteral("Vouchers"), QStringLiteral("Ledger"), QStringLiteral("Accounts"),
                                 QStringLiteral("BillbyBill"), QStringLiteral("LedgerSub"),
                                 QStringLiteral("InvoiceDetail"), QStringLiteral("LogVouchers"),
                                 QStringLiteral("AddCols"), QStringLiteral("AddFields")}) {
        DbQuery q = db.query(QStringLiteral("SELECT * FROM %1").arg(table));
        QStringList tableRows;
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < q.columnCount(); ++c)
                cells << q.text(c);
            tableRows << table + QLatin1Char(':') + cells.join(u'|');
        }
        tableRows.sort();
        rows += tableRows;
    }
    return rows;
}

struct Allocation {
    Allocation(const QString& days, qint64 rowData)
    {
        grid.setCols(5);
        grid.setRows(1);
        grid.AddItem(QStringList{QStringLiteral("New Ref"), QStringLiteral("P1"), days, QStringLiteral("1000"),
                                 QStringLiteral("Cr")}
                         .join(u'\t'));
        grid.setRowData(1, rowData);
        grid.AddItem(QString());
        links.AddItem(QStringLiteral("0"));
        links.AddItem(QString());
        links.AddItem(QString());
    }
    Grid grid;
    ListBox links;
};

} // namespace

void TestClassVouchRollback::init()
{
    m_f = std::make_unique<CompanyFixture>();
    QVERIFY(m_f->ready());
}

void TestClassVouchRollback::cleanup()
{
    m_f.reset();
}

void TestClassVouchRollback::failingWriterLeavesNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("no fault: the save goes through") << "";
    QTest::newRow("bill references: credit days out of range") << "bills";
    QTest::newRow("column values: a column with no storage") << "columns";
    QTest::newRow("field values: a field with no storage") << "fields";
    QTest::newRow("field values: a field without its box") << "box";
}

void TestClassVouchRollback::failingWriterLeavesNothing()
{
    QFETCH(QString, fault);
    CompanyFixture& f = *m_f;
    const int link = f.post({CompanyFixture::kPurchaseFamily, QStringLiteral("7"), kDay, {{f.tea, 10, Currency::fromInteger(1000)}}});
    const qint32 defCode = CompanyFixture::kPurchaseFamily;
    db().exec(QStringLiteral("INSERT INTO AddCols (CCaption, CSNo, CRefNo, DefCode) VALUES ('Colour', 1, 2, ?)"), {defCode});
    db().exec(QStringLiteral("INSERT INTO AddFields (FCaption, SNo, RefNo, DefCode) VALUES ('Vehicle', 1, 3, ?)"), {defCode});

    Grid items;
    items.setCols(4);
    items.setRows(3);
    items.setTextMatrix(1, 3, QStringLiteral("Red"));
    TextBox vehicle;
    vehicle.Text = QStringLiteral("MH-12");
    const ClassVouch::DetailBoxes boxes{{&vehicle}, nullptr};
    const qint32 ledId = db().scalar(QStringLiteral("SELECT MIN(LedgerID) FROM Ledger WHERE Intr_Link = ?"), {link}).toInt();

    // The voucher as first saved: a bill on the party, settled in part by a receipt.
    {
        DbTransaction t(db());
        Allocation a(QStringLiteral("30"), 0);
        ClassVouch::SaveBillByBill(db(), a.grid, a.links, {f.party, link, kDay, defCode, QStringLiteral("7"), false, {}, {}});
        ClassVouch::SaveColsDetail(db(), items, {link, 1, 3, f.tea, defCode, ledId});
        ClassVouch::SaveFieldsDetail(db(), boxes, link, defCode, QString());
        t.commit();
    }
    const qint32 bill = db().scalar(QStringLiteral("SELECT ByBID FROM BillbyBill WHERE Intr_Link = ?"), {link}).toInt();
    {
        DbTransaction t(db());
        Grid receipt;
        receipt.setCols(5);
        receipt.setRows(1);
        receipt.AddItem(QStringList{QStringLiteral("Agst Ref"), QStringLiteral("P1"), QString(), QStringLiteral("400"),
                                    QStringLiteral("Dr")}
                            .join(u'\t'));
        ListBox receiptLinks;
        receiptLinks.AddItem(QStringLiteral("0"));
        receiptLinks.AddItem(QString::number(bill));
        ClassVouch::SaveBillByBill(db(), receipt, receiptLinks, {f.party, 900, kDay, 2, QStringLiteral("R1"), false, {}, {}});
        t.commit();
    }
    VERIFY_BILLS(db());
    const QStringList before = snapshot(db());

    // Saved again: log, old detail out, everything written afresh, with one writer failing.
    bool failed = false;
    try {
        DbTransaction t(db());
        ClassVouch::SaveLogFile(db(), {link, QString(), QStringLiteral("EDT"), QStringLiteral("RAVI")});
        ClassVouch::DelVouchDet(db(), link);
        if (fault == u"columns")
            db().exec(QStringLiteral("INSERT INTO AddCols (CCaption, CSNo, CRefNo, DefCode) VALUES ('Size', 2, 25, ?)"), {defCode});
        if (fault == u"fields")
            db().exec(QStringLiteral("INSERT INTO AddFields (FCaption, SNo, RefNo, DefCode) VALUES ('Seal', 1, 41, ?)"), {defCode});
        if (fault == u"box")
            db().exec(QStringLiteral("INSERT INTO AddFields (FCaption, SNo, RefNo, DefCode) VALUES ('Seal', 2, 4, ?)"), {defCode});
        Allocation a(fault == u"bills" ? QStringLiteral("40000") : QStringLiteral("45"), bill);
        a.grid.setTextMatrix(1, 3, QStringLiteral("1200"));
        ClassVouch::SaveBillByBill(db(), a.grid, a.links, {f.party, link, kDay, defCode, QStringLiteral("7"), false, {}, {}});
        ClassVouch::SaveColsDetail(db(), items, {link, 1, 3, f.tea, defCode, ledId});
        ClassVouch::SaveFieldsDetail(db(), boxes, link, defCode, QStringLiteral("Terms"));
        t.commit();
    } catch (const DbError&) {
        failed = true;
    }

    QCOMPARE(failed, !fault.isEmpty());
    VERIFY_BILLS(db());
    VERIFY_BOOKS(db());
    const QStringList after = snapshot(db());
    if (fault.isEmpty()) {
        QVERIFY(after != before);
        QCOMPARE(db().scalar(QStringLiteral("SELECT Balance FROM BillbyBill WHERE ByBID = ?"), {bill}).toString().toDouble(), -800.0);
    } else {
        QCOMPARE(after, before);
    }
}

VELTO_DB_TEST_MAIN(TestClassVouchRollback)
#include "tst_classvouch_rollback.moc"
