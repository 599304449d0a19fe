#include "common/GSTStates.h"

#include <array>

namespace Modulemetro {

QString GSTStateName(int code, bool* known)
{
    static const std::array<const char*, 39> names = {
        " N/A", "Jammu And Kashmir", "Himachal Pradesh", "Punjab", "Chandigarh", "Uttarakhand",
        "Haryana", "Delhi", "Rajasthan", "Uttar Pradesh", "Bihar", "Sikkim", "Arunachal Pradesh",
        "Nagaland", "Manipur", "Mizoram", "Tripura", "Meghalaya", "Assam", "West Bengal", "Jharkhand",
        "Odisha", "Chhattisgarh", "Madhya Pradesh", "Gujarat", "Daman and Diu", "Dadra and Nagar Haveli",
        "Maharashtra", "", "Karnataka", "Goa", "Lakshadweep Islands", "Kerala", "Tamil Nadu", "Puducherry",
        "Andaman and Nicobar Islands", "Telangana", "Andhra Pradesh", "Ladakh",
    };
    const bool inTable = code >= 0 && code < int(names.size());
    if (known)
        *known = inTable;
    return inTable ? QString::fromLatin1(names[size_t(code)]) : QString();
}

} // namespace Modulemetro
