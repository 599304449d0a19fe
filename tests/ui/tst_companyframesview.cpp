#include "core/InstallationSettings.h"
#include "shell/CompanyDesk.h"
#include "shell/MDI.h"
#include "shell/RunMenuCommand.h"
#include "support/ReadableText.h"
#include "support/TestMain.h"
#include "support/ViewChild.h"
#include "ui/common/FormHost.h"
#include "ui/shell/frmcnameView.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>

namespace {

const QString kCompany = QStringLiteral("Ganga Mills");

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
    return w->objectName();
}

} // namespace

// The company window's date, query-value and plain-text invoice frames, master menu,
// selection list, dashboard and task panel on screen, over an open company of a real
// catalogue: each opens as the menu opens it, the real menu's buttons reach each, it is
// worked from the keyboard alone (Enter on, Escape back, the keyboard never lost), shows the
// model's counts and reads on every colour scheme.
class TestCompanyFramesView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void menuEntriesOpenTheirFrames_data();
    void menuEntriesOpenTheirFrames();
    void walkingTheMenusFromTheKeyboard();
    void dateFrameFromTheKeyboard();
    void textFrameFromTheKeyboard();
    void queryFrameFromTheKeyboard();
    void dashboardCommandAndTimer();
    void taskTiles();
    void textReadsOnEveryScheme_data();
    void textReadsOnEveryScheme();

private:
    // An operator at the company window on screen in the main window's area, the company
    // open; the window loaded by its name, as the main window loads it.
    struct Screen {
        CompanyDesk desk;
        QMainWindow main;
        QMdiArea* area = new QMdiArea(&main);
        FormHost host;
        frmcname* w = nullptr;
        frmcnameView* view = nullptr;

        explicit Screen(bool lightScheme = false)
        {
            main.setCentralWidget(area);
            main.resize(1400, 900);
            main.show();
            host.setArea(area);
            if (!desk.createCompany(kCompany))
                qFatal("no company: %s", qPrintable(desk.ui.messages().join(u'|')));
            if (lightScheme)
                desk.companyDb(kCompany).exec(QStringLiteral("UPDATE _Config SET ConfValue = 'LC' WHERE ConfID = 91"));
            desk.forms.registerForm(CompanyWindow::kFormName, [this] { return std::move(desk.window); });
            w = desk.forms.load<frmcname>(CompanyWindow::kFormName);
            host.registerView(w->Name(), [](FormModel& f) { return new frmcnameView(static_cast<frmcname&>(f)); });
            host.show(*w, false, nullptr);
            QWidget* shown = host.windowOf(*w);
            if (auto* sub = qobject_cast<QMdiSubWindow*>(shown))
                shown = sub->widget();
            view = qobject_cast<frmcnameView*>(shown);
            QApplication::setActiveWindow(&main);
            w->cmbcname.ListIndex = int(w->cmbcname.Items.indexOf(kCompany));
            w->cmbcnameText = kCompany;
            w->cmbcname_Click();
            w->passwordBox.setText(QStringLiteral("pw1"));
            w->cmdOkAcct_Click();
            if (!w->IsCompanyOpen())
                qFatal("not open: %s", qPrintable(desk.ui.messages().join(u'|')));
            desk.ui.clear();
        }
        ~Screen() { delete host.windowOf(*w); }
        template <typename W> W* find(const QString& name) const { return viewChild<W>(view, name); }
        QWidget* keyboard() const { return view->window()->focusWidget(); }
        // The main menu's way out, its last button.
        QString exitButton() const { return frmcname::cmdMenuControl(int(w->cmdMenu.size()) - 1); }
        // The name of the shown level's button of that caption (its "&" left out).
        QString menuButton(const QString& caption) const
        {
            for (int i = 0; i < w->cmdMenu.size(); ++i)
                if (w->cmdMenu[i].Visible && QString(w->cmdMenu[i].Caption).remove(u'&') == caption)
                    return frmcname::cmdMenuControl(i);
            return QStringLiteral("(no button %1)").arg(caption);
        }
        // Down through the level's buttons until the one of that caption has the keyboard.
        bool keyTo(const QString& caption)
        {
            for (int i = 0; i <= w->cmdMenu.size(); ++i) {
                if (keyboard()->objectName() == menuButton(caption))
                    return true;
                QTest::keyClick(keyboard(), Qt::Key_Down);
            }
            return false;
        }
    };
};

