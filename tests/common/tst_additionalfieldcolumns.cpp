#include "common/AdditionalFieldColumns.h"

#include "support/CompanyFixture.h"
#include "support/TestMain.h"

#include <QTest>

// Every slot of every owner names a real column of its table, and no slot outside the table
// names one: a column name made from a wrong slot would write another field's values.
class TestAdditionalFieldColumns : public QObject {
    Q_OBJECT

private slots:
    void column_data();
    void column();
    void everySlotIsAColumnOfTheCompany();
};

void TestAdditionalFieldColumns::column_data()
{
    QTest::addColumn<qint32>("defCode");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("table");
    QTest::newRow("account first") << -32 << 1 << "ADF1" << "AccountsDetail";
    QTest::newRow("account last") << -32 << 13 << "ADF13" << "AccountsDetail";
    QTest::newRow("account beyond") << -32 << 14 << "" << "AccountsDetail";
    QTest::newRow("item first") << -64 << 1 << "Field1" << "ItemDetails";
    QTest::newRow("item last") << -64 << 20 << "Field20" << "ItemDetails";
    QTest::newRow("item beyond") << -64 << 21 << "" << "ItemDetails";
    QTest::newRow("member first") << -16 << 1 << "AddF1" << "AddressBook";
    QTest::newRow("member last") << -16 << 20 << "AddF20" << "AddressBook";
    QTest::newRow("slot zero") << -64 << 0 << "" << "ItemDetails";
    QTest::newRow("negative slot") << -16 << -1 << "" << "AddressBook";
    QTest::newRow("label layouts keep no values") << -8 << 1 << "" << "";
    QTest::newRow("voucher type") << 5 << 1 << "" << "";
}

void TestAdditionalFieldColumns::column()
{
    QFETCH(qint32, defCode);
    QFETCH(int, slot);
    QFETCH(QString, column);
    QFETCH(QString, table);
    QCOMPARE(AdditionalFieldColumns::column(defCode, slot), column);
    QCOMPARE(AdditionalFieldColumns::table(defCode), table);
}

void TestAdditionalFieldColumns::everySlotIsAColumnOfTheCompany()
{
    CompanyFixture company;
    QVERIFY(company.ready());
    for (const qint32 owner : {AdditionalFieldColumns::kMembers, AdditionalFieldColumns::kAccounts,
                               AdditionalFieldColumns::kItems}) {
        const QString table = AdditionalFieldColumns::table(owner);
        for (int slot = 1; slot <= AdditionalFieldColumns::count(owner); ++slot)
            QVERIFY2(company.db().columnExists(table, AdditionalFieldColumns::column(owner, slot)),
                     qPrintable(table + u'.' + AdditionalFieldColumns::column(owner, slot)));
    }
}

VELTO_DB_TEST_MAIN(TestAdditionalFieldColumns)
#include "tst_additionalfieldcolumns.moc"
