#include "core/App.h"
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

namespace {

constexpr int kUser = 7;

} // namespace

// The account group page on screen, opened from its menu entry through the menu dispatcher,
// and a group created from the keyboard: Create, the name typed, Enter on to the Save button.
class TestAcctGroupView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void groupCreatedFromTheKeyboard();

private:
    void runMenu(const QString& command, const std::function<void(FrmSetupView&, FrmSetup&)>& use);
    QWidget* focus() const { return QApplication::focusWidget(); }

    std::unique_ptr<CompanyFixture> m_company;
    Session m_session;
    std::unique_ptr<FormRegistry> m_forms;
    MDI m_mdi;
    std::unique_ptr<App> m_app;
};

void TestAcctGroupView::init()
{
    m_company = std::make_unique<CompanyFixture>();
    QVERIFY(m_company->ready());
    const Db& db = m_company->db();
    db.exec(QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp) VALUES (?, 'Ravi', 6)"), {kUser});
    db.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_Print, Is_View, Dsp) "
                           "SELECT ?, MMID, 'Y', 'Y', 'Y', 'Y', 'Y', 1 FROM _MConfig"),
            {kUser});
    m_session = Session();
    m_session.CompanyConnection = db;
    m_session.CurrentUserName = QStringLiteral("RAVI");
    m_session.CurrentUserID = kUser;
    m_session.CurrentUserGroup = 6;
    m_session.GodownTerm = QStringLiteral("Store");
    m_forms = std::make_unique<FormRegistry>(m_company->ui());
    m_app = std::make_unique<App>(App{m_session, m_company->ui(), *m_forms, m_mdi});
    // As the program registers it: the menu commands find it by name.
    FrmSetupCommands::Register(*m_app);
}

void TestAcctGroupView::cleanup()
{
    m_app.reset();
    m_forms.reset();
    m_company.reset();
}

void TestAcctGroupView::runMenu(const QString& command, const std::function<void(FrmSetupView&, FrmSetup&)>& use)
{
    bool shown = false;
    m_company->ui().onModal(MastersWindow::kFormName, [&](FormModel& form) {
        auto& window = static_cast<FrmSetup&>(form);
        FrmSetupView view(window);
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        shown = true;
        use(view, window);
    });
    Modulemetro::RunMenuCommand(*m_app, command);
    QVERIFY(shown);
}

void TestAcctGroupView::groupCreatedFromTheKeyboard()
{
    const Db& db = m_company->db();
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
        QCOMPARE(m_company->ui().messages(), QStringList{});
        QCOMPARE(db.scalar(QStringLiteral("SELECT Act_Father FROM AcctGroup WHERE Gr_Name = 'Freight Taxes'")).toInt(), 37);
        VERIFY_GROUP_TREE(db);
        // Ready for the next group.
        QTRY_COMPARE(focus(), name);
        QCOMPARE(name->text(), QString());
        QVERIFY(m_session.DataUpdated);
    });
}

int main(int argc, char** argv)
{
    return VeltoTest::run<QApplication, TestAcctGroupView>(argc, argv, true);
}
#include "tst_acctgroupview.moc"
