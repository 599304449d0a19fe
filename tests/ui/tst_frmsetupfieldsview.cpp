#include "MastersViewDesk.h"
#include "masters/FieldPageStandIn.h"
#include "masters/FrmSetup.h"
#include "platform/FormRegistry.h"
#include "shell/FrmSetupCommands.h"
#include "shell/MDI.h"
#include "shell/RunMenuCommand.h"
#include "support/CompanyFixture.h"
#include "support/ReadableText.h"
#include "support/TestMain.h"
#include "support/ViewChild.h"
#include "ui/masters/FrmSetupView.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace {

// The godowns' menu entry: its page is laid out by the stand-in below.
const QString kGodowns = QStringLiteral("127");

} // namespace

// A master page's fields on screen, opened from a menu entry through the menu dispatcher and
// worked from the keyboard alone: Enter from field to field, a look-up list that follows the
// typing and is picked from with Enter, a date rewritten as the field is left and an
// impossible one refused with the focus kept, Escape back to the action menu; and the
// working date and report period typed and confirmed with Enter.
class TestFrmSetupFieldsView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aFieldPageWorkedFromTheKeyboard();
    void fieldsAndListsReadOnEveryScheme_data();
    void fieldsAndListsReadOnEveryScheme();
    void theCurrentDateTypedAndConfirmed_data();
    void theCurrentDateTypedAndConfirmed();
    void thePeriodTypedAndConfirmed();

private:
    void runMenu(const QString& command, const std::function<void(FrmSetupView&, FrmSetup&)>& use)
    {
        m_desk->runMenu(command, use);
    }
    // Opens the stand-in page from the action menu's Create, with the focus in its first field.
    void openFieldPage(FrmSetupView& view, FrmSetup& window);
    QWidget* focus() const { return QApplication::focusWidget(); }
    static QLineEdit* field(FrmSetupView& view, int index)
    {
        return viewChild<QLineEdit>(&view, QStringLiteral("TxtSet(%1)").arg(index));
    }
    static void grab(QWidget& view, const QString& name) { MastersViewDesk::grab(view, name); }

    std::unique_ptr<MastersViewDesk> m_desk;
};

void TestFrmSetupFieldsView::init()
{
    m_desk = std::make_unique<MastersViewDesk>();
    QVERIFY(m_desk->ready());
    m_desk->session.FYFrom = QDate(2024, 4, 1);
    m_desk->session.FYTo = QDate(2025, 3, 31);
    m_desk->session.WorkingDate = QDate(2024, 6, 15);
    m_desk->session.RepDateFrom = QDate(2024, 4, 1);
    m_desk->session.RepDateTo = QDate(2024, 6, 15);
}

void TestFrmSetupFieldsView::cleanup()
{
    m_desk.reset();
}

void TestFrmSetupFieldsView::openFieldPage(FrmSetupView& view, FrmSetup& window)
{
    // The godown's own page is still to come: a page laid out as every master's page is.
    window.Routines.Ref_Init = [&window](const QString&, const QString&) {
        layOutFieldPage(window, QStringLiteral("Reference"), {{"Beverages", 17}, {"Biscuits", 18}, {"Grains", 21}});
        window.Width = 6100;
        window.Height = 4600;
    };
    QTRY_COMPARE(focus(), viewChild<QPushButton>(&view, QStringLiteral("cmdMenu(0)")));
    QTest::keyClick(focus(), Qt::Key_Return);
    QVERIFY(viewChild<QGroupBox>(&view, QStringLiteral("Frame1(0)"))->isVisible());
    QTRY_COMPARE(focus(), field(view, 1));
}

