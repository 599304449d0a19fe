#include "common/ItemMasterXls.h"
#include "core/Session.h"
#include "platform/Grid.h"
#include "support/ScriptedUi.h"
#include "support/TestLibreOffice.h"
#include "support/TestMain.h"
#include "support/TestWorkbook.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Modulemetro;
using namespace TestWorkbook;

// The price list as a formatted item-master workbook.
class TestItemMasterXls : public QObject {
    Q_OBJECT

private slots:
    void init();
    void groupsBecomeBandsOverTheirItems();
    void longTextsWrap_data();
    void longTextsWrap();
    void rowsTallEnoughForTheirText();
    void doneOnlyWhenSaved();

private:
    static QStringList merges(const QString& path);
    static QString lookOf(const QString& path, const QString& ref);
    std::unique_ptr<QTemporaryDir> m_dir;
    Session m_session;
    ScriptedUi m_ui;
    QObject m_owner;
};

void TestItemMasterXls::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = Session{};
    m_session.DataFolder = m_dir->path();
    m_ui.clear();
}

QStringList TestItemMasterXls::merges(const QString& path)
{
    const QString xml = QString::fromUtf8(part(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    QStringList refs;
    const QRegularExpression re(QStringLiteral("<mergeCell ref=\"([A-Z0-9:]+)\"/>"));
    for (auto it = re.globalMatch(xml); it.hasNext();)
        refs.append(it.next().captured(1));
    return refs;
}

// The cell's format as written in the styles: its <xf ...> element with what it holds.
QString TestItemMasterXls::lookOf(const QString& path, const QString& ref)
{
    const QRegularExpressionMatch s = QRegularExpression(QStringLiteral("s=\"(\\d+)\"")).match(cellTag(path, ref));
    if (!s.hasMatch())
        return {};
    const QString styles = QString::fromUtf8(part(path, QStringLiteral("xl/styles.xml")));
    const QString cellXfs = styles.section(QStringLiteral("<cellXfs"), 1).section(QStringLiteral("</cellXfs>"), 0, 0);
    const QRegularExpression xf(QStringLiteral("<xf [^>]*?(/>|>.*?</xf>)"));
    QStringList all;
    for (auto it = xf.globalMatch(cellXfs); it.hasNext();)
        all.append(it.next().captured(0));
    return all.value(s.captured(1).toInt());
}

void TestItemMasterXls::groupsBecomeBandsOverTheirItems()
{
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    Grid* g = gridOf(&m_owner, {{"ITEM CODE", "DESCRIPTION", "APPLICATION", "MRP", "UNIT", "HSN"},
                                {"", "Beverages"},
                                {"T01", "Green Tea", "Hot drinks", "125.00", "Pkt", "0902"},
                                {"T02", "Masala Chai", "", "1,250.00", "Kg", ""},
                                {""},
                                {"X01", "follows no group"},
                                {"", "Grains"},
                                {""},
                                {"", "Pulses"},
                                {"P01", "Toor Dal", "", "180.00", "Kg", ""}});
    QVERIFY(ExportItemMasterXls(m_session, m_ui, *g));
    const QString path = QDir(m_session.DataFolder).filePath(QStringLiteral("ItemMaster1.xlsx"));
    QCOMPARE(m_ui.messages(), QStringList{"Done"});
    QCOMPARE(m_ui.opened(), QStringList{path});

    QString error;
    QCOMPARE(TestLibreOffice::shownCells(path, error),
             (Rows{{"ITEM CODE", "DESCRIPTION", "APPLICATION", "MRP", "UNIT", "HSN"},
                   {"Beverages"},
                   {"T01", "Green Tea", "Hot drinks", "125.00", "Pkt", "0902"},
                   {"T02", "Masala Chai", "", "1,250.00", "Kg"},
                   {},
                   {},
                   {"Grains"},
                   {},
                   {"Pulses"},
                   {"P01", "Toor Dal", "", "180.00", "Kg"}}));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(merges(path), (QStringList{"A2:E2", "A7:E7", "A9:E9"}));

    const QString header = lookOf(path, QStringLiteral("E1"));
    QVERIFY(header.contains(QStringLiteral("horizontal=\"center\"")));
    QVERIFY(header.contains(QStringLiteral("applyBorder=\"1\"")));
    QCOMPARE(lookOf(path, QStringLiteral("F1")), QString());  // past E: written, not formatted
    const QString item = lookOf(path, QStringLiteral("C4"));  // empty, still bordered
    QVERIFY(item.contains(QStringLiteral("horizontal=\"left\"")) && item.contains(QStringLiteral("vertical=\"top\"")));
    QVERIFY(item.contains(QStringLiteral("applyBorder=\"1\"")));
    const QString styles = QString::fromUtf8(part(path, QStringLiteral("xl/styles.xml")));
    QVERIFY(styles.contains(QStringLiteral("<sz val=\"18\"/><color rgb=\"FFFFFFFF\"/>")));  // the band's letters
}

void TestItemMasterXls::longTextsWrap_data()
{
    QTest::addColumn<int>("description");
    QTest::addColumn<int>("application");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("22 and 24 characters fit") << 22 << 24 << false;
    QTest::newRow("description of 23") << 23 << 0 << true;
    QTest::newRow("application of 25") << 5 << 25 << true;
}

void TestItemMasterXls::longTextsWrap()
{
    QFETCH(int, description);
    QFETCH(int, application);
    QFETCH(bool, wraps);
    Grid* g = gridOf(&m_owner, {{"ITEM CODE", "DESCRIPTION", "APPLICATION", "MRP", "UNIT"},
                                {"", "Beverages"},
                                {"T01", QString(description, u'd'), QString(application, u'a'), "1", "Kg"}});
    QVERIFY(ExportItemMasterXls(m_session, m_ui, *g));
    const QString path = QDir(m_session.DataFolder).filePath(QStringLiteral("ItemMaster1.xlsx"));
    QCOMPARE(lookOf(path, QStringLiteral("A3")).contains(QStringLiteral("wrapText=\"1\"")), wraps);
    QVERIFY(!cellTag(path, QStringLiteral("A3")).isEmpty());
    const QString sheet = QString::fromUtf8(part(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    // Each text still fits on one line of its column: the row keeps its height.
    QVERIFY(!sheet.contains(QRegularExpression(QStringLiteral("<row r=\"3\"[^>]*customHeight"))));
}

void TestItemMasterXls::rowsTallEnoughForTheirText()
{
    if (TestLibreOffice::binary().isEmpty())
        QSKIP("LibreOffice is not installed");
    Grid* g = gridOf(&m_owner, {{"ITEM CODE", "DESCRIPTION", "APPLICATION", "MRP", "UNIT"},
                                {"", "Beverages"},
                                {"T01", "Green Tea", "Hot drinks", "125.00", "Pkt"},
                                {"T02", "Darjeeling first flush green tea", "", "480.00", "Pkt"},
                                {"T03", "Assam", "For hotels, canteens, offices and home kitchens alike, in large packs",
                                 "1,250.00", "Kg"}});
    QVERIFY(ExportItemMasterXls(m_session, m_ui, *g));
    QString error;
    const QMap<int, double> heights =
        TestLibreOffice::rowHeights(QDir(m_session.DataFolder).filePath(QStringLiteral("ItemMaster1.xlsx")), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(heights.value(1), 15.0);
    QVERIFY2(heights.value(2) >= 18 * 1.25, qPrintable(QString::number(heights.value(2))));  // the 18-point band
    QCOMPARE(heights.value(3), 15.0);
    QVERIFY2(heights.value(4) >= 2 * 15, qPrintable(QString::number(heights.value(4))));
    QVERIFY2(heights.value(5) >= 3 * 15, qPrintable(QString::number(heights.value(5))));
}

void TestItemMasterXls::doneOnlyWhenSaved()
{
    m_session.XlsFolder = m_dir->filePath(QStringLiteral("no/such/folder"));
    Grid* g = gridOf(&m_owner, {{"ITEM CODE", "DESCRIPTION"}});
    QVERIFY(!ExportItemMasterXls(m_session, m_ui, *g));
    QCOMPARE(m_ui.shown().size(), 1);
    QVERIFY2(m_ui.lastMessage().startsWith(QStringLiteral("Cannot write in ")), qPrintable(m_ui.lastMessage()));
    QCOMPARE(m_ui.opened(), QStringList());

    m_ui.clear();
    m_session.XlsFolder = m_dir->path();
    QVERIFY(ExportItemMasterXls(m_session, m_ui, *g));
    QCOMPARE(m_ui.messages(), QStringList{"Done"});
    QCOMPARE(cellsOf(m_ui.opened().value(0)), (Rows{{"ITEM CODE", "DESCRIPTION"}}));
}

VELTO_TEST_MAIN(TestItemMasterXls)
#include "tst_itemmasterxls.moc"
