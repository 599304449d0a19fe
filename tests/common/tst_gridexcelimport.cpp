#include "common/GridExcelImport.h"
#include "platform/Grid.h"
#include "platform/XlsxWriter.h"
#include "support/ScriptedUi.h"
#include "support/TestLibreOffice.h"
#include "support/TestMain.h"
#include "support/TestWorkbook.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Modulemetro;
using namespace TestWorkbook;

// Excel sheets loaded into grids: where the header is found, which rows come in, the header
// check, and files that cannot be loaded.
class TestGridExcelImport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void rowsBelowTheHeader_data();
    void rowsBelowTheHeader();
    void headersMustMatchTheCaptions_data();
    void headersMustMatchTheCaptions();
    void unreadableFileLeavesTheGridAsItWas_data();
    void unreadableFileLeavesTheGridAsItWas();
    void readsExcel97Workbooks();
    void readsTextsAnotherProgramEscaped();

private:
    QString book(const Rows& rows);
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedUi m_ui;
    QObject m_owner;
    int m_books = 0;
};

void TestGridExcelImport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_ui.clear();
}

// A workbook whose first sheet holds the rows, from A1; "#12.5" is the number 12.5 and
// "@2024-04-05" a date.
QString TestGridExcelImport::book(const Rows& rows)
{
    const QString path = m_dir->filePath(QStringLiteral("book%1.xlsx").arg(++m_books));
    XlsxWriter w(path);
    const int s = w.addSheet();
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const QString& t = rows[r][c];
            if (t.startsWith(u'#'))
                w.writeNumber(s, r, c, t.mid(1).toDouble());
            else if (t.startsWith(u'@'))
                w.writeDate(s, r, c, QDate::fromString(t.mid(1), Qt::ISODate));
            else if (!t.isEmpty())
                w.writeText(s, r, c, t);
        }
    }
    QString error;
    return w.save(error) ? path : QString();
}

void TestGridExcelImport::rowsBelowTheHeader_data()
{
    QTest::addColumn<Rows>("sheet");
    QTest::addColumn<Rows>("grid");
    const Rows five(5, QStringList{"", "note"});
    const Rows six(6, QStringList{"", "note"});
    QTest::newRow("header in row 4, values as shown")
        << Rows{{}, {"", "stray"}, {"   "}, {"Item", "Rate", "Since"}, {"Tea", "#12.5", "@2024-04-05"}, {"Rice", "#40", ""}}
        << Rows{{"Item", "Rate", "Since"}, {"Tea", "12.5", "05/04/2024"}, {"Rice", "40", ""}, {"", "", ""}};
    QTest::newRow("header ends at its first blank")
        << Rows{{"Item", "Rate", " ", "Unit"}, {"Tea", "#5", "x", "kg"}}
        << Rows{{"Item", "Rate"}, {"Tea", "5"}, {"", ""}};
    QTest::newRow("five empty rows are passed over")
        << Rows{{"Item", "Qty"}, {"Tea", "#1"}} + five + Rows{{"Rice", "#2"}}
        << Rows{{"Item", "Qty"}, {"Tea", "1"}, {"Rice", "2"}, {"", ""}};
    QTest::newRow("the sixth ends the data")
        << Rows{{"Item", "Qty"}, {"Tea", "#1"}} + six + Rows{{"Rice", "#2"}}
        << Rows{{"Item", "Qty"}, {"Tea", "1"}, {"", ""}};
    QTest::newRow("a blank in column A counts as data")
        << Rows{{"Item", "Qty"}, {" ", "#1"}} << Rows{{"Item", "Qty"}, {" ", "1"}, {"", ""}};
    QTest::newRow("header only") << Rows{{"Item"}} << Rows{{"Item"}, {""}};
    QTest::newRow("control characters and escape look-alikes as typed")
        << Rows{{"Item", "Note"}, {"A\u0001\u001FB", "a\rb"}, {"lit _x0041_", "_x005F_"}}
        << Rows{{"Item", "Note"}, {"A\u0001\u001FB", "a\rb"}, {"lit _x0041_", "_x005F_"}, {"", ""}};
}

