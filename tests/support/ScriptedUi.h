#pragma once

#include "platform/report/ReportDocument.h"
#include "platform/Ui.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <variant>

// The Ui of tests: it records everything shown and answers questions from a queue. A
// question with no answer queued fails the running test.
class ScriptedUi final : public Ui {
public:
    enum class Kind { Message, Question, Input, OpenFile, SaveFile, Folder, OpenExternally, Preview, Print };
    struct Shown {
        Kind kind;
        QString text;
        Icon icon;
        QString title;
    };

    // A report the code asked to preview or print, as it was handed over.
    struct ReportRequest {
        Kind kind;  // Preview or Print
        QString title;
        ReportDocument report;
    };

    // Queue the answers of the next questions, in the order they will be asked.
    ScriptedUi& answer(Answer a);
    ScriptedUi& answerText(std::optional<QString> text);
    ScriptedUi& answerPath(const QString& path);

    const QList<Shown>& shown() const { return m_shown; }
    QStringList messages() const;   // the texts of the messages, in order
    QStringList questions() const;  // the texts of the questions, in order
    QList<Answer> questionDefaults() const { return m_questionDefaults; }  // what Enter answers, in order
    QStringList inputDefaults() const { return m_inputDefaults; }  // the answers offered, in order
    QStringList suggestedPaths() const { return m_suggestedPaths; }  // the file names offered for saving, in order
    bool saw(const QString& text) const;
    QString lastMessage() const;
    bool allAnswersUsed() const { return m_answers.empty(); }
    void clear();

    int busyDepth() const { return m_busyDepth; }
    int beeps() const { return m_beeps; }
    bool statusBarVisible() const { return m_statusVisible; }
    QString statusText(int panel = 0) const { return m_status.value(panel); }
    // Every status text set, in order, and a hook that sees each as it is set (to read what
    // else showed at that moment).
    QStringList statusHistory() const { return m_statusHistory; }
    void setStatusObserver(std::function<void(const QString&)> observer) { m_statusObserver = std::move(observer); }
    bool progressVisible() const { return m_progressVisible; }
    int progressValue() const { return m_progressValue; }
    int progressMaximum() const { return m_progressMax; }
    QStringList opened() const { return m_opened; }
    const QList<ReportRequest>& reports() const { return m_reports; }

    // What happened to windows: "show frmX", "show modal frmX", "hide frmX", "close frmX",
    // "front frmX", in order.
    QStringList formEvents() const { return m_formEvents; }
    // What the user does in a modal window of that name before it closes; a modal window
    // without one fails the test.
    using ModalScript = std::function<void(FormModel&)>;
    ScriptedUi& onModal(const QString& formName, ModalScript script);

    void Message(const QString& text, Icon icon, const QString& title) override;
    Answer Ask(const QString& text, Buttons buttons, Answer defaultAnswer, Icon icon,
               const QString& title) override;
    std::optional<QString> InputText(const QString& prompt, const QString& title,
                                     const QString& defaultText, bool secret) override;
    QString ChooseOpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString ChooseSaveFile(const QString& title, const QString& suggestedPath, const QString& filter) override;
    QString ChooseFolder(const QString& title, const QString& folder) override;
    bool OpenExternally(const QString& pathOrUrl) override;
    void Beep() override { ++m_beeps; }
    void SetBusy(bool busy) override { m_busyDepth += busy ? 1 : -1; }
    void ShowStatusBar(bool visible) override { m_statusVisible = visible; }
    void SetStatusText(const QString& text, int panel) override
    {
        m_status[panel] = text;
        m_statusHistory << text;
        if (m_statusObserver)
            m_statusObserver(text);
    }
    void ShowProgress(int minimum, int maximum) override;
    void SetProgress(int value) override { m_progressValue = value; }
    void HideProgress() override { m_progressVisible = false; }
    bool PreviewReport(const ReportDocument& report, const QString& title) override;
    bool PrintReport(const ReportDocument& report) override;
    void ShowForm(FormModel& form, bool modal) override;
    void HideForm(FormModel& form) override;
    void CloseForm(FormModel& form) override;
    void BringToFront(FormModel& form) override;

private:
    using Reply = std::variant<Answer, std::optional<QString>>;
    std::optional<Reply> nextReply(Kind kind, const QString& text);

    QList<Shown> m_shown;
    std::deque<Reply> m_answers;
    QMap<int, QString> m_status;
    QStringList m_opened;
    QList<ReportRequest> m_reports;
    QStringList m_formEvents;
    QStringList m_statusHistory;
    QStringList m_inputDefaults;
    QStringList m_suggestedPaths;
    QList<Answer> m_questionDefaults;
    std::function<void(const QString&)> m_statusObserver;
    QMap<QString, ModalScript> m_modalScripts;
    int m_busyDepth = 0;
    int m_beeps = 0;
    bool m_statusVisible = true;
    bool m_progressVisible = false;
    int m_progressValue = 0;
    int m_progressMax = 0;
};
