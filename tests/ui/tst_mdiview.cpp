#include "core/App.h"
#include "shell/MDI.h"
#include "support/TestMain.h"
#include "ui/common/ClickLabel.h"
#include "ui/common/QtUi.h"
#include "ui/shell/MDIView.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

class TestMDIView : public QObject {
    Q_OBJECT

private slots:
    void showsTheFrame();
    void uiReachesStatusBarAndProgressBar();
    void busyPointerNests();
    void childWindowsOpenInside();
    void panelShowsTheModelsLabels();
    void labelClicksReachTheModel();
    void subMenuPanelClosesWithItsX();
    void closeIsRefusedUntilTheProgramEnds();
    void firstShowOpensTheCompanyWindow();
    void titleFollowsTheModel();
    void aboutOpensItsWindow();
    void backupLabelShowsWhileACompanyIsOpen();
};

namespace {

// A main window bound to a session of its own.
struct MainWindow {
    QtUi ui;
    Session session;
    FormRegistry forms{ui};
    MDI model;
    App app{session, ui, forms, model};
    std::unique_ptr<MDIView> view;

    MainWindow()
    {
        model.setApp(app);
        view = std::make_unique<MDIView>(model, ui);
        view->resize(1280, 800);
    }
    ClickLabel* label(const QString& name) const { return view->findChild<ClickLabel*>(name); }
};

QColor textColour(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

} // namespace

void TestMDIView::showsTheFrame()
{
    QtUi ui;
    MDI model;
    MDIView view(model, ui);
    view.resize(1200, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.windowTitle(), MDI::kTitle);
    QVERIFY(model.flgShowMenu);
    QVERIFY(view.findChild<QWidget*>(QStringLiteral("PicSide"))->isVisible());
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("Lbl0"))->text(), QStringLiteral("F1: Help"));
    QVERIFY(!view.findChild<QWidget*>(QStringLiteral("FrameMenu"))->isVisible());
    QVERIFY(!view.progressBar()->isVisible());
    QVERIFY(view.statusBar()->isVisible());

    // The banner: brand at the right, the options left of it, the refresh picture left of them.
    auto* qs = view.findChild<QLabel*>(QStringLiteral("lblQS"));
    QCOMPARE(qs->text(), QStringLiteral("QS"));
    QCOMPARE(qs->toolTip(), QStringLiteral("Quick Support"));
    QVERIFY(qs->isVisible());
    QVERIFY(view.findChild<QLabel*>(QStringLiteral("LblAbout"))->isVisible());
    QVERIFY(!view.findChild<QLabel*>(QStringLiteral("lblBackup"))->isVisible());
    QVERIFY(!view.findChild<QLabel*>(QStringLiteral("ImageLogo"))->isVisible());
    auto* brand = view.findChild<QWidget*>(QStringLiteral("ImageVeltoAlgo"));
    auto* options = view.findChild<QWidget*>(QStringLiteral("FrameOpt"));
    auto* refresh = view.findChild<QWidget*>(QStringLiteral("ImgRefresh"));
    QVERIFY(brand->geometry().right() < view.width());
    QVERIFY(brand->geometry().right() > view.width() * 3 / 4);
    QVERIFY(options->geometry().right() < brand->x());
    QVERIFY(refresh->geometry().right() < options->x());
}

void TestMDIView::uiReachesStatusBarAndProgressBar()
{
    QtUi ui;
    MDI model;
    MDIView view(model, ui);
    view.show();
    ui.SetStatusText(QStringLiteral("Checking for DB Updates"), 0);
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("StBar1Panel0"))->text(), QStringLiteral("Checking for DB Updates"));
    ui.ShowProgress(0, 50);
    ui.SetProgress(20);
    QVERIFY(view.progressBar()->isVisible());
    QCOMPARE(view.progressBar()->value(), 20);
    QCOMPARE(view.progressBar()->maximum(), 50);
    ui.HideProgress();
    QVERIFY(!view.progressBar()->isVisible());
    ui.ShowStatusBar(false);
    QVERIFY(!view.statusBar()->isVisible());
}

