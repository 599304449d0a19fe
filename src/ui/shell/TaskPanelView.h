#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class frmcname;

// The company window's task panel on screen (FrameTask): a tile per task of the operator,
// its name a command that runs the task, beside the task's count, and the refresh picture
// that recounts them. Names and counts come from the model; clicks go to it.
class TaskPanelView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTiles = 6;

    TaskPanelView(frmcname& model, QWidget* parent);

    void refresh();

private:
    frmcname& m_model;
    std::array<QWidget*, kTiles> m_frameTsk{};
    std::array<QPushButton*, kTiles> m_lblTsk{};
    std::array<QLabel*, kTiles> m_lblTskNo{};
    QPushButton* m_imgRefresh = nullptr;
};
