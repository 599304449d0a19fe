#include "shell/CommandMethods.h"
#include "shell/MenuCommand.h"
#include "shell/MenuTestCompany.h"
#include "shell/RunMenuCommand.h"
#include "support/TestMain.h"

#include <QSet>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// A report window as its area will write it: typed methods, arguments taken by reference.
class TypedReportWindow final : public FormModel, public CommandTarget {
public:
    TypedReportWindow() : FormModel(QStringLiteral("frmBookAcct")) {}

    bool runCommand(const QString& name, const QVariantList& args) override
    {
        static const CommandMethods<TypedReportWindow> methods{
            {"SalNJvRegister", &TypedReportWindow::SalNJvRegister},
            {"StockClosing_Last", &TypedReportWindow::StockClosing_Last},
        };
        return methods.run(*this, name, args);
    }

    void SalNJvRegister(qint16& level, bool& refresh, qint32& family, QDate& from, QDate& to, qint32& type)
    {
        got = QStringLiteral("%1 %2 %3 %4 %5 %6")
                  .arg(level)
                  .arg(refresh)
                  .arg(family)
                  .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))
                  .arg(type);
    }
    void StockClosing_Last(qint16 level, bool refresh, const QString& grouping, QDate from, QDate to,
                           const QList<qint32>& items, int kind, const QString& godown, bool notLast, int filter)
    {
        got = QStringLiteral("%1 %2 [%3] %4 %5 %6 %7 [%8] %9 %10")
                  .arg(level)
                  .arg(refresh)
                  .arg(grouping, from.toString(Qt::ISODate), to.toString(Qt::ISODate))
                  .arg(items.size())
                  .arg(kind)
                  .arg(godown)
                  .arg(notLast)
                  .arg(filter);
    }

    QString got;
};

} // namespace

// The menu command dispatcher on a company database, on both engines, with the windows of
// later areas stood in for by windows that record what they are asked to do.
class TestMenuCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void parse_data();
    void parse();
    void tableHandlesEachIdOnce();
    void commands_data();
    void commands();
    void refusedOrUnknownDoesNothing_data();
    void refusedOrUnknownDoesNothing();
    void aWindowNotPluggedInYetDoesNothing();
    void reportDateStopsAtYearEnd_data();
    void reportDateStopsAtYearEnd();
    void repDateToStaysCappedForLaterReports();
    void defaultPeriod_data();
    void defaultPeriod();
    void registerOffersTheFamilysTypesFirst();
    void chartOptionIsAskedAndKept();
    void randomItems_data();
    void randomItems();
    void barcodeLabelsNeedTheLabelsFolder();
    void printLabelDefOpensFreshEachTime();
    void aWindowPlugsInWithItsOwnMethods();

private:
    void run(const QString& command, const QString& caption = {}, qint16 labelIndex = 0)
    {
        Modulemetro::RunMenuCommand(*m_c->app, command, labelIndex, kHelp, caption);
    }
    // The calls the windows got, then what was left set on them.
    QStringList outcome() const { return m_c->log + m_c->windowStates(); }

    static constexpr qint16 kHelp = 77;
    const QStringList kWindows = {"frmBookAcct", "frmBookRep", "FrmSetup", "frmcname", "frmLogin", "FrmPrintSetup",
                                  "frmvdefined"};
    std::unique_ptr<MenuTestCompany> m_c;
    QTemporaryDir m_labels;
};

void TestMenuCommands::initTestCase()
{
    m_c = std::make_unique<MenuTestCompany>();
    QVERIFY(m_c->ready());
}

void TestMenuCommands::init()
{
    m_c->begin();
    m_c->addWindows(kWindows);
    m_c->addVoucherWindows();
}

void TestMenuCommands::cleanup()
{
    m_c->end();
}

void TestMenuCommands::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mmid");
    QTest::addColumn<int>("star");
    QTest::newRow("id alone") << "2063" << 2063 << 0;
    QTest::newRow("id and type") << "3*12" << 3 << 12;
    QTest::newRow("star on a command that ignores it") << "2063*7" << 2063 << 7;
    QTest::newRow("blanks before the numbers") << "  4* 15" << 4 << 15;
    QTest::newRow("only the first star counts") << "4*15*2" << 4 << 15;
    QTest::newRow("star without a number") << "4*x" << 4 << 0;
    QTest::newRow("negative id") << "-5" << -5 << 0;
    QTest::newRow("label layout after the id") << "-8Shelf 2x1" << -8 << 0;
    QTest::newRow("halves round to even") << "2.5" << 2 << 0;
    QTest::newRow("and up from the half") << "3.5*6.5" << 4 << 6;
    QTest::newRow("no leading number") << "abc" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("too large for 32 bits") << "99999999999" << 0 << 0;
}

