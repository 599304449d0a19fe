#pragma once

#include <QString>

class Ui;
struct Session;

// The user manual: a folder of HTML pages in the data folder, opened in the desktop's
// browser at a topic page.
namespace ContextIDs_QRC {

inline const QString kHelpName = QStringLiteral("UserManual_VeltoERP");
inline const QString kHelpIndex = QStringLiteral("index.htm");

// Sets the session's help file: the data folder and the manual's name, with one separator
// between them also when the data folder already ends in one.
void SetHelpFile(Session& session);

// Opens the page `topic` (such as "Shortcuts.htm") of the manual at `helpFile`, its first
// page when no topic is given. A manual or page that is not there opens nothing.
void ShowHelp(Ui& ui, const QString& helpFile, const QString& topic = {});

} // namespace ContextIDs_QRC
