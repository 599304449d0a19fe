#pragma once

#include <QDialog>

#include <array>

class ClickLabel;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class frmLogin;

// The login window on screen: the login frame, the server list frame and the
// authorisation-code frame, one at a time as the model shows them. Every click, key and focus
// change goes to the model; the widgets show what the model holds.
class frmLoginView final : public QDialog {
    Q_OBJECT

public:
    explicit frmLoginView(frmLogin& model, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QFrame* buildLoginFrame();
    QGroupBox* buildServerFrame();
    QFrame* buildAuthCodeFrame();
    void refresh();
    void followFocus(const QString& controlName);
    void placeWindow();
    // The caret and selection of a box, as the model's key handlers read them.
    void takeSelection(int index);

    frmLogin& m_model;
    bool m_refreshing = false;

    QFrame* m_frameLogin = nullptr;
    std::array<QLineEdit*, 3> m_txtLogin{};
    QCheckBox* m_chkWindows = nullptr;
    ClickLabel* m_lblServerSetup = nullptr;
    ClickLabel* m_lblQS = nullptr;

    QGroupBox* m_frameServer = nullptr;
    QListWidget* m_lstServer = nullptr;
    QGroupBox* m_frameServerAdd = nullptr;
    std::array<QLineEdit*, 5> m_txtServer{};
    QPushButton* m_cmdSave = nullptr;

    QFrame* m_frameAuthCode = nullptr;
    QLineEdit* m_txtAuthCode = nullptr;
};
