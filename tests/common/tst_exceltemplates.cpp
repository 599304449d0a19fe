#include "common/ExcelTemplates.h"
#include "core/Session.h"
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

// Grids written into the data workbook of a label layout, and report columns written on a
// copy of a report's own template.
class TestExcelTemplates : public QObject {
    Q_OBJECT

private slots:
    void init();
    void labelDataTakesEveryCell();
    void labelDataNeedsItsTemplate();
    void templateNameIsChecked_data();
    void templateNameIsChecked();
    void reportColumnsLandOnTheTemplate_data();
    void reportColumnsLandOnTheTemplate();
    void shortGridWritesNoRow();

private:
    QString writeTemplate(const QString& name);
    Grid* reportGrid();
    std::unique_ptr<QTemporaryDir> m_dir;
    Session m_session;
    ScriptedUi m_ui;
    QObject m_owner;
};

void TestExcelTemplates::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = Session{};
    m_session.DataFolder = m_dir->filePath(QStringLiteral("data"));
    m_session.AddOnFolder = m_dir->filePath(QStringLiteral("addon"));
    QDir().mkpath(m_session.DataFolder);
    QDir().mkpath(m_session.AddOnFolder);
    m_ui.clear();
}

// A report template in the add-on folder: a title, a date and the column headings.
QString TestExcelTemplates::writeTemplate(const QString& name)
{
    const QString path = QDir(m_session.AddOnFolder).filePath(name);
    XlsxWriter w(path);
    const int s = w.addSheet(QStringLiteral("Stock"));
    w.writeText(s, 0, 0, QStringLiteral("Stock Statement"));
    w.writeDate(s, 0, 2, QDate(2035, 3, 31));
    w.writeText(s, 2, 0, QStringLiteral("Item"));
    w.writeText(s, 2, 2, QStringLiteral("Qty"));
    QString error;
    return w.save(error) ? path : QString();
}

Grid* TestExcelTemplates::reportGrid()
{
    Grid* g = gridOf(&m_owner, {{"Sr", "Code", "Item", "Hidden", "Qty", "Value"},
                                {"1", "T1", "Tea", "x", "5", "60.00"},
                                {"2", "R1", "Rice", "x", "2", "80.00"},
                                {"", "", "Total", "", "7", "140.00"}});
    g->setColWidth(3, 0);
    return g;
}

void TestExcelTemplates::labelDataTakesEveryCell()
{
    const QString tpl = m_dir->filePath(QStringLiteral("Shelftemp.xls"));
    QFile(tpl).open(QIODevice::WriteOnly);
    const QString target = m_dir->filePath(QStringLiteral("Shelf.xls"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("last run");
    old.close();
    Grid* g = gridOf(&m_owner, {{"Code", "Name", "Price"}, {"T1", "Tea", "(12)"}, {"R1", "hidden", "40"}});
    g->setRowHeight(2, 0);
    g->setColWidth(1, 0);
    QVERIFY(MSF_FillExcelTemplate(m_ui, *g, tpl, target));
    QCOMPARE(m_ui.shown().size(), 0);
    QCOMPARE(cellsOf(target), (Rows{{"Code", "Name", "Price"}, {"T1", "Tea", "(12)"}, {"R1", "hidden", "40"}}));
    QVERIFY(isText(target, QStringLiteral("C2")));
    QVERIFY(!isText(target, QStringLiteral("C3")));
}

void TestExcelTemplates::labelDataNeedsItsTemplate()
{
    const QString target = m_dir->filePath(QStringLiteral("Shelf.xls"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("last run");
    old.close();
    Grid* g = gridOf(&m_owner, {{"Code"}, {"T1"}});
    QVERIFY(!MSF_FillExcelTemplate(m_ui, *g, m_dir->filePath(QStringLiteral("Shelftemp.xls")), target));
    QCOMPARE(m_ui.messages(), QStringList{"Template File missing!"});
    QCOMPARE(m_ui.shown().first().icon, Ui::Icon::Information);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("last run"));
}

void TestExcelTemplates::templateNameIsChecked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("three characters") << "Stk" << "Invalid Excel file template!";
    QTest::newRow("outside the add-on folder") << "../data/Stock.xlsx" << "Invalid Excel file template!";
    QTest::newRow("not there") << "Missing.xlsx" << "Template File missing!";
}

void TestExcelTemplates::templateNameIsChecked()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFile(QDir(m_session.DataFolder).filePath(QStringLiteral("Stock.xlsx"))).open(QIODevice::WriteOnly);
    MSF_ExportExcelTpl(m_session, m_ui, *reportGrid(), name, 4, 2, 4, 0);
    QCOMPARE(m_ui.messages(), QStringList{message});
    QCOMPARE(m_ui.shown().first().icon, Ui::Icon::Information);
    QCOMPARE(m_ui.opened(), QStringList());
    QVERIFY(!QDir(m_session.DataFolder).exists(QStringLiteral("Export")));
}

void TestExcelTemplates::reportColumnsLandOnTheTemplate_data()
{
    QTest::addColumn<QString>("templateKind");
    QTest::newRow("xlsx template") << "xlsx";
    QTest::newRow("Excel 97 template") << "xls";
}

void TestExcelTemplates::reportColumnsLandOnTheTemplate()
{
    QFETCH(QString, templateKind);
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    QString error;
    QString name = QStringLiteral("Stock.xlsx");
    const QString xlsx = writeTemplate(name);
    if (templateKind == u"xls") {
        const QString xls = TestLibreOffice::convert(xlsx, QStringLiteral("xls"), m_session.AddOnFolder, error);
        QVERIFY2(!xls.isEmpty(), qPrintable(error));
        QFile::remove(xlsx);
        name = QStringLiteral("Stock.xls");
    }
    // Columns 2 (Item), 3 (hidden, never written) and 4 (Qty) chosen; Value left out.
    for (int run = 0; run < 2; ++run)  // the second run of the day replaces the first copy
        MSF_ExportExcelTpl(m_session, m_ui, *reportGrid(), name, 4, 2, 3, 4, QDate(2024, 4, 5));
    const QString target = QDir(m_session.DataFolder).filePath(QStringLiteral("Export/Stock240405.xlsx"));
    QCOMPARE(m_ui.messages(), QStringList());
    QCOMPARE(m_ui.opened(), (QStringList{target, target}));
    const Rows shown = TestLibreOffice::shownCells(target, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(shown, (Rows{{"Stock Statement", "", "31/03/2035"}, {}, {"Item", "", "Qty"}, {"Tea", "", "5"}, {"Rice", "", "2"}}));
}

void TestExcelTemplates::shortGridWritesNoRow()
{
    writeTemplate(QStringLiteral("Stock.xlsx"));
    Grid* g = gridOf(&m_owner, {{"Sr", "Code", "Item"}, {"", "", "Total"}});
    MSF_ExportExcelTpl(m_session, m_ui, *g, QStringLiteral("Stock.xlsx"), 0, 2, 0, 0, QDate(2024, 4, 5));
    const QString target = QDir(m_session.DataFolder).filePath(QStringLiteral("Export/Stock240405.xlsx"));
    QCOMPARE(cellsOf(target), (Rows{{"Stock Statement", "", "31/03/2035"}, {}, {"Item", "", "Qty"}}));
}

VELTO_TEST_MAIN(TestExcelTemplates)
#include "tst_exceltemplates.moc"
