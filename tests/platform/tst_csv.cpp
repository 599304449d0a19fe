#include "platform/Csv.h"
#include "platform/TextFile.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>

using Rows = QList<QStringList>;

// Comma-separated text and the text files it travels in.
class TestCsv : public QObject {
    Q_OBJECT

private slots:
    void recordDoublesQuotes_data();
    void recordDoublesQuotes();
    void parse_data();
    void parse();
    void unclosedQuoteIsRefused();
    void ownRecordsReadBackUnchanged();
    void decodeTakesUtf8ElseWindows1252_data();
    void decodeTakesUtf8ElseWindows1252();
    void writeReplacesWholeFileOrNothing();

private:
    static Rows texts(const QList<Csv::Record>& records);
};

Rows TestCsv::texts(const QList<Csv::Record>& records)
{
    Rows rows;
    for (const Csv::Record& r : records) {
        QStringList cells;
        for (const Csv::Field& f : r)
            cells.append(f.text);
        rows.append(cells);
    }
    return rows;
}

void TestCsv::recordDoublesQuotes_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << QStringList{"a", "b"} << R"("a","b")";
    QTest::newRow("comma stays inside") << QStringList{"Mehta, Rao & Co", "1"} << R"("Mehta, Rao & Co","1")";
    QTest::newRow("quote doubled") << QStringList{R"(5" pipe)"} << R"("5"" pipe")";
    QTest::newRow("line break kept inside") << QStringList{"a\r\nb", "c"} << "\"a\r\nb\",\"c\"";
    QTest::newRow("empty fields") << QStringList{"", ""} << R"("","")";
}

void TestCsv::recordDoublesQuotes()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(Csv::record(fields), line);
}

void TestCsv::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("CR LF") << "a,b\r\nc,d\r\n" << Rows{{"a", "b"}, {"c", "d"}};
    QTest::newRow("LF alone") << "a,b\nc,d" << Rows{{"a", "b"}, {"c", "d"}};
    QTest::newRow("CR alone") << "a,b\rc,d\r" << Rows{{"a", "b"}, {"c", "d"}};
    QTest::newRow("mixed ends, empty lines passed over") << "a\r\n\r\n\nb\r\rc" << Rows{{"a"}, {"b"}, {"c"}};
    QTest::newRow("quoted comma") << R"("Mehta, Rao",2)" << Rows{{"Mehta, Rao", "2"}};
    QTest::newRow("doubled quote") << R"("5"" pipe","x")" << Rows{{R"(5" pipe)", "x"}};
    QTest::newRow("line breaks inside quotes") << "\"a\r\nb\",\"c\nd\"\r\ne" << Rows{{"a\r\nb", "c\nd"}, {"e"}};
    QTest::newRow("empty quoted field is a record") << "\"\"\r\nx" << Rows{{""}, {"x"}};
    QTest::newRow("trailing comma opens an empty field") << "a,b,\r\nc," << Rows{{"a", "b", ""}, {"c", ""}};
    QTest::newRow("lone comma") << ",\r\n" << Rows{{"", ""}};
    QTest::newRow("undoubled quote of an older file") << R"("5" pipe","x")" << Rows{{R"(5" pipe)", "x"}};
    QTest::newRow("quote inside an unquoted field") << R"(ab"c,d)" << Rows{{R"(ab"c)", "d"}};
    QTest::newRow("blanks kept") << " a , b " << Rows{{" a ", " b "}};
}

void TestCsv::parse()
{
    QFETCH(QString, text);
    QFETCH(Rows, rows);
    QList<Csv::Record> records;
    QString error;
    QVERIFY2(Csv::parse(text, records, error), qPrintable(error));
    QCOMPARE(texts(records), rows);
}

void TestCsv::unclosedQuoteIsRefused()
{
    QList<Csv::Record> records{Csv::Record{Csv::Field{QStringLiteral("kept"), false}}};
    QString error;
    QVERIFY(!Csv::parse(u"a,b\r\nc,\"d\r\ne,f\r\n", records, error));
    QCOMPARE(error, QStringLiteral("A quoted field that begins on line 2 is never closed."));
    QCOMPARE(texts(records), Rows{{"kept"}});
}

void TestCsv::ownRecordsReadBackUnchanged()
{
    const Rows rows{{"Item", "Rate, per kg", R"(Size 5")"},
                    {"", R"("quoted")", "two\r\nlines"},
                    {"a\rb", "c\nd", ",,"},
                    {"'0123", " spaced ", ""}};
    QString text;
    for (const QStringList& r : rows)
        text += Csv::record(r) + QStringLiteral("\r\n");
    QList<Csv::Record> records;
    QString error;
    QVERIFY2(Csv::parse(text, records, error), qPrintable(error));
    QCOMPARE(texts(records), rows);
    for (const Csv::Record& r : records)
        for (const Csv::Field& f : r)
            QVERIFY(f.quoted);
}

void TestCsv::decodeTakesUtf8ElseWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFRs \xE2\x82\xB9 5") << QStringLiteral("Rs \u20B9 5");
    QTest::newRow("UTF-8 without mark") << QByteArray("Caf\xC3\xA9") << QStringLiteral("Caf\u00E9");
    QTest::newRow("Windows-1252") << QByteArray("\x93" "Caf\xE9\x94 \x80") << QStringLiteral("\u201CCaf\u00E9\u201D \u20AC");
    QTest::newRow("plain ASCII") << QByteArray("a,b") << QStringLiteral("a,b");
}

void TestCsv::decodeTakesUtf8ElseWindows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextFile::decode(bytes), text);
}

void TestCsv::writeReplacesWholeFileOrNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QString error;
    QVERIFY2(TextFile::write(path, QStringLiteral("\u20B9,a\r\n"), TextFile::Bom::With, error), qPrintable(error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBF\xE2\x82\xB9,a\r\n"));
    f.close();
    QString text;
    QVERIFY(TextFile::read(path, text, error));
    QCOMPARE(text, QStringLiteral("\u20B9,a\r\n"));

    const QString nowhere = dir.filePath(QStringLiteral("missing/out.csv"));
    QVERIFY(!TextFile::write(nowhere, QStringLiteral("x"), TextFile::Bom::Without, error));
    QVERIFY(error.startsWith(QStringLiteral("Cannot write ")));
    QVERIFY(!QFile::exists(nowhere));

    QFile binary(dir.filePath(QStringLiteral("picture.csv")));
    QVERIFY(binary.open(QIODevice::WriteOnly));
    binary.write(QByteArray("\x89PNG\x00\x01", 6));
    binary.close();
    QVERIFY(!TextFile::read(binary.fileName(), text, error));
    QVERIFY(error.endsWith(QStringLiteral("is not a text file.")));
}

VELTO_TEST_MAIN(TestCsv)
#include "tst_csv.moc"
