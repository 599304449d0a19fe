#include "core/App.h"
#include "core/InstallationSettings.h"
#include "shell/CompanyDesk.h"
#include "shell/frmcname.h"
#include "shell/MDI.h"
#include "support/ReadableText.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"
#include "support/ViewChild.h"
#include "ui/common/FormHost.h"
#include "ui/common/QtUi.h"
#include "ui/shell/frmcnameView.h"
#include "ui/shell/SecuritySetupView.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOption>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

namespace {

// A name of its own: tst_frmcname makes "Acme Traders" on the same server at the same time.
const QString kCompany = QStringLiteral("Acme View Traders");

// The control that has the keyboard in the view's window, by its name; "(not shown)" when
// the style would not mark it as the focused one.
QString focused(const QWidget* view)
{
    const QWidget* w = view->window()->focusWidget();
    if (!w || !w->isVisible() || !w->isEnabled())
        return QString();
    QStyleOption drawn;
    drawn.initFrom(w);
    if (!(drawn.state & QStyle::State_HasFocus) || !(drawn.state & QStyle::State_KeyboardFocusChange))
        return QStringLiteral("(not shown)");
    // A combo box's own text box stands for the box.
    if (w->parentWidget() && qobject_cast<const QComboBox*>(w->parentWidget()))
        w = w->parentWidget();
    return w->objectName();
}

// The company window's view made as the program makes it: through the forms' host, in the
// main window's area when the host has one.
frmcnameView* showThroughHost(FormHost& host, frmcname& window)
{
    host.registerView(window.Name(), [](FormModel& f) { return new frmcnameView(static_cast<frmcname&>(f)); });
    host.show(window, false, nullptr);
    QWidget* shown = host.windowOf(window);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(shown))
        shown = sub->widget();
    auto* view = qobject_cast<frmcnameView*>(shown);
    if (!view)
        qFatal("the host made no company window");
    if (view->isWindow())
        view->resize(1200, 800);
    QApplication::setActiveWindow(view->window());
    return view;
}

} // namespace

// The company window on screen: the company frame shows the model's lists and buttons, typing
// and clicks reach the model, and the frames follow it. It is used from the keyboard alone:
// Enter runs through the fields and presses the focused button, some control always has the
// focus, a quit question never quits on Enter, and its text reads on every colour scheme.
class TestCompanyWindowView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void bindsTheCompanyFrame();
    void passwordBoxKeepsFifteenCharacters();
    void newCompanyFrameOpensAndCloses();
    void openCompanyShowsTheInformationPanel();
    void shortcutKeysFrameFromTheMenuButton();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void quitQuestionsDefaultToNo_data();
    void quitQuestionsDefaultToNo();
    void keyboardWalkThroughACompany();
    void textReadsOnEveryScheme_data();
    void textReadsOnEveryScheme();

private:
    struct Fixture {
        QTemporaryDir program;
        Session session;
        ScriptedUi ui;
        FormRegistry forms{ui};
        MDI mdi;
        App app{session, ui, forms, mdi};
        frmcname window{app, program.path()};
        FormHost host;
        frmcnameView* view = nullptr;
        int programEnds = 0;
        Fixture()
        {
            window.EndProgram = [this] { ++programEnds; };
            window.Form_Load();
            window.cmbcname.Items = {QStringLiteral("Acme Traders"), QStringLiteral("Beta Stores")};
            window.cmbcnameData = {1, 2};
            window.cmbcname.ListIndex = 1;
            window.cmbcnameText = QStringLiteral("Beta Stores");
            window.lblSelCo[0].Caption = QStringLiteral("Beta Stores");
            window.lstfyear.Items = {QStringLiteral("01/04/2025-31/03/2026"), QStringLiteral("01/04/2024-31/03/2025")};
            window.lstfyearData = {2, 2};
            window.lstfyear.ListIndex = 0;
            window.cmdOkAcct.Enabled = true;
            window.cmddel.Visible = false;
            view = showThroughHost(host, window);
        }
        ~Fixture() { delete host.windowOf(window); }
        template <typename W> W* find(const QString& name) const { return viewChild<W>(view, name); }
        // The main menu in place of the company selection, as an opened company shows it.
        void showMainMenu()
        {
            window.FrameCompany.Visible = false;
            window.FrameMenu().Visible = true;
            emit window.changed();
        }
    };

    // A logged-in operator at the company window of a real catalogue, on screen in the main
    // window's area.
    struct DeskView {
        CompanyDesk desk;
        QMainWindow main;
        QMdiArea* area = new QMdiArea(&main);
        FormHost host;
        frmcnameView* view = nullptr;
        explicit DeskView(bool lightScheme = false)
        {
            main.setCentralWidget(area);
            main.resize(1300, 850);
            main.show();
            host.setArea(area);
            if (lightScheme) {
                desk.session.SchemeBackColor = QColor(212, 208, 200);
                desk.session.SchemeForeColor = QColor(64, 64, 64);
                desk.session.CompanyWindow.lightScheme = true;
            } else {
                desk.session.SchemeBackColor = QColor(0, 128, 128);
                desk.session.SchemeForeColor = QColor(255, 255, 255);
            }
            desk.openWindow();
            view = showThroughHost(host, *desk.window);
        }
        ~DeskView() { delete host.windowOf(*desk.window); }
        template <typename W> W* find(const QString& name) const { return viewChild<W>(view, name); }
    };
};

