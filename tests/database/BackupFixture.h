#pragma once

#include "Db.h"
#include "ScriptedUi.h"
#include "TestDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

// What the backup, restore and branch packet tests share: the few company tables they read,
// a company name per engine, file ages, and a Ui that notes what the status bar and the
// window title showed while the work ran.
namespace BackupFixture {

inline void createCompanyTables(const Db& db)
{
    const SqlDialect& d = db.dialect();
    db.exec(QStringLiteral("CREATE TABLE CInfo (CName %1, BakPath %1, BakNo SMALLINT, BakPeriod %1)").arg(d.textType()));
    db.exec(QStringLiteral("CREATE TABLE _Features (FeatID INTEGER PRIMARY KEY, FeatEnabled SMALLINT NOT NULL DEFAULT 0)"));
    db.exec(QStringLiteral("CREATE TABLE _Config (ConfID INTEGER PRIMARY KEY, ConfValue %1 NOT NULL DEFAULT '_')")
                .arg(d.textType()));
    db.exec(QStringLiteral("CREATE TABLE VouchDef (DefCode INTEGER PRIMARY KEY, SyncStatus SMALLINT, sKeyCode %1, "
                           "forAccts %1)")
                .arg(d.textType()));
}

// The company database's name: the server's name for it, or a name of the file's own.
inline QString companyName(const TestDatabase& test)
{
    return TestDatabase::backend() == DbKind::PostgreSQL ? test.params().database : QStringLiteral("velto_co");
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file written `hoursAgo` hours ago, as the backups' ages are read.
inline void writeOldFile(const QString& path, double hoursAgo, const QByteArray& bytes = "old")
{
    writeFile(path, bytes);
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(QDateTime::currentDateTime().addSecs(qint64(-hoursAgo * 3600)), QFileDevice::FileModificationTime);
}

inline QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

inline QStringList matching(const QStringList& names, const QString& pattern)
{
    return names.filter(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
}

// Passes everything on to a ScriptedUi and keeps each status text with the window title
// at that moment.
class StatusLog final : public Ui {
public:
    explicit StatusLog(ScriptedUi& inner, std::function<QString()> title = {})
        : m_inner(inner), m_title(std::move(title))
    {
    }

    QStringList texts;
    QStringList titles;

    void Message(const QString& text, Icon icon, const QString& title) override { m_inner.Message(text, icon, title); }
    Answer Ask(const QString& text, Buttons buttons, Answer defaultAnswer, Icon icon, const QString& title) override
    {
        return m_inner.Ask(text, buttons, defaultAnswer, icon, title);
    }
    std::optional<QString> InputText(const QString& prompt, const QString& title, const QString& defaultText,
                                     bool secret) override
    {
        return m_inner.InputText(prompt, title, defaultText, secret);
    }
    QString ChooseOpenFile(const QString& title, const QString& folder, const QString& filter) override
    {
        return m_inner.ChooseOpenFile(title, folder, filter);
    }
    QString ChooseSaveFile(const QString& title, const QString& suggestedPath, const QString& filter) override
    {
        return m_inner.ChooseSaveFile(title, suggestedPath, filter);
    }
    QString ChooseFolder(const QString& title, const QString& folder) override { return m_inner.ChooseFolder(title, folder); }
    bool OpenExternally(const QString& pathOrUrl) override { return m_inner.OpenExternally(pathOrUrl); }
    void Beep() override { m_inner.Beep(); }
    void SetBusy(bool busy) override { m_inner.SetBusy(busy); }
    void ShowStatusBar(bool visible) override { m_inner.ShowStatusBar(visible); }
    void SetStatusText(const QString& text, int panel) override
    {
        texts << text;
        titles << (m_title ? m_title() : QString());
        m_inner.SetStatusText(text, panel);
    }
    void ShowProgress(int minimum, int maximum) override { m_inner.ShowProgress(minimum, maximum); }
    void SetProgress(int value) override { m_inner.SetProgress(value); }
    void HideProgress() override { m_inner.HideProgress(); }

private:
    ScriptedUi& m_inner;
    std::function<QString()> m_title;
};

} // namespace BackupFixture