void TestFrmSetupFieldsView::aFieldPageWorkedFromTheKeyboard()
{
    runMenu(kGodowns, [this](FrmSetupView& view, FrmSetup& window) {
        openFieldPage(view, window);
        ScriptedUi& ui = m_desk->company->ui();

        // An empty first field: a beep, and the focus stays.
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(ui.beeps(), 1);
        QCOMPARE(focus(), field(view, 1));
        QTest::keyClicks(focus(), QStringLiteral("g1"));
        // Every word of a field begins with a capital, as the form types it.
        QCOMPARE(field(view, 1)->text(), QStringLiteral("G1"));
        QTest::keyClick(focus(), Qt::Key_Return);
        QTRY_COMPARE(focus(), field(view, 2));
        QTest::keyClicks(focus(), QStringLiteral("back shed"));
        QCOMPARE(window.TxtSet[2].Text, QStringLiteral("Back Shed"));
        QTest::keyClick(focus(), Qt::Key_Return);

        // The group's look-up list opens under it and follows the typing; Down and Up move
        // the highlight, Enter takes it and moves on.
        QTRY_COMPARE(focus(), field(view, 3));
        auto* groups = viewChild<QListWidget>(&view, QStringLiteral("Lst(0)"));
        QVERIFY(groups->isVisible());
        QCOMPARE(groups->count(), 3);
        QVERIFY(groups->geometry().top() >= field(view, 3)->geometry().bottom());
        QTest::keyClicks(focus(), QStringLiteral("bi"));
        QCOMPARE(groups->currentItem()->text(), QStringLiteral("Biscuits"));
        QTest::keyClick(focus(), Qt::Key_Down);
        QCOMPARE(groups->currentItem()->text(), QStringLiteral("Grains"));
        QTest::keyClick(focus(), Qt::Key_Up);
        QCOMPARE(groups->currentItem()->text(), QStringLiteral("Biscuits"));
        QCOMPARE(focus(), field(view, 3));
        grab(view, QStringLiteral("field-lookup"));
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(field(view, 3)->text(), QStringLiteral("Biscuits"));
        QCOMPARE(window.TxtSet[3].Tag, QStringLiteral("18"));
        QVERIFY(!groups->isVisible());
        QTRY_COMPARE(focus(), field(view, 4));

        // A day that no month has: refused, and the focus stays in the date field with its
        // text selected for typing again.
        QTest::keyClicks(focus(), QStringLiteral("31/2"));
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(ui.messages().last(), QStringLiteral("Invalid Date."));
        QCOMPARE(window.focusedControl(), QStringLiteral("TxtSet(4)"));
        QTRY_COMPARE(focus(), field(view, 4));
        QCOMPARE(field(view, 4)->selectedText(), field(view, 4)->text());
        // A short date typed again is written out in full as the field is left.
        QTest::keyClicks(focus(), QStringLiteral("5/7"));
        QTest::keyClick(focus(), Qt::Key_Return);
        QTRY_COMPARE(focus(), field(view, 5));
        QCOMPARE(field(view, 4)->text(), QStringLiteral("05/07/2024"));
        QCOMPARE(ui.messages().count(QStringLiteral("Invalid Date.")), 1);

        // Backspace at the start of a field goes back one field; the computed field is passed
        // over; after the last field Enter reaches the Save button.
        QTest::keyClick(focus(), Qt::Key_Backspace);
        QTRY_COMPARE(focus(), field(view, 4));
        QTest::keyClick(focus(), Qt::Key_Return);
        QTRY_COMPARE(focus(), field(view, 5));
        QTest::keyClicks(focus(), QStringLiteral("12"));
        QTest::keyClick(focus(), Qt::Key_Return);
        auto* save = viewChild<QPushButton>(&view, QStringLiteral("Cmd(0)"));
        QTRY_COMPARE(focus(), save);
        grab(view, QStringLiteral("field-page"));

        // Escape in a field: back to the action menu, on Create.
        QTest::keyClick(focus(), Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY(focus() != save);
        QVERIFY(qobject_cast<QLineEdit*>(focus()) || qobject_cast<QCheckBox*>(focus()));
        QTest::keyClick(focus(), Qt::Key_Escape);
        QVERIFY(viewChild<QFrame>(&view, QStringLiteral("FrameSelect"))->isVisible());
        QVERIFY(!viewChild<QGroupBox>(&view, QStringLiteral("Frame1(0)"))->isVisible());
        QTRY_COMPARE(focus(), viewChild<QPushButton>(&view, QStringLiteral("cmdMenu(0)")));
        QVERIFY(!ui.formEvents().contains(QStringLiteral("close FrmSetup")));
    });
}

void TestFrmSetupFieldsView::fieldsAndListsReadOnEveryScheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light scheme") << false;
    QTest::newRow("dark scheme") << true;
}

