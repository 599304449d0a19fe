#include "shell/SelectionDesk.h"
#include "support/ReadableText.h"
#include "support/TestMain.h"
#include "support/ViewChild.h"
#include "ui/common/FormHost.h"
#include "ui/shell/frmcnameView.h"
#include "ui/shell/ReportSelectionView.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

// The report selection frame and the master menu on screen, opened by their menu ids as the
// main menu opens them and used from the keyboard: typing chooses (once the typing pauses),
// Enter opens, Escape steps back, the focus is always on a control, and the text reads on
// the window's colours.
class TestReportSelectionView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reportSelectionFromTheKeyboard();
    void typingIsSearchedOnceItPauses();
    void multipleChoiceKeepsTheMarks();
    void masterMenuFromTheKeyboard();
    void textReads_data();
    void textReads();

private:
    inline static const QString kExitButton = frmcname::cmdMenuControl(2);

    template <typename W> W* find(const QString& name) const { return viewChild<W>(m_view, name); }
    QString focused() const
    {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    QWidget* focus() const { return QApplication::focusWidget(); }

    SelectionDesk m_d;
    std::unique_ptr<QMainWindow> m_main;
    std::unique_ptr<FormHost> m_host;
    frmcnameView* m_view = nullptr;
};

void TestReportSelectionView::initTestCase()
{
    QVERIFY(m_d.ready());
}

void TestReportSelectionView::init()
{
    m_d.begin();
    m_main = std::make_unique<QMainWindow>();
    auto* area = new QMdiArea(m_main.get());
    m_main->setCentralWidget(area);
    m_main->resize(1300, 850);
    m_main->show();
    m_host = std::make_unique<FormHost>();
    m_host->setArea(area);
    m_host->registerView(m_d.w->Name(), [](FormModel& f) { return new frmcnameView(static_cast<frmcname&>(f)); });
    m_host->show(*m_d.w, false, nullptr);
    QWidget* shown = m_host->windowOf(*m_d.w);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(shown))
        shown = sub->widget();
    m_view = qobject_cast<frmcnameView*>(shown);
    QVERIFY(m_view);
    QApplication::setActiveWindow(m_main.get());
    // The main menu on screen has the keyboard on its Exit button, the last of the three, as
    // a company opens on it.
    m_d.w->setFocusedControl(kExitButton);
    emit m_d.w->changed();
    QTRY_COMPARE(focused(), kExitButton);
}

void TestReportSelectionView::cleanup()
{
    delete m_host->windowOf(*m_d.w);
    m_view = nullptr;
    m_host.reset();
    m_main.reset();
    m_d.end();
}

