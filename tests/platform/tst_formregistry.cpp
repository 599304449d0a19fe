#include "platform/FormRegistry.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

namespace {

// A window that can refuse to close, and counts its events.
class CountingForm final : public FormModel {
public:
    using FormModel::FormModel;
    int loads = 0;
    int unloads = 0;
    bool mayClose = true;
    void Form_Load() override { ++loads; }
    bool Form_QueryUnload() override { return mayClose; }
    void Form_Unload() override { ++unloads; }
};

} // namespace

class TestFormRegistry : public QObject {
    Q_OBJECT

private slots:
    void init();
    void windowsAreSingleInstancesMadeOnFirstUse();
    void aWindowNoAreaProvidesDoesNothing();
    void modalWindowsRunTheirScriptAndClose();
    void unloadAsksTheWindowFirst();

private:
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<FormRegistry> m_forms;
    int m_made = 0;
};

void TestFormRegistry::init()
{
    m_ui = std::make_unique<ScriptedUi>();
    m_forms = std::make_unique<FormRegistry>(*m_ui);
    m_made = 0;
    m_forms->registerForm(QStringLiteral("frmVSale"), [this] {
        ++m_made;
        return std::make_unique<CountingForm>(QStringLiteral("frmVSale"));
    });
}

void TestFormRegistry::windowsAreSingleInstancesMadeOnFirstUse()
{
    QVERIFY(!m_forms->isLoaded(QStringLiteral("frmVSale")));
    auto* first = m_forms->load<CountingForm>(QStringLiteral("frmvsale"));
    auto* second = m_forms->load<CountingForm>(QStringLiteral("FRMVSALE"));
    QVERIFY(first);
    QCOMPARE(first, second);
    QCOMPARE(m_made, 1);
    QCOMPARE(first->loads, 1);
    m_forms->show(QStringLiteral("frmVSale"));
    QVERIFY(first->Visible());
    m_forms->hide(QStringLiteral("frmVSale"));
    QVERIFY(!first->Visible());
    QCOMPARE(m_ui->formEvents(), (QStringList{"show frmVSale", "hide frmVSale"}));
}

void TestFormRegistry::aWindowNoAreaProvidesDoesNothing()
{
    QVERIFY(!m_forms->load(QStringLiteral("frmVouchers")));
    QVERIFY(!m_forms->show(QStringLiteral("frmVouchers"), true));
    QVERIFY(m_forms->unload(QStringLiteral("frmVouchers")));
    QCOMPARE(m_ui->formEvents(), QStringList());
}

void TestFormRegistry::modalWindowsRunTheirScriptAndClose()
{
    m_ui->onModal(QStringLiteral("frmVSale"), [](FormModel& f) { f.Tag = QStringLiteral("chosen"); });
    FormModel* f = m_forms->show(QStringLiteral("frmVSale"), true);
    QCOMPARE(f->Tag, QStringLiteral("chosen"));
    QVERIFY(!f->Visible());
    QVERIFY(m_forms->isLoaded(QStringLiteral("frmVSale")));  // its caller still reads it
}

void TestFormRegistry::unloadAsksTheWindowFirst()
{
    auto* f = m_forms->load<CountingForm>(QStringLiteral("frmVSale"));
    m_forms->CurrentForm = QStringLiteral("frmVSale");
    f->mayClose = false;
    QVERIFY(!m_forms->unload(QStringLiteral("frmVSale")));
    QVERIFY(m_forms->isLoaded(QStringLiteral("frmVSale")));
    f->mayClose = true;
    QVERIFY(m_forms->unload(QStringLiteral("frmVSale")));
    QVERIFY(!m_forms->isLoaded(QStringLiteral("frmVSale")));
    QVERIFY(m_forms->CurrentForm.isEmpty());
    QCOMPARE(m_ui->formEvents(), QStringList{"close frmVSale"});
    // The next use makes a fresh window.
    QCOMPARE(m_forms->load<CountingForm>(QStringLiteral("frmVSale"))->loads, 1);
    QCOMPARE(m_made, 2);
}

VELTO_TEST_MAIN(TestFormRegistry)
#include "tst_formregistry.moc"