void TestMenuCommands::parse()
{
    QFETCH(QString, text);
    QFETCH(int, mmid);
    QFETCH(int, star);
    QCOMPARE(Modulemetro::ParseMenuCommand(text), (Modulemetro::MenuCommandText{mmid, star}));
}

// A second unconditional row for an id would never run: a typo in the table shows here.
void TestMenuCommands::tableHandlesEachIdOnce()
{
    QSet<qint32> handled;
    for (const MenuCommand& c : Modulemetro::MenuCommands()) {
        if (c.when != MenuCondition::Always)
            continue;
        for (qint32 id : c.ids) {
            QVERIFY2(!handled.contains(id), qPrintable(QString::number(id)));
            handled.insert(id);
        }
    }
    // Menu headings, separators and the print-to-text entries have no action.
    for (qint32 id : {2002, 2004, 2013, 2027, 2033, 2045, 2051, 2054, 2056, 2064, 2065, 2078, 2080, 2081, 2086, 2088,
                      2111, 2118, 2120, 2154, 2173, 2199, 2217, 1, 6, 8})
        QVERIFY2(!handled.contains(id), qPrintable(QString::number(id)));
}

void TestMenuCommands::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("activeWindow");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("userGroup");
    QTest::addColumn<bool>("useProduction");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("windowEvents");

    const QString none;
    QTest::newRow("report: star number ignored")
        << "2063*7" << none << none << 6 << false
        << QStringList{"load frmBookAcct", "frmBookAcct.PriceList(\"ArticleSz\")", "frmBookAcct help=77"}
        << QStringList{};
    QTest::newRow("report shown by the dispatcher")
        << "2162" << none << none << 6 << false
        << QStringList{"load frmBookAcct", "frmBookAcct.Items_Active(0, false)", "frmBookAcct help=77"}
        << QStringList{"show frmBookAcct"};
    QTest::newRow("second report window without help")
        << "2113" << none << none << 6 << false
        << QStringList{"load frmBookRep",
                       "frmBookRep.JobCardsRegister(0, \"JobCardsRegister\", no date, no date, \"\")", "frmBookRep"}
        << QStringList{};
    QTest::newRow("masters page")
        << "108" << none << none << 6 << false
        << QStringList{"load FrmSetup", "FrmSetup.InitSelect(\"Ledger Accounts\", \"\", 108)",
                       "FrmSetup tag=LedgerAccounts"}
        << QStringList{"show modal FrmSetup"};
    QTest::newRow("article-wise items under the stock items' rights")
        << "2076" << none << none << 6 << false
        << QStringList{"load FrmSetup", "FrmSetup.InitSelect(\"Stock Items(MSz)\", \"\", 110)",
                       "FrmSetup tag=StockItemsMSz"}
        << QStringList{"show modal FrmSetup"};
    QTest::newRow("masters sub-menu from the company window")
        << "108" << "frmcname" << none << 6 << false
        << QStringList{"frmcname.InitMMenu(108, \"Accounts Master\")", "load FrmSetup", "FrmSetup tag=LedgerAccounts",
                       "frmcname"}
        << QStringList{};
    QTest::newRow("master without sub-menu from the company window")
        << "112" << "frmcname" << none << 6 << false
        << QStringList{"load FrmSetup", "FrmSetup.InitSelect(\"Bill of Material\", \"\", 112)", "FrmSetup tag=BOM",
                       "frmcname"}
        << QStringList{"show modal FrmSetup"};
    QTest::newRow("godown page in the company's words")
        << "127" << none << none << 6 << false
        << QStringList{"load FrmSetup", "FrmSetup.InitSelect(\"Store\", \"Godown\", 127)", "FrmSetup tag=Reference"}
        << QStringList{"show modal FrmSetup"};
    QTest::newRow("negative id: ADM reference")
        << "-5" << none << none << 6 << false
        << QStringList{"load FrmSetup", "FrmSetup.InitSelect(\"ADM Reference\", \"-5\", -5)", "FrmSetup tag=Reference"}
        << QStringList{"show modal FrmSetup"};
    QTest::newRow("settings page with its own caption")
        << "5006" << none << none << 6 << false
        << QStringList{"load FrmSetup", "FrmSetup.SetMenuID(5006)", "FrmSetup.InitSelPop(\"Display In Book\", true)",
                       "FrmSetup tag=DisplayInBook caption=Display In Book"}
        << QStringList{"show modal FrmSetup"};
    QTest::newRow("features for group 4 and above")
        << "2057" << none << none << 4 << false
        << QStringList{"load FrmSetup", "FrmSetup.SetMenuID(2057)", "FrmSetup.Features(0)", "FrmSetup"}
        << QStringList{"show modal FrmSetup"};
    QTest::newRow("configure key for group 4 and above")
        << "5002" << none << none << 6 << false
        << QStringList{"load FrmSetup", "FrmSetup.InitSelect(\"Configure\", \"\", 5002)", "FrmSetup"}
        << QStringList{"show modal FrmSetup"};
    QTest::newRow("features refused below group 4")
        << "5001" << none << none << 3 << false << QStringList{} << QStringList{};
    QTest::newRow("login window dialog")
        << "111" << none << none << 6 << false
        << QStringList{"load frmLogin", "frmLogin.InitSelect(\"Rate and Discount\")", "frmLogin tag=111"}
        << QStringList{"show modal frmLogin"};
    QTest::newRow("look-up list")
        << "2005" << none << none << 6 << false
        << QStringList{"load FrmPrintSetup", "FrmPrintSetup.InitLookup(\"SIZE\", \"\", \"\")", "FrmPrintSetup"}
        << QStringList{"show modal FrmPrintSetup"};
    QTest::newRow("voucher set-up in front")
        << "2059" << none << none << 6 << false
        << QStringList{"load frmvdefined", "frmvdefined.InitVouchDef()", "frmvdefined"}
        << QStringList{"show frmvdefined", "front frmvdefined"};
    QTest::newRow("selection list")
        << "42" << none << none << 6 << false
        << QStringList{"load frmcname", "frmcname.FrameSelAcct.Tag = \"42\"",
                       "frmcname.InitSummary(\"Godown\", \"List of Store\", 77)", "frmcname"}
        << QStringList{};
    QTest::newRow("selection list clearing the account")
        << "81" << none << none << 6 << false
        << QStringList{"load frmcname", "frmcname.FrameSelAcct.Tag = \"81\"", "frmcname.TxtLAcctSel.Tag = \"\"",
                       "frmcname.InitSummary(\"Ledger Accounts\", \"List of Accounts\", 77)", "frmcname"}
        << QStringList{};
    QTest::newRow("selection list with the caller's caption")
        << "2018" << none << "Outward" << 6 << false
        << QStringList{"load frmcname", "frmcname.FrameSelAcct.Tag = \"2018\"",
                       "frmcname.InitSummary(\"Stock Groups\", \"Outward\", 77)", "frmcname"}
        << QStringList{};
    QTest::newRow("and an empty one")
        << "100" << none << none << 6 << false
        << QStringList{"load frmcname", "frmcname.FrameSelAcct.Tag = \"100\"",
                       "frmcname.InitSummary(\"Stock Groups\", \"\", 77)", "frmcname"}
        << QStringList{};
    QTest::newRow("date frame of the company window")
        << "124" << none << none << 6 << false
        << QStringList{"load frmcname", "frmcname.FrameDate.Tag = \"124\"",
                       "frmcname.InitSelectDate(\"Create JSON File\", 77)", "frmcname"}
        << QStringList{};
    QTest::newRow("production line register with the module")
        << "2097" << none << none << 6 << true
        << QStringList{"load frmBookAcct", "frmBookAcct.LineRegisterPModule(0)", "frmBookAcct help=77"}
        << QStringList{"show frmBookAcct"};
    QTest::newRow("and without it")
        << "2097" << none << none << 6 << false
        << QStringList{"load frmBookAcct", "frmBookAcct.LineRegister(0)", "frmBookAcct help=77"}
        << QStringList{"show frmBookAcct"};
    QTest::newRow("register of a family with one active type")
        << "2030" << none << "SALE Register" << 6 << false
        << QStringList{"load frmBookAcct",
                       "frmBookAcct.StockVouchRegister(0, 6, 0, false, true, no date, no date, 0)",
                       "frmBookAcct help=77"}
        << QStringList{};
    QTest::newRow("voucher type after the star")
        << "3*12" << none << none << 6 << false << QStringList{"load frmVSale", "frmVSale help=612"}
        << QStringList{"show frmVSale", "front frmVSale"};
    QTest::newRow("voucher group default without a star")
        << "3" << none << none << 6 << false << QStringList{"load frmVouchers", "frmVouchers help=603"}
        << QStringList{"show frmVouchers", "front frmVouchers"};
}

