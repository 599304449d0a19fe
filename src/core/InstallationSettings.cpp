#include "core/InstallationSettings.h"

#include "platform/Registry.h"
#include "platform/SealedSetting.h"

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

QString secret(const QString& key)
{
    return SealedSetting::get(kSection, key);
}

void setSecret(const QString& key, const QString& value)
{
    SealedSetting::set(kSection, key, value);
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

QString UpdatePublicKey() { return plain(QStringLiteral("UpdatePublicKey")).trimmed(); }
void setUpdatePublicKey(const QString& key) { setPlain(QStringLiteral("UpdatePublicKey"), key); }

QString InstallationKeyFile() { return plain(QStringLiteral("InstallationKeyFile")).trimmed(); }
void setInstallationKeyFile(const QString& path) { setPlain(QStringLiteral("InstallationKeyFile"), path); }

} // namespace InstallationSettings