void TestReportSelectionView::reportSelectionFromTheKeyboard()
{
    m_d.c.session.UseStockGroups = true;
    m_d.run(QStringLiteral("163"));
    auto* frame = find<QWidget>(QStringLiteral("FrameSelAcct"));
    auto* box = find<QLineEdit>(QStringLiteral("TxtLAcctSel"));
    auto* list = find<QListWidget>(QStringLiteral("LstSummery"));
    QVERIFY(frame->isVisible());
    QVERIFY(!find<QGroupBox>(QStringLiteral("FrameMenu"))->isVisible());
    QCOMPARE(find<QLabel>(QStringLiteral("lblLedCap"))->text(), QStringLiteral("List of Items"));
    QTRY_COMPARE(focused(), QStringLiteral("TxtLAcctSel"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("All"));

    // Typing chooses the entry that begins with it; Enter opens its second level.
    QTest::keyClicks(box, QStringLiteral("gro"));
    QTRY_COMPARE(list->currentRow(), 1);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(find<QLabel>(QStringLiteral("lblLedCap"))->text(), QStringLiteral("Stock Groups"));
    QCOMPARE(box->text(), QString());
    QCOMPARE(list->count(), 1);
    // Down chooses the group and the caret stays; Enter runs the report for it.
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(m_d.picks.size(), 1);
    QCOMPARE(m_d.picks[0].text, QStringLiteral("Grains"));
    QCOMPARE(m_d.picks[0].SelIGCType, quint8(2));

    // Escape in the list: back to the main menu, its button with the keyboard.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!frame->isVisible());
    QVERIFY(find<QGroupBox>(QStringLiteral("FrameMenu"))->isVisible());
    QTRY_COMPARE(focused(), kExitButton);
}

void TestReportSelectionView::typingIsSearchedOnceItPauses()
{
    m_d.c.session.AcctSearch = true;
    m_d.run(QStringLiteral("48"));
    auto* box = find<QLineEdit>(QStringLiteral("TxtLAcctSel"));
    auto* list = find<QListWidget>(QStringLiteral("LstSummery"));
    const int all = list->count();
    QTest::keyClicks(box, QStringLiteral("zeta"));
    QCOMPARE(m_d.w->TxtLAcctSel.Text, QStringLiteral("zeta"));
    // Not yet searched while the typing may go on; searched once it pauses.
    QCOMPARE(list->count(), all);
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(list->currentRow(), 0);

    // Enter straight after typing acts on what the typing chose.
    box->clear();
    m_d.w->TxtLAcctSel.Text.clear();
    QTest::keyClicks(box, QStringLiteral("amit"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(m_d.picks.size(), 1);
    QCOMPARE(m_d.picks[0].text, QStringLiteral("Amit Stores"));
}

void TestReportSelectionView::multipleChoiceKeepsTheMarks()
{
    m_d.run(QStringLiteral("36"));
    auto* box = find<QLineEdit>(QStringLiteral("TxtLAcctSel"));
    QTest::keyClick(box, Qt::Key_M, Qt::ControlModifier);
    auto* detail = find<QListWidget>(QStringLiteral("LstDetail"));
    QVERIFY(detail->isVisible());
    QVERIFY(!find<QListWidget>(QStringLiteral("LstSummery"))->isVisible());
    QCOMPARE(box->text(), QString());
    detail->setFocus();
    detail->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    QTest::keyClick(detail, Qt::Key_Space);
    QCOMPARE(m_d.w->LstDetailSelected.value(0), true);
    QTest::keyClick(detail, Qt::Key_Return);
    QCOMPARE(m_d.picks.size(), 1);
    QVERIFY(m_d.picks[0].multiple);
    QCOMPARE(m_d.picks[0].lSelIDs.size(), 1);
}

void TestReportSelectionView::masterMenuFromTheKeyboard()
{
    const QColor menuColour(128, 255, 128);
    m_d.c.session.CompanyWindow.menuMaskColor = menuColour;
    const auto colourOf = [this](const char* button) {
        return find<QPushButton>(QString::fromLatin1(button))->palette().color(QPalette::Button);
    };
    m_d.run(QStringLiteral("110"));
    auto* menu = find<QGroupBox>(QStringLiteral("FrameMMenu"));
    QVERIFY(menu->isVisible());
    QCOMPARE(menu->title(), QStringLiteral("Stock Items"));
    QTRY_COMPARE(focused(), QStringLiteral("cmdMMenu(0)"));
    auto* display = find<QPushButton>(QStringLiteral("cmdMMenu(2)"));
    QCOMPARE(display->text(), QStringLiteral("&Display"));
    QVERIFY(!find<QPushButton>(QStringLiteral("cmdMMenu(1)"))->isEnabled());
    // Coloured as the main menu's buttons: white where the keyboard is.
    QCOMPARE(colourOf("cmdMMenu(0)"), QColor(Qt::white));
    QCOMPARE(colourOf("cmdMMenu(2)"), menuColour);

    // Enter on Display shows the items; Escape goes back to the menu, on Display.
    display->setFocus();
    QTRY_COMPARE(colourOf("cmdMMenu(2)"), QColor(Qt::white));
    QCOMPARE(colourOf("cmdMMenu(0)"), menuColour);
    QTest::keyClick(display, Qt::Key_Return);
    QVERIFY(find<QWidget>(QStringLiteral("FrameSelAcct"))->isVisible());
    QVERIFY(!menu->isVisible());
    QTRY_COMPARE(focused(), QStringLiteral("TxtLAcctSel"));
    QTest::keyClick(focus(), Qt::Key_Escape);
    QVERIFY(menu->isVisible());
    QTRY_COMPARE(focused(), QStringLiteral("cmdMMenu(2)"));
    // Escape on the menu is its Exit: the main menu again.
    QTest::keyClick(focus(), Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
    QVERIFY(find<QGroupBox>(QStringLiteral("FrameMenu"))->isVisible());
    QTRY_COMPARE(focused(), kExitButton);

    // For any other master Display lies over Create Multiple and takes the click.
    m_d.run(QStringLiteral("125"));
    const QPoint middle = display->geometry().center();
    QCOMPARE(menu->childAt(middle), display);
}

void TestReportSelectionView::textReads_data()
{
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    QTest::newRow("teal and white") << QColor(0, 128, 128) << QColor(255, 255, 255);
    QTest::newRow("light") << QColor(212, 208, 200) << QColor(64, 64, 64);
}

void TestReportSelectionView::textReads()
{
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    m_d.w->WindowBackColor = back;
    m_d.w->WindowForeColor = fore;
    m_d.w->FrameMMenu.BackColor = back;
    m_d.w->FrameMMenu.ForeColor = fore;
    m_d.run(QStringLiteral("108"));
    QStringList faults = ReadableText::unreadable(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'|')));
    m_d.w->cmdMMenu_Click(2);
    faults = ReadableText::unreadable(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'|')));
}

// Widgets on a database of either engine.
int main(int argc, char** argv)
{
    return VeltoTest::run<QApplication, TestReportSelectionView>(argc, argv, true);
}
#include "tst_reportselectionview.moc"