void TestMenuCommands::commands()
{
    QFETCH(QString, command);
    QFETCH(QString, activeWindow);
    QFETCH(QString, caption);
    QFETCH(int, userGroup);
    QFETCH(bool, useProduction);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, windowEvents);

    if (!activeWindow.isEmpty()) {
        m_c->forms->load(activeWindow);
        m_c->forms->CurrentForm = activeWindow;
        m_c->log.clear();
    }
    m_c->session.CurrentUserGroup = userGroup;
    m_c->session.UseProduction = useProduction;
    run(command, caption);
    QCOMPARE(outcome(), calls);
    QCOMPARE(m_c->ui->formEvents(), windowEvents);
    QCOMPARE(m_c->ui->messages(), QStringList());
    QCOMPARE(m_c->ui->busyDepth(), 0);
}

void TestMenuCommands::refusedOrUnknownDoesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("rights");
    QTest::newRow("view refused") << "2063" << "UPDATE USER_RIGHTS SET Is_View = 'N' WHERE MMID = 2063";
    QTest::newRow("entry hidden from the user") << "108" << "UPDATE USER_RIGHTS SET Dsp = 0 WHERE MMID = 108";
    QTest::newRow("no rights row") << "31" << "DELETE FROM USER_RIGHTS WHERE MMID = 31";
    QTest::newRow("voucher group refused") << "3*2" << "DELETE FROM USER_RIGHTS WHERE MMID = 3";
    QTest::newRow("features key follows its menu entry")
        << "5001" << "UPDATE USER_RIGHTS SET Is_View = 'N' WHERE MMID = 2057";
    QTest::newRow("menu heading") << "1" << "";
    QTest::newRow("print heading") << "2013" << "";
    QTest::newRow("id nobody uses") << "6000" << "";
    QTest::newRow("zero") << "0" << "";
    QTest::newRow("text") << "abc" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("label command without a layout") << "-8ab" << "";
}

