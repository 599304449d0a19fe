#include "core/InstallationSettings.h"
#include "shell/CompanyDesk.h"
#include "shell/frmcname.h"
#include "support/TestMain.h"
#include "support/ViewChild.h"
#include "ui/common/ControlColours.h"
#include "ui/common/FormHost.h"
#include "ui/shell/frmcnameView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kCompany = QStringLiteral("Saraswati Stores");

} // namespace

// The company window's main menu on screen, as an operator uses it from the keyboard: the
// opened company's menu with the keyboard on its Exit, the arrows and Enter down into a level
// and Escape back onto its entry, the barcode label menu reached through its entry, the
// favourites popup from the right mouse button, and button text that reads on both schemes.
class TestMainMenuView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void keyboardDownAndBack();
    void barcodeLabelMenuFromItsEntry();
    void favouritesFromThePopup();
    void buttonsReadOnEveryScheme_data();
    void buttonsReadOnEveryScheme();

private:
    // An operator at the company window of a real catalogue, on screen in the main window's
    // area, the window made by the forms' registry as the program makes it, so that the menu
    // commands reach it by name.
    struct Screen {
        CompanyDesk desk;
        QMainWindow main;
        QMdiArea* area = new QMdiArea(&main);
        FormHost host;
        frmcname* window = nullptr;
        frmcnameView* view = nullptr;

        explicit Screen(bool lightScheme = false)
        {
            if (!desk.createCompany(kCompany))
                qFatal("no company: %s", qPrintable(desk.ui.messages().join(u'|')));
            if (lightScheme)
                desk.companyDb(kCompany).exec(QStringLiteral("UPDATE _Config SET ConfValue = 'LC' WHERE ConfID = 91"));
            desk.window.reset();
            desk.forms.registerForm(CompanyWindow::kFormName, [this] {
                auto w = std::make_unique<frmcname>(desk.app, desk.program);
                w->EndProgram = [] {};
                return w;
            });
            window = desk.forms.load<frmcname>(CompanyWindow::kFormName);
            window->Form_Load();
            main.setCentralWidget(area);
            main.resize(1300, 850);
            main.show();
            host.setArea(area);
            host.registerView(window->Name(), [](FormModel& f) { return new frmcnameView(static_cast<frmcname&>(f)); });
            host.show(*window, false, nullptr);
            view = qobject_cast<frmcnameView*>(qobject_cast<QMdiSubWindow*>(host.windowOf(*window))->widget());
            QApplication::setActiveWindow(&main);
        }
        ~Screen() { delete host.windowOf(*window); }

        bool open()
        {
            window->cmbcname.ListIndex = int(window->cmbcname.Items.indexOf(kCompany));
            window->cmbcnameText = kCompany;
            window->cmbcname_Click();
            window->passwordBox.setText(QStringLiteral("pw1"));
            window->cmdOkAcct_Click();
            return window->IsCompanyOpen();
        }
        template <typename W> W* find(const QString& name) const { return viewChild<W>(view, name); }
        QWidget* focus() const { return main.focusWidget(); }
        QPushButton* button(int index) const { return find<QPushButton>(frmcname::cmdMenuControl(index)); }
        int indexOf(const QString& caption) const
        {
            for (int i = 0; i < window->cmdMenu.size(); ++i)
                if (window->cmdMenu[i].Caption == caption)
                    return i;
            return -1;
        }
        // The captions of the buttons on screen.
        QStringList shownCaptions() const
        {
            QStringList captions;
            for (int i = 0; i < 64; ++i) {
                auto* b = view->findChild<QPushButton*>(frmcname::cmdMenuControl(i));
                if (b && b->isVisible())
                    captions << b->text();
            }
            return captions;
        }
        QStringList modelCaptions() const
        {
            QStringList captions;
            for (const MenuButton& b : window->cmdMenu)
                if (b.Visible)
                    captions << b.Caption;
            return captions;
        }
        // Moves the keyboard up through the buttons to the one with that caption.
        void upTo(const QString& caption)
        {
            for (int i = 0; i < 64 && window->cmdMenu.value(indexOf(caption)).Caption == caption; ++i) {
                if (focus() == button(indexOf(caption)))
                    return;
                QTest::keyClick(focus(), Qt::Key_Up);
            }
        }
    };
};

