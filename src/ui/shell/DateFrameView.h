#pragma once

#include <QGroupBox>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class frmcname;

// The company window's date frame on screen (FrameDate): a From and a To box and the Ok and
// Cancel buttons, shown in the main menu's place while the model says so. Typing, keys and
// clicks go to the model; focus reaches it through the window's focus follower.
class DateFrameView final : public QGroupBox {
    Q_OBJECT

public:
    DateFrameView(frmcname& model, QWidget* parent);

    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmcname& m_model;
    std::array<QLineEdit*, 2> m_txtDate{};
    std::array<QPushButton*, 2> m_cmdDate{};
    std::array<QLabel*, 2> m_lblDate{};
};
