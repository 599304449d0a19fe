#include "core/App.h"
#include "shell/frmcname.h"
#include "shell/MDI.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"
#include "support/ViewChild.h"
#include "ui/shell/frmcnameView.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

// The company window on screen: the company frame shows the model's lists and buttons, typing
// and clicks reach the model, and the frames follow it.
class TestCompanyWindowView : public QObject {
    Q_OBJECT

private slots:
    void bindsTheCompanyFrame();
    void passwordBoxKeepsFifteenCharacters();
    void newCompanyFrameOpensAndCloses();
    void openCompanyShowsTheInformationPanel();
    void shortcutKeysFrameFromTheMenuButton();

private:
    struct Fixture {
        QTemporaryDir program;
        Session session;
        ScriptedUi ui;
        FormRegistry forms{ui};
        MDI mdi;
        App app{session, ui, forms, mdi};
        frmcname window{app, program.path()};
        std::unique_ptr<frmcnameView> view;
        Fixture()
        {
            window.EndProgram = [] {};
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
            view = std::make_unique<frmcnameView>(window);
            view->resize(1200, 800);
            view->show();
            QApplication::setActiveWindow(view.get());
        }
        template <typename W> W* find(const QString& name) const { return viewChild<W>(view.get(), name); }
    };
};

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
    QTest::mouseClick(f.find<QPushButton>(QStringLiteral("cmdMenuExit")), Qt::LeftButton);
    QCOMPARE(f.ui.questions(), QStringList{QStringLiteral("Are you sure to Quit?")});
    QVERIFY(f.find<QGroupBox>(QStringLiteral("FrameInfo"))->isVisible());
}

void TestCompanyWindowView::shortcutKeysFrameFromTheMenuButton()
{
    Fixture f;
    f.window.FrameCompany.Visible = false;
    f.window.FrameMenu().Visible = true;
    emit f.window.changed();
    auto* exit = f.find<QPushButton>(QStringLiteral("cmdMenuExit"));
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

VELTO_GUI_TEST_MAIN(TestCompanyWindowView)
#include "tst_frmcnameview.moc"
