#pragma once

#include <QGroupBox>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class frmcname;

// The company window's plain-text invoice frame on screen (FrameTxtFile): four boxes, the
// lists that drop under them, and "&Display", beside the main menu while the model says so.
// The lists never take the keyboard: it stays in the boxes, whose keys (type-ahead, Up, Down,
// Enter, Escape) go to the model; a click chooses in a list, a double-click takes the entry.
class TextInvoiceFrameView final : public QGroupBox {
    Q_OBJECT

public:
    TextInvoiceFrameView(frmcname& model, QWidget* parent);

    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmcname& m_model;
    bool m_refreshing = false;
    std::array<QLineEdit*, 4> m_txtTF{};
    std::array<QLabel*, 4> m_lblTF{};
    std::array<QListWidget*, 3> m_lstTF{};
    QPushButton* m_cmdTF = nullptr;
};
