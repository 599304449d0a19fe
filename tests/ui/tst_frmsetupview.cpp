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
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include <functional>

// The masters window on screen, opened from its menu entry through the menu dispatcher as
// the main menu opens it, and used from the keyboard: the action menu, the pop-up with its
// find box, a master's page with Enter from field to button, and Escape one view back.
class TestFrmSetupView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void actionMenuAndPopUpFromTheKeyboard();
    void aPageFilledAndSavedWithEnter();
    void escapeNeverClosesPastTheModel();
    void listOpenedFromTheMenuWorksFromTheKeyboard();

private:
    void runMenu(const QString& command, const std::function<void(FrmSetupView&, FrmSetup&)>& use)
    {
        m_desk->runMenu(command, use);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }

    std::unique_ptr<MastersViewDesk> m_desk;
};

void TestFrmSetupView::init()
{
    m_desk = std::make_unique<MastersViewDesk>();
    QVERIFY(m_desk->ready());
}

void TestFrmSetupView::cleanup()
{
    m_desk.reset();
}

void TestFrmSetupView::listOpenedFromTheMenuWorksFromTheKeyboard()
{
    const Db& db = m_desk->company->db();
    db.exec(QStringLiteral("INSERT INTO Reference (Ref, Particular, UniField) VALUES ('Godown', 'Empty Shed', 'GodownEmpty Shed')"));
    runMenu(QStringLiteral("127"), [&](FrmSetupView& view, FrmSetup& window) {
        QStringList opened;
        // The godown's own display routine is still to come: this one lists and opens as it will.
        window.Routines.Ref_Display = [&](qint32 key, const QString& text, const QString&, bool edit) {
            if (key != 0) {
                opened << text + (edit ? QStringLiteral(" edit") : QStringLiteral(" view"));
                return;
            }
            window.InitListFrame(QStringLiteral("Store"), false, QString());
            Grid& g = window.MSFList.grid;
            g.setCols(2);
            g.setTextMatrix(0, 0, QStringLiteral("S.No."));
            g.setTextMatrix(0, 1, QStringLiteral("Name"));
            DbQuery q = db.query(QStringLiteral("SELECT Ref_ID, Particular FROM Reference WHERE Ref = 'Godown' "
                                                "ORDER BY Particular"));
            while (q.next()) {
                const int at = g.Rows() - 1;
                g.AddItem(QString::number(at) + u'\t' + q.text(1), at);
                g.setRowData(at, q.value(0).toLongLong());
            }
            g.setTag(QStringLiteral("All"));
            window.ListofAll_Finish();
        };
        auto* display = viewChild<QPushButton>(&view, QStringLiteral("cmdMenu(1)"));
        QTRY_VERIFY(focus() != nullptr);
        display->setFocus();
        QTest::keyClick(focus(), Qt::Key_Return);
        auto* list = viewChild<QListWidget>(&view, QStringLiteral("LstPop"));
        list->setCurrentRow(0);
        window.LstPop.ListIndex = window.LstPop.IndexOfText(QStringLiteral(" All"));
        QTest::keyClick(focus(), Qt::Key_Return);
        auto* grid = viewChild<QTableView>(&view, QStringLiteral("MSFList(0)"));
        QTRY_VERIFY(grid->isVisible());
        grid->setFocus();
        QTRY_COMPARE(focus(), static_cast<QWidget*>(grid));
        const int rows = window.MSFList.grid.Rows();
        int shed = 0;
        for (int r = 1; r < rows; ++r)
            if (window.MSFList.grid.TextMatrix(r, 1) == u"Empty Shed")
                shed = r;
        QVERIFY(shed > 0);
        window.MSFList.grid.setRow(shed);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(opened, QStringList{QStringLiteral("Empty Shed view")});
        window.DisplayAll();
        QTRY_VERIFY(grid->isVisible());
        window.MSFList.grid.setRow(shed);
        m_desk->company->ui().answer(Ui::Answer::Yes);
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(m_desk->company->ui().questions().last(), QStringLiteral("Are you Sure to Delete Store 'Empty Shed' ?"));
        QVERIFY(!db.exists(QStringLiteral("SELECT 1 FROM Reference WHERE Particular = 'Empty Shed'")));
        QCOMPARE(window.MSFList.grid.Rows(), rows - 1);
        QString shot = qEnvironmentVariable("VELTO_VIEW_SHOT");
        if (!shot.isEmpty())
            view.grab().save(shot);
        // Escape leaves a Reference list by closing the window.
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(m_desk->company->ui().formEvents().contains(QStringLiteral("close FrmSetup")));
    });
}

