#include "common/ContextIDs_QRC_Help.h"

#include "core/Session.h"
#include "platform/FolderFile.h"
#include "platform/Ui.h"

#include <QFileInfo>

namespace ContextIDs_QRC {

void SetHelpFile(Session& session)
{
    const QString folder = session.DataFolder.trimmed();
    const bool endsInSeparator = folder.endsWith(u'/') || folder.endsWith(u'\\');
    session.HelpFile = folder + (endsInSeparator ? QString() : QStringLiteral("/")) + kHelpName;
}

void ShowHelp(Ui& ui, const QString& helpFile, const QString& topic)
{
    if (helpFile.isEmpty())
        return;
    // A topic is a page of the manual, never a path that leaves it.
    const std::optional<QString> page = FolderFile::pathIn(helpFile, topic.isEmpty() ? kHelpIndex : topic);
    if (!page || !QFileInfo(*page).isFile())
        return;
    ui.OpenExternally(*page);
}

} // namespace ContextIDs_QRC
