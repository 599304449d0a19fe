#include "shell/MDI.h"

#include "core/App.h"
#include "platform/Frame.h"
#include "shell/CompanyWindow.h"
#include "shell/frmAbout.h"

MDI::MDI(QObject* parent) : QObject(parent)
{
    Caption.setObserver([this](const QString& caption) { emit captionChanged(caption); });
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &MDI::Timer1_Timer);
}

MDI::~MDI() = default;

void MDI::setApp(App& app)
{
    m_app = &app;
    if (!app.forms.isRegistered(kAboutForm))
        app.forms.registerForm(kAboutForm, [] { return std::make_unique<frmAbout>(); });
}

void MDI::MDIForm_Load()
{
    flgShowMenu = true;
    ImgRefreshImage = kImgRefreshIdle;
}

void MDI::MDIForm_Activate()
{
    if (m_activated || !m_app)
        return;
    m_activated = true;
    if (m_app->forms.show(CompanyWindow::kFormName, false))
        return;
    // No company window to choose from yet: the panel still offers "Exit", the only way
    // out of a window that refuses to close.
    RefreshToolBar(QStringLiteral("SelectCo"), 0);
}

MDI::BannerLayout MDI::MDIForm_Resize(int width)
{
    BannerLayout b{};
    b.ImgQSLeft = width - kImgQSWidth - 400;
    b.ImageVeltoAlgoLeft = b.ImgQSLeft - int(1.1 * kImageLogoWidth);
    b.FrameOptLeft = b.ImageVeltoAlgoLeft - kFrameOptWidth - 60;
    b.FrameOptTop = 60;
    b.ImgRefreshLeft = b.FrameOptLeft - kImgRefreshWidth - 200;
    return b;
}

void MDI::EndProgram()
{
    emit endRequested();
}

CompanyWindow* MDI::companyWindow() const
{
    return m_app ? dynamic_cast<CompanyWindow*>(m_app->forms.find(CompanyWindow::kFormName)) : nullptr;
}

void MDI::Timer1_Timer()
{
    if (!m_app || m_app->session.BusyTicks <= 0) {
        Timer1.stop();
        return;
    }
    --m_app->session.BusyTicks;
}

void MDI::AddBusyTicks(int seconds)
{
    if (!m_app)
        return;
    m_app->session.BusyTicks = qint16(qBound(0, m_app->session.BusyTicks + seconds, 0x7fff));
    Timer1.start();
}

void MDI::ToggleDashB()
{
    CompanyWindow* co = companyWindow();
    if (!co)
        return;
    Frame& menu = co->FrameMenu();
    Frame& dashboard = co->FrameDashB();
    if (dashboard.Visible) {
        dashboard.Visible = false;
        co->SetTimerBackupEnabled(false);
        co->FrameInfo().Visible = true;
        menu.Left = (ScreenWidth - menu.Width) / 3;
        menu.Top = (ScreenHeight - menu.Height) / 6;
        co->FrameSelAcct().Left = menu.Left;
        co->FrameSelAcct().Top = menu.Top;
        co->FramesChanged();
        return;
    }
    menu.Left = 0;
    const Frame& task = co->FrameTask();
    // As wide as the window plus the menu: the frame runs past the right edge, where the
    // window clips it, so it always fills what is left of the window.
    dashboard.Move(menu.Left + menu.Width, task.Top + task.Height,
                   co->WindowWidth() - menu.Left + menu.Width, co->WindowHeight());
    dashboard.BackColor = co->BackColor();
    dashboard.Visible = true;
    co->FrameInfo().Visible = false;
    co->FramesChanged();
    co->Dashboard_Refresh();
    co->SetTimerBackupTag(QStringLiteral("0"));
    co->SetTimerBackupEnabled(true);
}
