#include "platform/SealedSetting.h"

#include "platform/Registry.h"
#include "platform/SecretBox.h"

#include <stdexcept>

namespace SealedSetting {

QString get(const QString& section, const QString& key)
{
    const QString stored = Registry::GetSetting(Registry::kApplication, section, key);
    if (stored.isEmpty())
        return {};
    if (!SecretBox::isSealed(stored)) {
        try {
            Registry::SaveSetting(Registry::kApplication, section, key, SecretBox::seal(stored));
        } catch (const std::runtime_error&) {
            // No key file can be made: the value still serves this run.
        }
        return stored;
    }
    return SecretBox::open(stored).value_or(QString());
}

void set(const QString& section, const QString& key, const QString& value)
{
    Registry::SaveSetting(Registry::kApplication, section, key, value.isEmpty() ? QString() : SecretBox::seal(value));
}

} // namespace SealedSetting
