#pragma once

#include "platform/FormModel.h"
#include "platform/Frame.h"
#include "shell/CompanyWindow.h"

#include <functional>

// A company window as the main window sees it: frames in the information layout, a timer,
// and a download that the test scripts.
class FakeCompanyWindow final : public FormModel, public CompanyWindow {
public:
    FakeCompanyWindow() : FormModel(CompanyWindow::kFormName)
    {
        menu.Move(4000, 1500, 6000, 5000);
        selAcct.Move(4000, 1500, 6000, 5000);
        task.Move(0, 0, 15000, 910);
        dashboard.Visible = false;
        selAcct.Visible = false;
    }

    Frame menu{QStringLiteral("FrameMenu")};
    Frame selAcct{QStringLiteral("FrameSelAcct")};
    Frame dashboard{QStringLiteral("FrameDashB")};
    Frame task{QStringLiteral("FrameTask")};
    Frame info{QStringLiteral("FrameInfo")};
    bool timerOn = false;
    QString timerTag = QStringLiteral("7");
    int dashboardRefreshes = 0;
    int framesChanged = 0;
    bool refreshPictureShown = false;
    int refreshClicks = 0;
    // Answers a download; none means the service is never asked.
    std::function<bool(QString&, QString&, QString&)> download;
    int downloads = 0;

    Frame& FrameMenu() override { return menu; }
    Frame& FrameSelAcct() override { return selAcct; }
    Frame& FrameDashB() override { return dashboard; }
    Frame& FrameTask() override { return task; }
    Frame& FrameInfo() override { return info; }
    int WindowWidth() const override { return 18000; }
    int WindowHeight() const override { return 9000; }
    QColor BackColor() const override { return QColor(230, 240, 250); }
    void FramesChanged() override { ++framesChanged; }
    bool TimerBackupEnabled() const override { return timerOn; }
    void SetTimerBackupEnabled(bool enabled) override { timerOn = enabled; }
    QString TimerBackupTag() const override { return timerTag; }
    void SetTimerBackupTag(const QString& tag) override { timerTag = tag; }
    void Dashboard_Refresh() override { ++dashboardRefreshes; }
    bool ImgRefreshVisible() const override { return refreshPictureShown; }
    void ImgRefresh_Click() override { ++refreshClicks; }
    bool WebDownload(QString& folder, QString& name, QString& extension) override
    {
        ++downloads;
        return download ? download(folder, name, extension) : false;
    }
};