// Refusals and ids without an action show nothing at all.
void TestMenuCommands::refusedOrUnknownDoesNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, rights);
    if (!rights.isEmpty())
        m_c->db().exec(rights);
    run(command);
    QCOMPARE(m_c->log, QStringList());
    QCOMPARE(m_c->ui->formEvents(), QStringList());
    QCOMPARE(m_c->ui->shown().size(), 0);
}

// Until its window's area registers it, a command does nothing: no question asked, no date
// moved, not even the first of its steps.
void TestMenuCommands::aWindowNotPluggedInYetDoesNothing()
{
    m_c->forms = std::make_unique<FormRegistry>(*m_c->ui);
    m_c->app = std::make_unique<App>(App{m_c->session, *m_c->ui, *m_c->forms, m_c->mdi});
    m_c->addWindow(QStringLiteral("frmcname"));
    m_c->setYear(2020);
    m_c->session.RepDateTo = QDate(2021, 6, 30);
    for (const char* command : {"88", "2166", "2171", "31", "2059", "-8Shelf"})
        run(QString::fromLatin1(command));
    m_c->forms->load(QStringLiteral("frmcname"));
    m_c->forms->CurrentForm = QStringLiteral("frmcname");
    // The master menu is the company window's own: it opens, and the masters window's tag
    // waits for that window.
    run(QStringLiteral("108"));
    QCOMPARE(m_c->log, (QStringList{"load frmcname", "frmcname.InitMMenu(108, \"Accounts Master\")"}));
    QCOMPARE(m_c->session.RepDateTo, QDate(2021, 6, 30));
    QCOMPARE(m_c->ui->shown().size(), 0);
}

