#include "shell/SecurityTestWorld.h"
#include "support/TestMain.h"
#include "support/ViewChild.h"
#include "ui/common/ButtonEnterKey.h"
#include "ui/shell/RightsTreeItemModel.h"
#include "ui/shell/SecuritySetupView.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

// The users and rights frames on screen, bound to their model on a company of the embedded
// engine: what the model holds shows, and clicks, ticks and keys reach the model.
class TestSecuritySetupView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void accountFrameShowsTheUsersPage();
    void passwordPageFromTheKeyboard();
    void rightsTreeTicksGoThroughTheModel();
    void shortcutKeysAreCaptured();

private:
    template <typename T> T* child(QWidget* frame, const QString& name) { return viewChild<T>(frame, name); }

    std::unique_ptr<SecurityTestWorld> w;
    std::unique_ptr<QWidget> host;
    SecuritySetupView* view = nullptr;
};

void TestSecuritySetupView::init()
{
    w = std::make_unique<SecurityTestWorld>();
    w->reset();
    host = std::make_unique<QWidget>();
    host->resize(1200, 800);
    view = new SecuritySetupView(*w->model, host.get());
    host->show();
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
}

void TestSecuritySetupView::cleanup()
{
    host.reset();
    w.reset();
}

void TestSecuritySetupView::accountFrameShowsTheUsersPage()
{
    QVERIFY(!view->accountsFrame()->isVisible());
    w->model->CmdSecuritySetup_Click();
    QVERIFY(view->accountsFrame()->isVisible());
    QVERIFY(child<QComboBox>(view->accountsFrame(), QStringLiteral("CmbUserName"))->hasFocus());
    auto* tabs = child<QTabWidget>(view->accountsFrame(), QStringLiteral("SSTab1"));
    QVERIFY(tabs->isTabVisible(0));
    QCOMPARE(tabs->currentIndex(), 0);
    auto* list = child<QListWidget>(view->accountsFrame(), QStringLiteral("lstuser"));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("RAVI"));
    QCOMPARE(child<QComboBox>(view->accountsFrame(), QStringLiteral("Combogrp"))->count(), 6);

    // New User opens the user frame with the focus in its name box; Escape there closes it.
    QTest::mouseClick(child<QPushButton>(view->accountsFrame(), QStringLiteral("CmdNewUser")), Qt::LeftButton);
    auto* userFrame = child<QGroupBox>(view->accountsFrame(), QStringLiteral("FrameNewUserGroup"));
    QVERIFY(userFrame->isVisible());
    QCOMPARE(userFrame->title(), QStringLiteral("New User"));
    auto* name = child<QLineEdit>(userFrame, QStringLiteral("TxtNUGName"));
    QVERIFY(name->hasFocus());
    QTest::keyClicks(name, QStringLiteral("kiran"));
    QCOMPARE(w->model->TxtNUGName.Text, QStringLiteral("kiran"));
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(child<QLineEdit>(userFrame, QStringLiteral("TxtPwd"))->hasFocus());
    QTest::keyClick(child<QLineEdit>(userFrame, QStringLiteral("TxtPwd")), Qt::Key_Escape);
    QVERIFY(!userFrame->isVisible());
    QVERIFY(tabs->isEnabled());

    // The name box of the users page takes no typing.
    auto* names = child<QComboBox>(view->accountsFrame(), QStringLiteral("CmbUserName"));
    const int before = names->currentIndex();
    QTest::keyClick(names, Qt::Key_R);
    QCOMPARE(names->currentIndex(), before);
    // Tab leaves it for the next control.
    names->setFocus();
    QTest::keyClick(names, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CmdNewUser"));

    // A user of group 6 sees only his password page.
    w->logIn(QStringLiteral("RAVI"), QString::fromLatin1(SecurityTestWorld::kRaviPw));
    w->model->CmdSecuritySetup_Click();
    QVERIFY(!tabs->isTabVisible(0));
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(child<QLabel>(view->accountsFrame(), QStringLiteral("LblUserName"))->text(), QStringLiteral("RAVI"));
    QTest::keyClicks(child<QLineEdit>(view->accountsFrame(), QStringLiteral("TxtNewPword")), QStringLiteral("n3w"));
    QCOMPARE(w->model->TxtNewPword.Text, QStringLiteral("n3w"));
}

