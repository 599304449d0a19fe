#include "common/GridCsv.h"
#include "platform/Csv.h"
#include "platform/Grid.h"
#include "support/ScriptedUi.h"
#include "support/TestLibreOffice.h"
#include "support/TestMain.h"
#include "support/TestWorkbook.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Modulemetro;
using namespace TestWorkbook;

// Grids written to CSV files and CSV files read into grids: what the file holds, that our
// own files come back as they went out, older and foreign files, and files that are no CSV.
class TestGridCsv : public QObject {
    Q_OBJECT

private slots:
    void init();
    void exportWritesVisibleCellsQuoted_data();
    void exportWritesVisibleCellsQuoted();
    void exportOffersToOpen_data();
    void exportOffersToOpen();
    void exportWithEmptyPathDoesNothing();
    void formulaLikeTextsAreMarkedForSpreadsheets_data();
    void formulaLikeTextsAreMarkedForSpreadsheets();
    void spreadsheetShowsTheTextsNotFormulas();
    void gridComesBackAsItWent_data();
    void gridComesBackAsItWent();
    void importReadsOlderAndForeignFiles_data();
    void importReadsOlderAndForeignFiles();
    void badFileLeavesTheGridAsItWas_data();
    void badFileLeavesTheGridAsItWas();

private:
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& path) const;
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedUi m_ui;
    QObject m_owner;
};

void TestGridCsv::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_ui.clear();
}

QString TestGridCsv::writeFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = m_dir->filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QByteArray TestGridCsv::readFile(const QString& path) const
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestGridCsv::exportWritesVisibleCellsQuoted_data()
{
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<bool>("hideAllRows");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray rows = "\"Party\",\"Amount\"\r\n"
                            "\"Mehta, Rao & Co\",\"1,234.50\"\r\n"
                            "\"5\"\" pipe\",\"two\nlines\"\r\n";
    QTest::newRow("no first line") << "" << false << QByteArray("\xEF\xBB\xBF") + rows;
    QTest::newRow("title and period") << "Sale Register    01/04/2024 to 31/03/2025" << false
                                      << QByteArray("\xEF\xBB\xBFSale Register    01/04/2024 to 31/03/2025\r\n") + rows;
    QTest::newRow("first line with a comma is quoted") << "Stock, all godowns" << false
                                                       << QByteArray("\xEF\xBB\xBF\"Stock, all godowns\"\r\n") + rows;
    QTest::newRow("every row hidden") << "Title" << true << QByteArray("\xEF\xBB\xBFTitle\r\n");
    QTest::newRow("every row hidden, no first line") << "" << true << QByteArray("\xEF\xBB\xBF");
}

void TestGridCsv::exportWritesVisibleCellsQuoted()
{
    QFETCH(QString, firstLine);
    QFETCH(bool, hideAllRows);
    QFETCH(QByteArray, bytes);
    Grid* g = gridOf(&m_owner, {{"Party", "hidden", "Amount"},
                                {"Mehta, Rao & Co", "x", "1,234.50"},
                                {"hidden row", "x", ""},
                                {"5\" pipe", "x", "two\nlines"}});
    g->setColWidth(1, 0);
    g->setRowHeight(2, 0);
    if (hideAllRows)
        for (int r = 0; r < g->Rows(); ++r)
            g->setRowHeight(r, 0);
    const QString path = m_dir->filePath(QStringLiteral("out.csv"));
    QVERIFY(MSF_ExportCSV(m_ui, path, *g, firstLine, true));
    QCOMPARE(readFile(path), bytes);
    QCOMPARE(m_ui.shown().size(), 0);
}

void TestGridCsv::exportOffersToOpen_data()
{
    QTest::addColumn<Ui::Answer>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("yes opens") << Ui::Answer::Yes << true;
    QTest::newRow("no leaves it") << Ui::Answer::No << false;
}

void TestGridCsv::exportOffersToOpen()
{
    QFETCH(Ui::Answer, answer);
    QFETCH(bool, opened);
    Grid* g = gridOf(&m_owner, {{"Item"}, {"Tea"}});
    const QString path = m_dir->filePath(QStringLiteral("list.csv"));
    m_ui.answer(answer);
    QVERIFY(MSF_ExportCSV(m_ui, path, *g, {}, false));
    QCOMPARE(m_ui.questions(), QStringList{"Data Saved into CSV file. " + QDir::toNativeSeparators(path)
                                           + "\nDo you want to Open?"});
    QCOMPARE(m_ui.shown().first().icon, Ui::Icon::Question);
    QCOMPARE(m_ui.opened(), opened ? QStringList{path} : QStringList());
    QVERIFY(QFile::exists(path));
}

