#pragma once

#include <QGroupBox>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class frmcname;

// The company window's query-value frame on screen (FrameQr): the operator box, the value
// box once the frame was set up, and "&Display", beside the selection frame while the model
// says so. Typing, keys and clicks go to the model.
class QueryValueFrameView final : public QGroupBox {
    Q_OBJECT

public:
    QueryValueFrameView(frmcname& model, QWidget* parent);

    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmcname& m_model;
    std::array<QLineEdit*, 2> m_txtQr{};
    std::array<QLabel*, 2> m_lblQr{};
    QPushButton* m_cmdQr = nullptr;
};
