#include "core/InstallationSettings.h"

#include "platform/Registry.h"
#include "platform/SecretBox.h"

#include <stdexcept>

namespace InstallationSettings {

namespace {

const QString kSection = QStringLiteral("Settings");

QString plain(const QString& key, const QString& defaultValue = {})
{
    return Registry::GetSetting(Registry::kApplication, kSection, key, defaultValue);
}

void setPlain(const QString& key, const QString& value)
{
    Registry::SaveSetting(Registry::kApplication, kSection, key, value);
}

// A secret written into the settings file by hand is taken once and sealed at once, so an
// administrator can set it without the program and it does not stay readable there. One
// sealed with another installation's key reads as unset.
QString secret(const QString& key)
{
    const QString stored = plain(key);
    if (stored.isEmpty())
        return {};
    if (!SecretBox::isSealed(stored)) {
        try {
            setPlain(key, SecretBox::seal(stored));
        } catch (const std::runtime_error&) {
            // No key file can be made: the value still serves this run.
        }
        return stored;
    }
    return SecretBox::open(stored).value_or(QString());
}

void setSecret(const QString& key, const QString& value)
{
    setPlain(key, value.isEmpty() ? QString() : SecretBox::seal(value));
}

} // namespace

QString DefaultServerPassword() { return secret(QStringLiteral("DefaultServerPassword")); }
void setDefaultServerPassword(const QString& password) { setSecret(QStringLiteral("DefaultServerPassword"), password); }

QString LocalDatabasePassword() { return secret(QStringLiteral("LocalDatabasePassword")); }
void setLocalDatabasePassword(const QString& password) { setSecret(QStringLiteral("LocalDatabasePassword"), password); }

QString WorkgroupUser() { return plain(QStringLiteral("WorkgroupUser"), QStringLiteral("Admin")); }
void setWorkgroupUser(const QString& user) { setPlain(QStringLiteral("WorkgroupUser"), user); }

QString SupportToolName() { return plain(QStringLiteral("SupportToolName"), QStringLiteral("VeltoSupport")); }
void setSupportToolName(const QString& name) { setPlain(QStringLiteral("SupportToolName"), name); }

QString ProductWebSite() { return plain(QStringLiteral("ProductWebSite")); }
void setProductWebSite(const QString& address) { setPlain(QStringLiteral("ProductWebSite"), address); }

QString DownloadAddress() { return plain(QStringLiteral("DownloadAddress")); }
void setDownloadAddress(const QString& address) { setPlain(QStringLiteral("DownloadAddress"), address); }

} // namespace InstallationSettings