void TestGridCsv::exportWithEmptyPathDoesNothing()
{
    Grid* g = gridOf(&m_owner, {{"Item"}, {"Tea"}});
    QVERIFY(!MSF_ExportCSV(m_ui, {}, *g, QStringLiteral("Title"), false));
    QCOMPARE(m_ui.shown().size(), 0);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());

    const QString nowhere = m_dir->filePath(QStringLiteral("no/such/folder.csv"));
    QVERIFY(!MSF_ExportCSV(m_ui, nowhere, *g, {}, false));
    QVERIFY(m_ui.lastMessage().startsWith(QStringLiteral("Cannot write ")));
    QCOMPARE(m_ui.questions(), QStringList());
}

void TestGridCsv::formulaLikeTextsAreMarkedForSpreadsheets_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("forSpreadsheet");
    QTest::newRow("formula") << "=HYPERLINK(\"http://x\",\"Pay\")" << "'=HYPERLINK(\"http://x\",\"Pay\")";
    QTest::newRow("plus") << "+91 98765 43210" << "'+91 98765 43210";
    QTest::newRow("minus") << "-2+3" << "'-2+3";
    QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
    QTest::newRow("tab first") << "\t=1+2" << "'\t=1+2";
    QTest::newRow("apostrophe already") << "'=x" << "''=x";
    QTest::newRow("negative amount") << "-1,23,456.50" << "-1,23,456.50";
    QTest::newRow("signed number") << "+5" << "+5";
    QTest::newRow("lone dash") << "-" << "-";
    QTest::newRow("text mark before a digit") << "'0123" << "'0123";
    QTest::newRow("dash inside") << "Rao - Mehta" << "Rao - Mehta";
}

void TestGridCsv::formulaLikeTextsAreMarkedForSpreadsheets()
{
    QFETCH(QString, cell);
    QFETCH(QString, forSpreadsheet);
    Grid* g = gridOf(&m_owner, {{"Note"}, {cell}});
    const QString path = m_dir->filePath(QStringLiteral("marked.csv"));
    QVERIFY(MSF_ExportCSV(m_ui, path, *g, cell, true));
    QCOMPARE(readFile(path), "\xEF\xBB\xBF" + (Csv::quotedIfNeeded(forSpreadsheet) + "\r\n\"Note\"\r\n" + Csv::quoted(forSpreadsheet) + "\r\n").toUtf8());

    // A label layout's data file keeps every text as it is.
    QVERIFY(MSF_ExportCSV(m_ui, path, *g, {}, true, CsvFor::Program));
    QCOMPARE(readFile(path), "\xEF\xBB\xBF\"Note\"\r\n" + (Csv::quoted(cell) + "\r\n").toUtf8());
}

void TestGridCsv::spreadsheetShowsTheTextsNotFormulas()
{
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    Grid* g = gridOf(&m_owner, {{"Party", "Note", "Amount"}, {"-Rao", "=2+3", "-1,234.50"}, {"@Mehta", "+2+3", "12"}});
    const QString path = m_dir->filePath(QStringLiteral("opened.csv"));
    QVERIFY(MSF_ExportCSV(m_ui, path, *g, {}, true));
    QTemporaryDir out;
    QString error;
    const QString sheet = TestLibreOffice::convert(path, QStringLiteral("xlsx"), out.path(), error);
    QVERIFY2(!sheet.isEmpty(), qPrintable(error));
    for (const QString& ref : {QStringLiteral("A2"), QStringLiteral("B2"), QStringLiteral("A3"), QStringLiteral("B3")})
        QVERIFY2(isText(sheet, ref), qPrintable(cellTag(sheet, ref)));
    QVERIFY(!QString::fromUtf8(part(sheet, QStringLiteral("xl/worksheets/sheet1.xml"))).contains(QStringLiteral("<f>")));
    QVERIFY(!isText(sheet, QStringLiteral("C2")));  // amounts stay numbers
}

void TestGridCsv::gridComesBackAsItWent_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::newRow("awkward texts") << Rows{{"Party", "Note", "Amount"},
                                           {"Mehta, Rao & Co", "said \"yes\"", "1,23,456.50"},
                                           {"", "two\r\nlines", ""},
                                           {"'0123", "D'Souza", "\u20B9 5, \u201Cnet\u201D"},
                                           {"a\rb", "c\nd", ",,\"\""}};
    QTest::newRow("formula-like texts") << Rows{{"=SUM(A1)", "-Rao", "@x"}, {"'=x", "''-y", "-1,234.50"}, {"'", "-", "'+"}};
    QTest::newRow("one column with an empty cell") << Rows{{"Item"}, {""}, {"Tea"}};
    QTest::newRow("captions only") << Rows{{"Item", "Qty"}};
}

