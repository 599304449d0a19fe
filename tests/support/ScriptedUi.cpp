#include "support/ScriptedUi.h"

#include "platform/FormModel.h"

#include <QTest>

ScriptedUi& ScriptedUi::answer(Answer a)
{
    m_answers.emplace_back(a);
    return *this;
}

ScriptedUi& ScriptedUi::answerText(std::optional<QString> text)
{
    m_answers.emplace_back(std::move(text));
    return *this;
}

ScriptedUi& ScriptedUi::answerPath(const QString& path)
{
    m_answers.emplace_back(std::optional<QString>(path));
    return *this;
}

QStringList ScriptedUi::messages() const
{
    QStringList out;
    for (const Shown& s : m_shown)
        if (s.kind == Kind::Message)
            out << s.text;
    return out;
}

QStringList ScriptedUi::questions() const
{
    QStringList out;
    for (const Shown& s : m_shown)
        if (s.kind == Kind::Question)
            out << s.text;
    return out;
}

bool ScriptedUi::saw(const QString& text) const
{
    for (const Shown& s : m_shown)
        if (s.text == text)
            return true;
    return false;
}

QString ScriptedUi::lastMessage() const
{
    const QStringList m = messages();
    return m.isEmpty() ? QString() : m.last();
}

void ScriptedUi::clear()
{
    m_formEvents.clear();
    m_statusHistory.clear();
    m_inputDefaults.clear();
    m_suggestedPaths.clear();
    m_questionDefaults.clear();
    m_shown.clear();
    m_answers.clear();
    m_opened.clear();
    m_reports.clear();
}

std::optional<ScriptedUi::Reply> ScriptedUi::nextReply(Kind kind, const QString& text)
{
    if (m_answers.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected question: ") + text), __FILE__, __LINE__);
        return std::nullopt;
    }
    Reply r = m_answers.front();
    m_answers.pop_front();
    const bool wantsAnswer = kind == Kind::Question;
    if (wantsAnswer != std::holds_alternative<Answer>(r)) {
        QTest::qFail(qPrintable(QStringLiteral("The queued answer does not fit: ") + text), __FILE__, __LINE__);
        return std::nullopt;
    }
    return r;
}

void ScriptedUi::Message(const QString& text, Icon icon, const QString& title)
{
    m_shown.append({Kind::Message, text, icon, title});
}

Ui::Answer ScriptedUi::Ask(const QString& text, Buttons, Answer defaultAnswer, Icon icon,
                           const QString& title)
{
    m_shown.append({Kind::Question, text, icon, title});
    m_questionDefaults << defaultAnswer;
    const auto r = nextReply(Kind::Question, text);
    return r ? std::get<Answer>(*r) : defaultAnswer;
}

std::optional<QString> ScriptedUi::InputText(const QString& prompt, const QString& title,
                                             const QString& defaultText, bool)
{
    m_shown.append({Kind::Input, prompt, Icon::None, title});
    m_inputDefaults << defaultText;
    const auto r = nextReply(Kind::Input, prompt);
    return r ? std::get<std::optional<QString>>(*r) : std::nullopt;
}

QString ScriptedUi::ChooseOpenFile(const QString& title, const QString&, const QString&)
{
    m_shown.append({Kind::OpenFile, title, Icon::None, title});
    const auto r = nextReply(Kind::OpenFile, title);
    return r ? std::get<std::optional<QString>>(*r).value_or(QString()) : QString();
}

QString ScriptedUi::ChooseSaveFile(const QString& title, const QString& suggestedPath, const QString&)
{
    m_shown.append({Kind::SaveFile, title, Icon::None, title});
    m_suggestedPaths << suggestedPath;
    const auto r = nextReply(Kind::SaveFile, title);
    return r ? std::get<std::optional<QString>>(*r).value_or(QString()) : QString();
}

QString ScriptedUi::ChooseFolder(const QString& title, const QString&)
{
    m_shown.append({Kind::Folder, title, Icon::None, title});
    const auto r = nextReply(Kind::Folder, title);
    return r ? std::get<std::optional<QString>>(*r).value_or(QString()) : QString();
}

bool ScriptedUi::OpenExternally(const QString& pathOrUrl)
{
    m_shown.append({Kind::OpenExternally, pathOrUrl, Icon::None, QString()});
    m_opened << pathOrUrl;
    return true;
}

void ScriptedUi::ShowProgress(int, int maximum)
{
    m_progressVisible = true;
    m_progressMax = maximum;
    m_progressValue = 0;
}

bool ScriptedUi::PreviewReport(const ReportDocument& report, const QString& title)
{
    m_shown.append({Kind::Preview, title, Icon::None, title});
    m_reports.append({Kind::Preview, title, report});
    return true;
}

bool ScriptedUi::PrintReport(const ReportDocument& report)
{
    m_shown.append({Kind::Print, report.title, Icon::None, report.title});
    m_reports.append({Kind::Print, report.title, report});
    return true;
}

ScriptedUi& ScriptedUi::onModal(const QString& formName, ModalScript script)
{
    m_modalScripts[formName.toLower()] = std::move(script);
    return *this;
}

void ScriptedUi::ShowForm(FormModel& form, bool modal)
{
    m_formEvents << (modal ? QStringLiteral("show modal ") : QStringLiteral("show ")) + form.Name();
    form.setVisible(true);
    if (!modal)
        return;
    const auto script = m_modalScripts.find(form.Name().toLower());
    if (script == m_modalScripts.end()) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected window: ") + form.Name()), __FILE__, __LINE__);
    } else {
        script.value()(form);
    }
    form.setVisible(false);
}

void ScriptedUi::HideForm(FormModel& form)
{
    m_formEvents << QStringLiteral("hide ") + form.Name();
    form.setVisible(false);
}

void ScriptedUi::CloseForm(FormModel& form)
{
    m_formEvents << QStringLiteral("close ") + form.Name();
    form.setVisible(false);
}

void ScriptedUi::BringToFront(FormModel& form)
{
    m_formEvents << QStringLiteral("front ") + form.Name();
}
