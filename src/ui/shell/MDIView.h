#pragma once

#include <QMainWindow>
#include <QVector>

class ClickLabel;
class MDI;
class QFrame;
class QLabel;
class QMdiArea;
class QProgressBar;
class QtUi;

// The main window's frame: the white banner, the side command panel with its sub-menu panel,
// the child window area, the progress bar PrBar1 and the status bar StBar1. It shows what
// the MDI model holds and hands it every click; it refuses to close, as the model does.
class MDIView final : public QMainWindow {
    Q_OBJECT

public:
    MDIView(MDI& model, QtUi& ui, QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return m_area; }
    QProgressBar* progressBar() const { return m_progress; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildBanner();
    QWidget* buildSidePanel();
    void layoutBanner();
    // Shows the model's labels and sub-menu panel.
    void showPanel();
    ClickLabel* panelLabel(int index);
    ClickLabel* subMenuLabel(int index);
    int px(int twips) const;
    int py(int twips) const;

    MDI& m_model;
    QMdiArea* m_area = nullptr;
    QProgressBar* m_progress = nullptr;
    QWidget* m_banner = nullptr;
    QFrame* m_options = nullptr;
    QLabel* m_brand = nullptr;
    QLabel* m_refresh = nullptr;
    QLabel* m_logo = nullptr;
    QLabel* m_supportPicture = nullptr;
    QWidget* m_side = nullptr;
    QVector<ClickLabel*> m_labels;
    QFrame* m_subMenu = nullptr;
    QVector<ClickLabel*> m_subLabels;
    // Set when the program ends: the one close the window lets through.
    bool m_ending = false;
};
