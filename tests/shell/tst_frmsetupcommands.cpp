#include "FakeCompanyWindow.h"
#include "MenuTestCompany.h"

#include "core/MasterOpener.h"
#include "core/MastersWindow.h"
#include "shell/FrmSetupCommands.h"
#include "shell/RunMenuCommand.h"
#include "support/TestMain.h"

namespace {

// A voucher window of another area: it finds the masters window by name, asks it for a new
// account (its Alt+C in the account column) and takes the account that comes back.
class VoucherWindow final : public FormModel, public MasterOpener {
public:
    explicit VoucherWindow(App& app) : FormModel(QStringLiteral("frmVouchers")), m_app(app) {}

    bool newAccount(qint32 menuId)
    {
        auto* masters = m_app.forms.load<MastersWindow>(MastersWindow::kFormName);
        const MastersWindow::Request account{QStringLiteral("LedgerAccounts"), QStringLiteral("Ledger Accounts"), menuId,
                                             true, 9};
        if (!masters || !masters->OpenFor(*this, account))
            return false;
        m_app.forms.show(MastersWindow::kFormName, true);
        return true;
    }
    void MasterSaved(const MasterHandBack& master) override { accounts << master; }

    QList<MasterHandBack> accounts;

private:
    App& m_app;
};

} // namespace

// The masters window as the shell opens it: registered by name for the menu commands and for
// the other areas' windows, placed in the main window, and the company window white while it
// shows.
class TestFrmSetupCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aVoucherWindowGetsTheAccountItAskedFor();
    void aVoucherWindowWithoutTheRightGetsNoWindow();
    void companyWindowWhiteWhileTheMastersWindowShows();

private:
    FrmSetup& masters() { return *m_c->forms->load<FrmSetup>(MastersWindow::kFormName); }
    std::unique_ptr<MenuTestCompany> m_c;
};

void TestFrmSetupCommands::init()
{
    m_c = std::make_unique<MenuTestCompany>();
    QVERIFY(m_c->ready());
    m_c->begin();
    FrmSetupCommands::Register(*m_c->app);
}

void TestFrmSetupCommands::cleanup()
{
    m_c->end();
    m_c.reset();
}

void TestFrmSetupCommands::aVoucherWindowGetsTheAccountItAskedFor()
{
    FrmSetup& window = masters();
    QStringList made;
    window.Routines.Account_Init = [&](const QString& mode, bool fromOtherForm, qint32 accountType) {
        made << QStringLiteral("%1 %2 %3").arg(mode).arg(fromOtherForm).arg(accountType);
        window.txtSet(1).Text = QStringLiteral("Sharma & Sons");
        window.cmd(0).Set(Command::Save);
    };
    window.Routines.Account_Save = [&window] { return SavedRecord{1, 501, window.txtSet(1).Text + u' '}; };
    m_c->ui->onModal(MastersWindow::kFormName, [](FormModel& form) { static_cast<FrmSetup&>(form).Cmd_Click(0); });
    VoucherWindow voucher(*m_c->app);
    QVERIFY(voucher.newAccount(108));
    QCOMPARE(made, QStringList{"Create 1 9"});
    QCOMPARE(voucher.accounts.size(), 1);
    QCOMPARE(voucher.accounts.first().key, 501);
    QCOMPARE(voucher.accounts.first().name, QStringLiteral("Sharma & Sons"));
    QCOMPARE(m_c->ui->formEvents(), QStringList{"show modal FrmSetup"});
}

void TestFrmSetupCommands::aVoucherWindowWithoutTheRightGetsNoWindow()
{
    masters().Routines.Account_Init = [](const QString&, bool, qint32) {};
    m_c->db().exec(QStringLiteral("UPDATE USER_RIGHTS SET Is_Save = 'N' WHERE MMID = 108"));
    VoucherWindow voucher(*m_c->app);
    QVERIFY(!voucher.newAccount(108));
    QCOMPARE(m_c->ui->messages(), QStringList{"No Permission."});
    QVERIFY(m_c->ui->formEvents().isEmpty());
}

void TestFrmSetupCommands::companyWindowWhiteWhileTheMastersWindowShows()
{
    m_c->forms->registerForm(CompanyWindow::kFormName, [] { return std::make_unique<FakeCompanyWindow>(); });
    auto* company = m_c->forms->load<FakeCompanyWindow>(CompanyWindow::kFormName);
    const QColor teal(0x00, 0x80, 0x80);
    company->info.BackColor = company->menu.BackColor = teal;
    m_c->mdi.ScreenWidth = 19200;
    m_c->mdi.ScreenHeight = 12000;
    QList<QColor> whileShown;
    FrmSetup* shown = nullptr;
    m_c->ui->onModal(MastersWindow::kFormName, [&](FormModel& form) {
        shown = &static_cast<FrmSetup&>(form);
        whileShown << company->info.BackColor << company->menu.BackColor;
        shown->cmdMenu_Click(2);
    });
    Modulemetro::RunMenuCommand(*m_c->app, QStringLiteral("112"));
    QVERIFY(shown);
    QCOMPARE(whileShown, (QList<QColor>{Qt::white, Qt::white}));
    QCOMPARE(company->info.BackColor, teal);
    QCOMPARE(company->menu.BackColor, teal);
    QVERIFY(company->framesChanged >= 2);
    // The action menu stands beside the side panel, under the banner.
    m_c->forms->unload(CompanyWindow::kFormName);
    shown->InitSelect(QStringLiteral("Bill of Material"), QString(), 112);
    QCOMPARE(shown->Left, MDI::kPicSideWidth);
    QCOMPARE(shown->Top, 2 * MDI::kBannerHeight);
}

VELTO_DB_TEST_MAIN(TestFrmSetupCommands)
#include "tst_frmsetupcommands.moc"