void TestCompanyFramesView::init()
{
    InstallationSettings::setDefaultServerPassword(QString());
    Modulemetro::SetInternetProbe([] { return true; });
}

void TestCompanyFramesView::menuEntriesOpenTheirFrames_data()
{
    QTest::addColumn<QStringList>("path");   // the captions of the buttons pressed
    QTest::addColumn<QString>("shown");      // what the last one shows
    QTest::addColumn<QString>("caption");    // its title or text
    QTest::addColumn<QString>("keyboard");   // the control that then has the keyboard
    QTest::newRow("master menu") << QStringList{"Masters", "Accounts Info.", "Accounts"} << "FrameMMenu"
                                 << "Accounts Master" << "cmdMMenu(0)";
    QTest::newRow("selection list") << QStringList{"Inventory Analysis", "Party wise Analysis"} << "lblLedCap"
                                    << "List of Accounts" << "TxtLAcctSel";
    QTest::newRow("date frame") << QStringList{"Reports", "GST Reports", "Create JSON File"} << "FrameDate"
                                << "Create JSON File" << "TxtDate(0)";
    QTest::newRow("plain-text invoices") << QStringList{"Print", "Print to Text", "Delivery Challan"} << "FrameTxtFile"
                                         << "Print to Text" << "txtTF(0)";
    QTest::newRow("barcode labels") << QStringList{"Print", "BarCode"} << "cmdMenu(0)" << "Shelf" << "cmdMenu(0)";
}

void TestCompanyFramesView::menuEntriesOpenTheirFrames()
{
    QFETCH(QStringList, path);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    QFETCH(QString, keyboard);
    Screen s;
    Session& session = s.desk.session;
    session.UseGST = true;
    session.UseBarcode = true;
    session.CompanyConnection.exec(
        QStringLiteral("INSERT INTO AddFields (DefCode, FCaption, SNo) VALUES (-8, 'Shelf', 1)"));
    for (const QString& entry : path) {
        const QString button = s.menuButton(entry);
        QTest::mouseClick(s.find<QPushButton>(button), Qt::LeftButton);
    }
    auto* widget = s.find<QWidget>(shown);
    QVERIFY(widget->isVisible());
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        QCOMPARE(frame->title(), caption);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->text(), caption);
    else
        QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), caption);
    QCOMPARE(s.keyboard()->objectName(), keyboard);
}

