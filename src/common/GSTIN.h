#pragma once

#include <QChar>
#include <QStringView>

class Ui;

// The GSTIN's own check: a GSTIN is two digits of the state code, the holder's PAN (five
// letters, four digits, a letter), the count of registrations of that PAN in the state, a
// letter (Z for a normal registration) and a check character over the fourteen before it.
namespace Modulemetro {

// The check character of a GSTIN's first fourteen characters (Luhn mod 36 over 0-9 and A-Z,
// letters in either case); a null QChar when they are not fourteen letters and digits.
QChar GSTINCheckCharacter(QStringView first14);

// True for a GSTIN of that shape, in either case, whose state code is one of the state list
// (1 to 38) and whose last character is its check character.
bool IsValidGSTIN(QStringView gstin);

// The GSTIN check of every GSTIN box: a text of exactly 15 characters that IsValidGSTIN
// accepts. A text beginning with 88 may be a transporter's CEN instead: the user is asked,
// and Yes accepts it as it stands.
bool ChkGSTIN(Ui& ui, QStringView gstin);

} // namespace Modulemetro
