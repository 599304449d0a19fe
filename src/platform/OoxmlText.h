#pragma once

#include <QString>
#include <QStringView>

// Texts as the parts of an Office Open XML workbook hold them. XML cannot carry most control
// characters, so a workbook writes a character as "_x" with its code in four hex digits and
// "_" ("_x0001_", "_x000D_" for a carriage return); an underscore that would start such a
// sequence in the text itself is written "_x005F_".
namespace OoxmlText {

// The text a cell shows, its escapes read: "A_x0001_B" gives A, U+0001, B and
// "_x005F_x0041_" gives "_x0041_". Hex digits in either case.
QString decoded(QStringView stored);

// The text as a part stores it: the characters XML cannot carry (control characters but tab
// and line feed, U+FFFE, U+FFFF) escaped, and an underscore that starts a sequence of the
// escape's form written "_x005F_".
QString encoded(QStringView text);

} // namespace OoxmlText
