#include "ui/shell/MDIView.h"

#include "shell/MDI.h"
#include "ui/common/ClickLabel.h"
#include "ui/common/QtUi.h"
#include "ui/common/Twips.h"
#include "ui/shell/frmAboutView.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kProgressHeight = 360;
constexpr int kStatusPanels = 3;

// The sub-menu panel over the side panel.
constexpr int kFrameMenuLeft = 15;
constexpr int kFrameMenuTop = 1320;
constexpr int kFrameMenuWidth = 1905;
constexpr int kFrameMenuHeight = 1725;
constexpr int kSubLabelTop = 300;
constexpr int kSubLabelStep = 260;

void setBackground(QWidget* w, const QColor& colour)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

void setTextColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace

MDIView::MDIView(MDI& model, QtUi& ui, QWidget* parent)
    : QMainWindow(parent)
    , m_model(model)
{
    setObjectName(MDI::kFormName);
    m_model.MDIForm_Load();
    setWindowTitle(m_model.Caption);
    connect(&m_model, &MDI::captionChanged, this, &QWidget::setWindowTitle);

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
    m_progress->setFixedHeight(py(kProgressHeight));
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
    ui.forms().registerView(MDI::kAboutForm, [](FormModel& form) { return new frmAboutView(form); });

    connect(&m_model, &MDI::panelChanged, this, &MDIView::showPanel);
    // The program ends here only: every other close is refused.
    connect(&m_model, &MDI::endRequested, this, [this] {
        m_ending = true;
        QCoreApplication::quit();
    });
    showPanel();
}

int MDIView::px(int twips) const
{
    return Twips::toPixelsX(twips, *this);
}

int MDIView::py(int twips) const
{
    return Twips::toPixelsY(twips, *this);
}

QWidget* MDIView::buildBanner()
{
    m_banner = new QWidget(this);
    m_banner->setObjectName(QStringLiteral("Picture1"));
    setBackground(m_banner, Qt::white);
    m_banner->setFixedHeight(py(MDI::kBannerHeight));

    // The QS and About options, between separator lines.
    m_options = new QFrame(m_banner);
    m_options->setObjectName(QStringLiteral("FrameOpt"));
    setBackground(m_options, Qt::white);
    m_options->setFixedSize(px(MDI::kFrameOptWidth), py(MDI::kFrameOptHeight));
    auto* row = new QHBoxLayout(m_options);
    row->setContentsMargins(4, 0, 4, 0);
    QFont optionFont(QStringLiteral("Arial"));
    optionFont.setPointSizeF(9.75);
    QFont bold = optionFont;
    bold.setBold(true);
    auto* qs = new ClickLabel(m_options);
    qs->setObjectName(QStringLiteral("lblQS"));
    qs->setCaption(QStringLiteral("QS"));
    qs->setToolTip(QStringLiteral("Quick Support"));
    qs->setFont(bold);
    qs->setCursor(Qt::PointingHandCursor);
    connect(qs, &ClickLabel::clicked, &m_model, &MDI::lblQS_Click);
    auto* backup = new ClickLabel(m_options);
    backup->setObjectName(QStringLiteral("lblBackup"));
    backup->setCaption(QStringLiteral("Backup"));
    backup->setFont(optionFont);
    backup->setCursor(Qt::PointingHandCursor);
    backup->setVisible(m_model.lblBackupVisible());
    connect(&m_model, &MDI::backupLabelChanged, backup, &QWidget::setVisible);
    connect(backup, &ClickLabel::clicked, &m_model, &MDI::lblBackup_Click);
    auto* about = new ClickLabel(m_options);
    about->setObjectName(QStringLiteral("LblAbout"));
    about->setCaption(QStringLiteral("About"));
    about->setFont(optionFont);
    about->setCursor(Qt::PointingHandCursor);
    connect(about, &ClickLabel::clicked, &m_model, &MDI::LblAbout_Click);
    row->addStretch(1);
    row->addWidget(separator(m_options));
    row->addWidget(qs);
    row->addWidget(separator(m_options));
    row->addWidget(backup);
    row->addWidget(about);
    row->addWidget(separator(m_options));
    row->addStretch(1);

    m_brand = new QLabel(QStringLiteral("VeltoERP"), m_banner);
    m_brand->setObjectName(QStringLiteral("ImageVeltoAlgo"));
    m_brand->setFixedSize(px(MDI::kImageVeltoAlgoWidth), py(MDI::kImageVeltoAlgoHeight));
    m_brand->setAlignment(Qt::AlignCenter);
    QFont brandFont(QStringLiteral("Verdana"));
    brandFont.setPointSize(14);
    brandFont.setBold(true);
    m_brand->setFont(brandFont);
    setTextColour(m_brand, QColor(0, 0, 64));

    m_refresh = new QLabel(m_banner);
    m_refresh->setObjectName(QStringLiteral("ImgRefresh"));
    m_refresh->setFixedSize(px(MDI::kImgRefreshWidth), py(MDI::kImgRefreshHeight));
    m_refresh->setAlignment(Qt::AlignCenter);
    const int iconSide = qMin(m_refresh->width(), m_refresh->height()) - 4;
    m_refresh->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(iconSide, iconSide));
    m_refresh->move(0, qMax(0, (m_banner->height() - m_refresh->height()) / 2));

    // They only anchor the others.
    m_logo = new QLabel(m_banner);
    m_logo->setObjectName(QStringLiteral("ImageLogo"));
    m_logo->hide();
    m_supportPicture = new QLabel(m_banner);
    m_supportPicture->setObjectName(QStringLiteral("ImgQS"));
    m_supportPicture->hide();
    return m_banner;
}