void TestFrmSetupFieldsView::fieldsAndListsReadOnEveryScheme()
{
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    if (dark) {
        QPalette p = before;
        p.setColor(QPalette::Window, QColor(40, 40, 40));
        p.setColor(QPalette::WindowText, QColor(230, 230, 230));
        p.setColor(QPalette::Base, QColor(25, 25, 25));
        p.setColor(QPalette::Text, QColor(235, 235, 235));
        p.setColor(QPalette::Button, QColor(55, 55, 55));
        p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(p);
    }
    runMenu(kGodowns, [&](FrmSetupView& view, FrmSetup& window) {
        openFieldPage(view, window);
        QTest::keyClicks(focus(), QStringLiteral("G1"));
        QTest::keyClick(focus(), Qt::Key_Return);
        QTest::keyClick(focus(), Qt::Key_Return);
        QTRY_COMPARE(focus(), field(view, 3));
        QVERIFY(viewChild<QListWidget>(&view, QStringLiteral("Lst(0)"))->isVisible());
        grab(view, dark ? QStringLiteral("field-page-dark") : QStringLiteral("field-page-light"));
        // Labels, check boxes and frames on what is drawn behind them; the fields' and the
        // list's text on their own back colours, the focused field's white and the others'
        // pale yellow alike.
        const QStringList faults = ReadableText::unreadable(&view);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'|')));
        QList<QWidget*> texts;
        for (int i = 1; i <= 5; ++i)
            texts << field(view, i);
        texts << viewChild<QListWidget>(&view, QStringLiteral("Lst(0)"));
        for (QWidget* w : texts) {
            const QPalette p = w->palette();
            const double ratio = ReadableText::contrast(p.color(QPalette::Text), p.color(QPalette::Base));
            QVERIFY2(ratio >= 4.5, qPrintable(w->objectName() + QStringLiteral(" %1").arg(ratio)));
        }
        QTest::keyClick(focus(), Qt::Key_Escape);
    });
    QApplication::setPalette(before);
}

void TestFrmSetupFieldsView::theCurrentDateTypedAndConfirmed_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QDate>("workingDate");
    QTest::addColumn<int>("refusals");
    QTest::newRow("a day of this year") << QStringList{"20/8"} << QDate(2024, 8, 20) << 0;
    QTest::newRow("a year typed in full") << QStringList{"2/4/2024"} << QDate(2024, 4, 2) << 0;
    // Enter on an empty box takes nothing: the dialog stays for the date.
    QTest::newRow("nothing, then a day") << QStringList{"", "31/3"} << QDate(2025, 3, 31) << 0;
}

void TestFrmSetupFieldsView::theCurrentDateTypedAndConfirmed()
{
    QFETCH(QStringList, typed);
    QFETCH(QDate, workingDate);
    QFETCH(int, refusals);
    runMenu(QStringLiteral("5003"), [&](FrmSetupView& view, FrmSetup&) {
        QTRY_COMPARE(focus(), field(view, 0));
        // The date shows selected: typing replaces it.
        QCOMPARE(field(view, 0)->selectedText(), QStringLiteral("15/06/2024"));
        for (const QString& text : typed) {
            field(view, 0)->selectAll();
            QTest::keyClick(focus(), Qt::Key_Delete);
            QTest::keyClicks(focus(), text);
            if (text == typed.last())
                grab(view, QStringLiteral("current-date"));
            QTest::keyClick(focus(), Qt::Key_Return);
            if (text != typed.last()) {
                QVERIFY(view.isVisible());
                QCOMPARE(focus(), field(view, 0));
            }
        }
    });
    QCOMPARE(m_desk->company->ui().messages().count(QStringLiteral("Invalid Date.")), refusals);
    QVERIFY(m_desk->company->ui().formEvents().contains(QStringLiteral("close FrmSetup")));
    QCOMPARE(m_desk->session.WorkingDate, workingDate);
}

void TestFrmSetupFieldsView::thePeriodTypedAndConfirmed()
{
    runMenu(QStringLiteral("5004"), [&](FrmSetupView& view, FrmSetup&) {
        QTRY_COMPARE(focus(), field(view, 0));
        QTest::keyClicks(focus(), QStringLiteral("1/5"));
        QTest::keyClick(focus(), Qt::Key_Return);
        // The From date is written out in full, and To is next.
        QTRY_COMPARE(focus(), field(view, 1));
        QCOMPARE(field(view, 0)->text(), QStringLiteral("01/05/2024"));
        QCOMPARE(field(view, 1)->selectedText(), QStringLiteral("15/06/2024"));
        // A To date shorter than a full one is written out and left to confirm.
        QTest::keyClicks(focus(), QStringLiteral("30/6"));
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(field(view, 1)->text(), QStringLiteral("30/06/2024"));
        QCOMPARE(focus(), field(view, 1));
        grab(view, QStringLiteral("change-period"));
        QTest::keyClick(focus(), Qt::Key_Return);
    });
    QVERIFY(m_desk->company->ui().formEvents().contains(QStringLiteral("close FrmSetup")));
    QCOMPARE(m_desk->session.RepDateFrom, QDate(2024, 5, 1));
    QCOMPARE(m_desk->session.RepDateTo, QDate(2024, 6, 30));
    QCOMPARE(m_desk->session.WorkingDate, QDate(2024, 6, 15));
}

int main(int argc, char** argv)
{
    return VeltoTest::run<QApplication, TestFrmSetupFieldsView>(argc, argv, true);
}
#include "tst_frmsetupfieldsview.moc"