void TestMenuCommands::reportDateStopsAtYearEnd_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("pastYear");
    QTest::addColumn<QString>("call");
    QTest::newRow("daily register after the year")
        << "2066" << true << "frmBookAcct.SalNJvRegister(0, true, 6, {FYTo}, {FYTo}, 0, 0, 0, 0)";
    QTest::newRow("daily register within the year")
        << "2066" << false << "frmBookAcct.SalNJvRegister(0, true, 6, {today}, {today}, 0, 0, 0, 0)";
    QTest::newRow("last daily register") << "2075" << true
                                         << "frmBookAcct.SalNJvRegister(0, true, 19, {FYTo}, {FYTo}, 0, 0, 0, 0)";
    QTest::newRow("daily sale register")
        << "2079" << true << "frmBookAcct.SalRegDaily_DSR(0, true, 6, {FYTo}, {FYTo}, 0)";
    QTest::newRow("RG23D closing stock")
        << "2021" << true << "frmBookAcct.RG23DStockBalanceDsp(0, {FYFrom}, {FYTo}, \"\", \"\", true)";
    QTest::newRow("job-work consumption")
        << "2116" << true << "frmBookRep.JobStockINOUTward(0, \"Outward\", {FYTo}, no date, \"\", false)";
    QTest::newRow("pending challans take today uncapped")
        << "2085" << true << "frmBookAcct.Pending_Challan4Inv(0, 11, {today}, true, false)";
}

void TestMenuCommands::reportDateStopsAtYearEnd()
{
    QFETCH(QString, command);
    QFETCH(bool, pastYear);
    QFETCH(QString, call);
    if (pastYear)
        m_c->setYear(2020);
    run(command);
    call.replace(QStringLiteral("{FYTo}"), m_c->session.FYTo.toString(Qt::ISODate))
        .replace(QStringLiteral("{FYFrom}"), m_c->session.FYFrom.toString(Qt::ISODate))
        .replace(QStringLiteral("{today}"), QDate::currentDate().toString(Qt::ISODate));
    QCOMPARE(m_c->log.value(1), call);
}

void TestMenuCommands::repDateToStaysCappedForLaterReports()
{
    m_c->setYear(2020);
    m_c->session.RepDateTo = QDate(2021, 5, 15);
    run(QStringLiteral("2171"));
    QCOMPARE(m_c->log.value(1), QStringLiteral("frmBookRep.MAOSOrderProcess(0, 2020-04-01, 2021-03-31, 0, 0)"));
    QCOMPARE(m_c->session.RepDateTo, QDate(2021, 3, 31));

    m_c->log.clear();
    m_c->session.RepDateTo = QDate(2021, 1, 31);
    run(QStringLiteral("2202"));
    QCOMPARE(m_c->log, (QStringList{"frmBookRep.SOrderSummary_PModule(0, 2020-04-01, 2021-01-31)"}));
    QCOMPARE(m_c->session.RepDateTo, QDate(2021, 1, 31));
}

void TestMenuCommands::defaultPeriod_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("periodChanged");
    QTest::addColumn<QString>("call");
    QTest::newRow("pending summary, default period")
        << "2180" << false << "frmBookAcct.Pending_OrderSummary(0, 16, no date, no date, true, false, 0, 0, 0)";
    QTest::newRow("pending summary, chosen period")
        << "2184" << true << "frmBookAcct.Pending_OrderSummary(0, 17, 2020-05-01, 2020-06-30, true, false, 0, 0, 0)";
    QTest::newRow("excess quantity, default period: three months")
        << "2214" << false << "frmBookAcct.PO_Dsp(0, 16, 0, 16, true, 2020-09-30, 2020-12-31, \"\", false)";
    QTest::newRow("purchase excess quantity: two months")
        << "2215" << false << "frmBookAcct.PO_Dsp(0, 17, 0, 16, true, 2020-10-31, 2020-12-31, \"\", false)";
    QTest::newRow("excess quantity, chosen period")
        << "2214" << true << "frmBookAcct.PO_Dsp(0, 16, 0, 16, true, 2020-05-01, 2020-06-30, \"\", false)";
}

// The period counts as the default while it runs from the year's start to the working date.
void TestMenuCommands::defaultPeriod()
{
    QFETCH(QString, command);
    QFETCH(bool, periodChanged);
    QFETCH(QString, call);
    Session& s = m_c->session;
    m_c->setYear(2020);
    s.WorkingDate = QDate(2020, 12, 31);
    s.RepDateTo = s.WorkingDate;
    if (periodChanged) {
        s.RepDateFrom = QDate(2020, 5, 1);
        s.RepDateTo = QDate(2020, 6, 30);
    }
    run(command);
    QCOMPARE(m_c->log.value(1), call);
    QCOMPARE(m_c->ui->busyDepth(), 0);
}