void TestSecuritySetupView::passwordPageFromTheKeyboard()
{
    // The rule of every window of the program, which the forms' host brings.
    ButtonEnterKey::install();
    const QString before = w->profileOf(QStringLiteral("RAVI"));
    w->logIn(QStringLiteral("RAVI"), QString::fromLatin1(SecurityTestWorld::kRaviPw));
    w->model->CmdSecuritySetup_Click();
    QGroupBox* frame = view->accountsFrame();
    QVERIFY(frame->isVisible());

    // The page opens with the keyboard in its first box; Enter runs from box to box and on
    // to Apply.
    auto* old = child<QLineEdit>(frame, QStringLiteral("TxtOldPword"));
    QVERIFY(old->hasFocus());
    QTest::keyClicks(old, QString::fromLatin1(SecurityTestWorld::kRaviPw));
    QTest::keyClick(old, Qt::Key_Return);
    auto* fresh = child<QLineEdit>(frame, QStringLiteral("TxtNewPword"));
    QVERIFY(fresh->hasFocus());
    QTest::keyClicks(fresh, QStringLiteral("n3w-Pass"));
    QTest::keyClick(fresh, Qt::Key_Return);
    auto* verify = child<QLineEdit>(frame, QStringLiteral("TxtPwverify"));
    QVERIFY(verify->hasFocus());
    QTest::keyClicks(verify, QStringLiteral("n3w-pass"));
    QTest::keyClick(verify, Qt::Key_Return);
    auto* apply = child<QPushButton>(frame, QStringLiteral("CmdApplyAccount"));
    QVERIFY(apply->hasFocus());

    // Enter presses Apply: the two new passwords differ in case, and the focus goes back to
    // the second.
    QTest::keyClick(apply, Qt::Key_Return);
    QCOMPARE(w->ui.lastMessage(), QStringLiteral("Verify the new password."));
    QVERIFY(verify->hasFocus());

    // Escape is Cancel: the page closes and nothing changed.
    QTest::keyClick(verify, Qt::Key_Escape);
    QVERIFY(!frame->isVisible());
    QCOMPARE(w->profileOf(QStringLiteral("RAVI")), before);
}

void TestSecuritySetupView::rightsTreeTicksGoThroughTheModel()
{
    w->model->CmdSecuritySetup_Click();
    auto* names = child<QComboBox>(view->accountsFrame(), QStringLiteral("CmbUserName"));
    names->setCurrentIndex(names->findText(QStringLiteral("RAVI")));
    emit names->activated(names->currentIndex());
    QTest::mouseClick(child<QPushButton>(view->accountsFrame(), QStringLiteral("cmdRights")), Qt::LeftButton);
    QVERIFY(view->rightsFrame()->isVisible());
    QCOMPARE(view->rightsFrame()->title(), QStringLiteral("Permissions For the User \"RAVI\""));
    // The keyboard is in the tree, not on the Permission button the frame lies over.
    QTreeView* tree = view->rightsTree();
    QVERIFY(tree->hasFocus());

    auto* model = qobject_cast<RightsTreeItemModel*>(tree->model());
    QVERIFY(model);
    const QModelIndex root = model->index(0, 0);
    QCOMPARE(root.data().toString(), QStringLiteral("Modules"));
    QVERIFY(tree->isExpanded(root));
    QCOMPARE(model->rowCount(root), 4);

    // Ticking Delete in the view also ticks Modify: the rule ran in the model.
    const int del = w->model->TV.FindKey(QStringLiteral("Delete11"));
    const QModelIndex delIndex = model->indexOf(del);
    QVERIFY(model->setData(delIndex, Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(model->setData(delIndex, Qt::Checked, Qt::CheckStateRole));
    const QModelIndex modify = model->indexOf(w->model->TV.FindKey(QStringLiteral("Modify11")));
    QCOMPARE(modify.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    QTest::mouseClick(child<QPushButton>(view->rightsFrame(), QStringLiteral("cmdSaveRights")), Qt::LeftButton);
    QVERIFY(!view->rightsFrame()->isVisible());
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT Is_Update FROM USER_RIGHTS WHERE UserID = 2 AND MMID = 11")).toString(),
             QStringLiteral("Y"));

    // Escape in the tree closes the frame.
    w->model->InitRights(2);
    QVERIFY(view->rightsFrame()->isVisible());
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Escape);
    QVERIFY(!view->rightsFrame()->isVisible());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdRights"));
}

void TestSecuritySetupView::shortcutKeysAreCaptured()
{
    w->session.CurrentUserID = 2;
    w->model->ShowShortcutKeys(QStringLiteral("Day Book"), 201, 3000, 500);
    QVERIFY(view->shortcutKeysFrame()->isVisible());
    QCOMPARE(view->shortcutKeysFrame()->title(), QStringLiteral("Shortcut Keys for Main Menu"));
    auto* keys = child<QLineEdit>(view->shortcutKeysFrame(), QStringLiteral("txtSKeys"));
    QVERIFY(keys->hasFocus());
    QTest::keyPress(keys, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(keys, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyPress(keys, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(keys->text(), QStringLiteral("<CTRL>+<SHIFT>+<F5>"));
    QTest::keyClicks(keys, QStringLiteral("1"));
    QCOMPARE(keys->text(), QStringLiteral("<CTRL>+<SHIFT>+<F5>"));
    QTest::mouseClick(child<QPushButton>(view->shortcutKeysFrame(), QStringLiteral("cmdSKeys")), Qt::LeftButton);
    QCOMPARE(w->companyA.scalar(QStringLiteral("SELECT iKey FROM USER_RIGHTS WHERE UserID = 2 AND MMID = 201")).toInt(), 116);
    QCOMPARE(keys->text(), QString());
    QTest::keyClick(keys, Qt::Key_Escape);
    QVERIFY(!view->shortcutKeysFrame()->isVisible());
}

VELTO_GUI_TEST_MAIN(TestSecuritySetupView)
#include "tst_securitysetupview.moc"
