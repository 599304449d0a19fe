#pragma once

#include "database/DatabaseBackup.h"

struct Session;

namespace Modulemetro {

// The backup settings of a running session: its company server, data folder, second backup
// folder (path.config SDB) and whether this run changed data.
BackupSettings SessionBackupSettings(const Session& session);

} // namespace Modulemetro
