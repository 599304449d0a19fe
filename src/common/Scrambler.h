#pragma once

#include <QString>

// A position-dependent shift of each character: it keeps a text from being read at a glance
// and nothing more. Passwords are not kept this way (they are hashed, and server passwords
// sealed); it stays for stored texts that another copy of the program must still read as
// they were written. Characters are 8-bit codes; one whose shifted code would leave 0-255
// (or that has no 8-bit code) is left out of the result.
namespace Modulemetro {

QString ScrambleText(const QString& text);
QString UnscrambleText(const QString& text);
// A second, different shift, for the one kind of reference entry that uses it.
QString ScrambleText2(const QString& text);
QString UnscrambleText2(const QString& text);

} // namespace Modulemetro
