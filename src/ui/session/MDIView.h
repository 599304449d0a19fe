#pragma once

#include <QMainWindow>

class MDI;
class QLabel;
class QMdiArea;
class QProgressBar;
class QtUi;

// The main window's frame: the white banner, the side command panel, the child window area,
// the progress bar PrBar1 and the status bar StBar1.
class MDIView final : public QMainWindow {
    Q_OBJECT

public:
    MDIView(MDI& model, QtUi& ui, QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return m_area; }
    QProgressBar* progressBar() const { return m_progress; }

private:
    QWidget* buildBanner();
    QWidget* buildSidePanel();

    MDI& m_model;
    QMdiArea* m_area = nullptr;
    QProgressBar* m_progress = nullptr;
};
