#include "core/App.h"
#include "core/InstallationSettings.h"
#include "shell/frmLogin.h"
#include "shell/MDI.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"
#include "support/ViewChild.h"
#include "ui/shell/frmLoginView.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The login window on screen: widgets show the model, and typing, keys and clicks reach it.
class TestLoginView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void bindsTheLoginFrame();
    void keysGoToTheModel();
    void framesFollowTheModel();

private:
    struct Fixture {
        QTemporaryDir program;
        Session session;
        ScriptedUi ui;
        FormRegistry forms{ui};
        MDI mdi;
        App app{session, ui, forms, mdi};
        frmLogin login{app, program.path()};
        std::unique_ptr<frmLoginView> view;
        Fixture()
        {
            login.Form_Load();
            view = std::make_unique<frmLoginView>(login);
            view->show();
            QApplication::setActiveWindow(view.get());
        }
        template <typename W> W* find(const QString& name) const { return viewChild<W>(view.get(), name); }
    };
};

void TestLoginView::init()
{
    InstallationSettings::setDefaultServerPassword(QString());
}

void TestLoginView::bindsTheLoginFrame()
{
    Fixture f;
    auto* server = f.find<QLineEdit>(QStringLiteral("txtLogin(0)"));
    auto* user = f.find<QLineEdit>(QStringLiteral("txtLogin(1)"));
    auto* password = f.find<QLineEdit>(QStringLiteral("txtLogin(2)"));
    QCOMPARE(server->text(), f.login.txtLogin[0].Text);
    QCOMPARE(user->text(), QStringLiteral("Velto"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // The window opens with the focus in the password box.
    QTRY_COMPARE(QApplication::focusWidget(), password);

    QTest::keyClicks(password, QStringLiteral("pw"));
    QCOMPARE(f.login.txtLogin[2].Text, QStringLiteral("pw"));
    user->clear();
    QTest::keyClicks(user, QStringLiteral("Ravi"));
    QCOMPARE(f.login.txtLogin[1].Text, QStringLiteral("Ravi"));

    // A refused tick comes back unticked.
    auto* windows = f.find<QCheckBox>(QStringLiteral("chkWindows"));
    windows->click();
    QVERIFY(!windows->isChecked());
    QCOMPARE(f.ui.beeps(), 1);

    f.find<QPushButton>(QStringLiteral("cmdLogin(1)"))->click();
    QCOMPARE(f.ui.formEvents(), QStringList{QStringLiteral("close frmLogin")});
}

void TestLoginView::keysGoToTheModel()
{
    Fixture f;
    auto* server = f.find<QLineEdit>(QStringLiteral("txtLogin(0)"));
    auto* user = f.find<QLineEdit>(QStringLiteral("txtLogin(1)"));
    server->setFocus();
    QTest::keyClick(server, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(server->text(), QStringLiteral("(LocalDB)\\MSSQLLocalDB"));
    QCOMPARE(server->selectedText(), server->text());
    // Enter steps to the user box with its text selected ...
    QTest::keyClick(server, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), user);
    QCOMPARE(user->selectedText(), QStringLiteral("Velto"));
    // ... and Backspace there steps back without deleting.
    QTest::keyClick(user, Qt::Key_Backspace);
    QTRY_COMPARE(QApplication::focusWidget(), server);
    QCOMPARE(user->text(), QStringLiteral("Velto"));
    QCOMPARE(f.login.focusedControl(), QStringLiteral("txtLogin(0)"));
    // Enter in the password box presses Login.
    server->clear();
    f.login.txtLogin[0].Text.clear();
    QTest::keyClick(f.find<QLineEdit>(QStringLiteral("txtLogin(2)")), Qt::Key_Return);
    QCOMPARE(f.ui.messages(), QStringList{QStringLiteral("Server Name?")});
}

void TestLoginView::framesFollowTheModel()
{
    Fixture f;
    auto* loginFrame = f.find<QWidget>(QStringLiteral("FrameLogin"));
    auto* serverFrame = f.find<QGroupBox>(QStringLiteral("FrameServer"));
    auto* codeFrame = f.find<QWidget>(QStringLiteral("FrameAuthCode"));
    QVERIFY(loginFrame->isVisible());
    QVERIFY(!serverFrame->isVisible());
    QVERIFY(!codeFrame->isVisible());

    InstallationSettings::setDefaultServerPassword(QStringLiteral("Adm!n"));
    f.login.txtLogin[1].Text = QStringLiteral("SA");
    f.login.txtLogin[2].Text = QStringLiteral("Adm!n");
    f.login.lblServerSetup_Click();
    QVERIFY(!loginFrame->isVisible());
    QVERIFY(serverFrame->isVisible());
    auto* list = f.find<QListWidget>(QStringLiteral("lstServer"));
    QCOMPARE(list->count(), f.login.lstServer.Items.size());
    QVERIFY(!f.find<QGroupBox>(QStringLiteral("FrameServerAdd"))->isVisible());
    f.find<QPushButton>(QStringLiteral("cmdServer(0)"))->click();
    auto* addBox = f.find<QGroupBox>(QStringLiteral("FrameServerAdd"));
    QVERIFY(addBox->isVisible());
    QCOMPARE(addBox->title(), QStringLiteral("ADD"));
    QTest::keyClicks(f.find<QLineEdit>(QStringLiteral("txtServer(0)")), QStringLiteral("Books-PC"));
    QCOMPARE(f.login.txtServer[0].Text, QStringLiteral("Books-PC"));
    list->setCurrentRow(0);
    QCOMPARE(f.login.lstServer.ListIndex, 0);

    f.login.Init_AuthCode();
    QVERIFY(codeFrame->isVisible());
    QVERIFY(!serverFrame->isVisible());
    auto* code = f.find<QLineEdit>(QStringLiteral("txtAuthCode"));
    QCOMPARE(code->echoMode(), QLineEdit::Password);
    QTest::keyClicks(code, QStringLiteral("4711"));
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(f.session.AuthCode, QStringLiteral("4711"));
}

VELTO_GUI_TEST_MAIN(TestLoginView)
#include "tst_loginview.moc"