void MDIView::layoutBanner()
{
    if (!m_banner)
        return;
    const int widthTwips = qRound(width() * 1440.0 / logicalDpiX());
    const MDI::BannerLayout b = MDI::MDIForm_Resize(widthTwips);
    m_supportPicture->move(px(b.ImgQSLeft), py(10));
    m_brand->move(px(b.ImageVeltoAlgoLeft), 0);
    m_options->move(px(b.FrameOptLeft), py(b.FrameOptTop));
    m_refresh->move(px(b.ImgRefreshLeft), m_refresh->y());
}

QWidget* MDIView::buildSidePanel()
{
    m_side = new QWidget(this);
    m_side->setObjectName(QStringLiteral("PicSide"));
    m_side->setFixedWidth(px(MDI::kPicSideWidth));
    setBackground(m_side, palette().color(QPalette::Window));

    m_subMenu = new QFrame(m_side);
    m_subMenu->setObjectName(QStringLiteral("FrameMenu"));
    setBackground(m_subMenu, QColor(192, 192, 192));
    m_subMenu->setGeometry(px(kFrameMenuLeft), py(kFrameMenuTop), px(kFrameMenuWidth), py(kFrameMenuHeight));
    auto* close = new ClickLabel(m_subMenu);
    close->setObjectName(QStringLiteral("lblExitMenu"));
    close->setCaption(QStringLiteral("X"));
    close->setAlignment(Qt::AlignCenter);
    QFont closeFont(QStringLiteral("Verdana"));
    closeFont.setPointSizeF(9);
    closeFont.setBold(true);
    close->setFont(closeFont);
    setBackground(close, QColor(64, 0, 0));
    setTextColour(close, Qt::white);
    close->setGeometry(px(1635), py(15), px(270), py(225));
    connect(close, &ClickLabel::clicked, &m_model, &MDI::lblExitMenu_Click);
    m_subMenu->hide();
    return m_side;
}

ClickLabel* MDIView::panelLabel(int index)
{
    while (m_labels.size() <= index) {
        const int i = int(m_labels.size());
        auto* label = new ClickLabel(m_side);
        label->setObjectName(QStringLiteral("Lbl%1").arg(i));
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &ClickLabel::clicked, &m_model, [this, i] { m_model.Lbl_Click(i); });
        connect(label, &ClickLabel::doubleClicked, &m_model, [this, i] { m_model.Lbl_DblClick(i); });
        m_labels << label;
    }
    return m_labels.at(index);
}

ClickLabel* MDIView::subMenuLabel(int index)
{
    while (m_subLabels.size() <= index) {
        const int i = int(m_subLabels.size());
        auto* label = new ClickLabel(m_subMenu);
        label->setObjectName(QStringLiteral("LblSub%1").arg(i));
        QFont font(QStringLiteral("Verdana"));
        font.setPointSizeF(8.25);
        label->setFont(font);
        label->setGeometry(px(60), py(kSubLabelTop + i * kSubLabelStep), px(kFrameMenuWidth - 120), py(225));
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &ClickLabel::clicked, &m_model, [this, i] { m_model.LblSub_Click(i); });
        m_subLabels << label;
    }
    return m_subLabels.at(index);
}

void MDIView::showPanel()
{
    const QVector<SideLabel>& labels = m_model.Lbl;
    for (int i = 0; i < labels.size(); ++i) {
        const SideLabel& l = labels.at(i);
        ClickLabel* label = panelLabel(i);
        label->setCaption(l.Caption);
        setTextColour(label, l.ForeColor);
        // The widest label would run past the panel's edge, where its pressed border hides.
        const int width = qMin(px(l.Width), m_side->width() - px(l.Left) - 2);
        label->setGeometry(px(l.Left), py(l.Top), width, py(l.Height));
        label->setVisible(l.Visible);
    }
    // Labels the model no longer has (it never drops any, but a view must not show stale ones).
    for (qsizetype i = labels.size(); i < m_labels.size(); ++i)
        m_labels.at(i)->hide();

    for (int i = 0; i < m_model.LblSub.size(); ++i) {
        ClickLabel* label = subMenuLabel(i);
        label->setCaption(m_model.LblSub.at(i));
        label->show();
    }
    for (qsizetype i = m_model.LblSub.size(); i < m_subLabels.size(); ++i)
        m_subLabels.at(i)->hide();
    m_subMenu->setVisible(m_model.FrameMenuVisible);
    if (m_model.FrameMenuVisible)
        m_subMenu->raise();
}

void MDIView::closeEvent(QCloseEvent* event)
{
    if (!m_ending && !m_model.MDIForm_QueryUnload()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MDIView::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (QScreen* s = screen()) {
        const QRect g = s->geometry();
        m_model.ScreenWidth = qRound(g.width() * 1440.0 / logicalDpiX());
        m_model.ScreenHeight = qRound(g.height() * 1440.0 / logicalDpiY());
    }
    layoutBanner();
    // Without a window manager the window may never be told it is active: showing it is
    // its first activation. It comes once the command that showed the window has ended, as
    // an activation always does: the login shows this window and only then records who
    // logged in, which the company window reads as it loads.
    QTimer::singleShot(0, this, [this] { m_model.MDIForm_Activate(); });
}

void MDIView::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_model.MDIForm_Activate();
}

void MDIView::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutBanner();
}
