#include "ui/shell/TaskPanelView.h"

#include "shell/frmcname.h"
#include "ui/shell/FrameControls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TaskPanelView::TaskPanelView(frmcname& model, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(model.FrameTask().Name());
    auto* row = new QHBoxLayout(this);
    for (size_t i = 0; i < m_frameTsk.size(); ++i) {
        auto* tile = new QFrame(this);
        tile->setObjectName(QStringLiteral("FrameTsk(%1)").arg(i));
        tile->setFrameShape(QFrame::StyledPanel);
        // A tile is a panel of its own over the window, whatever the window's colour.
        tile->setAutoFillBackground(true);
        auto* inside = new QHBoxLayout(tile);
        // The task's name runs it, from the mouse or, having the focus, from Enter.
        m_lblTsk[i] = FrameControls::button(QString(), QStringLiteral("lblTsk(%1)").arg(i), tile);
        m_lblTsk[i]->setFlat(true);
        connect(m_lblTsk[i], &QPushButton::clicked, this, [this, i] { m_model.lblTsk_Click(int(i)); });
        m_lblTskNo[i] = new QLabel(tile);
        m_lblTskNo[i]->setObjectName(QStringLiteral("lblTskNo(%1)").arg(i));
        QFont bold = m_lblTskNo[i]->font();
        bold.setBold(true);
        m_lblTskNo[i]->setFont(bold);
        inside->addWidget(m_lblTsk[i]);
        inside->addWidget(m_lblTskNo[i]);
        row->addWidget(tile);
        m_frameTsk[i] = tile;
    }
    m_imgRefresh = FrameControls::button(QString(), QStringLiteral("ImgRefresh"), this);
    m_imgRefresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_imgRefresh->setToolTip(QStringLiteral("Refresh"));
    connect(m_imgRefresh, &QPushButton::clicked, this, [this] { m_model.ImgRefresh_Click(); });
    row->addWidget(m_imgRefresh);
    row->addStretch(1);
    refresh();
}

void TaskPanelView::refresh()
{
    const frmcname& m = m_model;
    const QList<CompanyTask>& tasks = m.CompanyWindowInfo().tasks;
    for (size_t i = 0; i < m_frameTsk.size(); ++i) {
        const bool shown = qsizetype(i) < tasks.size();
        m_frameTsk[i]->setVisible(shown);
        if (!shown)
            continue;
        // A name is shown as written: an "&" in it marks no access key.
        m_lblTsk[i]->setText(QString(tasks[qsizetype(i)].caption).replace(u'&', QStringLiteral("&&")));
        m_lblTskNo[i]->setText(m.lblTskNo[i].Caption);
    }
    m_imgRefresh->setVisible(m.ImgRefreshVisible());
    // The picture shows its border while a recount is under way.
    m_imgRefresh->setFlat(!m.ImgRefreshBorder);
}
