#include "MDI.h"
#include "MDIView.h"
#include "QtUi.h"
#include "TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QStatusBar>

class TestMDIView : public QObject {
    Q_OBJECT

private slots:
    void showsTheFrame();
    void uiReachesStatusBarAndProgressBar();
    void busyPointerNests();
    void childWindowsOpenInside();
};

void TestMDIView::showsTheFrame()
{
    QtUi ui;
    MDI model;
    MDIView view(model, ui);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.windowTitle(), MDI::kTitle);
    QVERIFY(model.flgShowMenu);
    QVERIFY(view.findChild<QWidget*>(QStringLiteral("PicSide"))->isVisible());
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("Lbl0"))->text(), QStringLiteral("F1: Help"));
    QVERIFY(!view.progressBar()->isVisible());
    QVERIFY(view.statusBar()->isVisible());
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

VELTO_GUI_TEST_MAIN(TestMDIView)
#include "tst_mdiview.moc"
