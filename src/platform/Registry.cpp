#include "platform/Registry.h"

#include <QSettings>

namespace Registry {

namespace {

QString keyPath(const QString& section, const QString& key)
{
    return section + u'/' + key;
}

} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kApplication, appName);
    return s.value(keyPath(section, key), defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kApplication, appName);
    s.setValue(keyPath(section, key), value);
    s.sync();
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, kApplication, appName);
    s.remove(keyPath(section, key));
    s.sync();
}

void UseFolder(const QString& folder)
{
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

} // namespace Registry