void TestMainMenuView::init()
{
    InstallationSettings::setDefaultServerPassword(QString());
    Modulemetro::SetInternetProbe([] { return true; });
}

void TestMainMenuView::keyboardDownAndBack()
{
    Screen s;
    QVERIFY2(s.open(), qPrintable(s.desk.ui.messages().join(u'|')));
    auto* menu = s.find<QGroupBox>(QStringLiteral("FrameMenu"));
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->title(), QStringLiteral("Main Menu"));
    QCOMPARE(s.shownCaptions(), s.modelCaptions());
    QCOMPARE(s.shownCaptions().last(), QStringLiteral("E&xit"));
    // The keyboard is on Exit, painted white.
    const int exit = int(s.window->cmdMenu.size()) - 1;
    QCOMPARE(s.focus(), s.button(exit));
    QCOMPARE(s.button(exit)->palette().color(QPalette::Button), QColor(Qt::white));
    // The buttons lie where the model puts them, one under the other.
    QVERIFY(s.button(1)->y() > s.button(0)->y());
    QCOMPARE(s.button(1)->x(), s.button(0)->x());

    // Up to "&Reports": the button left gets its menu colour back.
    s.upTo(QStringLiteral("&Reports"));
    const int reports = s.indexOf(QStringLiteral("&Reports"));
    QCOMPARE(s.focus(), s.button(reports));
    QCOMPARE(s.button(reports)->palette().color(QPalette::Button), QColor(Qt::white));
    QVERIFY(s.button(exit)->palette().color(QPalette::Button) != QColor(Qt::white));

    // Enter opens its level; its buttons replace the main menu's.
    QTest::keyClick(s.focus(), Qt::Key_Return);
    QCOMPARE(menu->title(), QStringLiteral("&Reports"));
    QCOMPARE(s.shownCaptions(), s.modelCaptions());
    QVERIFY(s.shownCaptions().contains(QStringLiteral("Trial Balance")));
    QVERIFY(!s.shownCaptions().contains(QStringLiteral("&Masters")));

    // Escape goes back, onto "&Reports".
    QTest::keyClick(s.focus(), Qt::Key_Escape);
    QCOMPARE(menu->title(), QStringLiteral("Main Menu"));
    QCOMPARE(s.focus(), s.button(reports));

    // A shortcut key of his own opens its entry from any button.
    s.desk.session.CompanyConnection.exec(QStringLiteral("UPDATE USER_RIGHTS SET iKey = ?, iShift = 2 WHERE MMID = 6"),
                                          {int('R')});
    QTest::keyClick(s.focus(), Qt::Key_Down);
    QTest::keyClick(s.focus(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(menu->title(), QStringLiteral("&Reports"));
    // Also when Ctrl is let go a moment before the letter.
    QTest::keyClick(s.focus(), Qt::Key_Escape);
    QTest::keyPress(s.focus(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyRelease(s.focus(), Qt::Key_R, Qt::NoModifier);
    QCOMPARE(menu->title(), QStringLiteral("&Reports"));

    // Escape goes back, onto "&Reports"; Escape again asks to leave the company.
    QTest::keyClick(s.focus(), Qt::Key_Escape);
    QCOMPARE(menu->title(), QStringLiteral("Main Menu"));
    QCOMPARE(s.focus(), s.button(reports));
    s.desk.ui.answer(Ui::Answer::No);
    QTest::keyClick(s.focus(), Qt::Key_Escape);
    QCOMPARE(s.desk.ui.questions(), QStringList{QStringLiteral("Are you sure to Quit?")});
    QVERIFY(s.window->IsCompanyOpen());
    QVERIFY(s.focus() && s.focus()->isVisible());
}

void TestMainMenuView::barcodeLabelMenuFromItsEntry()
{
    Screen s;
    const Db company = s.desk.companyDb(kCompany);
    company.exec(QStringLiteral("UPDATE _Features SET FeatEnabled = 1 WHERE FeatID = 33"));
    company.exec(QStringLiteral("INSERT INTO AddFields (FCode, DefCode, FCaption, SNo) VALUES (1, -8, 'Shelf', 2), "
                                "(2, -8, 'Jewel Tag', 1)"));
    QVERIFY2(s.open(), qPrintable(s.desk.ui.messages().join(u'|')));
    QVERIFY(s.desk.session.UseBarcode);

    s.upTo(QStringLiteral("Print"));
    QTest::keyClick(s.focus(), Qt::Key_Return);
    s.upTo(QStringLiteral("BarCode"));
    QTest::keyClick(s.focus(), Qt::Key_Return);
    // The layouts and Exit, the keyboard on the first layout.
    QCOMPARE(s.shownCaptions(), (QStringList{"Jewel Tag", "Shelf", "E&xit"}));
    QCOMPARE(s.focus(), s.button(0));

    // Escape on a layout is the menu's Exit: back on "BarCode".
    QTest::keyClick(s.focus(), Qt::Key_Down);
    QTest::keyClick(s.focus(), Qt::Key_Escape);
    QCOMPARE(s.find<QGroupBox>(QStringLiteral("FrameMenu"))->title(), QStringLiteral("Print"));
    QCOMPARE(s.focus(), s.button(s.indexOf(QStringLiteral("BarCode"))));
}

void TestMainMenuView::favouritesFromThePopup()
{
    Screen s;
    const Db company = s.desk.companyDb(kCompany);
    company.exec(QStringLiteral("UPDATE _Config SET ConfEnabled = 1 WHERE ConfID = 101"));
    QVERIFY2(s.open(), qPrintable(s.desk.ui.messages().join(u'|')));
    s.upTo(QStringLiteral("&Reports"));
    QTest::keyClick(s.focus(), Qt::Key_Return);
    QPushButton* trial = s.button(s.indexOf(QStringLiteral("Trial Balance")));

    // The keyboard's menu key (as the right mouse button) opens the popup; Down and Enter
    // choose "Add to Favourite".
    QStringList items;
    QTimer::singleShot(0, this, [&items] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        for (const QAction* a : popup->actions())
            items << a->text();
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, trial->rect().center(), trial->mapToGlobal(trial->rect().center()));
    QApplication::sendEvent(trial, &menuKey);
    QCOMPARE(items, (QStringList{"Add to Favourite", "Remove from Favourite", "E&xit"}));
    QCOMPARE(company.scalar(QStringLiteral("SELECT lCustDsp FROM _MConfig WHERE MMID = 62")).toInt(), 1);

    // The favourites entry of the main menu lists it.
    QTest::keyClick(s.focus(), Qt::Key_Escape);
    s.upTo(QStringLiteral("My Reports"));
    QTest::keyClick(s.focus(), Qt::Key_Return);
    QCOMPARE(s.shownCaptions(), (QStringList{"Trial Balance", "E&xit"}));
}

void TestMainMenuView::buttonsReadOnEveryScheme_data()
{
    QTest::addColumn<bool>("light");
    QTest::newRow("teal and white") << false;
    QTest::newRow("LC") << true;
}

void TestMainMenuView::buttonsReadOnEveryScheme()
{
    QFETCH(bool, light);
    Screen s(light);
    QVERIFY2(s.open(), qPrintable(s.desk.ui.messages().join(u'|')));
    for (int i = 0; i < s.window->cmdMenu.size(); ++i) {
        const QPalette p = s.button(i)->palette();
        const double ratio = ControlColours::contrast(p.color(QPalette::Button), p.color(QPalette::ButtonText));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(s.button(i)->text()).arg(ratio)));
    }
}

int main(int argc, char** argv)
{
    return VeltoTest::run<QApplication, TestMainMenuView>(argc, argv, true);
}
#include "tst_mainmenuview.moc"
