#include "common/InvoiceCsv.h"
#include "core/Session.h"
#include "database/clsDBMS.h"
#include "platform/Currency.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

using namespace Modulemetro;

// The comma-separated copy of an invoice's item lines, read from a company database of
// either engine.
class TestInvoiceCsv : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void columnsFollowTheSwitches_data();
    void columnsFollowTheSwitches();
    void linesAreWrittenExactly();
    void voucherWithoutLinesLeavesTheFileAlone_data();
    void voucherWithoutLinesLeavesTheFileAlone();
    void amountTooLargeFailsWithoutAFile();

private:
    qint32 addVoucher(const QString& number, bool withParticulars);
    void addLine(qint32 voucher, int isn, qint64 item, double qty, const QString& amount, const QString& net);
    QByteArray fileBytes(const QString& path) const;

    std::unique_ptr<TestDatabase> m_test;
    QTemporaryDir m_dir;
    Session m_session;
    qint64 m_tea = 0;
    qint64 m_rice = 0;
    qint32 m_invoice = 0;
};

qint32 TestInvoiceCsv::addVoucher(const QString& number, bool withParticulars)
{
    const Db& db = m_test->db();
    db.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, MVouch_Num, UVNo) VALUES (1, ?, ?, ?)"),
            {QDateTime(QDate(2035, 3, 31), QTime(10, 30)), number, number});
    const qint32 key = db.scalar(QStringLiteral("SELECT Intr_Link FROM Vouchers WHERE UVNo = ?"), {number}).toInt();
    if (withParticulars)
        db.exec(QStringLiteral("INSERT INTO InvoiceForm (Intr_Link, BName) VALUES (?, ?)"), {key, QStringLiteral("Mehta, Rao & Co")});
    return key;
}

void TestInvoiceCsv::addLine(qint32 voucher, int isn, qint64 item, double qty, const QString& amount, const QString& net)
{
    m_test->db().exec(
        QStringLiteral("INSERT INTO LedgerInv (Intr_Link, LedISN, ItemID, Particular, Qty, Rate, Amount, ActAmount, "
                       "LIF1, SGSTRate, CGSTRate, SGSTAmt, CGSTAmt, IGSTAmt, HSN, MRP) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {voucher, isn, item, QStringLiteral("line %1").arg(isn), qty, QStringLiteral("120.125"),
         Currency::parse(amount)->toVariant(), Currency::parse(net)->toVariant(), QStringLiteral("10%"), 2.5, 2.5,
         -6.76, -6.76, 0.0, 902, 150.0});
}

void TestInvoiceCsv::initTestCase()
{
    m_test = std::make_unique<TestDatabase>();
    ScriptedUi ui;
    clsDBMS dbms(ui);
    dbms.setCountryCodeFetch([] { return QByteArray(); });
    QVERIFY(dbms.Check_DB_Updates(m_test->db()));
    const Db& db = m_test->db();
    db.exec(QStringLiteral("INSERT INTO LookupQel (LupCode, LupSource) VALUES ('COLOR', 'Red')"));
    const qint64 red = db.scalar(QStringLiteral("SELECT LookupID FROM LookupQel WHERE LupSource = 'Red'")).toLongLong();
    db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField) VALUES ('Stock Groups', 'Beverages', 'x1')"));
    const qint64 group = db.scalar(QStringLiteral("SELECT Ref_ID FROM Reference WHERE UniField = 'x1'")).toLongLong();
    db.exec(QStringLiteral("INSERT INTO Items (ItemCode, Items, Article, ColorID, ItemSz, BarCode, GrID) "
                           "VALUES ('T01', 'Green \"Tea\"', 'GT', ?, '250g', '8901234567890', ?)"),
            {red, group});
    db.exec(QStringLiteral("INSERT INTO Items (ItemCode, Items, BarCode) VALUES ('R01', 'Rice', '')"));
    m_tea = db.scalar(QStringLiteral("SELECT ItemID FROM Items WHERE ItemCode = 'T01'")).toLongLong();
    m_rice = db.scalar(QStringLiteral("SELECT ItemID FROM Items WHERE ItemCode = 'R01'")).toLongLong();

    m_invoice = addVoucher(QStringLiteral("S/1, \"A\""), true);
    addLine(m_invoice, 2, m_rice, 4, QStringLiteral("-400"), QStringLiteral("-360"));
    addLine(m_invoice, 1, m_tea, -2.5, QStringLiteral("-300.305"), QStringLiteral("-270.5"));
    addLine(m_invoice, 3, 0, 0, QStringLiteral("-10"), QStringLiteral("-10"));  // a bill sundry: no item
}