void TestMenuCommands::registerOffersTheFamilysTypesFirst()
{
    m_c->addType(1001, 6, QStringLiteral("Counter Sale"), QStringLiteral("CS"), 2);
    run(QStringLiteral("31"));
    QCOMPARE(outcome(), (QStringList{"load frmcname", "frmcname.FrameSelAcct.Tag = \"31\"",
                                     "frmcname.LstSummery.List = [Counter Sale=1001, Sale=6]",
                                     "frmcname.InitSummary(\"6\", \"Sale Register\", 77)", "frmcname"}));

    // The inventory registers take the caller's caption for the list.
    m_c->log.clear();
    run(QStringLiteral("2030"), QStringLiteral("SALE Register"));
    QCOMPARE(m_c->log.last(), QStringLiteral("frmcname.InitSummary(\"6\", \"SALE Register\", 77)"));

    // An inactive type does not count.
    m_c->log.clear();
    m_c->db().exec(QStringLiteral("UPDATE VouchDef SET bActive = 0 WHERE DefCode = 1001"));
    run(QStringLiteral("32"));
    run(QStringLiteral("31"));
    QCOMPARE(m_c->log, (QStringList{
                           "load frmBookAcct",
                           "frmBookAcct.SalNJvrRegSumm(0, 8, 0, true, no date, no date, \"Monthly\", true)",
                           "frmBookAcct.SalNJvrRegSumm(0, 6, 0, true, no date, no date, \"Monthly\", true)",
                       }));
}

void TestMenuCommands::chartOptionIsAskedAndKept()
{
    const auto stored = [this] {
        return m_c->db().scalar(QStringLiteral("SELECT AppReps FROM _MConfig WHERE MMID = 88")).toString();
    };
    m_c->db().exec(QStringLiteral("UPDATE _MConfig SET AppReps = NULL WHERE MMID = 88"));
    m_c->ui->answerText(QStringLiteral("Article"));
    run(QStringLiteral("88"));
    QCOMPARE(m_c->ui->inputDefaults(), QStringList{"GrpArticle"});
    QCOMPARE(m_c->ui->shown().value(0).title, QStringLiteral("Inv. Report"));
    QCOMPARE(m_c->log.value(1), QStringLiteral("frmBookAcct.Annual_ChartArticleWiseQty(0, 6, %1, %2, \"Article\", "
                                               "none, \"monthly\")")
                                    .arg(m_c->session.RepDateFrom.toString(Qt::ISODate),
                                         m_c->session.RepDateTo.toString(Qt::ISODate)));
    QCOMPARE(stored(), QStringLiteral("Article"));

    // The option typed last is offered next time; cancelling opens nothing and keeps it.
    m_c->log.clear();
    m_c->ui->answerText(std::nullopt);
    run(QStringLiteral("88"));
    QCOMPARE(m_c->ui->inputDefaults().last(), QStringLiteral("Article"));
    QCOMPARE(m_c->log, QStringList());
    QCOMPARE(stored(), QStringLiteral("Article"));

    // Each chart keeps its own.
    m_c->ui->answerText(QStringLiteral("GrpArticle"));
    run(QStringLiteral("2175"));
    QCOMPARE(stored(), QStringLiteral("Article"));
    QCOMPARE(m_c->db().scalar(QStringLiteral("SELECT AppReps FROM _MConfig WHERE MMID = 2175")).toString(),
             QStringLiteral("GrpArticle"));
}

void TestMenuCommands::randomItems_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<bool>("withStock");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("opened");
    QTest::newRow("zero") << std::optional<QString>("0") << true << "" << false;
    QTest::newRow("negative") << std::optional<QString>("-3") << true << "" << false;
    QTest::newRow("not a number") << std::optional<QString>("ten") << true << "" << false;
    QTest::newRow("cancelled") << std::optional<QString>() << true << "" << false;
    QTest::newRow("nothing in stock") << std::optional<QString>("5") << false
                                      << "Item does not exist (or No Stock Balance)" << false;
    QTest::newRow("items with stock") << std::optional<QString>("5") << true << "" << true;
}