void TestCompanyWindowView::init()
{
    InstallationSettings::setDefaultServerPassword(QString());
    Modulemetro::SetInternetProbe([] { return true; });
}

void TestCompanyWindowView::bindsTheCompanyFrame()
{
    Fixture f;
    QVERIFY(f.find<QGroupBox>(QStringLiteral("FrameCompany"))->isVisible());
    auto* companies = f.find<QComboBox>(QStringLiteral("cmbcname"));
    QCOMPARE(companies->count(), 2);
    QCOMPARE(companies->currentText(), QStringLiteral("Beta Stores"));
    auto* years = f.find<QListWidget>(QStringLiteral("lstfyear"));
    QCOMPARE(years->count(), 2);
    QCOMPARE(years->currentRow(), 0);
    QCOMPARE(f.find<QLabel>(QStringLiteral("lblSelCo(0)"))->text(), QStringLiteral("Beta Stores"));
    auto* password = f.find<QLineEdit>(QStringLiteral("txtpassword"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QVERIFY(f.find<QPushButton>(QStringLiteral("cmdOkAcct"))->isEnabled());
    QVERIFY(!f.find<QPushButton>(QStringLiteral("cmddel"))->isVisible());
    QVERIFY(f.find<QPushButton>(QStringLiteral("cmdAdd"))->isVisible());

    // Typing reaches the model as it happens.
    password->setFocus();
    QTest::keyClicks(password, QStringLiteral("pw1"));
    QCOMPARE(f.window.passwordBox.txtpassword.Text, QStringLiteral("pw1"));
    QCOMPARE(f.window.focusedControl(), QStringLiteral("txtpassword"));
    // Function keys go to the window's key handler: F2 on the company selection beeps.
    QTest::keyClick(password, Qt::Key_F2);
    QCOMPARE(f.ui.beeps(), 1);
}

void TestCompanyWindowView::passwordBoxKeepsFifteenCharacters()
{
    Fixture f;
    auto* password = f.find<QLineEdit>(QStringLiteral("txtpassword"));
    password->setFocus();
    QTest::keyClicks(password, QStringLiteral("0123456789abcdefg"));
    QCOMPARE(password->text(), QStringLiteral("0123456789abcde"));
    QCOMPARE(f.window.passwordBox.txtpassword.Text, password->text());
    QCOMPARE(f.ui.beeps(), 2);
    QTest::keyClick(password, Qt::Key_Backspace);
    QCOMPARE(f.window.passwordBox.txtpassword.Text, QStringLiteral("0123456789abcd"));
    // Enter is OK's while OK may be pressed: the opening begins.
    f.window.cmdOkAcct.Enabled = false;
    QTest::keyClick(password, Qt::Key_Return);
    QCOMPARE(f.ui.statusText(), QString());
    f.window.cmdOkAcct.Enabled = true;
    QTest::keyClick(password, Qt::Key_Return);
    QCOMPARE(f.ui.statusText(), QStringLiteral("Loading Beta Stores......."));
    // The model empties the box once the opening has checked it.
    f.window.passwordBox.Clear();
    QCOMPARE(password->text(), QString());
}

void TestCompanyWindowView::newCompanyFrameOpensAndCloses()
{
    Fixture f;
    QTest::mouseClick(f.find<QPushButton>(QStringLiteral("cmdAdd")), Qt::LeftButton);
    QVERIFY(f.find<QGroupBox>(QStringLiteral("frameNewCompany"))->isVisible());
    QVERIFY(!f.find<QGroupBox>(QStringLiteral("FrameCompany"))->isVisible());
    auto* name = f.find<QLineEdit>(QStringLiteral("txtcname"));
    QTRY_VERIFY(name->hasFocus());
    QTest::keyClicks(name, QStringLiteral("Gamma"));
    QCOMPARE(f.window.txtcname.Text, QStringLiteral("Gamma"));
    QCOMPARE(f.find<QComboBox>(QStringLiteral("cmbBackup"))->currentText(), QStringLiteral("Daily"));
    QCOMPARE(f.find<QLineEdit>(QStringLiteral("txtFYFrom"))->text(), f.window.txtFYFrom.Text);
    // Escape in the frame is its Cancel.
    QTest::keyClick(name, Qt::Key_Escape);
    QVERIFY(!f.find<QGroupBox>(QStringLiteral("frameNewCompany"))->isVisible());
    QVERIFY(f.find<QGroupBox>(QStringLiteral("FrameCompany"))->isVisible());
    QCOMPARE(focused(f.view), QStringLiteral("cmbcname"));
}

void TestCompanyWindowView::openCompanyShowsTheInformationPanel()
{
    Fixture f;
    f.window.FrameCompany.Visible = false;
    f.window.FrameInfo().Visible = true;
    f.window.FrameMenu().Visible = true;
    f.window.lblInfoVal[0].Caption = QStringLiteral("01/04/2025 to 10/05/2025");
    f.window.lblInfoVal[4].Caption = QStringLiteral("VELTO");
    emit f.window.changed();
    QVERIFY(!f.find<QGroupBox>(QStringLiteral("FrameCompany"))->isVisible());
    QVERIFY(!f.find<QWidget>(QStringLiteral("FrameButton"))->isVisible());
    QVERIFY(f.find<QGroupBox>(QStringLiteral("FrameInfo"))->isVisible());
    QVERIFY(f.find<QGroupBox>(QStringLiteral("FrameMenu"))->isVisible());
    QCOMPARE(f.find<QLabel>(QStringLiteral("lblInfoVal(0)"))->text(), QStringLiteral("01/04/2025 to 10/05/2025"));
    QCOMPARE(f.find<QLabel>(QStringLiteral("lblInfoVal(4)"))->text(), QStringLiteral("VELTO"));
    // The menu's Exit asks before it leaves the company; No keeps it open.
    f.ui.answer(Ui::Answer::No);
    QTest::mouseClick(f.find<QPushButton>(frmcname::cmdMenuControl(0)), Qt::LeftButton);
    QCOMPARE(f.ui.questions(), QStringList{QStringLiteral("Are you sure to Quit?")});
    QVERIFY(f.find<QGroupBox>(QStringLiteral("FrameInfo"))->isVisible());
}

void TestCompanyWindowView::shortcutKeysFrameFromTheMenuButton()
{
    Fixture f;
    f.showMainMenu();
    auto* exit = f.find<QPushButton>(frmcname::cmdMenuControl(0));
    exit->setFocus();
    QCOMPARE(f.window.FrameMnuBtn.Tag, QStringLiteral("0"));
    // F3 on a menu button: the frame beside the menu, for that button's entry.
    QTest::keyClick(exit, Qt::Key_F3);
    auto* frame = f.find<QGroupBox>(QStringLiteral("FrameSKeys"));
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->findChild<QLabel*>(QStringLiteral("lblSKeys"))->text(), QStringLiteral("Exit"));
    QCOMPARE(frame->x(), f.find<QGroupBox>(QStringLiteral("FrameMenu"))->geometry().right() + 1);
    auto* keys = f.find<QLineEdit>(QStringLiteral("txtSKeys"));
    QTRY_VERIFY(keys->hasFocus());
    // Escape in the frame closes it and goes no further: the window does not ask to quit.
    f.window.FrameCompany.Visible = true;
    QTest::keyClick(keys, Qt::Key_Escape);
    QCOMPARE(f.ui.questions(), QStringList());
    QVERIFY(!frame->isVisible());
}

void TestCompanyWindowView::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<bool>("mainMenu");  // the main menu shows in place of the company selection
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("pressed");  // what shows the button was pressed

    QTest::newRow("Add Company") << false << "cmdAdd" << "frameNewCompany shows";
    QTest::newRow("Exit of the company frame") << false << "cmdexitacct" << "the program ends";
    QTest::newRow("Exit of the main menu") << true << "cmdMenu(0)" << "Are you sure to Quit?";
}

