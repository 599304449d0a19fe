#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class FormModel;
class ReportDocument;

// Everything a form says to or asks of the user goes through here: forms hold no widgets.
// The desktop implementation shows real dialogs; tests install a scripted one that records
// each message and answers from a queue.
class Ui {
public:
    enum class Icon { None, Information, Exclamation, Critical, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
    enum class Answer { Ok, Cancel, Yes, No, Retry };

    virtual ~Ui() = default;

    // A message with an OK button.
    virtual void Message(const QString& text, Icon icon = Icon::None, const QString& title = {}) = 0;
    // A question; `defaultAnswer` is the button Enter presses.
    virtual Answer Ask(const QString& text, Buttons buttons, Answer defaultAnswer,
                       Icon icon = Icon::Question, const QString& title = {}) = 0;
    // A line of text; nullopt when the user cancels.
    virtual std::optional<QString> InputText(const QString& prompt, const QString& title = {},
                                             const QString& defaultText = {}, bool secret = false) = 0;
    // File and folder choice; an empty text when the user cancels. `filter` is in the
    // "Description (*.ext)" form, several separated by ";;".
    virtual QString ChooseOpenFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString ChooseSaveFile(const QString& title, const QString& suggestedPath, const QString& filter) = 0;
    virtual QString ChooseFolder(const QString& title, const QString& folder) = 0;
    // Opens a document, folder or web address with the desktop's own program.
    virtual bool OpenExternally(const QString& pathOrUrl) = 0;

    virtual void Beep() = 0;
    // The hourglass pointer; calls nest, and the pointer returns when the last one ends.
    virtual void SetBusy(bool busy) = 0;
    // The main window's status bar: shown or hidden, and the text of one panel (0 first).
    virtual void ShowStatusBar(bool visible) = 0;
    virtual void SetStatusText(const QString& text, int panel = 0) = 0;
    // The main window's progress bar.
    virtual void ShowProgress(int minimum, int maximum) = 0;
    virtual void SetProgress(int value) = 0;
    virtual void HideProgress() = 0;

    // A report made into pages, in the print preview (its title "Preview"); the preview's
    // print button offers the printer set-up. Returns when the preview closes; false when
    // this Ui cannot show one.
    virtual bool PreviewReport(const ReportDocument& report, const QString& title = QStringLiteral("Preview"))
    {
        (void)report;
        (void)title;
        return false;
    }
    // Prints at once, without a dialog: on the first of the report's printers that is
    // installed, else on the default printer. False when nothing was printed (and this Ui,
    // having no printer, prints nothing).
    virtual bool PrintReport(const ReportDocument& report)
    {
        (void)report;
        return false;
    }

    // Windows. A form's window opens as a child of the main window, or as a dialog when
    // modal, in which case ShowForm returns when it has closed. A Ui that has no view for a
    // form shows nothing.
    virtual void ShowForm(FormModel& form, bool modal) = 0;
    virtual void HideForm(FormModel& form) = 0;
    virtual void CloseForm(FormModel& form) = 0;
    virtual void BringToFront(FormModel& form) = 0;

    // Short forms of the common questions.
    bool AskYesNo(const QString& text, bool defaultYes, const QString& title = {},
                  Icon icon = Icon::Question)
    {
        return Ask(text, Buttons::YesNo, defaultYes ? Answer::Yes : Answer::No, icon, title) == Answer::Yes;
    }
};

// Shows the hourglass for the life of a scope, whatever way the scope is left.
class BusyPointer final {
public:
    explicit BusyPointer(Ui& ui) : m_ui(ui) { m_ui.SetBusy(true); }
    ~BusyPointer() { m_ui.SetBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Ui& m_ui;
};
