#include "core/SessionBackupSettings.h"

#include "core/Session.h"

namespace Modulemetro {

BackupSettings SessionBackupSettings(const Session& session)
{
    return {session.CompanyConnStr, session.DataFolder, session.BackupCopyFolder, session.DataUpdated};
}

} // namespace Modulemetro
