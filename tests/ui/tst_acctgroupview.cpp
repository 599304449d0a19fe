#include "MastersViewDesk.h"
#include "masters/FrmSetup.h"
#include "platform/FormRegistry.h"
#include "shell/FrmSetupCommands.h"
#include "shell/MDI.h"
#include "shell/RunMenuCommand.h"
#include "support/AccountGroupTreeCheck.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"
#include "support/ViewChild.h"
#include "ui/masters/FrmSetupView.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include <functional>

// The account group page on screen, opened from its menu entry through the menu dispatcher,
// and a group created from the keyboard: Create, the name typed, Enter on to the Save button.
class TestAcctGroupView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void groupCreatedFromTheKeyboard();

private:
    void runMenu(const QString& command, const std::function<void(FrmSetupView&, FrmSetup&)>& use)
    {
        m_desk->runMenu(command, use);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }

    std::unique_ptr<MastersViewDesk> m_desk;
};

void TestAcctGroupView::init()
{
    m_desk = std::make_unique<MastersViewDesk>();
    QVERIFY(m_desk->ready());
}

void TestAcctGroupView::cleanup()
{
    m_desk.reset();
}

void TestAcctGroupView::groupCreatedFromTheKeyboard()
{
    const Db& db = m_desk->company->db();
    runMenu(QStringLiteral("109"), [&](FrmSetupView& view, FrmSetup& window) {
        QCOMPARE(window.Tag, QStringLiteral("AccountsGroup"));
        QTRY_COMPARE(focus(), viewChild<QPushButton>(&view, QStringLiteral("cmdMenu(0)")));
        QTest::keyClick(focus(), Qt::Key_Return);
        QVERIFY(viewChild<QGroupBox>(&view, QStringLiteral("Frame1(0)"))->isVisible());
        auto* name = viewChild<QLineEdit>(&view, QStringLiteral("TxtSet(1)"));
        QTRY_COMPARE(focus(), name);
        QTest::keyClicks(name, QStringLiteral("Freight Taxes"));
        QTest::keyClick(name, Qt::Key_Return);
        auto* under = viewChild<QLineEdit>(&view, QStringLiteral("TxtSet(2)"));
        QTRY_COMPARE(focus(), under);
        // The parent is picked on the model: the look-up list's keys are the field engine view's.
        window.txtSet(2).Text = QStringLiteral("Duties & Taxes");
        window.txtSet(2).Tag = QStringLiteral("37");
        window.lst(0).Visible = false;
        emit window.changed();
        auto* save = viewChild<QPushButton>(&view, QStringLiteral("Cmd(0)"));
        save->setFocus();
        QTRY_COMPARE(focus(), save);
        QCOMPARE(save->text(), QStringLiteral("&Save"));
        const QString shot = qEnvironmentVariable("VELTO_VIEW_SHOT");
        if (!shot.isEmpty())
            view.grab().save(shot);
        QTest::keyClick(save, Qt::Key_Return);
        QCOMPARE(m_desk->company->ui().messages(), QStringList{});
        QCOMPARE(db.scalar(QStringLiteral("SELECT Act_Father FROM AcctGroup WHERE Gr_Name = 'Freight Taxes'")).toInt(), 37);
        VERIFY_GROUP_TREE(db);
        // Ready for the next group.
        QTRY_COMPARE(focus(), name);
        QCOMPARE(name->text(), QString());
        QVERIFY(m_desk->session.DataUpdated);
    });
}

int main(int argc, char** argv)
{
    return VeltoTest::run<QApplication, TestAcctGroupView>(argc, argv, true);
}
#include "tst_acctgroupview.moc"