void TestCompanyFramesView::walkingTheMenusFromTheKeyboard()
{
    Screen s;
    s.desk.session.UseGST = true;
    auto* menu = s.find<QGroupBox>(QStringLiteral("FrameMenu"));
    // A company opens with the keyboard on the main menu's Exit.
    QCOMPARE(focused(s.view), s.exitButton());

    // Main menu, a selection list, and Escape back to the entry that opened it.
    QVERIFY(s.keyTo(QStringLiteral("Inventory Analysis")));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QCOMPARE(menu->title(), QStringLiteral("Inventory A&nalysis"));
    QVERIFY(focused(s.view).startsWith(QStringLiteral("cmdMenu(")));
    QVERIFY(s.keyTo(QStringLiteral("Party wise Analysis")));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    auto* selection = s.find<QWidget>(QStringLiteral("FrameSelAcct"));
    QVERIFY(selection->isVisible());
    QVERIFY(!menu->isVisible());
    QCOMPARE(focused(s.view), QStringLiteral("TxtLAcctSel"));
    QTest::keyClick(s.keyboard(), Qt::Key_Escape);
    QVERIFY(!selection->isVisible());
    QVERIFY(menu->isVisible());
    QCOMPARE(focused(s.view), s.menuButton(QStringLiteral("Party wise Analysis")));
    QTest::keyClick(s.keyboard(), Qt::Key_Escape);
    QCOMPARE(menu->title(), QStringLiteral("Main Menu"));
    QCOMPARE(focused(s.view), s.menuButton(QStringLiteral("Inventory Analysis")));

    // Main menu, the date frame, and Escape back.
    QVERIFY(s.keyTo(QStringLiteral("Reports")));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QVERIFY(s.keyTo(QStringLiteral("GST Reports")));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QVERIFY(s.keyTo(QStringLiteral("Create JSON File")));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    auto* date = s.find<QGroupBox>(QStringLiteral("FrameDate"));
    QVERIFY(date->isVisible());
    QVERIFY(!menu->isVisible());
    QCOMPARE(focused(s.view), QStringLiteral("TxtDate(0)"));
    QTest::keyClick(s.keyboard(), Qt::Key_Escape);
    QVERIFY(!date->isVisible());
    QVERIFY(menu->isVisible());
    QCOMPARE(focused(s.view), s.menuButton(QStringLiteral("Create JSON File")));
    QTest::keyClick(s.keyboard(), Qt::Key_Escape);
    QCOMPARE(focused(s.view), s.menuButton(QStringLiteral("GST Reports")));
    QTest::keyClick(s.keyboard(), Qt::Key_Escape);
    QCOMPARE(focused(s.view), s.menuButton(QStringLiteral("Reports")));

    // Main menu, the master menu, and its Exit back.
    QVERIFY(s.keyTo(QStringLiteral("Masters")));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QVERIFY(s.keyTo(QStringLiteral("Accounts Info.")));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QVERIFY(s.keyTo(QStringLiteral("Accounts")));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    auto* masters = s.find<QGroupBox>(QStringLiteral("FrameMMenu"));
    QVERIFY(masters->isVisible());
    QVERIFY(!menu->isVisible());
    QCOMPARE(focused(s.view), QStringLiteral("cmdMMenu(0)"));
    for (int i = 0; i < 4 && focused(s.view) != QStringLiteral("cmdMMenu(3)"); ++i)
        QTest::keyClick(s.keyboard(), Qt::Key_Tab);
    QCOMPARE(focused(s.view), QStringLiteral("cmdMMenu(3)"));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QVERIFY(!masters->isVisible());
    QVERIFY(menu->isVisible());
    QCOMPARE(focused(s.view), s.menuButton(QStringLiteral("Accounts")));
    QTest::keyClick(s.keyboard(), Qt::Key_Escape);
    QCOMPARE(focused(s.view), s.menuButton(QStringLiteral("Accounts Info.")));
    QTest::keyClick(s.keyboard(), Qt::Key_Escape);
    QCOMPARE(focused(s.view), s.menuButton(QStringLiteral("Masters")));

    // Nothing on the way asked to leave the company.
    QCOMPARE(s.desk.ui.questions(), QStringList());
    QVERIFY(s.w->IsCompanyOpen());
}

