#pragma once

#include "platform/Ui.h"
#include "ui/common/FormHost.h"

#include <QPointer>
#include <QVector>

class QLabel;
class QProgressBar;
class QStatusBar;
class QWidget;

// The desktop's dialogs and the main window's status and progress bars.
class QtUi final : public Ui {
public:
    explicit QtUi(QWidget* dialogParent = nullptr);

    // The main window hands over its status bar panels and progress bar once it has them.
    void attachMainWindow(QWidget* window, QStatusBar* statusBar, QVector<QLabel*> panels,
                          QProgressBar* progressBar);

    void Message(const QString& text, Icon icon, const QString& title) override;
    Answer Ask(const QString& text, Buttons buttons, Answer defaultAnswer, Icon icon,
               const QString& title) override;
    std::optional<QString> InputText(const QString& prompt, const QString& title,
                                     const QString& defaultText, bool secret) override;
    QString ChooseOpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString ChooseSaveFile(const QString& title, const QString& suggestedPath, const QString& filter) override;
    QString ChooseFolder(const QString& title, const QString& folder) override;
    bool OpenExternally(const QString& pathOrUrl) override;
    void Beep() override;
    void SetBusy(bool busy) override;
    void ShowStatusBar(bool visible) override;
    void SetStatusText(const QString& text, int panel) override;
    void ShowProgress(int minimum, int maximum) override;
    void SetProgress(int value) override;
    void HideProgress() override;
    bool PreviewReport(const ReportDocument& report, const QString& title) override;
    bool PrintReport(const ReportDocument& report) override;
    void ShowForm(FormModel& form, bool modal) override;
    void HideForm(FormModel& form) override;
    void CloseForm(FormModel& form) override;
    void BringToFront(FormModel& form) override;

    // Where the forms' views come from and go to.
    FormHost& forms() { return m_forms; }

private:
    QString titleOr(const QString& title) const;

    QPointer<QWidget> m_parent;
    QPointer<QStatusBar> m_statusBar;
    QVector<QPointer<QLabel>> m_panels;
    QPointer<QProgressBar> m_progress;
    int m_busyDepth = 0;
    FormHost m_forms;
};
