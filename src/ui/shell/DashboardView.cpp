#include "ui/shell/DashboardView.h"

#include "shell/frmcname.h"
#include "ui/shell/FrameControls.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

DashboardView::DashboardView(frmcname& model, QWidget* parent)
    : QGroupBox(parent)
    , m_model(model)
{
    setObjectName(model.FrameDashB().Name());
    setTitle(QStringLiteral("Dashboard"));
    for (size_t i = 0; i < m_frameDBItem.size(); ++i) {
        auto* item = new QGroupBox(model.FrameDBItem[i].Caption, this);
        item->setObjectName(model.FrameDBItem[i].Name());
        auto* inside = new QVBoxLayout(item);
        m_lblDBNo[i] = new QLabel(item);
        m_lblDBNo[i]->setObjectName(QStringLiteral("lblDBNo(%1)").arg(i));
        m_lblDBNo[i]->setAlignment(Qt::AlignCenter);
        QFont big = m_lblDBNo[i]->font();
        big.setBold(true);
        big.setPointSizeF(big.pointSizeF() * 2.5);
        m_lblDBNo[i]->setFont(big);
        inside->addWidget(m_lblDBNo[i]);
        m_frameDBItem[i] = item;
    }
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TimerBackup"));
    m_timer->setInterval(kTimerInterval);
    connect(m_timer, &QTimer::timeout, this, [this] { m_model.TimerBackup_Timer(); });
    refresh();
}

void DashboardView::refresh()
{
    const frmcname& m = m_model;
    for (size_t i = 0; i < m_frameDBItem.size(); ++i) {
        FrameControls::place(m_frameDBItem[i], m.FrameDBItem[i]);
        m_frameDBItem[i]->setVisible(m.FrameDBItem[i].Visible);
        m_lblDBNo[i]->setText(m.lblDBNo[i].Caption);
    }
    if (m.TimerBackupEnabled() != m_timer->isActive()) {
        if (m.TimerBackupEnabled())
            m_timer->start();
        else
            m_timer->stop();
    }
}
