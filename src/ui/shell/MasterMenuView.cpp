#include "ui/shell/MasterMenuView.h"

#include "shell/frmcname.h"
#include "ui/common/ControlColours.h"
#include "ui/shell/FrameControls.h"

#include <QPushButton>

#include <algorithm>

MasterMenuView::MasterMenuView(frmcname& model, QWidget* host)
    : QGroupBox(host)
    , m_model(model)
{
    setObjectName(model.FrameMMenu.Name());
    // A panel of its own over the window.
    setAutoFillBackground(true);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(model.cmdMMenu[i].Name());
        // Enter presses the focused button, never a default one.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { m_model.cmdMMenu_Click(int(i)); });
        m_buttons[i] = b;
    }
    refresh();
}

void MasterMenuView::refresh()
{
    const Frame& f = m_model.FrameMMenu;
    FrameControls::place(this, f);
    setTitle(f.Caption);
    ControlColours::apply(this, f.BackColor, f.ForeColor);
    std::array<size_t, 4> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        return m_model.cmdMMenu[a].StackOrder < m_model.cmdMMenu[b].StackOrder;
    });
    for (size_t i : order) {
        const Control& c = m_model.cmdMMenu[i];
        QPushButton* b = m_buttons[i];
        b->setText(m_model.cmdMMenuCaption[i].trimmed());
        FrameControls::place(b, c);
        FrameControls::paintButton(b, m_model.cmdMMenuBackColor[i]);
        b->setEnabled(c.Enabled);
        b->setVisible(c.Visible);
        // The button the model put in front covers the one beneath it.
        b->raise();
    }
    setVisible(f.Visible);
}
