#pragma once

#include <QGroupBox>

#include <array>

class QLabel;
class QTimer;
class frmcname;

// The company window's dashboard on screen (FrameDashB): its five tiles with their captions
// and counts. It also runs the window's one-minute timer (TimerBackup) while the model has
// it enabled; each tick is the model's TimerBackup_Timer, which refreshes the dashboard or
// the task counts.
class DashboardView final : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int kTimerInterval = 60000;

    DashboardView(frmcname& model, QWidget* parent);

    void refresh();

private:
    frmcname& m_model;
    std::array<QGroupBox*, 5> m_frameDBItem{};
    std::array<QLabel*, 5> m_lblDBNo{};
    QTimer* m_timer = nullptr;
};
