#pragma once

#include <QGroupBox>

#include <array>

class QPushButton;
class frmcname;

// The company window's master menu on screen (FrameMMenu): the master's title and its four
// buttons, "&Create", "Create &Multiple", "&Display" and "E&xit", where and as the model has
// them. A click goes to the model; the keys the buttons leave (Escape) go on to the window.
class MasterMenuView final : public QGroupBox {
    Q_OBJECT

public:
    MasterMenuView(frmcname& model, QWidget* host);

    // Shows what the model holds.
    void refresh();

private:
    frmcname& m_model;
    std::array<QPushButton*, 4> m_buttons{};
};
