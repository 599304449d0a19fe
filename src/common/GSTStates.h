#pragma once

#include <QString>

namespace Modulemetro {

// The GST state name of a state code, 0 to 38 (" N/A" at 0; code 28 is no longer in use and
// has an empty name). A code outside the table gives an empty text and false in `known`.
QString GSTStateName(int code, bool* known = nullptr);

} // namespace Modulemetro