void TestCompanyFramesView::dateFrameFromTheKeyboard()
{
    Screen s;
    QStringList jobs;
    s.w->RunDatePeriodJob = [&jobs](qint32 id, const QDate& from, const QDate& to) {
        jobs << QStringLiteral("%1 %2 %3").arg(id).arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate));
    };
    auto* frame = s.find<QGroupBox>(QStringLiteral("FrameDate"));
    auto* menu = s.find<QGroupBox>(QStringLiteral("FrameMenu"));
    QVERIFY(!frame->isVisible());

    Modulemetro::RunMenuCommand(s.desk.app, QStringLiteral("124"));
    QVERIFY(frame->isVisible());
    QVERIFY(!menu->isVisible());
    QCOMPARE(frame->title(), QStringLiteral("Create JSON File"));
    QCOMPARE(frame->geometry().topLeft(), menu->geometry().topLeft());
    auto* from = s.find<QLineEdit>(QStringLiteral("TxtDate(0)"));
    QCOMPARE(focused(s.view), QStringLiteral("TxtDate(0)"));
    // The default period is there, selected: what is typed replaces it.
    QVERIFY(!from->text().isEmpty());
    QCOMPARE(from->selectedText(), from->text());
    QTest::keyClicks(s.keyboard(), QStringLiteral("5"));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QCOMPARE(focused(s.view), QStringLiteral("TxtDate(1)"));
    QCOMPARE(from->text(), QStringLiteral("05/04/2025"));
    QTest::keyClicks(s.keyboard(), QStringLiteral("20/4"));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QCOMPARE(focused(s.view), QStringLiteral("cmdDate(0)"));
    QCOMPARE(s.find<QLineEdit>(QStringLiteral("TxtDate(1)"))->text(), QStringLiteral("20/04/") + QString::number(QDate::currentDate().year()));
    // Ok hands the period on and gives the menu back, its button with the keyboard.
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QCOMPARE(jobs.size(), 1);
    QVERIFY(jobs.first().startsWith(QStringLiteral("124 2025-04-05 ")));
    QVERIFY(!frame->isVisible());
    QVERIFY(menu->isVisible());
    QCOMPARE(focused(s.view), s.exitButton());

    // Escape, in a box or on a button, steps back to the menu: it never asks to leave the
    // company.
    Modulemetro::RunMenuCommand(s.desk.app, QStringLiteral("124"));
    QTest::keyClick(s.keyboard(), Qt::Key_Escape);
    QVERIFY(!frame->isVisible());
    Modulemetro::RunMenuCommand(s.desk.app, QStringLiteral("124"));
    QTest::keyClick(s.keyboard(), Qt::Key_Tab);
    QCOMPARE(focused(s.view), QStringLiteral("TxtDate(1)"));
    QTest::keyClick(s.keyboard(), Qt::Key_Tab);
    QCOMPARE(focused(s.view), QStringLiteral("cmdDate(0)"));
    QTest::keyClick(s.keyboard(), Qt::Key_Escape);
    QVERIFY(!frame->isVisible());
    QCOMPARE(focused(s.view), s.exitButton());
    QCOMPARE(s.desk.ui.questions(), QStringList());
    QVERIFY(s.w->IsCompanyOpen());
}

void TestCompanyFramesView::textFrameFromTheKeyboard()
{
    Screen s;
    const Db& company = s.desk.session.CompanyConnection;
    company.exec(QStringLiteral("INSERT INTO Accounts (Acct_Name, GrCode) VALUES ('Beta Stores', 25), ('Alpha Mart', 25)"));
    company.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, Vouch_Num, MVouch_Num, UVNo, Ac_Code) "
                                "SELECT 23, '2025-05-02', Acct_Code, 'JW-' || Acct_Name, 'U-' || Acct_Name, Acct_Code "
                                "FROM Accounts WHERE Acct_Name IN ('Beta Stores', 'Alpha Mart')"));
    // As the main menu opens it for "Delivery Challan".
    s.w->InitTextFileFrame(11);
    auto* frame = s.find<QGroupBox>(QStringLiteral("FrameTxtFile"));
    QVERIFY(frame->isVisible());
    QVERIFY(s.find<QGroupBox>(QStringLiteral("FrameMenu"))->isVisible());
    QCOMPARE(focused(s.view), QStringLiteral("txtTF(0)"));
    auto* types = s.find<QListWidget>(QStringLiteral("LstTF(0)"));
    auto* typeBox = s.find<QLineEdit>(QStringLiteral("txtTF(0)"));
    QVERIFY(types->isVisible());
    QCOMPARE(types->geometry().top(), typeBox->geometry().bottom() + 1);
    QCOMPARE(types->geometry().right(), typeBox->geometry().right());

    // Typing chooses in the list below; Enter takes the type and moves on to the account.
    QTest::keyClicks(s.keyboard(), QStringLiteral("job-work i"));
    QCOMPARE(types->currentItem()->text(), QStringLiteral("Job-Work Issue"));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QCOMPARE(typeBox->text(), QStringLiteral("Job-Work Issue"));
    QCOMPARE(focused(s.view), QStringLiteral("txtTF(1)"));
    auto* accounts = s.find<QListWidget>(QStringLiteral("LstTF(1)"));
    QVERIFY(accounts->isVisible());
    QVERIFY(!types->isVisible());
    QCOMPARE(accounts->count(), 3);
    QTest::keyClick(s.keyboard(), Qt::Key_Down);
    QTest::keyClick(s.keyboard(), Qt::Key_Down);
    QCOMPARE(accounts->currentItem()->text(), QStringLiteral("Beta Stores"));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QCOMPARE(focused(s.view), QStringLiteral("txtTF(2)"));
    QCOMPARE(s.find<QLabel>(QStringLiteral("lblTF(2)"))->text(), QStringLiteral("From Date"));

    // Escape hides the frame; the keyboard is back on the menu, and the company stays open.
    QTest::keyClick(s.keyboard(), Qt::Key_Escape);
    QVERIFY(!frame->isVisible());
    QCOMPARE(focused(s.view), s.exitButton());
    QCOMPARE(s.desk.ui.questions(), QStringList());
}