void TestGridExcelImport::rowsBelowTheHeader()
{
    QFETCH(Rows, sheet);
    QFETCH(Rows, grid);
    Grid* g = gridOf(&m_owner, {{"a", "b", "c", "d", "e"}, {"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "0"}});
    QVERIFY(MSF_ImportExcel(m_ui, *g, book(sheet), false));
    QCOMPARE(textsOf(*g), grid);
    QCOMPARE(m_ui.shown().size(), 0);
}

void TestGridExcelImport::headersMustMatchTheCaptions_data()
{
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same but for letter case") << QStringList{"ITEM", "rate"} << true;
    QTest::newRow("sheet header with a trailing blank") << QStringList{"Item ", "Rate"} << false;
    QTest::newRow("fewer headers than captions") << QStringList{"Item"} << false;
    QTest::newRow("more headers than captions") << QStringList{"Item", "Rate", "Unit"} << true;
}

void TestGridExcelImport::headersMustMatchTheCaptions()
{
    QFETCH(QStringList, headers);
    QFETCH(bool, accepted);
    const Rows before{{"Item", "Rate"}, {"Sugar", "38"}, {"", ""}};
    Grid* g = gridOf(&m_owner, before);
    QStringList data{"Tea", "#5", "kg"};
    const QString path = book({headers, data.mid(0, headers.size())});
    QCOMPARE(MSF_ImportExcel(m_ui, *g, path, true), accepted);
    if (accepted) {
        QCOMPARE(textsOf(*g), (Rows{{"Item", "Rate"}, {"Tea", "5"}, {"", ""}}));
        QCOMPARE(m_ui.shown().size(), 0);
    } else {
        QCOMPARE(textsOf(*g), before);
        QCOMPARE(m_ui.messages(), QStringList{"Invalid Excel File!"});
        QCOMPARE(m_ui.shown().first().icon, Ui::Icon::Information);
    }
}

void TestGridExcelImport::unreadableFileLeavesTheGridAsItWas_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("first five rows empty in column A") << "empty" << "Empty File!";
    QTest::newRow("text file named .xlsx") << "text" << "Cannot read the Excel file!\n";
    QTest::newRow("workbook cut short") << "truncated" << "Cannot read the Excel file!\n";
    QTest::newRow("no such file") << "missing" << "Cannot read the Excel file!\n";
}

void TestGridExcelImport::unreadableFileLeavesTheGridAsItWas()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QString path;
    if (kind == u"empty") {
        path = book({{}, {"", "x"}, {}, {}, {}, {"Item"}});
    } else if (kind == u"missing") {
        path = m_dir->filePath(QStringLiteral("missing.xlsx"));
    } else {
        const QString good = book({{"Item"}, {"Tea"}});
        QFile f(good);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        f.close();
        path = m_dir->filePath(QStringLiteral("bad.xlsx"));
        QFile bad(path);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(kind == u"text" ? QByteArray("Item,Rate\r\nTea,5\r\n") : bytes.left(bytes.size() / 2));
    }
    const Rows before{{"Item", "Rate"}, {"Sugar", "38"}, {"", ""}};
    Grid* g = gridOf(&m_owner, before);
    QVERIFY(!MSF_ImportExcel(m_ui, *g, path, false));
    QCOMPARE(textsOf(*g), before);
    QCOMPARE(m_ui.shown().size(), 1);
    QVERIFY2(m_ui.lastMessage().startsWith(message), qPrintable(m_ui.lastMessage()));
}

void TestGridExcelImport::readsExcel97Workbooks()
{
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    QString error;
    const QString table = TestLibreOffice::convert(book({{"Item", "Rate", "From"}, {"Tea", "#12.5", "@2035-03-31"}}),
                                                   QStringLiteral("xls"), m_dir->path(), error);
    QVERIFY2(!table.isEmpty(), qPrintable(error));
    Grid* g = gridOf(&m_owner, {{"x"}});
    QVERIFY(MSF_ImportExcel(m_ui, *g, table, false));
    QCOMPARE(textsOf(*g), (Rows{{"Item", "Rate", "From"}, {"Tea", "12.5", "31/03/2035"}, {"", "", ""}}));
}

void TestGridExcelImport::readsTextsAnotherProgramEscaped()
{
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    const Rows typed{{"Item", "Note"}, {"A\u0001\u001FB", "a\rb"}, {"lit _x0041_", "_x005F_"}};
    QTemporaryDir out;
    QString error;
    const QString saved = TestLibreOffice::convert(book(typed), QStringLiteral("xlsx"), out.path(), error);
    QVERIFY2(!saved.isEmpty(), qPrintable(error));
    Grid* g = gridOf(&m_owner, {{"x"}});
    QVERIFY(MSF_ImportExcel(m_ui, *g, saved, false));
    QCOMPARE(textsOf(*g), (typed + Rows{{"", ""}}));
}

VELTO_TEST_MAIN(TestGridExcelImport)
#include "tst_gridexcelimport.moc"
