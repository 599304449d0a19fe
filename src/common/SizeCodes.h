#pragma once

#include <QString>

#include <optional>

// Garment sizes turned into numbers: the code that a size-wise barcode carries after the
// item's number (three digits), and the size number printed on labels.
namespace Modulemetro {

// The size code of a size as shown (compared exactly, letter case counting): 0 for no size;
// 132 to 150 for the letter sizes S to 7XL (XXL and 2XL being one size, 140) and 145 for JUMBO;
// 116 to 130 for the children's sizes 00 and 0 to 6; a whole number from 7 to 999, written
// without leading zeros, is its own code. A size that has no code of its own gives nullopt:
// another text, a number written otherwise, and a number that is the code of a letter or
// children's size, or takes more than three digits. No two sizes share a code, so a
// size-wise barcode always names one size.
std::optional<qint16> GetSizeCode(const QString& size);

// The size number printed on labels: 0 for no size; 80 to 125 in steps of 5 for S to 7XL
// (XXL and 2XL 100, JUMBO 110); 40 to 75 for 00 and 0 to 6; for a text beginning with a
// number n above 11, (n - 12) x 2.5 + 30 to the nearest whole number, halves to even (so 32
// is 80, as S); any other text 0. nullopt when the number is too large to hold.
std::optional<qint16> GetSizeNo(const QString& size);

} // namespace Modulemetro
