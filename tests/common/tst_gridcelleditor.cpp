#include "common/GridCellEditor.h"
#include "platform/FocusScope.h"
#include "platform/Frame.h"
#include "platform/Grid.h"
#include "platform/TextBox.h"
#include "support/TestMain.h"

using namespace Modulemetro;

// A bill grid at (100, 200) inside a frame at (1000, 2000); the current cell is (1, 1).
class TestGridCellEditor : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void doubleClickEnterAndSpaceTakeTheCellSelected_data();
    void doubleClickEnterAndSpaceTakeTheCellSelected();
    void typingReplacesTheText();
    void apostropheOnEmptyCellMovesRight();
    void apostropheOnFilledCellKeepsTheBox();
    void disabledBoxIsMovedAndFilledButNotShown();

private:
    std::unique_ptr<FocusScope> m_focus;
    std::unique_ptr<Grid> m_grid;
    std::unique_ptr<Frame> m_frame;
    std::unique_ptr<TextBox> m_editor;
};

void TestGridCellEditor::init()
{
    m_focus = std::make_unique<FocusScope>();
    m_grid = std::make_unique<Grid>(QStringLiteral("MSFBill"));
    m_grid->setCols(4);
    m_grid->setRows(3);
    m_grid->setLeft(100);
    m_grid->setTop(200);
    m_grid->setColWidth(0, 500);
    m_grid->setColWidth(1, 1200);
    m_grid->setColWidth(2, 900);
    m_grid->setRowHeight(0, 300);
    m_grid->setTextMatrix(1, 1, QStringLiteral("12.50"));
    m_grid->setRow(1);
    m_grid->setCol(1);
    m_frame = std::make_unique<Frame>(QStringLiteral("FrameBill"), m_focus.get());
    m_frame->Left = 1000;
    m_frame->Top = 2000;
    m_editor = std::make_unique<TextBox>(QStringLiteral("txtEdit"), m_focus.get());
    m_editor->Visible = false;
    m_editor->Text = QStringLiteral("old");
}

void TestGridCellEditor::cleanup()
{
    m_editor.reset();
    m_frame.reset();
    m_grid.reset();
    m_focus.reset();
}

void TestGridCellEditor::doubleClickEnterAndSpaceTakeTheCellSelected_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("double-click") << 0;
    QTest::newRow("enter") << 13;
    QTest::newRow("space") << 32;
}

void TestGridCellEditor::doubleClickEnterAndSpaceTakeTheCellSelected()
{
    QFETCH(int, key);
    MSF_EditCell(*m_grid, *m_frame, *m_editor, key);
    QCOMPARE(m_editor->Text, QStringLiteral("12.50"));
    QCOMPARE(m_editor->SelStart, 0);
    QCOMPARE(m_editor->SelLength, 5);
    QVERIFY(m_editor->Visible);
    QVERIFY(m_editor->HasFocus());
    QCOMPARE(m_editor->Tag, QStringLiteral("MSFBill"));
    QCOMPARE(m_editor->Left, 100 + 500 + 1000);
    QCOMPARE(m_editor->Top, 200 + 300 + 2000);
    QCOMPARE(m_editor->Width, 1200);
    QCOMPARE(m_editor->Height, Grid::kDefaultRowHeight);
}

void TestGridCellEditor::typingReplacesTheText()
{
    MSF_EditCell(*m_grid, *m_frame, *m_editor, '5', 10, 20);
    QCOMPARE(m_editor->Text, QStringLiteral("5"));
    QCOMPARE(m_editor->SelStart, 1);
    QCOMPARE(m_editor->SelLength, 0);
    QCOMPARE(m_grid->TextMatrix(1, 1), QStringLiteral("12.50"));  // written back by the window later
    QCOMPARE(m_editor->Left, 100 + 500 + 1000 + 10);
    QCOMPARE(m_editor->Top, 200 + 300 + 2000 + 20);
}

void TestGridCellEditor::apostropheOnEmptyCellMovesRight()
{
    m_grid->setTextMatrix(1, 1, QStringLiteral("  "));
    MSF_EditCell(*m_grid, *m_frame, *m_editor, '\'');
    QCOMPARE(m_grid->Col(), 2);
    QCOMPARE(m_editor->Text, QStringLiteral("old"));
    QCOMPARE(m_editor->Left, 100 + 500 + 1200 + 1000);
    QCOMPARE(m_editor->Width, 900);
    QVERIFY(m_editor->Visible);
}

void TestGridCellEditor::apostropheOnFilledCellKeepsTheBox()
{
    MSF_EditCell(*m_grid, *m_frame, *m_editor, '\'');
    QCOMPARE(m_grid->Col(), 1);
    QCOMPARE(m_editor->Text, QStringLiteral("old"));
    QVERIFY(m_editor->HasFocus());
}

void TestGridCellEditor::disabledBoxIsMovedAndFilledButNotShown()
{
    m_editor->Enabled = false;
    MSF_EditCell(*m_grid, *m_frame, *m_editor, 0);
    QCOMPARE(m_editor->Text, QStringLiteral("12.50"));
    QCOMPARE(m_editor->Left, 100 + 500 + 1000);
    QVERIFY(!m_editor->Visible);
    QVERIFY(!m_editor->HasFocus());
    QVERIFY(m_editor->Tag.isEmpty());
}

VELTO_TEST_MAIN(TestGridCellEditor)
#include "tst_gridcelleditor.moc"