void TestCompanyWindowView::enterPressesTheFocusedButton()
{
    QFETCH(bool, mainMenu);
    QFETCH(QString, button);
    QFETCH(QString, pressed);
    Fixture f;
    if (mainMenu)
        f.showMainMenu();
    f.ui.answer(Ui::Answer::No);
    auto* b = f.find<QPushButton>(button);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
    QStringList seen = f.ui.questions();
    if (f.find<QGroupBox>(QStringLiteral("frameNewCompany"))->isVisible())
        seen << QStringLiteral("frameNewCompany shows");
    if (f.programEnds > 0)
        seen << QStringLiteral("the program ends");
    QCOMPARE(seen, QStringList{pressed});
}

void TestCompanyWindowView::quitQuestionsDefaultToNo_data()
{
    QTest::addColumn<bool>("mainMenu");
    QTest::addColumn<QString>("control");  // where Escape is pressed
    QTest::newRow("company selection") << false << "cmbcname";
    QTest::newRow("main menu") << true << "cmdMenu(0)";
}

void TestCompanyWindowView::quitQuestionsDefaultToNo()
{
    QFETCH(bool, mainMenu);
    QFETCH(QString, control);
    // The desktop's own message boxes: Enter in the question presses its default button.
    QTemporaryDir program;
    Session session;
    QtUi ui;
    FormRegistry forms{ui};
    MDI mdi;
    App app{session, ui, forms, mdi};
    frmcname window{app, program.path()};
    int programEnds = 0;
    window.EndProgram = [&programEnds] { ++programEnds; };
    window.Form_Load();
    frmcnameView* view = showThroughHost(ui.forms(), window);
    const auto dropView = qScopeGuard([&] { delete view; });
    if (mainMenu) {
        window.FrameCompany.Visible = false;
        window.FrameMenu().Visible = true;
        emit window.changed();
    }
    QString question;
    bool noIsDefault = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        question = box->text();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return);
    });
    auto* target = viewChild<QWidget>(view, control);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    QCOMPARE(question, QStringLiteral("Are you sure to Quit?"));
    QVERIFY(noIsDefault);
    // Enter answered No: the program goes on, on the frame it showed.
    QCOMPARE(programEnds, 0);
    QCOMPARE(window.FrameCompany.Visible, !mainMenu);
}

