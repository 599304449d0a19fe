#include "MastersViewDesk.h"
#include "masters/FrmSetup.h"
#include "platform/FormRegistry.h"
#include "shell/FrmSetupCommands.h"
#include "shell/MDI.h"
#include "shell/RunMenuCommand.h"
#include "support/CompanyFixture.h"
#include "support/TestMain.h"
#include "support/ViewChild.h"
#include "ui/masters/FrmSetupView.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

// The Configure window, the Features page and the date dialogs on screen, opened from their
// menu ids through the menu dispatcher, and an option page worked from the keyboard: F2 to
// edit, Space to tick, Enter through the fields to the button, which saves.
class TestFrmSetupOptionsView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void anOptionPageEditedAndSavedFromTheKeyboard_data();
    void anOptionPageEditedAndSavedFromTheKeyboard();
    void featuresSavedFromTheKeyboard_data();
    void featuresSavedFromTheKeyboard();
    void dateDialogsOpenOnTheSessionsDates_data();
    void dateDialogsOpenOnTheSessionsDates();

private:
    void runMenu(const QString& command, const std::function<void(FrmSetupView&, FrmSetup&)>& use)
    {
        m_desk->runMenu(command, use);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    static void grab(QWidget& view, const QString& name) { MastersViewDesk::grab(view, name); }
    int optionOn(int confId) const
    {
        return m_desk->company->db().scalar(QStringLiteral("SELECT ConfEnabled FROM _Config WHERE ConfID = ?"), {confId}).toInt();
    }

    std::unique_ptr<MastersViewDesk> m_desk;
};

void TestFrmSetupOptionsView::init()
{
    m_desk = std::make_unique<MastersViewDesk>();
    QVERIFY(m_desk->ready());
    m_desk->session.FYFrom = QDate(2024, 4, 1);
    m_desk->session.FYTo = QDate(2025, 3, 31);
    m_desk->session.WorkingDate = QDate(2024, 6, 10);
    m_desk->session.RepDateFrom = QDate(2024, 4, 1);
    m_desk->session.RepDateTo = QDate(2024, 6, 10);
}

void TestFrmSetupOptionsView::cleanup()
{
    m_desk.reset();
}

void TestFrmSetupOptionsView::anOptionPageEditedAndSavedFromTheKeyboard_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("the menu's Configure") << "2058";
    QTest::newRow("the side panel's F12") << "5002";
}

void TestFrmSetupOptionsView::anOptionPageEditedAndSavedFromTheKeyboard()
{
    QFETCH(QString, command);
    runMenu(command, [this](FrmSetupView& view, FrmSetup& window) {
        QCOMPARE(view.windowTitle(), QStringLiteral("Configure"));
        auto* general = viewChild<QPushButton>(&view, QStringLiteral("cmdMenu(0)"));
        QCOMPARE(general->text(), QStringLiteral("General"));
        QTRY_COMPARE(focus(), general);
        QTest::keyClick(focus(), Qt::Key_Return);

        auto* page = viewChild<QGroupBox>(&view, QStringLiteral("Frame1(0)"));
        QVERIFY(page->isVisible());
        QCOMPARE(page->title(), QStringLiteral("General"));
        auto* first = viewChild<QCheckBox>(&view, QStringLiteral("Chk(0)"));
        QTRY_COMPARE(focus(), first);
        const int confId = window.Chk[0].Tag.toInt();
        QCOMPARE(first->text(), window.Chk[0].Caption);
        const int before = optionOn(confId);
        auto* button = viewChild<QPushButton>(&view, QStringLiteral("CmdF(0)"));
        QCOMPARE(button->text(), QStringLiteral("E&xit"));

        QTest::keyClick(focus(), Qt::Key_F2);
        QCOMPARE(button->text(), QStringLiteral("&Save"));
        QTest::keyClick(focus(), Qt::Key_Space);
        QCOMPARE(first->isChecked(), before == 0);
        grab(view, QStringLiteral("general"));
        // Enter walks every check box and value field, then reaches the button.
        int steps = 0;
        while (focus() != button && steps++ < 200)
            QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(focus(), button);
        int fields = 0;
        for (const CheckField& c : window.Chk)
            fields += c.Visible ? 1 : 0;
        for (const FieldBox& f : window.TxtSet)
            fields += f.Visible ? 1 : 0;
        QCOMPARE(steps, fields);
        QTest::keyClick(button, Qt::Key_Return);

        QCOMPARE(optionOn(confId), before == 0 ? 1 : 0);
        QVERIFY(m_desk->session.DataUpdated);
        QCOMPARE(m_desk->company->ui().messages(), QStringList{});
        // Back on the menu, on the page's button.
        QVERIFY(viewChild<QFrame>(&view, QStringLiteral("FrameSelect"))->isVisible());
        QVERIFY(!page->isVisible());
        QTRY_COMPARE(focus(), general);
        QTest::keyClick(focus(), Qt::Key_Escape);
    });
}