void TestMDIView::busyPointerNests()
{
    QtUi ui;
    {
        BusyPointer outer(ui);
        {
            BusyPointer inner(ui);
            QVERIFY(QApplication::overrideCursor());
        }
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QVERIFY(!QApplication::overrideCursor());
}

void TestMDIView::childWindowsOpenInside()
{
    QtUi ui;
    MDI model;
    MDIView view(model, ui);
    view.show();
    auto* child = view.mdiArea()->addSubWindow(new QLabel(QStringLiteral("report")));
    child->show();
    QCOMPARE(view.mdiArea()->subWindowList().size(), 1);
}

void TestMDIView::panelShowsTheModelsLabels()
{
    MainWindow f;
    f.session.MaintainLevel = 4;
    f.session.CurrentUserGroup = 8;
    f.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QVERIFY(f.model.RefreshReportToolBar(QStringLiteral("DspLedger"), 0));

    QCOMPARE(f.label(QStringLiteral("Lbl2"))->text(), QStringLiteral("F2: Date"));
    QVERIFY(f.label(QStringLiteral("Lbl2"))->isVisible());
    QCOMPARE(f.label(QStringLiteral("Lbl28"))->text(), QStringLiteral("Exit"));
    QVERIFY(f.label(QStringLiteral("Lbl28"))->isVisible());
    // The access letter is underlined, not shown as "&".
    QCOMPARE(f.label(QStringLiteral("Lbl19"))->caption(), QStringLiteral("&F10: SetPrint"));
    QCOMPARE(f.label(QStringLiteral("Lbl19"))->text(), QStringLiteral("<u>F</u>10: SetPrint"));
    QCOMPARE(textColour(f.label(QStringLiteral("Lbl21"))), SideLabel::kHighlightColor);
    QCOMPARE(textColour(f.label(QStringLiteral("Lbl20"))), SideLabel::kTextColor);
    QCOMPARE(f.label(QStringLiteral("Lbl6"))->text(), QString());
    // One below the other, in the panel.
    QVERIFY(f.label(QStringLiteral("Lbl1"))->y() > f.label(QStringLiteral("Lbl0"))->geometry().bottom());
    QVERIFY(f.label(QStringLiteral("Lbl28"))->geometry().bottom() < f.view->findChild<QWidget*>(QStringLiteral("PicSide"))->height());

    f.model.RefreshToolBar(QStringLiteral("SelectCo"), 0);
    QCOMPARE(f.label(QStringLiteral("Lbl19"))->text(), QString());
    QCOMPARE(textColour(f.label(QStringLiteral("Lbl21"))), SideLabel::kTextColor);
}

void TestMDIView::labelClicksReachTheModel()
{
    MainWindow f;
    f.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.model.RefreshToolBar(QStringLiteral("SelectCo"), 0);
    QSignalSpy clicks(&f.model, &MDI::labelClicked);
    QTest::mouseClick(f.label(QStringLiteral("Lbl5")), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().first().toInt(), 5);
}

void TestMDIView::subMenuPanelClosesWithItsX()
{
    MainWindow f;
    f.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    f.model.ShowSubMenu({QStringLiteral("Generate e-Invoice"), QStringLiteral("Cancel e-Invoice")});
    auto* panel = f.view->findChild<QWidget*>(QStringLiteral("FrameMenu"));
    QVERIFY(panel->isVisible());
    QCOMPARE(f.label(QStringLiteral("LblSub1"))->text(), QStringLiteral("Cancel e-Invoice"));
    QSignalSpy subClicks(&f.model, &MDI::subLabelClicked);
    QTest::mouseClick(f.label(QStringLiteral("LblSub1")), Qt::LeftButton);
    QCOMPARE(subClicks.count(), 1);
    QTest::mouseClick(f.label(QStringLiteral("lblExitMenu")), Qt::LeftButton);
    QVERIFY(!f.model.FrameMenuVisible);
    QVERIFY(!panel->isVisible());
}

void TestMDIView::closeIsRefusedUntilTheProgramEnds()
{
    MainWindow f;
    f.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QVERIFY(!f.view->close());
    QVERIFY(f.view->isVisible());
    f.model.EndProgram();
    QVERIFY(f.view->close());
}

void TestMDIView::firstShowOpensTheCompanyWindow()
{
    MainWindow f;
    int made = 0;
    f.forms.registerForm(QStringLiteral("frmcname"), [&] {
        ++made;
        return std::make_unique<FormModel>(QStringLiteral("frmcname"));
    });
    f.view->show();
    // Not from inside the command that shows the window (the login, which records the user
    // after it): once that command has ended.
    QVERIFY(!f.forms.isLoaded(QStringLiteral("frmcname")));
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QTRY_VERIFY(f.forms.isLoaded(QStringLiteral("frmcname")));
    f.view->hide();
    f.view->show();
    f.view->activateWindow();
    QCOMPARE(made, 1);
}

void TestMDIView::titleFollowsTheModel()
{
    MainWindow f;
    f.model.Caption = QStringLiteral("Sharma Traders 2024-25");
    QCOMPARE(f.view->windowTitle(), QStringLiteral("Sharma Traders 2024-25"));
    f.model.Caption = f.model.Tag;
    QCOMPARE(f.view->windowTitle(), MDI::kTitle);
}

void TestMDIView::aboutOpensItsWindow()
{
    MainWindow f;
    f.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    QString title;
    QString product;
    // Closes the about window once it is up; a click reaches it only through its own loop.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        title = dialog->windowTitle();
        if (auto* name = dialog->findChild<QLabel*>(QStringLiteral("lblProduct")))
            product = name->text();
        dialog->close();
    });
    closer.start(10);
    QTest::mouseClick(f.label(QStringLiteral("LblAbout")), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("About VeltoERP"));
    QCOMPARE(product, QStringLiteral("VeltoERP"));
}