void TestCompanyWindowView::keyboardWalkThroughACompany()
{
    DeskView v;
    CompanyDesk& d = v.desk;
    frmcname& w = *d.window;
    QCOMPARE(focused(v.view), QStringLiteral("cmbcname"));

    // Tab runs through the frame's controls and on through its buttons to "&Add Company".
    const QStringList tabs = {QStringLiteral("lstfyear"), QStringLiteral("txtpassword"), QStringLiteral("cmdexitacct"),
                              QStringLiteral("CmdSecuritySetup"), QStringLiteral("cmdAdd")};
    for (const QString& next : tabs) {
        QTest::keyClick(v.view->window()->focusWidget(), Qt::Key_Tab);
        QCOMPARE(focused(v.view), next);
    }

    // A new company, from the keyboard alone: Enter runs through every field, the combo
    // boxes too, and presses Save at the end.
    QTest::keyClick(v.view->window()->focusWidget(), Qt::Key_Return);
    QCOMPARE(focused(v.view), QStringLiteral("txtcname"));
    QTest::keyClicks(v.view->window()->focusWidget(), kCompany);
    const QStringList chain = {QStringLiteral("txtFYFrom"), QStringLiteral("txtFYTo"), QStringLiteral("txtnewpw"),
                               QStringLiteral("txtpwvalidate"), QStringLiteral("txtupw"), QStringLiteral("cmbEvaluation"),
                               QStringLiteral("cmbBackup"), QStringLiteral("cmdok")};
    for (const QString& next : chain) {
        QWidget* here = v.view->window()->focusWidget();
        if (here->objectName() == u"txtnewpw" || here->objectName() == u"txtpwvalidate")
            QTest::keyClicks(here, QStringLiteral("pw1"));
        QTest::keyClick(here, Qt::Key_Return);
        QCOMPARE(focused(v.view), next);
    }
    QTest::keyClick(v.view->window()->focusWidget(), Qt::Key_Return);
    QCOMPARE(d.ui.lastMessage(), QStringLiteral("Company Created Successfully!"));

    // Back on the company selection with the new company chosen: its password, then Enter.
    QVERIFY(v.find<QGroupBox>(QStringLiteral("FrameCompany"))->isVisible());
    QCOMPARE(focused(v.view), QStringLiteral("txtpassword"));
    QTest::keyClicks(v.view->window()->focusWidget(), QStringLiteral("pw1"));
    QTest::keyClick(v.view->window()->focusWidget(), Qt::Key_Return);
    QVERIFY2(w.IsCompanyOpen(), qPrintable(d.ui.messages().join(u'|')));

    // The open company's main menu has the keyboard: Escape on it asks to leave.
    QVERIFY(v.find<QGroupBox>(QStringLiteral("FrameMenu"))->isVisible());
    QCOMPARE(focused(v.view), frmcname::cmdMenuControl(int(w.cmdMenu.size()) - 1));
    d.ui.answer(Ui::Answer::Yes);
    QTest::keyClick(v.view->window()->focusWidget(), Qt::Key_Escape);
    QCOMPARE(d.ui.questions(), QStringList{QStringLiteral("Are you sure to Quit?")});
    QVERIFY(!w.IsCompanyOpen());

    // The company selection again, the keyboard in the company box.
    QVERIFY(v.find<QGroupBox>(QStringLiteral("FrameCompany"))->isVisible());
    QCOMPARE(focused(v.view), QStringLiteral("cmbcname"));

    // Security Setup: its users page, then the own-password page, which Escape closes; the
    // keyboard is back on OK.
    for (int tabs = 0; tabs < 8 && focused(v.view) != u"CmdSecuritySetup"; ++tabs)
        QTest::keyClick(v.view->window()->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(v.view->window()->focusWidget(), Qt::Key_Return);
    QGroupBox* accounts = v.view->securitySetupView()->accountsFrame();
    QVERIFY(accounts->isVisible());
    QCOMPARE(focused(v.view), QStringLiteral("CmbUserName"));
    // (The tab's access key, Alt+P, goes through the desktop's shortcuts, which a test's keys do not reach.)
    v.find<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    QTest::keyClick(v.view->window()->focusWidget(), Qt::Key_Escape);
    QVERIFY(!accounts->isVisible());
    QCOMPARE(focused(v.view), QStringLiteral("cmdOkAcct"));
}

void TestCompanyWindowView::textReadsOnEveryScheme_data()
{
    QTest::addColumn<bool>("light");
    QTest::newRow("teal and white") << false;
    QTest::newRow("LC") << true;
}

void TestCompanyWindowView::textReadsOnEveryScheme()
{
    QFETCH(bool, light);
    DeskView v(light);
    CompanyDesk& d = v.desk;
    frmcname& w = *d.window;
    SecuritySetupView* security = v.view->securitySetupView();
    const auto readable = [&v](const char* where) {
        const QStringList faults = ReadableText::unreadable(v.view);
        QVERIFY2(faults.isEmpty(), qPrintable(QString::fromLatin1(where) + QStringLiteral(": ") + faults.join(u'|')));
    };

    readable("company selection");
    w.cmdAdd_Click();
    readable("new company");
    w.cmdcancel_Click();
    QVERIFY(d.createCompany(kCompany));
    if (light)
        d.companyDb(kCompany).exec(QStringLiteral("UPDATE _Config SET ConfValue = 'LC' WHERE ConfID = 91"));

    // Once a company was opened the window wears its scheme; the frames over it stay readable.
    QVERIFY2(d.open(kCompany, QStringLiteral("pw1")), qPrintable(d.ui.messages().join(u'|')));
    readable("main menu");
    d.ui.answer(Ui::Answer::Yes);
    w.cmdMenuExit_Click();
    readable("company selection after a company");

    w.CmdSecuritySetup_Click();
    QVERIFY(security->accountsFrame()->isVisible());
    readable("users page");
    security->accountsFrame()->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    readable("password page");
    security->accountsFrame()->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    w.securitySetup.CmdNewUser_Click();
    readable("user frame");
    w.securitySetup.CmdCancelNUG_Click();

    // The rights tree lies over the users page whole, never across it.
    w.securitySetup.InitRights(d.session.CurrentUserID);
    QVERIFY(security->rightsFrame()->isVisible());
    security->rightsTree()->expandAll();
    readable("rights tree");
    const QRect users = security->accountsFrame()->geometry();
    const QRect rights = security->rightsFrame()->geometry();
    QVERIFY2(rights.contains(users) || !rights.intersects(users),
             qPrintable(QStringLiteral("rights %1,%2 %3x%4 over users %5,%6 %7x%8")
                            .arg(rights.x()).arg(rights.y()).arg(rights.width()).arg(rights.height())
                            .arg(users.x()).arg(users.y()).arg(users.width()).arg(users.height())));
}

VELTO_GUI_TEST_MAIN(TestCompanyWindowView)
#include "tst_frmcnameview.moc"
