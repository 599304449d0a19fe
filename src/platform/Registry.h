#pragma once

#include <QString>

// The per-user settings the program keeps under the application name "Brelvok" (the
// registry on Windows, a settings file elsewhere), read with a default and written by
// application, section and value name.
namespace Registry {

inline const QString kApplication = QStringLiteral("Brelvok");

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = {});
void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);
void DeleteSetting(const QString& appName, const QString& section, const QString& key);

// Keeps every setting in files under `folder`, so tests never touch the user's own.
void UseFolder(const QString& folder);

} // namespace Registry
