#pragma once

#include <QString>

class Currency;
class DecimalDigits;

// Amounts in words in the Indian numbering (Hundred, Thousand, Lakh, Crore) with paise,
// for printed vouchers, invoices and cheques. Callers put a currency word in front.
namespace Modulemetro {

// 0 to 99.
QString NumWords(int n);

// "One Thousand Five And Paise Twenty Five Only". Paise are cut to two digits, never
// rounded; 100 crore or more gives the empty text, and so does an infinity or NaN. A
// negative amount is written as its magnitude: a cheque or invoice total is never printed
// with a sign in words.
QString AmtInWords(double amount);
QString AmtInWords(const Currency& amount);
QString AmtInWords(const DecimalDigits& amount);

} // namespace Modulemetro
