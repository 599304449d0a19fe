#include "MDIView.h"

#include "MDI.h"
#include "QtUi.h"
#include "Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr int kBannerHeight = 495;
constexpr int kSidePanelWidth = 1980;
constexpr int kProgressHeight = 360;
constexpr int kStatusPanels = 3;

} // namespace

MDIView::MDIView(MDI& model, QtUi& ui, QWidget* parent)
    : QMainWindow(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("MDI"));
    m_model.MDIForm_Load();
    setWindowTitle(m_model.Caption);

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(buildBanner());

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(buildSidePanel());
    m_area = new QMdiArea(central);
    m_area->setObjectName(QStringLiteral("MdiArea"));
    m_area->setBackground(QColor(128, 128, 128));
    middle->addWidget(m_area, 1);
    outer->addLayout(middle, 1);

    m_progress = new QProgressBar(central);
    m_progress->setObjectName(QStringLiteral("PrBar1"));
    m_progress->setFixedHeight(Twips::toPixelsY(kProgressHeight, *this));
    m_progress->hide();
    outer->addWidget(m_progress);
    setCentralWidget(central);

    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StBar1"));
    QVector<QLabel*> panels;
    for (int i = 0; i < kStatusPanels; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StBar1Panel%1").arg(i));
        bar->addWidget(panel, i == 0 ? 1 : 0);
        panels << panel;
    }
    ui.attachMainWindow(this, bar, panels, m_progress);
    ui.forms().setArea(m_area);
}

QWidget* MDIView::buildBanner()
{
    auto* banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("Picture1"));
    banner->setAutoFillBackground(true);
    QPalette p = banner->palette();
    p.setColor(QPalette::Window, Qt::white);
    banner->setPalette(p);
    banner->setFixedHeight(Twips::toPixelsY(kBannerHeight, *this));

    auto* layout = new QHBoxLayout(banner);
    layout->setContentsMargins(8, 0, 16, 0);
    layout->addStretch(1);
    QFont optionFont(QStringLiteral("Arial"));
    optionFont.setPointSizeF(9.75);
    auto* qs = new QLabel(QStringLiteral("QS"), banner);
    qs->setObjectName(QStringLiteral("lblQS"));
    qs->setToolTip(QStringLiteral("Quick Support"));
    QFont bold = optionFont;
    bold.setBold(true);
    qs->setFont(bold);
    auto* about = new QLabel(QStringLiteral("About"), banner);
    about->setObjectName(QStringLiteral("LblAbout"));
    about->setFont(optionFont);
    auto* brand = new QLabel(QStringLiteral("VeltoERP"), banner);
    brand->setObjectName(QStringLiteral("ImageVeltoAlgo"));
    QFont brandFont(QStringLiteral("Verdana"));
    brandFont.setPointSize(14);
    brandFont.setBold(true);
    brand->setFont(brandFont);
    layout->addWidget(qs);
    layout->addSpacing(12);
    layout->addWidget(about);
    layout->addSpacing(24);
    layout->addWidget(brand);
    return banner;
}

QWidget* MDIView::buildSidePanel()
{
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("PicSide"));
    side->setFixedWidth(Twips::toPixelsX(kSidePanelWidth, *this));
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(Twips::toPixelsX(60, *this), Twips::toPixelsY(195, *this), 4, 4);
    auto* help = new QLabel(QStringLiteral("F1: Help"), side);
    help->setObjectName(QStringLiteral("Lbl0"));
    QPalette p = help->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 64));
    help->setPalette(p);
    layout->addWidget(help);
    layout->addStretch(1);
    return side;
}
