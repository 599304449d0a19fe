#include "core/LayoutAccessCode.h"

#include "platform/PasswordHash.h"
#include "platform/Registry.h"

namespace LayoutAccessCode {

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kKey = QStringLiteral("LayoutAccessCode");

QString stored() { return Registry::GetSetting(Registry::kApplication, kSection, kKey); }

} // namespace

bool isSet() { return PasswordHash::isHash(stored()); }

void set(const QString& code)
{
    Registry::SaveSetting(Registry::kApplication, kSection, kKey, code.isEmpty() ? QString() : PasswordHash::hash(code));
}

bool matches(const QString& typed) { return !typed.isEmpty() && PasswordHash::verify(stored(), typed); }

} // namespace LayoutAccessCode
