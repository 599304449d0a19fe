#include "MasterTestCompany.h"

#include "common/EnvelopePrint.h"
#include "database/BuiltinSchema.h"
#include "database/SchemaUpgrader.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// The envelope of a ledger account: what goes into the scratch file's Caption row and onto
// the previewed envelope made from the shipped layout, on both engines.
class TestEnvelopePrint : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void envelopeCarriesTheAccount_data();
    void envelopeCarriesTheAccount();
    void senderGoesAgainWithoutShift();
    void unknownAccountPreviewsTheCaptionAsItWas();
    void printRightIsNeeded();

private:
    QStringList caption() const;
    int account(const QString& name, const QString& mailName);

    std::unique_ptr<MasterTestCompany> m_company;
    std::unique_ptr<TestDatabase> m_scratch;
};

void TestEnvelopePrint::init()
{
    m_company = std::make_unique<MasterTestCompany>();
    QVERIFY(m_company->ready());
    m_scratch = std::make_unique<TestDatabase>();
    SchemaUpgrader(m_scratch->db(), BuiltinSchema::database(SchemaModel::DatabaseKind::Scratch)).apply();
    Session& s = m_company->session;
    s.LocalConnection = m_scratch->db();
    s.ReportsFolder = QStringLiteral(VELTO_REPORTS_DIR);
    m_company->grant(108, QStringLiteral("NNNYN"));
    m_company->db().exec(QStringLiteral("UPDATE CInfo SET CName = 'Shree Traders', Address = ?"),
                         {QStringLiteral("4 Station Road\r\nRajkot")});
}

void TestEnvelopePrint::cleanup()
{
    m_company.reset();
    m_scratch.reset();
}

QStringList TestEnvelopePrint::caption() const
{
    DbQuery q = m_scratch->db().query(QStringLiteral("SELECT Cap0, Cap1, Nari, Cap2, Cap3, Cap4, Narii FROM Caption"));
    QStringList values;
    if (q.next())
        for (int i = 0; i < 7; ++i)
            values << q.text(i);
    return values;
}

int TestEnvelopePrint::account(const QString& name, const QString& mailName)
{
    const Db& db = m_company->db();
    db.exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode) VALUES (?, 25)"), {name});
    const int code = db.scalar(QStringLiteral("SELECT Acct_Code FROM Accounts WHERE Acct_Name = ?"), {name}).toInt();
    db.exec(QStringLiteral("INSERT INTO AccountsDetail (Acct_Code, AcctName_Mail, ContactP, Address, State, PIN, TelePhone) "
                           "VALUES (?, ?, 'Mr. Mehta', ?, 'Gujarat', '395003', '98250 12345')"),
            {code, mailName, QStringLiteral("12, Ring Road,\r\nSurat, Gujarat 395003")});
    return code;
}

void TestEnvelopePrint::envelopeCarriesTheAccount_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mailName");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("printedName");
    QTest::newRow("by code") << "Mehta Textiles" << "" << false << 0 << "Mehta Textiles";
    QTest::newRow("name for mail") << "Mehta Textiles" << "M/s. Mehta Textiles" << false << 0 << "M/s. Mehta Textiles";
    QTest::newRow("by a name with a quote") << "D'Souza & Sons" << "" << true << 0 << "D'Souza & Sons";
    QTest::newRow("with Shift, the sender") << "Mehta Textiles" << "" << false << 1 << "Mehta Textiles";
    QTest::newRow("Shift among other keys") << "Mehta Textiles" << "" << true << 3 << "Mehta Textiles";
}

void TestEnvelopePrint::envelopeCarriesTheAccount()
{
    QFETCH(QString, name);
    QFETCH(QString, mailName);
    QFETCH(bool, byName);
    QFETCH(int, shift);
    QFETCH(QString, printedName);
    const int code = account(name, mailName);
    QVERIFY(PrintEnvelope(m_company->app, qint16(shift), byName ? name : QStringLiteral("ignored"), byName ? 0 : code));

    const bool sender = shift & 1;
    // The state and PIN leave the address and close it on a line of their own.
    const QString address = QStringLiteral("12, Ring Road,\r\nSurat,  \rGujarat-395003");
    QCOMPARE(caption(), (QStringList{QStringLiteral("Mr. Mehta"), printedName, address, QStringLiteral("98250 12345"),
                                     sender ? QStringLiteral("Shree Traders") : QString(),
                                     sender ? QStringLiteral("If undelivered please return to") : QString(),
                                     sender ? QStringLiteral("4 Station Road\r\nRajkot") : QString()}));
    const ScriptedUi& ui = m_company->ui();
    QCOMPARE(ui.messages(), QStringList());
    QCOMPARE(ui.reports().size(), 1);
    QCOMPARE(ui.reports().first().kind, ScriptedUi::Kind::Preview);
    // The envelope as the shipped layout prints it, its lines broken where the address breaks.
    QStringList envelope{printedName, QStringLiteral("Mr. Mehta"), QStringLiteral("12, Ring Road,\nSurat,  \nGujarat-395003"),
                         QStringLiteral("98250 12345")};
    if (sender)
        envelope << QStringLiteral("If undelivered please return to") << QStringLiteral("Shree Traders")
                 << QStringLiteral("4 Station Road\nRajkot");
    QCOMPARE(ui.reports().first().report.texts(0), envelope);
}

void TestEnvelopePrint::senderGoesAgainWithoutShift()
{
    const int code = account(QStringLiteral("Mehta Textiles"), QString());
    QVERIFY(PrintEnvelope(m_company->app, 1, QString(), code));
    QCOMPARE(caption().at(4), QStringLiteral("Shree Traders"));
    QVERIFY(PrintEnvelope(m_company->app, 0, QString(), code));
    QCOMPARE(caption().mid(4), (QStringList{QString(), QString(), QString()}));
}

void TestEnvelopePrint::unknownAccountPreviewsTheCaptionAsItWas()
{
    const int code = account(QStringLiteral("Mehta Textiles"), QString());
    QVERIFY(PrintEnvelope(m_company->app, 0, QString(), code));
    const QStringList before = caption();
    QVERIFY(PrintEnvelope(m_company->app, 0, QStringLiteral("Nobody"), 0));
    // An account without its detail row is not found either.
    m_company->db().exec(QStringLiteral("INSERT INTO Accounts (Acct_Name) VALUES ('Bare')"));
    QVERIFY(PrintEnvelope(m_company->app, 0, QStringLiteral("Bare"), 0));
    QCOMPARE(caption(), before);
    QCOMPARE(m_company->ui().reports().size(), 3);
}

void TestEnvelopePrint::printRightIsNeeded()
{
    const int code = account(QStringLiteral("Mehta Textiles"), QString());
    m_company->grant(108, QStringLiteral("YYYNY"));
    const QStringList before = caption();
    QVERIFY(!PrintEnvelope(m_company->app, 1, QString(), code));
    QCOMPARE(m_company->ui().messages(), QStringList{QStringLiteral("Permission Denied!")});
    QCOMPARE(m_company->ui().shown().last().title, QStringLiteral("Permission"));
    QCOMPARE(caption(), before);
    QVERIFY(m_company->ui().reports().isEmpty());
}

VELTO_DB_PAINT_TEST_MAIN(TestEnvelopePrint)
#include "tst_envelopeprint.moc"