void TestFrmSetupView::actionMenuAndPopUpFromTheKeyboard()
{
    runMenu(QStringLiteral("127"), [this](FrmSetupView& view, FrmSetup& window) {
        QCOMPARE(view.windowTitle(), QStringLiteral("Store"));
        auto* menu = viewChild<QFrame>(&view, QStringLiteral("FrameSelect"));
        QVERIFY(menu->isVisible());
        QStringList captions;
        for (int i = 0; i < 3; ++i)
            captions << viewChild<QPushButton>(&view, FrmSetup::cmdMenuName(i))->text();
        QCOMPARE(captions, (QStringList{"&Create", "&Display", "E&xit"}));
        // The focused action is white; the arrows walk the menu.
        auto* create = viewChild<QPushButton>(&view, QStringLiteral("cmdMenu(0)"));
        QTRY_COMPARE(focus(), create);
        QCOMPARE(create->palette().color(QPalette::Button), QColor(Qt::white));
        QTest::keyClick(focus(), Qt::Key_Down);
        auto* display = viewChild<QPushButton>(&view, QStringLiteral("cmdMenu(1)"));
        QTRY_COMPARE(focus(), display);
        QCOMPARE(create->palette().color(QPalette::Button), window.cmdMenu[0].MaskColor);

        // Enter on Display: the pop-up with the godowns, the find box ready for typing.
        QTest::keyClick(focus(), Qt::Key_Return);
        QVERIFY(!menu->isVisible());
        QVERIFY(viewChild<QFrame>(&view, QStringLiteral("FramePop"))->isVisible());
        QCOMPARE(viewChild<QLabel>(&view, QStringLiteral("lblPopCap"))->text(), QStringLiteral("Display Godown"));
        auto* find = viewChild<QLineEdit>(&view, QStringLiteral("TxtFind"));
        QTRY_COMPARE(focus(), find);
        auto* list = viewChild<QListWidget>(&view, QStringLiteral("LstPop"));
        QCOMPARE(list->count(), 3);
        QTest::keyClicks(find, QStringLiteral("ba"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Back Store"));
        QTest::keyClick(find, Qt::Key_Up);
        QCOMPARE(list->currentItem()->text(), QStringLiteral(" All"));
        QCOMPARE(find->text(), QStringLiteral("ba"));
        QTest::keyClick(find, Qt::Key_Down);
        // The godown's page is not there yet: the window says so and stays on the pop-up.
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(m_desk->company->ui().messages(), QStringList{"Not available yet."});
        QVERIFY(list->isVisible());

        // Escape: back to the menu, on the button that opened the pop-up; again: closed.
        QTest::keyClick(focus(), Qt::Key_Escape);
        QVERIFY(menu->isVisible());
        QTRY_COMPARE(focus(), display);
        QTest::keyClick(focus(), Qt::Key_Escape);
        QVERIFY(m_desk->company->ui().formEvents().contains(QStringLiteral("close FrmSetup")));
    });
}

void TestFrmSetupView::aPageFilledAndSavedWithEnter()
{
    runMenu(QStringLiteral("108"), [&](FrmSetupView& view, FrmSetup& window) {
        // A stand-in account page: a name and an opening balance, and Save under them.
        window.Routines.Account_Init = [&window](const QString&, bool, qint32) {
            window.HideAllFrames();
            window.Frame1.Move(0, 0, 5000, 2500);
            window.Frame1.Visible = true;
            window.Frame1.Caption = QStringLiteral("Create");
            window.Width = 5100;
            window.Height = 3450;
            for (int i = 1; i <= 2; ++i) {
                window.lbl(i).Move(100, 300 * i, 1500, 285);
                window.lbl(i).Caption = i == 1 ? QStringLiteral("Name*") : QStringLiteral("Opening");
                window.txtSet(i).Move(1700, 300 * i, 2500, 285);
            }
            window.txtSet(0).Visible = false;
            window.cmd(0).Set(Command::Save);
            window.txtSet(1).SetFocus();
        };
        QStringList saved;
        window.Routines.Account_Save = [&window, &saved] {
            saved << window.txtSet(1).Text;
            return SavedRecord{1, 77, window.txtSet(1).Text};
        };
        QTRY_COMPARE(focus(), viewChild<QPushButton>(&view, QStringLiteral("cmdMenu(0)")));
        QTest::keyClick(focus(), Qt::Key_Return);
        auto* name = viewChild<QLineEdit>(&view, QStringLiteral("TxtSet(1)"));
        QVERIFY(viewChild<QGroupBox>(&view, QStringLiteral("Frame1(0)"))->isVisible());
        QTRY_COMPARE(focus(), name);
        QTest::keyClicks(name, QStringLiteral("Sharma & Sons"));
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_COMPARE(focus(), viewChild<QLineEdit>(&view, QStringLiteral("TxtSet(2)")));
        QTest::keyClick(focus(), Qt::Key_Return);
        auto* save = viewChild<QPushButton>(&view, QStringLiteral("Cmd(0)"));
        QTRY_COMPARE(focus(), save);
        QCOMPARE(save->text(), QStringLiteral("&Save"));
        QTest::keyClick(save, Qt::Key_Return);
        QCOMPARE(saved, QStringList{"Sharma & Sons"});
        // A new account saved: the form is ready for the next one.
        QTRY_COMPARE(focus(), name);
        QVERIFY(m_desk->session.DataUpdated);
        // Escape on a new record: back to the action menu.
        QTest::keyClick(focus(), Qt::Key_Escape);
        QVERIFY(viewChild<QFrame>(&view, QStringLiteral("FrameSelect"))->isVisible());
        QTRY_COMPARE(focus(), viewChild<QPushButton>(&view, QStringLiteral("cmdMenu(0)")));
    });
}

void TestFrmSetupView::escapeNeverClosesPastTheModel()
{
    runMenu(QStringLiteral("112"), [this](FrmSetupView& view, FrmSetup& window) {
        QTRY_VERIFY(focus() != nullptr);
        window.cmdMenu_Click(1);
        auto* find = viewChild<QLineEdit>(&view, QStringLiteral("TxtFind"));
        QTRY_COMPARE(focus(), find);
        // Escape in the pop-up steps back into the menu: the dialog itself stays open.
        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(view.isVisible());
        QVERIFY(!m_desk->company->ui().formEvents().contains(QStringLiteral("close FrmSetup")));
        // The close box closes the window as the model does.
        view.close();
        QVERIFY(m_desk->company->ui().formEvents().contains(QStringLiteral("close FrmSetup")));
        QCOMPARE(window.Caption(), QStringLiteral("Form1"));
    });
}

int main(int argc, char** argv)
{
    return VeltoTest::run<QApplication, TestFrmSetupView>(argc, argv, true);
}
#include "tst_frmsetupview.moc"
