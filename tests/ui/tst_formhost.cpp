#include "platform/FormRegistry.h"
#include "shell/MDI.h"
#include "support/TestMain.h"
#include "ui/common/QtUi.h"
#include "ui/shell/MDIView.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

class Form final : public FormModel {
public:
    using FormModel::FormModel;
    bool mayClose = true;
    bool Form_QueryUnload() override { return mayClose; }
};

} // namespace

// Forms' windows on screen: children of the main window's area, modal dialogs, and closes
// that go back to the form.
class TestFormHost : public QObject {
    Q_OBJECT

private slots:
    void childWindowFollowsItsForm();
    void closingOnScreenAsksTheForm();
    void modalWindowReturnsWhenClosed();
};

void TestFormHost::childWindowFollowsItsForm()
{
    QtUi ui;
    MDI mdi;
    MDIView main(mdi, ui);
    main.show();
    FormRegistry forms(ui);
    forms.registerForm(QStringLiteral("frmBookAcct"), [] { return std::make_unique<Form>(QStringLiteral("frmBookAcct")); });
    ui.forms().registerView(QStringLiteral("frmBookAcct"), [](FormModel& f) { return new QLabel(f.Name()); });

    FormModel* f = forms.show(QStringLiteral("frmBookAcct"));
    f->setCaption(QStringLiteral("Ledger"));
    QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
    QCOMPARE(main.mdiArea()->subWindowList().first()->windowTitle(), QStringLiteral("Ledger"));
    QVERIFY(f->Visible());
    forms.hide(QStringLiteral("frmBookAcct"));
    QVERIFY(!f->Visible());
    QVERIFY(forms.unload(QStringLiteral("frmBookAcct")));
    QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 0);
}

void TestFormHost::closingOnScreenAsksTheForm()
{
    QtUi ui;
    MDI mdi;
    MDIView main(mdi, ui);
    main.show();
    FormRegistry forms(ui);
    ui.forms().setCloseHandler([&](FormModel& f) { forms.unload(f.Name()); });
    forms.registerForm(QStringLiteral("frmVSale"), [] { return std::make_unique<Form>(QStringLiteral("frmVSale")); });
    ui.forms().registerView(QStringLiteral("frmVSale"), [](FormModel&) { return new QLabel(QStringLiteral("sale")); });

    auto* f = static_cast<Form*>(forms.show(QStringLiteral("frmVSale")));
    f->mayClose = false;
    main.mdiArea()->subWindowList().first()->close();
    QVERIFY(forms.isLoaded(QStringLiteral("frmVSale")));
    QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
    f->mayClose = true;
    main.mdiArea()->subWindowList().first()->close();
    QVERIFY(!forms.isLoaded(QStringLiteral("frmVSale")));
    QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 0);
}

void TestFormHost::modalWindowReturnsWhenClosed()
{
    QtUi ui;
    FormRegistry forms(ui);
    forms.registerForm(QStringLiteral("frmLogin"), [] { return std::make_unique<Form>(QStringLiteral("frmLogin")); });
    ui.forms().registerView(QStringLiteral("frmLogin"), [](FormModel&) { return new QLabel(QStringLiteral("login")); });
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    FormModel* f = forms.show(QStringLiteral("frmLogin"), true);
    QVERIFY(f);
    QVERIFY(!f->Visible());
}

VELTO_GUI_TEST_MAIN(TestFormHost)
#include "tst_formhost.moc"