void TestGridCsv::gridComesBackAsItWent()
{
    QFETCH(Rows, rows);
    Grid* out = gridOf(&m_owner, rows);
    const QString path = m_dir->filePath(QStringLiteral("round.csv"));
    QVERIFY(MSF_ExportCSV(m_ui, path, *out, {}, true));

    Grid* in = gridOf(&m_owner, {{"old", "grid", "of", "four"}, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}});
    QVERIFY(MSF_ImportCSV(m_ui, *in, path));
    Rows expected = rows;
    expected.append(QStringList(rows.first().size(), QString()));  // the entry row after the data
    QCOMPARE(textsOf(*in), expected);
    QCOMPARE(m_ui.shown().size(), 0);
}

void TestGridCsv::importReadsOlderAndForeignFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rows>("grid");
    QTest::newRow("Windows-1252, CR LF, every cell quoted")
        << QByteArray("\"Item\",\"Rate\"\r\n\"Caf\xE9 \x93" "best\x94\",\"\x80 5\"\r\n")
        << Rows{{"Item", "Rate"}, {"Caf\u00E9 \u201Cbest\u201D", "\u20AC 5"}, {"", ""}};
    QTest::newRow("line feeds, empty lines, unquoted")
        << QByteArray("Item,Qty\n\nTea,5\n\n\nRice,2\n") << Rows{{"Item", "Qty"}, {"Tea", "5"}, {"Rice", "2"}, {"", ""}};
    QTest::newRow("carriage returns alone") << QByteArray("Item,Qty\rTea,5\r") << Rows{{"Item", "Qty"}, {"Tea", "5"}, {"", ""}};
    QTest::newRow("first line without commas") << QByteArray("Item\r\nTea,5\r\n") << Rows{{"Item"}, {"Tea"}, {""}};
    QTest::newRow("one line") << QByteArray("Item,Qty") << Rows{{"Item", "Qty"}, {"", ""}};
    QTest::newRow("short and long lines") << QByteArray("A,B,C\r\n1\r\n1,2,3,4,5\r\n")
                                          << Rows{{"A", "B", "C"}, {"1", "", ""}, {"1", "2", "3"}, {"", "", ""}};
    QTest::newRow("empty first field stays empty") << QByteArray(",x\r\n") << Rows{{"", "x"}, {"", ""}};
    QTest::newRow("spreadsheet's text mark dropped outside quotes")
        << QByteArray("Code,Name\r\n'0123,D'Souza\r\n\"'0456\",''x\r\n")
        << Rows{{"Code", "Name"}, {"0123", "D'Souza"}, {"'0456", "'x"}, {"", ""}};
    QTest::newRow("quoted comma stays in its cell") << QByteArray("\"a, b\",c\r\n") << Rows{{"a, b", "c"}, {"", ""}};
}

void TestGridCsv::importReadsOlderAndForeignFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, grid);
    Grid* g = gridOf(&m_owner, {{"old"}, {"1"}, {"2"}});
    QVERIFY(MSF_ImportCSV(m_ui, *g, writeFile(QStringLiteral("in.csv"), bytes)));
    QCOMPARE(textsOf(*g), grid);
    QCOMPARE(m_ui.shown().size(), 0);
}

void TestGridCsv::badFileLeavesTheGridAsItWas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("quote never closed")
        << "open.csv" << QByteArray("Item,Qty\r\nTea,5\r\n\"Rice,2\r\n")
        << "Invalid CSV file!\nA quoted field that begins on line 3 is never closed.";
    QTest::newRow("a picture named .csv") << "picture.csv" << QByteArray("\x89PNG\r\n\x1A\n\x00\x00", 10) << "is not a text file.";
    QTest::newRow("empty file") << "empty.csv" << QByteArray() << "Empty File!";
    QTest::newRow("only empty lines") << "blank.csv" << QByteArray("\r\n\r\n") << "Empty File!";
    QTest::newRow("empty path") << "" << QByteArray() << "";
    QTest::newRow("no such file") << "missing" << QByteArray() << "";
}

void TestGridCsv::badFileLeavesTheGridAsItWas()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QString path;
    if (name == u"missing")
        path = m_dir->filePath(QStringLiteral("missing.csv"));
    else if (!name.isEmpty())
        path = writeFile(name, bytes);
    const Rows before{{"Item", "Qty"}, {"Sugar", "1"}, {"", ""}};
    Grid* g = gridOf(&m_owner, before);
    QVERIFY(!MSF_ImportCSV(m_ui, *g, path));
    QCOMPARE(textsOf(*g), before);
    if (message.isEmpty())
        QCOMPARE(m_ui.shown().size(), 0);
    else
        QVERIFY2(m_ui.lastMessage().endsWith(message), qPrintable(m_ui.lastMessage()));
}

VELTO_TEST_MAIN(TestGridCsv)
#include "tst_gridcsv.moc"
