#pragma once

#include <QColor>
#include <QString>

class Frame;

// What the main window reaches of the company window (frmcname): the frames its dashboard
// switch moves, the dashboard and task panel refresh, and the program download. The company
// window's model implements it beside FormModel; the main window finds it by name and does
// nothing while no such window is loaded.
class CompanyWindow {
public:
    static inline const QString kFormName = QStringLiteral("frmcname");

    virtual ~CompanyWindow() = default;

    // The main menu, the account selection, the dashboard, the task panel and the company
    // particulars, placed in twips inside the window.
    virtual Frame& FrameMenu() = 0;
    virtual Frame& FrameSelAcct() = 0;
    virtual Frame& FrameDashB() = 0;
    virtual Frame& FrameTask() = 0;
    virtual Frame& FrameInfo() = 0;
    virtual int WindowWidth() const = 0;
    virtual int WindowHeight() const = 0;
    virtual QColor BackColor() const = 0;
    // The window's frames moved or showed differently: its view lays them out again.
    virtual void FramesChanged() {}

    // The one-minute timer of the window; its tag counts the ticks.
    virtual bool TimerBackupEnabled() const = 0;
    virtual void SetTimerBackupEnabled(bool enabled) = 0;
    virtual QString TimerBackupTag() const = 0;
    virtual void SetTimerBackupTag(const QString& tag) = 0;

    virtual void Dashboard_Refresh() = 0;
    // The refresh picture shows while the dashboard or the task panel can be refreshed.
    virtual bool ImgRefreshVisible() const = 0;
    virtual void ImgRefresh_Click() = 0;

    // Fetches `name` + `extension` from the program-download service into `folder`; true once
    // the request has run (even when the service had no such file), false after an error.
    virtual bool WebDownload(QString& folder, QString& name, QString& extension) = 0;
};