void TestFrmSetupOptionsView::featuresSavedFromTheKeyboard_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("the menu's Features") << "2057";
    QTest::newRow("F11 of the company window") << "5001";
}

void TestFrmSetupOptionsView::featuresSavedFromTheKeyboard()
{
    QFETCH(QString, command);
    runMenu(command, [this](FrmSetupView& view, FrmSetup& window) {
        QCOMPARE(view.windowTitle(), QStringLiteral("Features"));
        auto* page = viewChild<QGroupBox>(&view, QStringLiteral("Frame1(0)"));
        QCOMPARE(page->title(), QStringLiteral("<F2> for Edit"));
        auto* first = viewChild<QCheckBox>(&view, QStringLiteral("Chk(0)"));
        QTRY_COMPARE(focus(), first);
        const int featId = window.Chk[0].Tag.toInt();
        auto* button = viewChild<QPushButton>(&view, QStringLiteral("CmdF(0)"));
        QTest::keyClick(focus(), Qt::Key_F2);
        QCOMPARE(button->text(), QStringLiteral("&Save"));
        QTest::keyClick(focus(), Qt::Key_Space);
        grab(view, QStringLiteral("features"));
        int steps = 0;
        while (focus() != button && steps++ < 200)
            QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(focus(), button);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(m_desk->company->db()
                     .scalar(QStringLiteral("SELECT FeatEnabled FROM _Features WHERE FeatID = ?"), {featId})
                     .toInt(),
                 1);
        QVERIFY(m_desk->session.DataUpdated);
    });
    QVERIFY(m_desk->company->ui().formEvents().contains(QStringLiteral("close FrmSetup")));
}

void TestFrmSetupOptionsView::dateDialogsOpenOnTheSessionsDates_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("dates");
    QTest::newRow("current date") << "5003" << "Current Date" << QStringList{"10/06/2024"};
    QTest::newRow("change period") << "5004" << "Change Period" << QStringList{"01/04/2024", "10/06/2024"};
}

void TestFrmSetupOptionsView::dateDialogsOpenOnTheSessionsDates()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(QStringList, dates);
    runMenu(command, [&](FrmSetupView& view, FrmSetup&) {
        QCOMPARE(view.windowTitle(), caption);
        QStringList shown;
        for (int i = 0; i < dates.size(); ++i)
            shown << viewChild<QLineEdit>(&view, QStringLiteral("TxtSet(%1)").arg(i))->text();
        QCOMPARE(shown, dates);
        QTRY_COMPARE(focus(), viewChild<QLineEdit>(&view, QStringLiteral("TxtSet(0)")));
        grab(view, caption);
        // Escape leaves every date as it was.
        QTest::keyClick(focus(), Qt::Key_Escape);
    });
    QVERIFY(m_desk->company->ui().formEvents().contains(QStringLiteral("close FrmSetup")));
    QCOMPARE(m_desk->session.WorkingDate, QDate(2024, 6, 10));
    QCOMPARE(m_desk->session.RepDateTo, QDate(2024, 6, 10));
}

int main(int argc, char** argv)
{
    return VeltoTest::run<QApplication, TestFrmSetupOptionsView>(argc, argv, true);
}
#include "tst_frmsetupoptionsview.moc"