QByteArray TestInvoiceCsv::fileBytes(const QString& path) const
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestInvoiceCsv::columnsFollowTheSwitches_data()
{
    QTest::addColumn<bool>("useArticle");
    QTest::addColumn<bool>("useStockGroups");
    QTest::addColumn<int>("columns");
    QTest::newRow("neither") << false << false << 19;
    QTest::newRow("article, colour, size") << true << false << 22;
    QTest::newRow("stock group") << false << true << 20;
    QTest::newRow("both") << true << true << 23;
}

void TestInvoiceCsv::columnsFollowTheSwitches()
{
    QFETCH(bool, useArticle);
    QFETCH(bool, useStockGroups);
    QFETCH(int, columns);
    m_session.UseArticle = useArticle;
    m_session.UseStockGroups = useStockGroups;
    const QString path = m_dir.filePath(QStringLiteral("columns.csv"));
    QVERIFY(ExportInvoiceCSV(m_session, m_test->db(), path, m_invoice));
    const QList<QByteArray> lines = fileBytes(path).split('\n');
    QCOMPARE(lines.size(), 4);  // header, two item lines, nothing after the last line end
    QCOMPARE(lines[0].count("\",") , columns);  // every header closed by a comma
    QVERIFY(lines[0].endsWith(",\r"));
    QVERIFY(!lines[1].endsWith(",\r"));
}

void TestInvoiceCsv::linesAreWrittenExactly()
{
    m_session.UseArticle = true;
    m_session.UseStockGroups = true;
    const QString path = m_dir.filePath(QStringLiteral("PTFile.csv"));
    QVERIFY(ExportInvoiceCSV(m_session, m_test->db(), path, m_invoice));
    const QByteArray expected =
        "\xEF\xBB\xBF"
        R"("Bill_No","Bill_Date","Party_Name","ItemCode","Item_Name","Particular","Article","Colour","Size","BarCode",)"
        R"("Stock_Group","HSN_Code","Quantity","MRP","Rate","Gross_Amount","Discount%","SGST%","CGST/IGST%",)"
        R"("SGST_Amount","CGST_Amount","IGST_Amount","Net_Amount",)" "\r\n"
        R"("S/1, ""A""","31/03/2035","Mehta, Rao & Co","T01","Green ""Tea""","line 1","GT","Red","250g",)"
        R"("8901234567890","Beverages","902","2.5","150","120.125","300.31","10%","2.5","2.5","6.76","6.76","0","270.50")"
        "\r\n"
        R"("S/1, ""A""","31/03/2035","Mehta, Rao & Co","R01","Rice","line 2","","","","","","902","4","150",)"
        R"("120.125","400.00","10%","2.5","2.5","6.76","6.76","0","360.00")" "\r\n";
    QCOMPARE(fileBytes(path), expected);
}

void TestInvoiceCsv::voucherWithoutLinesLeavesTheFileAlone_data()
{
    QTest::addColumn<bool>("withParticulars");
    QTest::newRow("no item lines") << true;
    QTest::newRow("no invoice particulars") << false;
}

void TestInvoiceCsv::voucherWithoutLinesLeavesTheFileAlone()
{
    QFETCH(bool, withParticulars);
    const qint32 key = addVoucher(QStringLiteral("S/%1").arg(withParticulars ? 2 : 3), withParticulars);
    if (!withParticulars)
        addLine(key, 1, m_tea, -1, QStringLiteral("-1"), QStringLiteral("-1"));
    const QString path = m_dir.filePath(QStringLiteral("kept.csv"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("earlier copy");
    f.close();
    QVERIFY(!ExportInvoiceCSV(m_session, m_test->db(), path, key));
    QCOMPARE(fileBytes(path), QByteArray("earlier copy"));
}

void TestInvoiceCsv::amountTooLargeFailsWithoutAFile()
{
    const qint32 key = addVoucher(QStringLiteral("S/4"), true);
    addLine(key, 1, m_tea, -1, QStringLiteral("-99999999.995"), QStringLiteral("-1"));
    const QString path = m_dir.filePath(QStringLiteral("large.csv"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ExportInvoiceCSV(m_session, m_test->db(), path, key));
    QVERIFY(!QFile::exists(path));
}

VELTO_DB_TEST_MAIN(TestInvoiceCsv)
#include "tst_invoicecsv.moc"
