#pragma once

#include <QString>

// The code an administrator sets so that someone other than the super user may save a
// master layout. It is kept only as a salted hash among the installation's settings: what
// is stored checks a typed code but never gives it back, and with none set no code opens
// the save.
namespace LayoutAccessCode {

bool isSet();
// An empty code removes it.
void set(const QString& code);
// True when a code is set and `typed` is that code, case included.
bool matches(const QString& typed);

} // namespace LayoutAccessCode