void TestMDIView::backupLabelShowsWhileACompanyIsOpen()
{
    MainWindow f;
    f.view->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.view.get()));
    ClickLabel* backup = f.label(QStringLiteral("lblBackup"));
    QVERIFY(!backup->isVisible());
    f.model.setLblBackupVisible(true);
    QVERIFY(backup->isVisible());

    // A click backs the open company up and says where the copy went.
    QTemporaryDir data;
    const QString file = data.filePath(QStringLiteral("Acme_2025.db"));
    {
        const Db db = Db::open(DbConnectionParams::sqlite(file));
        db.exec(QStringLiteral("CREATE TABLE CInfo (BakPath TEXT)"));
        db.exec(QStringLiteral("CREATE TABLE _Features (FeatID INTEGER, FeatEnabled INTEGER)"));
    }
    f.session.DataFolder = data.path();
    f.session.CompanyConnStr = DbConnectionParams::sqlite(file);
    f.session.CompanyDBName = QStringLiteral("Acme_2025");
    QString shown;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        if (auto* text = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            shown = text->text();
        dialog->close();
    });
    closer.start(10);
    QTest::mouseClick(backup, Qt::LeftButton);
    QVERIFY2(shown.startsWith(QStringLiteral("Backup has been taken Sucessfully at ")), qPrintable(shown));
    const QDir copies(data.filePath(QStringLiteral("BackupQelSQL/Acme_2025")));
    QCOMPARE(copies.entryList({QStringLiteral("Acme_2025_*.bak")}, QDir::Files).size(), 1);

    f.model.setLblBackupVisible(false);
    QVERIFY(!backup->isVisible());
}

VELTO_GUI_TEST_MAIN(TestMDIView)
#include "tst_mdiview.moc"
