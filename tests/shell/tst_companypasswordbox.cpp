#include "platform/KeyCodes.h"
#include "platform/PasswordHash.h"
#include "shell/CompanyPasswordBox.h"
#include "support/ScriptedUi.h"
#include "support/TestMain.h"

// The company password box: fifteen characters, Enter presses OK when it may, other keys go
// on to the window, and what was typed checks against a stored hash.
class TestCompanyPasswordBox : public QObject {
    Q_OBJECT

private slots:
    void sixteenthCharacterIsRefused();
    void keysGoToOkAndToTheWindow();
    void typedPasswordMatchesTheStoredHash();
};

void TestCompanyPasswordBox::sixteenthCharacterIsRefused()
{
    ScriptedUi ui;
    FocusScope scope;
    CompanyPasswordBox box(ui, scope);
    box.setText(QStringLiteral("abcdefghijklmn"));
    QVERIFY(!box.txtpassword_KeyPress('o'));  // the fifteenth
    box.setText(box.txtpassword.Text + u'o');
    QCOMPARE(ui.beeps(), 0);
    QVERIFY(box.txtpassword_KeyPress('p'));
    QCOMPARE(ui.beeps(), 1);
    QVERIFY(!box.txtpassword_KeyPress(KeyCodes::vbKeyBack));
    QCOMPARE(ui.beeps(), 1);
    // Blanks around the text do not count towards the fifteen.
    box.setText(QStringLiteral(" abcdefghijklmn "));
    QVERIFY(!box.txtpassword_KeyPress('x'));
    // Enter and other control characters never reach the text.
    box.setText(QStringLiteral("ab"));
    QVERIFY(box.txtpassword_KeyPress(KeyCodes::vbKeyReturn));
    QVERIFY(box.txtpassword_KeyPress(1));
    QCOMPARE(ui.beeps(), 1);
    // Characters go in as typed.
    QVERIFY(!box.txtpassword_KeyPress('~'));
}

void TestCompanyPasswordBox::keysGoToOkAndToTheWindow()
{
    ScriptedUi ui;
    FocusScope scope;
    CompanyPasswordBox box(ui, scope);
    bool okEnabled = false;
    int okPressed = 0;
    QList<std::pair<int, int>> passedOn;
    box.OkEnabled = [&] { return okEnabled; };
    box.PressOk = [&] { ++okPressed; };
    box.PressKey = [&](int key, int shift) { passedOn << std::pair(key, shift); };

    QVERIFY(box.txtpassword_KeyDown(KeyCodes::vbKeyReturn, 0));
    QCOMPARE(okPressed, 0);
    okEnabled = true;
    QVERIFY(box.txtpassword_KeyDown(KeyCodes::vbKeyReturn, 0));
    QCOMPARE(okPressed, 1);
    QVERIFY(!box.txtpassword_KeyDown(KeyCodes::vbKeyBack, 0));
    QVERIFY(!box.txtpassword_KeyDown(KeyCodes::vbKeyF(5), KeyCodes::vbCtrlMask));
    QCOMPARE(passedOn, (QList<std::pair<int, int>>{{KeyCodes::vbKeyF(5), KeyCodes::vbCtrlMask}}));

    box.setText(QStringLiteral("secret"));
    box.txtpassword_GotFocus();
    QCOMPARE(box.txtpassword.SelStart, 0);
    QCOMPARE(box.txtpassword.SelLength, 6);
}

void TestCompanyPasswordBox::typedPasswordMatchesTheStoredHash()
{
    ScriptedUi ui;
    FocusScope scope;
    CompanyPasswordBox box(ui, scope);
    const QString stored = PasswordHash::hash(QStringLiteral("Co#Pass 1"));
    box.setText(QStringLiteral("Co#Pass 1"));
    QVERIFY(box.Matches(stored));
    box.setText(QStringLiteral("co#pass 1"));
    QVERIFY(!box.Matches(stored));
    box.Clear();
    QCOMPARE(box.txtpassword.Text, QString());
    QVERIFY(!box.Matches(stored));
}

VELTO_TEST_MAIN(TestCompanyPasswordBox)
#include "tst_companypasswordbox.moc"
