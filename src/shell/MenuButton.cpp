#include "shell/MenuButton.h"

#include "common/NumberFormat.h"

#include <cmath>
#include <limits>
#include <stdexcept>

double MenuButton::TagNumber(const QString& tag)
{
    try {
        return Modulemetro::Val(tag);
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

qint32 MenuButton::menuId() const
{
    const double n = std::nearbyint(TagNumber(Tag));
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(n);
}