void TestCompanyFramesView::queryFrameFromTheKeyboard()
{
    Screen s;
    frmcname& w = *s.w;
    // As the closing stock's selection sets it up for "Custom Query".
    w.FrameSelAcct().Tag = QStringLiteral("2052");
    w.ShowQueryFrame();
    w.txtQr[0].SetFocus();
    emit w.changed();
    auto* frame = s.find<QGroupBox>(QStringLiteral("FrameQr"));
    QVERIFY(frame->isVisible());
    QCOMPARE(focused(s.view), QStringLiteral("txtQr(0)"));
    QCOMPARE(s.find<QLabel>(QStringLiteral("lblQr(1)"))->text(), QStringLiteral("Closing Value"));
    QTest::keyClicks(s.keyboard(), QStringLiteral(">="));
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QCOMPARE(focused(s.view), QStringLiteral("txtQr(1)"));
    QTest::keyClicks(s.keyboard(), QStringLiteral("10"));
    // Backspace edits the value; at its start it steps back to the operator.
    QTest::keyClick(s.keyboard(), Qt::Key_Backspace);
    QTest::keyClick(s.keyboard(), Qt::Key_Backspace);
    QCOMPARE(focused(s.view), QStringLiteral("txtQr(1)"));
    QTest::keyClick(s.keyboard(), Qt::Key_Backspace);
    QCOMPARE(focused(s.view), QStringLiteral("txtQr(0)"));
    QCOMPARE(s.find<QLineEdit>(QStringLiteral("txtQr(0)"))->text(), QStringLiteral(">="));
    // Enter through to Display, which wants a value.
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QTest::keyClick(s.keyboard(), Qt::Key_Return);
    QCOMPARE(s.desk.ui.messages(), QStringList{"Invalid Value!"});
    QCOMPARE(focused(s.view), QStringLiteral("txtQr(1)"));
    QTest::keyClick(s.keyboard(), Qt::Key_Escape);
    QVERIFY(!frame->isVisible());
    QVERIFY(!focused(s.view).isEmpty());
    QCOMPARE(s.desk.ui.questions(), QStringList());
}

void TestCompanyFramesView::dashboardCommandAndTimer()
{
    Screen s;
    Session& session = s.desk.session;
    session.CompanyConnection.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, Vouch_Num, UVNo, iStatus) "
                                                  "VALUES (16, '2025-06-01', 1, 'U1', 1)"));
    session.UseDashboard = true;
    s.desk.mdi.RefreshToolBar(QStringLiteral("MainMenu"), 0);
    int dashboard = -1;
    for (int i = 0; i < s.desk.mdi.Lbl.size(); ++i)
        if (s.desk.mdi.Lbl[i].Caption == u"Dashboard")
            dashboard = i;
    QVERIFY(dashboard > 0);
    auto* frame = s.find<QGroupBox>(QStringLiteral("FrameDashB"));
    auto* timer = s.view->findChild<QTimer*>(QStringLiteral("TimerBackup"));
    QVERIFY(timer);
    QVERIFY(!frame->isVisible());

    // The side panel's command shows the dashboard counted and starts the minute timer.
    s.desk.mdi.Lbl_Click(dashboard);
    QVERIFY(frame->isVisible());
    QCOMPARE(s.find<QLabel>(QStringLiteral("lblDBNo(0)"))->text(), QStringLiteral("1"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 60000);
    QVERIFY(!s.find<QGroupBox>(QStringLiteral("FrameInfo"))->isVisible());
    // Each tick is the model's: the fourth refreshes.
    session.CompanyConnection.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, Vouch_Num, UVNo, iStatus) "
                                                  "VALUES (16, '2025-06-02', 2, 'U2', 1)"));
    for (int tick = 0; tick < 4; ++tick)
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    QCOMPARE(s.find<QLabel>(QStringLiteral("lblDBNo(0)"))->text(), QStringLiteral("2"));

    s.desk.mdi.Lbl_Click(dashboard);
    QVERIFY(!frame->isVisible());
    QVERIFY(!timer->isActive());
    QVERIFY(s.find<QGroupBox>(QStringLiteral("FrameInfo"))->isVisible());
}

