#pragma once

#include <QString>

// Secrets kept in the program's settings (Registry, application "Brelvok"): stored sealed
// with the operator's own key (SecretBox), never in the clear. A value an administrator
// wrote into the settings file by hand is taken once and sealed at once, so it can be set
// without the program and does not stay readable there. One sealed with another key reads
// as unset.
namespace SealedSetting {

QString get(const QString& section, const QString& key);
// An empty value clears the setting.
void set(const QString& section, const QString& key, const QString& value);

} // namespace SealedSetting