void TestMenuCommands::randomItems()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(bool, withStock);
    QFETCH(QString, message);
    QFETCH(bool, opened);
    CompanyFixture& company = m_c->company();
    if (withStock)
        company.post({CompanyFixture::kPurchaseFamily, QStringLiteral("1"), m_c->session.FYFrom,
                      {{company.tea, 4, Currency::fromInteger(100)}}});
    m_c->ui->answerText(answer);
    run(QStringLiteral("2166"));
    QCOMPARE(m_c->ui->inputDefaults(), QStringList{"10"});
    QCOMPARE(m_c->ui->messages(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!opened) {
        QCOMPARE(m_c->log, QStringList());
        return;
    }
    // Only the tea has stock.
    QCOMPARE(m_c->log.value(1), QStringLiteral("frmBookAcct.StockClosing_Last(0, true, \"\", %1, %2, [%3], 1, \"\", "
                                               "false)")
                                    .arg(m_c->session.RepDateFrom.toString(Qt::ISODate),
                                         m_c->session.RepDateTo.toString(Qt::ISODate))
                                    .arg(company.tea));
}

void TestMenuCommands::barcodeLabelsNeedTheLabelsFolder()
{
    m_c->session.LabelsFolder = m_labels.filePath(QStringLiteral("missing"));
    run(QStringLiteral("-8Shelf"));
    QCOMPARE(m_c->ui->messages(), QStringList{m_c->session.LabelsFolder + ", Path doesn't exist!"});
    QCOMPARE(m_c->ui->shown().value(0).icon, Ui::Icon::Information);
    QCOMPARE(m_c->log, QStringList());

    m_c->ui->clear();
    m_c->session.LabelsFolder = m_labels.path();
    run(QStringLiteral("-8Shelf 2x1"));
    QCOMPARE(outcome(), (QStringList{"load frmLogin", "frmLogin.Init_BarCodeLabel(\"Shelf 2x1\", 0)",
                                     "frmLogin help=77"}));
    QCOMPARE(m_c->ui->formEvents(), QStringList{"show modal frmLogin"});

    // The layout buttons come from the company window's label command, which gets the index
    // of the button pressed.
    m_c->log.clear();
    run(QStringLiteral("2010"), {}, 3);
    QCOMPARE(m_c->log, (QStringList{"load frmcname", "frmcname.PrintBarCodeLabel(3)"}));
}

void TestMenuCommands::printLabelDefOpensFreshEachTime()
{
    run(QStringLiteral("2024"));
    run(QStringLiteral("2024"));
    QCOMPARE(m_c->log, (QStringList{"load frmvdefined", "frmvdefined.InitPrintLabelDef()", "unload frmvdefined",
                                    "load frmvdefined", "frmvdefined.InitPrintLabelDef()"}));
    QCOMPARE(m_c->ui->formEvents(), (QStringList{"show frmvdefined", "close frmvdefined", "show frmvdefined"}));
}

// A window registered under its name with its methods listed receives the commands' calls
// with typed arguments; a call it does not offer ends the command there.
void TestMenuCommands::aWindowPlugsInWithItsOwnMethods()
{
    m_c->forms = std::make_unique<FormRegistry>(*m_c->ui);
    m_c->app = std::make_unique<App>(App{m_c->session, *m_c->ui, *m_c->forms, m_c->mdi});
    m_c->forms->registerForm(QStringLiteral("frmBookAcct"), [] { return std::make_unique<TypedReportWindow>(); });
    auto* window = m_c->forms->load<TypedReportWindow>(QStringLiteral("frmBookAcct"));
    m_c->setYear(2020);

    run(QStringLiteral("2067"));
    QCOMPARE(window->got, QStringLiteral("0 1 8 2021-03-31 2021-03-31 0"));
    QCOMPARE(window->HelpContextID, int(kHelp));

    CompanyFixture& company = m_c->company();
    company.post({CompanyFixture::kPurchaseFamily, QStringLiteral("1"), m_c->session.FYFrom,
                  {{company.sugar, 2, Currency::fromInteger(50)}}});
    m_c->ui->answerText(QStringLiteral("3"));
    run(QStringLiteral("2166"));
    QCOMPARE(window->got, QStringLiteral("0 1 [] 2020-04-01 2021-03-31 1 1 [] 0 0"));

    window->HelpContextID = 0;
    QTest::ignoreMessage(QtWarningMsg, "\"frmBookAcct\" has no \"StatisticsDsp\"");
    run(QStringLiteral("44"));  // a report this window does not offer
    QCOMPARE(window->HelpContextID, 0);
}

VELTO_DB_TEST_MAIN(TestMenuCommands)
#include "tst_menucommands.moc"
