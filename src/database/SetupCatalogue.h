#pragma once

#include "platform/Db.h"

#include <optional>

class Ui;

namespace SetupCatalogue {

inline const QString kDefaultName = QStringLiteral("Zurez2I8");
// The user a new catalogue starts with; he has no password until he sets one.
inline const QString kFirstUser = QStringLiteral("Velto");

// Makes sure the setup catalogue (companies, years, program users) exists and is current,
// and returns a connection to it. On the embedded engine it is the file
// <dataFolder>/Data/<name>.db; on a server, the database of that name, created when missing.
// An empty name means "Setup". Errors are shown as their code, a blank and their text.
std::optional<Db> CreateSetupCatalogue(const DbConnectionParams& server, const QString& name,
                                       const QString& dataFolder, Ui& ui);

} // namespace SetupCatalogue