void TestCompanyFramesView::taskTiles()
{
    Screen s;
    frmcname& w = *s.w;
    Session& session = s.desk.session;
    session.CompanyConnection.exec(QStringLiteral("INSERT INTO Vouchers (DefCode, Vouch_Date, Vouch_Num, UVNo, iStatus) "
                                                  "VALUES (16, '2019-06-01', 1, 'U1', 1)"));
    session.CompanyWindow.tasks = {CompanyTask{QStringLiteral("Web & Shop"), -16, 1},
                                   CompanyTask{QStringLiteral("JSON"), 124, 0}};
    session.CompanyWindow.refreshImageVisible = true;
    w.FrameTask().Visible = true;
    QStringList finder;
    w.OpenVoucherFinder = [&finder](qint32 type, const QString& status, const QString& caption) {
        finder << QStringLiteral("%1 %2 %3").arg(type).arg(status, caption);
    };
    emit w.changed();
    QVERIFY(s.find<QWidget>(QStringLiteral("FrameTask"))->isVisible());
    QCOMPARE(s.find<QPushButton>(QStringLiteral("lblTsk(0)"))->text(), QStringLiteral("Web && Shop"));
    QVERIFY(!s.find<QWidget>(QStringLiteral("FrameTsk(2)"))->isVisible());

    QTest::mouseClick(s.find<QPushButton>(QStringLiteral("ImgRefresh")), Qt::LeftButton);
    QCOMPARE(s.find<QLabel>(QStringLiteral("lblTskNo(0)"))->text(), QStringLiteral("1"));
    QTest::mouseClick(s.find<QPushButton>(QStringLiteral("lblTsk(0)")), Qt::LeftButton);
    QCOMPARE(finder, QStringList{"16 1 Web & Shop"});
    // A task with a menu id runs it: the date frame, which then has the keyboard.
    QTest::mouseClick(s.find<QPushButton>(QStringLiteral("lblTsk(1)")), Qt::LeftButton);
    QVERIFY(s.find<QGroupBox>(QStringLiteral("FrameDate"))->isVisible());
    QCOMPARE(focused(s.view), QStringLiteral("TxtDate(0)"));
}

void TestCompanyFramesView::textReadsOnEveryScheme_data()
{
    QTest::addColumn<bool>("light");
    QTest::newRow("teal and white") << false;
    QTest::newRow("LC") << true;
}

void TestCompanyFramesView::textReadsOnEveryScheme()
{
    QFETCH(bool, light);
    Screen s(light);
    frmcname& w = *s.w;
    const auto readable = [&s](const char* where) {
        const QStringList faults = ReadableText::unreadable(s.view);
        QVERIFY2(faults.isEmpty(), qPrintable(QString::fromLatin1(where) + QStringLiteral(": ") + faults.join(u'|')));
    };
    w.InitTextFileFrame(11);
    readable("plain-text invoice frame");
    Modulemetro::RunMenuCommand(s.desk.app, QStringLiteral("124"));
    readable("date frame");
    w.cmdDate_Click(1);
    s.desk.mdi.ToggleDashB();
    readable("dashboard");
    w.FrameSelAcct().Move(1000, 1000, 4000, 4000);
    w.ShowQueryFrame();
    readable("query frame");
}

int main(int argc, char** argv)
{
    return VeltoTest::run<QApplication, TestCompanyFramesView>(argc, argv, true);
}
#include "tst_companyframesview.moc"
