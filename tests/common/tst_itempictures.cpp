#include "common/ItemPictures.h"
#include "core/Session.h"
#include "database/clsDBMS.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"
#include "support/TestWorkbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using TestWorkbook::Rows;

// Which picture file each grid row gets in the Excel export, by the company's
// picture-name option, on a company database of either engine.
class TestItemPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureOfEachRow_data();
    void pictureOfEachRow();

private:
    qint64 addItem(const QString& name, const QString& article, const QString& picName);
    std::unique_ptr<TestDatabase> m_test;
    QTemporaryDir m_dir;
    Session m_session;
    QMap<QString, QString> m_ids;  // "{tea}" -> the item's key
};

qint64 TestItemPictures::addItem(const QString& name, const QString& article, const QString& picName)
{
    m_test->db().exec(QStringLiteral("INSERT INTO Items (ItemCode, Items, Article, PicName) VALUES (?, ?, ?, ?)"),
                      {name, name, article, picName});
    return m_test->db().scalar(QStringLiteral("SELECT ItemID FROM Items WHERE ItemCode = ?"), {name}).toLongLong();
}

void TestItemPictures::initTestCase()
{
    m_test = std::make_unique<TestDatabase>();
    ScriptedUi ui;
    clsDBMS dbms(ui);
    dbms.setCountryCodeFetch([] { return QByteArray(); });
    QVERIFY(dbms.Check_DB_Updates(m_test->db()));
    m_session.CompanyConnection = m_test->db();
    m_session.DocFolder = m_dir.path();

    const QDir items(m_dir.filePath(QStringLiteral("Items")));
    QVERIFY(items.mkpath(QStringLiteral(".")));
    for (const QString& name : {QStringLiteral("Items/GT.jpg"), QStringLiteral("Items/Green Tea.jpeg"),
                                QStringLiteral("Items/tea.png"), QStringLiteral("Secret.jpg")}) {
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    m_ids[QStringLiteral("{tea}")] = QString::number(addItem(QStringLiteral("Green Tea"), QStringLiteral("GT"), QStringLiteral("tea.png")));
    m_ids[QStringLiteral("{tea2}")] = QString::number(addItem(QStringLiteral("Green Tea 1kg"), QStringLiteral("GT"), QString()));
    m_ids[QStringLiteral("{rice}")] = QString::number(addItem(QStringLiteral("Rice"), QStringLiteral("RC"), QStringLiteral("../Secret.jpg")));
}

void TestItemPictures::pictureOfEachRow_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<Rows>("grid");
    QTest::addColumn<QStringList>("pictures");  // of rows 1 on; "" for none

    QTest::newRow("by the name in the grid")
        << "" << Rows{{"Sr", "Items", "ItemID"}, {"1", " Green Tea ", "{tea}"}, {"2", "Rice", "{rice}"},
                      {"3", "../Secret", "{tea}"}, {"4", "Green Tea", "0"}, {"5", "Green Tea", "none"}}
        << QStringList{"Green Tea.jpeg", "", "", "", ""};
    QTest::newRow("by the article column of the grid")
        << "Article" << Rows{{"Sr", "ARTICLE", "ItemID"}, {"1", "GT", "{rice}"}, {"2", "GT", "{rice}"}}
        << QStringList{"GT.jpg", "GT.jpg"};
    QTest::newRow("by the article of the item master, once a run")
        << "ARTICLE" << Rows{{"Particulars", "Qty", "ItemID"}, {"Green Tea", "1", "{tea}"}, {"Tea 1kg", "2", "{tea2}"},
                             {"Rice", "3", "{rice}"}, {"Tea", "4", "{tea}"}, {"Lost", "5", "99999"}}
        << QStringList{"GT.jpg", "", "", "GT.jpg", ""};
    QTest::newRow("by the picture name of the item master")
        << "PicName" << Rows{{"Items", "ItemID"}, {"x", "{tea}"}, {"x", "{rice}"}, {"x", "{tea2}"}}
        << QStringList{"tea.png", "", ""};
}

void TestItemPictures::pictureOfEachRow()
{
    QFETCH(QString, field);
    QFETCH(Rows, grid);
    QFETCH(QStringList, pictures);
    for (QStringList& row : grid)
        for (QString& cell : row)
            cell = m_ids.value(cell, cell);
    m_session.ItemPicNameField = field;
    QObject owner;
    Grid* g = TestWorkbook::gridOf(&owner, grid);
    ItemPictures finder(m_session, *g);
    QStringList found;
    for (int r = 1; r < g->Rows(); ++r) {
        const QString path = finder.pictureFor(r);
        QVERIFY(path.isEmpty() || QFileInfo(path).absolutePath() == QDir(m_dir.filePath(QStringLiteral("Items"))).absolutePath());
        found.append(QFileInfo(path).fileName());
    }
    QCOMPARE(found, pictures);
}

VELTO_DB_TEST_MAIN(TestItemPictures)
#include "tst_itempictures.moc"
