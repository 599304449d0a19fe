#pragma once

#include <QDialog>
#include <QList>

class FocusFollower;
class FrmSetup;
class FrmSetupPageView;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The masters window on screen: the action menu, the record-selection pop-up, and (through a
// FrmSetupPageView) the list of all records and a master's page with its buttons and
// sub-frames. Every control is placed where the model puts it (twips) and bears its name in
// the model; clicks, keys and focus changes go to the model, and the widgets show what it
// holds. Keys the controls leave unused (Escape, the function keys) are the window's: they
// go to the model's key handler, never to the dialog's own Escape.
class FrmSetupView final : public QDialog {
    Q_OBJECT

public:
    explicit FrmSetupView(FrmSetup& model, QWidget* parent = nullptr);

    // Shows what the model holds.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void buildPopUp();
    QPushButton* menuButton(int index);
    void refreshMenu();
    void refreshPopUp();
    void placeWindow();
    bool menuKey(int index, int code, int shift);
    bool findKey(QEvent* event);
    bool listKey(int code, int shift);

    FrmSetup& m_model;
    FocusFollower* m_focus = nullptr;
    FrmSetupPageView* m_pages = nullptr;
    bool m_refreshing = false;
    bool m_activated = false;

    QFrame* m_frameSelect = nullptr;
    QList<QPushButton*> m_cmdMenu;
    QFrame* m_framePop = nullptr;
    QLabel* m_lblPopCap = nullptr;
    QLineEdit* m_txtFind = nullptr;
    QListWidget* m_lstPop = nullptr;
};
